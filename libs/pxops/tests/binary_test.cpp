/*
 * Pins down the binary form of a document from both sides: the exact bytes that the writer gives
 * and the text or message that the reader gives for them. Files are spelled as hex and decoded by
 * from_hex, and read_back folds success and failure into one string, so that tables of cases can
 * compare either outcome. Further tests send documents through writing, reading and rendering,
 * damage files, and cut one short at many lengths.
 */
#include <pxops/binary.h>

#include "support.h"

namespace pxops {
namespace {

using optext::Bytes;

// Takes bytes as hex words parted by spaces. The pieces that the tests join therefore need a space
// between them, which is why the shared prefixes end in one.
Bytes from_hex(const std::string& hex) {
  Bytes bytes;
  for (const std::string_view word : optext::split_words(hex)) {
    bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(word), nullptr, 16)));
  }
  return bytes;
}

// The document's text, or the reader's message.
std::string read_back(const Bytes& bytes) {
  const Result<Document> document = read_pxob(bytes);
  return document ? document->text() : document.error();
}

const std::string magic = "50 58 4F 01 ";
// The length matters to the error cases below: what is appended to this starts at byte 9, counting
// from 0.
const std::string empty_file = magic + "08 08 00 00 00 ";  // nine bytes

// One document that the round-trip and truncation tests share. It mixes groups that are off,
// unused and placed with paints switched on and off, and some shapes reach past the 24 × 20
// canvas. A region follows the `sdf` line, so that line is not the last to be written. The
// document must stay free of problems, or write_pxob refuses it.
const std::string every_op =
    "pxop 1;canvas 24 20;pal none #0000;pal a #f00;pal b #0f0;pal stepped #00f;"
    "~group dead 2 2;pal unseen #fff;};group spare 1 1;};group g 5 3 {;color a;poly 0 0 4 0 0 2 "
    "close;};"
    "gradient linear 0 0 15 0 a b stepped smooth;clear;gradient radial -2 0 9 9 a b stepped;"
    "fillellipse 0 0 9 7;gradient square 9 0 9 9 b 1;fillrect 9 0 9 9;gradient off;"
    "noise perlin 4 2 -7 a b;fillrect 0 9 9 9;noise simplex 5 3 200 none b stepped;"
    "fillrect 9 9 9 9;noise off;pattern a b bayer5;flood 23 19;pattern b a 0x1234;"
    "fillrect 18 0 4 4;pattern off;color b;thickness 2;line -1 0 300 9;poly 1 9 5 12;rect 2 2 5 4;"
    "ellipse 8 8 9 7;px 0 19 1 18;run 3 19 a 2 none;mirror x 0 0 9 4;mirror y 9 0 4 9;mirror "
    "x;mirror y;"
    "copy 0 0 6 4 9 14 flipy rot270;region first -1 2 3 4;place g 1 12 flipx rot90 a>b b>a as "
    "second;"
    "sdf output grey16 channel luma mask hard threshold 0.3 invert upscale 2 method antialiased "
    "downscale tent inside 2.5 outside 3 edge 0.25 padding 2 width 30 height 25 levels 300 "
    "planeBits 3;region last 1 1 2 2";

// Writing and reading are compared with the same literal bytes, so a change made alike to both
// sides still fails. A round trip alone would not notice it.
TEST(Pxob, TheBytesOfAFileAreFrozen) {
  const Bytes file =
      from_hex(magic +
               "30 10  03 01 00 00 00 00 1A 1C 2C FF 8A B4 FF FF  01 05 62 74 6E 5F 61 "
               "12 10 10  00 01  08 00 00 10 10  00 02  0C 08 08  13 "
               "14 00 00 00 20 00  14 00 10 00 10 01 02 01  14 00 20 00 01");
  // Catches a slip in the hex itself, and stops the test before the comparisons that would be
  // harder to read.
  ASSERT_EQ(file.size(), 62);
  EXPECT_EQ(write_pxob(document_of(
                "pxop 1;canvas 48 16;pal clear #00000000;pal ink #1a1c2c;pal face #8ab4ff;"
                "group button 16 16 {;color ink;rect 0 0 16 16;color face;flood 8 8;};"
                "place button 0 0 as btn_a;place button 16 0 face>ink;place button 32 0 flipx")),
            file);
  // The text that comes back is not the source text. Palette entries and groups return under
  // numbered names and colours as indexes, while the region name btn_a survives.
  EXPECT_EQ(read_back(file),
            "pxop 1\ncanvas 48 16\npal c0 #00000000\npal c1 #1a1c2c\npal c2 #8ab4ff\n"
            "group g0 16 16 {\n  color 1\n  rect 0 0 16 16\n  color 2\n  flood 8 8\n}\n"
            "place g0 0 0 as btn_a\nplace g0 16 0 2>1\nplace g0 32 0 flipx\n");
}

