// The built-in examples: their titles, opening one over unsaved work, and their thumbnails.
#include <builtin/files.h>

#include <algorithm>

#include "shell/example_thumbnails.h"
#include "shell/examples.h"
#include "tests/editor_test.h"

namespace quorvane {
namespace {

using enum WorkspaceKind;

using Size = std::pair<std::uint32_t, std::uint32_t>;
Size size_of(const RgbaPicture& picture) { return {picture.width, picture.height}; }

// These are rows of the examples table, in the order of the titles below. They have to move when
// an example is added before them.
constexpr std::size_t night_creek = 4;
constexpr std::size_t chiptune = 15;
constexpr std::size_t english = 23;

class Examples : public EditorTest {
 protected:
  // The framework builds a new fixture for each test, so the sheet is drawn afresh for each one.
  const pxops::Render icon_sheet = draw_example_icons();
};

TEST_F(Examples, EachIsTitledOnItsFirstLineAndOpensCleanUnderItsFileName) {
  // In the order of the examples table. A new example needs its title at the same place here,
  // since the two are matched by row.
  constexpr std::array<std::string_view, 25> titles = {"Ability Icon",
                                                       "Skill Icons",
                                                       "Gradients and Noise",
                                                       "GUI Atlas",
                                                       "Night Creek",
                                                       "Ranger Skills 64",
                                                       "Chamfers",
                                                       "Chest",
                                                       "Conifer",
                                                       "Fence",
                                                       "Goblet",
                                                       "Robot",
                                                       "Rock",
                                                       "Staircase",
                                                       "Table",
                                                       "Chiptune",
                                                       "Ember Vector",
                                                       "Hull Breach",
                                                       "Ion Drift",
                                                       "Iron Perihelion",
                                                       "Nightshift Vector",
                                                       "Slipstream Salvage",
                                                       "Sound Effects",
                                                       "English",
                                                       "Lantern"};
  for (std::size_t row = 0; row < examples.size(); ++row) {
    const Example& example = examples[row];
    SCOPED_TRACE(example.file_name);
    EXPECT_EQ(example_title(example), titles[row]);
    // Set again on each turn, because opening an example closes the list.
    app.examples_open = true;
    open_example(app, host, row);
    EXPECT_EQ(app.workspace, workspace_of(example.category));
    EXPECT_FALSE(app.examples_open);
    EXPECT_EQ(app.document().source(), example_text(example));
    EXPECT_EQ(app.document().display_name(), example.file_name);
    // An example has no path, so saving cannot write back to it, and it starts without unsaved
    // changes.
    EXPECT_FALSE(app.document().path() || app.document().dirty());
    EXPECT_TRUE(app.document().problems().empty());
    EXPECT_EQ(last_log().text, fmt::format("Opened the example {} ({}). Save it to keep your "
                                           "changes.",
                                           titles[row], example.file_name));
  }
  // One past the last row is ignored: the workspace of the last example stays. No dialog appeared
  // in the whole run, as each document was still clean when the next example replaced it.
  open_example(app, host, examples.size());
  EXPECT_EQ(app.workspace, Text);
  EXPECT_TRUE(host.dialogs.empty());
}

TEST_F(Examples, AnOpenedExampleHasNoFileToSaveTo) {
  open_example(app, host, english);
  // The document has a name but no path, so a plain Save has to ask where to put it.
  menu(MenuAction::Save);
  EXPECT_EQ(dialog<SaveFileDialog>().default_name, "english.txop");
  // The chosen name has no extension, and the file gets .txop.
  choose("/fonts/mine");
  EXPECT_EQ(host.file("/fonts/mine.txop"), example_text(examples[english]));
}

TEST_F(Examples, UnsavedWorkInTheExamplesWorkspaceIsAskedAboutFirst) {
  load(Sound, "tone 440 0.1\n");
  // The inserted line is what makes the sound document dirty.
  app.sound.document.insert_lines(0, "# mine");
  const std::string mine = app.sound.document.source();
  // Another workspace shows at first. Opening moves to Sound before it asks, so the user sees the
  // work in question, and cancelling does not move back.
  app.workspace = Pixels;
  app.examples_open = true;

  open_example(app, host, chiptune);
  EXPECT_EQ(app.workspace, Sound);
  EXPECT_EQ(dialog<MessageDialog>().title, "Unsaved changes");
  EXPECT_EQ(dialog<MessageDialog>().text, "untitled.sxop has unsaved changes.");
  EXPECT_TRUE(app.examples_open);
  cancel();
  EXPECT_EQ(app.sound.document.source(), mine);
  EXPECT_TRUE(app.sound.document.dirty() && app.examples_open);
  EXPECT_EQ(app.workspace, Sound);

  // The answer goes to the sound document whatever shows by then, and only the load makes it clean.
  open_example(app, host, chiptune);
  // The user moves away while the question is still open.
  app.workspace = Mesh;
  confirm();
  EXPECT_EQ(app.workspace, Sound);
  EXPECT_EQ(app.sound.document.source(), example_text(examples[chiptune]));
  EXPECT_FALSE(app.sound.document.dirty() || app.examples_open);
  EXPECT_EQ(app.sound.document.display_name(), "chiptune.sxop");
}

TEST_F(Examples, EveryTileHasAThumbnailOfItsKind) {
  for (const Example& example : examples) {
    SCOPED_TRACE(example.file_name);
    const std::optional<RgbaPicture> thumbnail = example_thumbnail(example, icon_sheet);
    ASSERT_TRUE(thumbnail);
    // Four bytes a pixel, with no padding between rows.
    EXPECT_EQ(thumbnail->rgba.size(), std::size_t{thumbnail->width} * thumbnail->height * 4);
    EXPECT_LE(std::max(thumbnail->width, thumbnail->height), thumbnail_side);
    // Pixel art keeps a size of its own, so the checks for 32 by 32 tiles do not apply.
    if (example.category == ExampleCategory::PixelArt) continue;
    // Icons and fonts are 32-pixel tiles, shown three times as large.
    EXPECT_EQ(size_of(*thumbnail), Size(32, 32));
    EXPECT_EQ(thumbnail_scale(32, 32), 3u);
    if (example.category != ExampleCategory::Fonts) continue;
    // "Aa" in light ink on a tile with a blue frame and rounded corners.
    using Rgba = std::array<std::uint8_t, 4>;
    const auto pixel = [&](std::size_t x, std::size_t y) {
      // Rows lie one after another from the top, so the pixel at (2, 1) begins at byte (32 + 2) *
      // 4 = 136.
      const auto at = thumbnail->rgba.begin() + static_cast<std::ptrdiff_t>((y * 32 + x) * 4);
      return Rgba{at[0], at[1], at[2], at[3]};
    };
    // The corner is cut: (1, 0) is clear, while (2, 0) and (1, 1) carry the frame and (2, 1) is
    // already the tile inside it.
    EXPECT_EQ(pixel(1, 0)[3], 0);
    EXPECT_EQ(pixel(2, 0), (Rgba{0x4a, 0x6a, 0xb0, 0xff}));
    EXPECT_EQ(pixel(0, 16), pixel(2, 0));
    EXPECT_EQ(pixel(1, 1), pixel(2, 0));
    EXPECT_EQ(pixel(2, 1), (Rgba{41, 47, 69, 255}));
    std::size_t ink = 0;
    for (std::size_t y = 0; y < 32; ++y) {
      // Only pixels of exactly the ink colour count, so the frame and the tile cannot pass for
      // letters.
      for (std::size_t x = 0; x < 32; ++x) ink += pixel(x, y) == Rgba{0xcf, 0xe0, 0xff, 0xff};
    }
    EXPECT_GT(ink, 20u);
  }
  // This picture is already 96 wide, so it is shown at its own size.
  const RgbaPicture creek = example_thumbnail(examples[night_creek], icon_sheet).value();
  EXPECT_EQ(size_of(creek), Size(96, 60));
  EXPECT_EQ(thumbnail_scale(96, 60), 1u);
}

TEST_F(Examples, TheIconSheetHasARegionForEachModelSongAndEffect) {
  // Tiles of 32 fill rows of four from the left. The robot is the 17th, so it starts a fifth row
  // at y 128, which makes the sheet 160 high.
  const std::map<std::string_view, std::array<std::int32_t, 2>> corners = {
      {"chamfers", {0, 0}},
      {"conifer", {32, 0}},
      {"rock", {64, 0}},
      {"table", {96, 0}},
      {"chiptune", {0, 32}},
      {"ember-vector", {32, 32}},
      {"hull-breach", {64, 32}},
      {"ion-drift", {96, 32}},
      {"iron-perihelion", {0, 64}},
      {"nightshift-vector", {32, 64}},
      {"slipstream-salvage", {64, 64}},
      {"sfx", {96, 64}},
      {"chest", {0, 96}},
      {"goblet", {32, 96}},
      {"staircase", {64, 96}},
      {"fence", {96, 96}},
      {"robot", {0, 128}}};
  EXPECT_TRUE(icon_sheet.problems.empty());
  EXPECT_EQ(Size(icon_sheet.image.width, icon_sheet.image.height), Size(128, 160));
  // With equal counts and a lookup by name, both an extra region and a renamed one fail.
  ASSERT_EQ(icon_sheet.regions.size(), corners.size());
  for (const pxops::Region& region : icon_sheet.regions) {
    SCOPED_TRACE(region.name);
    ASSERT_TRUE(corners.contains(region.name));
    EXPECT_EQ((std::array{region.x, region.y}), corners.at(region.name));
    EXPECT_EQ(Size(region.w, region.h), Size(32, 32));
  }
  EXPECT_EQ(builtin::file("assets/example-icons.pxop").substr(0, 16), "# Example Icons\n");
}

TEST_F(Examples, WithoutAPictureATileHasNoThumbnail) {
  // A song takes its picture from the icon sheet, and an empty render has no region to take it
  // from.
  const pxops::Render no_sheet;
  EXPECT_FALSE(example_thumbnail(examples[chiptune], no_sheet));
}

TEST_F(Examples, AFontTooTallForTheTileIsSetSmaller) {
  // Makes a font from its capital height: the A is one upright line in rows 0 to cap - 1, so its
  // ink is cap rows high. The doubled braces come out as single ones after formatting.
  const auto font = [](int cap) {
    return txops::compile(txops::Document::parse(fmt::format(
                              "metrics line {0} baseline {1} cap {1} x 2 ascender {1} descender 1\n"
                              "glyph A 3 {{\nline 1 0 1 {2}\n}}\nglyph a 3 {{\nline 0 0 2 1\n}}\n",
                              cap + 2, cap, cap - 1)))
        .value();
  };
  // Ten rows high, "Aa" fits in 24 pixels at sizes 1 and 2 only.
  const txops::Font ten = font(10);
  // Size 3 would need 30 rows, more than the 24 there are.
  EXPECT_FALSE(font_thumbnail_ink(ten, 3));
  // Size 2 makes 20 rows. The bounds below tell that from size 1, which would give 10.
  const FontInk ink = font_thumbnail_ink(ten, 2).value();
  EXPECT_GT(ink.height, 12);
  EXPECT_LE(ink.height, 24);
  // Thirty rows do not fit even at size 1, so there is no ink to show.
  EXPECT_FALSE(font_thumbnail_ink(font(30), 1));
}

TEST(Thumbnails, ShrinkingWeighsColoursByTheirCover) {
  // Opaque red beside transparent pixels stays red, half as opaque; 200 × 100 becomes 96 × 48.
  RgbaPicture picture{200, 100, {}};
  for (std::uint32_t y = 0; y < 100; ++y) {
    for (std::uint32_t x = 0; x < 200; ++x) {
      // The clear columns are black underneath, so a plain average would darken the red. Weighed
      // by cover they add nothing to the colour and just halve the opacity.
      const bool red = x % 2 == 0;
      picture.rgba.insert(picture.rgba.end(), {static_cast<std::uint8_t>(red ? 255 : 0), 0, 0,
                                               static_cast<std::uint8_t>(red ? 255 : 0)});
    }
  }
  const RgbaPicture small = shrunk_to_fit(picture);
  EXPECT_EQ(size_of(small), Size(96, 48));
  for (std::size_t i = 0; i < small.rgba.size(); i += 4) {
    ASSERT_EQ(small.rgba[i], 255);
    ASSERT_EQ(small.rgba[i + 1], 0);
    // A small pixel spans 200 / 96, or about 2.08, columns, so its share of red is not exactly
    // half.
    ASSERT_NEAR(small.rgba[i + 3], 128, 16);
  }
  // The height would come to 96 / 97 of a row and must stay at 1. With no cover at all the weights
  // add up to zero, and the result still has to be plain zeros.
  const RgbaPicture clear = shrunk_to_fit({97, 1, std::vector<std::uint8_t>(97 * 4, 0)});
  EXPECT_EQ(size_of(clear), Size(96, 1));
  EXPECT_TRUE(std::ranges::all_of(clear.rgba, [](std::uint8_t byte) { return byte == 0; }));
}

}  // namespace
}  // namespace quorvane
