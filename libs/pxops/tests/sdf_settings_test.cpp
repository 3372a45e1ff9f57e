/*
 * Pins down the text form of the distance-field settings: words parsed into a record, the record
 * written back as text, and bad input refused with an exact message. The table of cases goes
 * through `rewritten`, so canonical output and errors are checked in the same way. The last test
 * starts from a record instead and expects the parser's wording.
 */
#include <gtest/gtest.h>
#include <pxops/sdf_settings.h>

namespace pxops {
namespace {

// The settings written back, or the parser's message.
std::string rewritten(std::string_view text) {
  const auto settings = parse_sdf_settings(optext::split_words(text));
  return settings ? sdf_settings_text(*settings) : settings.error();
}

// Every value here differs from its default, and padding, width and height differ from each other,
// so a setting that is dropped or lands in the wrong field shows up.
TEST(SdfSettings, EverySettingReachesItsFieldAndComesBack) {
  constexpr std::string_view text =
      "output plane channel luma mask hard threshold 0.1 invert upscale 16 method antialiased "
      "downscale tent inside 4096 outside 0.0001 edge 0 padding 5 width 6 height 7 levels 65536 "
      "planeBits 3";
  // Positional, so the order must stay that of the members of `SdfSettings`; `enabled` keeps its
  // default.
  const sdf::SdfSettings expected{sdf::Output::Plane,
                                  sdf::Channel::Luma,
                                  sdf::Mask::Hard,
                                  0.1,
                                  true,
                                  16,
                                  sdf::Method::Antialiased,
                                  sdf::Downscale::Tent,
                                  4096,
                                  0.0001,
                                  0,
                                  5,
                                  6,
                                  7,
                                  65536,
                                  3};
  EXPECT_EQ(parse_sdf_settings(optext::split_words(text)), expected);
  EXPECT_EQ(sdf_settings_text(expected), text);
}

TEST(SdfSettings, TextIsCanonicalOrRefused) {
  // A setting at its default is left out (upscale 4), and the rest follow the table's order. 257
  // must be refused before it is narrowed to a byte, where it would become a valid 1. Of two
  // faults, the first in the text is reported.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"padding 04 upscale 4 inside 3e0", "inside 3 padding 4"},
      {"upscale +8 invert", "invert upscale 8"},
      {"invert on",
       "sdf: \"on\" is not a setting (output, channel, mask, threshold, invert, upscale, method, "
       "downscale, inside, outside, edge, padding, width, height, levels, planeBits)"},
      {"invert invert", "sdf: invert is set twice"},
      {"padding 1 padding", "sdf: padding is set twice"},
      {"padding", "sdf: padding needs a value"},
      {"output Grey16", "sdf: output is grey8, grey16, plane, not \"Grey16\""},
      {"upscale 0", "sdf: upscale is a whole number 1 to 16, not \"0\""},
      {"width -0", "sdf: width is a whole number 0 to 4096, not \"-0\""},
      {"planeBits 257", "sdf: planeBits is a whole number 1 to 3, not \"257\""},
      {"levels 1 edge x", "sdf: levels is 0 (all the format has) or 2 to 65536, not 1"},
      {"inside x", "sdf: inside takes a number, not \"x\""},
      {"threshold 0", "sdf: threshold is above 0 to 1, not 0"},
      {"inside inf", "sdf: inside is above 0 to 4096, not inf"},
      {"edge nan", "sdf: edge is 0 to 1, not nan"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(rewritten(text), expected);
}

TEST(SdfSettings, ARecordOutOfRangeGetsTheParsersMessage) {
  // 4096 is the top of padding's range, which is inclusive.
  EXPECT_TRUE(check_sdf_settings({.padding = 4096}));
  EXPECT_EQ(check_sdf_settings({.planeBits = 255}).error(),
            "sdf: planeBits is a whole number 1 to 3, not \"255\"");
}

}  // namespace
}  // namespace pxops
