// Fonts whose work once grew far faster than what they make: each is drawn, refused or exported at
// once.
#include <gmock/gmock.h>
#include <txops/atlas.h>
#include <txops/ttf.h>

#include <algorithm>
#include <functional>

#include "support.h"

namespace txops::testing {
namespace {

// Parts p0 to p`count`, p0 holding `stroke` and each after it placing the one before twice.
std::string doubling_parts(int count, std::string_view stroke) {
  std::string text = optext::format("part p0 1 1 {{\n{}\n}}\n", stroke);
  for (int i = 1; i <= count; ++i) {
    text += optext::format("part p{0} 1 1 {{\nplace p{1} 0 0\nplace p{1} 0 0\n}}\n", i, i - 1);
  }
  return text;
}

// A glyph of `side` × `side` long diagonals, no two alike.
std::string diagonals(int side) {
  std::string text = "part row 1 1 {\n";
  for (int i = 0; i < side; ++i) text += optext::format("line {} 0 {} 255\n", i, 256 - side + i);
  text += "}\nglyph A 1 {\n";
  for (int i = 0; i < side; ++i) text += optext::format("place row 0 {}\n", i);
  return text + "}\n";
}

std::string glyph_placing(char32_t character, int part, int times = 1) {
  return "glyph " + char_text(character) + " 1 {\n" +
         repeated(optext::format("place p{} 0 0\n", part), times) + "}\n";
}

// `count` glyphs from the first of `nth`, each drawn by `body`.
std::string glyphs(int count, std::string_view body) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "glyph " + nth(i) + " 1 {\n" + std::string(body) + "}\n";
  return text;
}

struct CostCase {
  std::string structure;
  std::string body;  // After the metrics line, which is line 1.
  std::function<std::string(const Compiled&)> outcome;
  std::string expected;
};

TEST(Costs, GrowWithWhatTheFontMakes) {
  // Each took minutes, or gigabytes: 32768 aliases each drew a glyph of 524288 strokes; 32768
  // glyphs each took in 65536 lines through use; 40 glyphs each had a field measured on 67 million
  // pixels, shrunk 8 times; 3025 long diagonals each swept every sample of their box.
  std::string aliases = doubling_parts(18, "dot 0 0") + glyph_placing('A', 18, 2);
  for (int i = 0; i < 32768; ++i) aliases += "glyph " + nth(i) + " = A\n";
  const std::string used = doubling_parts(16, "line 0 0 16 16") + glyph_placing('A', 16);
  const auto first_user = static_cast<int>(2 + std::ranges::count(used, '\n'));

  const CostCase cases[] = {
      {"aliases of a glyph of many strokes", aliases,
       [](const Compiled& font) {
         if (!font) return errors_of(font).front();
         const SizedFont sized = font->at(4).value();
         const bool alike = sized.glyphs.at(nth_character(32767)) == sized.glyphs.at('A');
         return optext::format("{} glyphs, the last alike: {}", sized.glyphs.size(), alike);
       },
       "32769 glyphs, the last alike: true"},
      {"glyphs that each use one of many strokes", used + glyphs(32768, "use A\n"),
       [](const Compiled& font) {
         if (!font) return errors_of(font).front();
         return optext::format("{} glyphs", font->at(4).value().glyphs.size());
       },
       optext::format("line {}: the glyphs use more than 1048576 items in all",
                      first_user + 3 * 16)},
      {"fields measured on many pixels before the shrink", glyphs(40, "ellipse 0 0 256 256\n"),
       [](const Compiled& font) {
         if (!font) return errors_of(font).front();
         const auto atlas = sdf_atlas(*font, {}, {.size = 32, .shrink = 8});
         return atlas ? "made" : atlas.error();
       },
       "the atlas's fields would be measured on more than 67108864 pixels"},
      {"long diagonals outlined for TrueType", diagonals(55),
       [](const Compiled& font) {
         if (!font) return errors_of(font).front();
         const auto exported = ttf::export_font(*font, {.pen = 0.05});
         return exported ? optext::format("{} glyphs", exported->glyph_count) : exported.error();
       },
       "2 glyphs"},
  };
  for (const CostCase& one : cases) {
    EXPECT_EQ(one.outcome(compile_body(one.body)), one.expected) << one.structure;
  }
}

}  // namespace
}  // namespace txops::testing
