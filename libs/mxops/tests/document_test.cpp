/*
 * Parses small texts into a Document and checks what its lines then hold: an op, or a problem
 * saying why there is none. Parameters are followed through their whole path, from declaration
 * over resolving and clamping to the ops that use them. The document tests then switch, replace,
 * insert and reindent lines, and compare the resulting text. Several of them parse that text again
 * and expect an equal document, so the text and the parsed state may not drift apart. The field
 * tests edit ops through pointers to their values.
 */
#include <gmock/gmock.h>
#include <mxops/document.h>

#include <cmath>
#include <set>

#include "every_op.h"

namespace mxops {
namespace {

using testing::ElementsAre;
using testing::Pair;

// A line without a problem gives a null pointer, which becomes an empty string here, so a missing
// problem fails the comparison instead of crashing the test.
std::string problem(const Document& document, std::size_t index) {
  const std::string* message = document.lines[index].problem();
  return message ? *message : "";
}

TEST(Params, ChainsResolveInAnyOrder) {
  // With a = 2, b is 2*2 = 4 and c is 4+2 = 6. The box uses c before any line declares it, and the
  // values come back ordered by name, not by line.
  const Document document = Document::parse("box $c 1 1\nparam c $b+$a\nparam a 2\nparam b $a*2");
  EXPECT_EQ(document.lines[0].op()->fmt(), "box 6 1 1");
  EXPECT_THAT(document.param_values(), ElementsAre(Pair("a", 2), Pair("b", 4), Pair("c", 6)));
}

TEST(Params, ChainsResolveAtAnyLength) {
  constexpr int length = 50'000;
  std::string text;
  // Each line needs the one after it, and p0 comes last, so resolving in line order would settle
  // one link per pass. The front declaration is p50000, which adds 1 to p0 fifty thousand times.
  for (int i = length; i > 0; --i) text += optext::format("param p{} $p{}+1\n", i, i - 1);
  EXPECT_EQ(Document::parse(text + "param p0 0").param_decls().front().default_value, length);
}

TEST(Params, ALineThatDependsOnItselfDeclaresNothing) {
  Document document =
      Document::parse("param a $a+1\nparam a 2\nparam b $c\nparam c $b\ninflate $a\ninflate $b");
  EXPECT_EQ(problem(document, 0), "no param named \"a\"");
  EXPECT_EQ(problem(document, 2), "no param named \"c\"");
  EXPECT_EQ(problem(document, 3), "no param named \"b\"");
  EXPECT_EQ(document.lines[4].op()->fmt(), "inflate 2");
  EXPECT_EQ(problem(document, 5), "no param named \"b\"");

  const Document before = document;
  document.refresh_params();
  EXPECT_EQ(document, before);
}

TEST(Params, TheFirstLineOfANameThatIsOnDeclaresIt) {
  Document document = Document::parse("param k 1\nparam a $k 0 4 1\nparam a 2\ninflate $a");
  EXPECT_EQ(document.param_decls()[1], (ParamDecl{{"a", 1, ParamRange{0, 4}, 1, 1}, 1}));
  EXPECT_EQ(document.lines[3].op()->fmt(), "inflate 1");

  document.set_off(0, true);
  EXPECT_EQ(document.param_decls().front().line, 2);
  EXPECT_EQ(document.lines[3].op()->fmt(), "inflate 2");
  document.set_off(2, true);
  EXPECT_EQ(problem(document, 3), "no param named \"a\"");
}

TEST(Params, ValuesAreClampedAndSnapped) {
  const Param count{.step = 1, .range = ParamRange{2, 40}};
  // Halves go up, so 9.5 becomes 10, and values outside the range end at 2 or 40.
  for (const auto& [wanted, used] : {std::pair{9.4f, 9.0f}, {9.5f, 10}, {100, 40}, {-5, 2}}) {
    EXPECT_EQ(count.clamp(wanted), used);
  }
  // NaN comes through as NaN and isn't pulled to either end of the range.
  EXPECT_TRUE(std::isnan(count.clamp(NAN)));
  // The steps inside the range are 0, 0.4 and 0.8. The upper end, 1, is not on a step, so the
  // result is 0.8 and not 1.2, which would leave the range.
  EXPECT_EQ((Param{.step = 0.4f, .range = ParamRange{0, 1}}.clamp(1)), 0.8f);
  EXPECT_EQ((Param{.range = ParamRange{0, 1}}.clamp(0.3f)), 0.3f);
  // A step has no effect without a range: 2.5 stays 2.5.
  EXPECT_EQ(Param{.step = 1}.clamp(2.5f), 2.5f);
}

TEST(Document, ExportKeepsOnlyTheOpsThatRun) {
  const Document document = Document::parse(R"(# a comment
param n 4

~ group a {
  lathe {
  }
  box 1 1 1
}
group b { # kept
  ~ loft {
    ring 0 1
  }
  lathe  segments   $n {  # as typed
  end
  loft axis y {
  }
  nonsense
  ~ flat
  cube 1.0 1 1
}
)");
  // A block that is off goes with all its contents, up to its own closing line. The lathe line
  // keeps $n as an expression with its spaces collapsed, while the cube line is written as the op
  // it parsed to, and "axis y" is left out as the default.
  EXPECT_EQ(document.export_text(),
            "param n 4\ngroup b\nlathe segments $n {\n}\nloft\n}\nbox 1 1 1\n}\n");
}

TEST(Document, TurningOffKeepsCommentsAndExpressions) {
  Document document =
      Document::parse("param w 2\ngroup g\ncube 1 1 1 #  lid\nmove  $w 0 0 # up\n}\n# note\nwhat");
  EXPECT_TRUE(document.set_off(2, true));
  EXPECT_TRUE(document.set_off(3, true));
  // A closing line, a comment and a line that doesn't parse can't be turned off; the call returns
  // false and the text stays as it was.
  for (const std::size_t refused : {4, 5, 6}) EXPECT_FALSE(document.set_off(refused, true));
  EXPECT_EQ(document.text(),
            "param w 2\ngroup g\n  ~ box 1 1 1 # lid\n  ~ move $w 0 0 # up\n}\n# note\nwhat\n");
  EXPECT_EQ(document, Document::parse(document.text()));

  EXPECT_TRUE(document.set_off(3, false));
  EXPECT_EQ(document.lines[3].text, "  move $w 0 0 # up");
}

TEST(Document, AnEditedLineHoldsWhatItsTextParsesTo) {
  Document document = Document::parse("param w 2\n~ flat # mine\n~ what # gone\ninflate $w");
  document.set_op(0, ParamOp{"w", 3});
  document.set_op(1, Mat{.name = "m", .rough = 5});
  document.set_op(2, Noise{.amplitude = 1, .scale = 0});
  document.insert(99, Slice{Axis::x, 0});

  EXPECT_EQ(document.text(),
            "param w 3\n~ mat m #ffffff rough 5 # mine\nnoise 1 0\ninflate $w\nslice x 0\n");
  // The text says rough 5, but parsing limits it to 1, and the line must hold the parsed value,
  // not the one passed in.
  EXPECT_EQ(document.lines[1].op_as<Mat>()->rough, 1);
  EXPECT_EQ(document, Document::parse(document.text()));
}

TEST(Document, FindsGroupsAndMaterials) {
  const Document document = Document::parse(
      "mat a #f00\ngroup g\nlathe\nring 0 1\n}\n}\nloft\n~ mat b #fff\n}\nmat a #00f");
  for (std::size_t i = 0; i < document.lines.size(); ++i) {
    // The group's own line and its closing line count as inside it. The lathe's closing line must
    // not end the group, and the loft block is no group at all.
    EXPECT_EQ(document.group_of(i), i >= 1 && i <= 5 ? std::optional(1) : std::nullopt) << i;
  }
  // Both lines named a are listed, the later one too; b is off and left out.
  EXPECT_THAT(document.materials(), ElementsAre(MaterialLine{"a", 0, {255, 0, 0, 255}},
                                                MaterialLine{"a", 9, {0, 0, 255, 255}}));
}

TEST(Document, ReindentSeesBlocksThatANewParameterMends) {
  Document document = Document::parse("lathe segments $n {\nring 0 1\n   }");
  // The push goes past the document's own editing, so $n is still unknown when reindent starts. It
  // has to resolve parameters first, or the lathe would open no block and the ring would get no
  // indent.
  document.lines.push_back(parse_line(" param n 5"));
  document.reindent();
  EXPECT_EQ(document.text(), "lathe segments $n {\n  ring 0 1\n}\nparam n 5\n");
}

TEST(Fields, ListWhatTheOpHas) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"param a 1 0 2", "default=1 min=0 max=2 "},
      {"gradient y #000 #fff", "from=#000000 to=#ffffff "},
      {"facing 1 2 3 #000", "facing=#000000 away=#ffffff dir x=1 dir y=2 dir z=3 falloff=1 "},
      {"torus 2 1 at 3 4 5 flat",
       "segments=24(3-128) sides=12(3-64) radius=2 tube=1 arc from=0 arc to=360 at x=3 at y=4 "
       "at z=5 smooth°=0 "},
      {"loft", "at x=0 at y=0 at z=0 "},
      {"ring 1 2 offset 3 4 tilt 5 6",
       "y=1 size=2 offset x=3 offset z=4 tilt x=5 tilt z=6 twist=0 "},
      {"noise 1 2", "seed=0(0-4294967295) octaves=1(1-8) amplitude=1 scale=2 "},
      {"mirror x", ""},
  };
  for (const auto& [text, expected] : cases) {
    // The op is copied because the parsed line is a temporary. The fields then point into this
    // copy, so it must outlive them.
    Op op = *parse_line(text).op();
    std::string listed;
    for (const auto& [label, value] : op.colour_fields()) {
      listed += optext::format("{}={} ", label, optext::colour_text(*value));
    }
    for (const auto& [label, value, least, greatest] : op.count_fields()) {
      listed += optext::format("{}={}({}-{}) ", label, *value, least, greatest);
    }
    for (const auto& [label, value] : op.number_fields()) {
      listed += optext::format("{}={} ", label, *value);
    }
    EXPECT_EQ(listed, expected);
  }
}

TEST(Fields, EachEditsItsOwnPartOfTheText) {
  for (const Line& line : Document::parse(every_op).lines) {
    Op op = *line.op();
    std::set<std::string> texts{op.fmt()};
    for (const NumberField& field : op.number_fields()) {
      // The set starts with the unedited text. An insert therefore fails both when a field has no
      // effect on the text and when two fields change it in the same way. The old value goes back
      // afterwards, so each text differs by one field.
      const float before = std::exchange(*field.value, 0.123f);
      EXPECT_TRUE(texts.insert(op.fmt()).second) << line.text << ": " << field.label;
      *field.value = before;
    }
  }
}

}  // namespace
}  // namespace mxops
