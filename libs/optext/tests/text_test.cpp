/*
 * Tests the text helpers: words, colours, UTF-8, numbers and saturating conversion. Most cases sit
 * on a boundary, such as one past the largest int or a character cut short, and many pair accepted
 * forms with near misses that must be refused.
 */
#include <gmock/gmock.h>
#include <optext/colour.h>
#include <optext/numbers.h>
#include <optext/saturate.h>
#include <optext/utf8.h>
#include <optext/words.h>

#include <bit>
#include <cmath>

namespace optext {
namespace {

using testing::ElementsAre;

TEST(Words, SplitAndTrimAtUnicodeWhiteSpace) {
  EXPECT_THAT(split_words("\u3000a\u00A0b \t\vcé\u2028"), ElementsAre("a", "b", "cé"));
  EXPECT_THAT(split_words(" \u0085 "), ElementsAre());
  // The last byte of "à" is the code of a no-break space.
  EXPECT_EQ(trim("\u2003 voilà\u00A0\r"), "voilà");
}

TEST(Words, Names) {
  for (const char* name : {"_a", "a-b", "A9_"}) EXPECT_TRUE(is_name(name)) << name;
  for (const char* other : {"", "9a", "-a", "a.b", "a b", "é"})
    EXPECT_FALSE(is_name(other)) << other;
}

TEST(Colours, ReadInFourFormsAndWrittenInTwo) {
  // Each short digit is doubled, so the final 8 is 0x88, or 136.
  EXPECT_EQ(parse_colour("#0f08"), (Colour{0, 255, 0, 136}));
  EXPECT_EQ(colour_text(*parse_colour("#FfF")), "#ffffff");
  EXPECT_EQ(colour_text(*parse_colour("#1A1c2c80")), "#1a1c2c80");
  // "#-10000" and "#1G0000" have the right length, so only a check of each digit refuses them.
  for (const std::string word : {"", "#", "#12345", "ff0000", "#GG0000", "#1G0000", "#-10000"}) {
    EXPECT_EQ(parse_colour(word).error(), '"' + word + "\" is not a colour: #RRGGBB or #RRGGBBAA");
  }
}

TEST(Utf8, IsStrict) {
  EXPECT_EQ(encode_utf8(decode_utf8("aé€😀")), "aé€😀");
  EXPECT_EQ(decode_utf8("aé€😀"), U"aé€😀");
  // In order: an overlong zero, an overlong three-byte form, a surrogate, a value past U+10FFFF
  // and a character cut short. The offset is 1, where the bad sequence starts, not the byte that
  // breaks it.
  for (const char* bad :
       {"a\xC0\x80", "a\xE0\x80\x80", "a\xED\xA0\x80", "a\xF4\x90\x80\x80", "a\xE2\x82"}) {
    EXPECT_EQ(find_invalid_utf8(bad), 1u);
  }
  // The two bytes of the unfinished character become one replacement, and the "z" that interrupts
  // it survives.
  EXPECT_EQ(lossy_utf8("\xE2\x82z\xFF"), "\uFFFDz\uFFFD");
}

TEST(Numbers, Grammar) {
  EXPECT_EQ(parse_integer<int>("+12"), 12);
  for (const char* word : {"", "+", "+-1", "++1", "1.0", "2147483648", " 1"}) {
    EXPECT_EQ(parse_integer<int>(word), std::nullopt) << word;
  }
  // An unsigned type refuses the minus sign itself, even before zero.
  EXPECT_EQ(parse_integer<unsigned>("-0"), std::nullopt);

  // Floats out of range are still numbers: they become zero or infinity. The exponent must be
  // weighed with the digits, since 0.001e60 is 1e57 and overflows, while a zero stays zero under
  // an exponent too large for 32 bits.
  const std::pair<const char*, float> cases[] = {{"+1", 1.0f},
                                                 {"1.", 1.0f},
                                                 {"-.5E+1", -5.0f},
                                                 {"1e-60", 0.0f},
                                                 {"1e-45", 1e-45f},
                                                 {"1e999", INFINITY},
                                                 {"-Infinity", -INFINITY},
                                                 {"0e99999999999", 0.0f},
                                                 {"0.001e60", INFINITY},
                                                 {"1000e-99999999999", 0.0f}};
  for (const auto& [word, value] : cases) EXPECT_EQ(parse_float(word), value) << word;
  for (const char* word : {"", ".", "1e", "e1", "+-1", "0x10", "nan(1)", "1_0", "1f"}) {
    EXPECT_EQ(parse_float(word), std::nullopt) << word;
  }
}

TEST(Numbers, ShortestTextReadsBackToTheSameBits) {
  EXPECT_EQ(number_text(1e12f), "1000000000000");
  EXPECT_EQ(number_text(0.05f), "0.05");
  EXPECT_EQ(number_text(-0.0f), "-0");
  EXPECT_EQ(number_text(123.456), "123.456");
  // The range runs from zero up to the bits of infinity, exclusive, so about 20,000 finite floats
  // are sampled, subnormal ones included.
  for (std::uint32_t bits = 0; bits < 0x7F800000; bits += 104729) {
    const auto value = std::bit_cast<float>(bits);
    ASSERT_EQ(parse_float(number_text(value)), value);
  }
}

TEST(Numbers, Saturate) {
  EXPECT_EQ(saturate<int>(NAN), 0);
  // The fraction is cut off towards zero, not rounded down to -3.
  EXPECT_EQ(saturate<int>(-2.9f), -2);
  // This is 2^31, one more than an int can hold.
  EXPECT_EQ(saturate<int>(2147483648.0f), INT32_MAX);
  EXPECT_EQ(saturate<std::uint8_t>(-1.0), 0);
  EXPECT_EQ(saturate<std::uint64_t>(1e30), UINT64_MAX);
}

}  // namespace
}  // namespace optext
