/*
 * Reads the composite values of a .mxob on top of the byte reader: colours, counts, strings and
 * names. A check that does not hold is recorded instead of thrown, so a method still returns a
 * value and callers ask failed() where they need to stop.
 */
#include "binary/values.h"

#include <optext/utf8.h>
#include <optext/words.h>

#include <algorithm>

#include "binary/format.h"

namespace mxops::binary {

Colour ValueReader::colour() {
  Colour read{};
  std::ranges::copy(bytes(read.size()), read.begin());
  return read;
}

std::uint32_t ValueReader::count(std::uint32_t least, std::uint32_t most) {
  const std::uint64_t value = varint64();
  // Compared while still 64 bits wide: narrowed first, 2^32 + 1 would pass as 1.
  require(value <= most, "{} is out of range (byte {})", value, position());
  return failed() ? least : std::max(static_cast<std::uint32_t>(value), least);
}

void ValueReader::unknown(std::string_view what, std::uint8_t value) {
  fail("unknown {} {} at byte {}", what, value, position());
}

std::string ValueReader::string() {
  const std::uint32_t length = count(0, max_string_bytes);
  const std::size_t start = position();
  const std::string_view text = optext::as_text(bytes(length));
  require(optext::is_utf8(text), "a string at byte {} is not UTF-8", start);
  return std::string(text);
}

std::string ValueReader::name(std::string_view what) {
  std::string text = string();
  require(optext::is_name(text), "\"{}\" is not a {} (byte {})", text, what, position());
  return text;
}

void ValueReader::name_list(std::vector<std::string>& names, std::uint32_t most,
                            std::string_view what) {
  // A failure ends the loop, but the name that failed has been added by then.
  for (auto unread = count(0, most); unread > 0 && !failed(); --unread) names.push_back(name(what));
}

}  // namespace mxops::binary
