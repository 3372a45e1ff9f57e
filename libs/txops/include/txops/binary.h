// .txob, the form in which a font ships: the ops in effect as bytes, without comments.
#pragma once

#include <optext/bytes.h>
#include <optext/result.h>
#include <txops/document.h>

#include <string_view>

namespace txops::binary {

inline constexpr std::string_view magic = "TXO\x01";

// Fails with the first problem of a document that has any.
optext::Result<optext::Bytes> encode(const Document& document);

// Gives `txop 1` and the canonical line of every op. Safe on any bytes.
optext::Result<Document> decode(optext::ByteView bytes);

}  // namespace txops::binary
