/*
 * Tests the binary form of a font's text in both directions. Each case writes the bytes in
 * hexadecimal, and `txob` puts the magic before them. Valid text must encode to exactly those
 * bytes and decode to its plain form, while damaged or odd bytes must give a fixed reading or a
 * fixed message.
 */
#include <txops/binary.h>

#include "support.h"

namespace txops::testing {
namespace {

// A .txob of the magic and these bytes, in hexadecimal.
optext::Bytes txob(std::string_view hex) {
  optext::Bytes bytes;
  optext::push_text(bytes, binary::magic);
  for (const std::string_view word : optext::split_words(hex)) {
    bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(word), nullptr, 16)));
  }
  return bytes;
}

std::string decoded(const optext::Bytes& bytes) {
  const auto document = binary::decode(bytes);
  return document ? document->text() : document.error();
}

// After the magic comes the count of names, then the names and the ops. Numbers take seven bits a
// byte, lowest first: 256 is 80 02. An op with a negative coordinate has 80 added to its opcode
// and its coordinates zigzagged, so in `ellipse 0 -1 7 7` the -1 becomes 01 and 7 becomes 0E.
TEST(Txob, EveryOpHasItsFrozenBytes) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "00"},
      {metrics_line, "00 00 0A 08 05 04 06 02"},
      {"pen 1 2\n", "00 01 02 01 02"},
      {"use ab\npart c 2 3 {\n  place ab 0 0\n  place c -1 6 flipy\n}\n",
       "02 02 61 62 01 63  02 00  03 01 02 03  10 00 00 00 00  90 01 01 0C 02  09"},
      {"place acute 1 6\n", "01 05 61 63 75 74 65 10 00 01 06 00"},
      {"glyph E 5 {\n  line 0 0 0 4\n", "00 04 45 05 0A 00 00 00 04"},
      {"glyph é 256\nglyph A = B\n", "00 05 E9 01 80 02 06 41 42"},
      {"}\nat 2 {\n  at 3 0 {\n    thickness 4\n", "00 09 07 02 08 03 00 13 04"},
      {"poly 0 1 2 3\npoly 0 1 2 -3 close\n", "00 0B 02 00 01 02 03 8C 02 00 02 04 05"},
      {"ellipse 0 -1 7 7\n", "00 8D 00 01 0E 0E"},
      {"arc 0 0 5 3 tr br\n", "00 0E 00 00 05 03 0A"},
      {"dot 1 2\nuse A 0 -1\n", "00 0F 01 01 02 91 41 00 01"},
      {"kern L TVY -1\n", "00 92 01 4C 03 54 56 59 01"},
  };
  for (const auto& [text, hex] : cases) {
    // The note and the switched-off part, with its unknown op, must leave no trace in the bytes.
    const Document document = Document::parse("txop 1 # note\n~ part off 1 1 {\nx\n}\n" + text);
    EXPECT_EQ(binary::encode(document).value(), txob(hex)) << text;
    EXPECT_EQ(decoded(txob(hex)), "txop 1\n" + text);
  }
  EXPECT_EQ(binary::encode(Document::parse("\nx\ny")).error(), "line 2: unknown op \"x\"");
}

// Numbers are cut to 32 signed bits: 80 80 80 80 08 is 2^31 and reads as -2147483648, and a sixth
// byte is too long. Unused flag bits are ignored, so FD is just flipx. An op is refused if its
// text would read differently: `use a` would draw a glyph, not name a font.
TEST(Txob, OddFilesAreReadOrRefused) {
  const std::pair<std::string, std::string> cases[] = {
      {"00 0F 01 FF FF FF FF 7F 00", "txop 1\ndot -1 0\n"},
      {"02 01 61 01 61 10 01 00 00 FD 0E 00 00 01 01 F1",
       "txop 1\nplace a 0 0 flipx\narc 0 0 1 1 tl\n"},
      {"", "the file ends in the middle of an op"},
      {"00 0E 00 00 01 01", "the file ends in the middle of an op"},
      {"01 02 61", "a count runs past the end of the file"},
      {"00 01 FF FF FF FF 0F", "a count runs past the end of the file"},
      {"01 01 FF", "a name is not UTF-8"},
      {"00 13 80 80 80 80 80 00", "a number is too long"},
      {"00 13 81 02", "257 is out of range"},
      {"00 13 80 80 80 80 08", "-2147483648 is out of range"},
      {"00 05 80 B0 03 00", "0xd800 is not a character"},
      {"00 02 00", "no name number 0"},
      {"00 94", "unknown opcode 148"},
      {"01 01 61 02 00", "an op that the text can't hold: use a"},
      {"00 04 41 01 0E 00 00 01 01 00", "an op that the text can't hold: arc 0 0 1 1"},
      {"00 12 02 41 0A 01 42 00", "an op that the text can't hold: kern A\n B 0"},
  };
  for (const auto& [hex, expected] : cases) EXPECT_EQ(decoded(txob(hex)), expected) << hex;
  EXPECT_EQ(decoded({'T', 'X', 'O'}), "not a .txob (it doesn't start with TXO 1)");
}

TEST(Txob, ALongNamePlacedManyTimesIsRefused) {
  optext::Bytes file = txob("01");
  optext::push_string(file, std::string(100000, 'n'));
  // Each place takes five bytes here but over 100000 in text, so a file of about 350 KB would
  // expand to some 5 GB.
  for (int i = 0; i < 50000; ++i) file.insert(file.end(), {0x10, 0, 0, 0, 0});
  EXPECT_EQ(decoded(file), "the file expands to more than 67108864 bytes of text");
}

}  // namespace
}  // namespace txops::testing
