// The text workspace under a real pointer: drawing into a glyph, and the inspector's drags.
#include <gmock/gmock.h>

#include <optional>

#include "support/editor.h"

namespace quorvane::test {
namespace {

constexpr std::uint32_t grid_colour = 0x0e0e0e;
constexpr std::uint32_t selected_colour = 0x8ab4ff;
// The lower edge stops at 440, where the specimen test starts looking for the specimen panel, so
// colour searches in this box do not reach into that panel.
constexpr Box glyph_view{340, 62, 1160, 440};

const std::string metrics = "metrics line 10 baseline 8 cap 5 x 4 ascender 6 descender 2\n";
const std::string font_of_h = metrics + "glyph H 6 {\n  line 0 0 0 4\n}\n";

// The glyph view's grid, found by its colour, with the pen's origin at a known cell.
struct GlyphGrid {
  // The origin counts grid cells from the box's left and top edges to the lower left corner of
  // design cell (0, 0). Design rows count upwards from there, while screen rows count downwards.
  Box box;
  int columns;
  int origin_column;
  int origin_row;

  // Kept as a fraction, since rounding here would add up over many columns. The cells are square,
  // so the width serves for rows too.
  double cell() const { return static_cast<double>(box.right - box.left) / columns; }

  // The middle of a design cell at size k.
  Point design_cell(int x, int y, int k) const {
    // A design cell covers k by k grid cells, and half of k leads to its middle. With an origin of
    // (2, 10) and cells 40 points wide, cell (0, 2) at size 1 lies 80 + 20 = 100 points right of
    // the box's left edge and 400 - 40 * 2.5 = 300 below its top.
    const double ox = box.left + origin_column * cell();
    const double oy = box.top + origin_row * cell();
    return {static_cast<int>(ox + cell() * (k * x + k / 2.0)),
            static_cast<int>(oy - cell() * (k * y + k / 2.0))};
  }
};

class TextWindow : public testing::Test {
 protected:
  // The source is read back once the document is in place, because undo is compared with the
  // program's own form of the text and not with the string passed in. Calling this again within a
  // test moves that reference to the new document.
  void open(const std::string& text) {
    start = text;
    editor.call("doc_new", {{"kind", "text"}, {"force", true}});
    editor.call("doc_set", {{"text", text}});
    editor.call("view_grid", {{"on", false}});
    editor.settle();
    start_source = editor.source();
  }

  // Grows a box round the pixels of the grid's colour, with the right and bottom edges one past
  // the last of them; none when the colour is absent. Ink over part of the grid does no harm as
  // long as each outer edge still shows some grid colour.
  std::optional<Box> grid_box() const {
    const std::vector<std::uint32_t> pixels = editor.screen.pixels(glyph_view);
    const int width = glyph_view.right - glyph_view.left;
    std::optional<Box> box;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      if (pixels[i] != grid_colour) continue;
      // The pixels come row by row, 820 to a row: index 1645 is row 2, column 5, so the point
      // (345, 64).
      const int x = glyph_view.left + static_cast<int>(i) % width;
      const int y = glyph_view.top + static_cast<int>(i) / width;
      if (!box) box = Box{x, y, x + 1, y + 1};
      box = Box{std::min(box->left, x), std::min(box->top, y), std::max(box->right, x + 1),
                std::max(box->bottom, y + 1)};
    }
    return box;
  }

  // Sends a single undo and waits for the text that `open` read back. It therefore holds only if
  // one step is left since then; tests that made more steps undo the later ones first.
  testing::AssertionResult one_undo_restores() {
    editor.screen.keys("ctrl+z");
    return editor.source_becomes(start_source);
  }

  // In steps, each of which reaches the document before the next is made.
  void drag_slowly(Point from, int step) {
    // Offsets are taken from the press, so a step of 20 visits 20, 40 and 60 points. Waiting for a
    // change after each move makes the drag edit the document three times, which is what shows
    // that one undo takes back the whole drag. `settle` moves the pointer and so has to come after
    // the release.
    editor.screen.press(from);
    for (int i = 1; i <= 3; ++i) {
      const std::string before = editor.source();
      editor.screen.move({from.x + i * step, from.y});
      ASSERT_TRUE(eventually([&] { return editor.source() != before; }));
    }
    editor.screen.release();
    editor.settle();
  }

