// What the text workspace's menus and views add to a font, and where it goes.
#include "workspaces/text/picks.h"
#include "tests/editor_test.h"

namespace quorvane {
namespace {

namespace pick = text_pick;

constexpr std::string_view metrics =
    "metrics line 10 baseline 8 cap 5 x 4 ascender 6 descender 2\n";

class TextPicks : public EditorTest {
 protected:
  struct Case {
    std::string before;  // After the metrics line, which is line 0.
    std::optional<std::size_t> selection;
    std::optional<GlyphRef> shown;
    TextPick pick;
    std::string after;  // Or the refusal.
    // Read only when the pick succeeds; after a refusal the selection must be the one the case
    // started with.
    std::optional<std::size_t> selected = {};
  };

  // Applies one pick and tells a refusal from an edit by whether the console log grew. A pick that
  // is refused unexpectedly still fails, because its message is then compared with the text the
  // case expected.
  void check(const Case& c) {
    const std::string before = std::string(metrics) + c.before;
    load(WorkspaceKind::Text, before);
    app.text.document.set_selection(c.selection);
    app.text.view.glyph = c.shown;
    const std::size_t log_lines = app.console_log.lines().size();
    apply_text_pick(app.text, app.console_log, c.pick);
    if (app.console_log.lines().size() > log_lines) {
      // A refusal is exactly one hint, and the text, the undo history and the selection stay as
      // they were.
      EXPECT_EQ(app.console_log.lines().size(), log_lines + 1);
      EXPECT_EQ(last_log(), (LogLine{c.after, LogLevel::Hint}));
      EXPECT_EQ(source(), before);
      EXPECT_FALSE(app.text.document.can_undo());
      EXPECT_EQ(app.text.document.selection(), c.selection);
      return;
    }
    EXPECT_EQ(source(), std::string(metrics) + c.after);
    EXPECT_EQ(app.text.document.selection(), c.selected);
    // One undo must take back the whole pick, including any braces it added around a stroke.
    app.text.document.undo();
    EXPECT_EQ(source(), before);
  }
};

const std::string font = "glyph H 6 {\n  line 0 0 0 4\n}\nkern H H -1\nglyph I 3\n";

TEST_F(TextPicks, AStrokeGoesInTheBlockBeingDrawnOrInTheGlyphShown) {
  const pick::Template stroke{"line 1 1 1 2"};
  const Case cases[] = {
      {font,
       1,
       {},
       stroke,
       "glyph H 6 {\n  line 1 1 1 2\n  line 0 0 0 4\n}\nkern H H -1\nglyph I 3\n",
       2},
      {font, 4, U'H', stroke,
       "glyph H 6 {\n  line 0 0 0 4\n  line 1 1 1 2\n}\nkern H H -1\nglyph I 3\n", 3},
      {font,
       5,
       {},
       stroke,
       "glyph H 6 {\n  line 0 0 0 4\n}\nkern H H -1\nglyph I 3 {\n  line 1 1 1 2\n}\n",
       6},
      {"part p 3 3 {\n  dot 0 0\n}\n", 2, {}, pick::Template{"use H"}, "use doesn't go in part p"},
      {"glyph H 6 {\n  at 2 {\n    dot 0 0\n  }\n}\n",
       3,
       {},
       pick::Template{"use I"},
       "glyph H 6 {\n  at 2 {\n    dot 0 0\n  }\n  use I\n}\n",
       5},
      {"glyph H 6 {\n  at 2 {\n    dot 0 0\n  }\n}\n",
       3,
       {},
       stroke,
       "glyph H 6 {\n  at 2 {\n    dot 0 0\n    line 1 1 1 2\n  }\n}\n",
       4},
      {"glyph A = H\n" + font,
       1,
       {},
       stroke,
       "this glyph is an alias of H: edit that one, or make it a glyph of its own"},
      {"glyph H 6 {\n  dot 0 0\n", {}, U'H', stroke, "glyph H 6 {\n  dot 0 0\n  line 1 1 1 2\n", 3},
      {"kern H H -1\nglyph H 6 {\n  dot 0 0\n", 1, U'H', stroke, "its block is never closed"},
      {"", {}, {}, stroke, "show a glyph first: strokes go in a glyph or a part"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    check(c);
  }

  // Loaded by hand because check would put a metrics line above the use line.
  load(WorkspaceKind::Text, "use english\n");
  app.text.view.glyph = U'A';
  apply_text_pick(app.text, app.console_log, stroke);
  EXPECT_EQ(last_log().text,
            "glyph A (U+0041) comes from the font this one builds on: define it here first");
}

TEST_F(TextPicks, ANewDefinitionFollowsTheOneSelected) {
  const Case cases[] = {
      {font, {}, {}, pick::NewGlyph{}, font + "glyph A 6 {\n}\n", 6},
      {font + "glyph n 5 {\n}\n",
       {},
       {},
       pick::NewGlyph{U' '},
       font + "glyph n 5 {\n}\nglyph U+0020 5\n",
       8},
      {font,
       3,
       {},
       pick::NewGlyph{U'B'},
       "glyph H 6 {\n  line 0 0 0 4\n}\nglyph B 6 {\n}\nkern H H -1\nglyph I 3\n",
       4},
      {"glyph H 6 {\n  dot 0 0\n",
       2,
       {},
       pick::NewGlyph{U'B'},
       "glyph H 6 {\n  dot 0 0\n  glyph B 6 {\n  }\n",
       3},
      {font, {}, {}, pick::NewGlyph{U'I'}, "glyph I is already defined here"},
      {font, 1, {}, pick::Alias{}, font.substr(0, 29) + "glyph A = H\n" + font.substr(29), 4},
      {"part p 3 3 {\n}\n" + font,
       {},
       std::string("p"),
       pick::Alias{},
       "show a glyph first: the alias draws as it"},
      {font, 5, {}, pick::KernPair{}, font.substr(0, 41) + "kern I H -1\nglyph I 3\n", 5},
      {"glyph A 5\nglyph T 5\n",
       {},
       U'T',
       pick::KernPair{},
       "glyph A 5\nglyph T 5\nkern T A -1\n",
       3},
      {font, 2, {}, pick::Note{}, "glyph H 6 {\n  line 0 0 0 4\n# note\n}\n" + font.substr(29), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    check(c);
  }
}

TEST_F(TextPicks, APartGoesAboveTheGlyphsAndTakesAFreeName) {
  load(WorkspaceKind::Text, std::string(metrics) + font);
  apply_text_pick(app.text, app.console_log, pick::NewPart{});
  app.text.document.set_selection(5);
  apply_text_pick(app.text, app.console_log, pick::NewPart{});
  EXPECT_EQ(source(), std::string(metrics) + "part part 3 3 {\n}\npart part2 3 3 {\n}\n" + font);
  EXPECT_EQ(app.text.document.selection(), 3u);
  EXPECT_EQ(app.text.view.glyph, GlyphRef(std::string("part2")));
}

TEST_F(TextPicks, ASizeDrawnByHandIsAddedOnce) {
  const std::string drawn = "glyph H 6 {\n  ~ at 3 {\n  }\n}\n";
  const Case cases[] = {
      {drawn,
       1,
       {},
       pick::AtSize{2},
       "glyph H 6 {\n  ~ at 3 {\n  }\n  at 2 {\n    thickness 2\n  }\n}\n",
       5},
      {drawn, 1, {}, pick::AtSize{3}, "glyph H is already drawn by hand at size 3"},
      {font, 5, {}, pick::AtSize{2}, "glyph I draws nothing to redraw"},
      {"part p 3 3 {\n}\n",
       1,
       {},
       pick::AtSize{2},
       "show a glyph of this file first: a size drawn by hand goes in it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    check(c);
  }

  // The two picks are chained: since the first leaves the selection inside the new at block, the
  // dot that follows is drawn for size 2 and not for the whole glyph.
  load(WorkspaceKind::Text, std::string(metrics) + drawn);
  app.text.document.set_selection(1);
  apply_text_pick(app.text, app.console_log, pick::AtSize{2});
  apply_text_pick(app.text, app.console_log, pick::Template{"dot 0 0"});
  EXPECT_EQ(source(), std::string(metrics) +
                          "glyph H 6 {\n  ~ at 3 {\n  }\n  at 2 {\n    thickness 2\n    dot 0 0\n"
                          "  }\n}\n");
}

}  // namespace
}  // namespace quorvane
