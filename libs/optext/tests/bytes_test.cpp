/*
 * Checks that values written to a byte buffer read back equal, and that a reader keeps its first
 * error.
 */
#include <gtest/gtest.h>
#include <optext/bytes.h>

namespace optext {
namespace {

TEST(Bytes, ValuesReadBack) {
  Bytes bytes;
  push_varint(bytes, 200);
  // The low seven bits of 200 are 0x48, written with the top bit set as C8; the remaining 1
  // follows.
  EXPECT_EQ(bytes, (Bytes{0xC8, 0x01}));
  push_varint(bytes, zigzag(INT64_MIN));
  push_varint(bytes, zigzag(-2));
  push_be<std::uint16_t>(bytes, 0x0102);
  push_f64(bytes, 0.1);

  ByteReader reader(bytes);
  EXPECT_EQ(reader.varint32(), 200u);
  EXPECT_EQ(unzigzag(reader.varint64()), INT64_MIN);
  // Zigzag takes 0, -1, 1, -2 to 0, 1, 2, 3.
  EXPECT_EQ(reader.varint32(), 3u);
  EXPECT_EQ(reader.le<std::uint16_t>(), 0x0201);
  EXPECT_EQ(reader.f64(), 0.1);
  EXPECT_TRUE(reader.done() && !reader.failed());
}

TEST(Bytes, TheFirstFailureStands) {
  const Bytes endless(12, 0xFF);
  ByteReader too_long(endless);
  EXPECT_EQ(too_long.varint32(), 0u);
  EXPECT_EQ(too_long.byte(), 0);
  // A failed reader counts as done although bytes remain, so a loop until `done` ends.
  EXPECT_TRUE(too_long.done());
  EXPECT_EQ(too_long.status().error(), "a number at byte 5 is too long");

  ByteReader cut_short(endless);
  cut_short.byte();
  EXPECT_TRUE(cut_short.bytes(UINT64_MAX).empty());
  EXPECT_EQ(cut_short.status().error(), "the file ends early (byte 1)");
}

}  // namespace
}  // namespace optext
