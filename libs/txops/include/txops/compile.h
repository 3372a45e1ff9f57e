// From a document, or a file's bytes, to a font.
#pragma once

#include <optext/bytes.h>
#include <optext/result.h>
#include <txops/document.h>
#include <txops/font.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace txops {

struct Error {
  std::size_t line = 0;  // Counted from 1; 0 for a problem that has no line.
  std::string message;

  // "line 4: message".
  std::string text() const;

  bool operator==(const Error&) const = default;
};

// A whole font, or every problem of the file in the order of its lines.
using Compiled = optext::Result<Font, std::vector<Error>>;

// Answers `use FONT` with the bytes of that font's .txop or .txob file, or with nothing. The name
// holds only ASCII letters, digits, `_` and `-`. An empty resolver knows no font.
using Resolver = std::function<std::optional<optext::Bytes>(std::string_view name)>;

// Compiles the lines in effect. `depth` counts the fonts that build on this one.
Compiled compile(const Document& document, const Resolver& resolver = {}, uint32_t depth = 0);

// Compiles the bytes of a .txop or .txob file, which need not be trusted. Bytes that are neither
// give one error on line 0.
Compiled load_with(optext::ByteView bytes, const Resolver& resolver);

}  // namespace txops