  std::string start;
  std::string start_source;  // As the agent reads it back.
  Editor editor;
};

constexpr Point advance_field{1263, 195};
constexpr Point line_field{1267, 163};  // With no glyph to show.

// The same field is dragged twice in a row, which is where two drags could run together into one
// undo step. The first undo has to stop at the text between them.
TEST_F(TextWindow, WithNothingSelectedEachDragOfAValueIsAnUndoStepOfItsOwn) {
  open(font_of_h);
  drag_slowly(advance_field, 20);
  const std::string after_one = editor.source();
  ASSERT_NE(after_one, start);
  drag_slowly(advance_field, 20);
  ASSERT_NE(editor.source(), after_one);
  editor.screen.keys("ctrl+z");
  EXPECT_TRUE(editor.source_becomes(after_one));
  EXPECT_TRUE(one_undo_restores());

  // An agent's edit between two drags is a step too, so three undos lead back through the noted
  // text and the first drag's text to the start.
  open(metrics);
  drag_slowly(line_field, 20);
  const std::string dragged = editor.source();
  editor.call("op_append", {{"text", "# an agent's note"}});
  const std::string noted = editor.source();
  drag_slowly(line_field, 20);
  editor.screen.keys("ctrl+z");
  EXPECT_TRUE(editor.source_becomes(noted));
  editor.screen.keys("ctrl+z");
  EXPECT_TRUE(editor.source_becomes(dragged));
  EXPECT_TRUE(one_undo_restores());
}

TEST_F(TextWindow, AClickSelectsTheStrokeUnderThePointerAndColoursIt) {
  open(font_of_h);
  const std::optional<Box> box = grid_box();
  ASSERT_TRUE(box);
  // 10 columns are the advance of 6 with a margin of 2 on either side; the baseline is 8 + 2 = 10
  // rows down.
  const GlyphGrid grid{*box, 10, 2, 10};
  // Checked before the click, so that the colour found afterwards can only come from the
  // selection.
  EXPECT_FALSE(editor.screen.shows(selected_colour, glyph_view));
  // The stroke runs up column 0 from row 0 to row 4, so cell (0, 2) is in the middle of it.
  editor.screen.click(grid.design_cell(0, 2, 1));
  EXPECT_TRUE(editor.reports("app_status", "Selected: line 3: line 0 0 0 4"));
  EXPECT_TRUE(eventually([&] { return editor.screen.shows(selected_colour, glyph_view); }));
  EXPECT_EQ(editor.source(), start_source) << "a click only selects";
}

TEST_F(TextWindow, ADragDrawsOneLineInDesignCellsAtEverySizeAndOneUndoTakesItBack) {
  open(font_of_h);
  // Size 1: the grid runs from the pen to the advance of 6 with a margin of 2, and from the
  // ascender's line 8 above the baseline to 2 below it, with the same margin.
  // Size 3 with the pen of 3: a margin of 4 round 18 columns and 24 + 6 rows.
  struct Case {
    int size;
    int columns;
    int origin_column;
    int origin_row;
  };
  // At size 3 the columns are 18 + 2 * 4 = 26 and the baseline is 24 + 4 = 28 rows down. Both
  // sizes expect the same text, because the line is written in design cells whatever the zoom.
  for (const Case& size : {Case{1, 10, 2, 10}, Case{3, 26, 4, 28}}) {
    SCOPED_TRACE(size.size);
    editor.call("font_glyph", {{"char", "H"}});
    editor.call("view_zoom", {{"zoom", size.size}});
    editor.settle();
    // Searched for again in each round, since the zoom changes the grid. The document needs no
    // reopening: the undo at the end of a round restores it.
    const std::optional<Box> box = grid_box();
    ASSERT_TRUE(box);
    const GlyphGrid grid{*box, size.columns, size.origin_column, size.origin_row};
    editor.screen.drag(grid.design_cell(2, 1, size.size), grid.design_cell(4, 3, size.size));
    EXPECT_TRUE(
        editor.source_becomes(metrics + "glyph H 6 {\n  line 2 1 4 3\n  line 0 0 0 4\n}\n"));
    EXPECT_TRUE(one_undo_restores());
  }
}

TEST_F(TextWindow, InsideAnAtBlockADragWritesPixelsIntoThatBlock) {
  const std::string head = metrics + "glyph H 6 {\n  line 0 0 0 4\n  at 2 {\n    thickness 2\n";
  open(head + "    line 0 0 0 9\n  }\n}\n");
  editor.call("op_select", {{"line", 6}});
  editor.settle();
  // Two columns of ink from 10 rows up, the advance of 12: a margin of 3 round 12 columns, and
  // round 16 rows above the baseline and 4 below.
  const std::optional<Box> box = grid_box();
  ASSERT_TRUE(box);
  // The columns are 12 + 2 * 3 = 18 and the baseline is 16 + 3 = 19 rows down. Points are taken at
  // size 1 although the block is for size 2, because here one grid cell is one unit of the written
  // line.
  const GlyphGrid grid{*box, 18, 3, 19};
  editor.screen.drag(grid.design_cell(3, 2, 1), grid.design_cell(5, 6, 1));
  EXPECT_TRUE(editor.source_becomes(head + "    line 0 0 0 9\n    line 3 2 5 6\n  }\n}\n"));
  EXPECT_TRUE(one_undo_restores());
}

TEST_F(TextWindow, PenAndMetricsButtonsLeaveAFontOfTxopAloneWithoutProblems) {
  constexpr Point plus_metrics{1209, 182};
  constexpr Point plus_pen{1303, 208};
  open("txop 1\n");
  editor.screen.click(plus_pen);
  ASSERT_TRUE(editor.source_becomes("txop 1\npen 1 2 2 3\n"));
  // Lines count from 1, so 0 names none of them. The metrics are then expected ahead of the pen,
  // not after it.
  editor.call("op_select", {{"line", 0}});
  editor.settle();
  editor.screen.click(plus_metrics);
  EXPECT_TRUE(editor.source_becomes("txop 1\n" + metrics + "pen 1 2 2 3\n"));
  EXPECT_TRUE(editor.reports("app_status", "Problems: none"));
  editor.screen.keys("ctrl+z");
  EXPECT_TRUE(editor.source_becomes("txop 1\npen 1 2 2 3\n"));
  EXPECT_TRUE(one_undo_restores());
}

TEST_F(TextWindow, TheInspectorsLinksShowTheirGlyphAndAPreviewSetsTheSize) {
  open(metrics + "glyph H 6 {\n  line 0 0 0 4\n}\nglyph A = H\n");
  editor.call("op_select", {{"line", 5}});
  editor.settle();
  constexpr Point alias_link{1270, 179};
  constexpr Point size_4_preview{1296, 264};
  editor.screen.click(alias_link);
  EXPECT_TRUE(editor.reports("app_status", "Selected: line 2: glyph H 6 {"));
  editor.call("op_select", {{"line", 5}});
  editor.settle();
  editor.screen.click(size_4_preview);
  EXPECT_TRUE(editor.reports("app_status", "View: glyph at size 4"));
}

constexpr std::uint32_t band_colour = 0x16181d;
constexpr std::uint32_t popup_colour = 0x1a1c22;

TEST_F(TextWindow, TheSpecimenShowsALettersGlyphAndAddsAMissingOne) {
  open(font_of_h + "glyph i 2 {\n  line 0 0 0 3\n}\n");
  editor.call("font_specimen", {{"text", "Hx"}});
  // Selects the glyph i, so that the later report of H can only come from the click on the image.
  editor.call("op_select", {{"line", 5}});
  editor.settle();
  // The image stands 30 points right of the panel's edge, 2 points a pixel; its first line's band
  // starts 3 pixels down. H is 6 wide from the margin of 3, and x an empty box 4 wide after it.
  constexpr int image_left = 340 + 8 + 30;
  std::optional<int> band_top;
  // The column probed is 4 points in, which is pixel 2 of the image and so inside the margin of 3,
  // where no letter's ink can hide the band.
  for (int y = 440; y < 600 && !band_top; ++y) {
    if (editor.screen.pixel({image_left + 4, y}) == band_colour) band_top = y;
  }
  ASSERT_TRUE(band_top);
  // Turns an image pixel into a point inside its 2 by 2 square. Pixel (5, 8) lies at 378 + 10 + 1
  // = 389 across and 11 below the band's top.
  const auto image_point = [&](int x, int y) {
    return Point{image_left + 2 * x + 1, *band_top + 2 * (y - 3) + 1};
  };
  editor.screen.click(image_point(5, 8));
  EXPECT_TRUE(editor.reports("app_status", "Selected: line 2: glyph H 6 {"));

  // H takes pixels 3 to 8 and the box of x takes 9 to 12, so pixel 10 is in the box.
  const Point empty_box = image_point(10, 8);
  editor.screen.click(empty_box, Mouse::right);
  const Point menu_item{empty_box.x + 30, empty_box.y + 12};
  editor.screen.move(menu_item);
  ASSERT_TRUE(eventually([&] {
    return editor.screen.shows(popup_colour,
                               {menu_item.x, menu_item.y - 10, menu_item.x + 60, menu_item.y + 10});
  }));
  editor.screen.click(menu_item);
  EXPECT_TRUE(eventually([&] { return editor.source().find("glyph x ") != std::string::npos; }))
      << editor.source();
  EXPECT_TRUE(one_undo_restores());

  // The image holds what fits, and the editor stays quick to answer.
  std::string long_text;
  for (int i = 0; i < 20000; ++i) long_text += "Hxii ";
  editor.call("font_specimen", {{"text", long_text}});
  // H was selected by the earlier click, so the selection is moved away again; otherwise the last
  // check would pass without the new click having any effect.
  editor.call("op_select", {{"line", 5}});
  editor.settle();
  editor.screen.click(image_point(5, 8));
  EXPECT_TRUE(editor.reports("app_status", "Selected: line 2: glyph H 6 {"));
}

TEST_F(TextWindow, EachToolbarMenuAddsItsLinesAsOneUndoStep) {
  // Left without the glyph's closing brace, so that an expected text can either go on inside the
  // glyph or close it and add something after it.
  const std::string parts =
      metrics + "part acute 2 2 {\n  line 0 0 1 1\n}\nglyph H 6 {\n  line 0 0 0 4\n";
  constexpr Point stroke_button{404, 45}, glyph_button{476, 45}, part_button{539, 45},
      kern_button{598, 45};
  struct Case {
    Point button;
    std::optional<Point> entry;  // Of a submenu.
    Point item;
    std::string added;
  };
  for (const Case& one : {
           Case{stroke_button, {}, {430, 79}, parts + "  line 0 0 0 4\n}\n"},
           Case{glyph_button, Point{480, 100}, {638, 121}, parts + "}\nglyph A 6 {\n}\n"},
           Case{glyph_button, Point{480, 157}, {638, 192}, parts + "  use H 0 0\n}\n"},
           Case{glyph_button,
                Point{480, 180},
                {660, 231},
                parts + "  at 2 {\n    thickness 2\n  }\n}\n"},
           Case{part_button, Point{557, 100}, {680, 100}, parts + "  place acute 0 0\n}\n"},
           Case{kern_button, {}, {620, 79}, parts + "}\nkern H H -1\n"},
       }) {
    SCOPED_TRACE(one.added);
    open(parts + "}\n");
    editor.screen.click(one.button);
    if (one.entry) {
      // From the side, so that no other entry opens its submenu on the way.
      editor.screen.move({one.button.x - 60, one.entry->y});
      editor.screen.move(*one.entry);
    }
    // The popup has to be drawn round the item before the click, or the click would land on
    // whatever lies beneath.
    ASSERT_TRUE(eventually([&] {
      return editor.screen.shows(
          popup_colour, {one.item.x - 5, one.item.y - 14, one.item.x + 5, one.item.y + 14});
    }));
    editor.screen.move(one.item);
    editor.screen.click(one.item);
    EXPECT_TRUE(editor.source_becomes(one.added));
    EXPECT_TRUE(one_undo_restores());
  }
}

TEST_F(TextWindow, TheRightClickMenuAddsAPickAsOneUndoStepAndCloses) {
  // Its entries stand below the click; a submenu's items start level with their entry.
  constexpr Point click{700, 200};
  // For the click at (700, 200) the entry is at (730, 310), and the submenu's items at (910, 310)
  // and (910, 334).
  constexpr Point kerning_entry{click.x + 30, click.y + 110};
  constexpr Point first_item{click.x + 210, kerning_entry.y};
  constexpr Point second_item{first_item.x, first_item.y + 24};
  struct Case {
    std::string text;
    Point item;
    std::string added;
  };
  for (const Case& one :
       {Case{"", second_item, "# note\n"}, Case{font_of_h, first_item, "kern H H -1\n"}}) {
    SCOPED_TRACE(one.text);
    open(one.text);
    editor.screen.click(click, Mouse::right);
    editor.screen.move(kerning_entry);
    ASSERT_TRUE(eventually([&] {
      return editor.screen.shows(
          popup_colour, {first_item.x, first_item.y - 10, first_item.x + 80, first_item.y + 10});
    }));
    editor.screen.move(one.item);
    editor.screen.click(one.item);
    EXPECT_TRUE(editor.source_becomes(one.text + one.added));
    // Searches the whole glyph view, so a submenu or a parent menu left open would both be
    // noticed.
    EXPECT_TRUE(eventually([&] { return !editor.screen.shows(popup_colour, glyph_view); }));
    EXPECT_TRUE(one_undo_restores());
  }
}

}  // namespace
}  // namespace quorvane::test
