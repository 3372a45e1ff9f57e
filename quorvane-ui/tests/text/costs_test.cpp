// Fonts whose report, specimen or export once took minutes or gigabytes, or said too much, for
// what they make: each is done at once and says what happened.
#include <optext/utf8.h>

#include <algorithm>
#include <functional>

#include "outputs/size_report.h"
#include "tests/editor_test.h"
#include "workspaces/text/font_specimen.h"

namespace quorvane {
namespace {

constexpr std::string_view metrics =
    "metrics line 10 baseline 8 cap 5 x 4 ascender 6 descender 2\n";

// Characters without a meaning of their own, all below the surrogates.
std::string nth(int n) { return optext::encode_utf8(static_cast<char32_t>(0x4E00 + n)); }

// Characters 0 to `count` - 1, each an alias of the one before, the first of A.
std::string alias_chain(int count) {
  std::string text = "glyph A 1 {\n  line 0 0 0 4\n}\nglyph " + nth(0) + " = A\n";
  for (int i = 1; i < count; ++i) text += "glyph " + nth(i) + " = " + nth(i - 1) + "\n";
  return text;
}

struct CostCase {
  std::string structure;
  std::string font;  // After the metrics line.
  std::function<std::string()> outcome;
  std::string expected;
};

class TextCosts : public EditorTest {
 protected:
  std::string report_counts() {
    const TextSizeReport report = SizeReports().text(app.text.document);
    return fmt::format("{} glyphs, {} aliases, atlas {}", report.glyphs, report.aliases,
                       report.atlas_png_bytes > 0 ? "made" : report.atlas_left_out);
  }
};

TEST_F(TextCosts, GrowWithWhatTheFontMakes) {
  // Each took minutes or gigabytes: every glyph of a chain of 35000 aliases walked the chain
  // again, and so did each of 17000 glyphs that use the end of a chain as long; 20000 letters of
  // a specimen walked a chain of 30000 to kern; the atlas of eleven glyphs of far-apart ink held
  // 2.4 GB; the kerning pairs that aliases share gave a reply of a line each, 4 million for a
  // file of 24 KB.
  std::string users = alias_chain(17000);
  for (int i = 0; i < 17000; ++i) {
    users += "glyph " + nth(17000 + i) + " 1 {\n  use " + nth(16999) + "\n}\n";
  }
  std::string letters = alias_chain(30000) + "glyph a = " + nth(29999) + "\nkern A A -1\n";
  std::string far_ink = "part p 256 256 {\n  line 0 0 255 255\n}\n";
  for (int i = 0; i < 11; ++i) {
    far_ink += "glyph " + nth(i) + " 5 {\n  place p -256 -256\n  place p 256 256\n}\n";
  }
  std::string shared_pairs = "glyph A 5 {\n  line 0 0 0 4\n}\n";
  std::string side;
  for (int i = 0; i < 100; ++i) {
    shared_pairs += "glyph " + nth(i) + " = A\n";
    side += nth(i);
  }
  shared_pairs += "kern A A 2\nkern " + side + " " + side + " 1\n";

  const auto counts = [this] { return report_counts(); };
  const CostCase cases[] = {
      {"a chain of aliases", alias_chain(35000), counts, "1 glyphs, 35000 aliases, atlas made"},
      {"glyphs that use the end of a chain", users, counts,
       "17001 glyphs, 17000 aliases, atlas made"},
      {"a specimen kerned through a chain", letters,
       [this] {
         const Specimen specimen =
             specimen_layout(app.text.document.result().font.value(), std::string(20000, 'a'))
                 .value();
         const std::vector<SpecimenLetter>& set = specimen.lines.back().letters;
         return fmt::format("{} letters, the last at {}", set.size(), set.back().x);
       },
       "20000 letters, the last at 3"},
      {"far-apart ink", far_ink, counts,
       "11 glyphs, 0 aliases, atlas the atlas would be 3072×53794: at most 134217728 pixels"},
      {"kerning pairs that share glyphs in a TrueType file", shared_pairs,
       [this] {
         const std::string text = reply("export.ttf /shared.ttf");
         return fmt::format("{} lines, the last: {}", std::ranges::count(text, '\n') + 1,
                            text.substr(text.rfind('\n') + 1));
       },
       "14 lines, the last: Warning: … (10000 warnings in all)"},
  };
  for (const CostCase& one : cases) {
    load(WorkspaceKind::Text, std::string(metrics) + one.font);
    EXPECT_EQ(one.outcome(), one.expected) << one.structure;
  }
}

}  // namespace
}  // namespace quorvane
