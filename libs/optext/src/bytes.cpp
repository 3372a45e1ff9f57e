/*
 * Appends values to a byte vector and reads them back through a cursor whose numbers all come
 * through `bytes`, where the end is checked.
 */
#include <optext/bytes.h>

namespace optext {

void push_bytes(Bytes& out, ByteView bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

void push_text(Bytes& out, std::string_view text) { push_bytes(out, as_bytes(text)); }

void push_varint(Bytes& out, std::uint64_t value) {
  // 300 becomes AC 02: the low seven bits with the top bit set, then the rest.
  for (; value >= 0x80; value >>= 7) out.push_back(static_cast<std::uint8_t>(value | 0x80));
  out.push_back(static_cast<std::uint8_t>(value));
}

void push_string(Bytes& out, std::string_view text) {
  push_varint(out, text.size());
  push_text(out, text);
}

bool ByteReader::accept(std::string_view magic) {
  if (!as_text(bytes_.subspan(position_, left())).starts_with(magic)) return false;
  position_ += magic.size();
  return true;
}

std::uint8_t ByteReader::byte() { return le<std::uint8_t>(); }

ByteView ByteReader::bytes(std::uint64_t count) {
  // Compared before the count is narrowed, so a huge one cannot wrap.
  if (count > left()) {
    fail(fmt::runtime(messages_.ends_early), position_);
    return {};
  }
  const ByteView taken = bytes_.subspan(position_, static_cast<std::size_t>(count));
  position_ += taken.size();
  return taken;
}

std::uint64_t ByteReader::varint(int most_bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < most_bytes; ++i) {
    const std::uint64_t part = byte();
    value |= (part & 0x7F) << (7 * i);
    // After a failure `byte` gives 0, which ends the loop here; the parts read so far are dropped.
    if (part < 0x80) return failed() ? 0 : value;
  }
  fail(fmt::runtime(messages_.too_long), position_);
  return 0;
}

}  // namespace optext
