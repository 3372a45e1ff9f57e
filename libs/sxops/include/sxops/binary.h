// The .sxob form: the ops in effect as tokens, which render the same bits as their text.
#pragma once

#include <sxops/bank.h>
#include <sxops/document.h>

#include <cstdint>
#include <span>
#include <vector>

namespace sxops::binary {

// Refuses a document that has problems. Comments and turned-off lines are not stored.
Result<std::vector<std::uint8_t>> encode(const Document& document);

// The stored ops in canonical layout. Safe on any bytes. The lines are parsed but not compiled.
Result<Document> decode(std::span<const std::uint8_t> bytes);

// For a game: .sxob bytes, or failing their header .sxop text, compiled. Refuses any problem.
Result<Bank> load(std::span<const std::uint8_t> bytes);

}  // namespace sxops::binary
