// What the fuzz targets check beyond "no crash": round trips that must hold on any input.
#pragma once

#include <optext/bytes.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void broken(std::string_view what, std::string_view before = {},
                                std::string_view after = {}) {
  std::fprintf(stderr, "%.*s\n  before: %.*s\n  after:  %.*s\n", int(what.size()), what.data(),
               int(before.size()), before.data(), int(after.size()), after.data());
  std::abort();
}

// Each op of a document is written as canonical text that parses back to the same op.
template <class Document>
void check_canonical_text(const Document& document) {
  using Line = typename Document::Line;
  for (const Line& line : document.lines) {
    const auto* op = line.op();
    if (!op) continue;
    const Line again = Line::from_op(*op, false, {}, 0);
    const Line parsed = Line::parse(again.text);
    if (!parsed.op()) broken("canonical text does not parse", line.text, again.text);
    if (!(*parsed.op() == *op))
      broken("canonical text parses to another op", line.text, again.text);
  }
}

// Whatever a binary reader accepts is written, and what was written reads back and is written
// again as the same bytes.
template <class Read, class Write>
void check_binary_round_trip(optext::ByteView bytes, const Read& read, const Write& write) {
  const auto first = read(bytes);
  if (!first) return;
  const auto written = write(*first);
  if (!written) return;
  const auto second = read(optext::ByteView(*written));
  if (!second) broken("a written file does not read back", second.error());
  const auto rewritten = write(*second);
  if (!rewritten || *rewritten != *written) broken("a written file reads back differently");
}

}  // namespace fuzz
