/*
 * Pins the bytes of .mxob files and the messages for bad ones. `written` goes from text to hex and
 * `read` from hex to text, both without the header, and both return the message in place of a
 * result, so one form of table serves successes and refusals. The number tests call the decimal
 * functions directly, and the tests on every_op take a whole document there and back.
 */
#include <gmock/gmock.h>
#include <mxops/binary.h>
#include <mxops/build.h>
#include <optext/numbers.h>

#include <random>

#include "binary/decimal.h"
#include "every_op.h"

namespace mxops {
namespace {

using optext::Bytes;

// The space at the end keeps the last pair apart from the body that `read` appends. `written`
// expects it too, so its text must yield at least one byte after the header.
constexpr std::string_view header = "4D 58 4F 01 ";

std::string hex(const Bytes& bytes) {
  std::vector<std::string> pairs;
  for (const std::uint8_t byte : bytes) pairs.push_back(optext::format("{:02X}", byte));
  return optext::join(pairs, " ");
}

// The bytes after the magic, or the message.
std::string written(std::string_view text) {
  const auto bytes = write_mxob(Document::parse(text));
  if (!bytes) return bytes.error();
  EXPECT_THAT(hex(*bytes), testing::StartsWith(std::string(header)));
  return hex(*bytes).substr(header.size());
}

// The lines after "mxop 1" that the magic and these bytes give, or the message.
std::string read(std::string_view body) {
  Bytes bytes;
  const std::string file = std::string(header).append(body);
  for (const std::string_view pair : optext::split_words(file)) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(pair), nullptr, 16)));
  }
  const auto document = read_mxob(bytes);
  // std::size counts the literal's closing zero, so 7 characters go: the six of the line and its
  // newline.
  return document ? document->text().substr(std::size("mxop 1")) : document.error();
}

std::string repeated(std::string_view text, int times) {
  return optext::join(std::vector(times, text), "");
}

struct Case {
  std::string given;
  std::string_view expected;
};

// A number is a varint of zigzag(mantissa) * 16 + exponent + 8. So 0.05 is 5e-2 and gives 10 * 16
// + 6 = 166, which takes the two bytes A6 01. 1.5e-8 would need the exponent -9, below the least
// of -8, and is stored as 0F and the four bytes of the float. The -0 passes the last check because
// it equals the 0 that is read.
TEST(MxobNumber, IsItsShortestDecimal) {
  const std::pair<float, std::string_view> cases[] = {
      {0.0f, "08"},      {-0.0f, "08"},
      {1.0f, "28"},      {-1.0f, "18"},
      {0.05f, "A6 01"},  {-0.25f, "96 06"},
      {180.0f, "C9 04"}, {1e6f, "2E"},
      {1e-8f, "20"},     {1.5e-8f, "0F 59 D9 80 32"},
  };
  for (const auto& [value, expected] : cases) {
    Bytes bytes;
    binary::push_decimal(bytes, value);
    EXPECT_EQ(hex(bytes), expected);
    optext::ByteReader in(bytes);
    EXPECT_EQ(binary::read_decimal(in), value);
  }
}

TEST(MxobNumber, AnyDecimalReadsAsTheNearestFloat) {
  const auto expect_nearest = [](std::int64_t mantissa, int exponent) {
    Bytes bytes;
    // The mantissas are at most 2^58 in size, so zigzag and the factor 16 still fit in 64 bits.
    optext::push_varint(bytes, optext::zigzag(mantissa) * 16 + (exponent + 8));
    optext::ByteReader in(bytes);
    const float read_back = binary::read_decimal(in);
    const float nearest = *optext::parse_float(optext::format("{}e{}", mantissa, exponent));
    EXPECT_EQ(in.failed(), std::fabs(nearest) > max_number) << mantissa << 'e' << exponent;
    EXPECT_TRUE(in.failed() || read_back == nearest) << mantissa << 'e' << exponent;
  };
  // Halfway between 524288 and the next float, and a hair to either side.
  for (const int hair : {-1, 0, 1}) expect_nearest(52428803125000 + hair, -8);

  std::mt19937_64 random(1);
  for (int i = 0; i < 20'000; ++i) {
    const auto bits = static_cast<std::int64_t>(random());
    // The shift runs from 5 to 62, which gives mantissas of many lengths. The exponents run from
    // -8 to 6, so the low four bits never reach 15, the mark of a raw float.
    expect_nearest(bits >> (5 + i % 58), static_cast<int>(random() % 15) - 8);
  }
}

