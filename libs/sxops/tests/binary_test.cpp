// The .sxob and WAV forms.
#include <optext/bytes.h>
#include <sxops/binary.h>

#include <cmath>

#include "support.h"

namespace sxops {
namespace {

using namespace std::string_literals;
using optext::Bytes;

// For texts that have no problems: `encode` refuses the others, and then there is no value to
// take.
Bytes encoded(std::string_view text) { return binary::encode(Document::parse(text)).value(); }

// Folds success and failure into one string, so that a test can compare either with a single
// expectation.
std::string text_or_message(std::string_view bytes) {
  const Result<Document> document = binary::decode(optext::as_bytes(bytes));
  return document ? document->text() : document.error();
}

TEST(Sxob, RoundTripsEveryOpToTheSameBits) {
  // The comment and the line that is off are not stored, so only `every_op` comes back.
  const Bytes bytes = encoded("# comment\n~ gain 0\n" + std::string(every_op));
  EXPECT_EQ(text_or_message(optext::as_text(bytes)), every_op);
  EXPECT_EQ(digest(binary::load(bytes)->render(8000)), digest(render_str(every_op, 8000).value()));
}

TEST(Sxob, RoundTripsAwkwardWords) {
  // Numbers at the edges of the number token: a negative zero, 1e-9 below the lowest exponent of
  // -8, and -1e6 at the highest of 6. The names look like other tokens: Db4 and C4 like notes, mix
  // like a dictionary word. A note number could not keep Db4 apart from C#4.
  const std::string text =
      "gain -0\ngain 0.000000001\ngain -1000000\ngain 0.00000000000000000000000000000000000001\n"
      "group Db4 {\n}\ngroup C4 {\n}\ngroup mix {\n}\nplace Db4\nplace C4 note G9\nplace mix\n";
  EXPECT_EQ(text_or_message(optext::as_text(encoded(text))), text);
}

TEST(Sxob, BytesAreFrozen) {
  EXPECT_EQ(encoded("# nothing\n"), (Bytes{'S', 'X', 'O', 1, 0}));
  // After the magic comes a table of one string, "a", which becomes word 74. 0x2C is 11 << 2, the
  // word gain. 0x99 0x23 is the varint 4505: kind 1, value 1126, whose low four bits 6 mean 10^-2
  // and whose upper part 70 is the zigzag of 35, hence 0.35. 0xF6 1 is note 61, C#4. A 3 ends each
  // line, and the `{` of the group is not stored.
  EXPECT_EQ(encoded("gain 0.35\ngroup a {\nosc saw C#4 gain -1200\n}\nplace a\n"),
            (Bytes{'S',  'X',  'O',  1, 1,    1,    'a',      //
                   0x2C, 0x99, 0x23, 3,                       //
                   0xB0, 1,    0xA8, 2, 3,                    //
                   0x10, 0x1C, 0xF6, 1, 0x2C, 0xE9, 0x0B, 3,  //
                   0xB8, 1,    3,                             //
                   0xBC, 1,    0xA8, 2, 3}));
}

TEST(Sxob, EveryPrefixDecodesOrGivesAMessage) {
  const Bytes bytes = encoded(every_op);
  // A cut at the end of a line decodes to the lines before it. Below four bytes the magic itself
  // is incomplete, so any message will do.
  for (auto end = bytes.begin(); end != bytes.end(); ++end) {
    const Result<Document> prefix = binary::decode(Bytes(bytes.begin(), end));
    EXPECT_TRUE(prefix ? every_op.starts_with(prefix->text())
                       : prefix.error().find("byte") != std::string::npos ||
                             prefix.error() == "the file ends inside a line" ||
                             end - bytes.begin() < 4);
  }
}

TEST(Sxob, SaysWhatIsWrongWithTheBytes) {
  EXPECT_EQ(text_or_message("SXO\2\0"), "not a .sxob (no SXO header)");
  // Positions count from the start of the file, so the first byte here is byte 4. Literals with a
  // zero byte need the `s` suffix, or they would end there. 0x3D has exponent code 15, which would
  // be 10^7, above the highest; 0x82 4 is 514, a note of 128.
  const std::pair<std::string, std::string_view> after_magic[] = {
      {"", "the file ends early (byte 4)"},
      {"\x7F", "127 strings in 5 bytes"},
      {"\1\5ab", "the file ends early (byte 6)"},
      {"\1\1\xFF", "a string at byte 6 is not UTF-8"},
      {"\1\0"s, "a bad word at byte 6"},
      {"\1\3a\xC2\xA0", "a bad word at byte 6"},
      {"\0\xA8\2"s, "word 74 is not defined (byte 5)"},
      {"\0\x3D"s, "a bad number at byte 5"},
      {"\0\x82\4"s, "note 128 at byte 5 is out of range"},
      {"\0\3\7"s, "unknown control 1 at byte 6"},
      {"\0"s + std::string(10, '\x80'), "a number at byte 15 is too long"},
      {"\0\x2C"s, "the file ends inside a line"},
      {"\0\3"s, "a line does not read:  (empty line)"},
      {"\0\x2C\x10\3"s, R"(a line does not read: gain osc (gain: "osc" is not a number))"},
      // Not faults: a stray `}`, and the upper bits of a varint's tenth byte.
      {"\0\xB8\1\x83"s + std::string(8, '\x80') + "\x7E", "}\n"},
  };
  for (const auto& [bytes, expected] : after_magic)
    EXPECT_EQ(text_or_message("SXO\1" + bytes), expected);
}

TEST(Sxob, RefusesAFileThatExpandsWithoutEnd) {
  // About 115 KB of file names one long string 3000 times, which would make some 300 million bytes
  // of text, past the limit of 2^28.
  Bytes bytes = {'S', 'X', 'O', 1, 1};
  optext::push_string(bytes, std::string(100000, 'a'));
  for (int i = 0; i < 3000; ++i) optext::push_text(bytes, "\xBC\1\xA8\2\3");  // place aaa...
  EXPECT_EQ(binary::decode(bytes).error(), "the file expands to more than 268435456 bytes of text");
}

TEST(Sxob, EncodeAndLoadRefuseProblems) {
  EXPECT_EQ(
      binary::encode(Document::parse("\nplace kick\n}\noops\n")).error(),
      R"(fix the problems first (line 2: no group named "kick" above this line, and 2 more))");
  const auto stray = "fix the problems first (line 1: } without a group or pattern)";
  // `decode` alone accepts this stray `}`; `load` also compiles, and takes the text form as well
  // as the bytes.
  EXPECT_EQ(binary::load(optext::as_bytes("SXO\1\0\xB8\1\3"s)).error(), stray);
  EXPECT_EQ(binary::load(optext::as_bytes("}\n")).error(), stray);
  EXPECT_EQ(binary::load(optext::as_bytes("\xFF")).error(), "the text is not UTF-8");
}

TEST(Wav, ClipsRoundsAndInterleaves) {
  // The samples scale by 32767: 1.5 clips to 0x7FFF, -1 gives 0x8001, and 0.5 gives 16383.5, which
  // rounds away from zero to 0x4000. NaN becomes 0. Three frames of four bytes make the 12 bytes
  // of data.
  const Samples stereo{{1.5f, 0.5f, NAN}, {{-1.0f, -0.5f, 0.0f}}};
  EXPECT_EQ(
      optext::as_text(wav(stereo, 44100)),
      "RIFF\x30\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\x10\xB1\2\0\4\0\x10\0data\x0C\0\0\0"
      "\xFF\x7F\x01\x80\0\x40\0\xC0\0\0\0\0"s);
  // No samples still make a whole header, for one channel.
  EXPECT_EQ(optext::as_text(wav({}, 1000)),
            "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\xE8\3\0\0\xD0\7\0\0\2\0\x10\0data\0\0\0\0"s);
  EXPECT_THAT(interleaved({{1.0f, 2.0f}}), testing::ElementsAre(1.0f, 1.0f, 2.0f, 2.0f));
}

}  // namespace
}  // namespace sxops
