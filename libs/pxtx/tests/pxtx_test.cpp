/*
 * Tests the packings and the file writer. `unpack` is a separate decoder, through which random
 * streams must come back unchanged, while fixed byte strings pin the exact codes, the header and
 * the choice of packing. `encoded` turns a file or an error into a string, so that both can be
 * compared with literals.
 */
#include <gtest/gtest.h>
#include <pxtx/pxtx.h>

#include <random>
#include <set>

namespace pxtx {
namespace {

using optext::Bytes;

// What a game's reader does with a packed stream.
Bytes unpack(const Packed& packed, std::size_t count, std::size_t possible, std::size_t width) {
  const Bytes& in = packed.bytes;
  if (packed.packing == Packing::Raw) return in;
  Bytes out;
  if (packed.packing == Packing::Bits) {
    std::size_t bits = 0;
    while ((1u << bits) < possible) ++bits;
    // Starts from zeros, into which the bits are shifted. With one possible value there are no
    // bits, so the loop below never runs and never divides by zero.
    out.resize(count);
    for (std::size_t i = 0; i < count * bits; ++i) {
      out[i / bits] =
          static_cast<std::uint8_t>(out[i / bits] << 1 | (in.at(i / 8) >> (7 - i % 8) & 1));
    }
    return out;
  }
  for (std::size_t i = 0; i < in.size(); ++i) {
    const int code = in[i];
    if (code >= 0x80) {
      // Codes 80 to BF have no meaning, so the packer must not produce them.
      EXPECT_GE(code, 0xC0);
      out.push_back(code == 0xFF ? in.at(++i) : static_cast<std::uint8_t>(code - 0xC0));
      continue;
    }
    const std::size_t back = code < 0x40 ? 1 : width;
    // Looks back from the current end each time, so a run may read values that it has just
    // written. `at` throws if a code reaches before the start.
    for (int n = 0; n <= code % 0x40; ++n) out.push_back(out.at(out.size() - back));
  }
  return out;
}

TEST(Pack, EveryPackingUnpacks) {
  // A fixed seed gives the same streams on every run.
  std::mt19937 random(1);
  std::set<Packing> seen;
  for (const std::size_t possible : {1, 2, 5, 64, 65, 256}) {
    for (const unsigned change_every : {1, 9, 200}) {
      const std::size_t width = 1 + random() % 100;
      Bytes values(width * 9);
      for (std::size_t i = 0; i < values.size(); ++i) {
        // Every third row tends to copy the row above and the others the previous value, so both
        // kinds of run occur.
        const std::size_t back = i / width % 3 == 2 ? width : 1;
        const bool fresh = i == 0 || random() % change_every == 0;
        values[i] = fresh ? static_cast<std::uint8_t>(random() % possible) : values[i - back];
      }
      const Packed packed = pack(values, possible, width);
      EXPECT_EQ(unpack(packed, values.size(), possible, width), values);
      seen.insert(packed.packing);
    }
  }
  // Each packing must have been the shortest at least once, or its decoding went untested.
  EXPECT_EQ(seen.size(), 3u);
}

TEST(Pack, RunsAreGreedyAndPreferARepeat) {
  // One literal 62, then repeats of 64, 64 and 2 make 131. A copy from the row above would match
  // as well, but loses the tie.
  EXPECT_EQ(pack(Bytes(131, 62), 256, 2).bytes, (Bytes{0xFE, 0x3F, 0x3F, 0x01}));
  // 63 needs the escape, and the second row is a single copy of four: 40 + 3.
  EXPECT_EQ(pack(Bytes{63, 1, 1, 1, 63, 1, 1, 1}, 256, 4).bytes,
            (Bytes{0xFF, 63, 0xC1, 0x01, 0x43}));
  // All three packings take 2 bytes here, so Raw wins; in the next case Bits and Runs tie at 2,
  // and Bits wins.
  EXPECT_EQ(pack(Bytes{0, 0}, 256, 2).packing, Packing::Raw);
  EXPECT_EQ(pack(Bytes{0, 0, 0, 0}, 16, 4).packing, Packing::Bits);
}

std::string encoded(const Bytes& indices, const Bytes& palette, std::uint32_t width,
                    std::optional<Plane> plane = std::nullopt) {
  const auto file = encodePxtx(indices, palette, width, 1, plane);
  return file ? std::string(optext::as_text(*file)) : file.error();
}

TEST(Encode, WritesTheHeaderTheSortedPaletteAndTheStreams) {
  using namespace std::string_literals;
  // Only one pixel is encoded, so the stray index 9 is ignored. One entry needs no index bits, so
  // the file ends with the palette.
  EXPECT_EQ(encoded({0, 9}, {1, 2, 3, 255}, 1), "PXTX\1\0\0\0\0\0\1\0\1\2\3"s);
  // Blue, transparent red and black become black, blue and red.
  EXPECT_EQ(encoded({0, 1, 2}, {0, 0, 7, 255, 7, 0, 0, 0, 0, 0, 0, 255}, 3),
            "PXTX\1\2\0\2\1\2\1\0\0\0\0\0\0\7\7\0\0\x60"s);
  // Levels 1, 2, 3 at two bits are 01 10 11, padded to 6C; the fourth lies past the last pixel.
  EXPECT_EQ(encoded({0, 0, 0}, {1, 2, 3, 255}, 3, Plane{Bytes{1, 2, 3, 9}, 2}),
            "PXTX\2\2\0\0\2\0\1\2\1\2\3\1\x6C"s);
}

TEST(Encode, SaysWhatIsWrong) {
  const Bytes white{255, 255, 255, 255}, level{4};
  // The first two cases have two problems each, joined into one message. Five bytes of palette get
  // past `check` and are caught by the later test.
  const std::pair<std::string, std::string_view> cases[] = {
      {encoded({}, {0, 0}, 300),
       "300×1 is outside PXTX's 1–256 range in each axis — resize first. The palette has 0.5 "
       "entries; PXTX allows 1–256."},
      {encoded({0}, {0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0}, 1),
       "1 palette entry is partly transparent. PXTX carries exactly one bit of alpha — switch the "
       "alpha mode to Binary and watch what it does to the edges. 2 palette entries are fully "
       "transparent, and PXTX has room for one. Switch the alpha mode to Binary, which reserves a "
       "single transparent index."},
      {encoded({0}, Bytes(5, 255), 1),
       "encodePxtx: palette is 5 bytes, not a whole number of RGBA entries."},
      {encoded({0}, white, 2), "encodePxtx: got 1 indices, need 2."},
      {encoded({0, 1}, white, 2),
       "encodePxtx: pixel 1 uses index 1, but the palette has 1 entries."},
      {encoded({0}, white, 1, Plane{level, 4}),
       "encodePxtx: an SDF plane has 1–3 bits per value, not 4."},
      {encoded({0}, Bytes(4), 1, Plane{level, 3}),
       "encodePxtx: a texture with an SDF plane cannot also have a transparent palette entry — its "
       "coverage is the plane's."},
      {encoded({0, 0}, white, 2, Plane{level, 3}), "encodePxtx: got 1 SDF levels, need 2."},
      {encoded({0}, white, 1, Plane{level, 2}),
       "encodePxtx: SDF texel 0 has level 4, but the plane has 4 levels."},
  };
  for (const auto& [message, expected] : cases) EXPECT_EQ(message, expected);
}

}  // namespace
}  // namespace pxtx