// A failure here means that the format has changed for files already written. Comments and lines
// behind ~ leave no bytes, so the second case comes to its box alone.
TEST(MxobWriter, BytesAreFrozen) {
  const Case cases[] = {
      {"mxop 1\nmat stone #8a8f99 rough 0.9\nbox 2 1.3 1.6 chamfer 0.3\nsubdivide 2\n"
       "noise 0.22 0.9 seed 7 octaves 3\njitter 0.008 seed 3\nsmooth\ngradient y #5c5c5c #ffffff\n"
       "facing 0 1 0 #c4d4a8 falloff 4",
       "24 01 05 73 74 6F 6E 65 00 00 8A 8F 99 FF A7 02 08 00 03 00 48 A7 03 87 04 67 01 09 02 "
       "0A C6 05 A7 02 07 03 0B 85 02 03 02 C9 04 14 01 5C 5C 5C FF FF FF FF FF 00 "
       "15 08 28 08 C4 D4 A8 FF FF FF FF FF 88 01"},
      {"# a crate\n~ flat\nbox 1 1 1 at -0 0 0", "03 00 28 28 28 08 01"},
      {"box 1.8 0.1 1 at 0 0.75 0 uv a top b bottom b",
       "16 02 01 61 01 62 03 05 C7 04 27 28 08 01 08 E6 12 08 01 02 00 01 01 01 00"},
      {"cylinder 0.25 1 hole 0.2 arc 0 180 axis z", "05 38 A6 06 28 10 00 08 C9 04 02 47"},
      {"material default\nbend y 90", "01 00 1F 01 A9 02 00"},
      {"param n 2 1 3 1\narray  $n # two", "23 01 6E 48 02 28 68 28 22 08 61 72 72 61 79 20 24 6E"},
      {"group g\nloft flat\nring 0 1 1\nring 1 0 twist 2\n}\n}\nplace g scale 2 default>default",
       "24 00 01 01 67 10 1A 02 00 08 1B 01 08 28 28 1B 08 28 08 48 11 11 12 00 0C 48 48 48 01 00 "
       "00"},
  };
  for (const auto& [given, expected] : cases) EXPECT_EQ(written(given), expected) << given;
}

// In the second case ~ switches off the whole group and the param in it, so $w names nothing. The
// last two cases build without a problem and fail only on the ranges of the format.
TEST(MxobWriter, RefusesWhatWouldNotComeBack) {
  const Case cases[] = {
      {"\n\n\n}\nwhat\n}", "fix the problems first (line 4: } without a group, and 2 more)"},
      {"~ group g {\nparam w 1\n}\nbox $w 1 1",
       "fix the problems first (line 4: no param named \"w\")"},
      {"box 1 1 1" + repeated(" top a", 65),
       "a .mxob cannot hold this document: 65 is out of range (byte 17)"},
      {"texture " + repeated("a", 4097),
       "a .mxob cannot hold this document: 4097 is out of range (byte 7)"},
  };
  for (const auto& [given, expected] : cases) EXPECT_EQ(written(given), expected);
}

TEST(Mxob, EveryOpComesBack) {
  const Document document = Document::parse(every_op);
  const auto bytes = write_mxob(document);
  ASSERT_TRUE(bytes) << bytes.error();
  const Document read_back = read_mxob(*bytes).value();

  // Holds only because every_op is already spelled the way text() spells it.
  EXPECT_EQ(read_back.text(), every_op);
  EXPECT_TRUE(read_back == document);
  EXPECT_TRUE(read_back.build_with(SIZE_MAX).mesh == document.build_with(SIZE_MAX).mesh);
  EXPECT_EQ(write_mxob(read_back).value(), *bytes);
}