TEST(Pxob, TheBytesOfEachOpAreFrozen) {
  // The lines use palette indexes instead of names, as the reader's text does, so that the text
  // can be compared in both directions.
  const std::pair<std::string, std::string> cases[] = {
      {"pattern 0 1 cols", "01 00 01 02"},
      {"pattern 0 1 bayer5", "01 00 01 03 05"},
      {"pattern 1 0 0x1234", "01 01 00 04 34 12"},
      {"pattern off;clear;gradient off;noise off", "02 03 18 1A"},
      {"pixel -1 200", "84 01 01 90 03"},
      {"line -1 0 3 0", "85 01 00 06 00"},
      {"poly 1 2 3 4;poly 1 2 3 4 close", "06 02 01 02 03 04  07 02 01 02 03 04"},
      {"fillrect 1 2 3 4;ellipse 1 2 3 4", "09 01 02 03 04  0A 01 02 03 04"},
      {"fillellipse 1 2 3 65536", "0B 01 02 03 80 80 04"},
      {"mirror x;mirror y;mirror x 1 2 3 4;mirror y 1 2 3 4",
       "0D 0E 0F 01 02 03 04 10 01 02 03 04"},
      {"copy 1 2 3 4 5 6 flipy rot270", "11 01 02 03 04 05 06 0E"},
      {"run 1 2 1 0", "16 01 02 02 01 00"},
      {"gradient square 1 2 3 4 0 1 stepped", "17 12 01 02 03 04 02 00 01"},
      {"noise simplex 1 2 -3 1 0", "99 01 02 04 05 02 01 00"},
      {"thickness 5", "1B 05"},
      {"sdf", "1C 00"},
      {"sdf invert", "1C 10"},
      {"sdf mask hard", "1C 04 00"},
      {"sdf upscale 8 padding 4", "1C A0 10 08 04"},
      {"sdf threshold 0.25", "1C 08 00 00 00 00 00 00 D0 3F"},
  };
  for (const auto& [lines, hex] : cases) {
    // The names c0 and c1 are the ones that the reader gives to palette entries; other names would
    // make the last comparison fail.
    const Document document =
        document_of("pxop 1;canvas 8 8;pal c0 #010203;pal c1 #040506;" + lines);
    // The header and palette are the same for these cases, so only the bytes of the op under test
    // vary.
    const Bytes file = from_hex(magic + "08 08 02 00 01 02 03 04 05 06 00 " + hex);
    EXPECT_EQ(write_pxob(document), file) << lines;
    EXPECT_EQ(read_back(file), document.text());
  }
}

TEST(Pxob, RendersTheSameAfterARoundTrip) {
  const std::string cases[] = {
      every_op,
      "fillrect 0 0 2 2;sdf",
      // These miss the 32 × 32 canvas that they are drawn on, but not the one that follows.
      "group g 2 2;clear;};px 40 40;place g 50 50 as r;canvas 64 64;place g 0 0;sdf",
  };
  for (const std::string& lines : cases) {
    const Render before = render_of(lines);
    const Result<Bytes> file = write_pxob(document_of(lines));
    ASSERT_TRUE(file) << file.error();
    // Not const, because the line numbers of its regions are replaced below.
    Render after = read_pxob(*file).value().render();
    // The file was written from a document without problems, so reading it must not bring any in.
    EXPECT_EQ(problems_of(after), Texts{});
    EXPECT_EQ(after.image, before.image) << lines;
    // value() throws when a render has no field, so a case added to the list needs an `sdf` line.
    EXPECT_EQ(after.sdf.value().settings, before.sdf.value().settings);
    EXPECT_EQ(after.sdf->field, before.sdf->field);
    // The document that is read back has its own line numbering, so the original line numbers are
    // copied over before the regions are compared. Here at() throws if there are more regions than
    // before, and the comparison after the loop notices if there are fewer.
    for (size_t i = 0; i < after.regions.size(); ++i)
      after.regions[i].line = before.regions.at(i).line;
    EXPECT_EQ(after.regions, before.regions);
  }
}

TEST(Pxob, RefusesToWriteProblems) {
  EXPECT_EQ(write_pxob(document_of("clear;}")).error(),
            "fix the problems first (line 2: } without a group)");
  // The message gives the first problem in full and counts the rest, so three stray braces read as
  // one and 2 more.
  EXPECT_EQ(write_pxob(document_of("};};}")).error(),
            "fix the problems first (line 1: } without a group, and 2 more)");

  Document moved = document_of("# note;;clear");
  moved.set_op(2, LineOp{0, 0, 70000, 0});
  EXPECT_EQ(write_pxob(moved).error(),
            "fix the problems first (line 3: line: 70000 is out of range)");
}

TEST(Pxob, SaysWhatIsWrongWithADamagedFile) {
  // For a bad value the message gives the position just after it: the three-byte number at bytes
  // 10 to 12 is reported at byte 13. An unknown opcode is reported at its own byte. The 771 zeros
  // are 3 × 257, enough for the palette count to pass the test against the file's size, so that
  // the limit of 256 entries is what answers.
  const std::pair<std::string, std::string> cases[] = {
      {"50 58 4F 02", "not a .pxob (no PXO header)"},
      {magic, "the file ends early (byte 4)"},
      {magic + "80 80 80 80 80", "a number at byte 9 is too long"},
      {magic + "81 20 10", "a 4097×16 canvas"},
      {magic + "08 08 81 02", "a count of 257 at byte 8 is more than the file holds"},
      {magic + "08 08 81 02" + repeated(" 00", 771), "257 palette entries (at most 256)"},
      {magic + "08 08 01 02 00 00 00", "the file ends early (byte 8)"},
      {magic + "08 08 00 00 01 01 FF", "a region name is not UTF-8"},
      {magic + "08 08 00 00 01 01 31", R"("1" is not a name)"},
      {empty_file + "03 9D", "unknown opcode 157 at byte 10"},
      {empty_file + "1B 81 80 04", "65537 is out of range (byte 13)"},
      {empty_file + "1B 80 80 80 80 08", "-2147483648 is out of range (byte 15)"},
      {empty_file + "04 FF FF FF FF 0F",
       "a count of 4294967295 at byte 15 is more than the file holds"},
      {empty_file + "01 00 00 05", "unknown mask 5 at byte 13"},
      {empty_file + "17 13", "unknown gradient shape 3 at byte 11"},
      {empty_file + "19 02", "unknown noise 2 at byte 11"},
      {empty_file + "15 00", "no string 0"},
      {empty_file + "1C 80 80 04", "sdf: unknown fields 0x10000"},
      {empty_file + "1C 02 05", "sdf: unknown channel 5"},
      {empty_file + "1C 08 00 00 00 00 00 00 F8 7F", "sdf: a setting is not a finite number"},
      {magic + "08 08 00 00 01 64" + repeated(" 61", 100) + repeated(" 15 00 00 00 01 01", 2),
       "the region names at byte 118 are more than the file holds"},
  };
  for (const auto& [hex, message] : cases) EXPECT_EQ(read_back(from_hex(hex)), message) << hex;
}

// The reader refuses what it cannot decode, not what makes no sense to draw. A thickness of -1, a
// colour 9 without a palette and a group g7 that does not exist are read as they stand.
TEST(Pxob, LeavesWhatIsMerelyOddToTheRenderer) {
  const std::pair<std::string, std::string> cases[] = {
      {"83", "clear"},
      {"1B FF FF FF FF 0F", "thickness -1"},
      {"1B 82 80 00", "thickness 2"},
      {"01 09 00 03 C8", "pattern 9 0 bayer16"},
      {"14 07 00 00 C1", "place g7 0 0 flipx"},
      {"1C 80 80 02 AC 02", "sdf planeBits 255"},
  };
  for (const auto& [hex, line] : cases) {
    EXPECT_EQ(read_back(from_hex(empty_file + hex)), "pxop 1\ncanvas 8 8\n" + line + "\n");
  }
}

TEST(Pxob, NestedGroupsDoNotMultiplyTheText) {
  const Document document = read_pxob(from_hex(empty_file + repeated("12 01 01 ", 200))).value();
  // The groups are numbered from 0 and never closed, so the last is g199 at depth 199. At two
  // spaces a level it would be indented by 398; the indent stops at 128, or the text would grow
  // with the square of the depth.
  EXPECT_EQ(document.lines.back().text, std::string(128, ' ') + "group g199 1 1 {");
}

TEST(Pxob, ATruncatedFileGivesAMessageOrTheOpsBeforeTheCut) {
  const Bytes file = write_pxob(document_of(every_op)).value();
  const std::string whole = read_back(file);
  // Starts with the magic bytes whole, since the two messages accepted below concern what comes
  // after them, and stops one byte short of the full file.
  for (size_t size = pxob_magic.size(); size < file.size(); ++size) {
    const Result<Document> document = read_pxob(optext::ByteView(file).first(size));
    // A cut that falls between two ops still leaves a readable file, so both outcomes are allowed.
    // What must not happen is a cut op that reads as a different one: the text has to be a prefix
    // of the whole.
    if (document) {
      EXPECT_THAT(whole, testing::StartsWith(document->text()));
    } else {
      EXPECT_THAT(document.error(), testing::ContainsRegex("ends early|more than the file holds"));
    }
  }
}

}  // namespace
}  // namespace pxops