TEST(MxobReader, ATruncatedFileGivesItsFirstLinesOrAMessage) {
  const Bytes bytes = write_mxob(Document::parse(every_op)).value();
  // A cut between two ops leaves a shorter file that can be read, and one inside an op is refused.
  // The header is 4 bytes, and alone it reads as a document without lines.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    const auto document = read_mxob(std::span(bytes).first(size));
    if (document) {
      EXPECT_TRUE(every_op.starts_with(document->text())) << size;
    } else {
      EXPECT_THAT(document.error(), testing::StartsWith(size < 4 ? "not a .mxob (no MXO header)"
                                                                 : "the file ends early"));
    }
  }
}

// Materials and groups without names get m or g and their index. Counts of 0 are raised to 1, as
// in slice x 1 and array 1.
TEST(MxobReader, MakesUpNamesAndClampsValues) {
  const Case cases[] = {
      {"", ""},
      {"01 00 12 00 00", "material default\nplace g0\n"},
      {"10 00 00 00 00 FF 48 18 00 22 03 6D 61 74 01 01 11",
       "group g0 {\n  mat m0 #000000 rough 1\nmat\n  material m1\n}\n"},
      {"03 38 28 28 28 18 00", "box 1 1 1\n"},
      {"06 20 28 28 00 03 28", "cone 1 1 segments 3 caps none\n"},
      {"0A 28 28 00 00 1C 00 00 20 00 00 02 2E", "noise 1 1\nslice x 1\narray 1\nsmooth\n"},
      {"22 06 66 6C 61 74 0A 23", "flat #\n"},
  };
  for (const auto& [given, expected] : cases) EXPECT_EQ(read(given), expected) << given;
}

// Positions count from 0 and include the header, so the first opcode is byte 4 and is named there.
// A number out of range is reported just past its end: 81 02 is 1 + 2 * 128 = 257 in bytes 5 and
// 6, and the message says 7.
TEST(MxobReader, NamesTheFaultAndItsPosition) {
  const Case cases[] = {
      {"25", "unknown opcode 37 at byte 4"},
      {"13 8A", "the file ends early (byte 5)"},
      {"09" + repeated(" 80", 10), "a number at byte 15 is too long"},
      {"09 81 02", "257 is out of range (byte 7)"},
      {"0B 28 80 80 80 80 10", "4294967296 is out of range (byte 11)"},
      {"21 2F", "a number at byte 6 is out of range"},
      {"21 0F 00 00 80 7F", "a number at byte 10 is out of range"},
      {"01 01", "m1 is not defined (byte 6)"},
      {"10 11 12 01", "g1 is not defined (byte 8)"},
      {"00 00 00 00 00 08 08 03", "unknown cull 3 at byte 12"},
      {"06 00 28 28 03 01", "unknown caps 1 at byte 10"},
      {"04 40 28 01", "a tip on a shape that takes none at byte 8"},
      {"0A 28 08", "a noise scale not above 0 (byte 7)"},
      {"0F 03", "unknown axis 3 at byte 6"},
      {"14 04", "unknown direction 4 at byte 6"},
      {"1F 01 28 01", "a bend toward its own axis (byte 8)"},
      {"16 01 01 39", "\"9\" is not a region name (byte 8)"},
      {"24 00 01 00", "\"\" is not a name (byte 8)"},
      {"23 01 2D", "\"-\" is not a param name (byte 7)"},
      {"23 01 61 28 03", "unknown param flags 3 at byte 9"},
      {"17 03 61 C2 A0", "a texture path with spaces or none (byte 9)"},
      {"17 02 61 FF", "a string at byte 6 is not UTF-8"},
      {"18 03", "unknown projection 3 at byte 6"},
      {"18 00 01 01", "region 0 is not named (byte 8)"},
      {"18 00 01 00 01 09", "unknown part 9 at byte 10"},
      {"18 00 01 00 00 04", "a turn of 4 quarters at byte 10"},
  };
  for (const auto& [given, expected] : cases) EXPECT_EQ(read(given), expected) << given;
}

}  // namespace
}  // namespace mxops
