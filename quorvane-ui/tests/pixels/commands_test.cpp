// The image's captures, the SDF preview and the tool commands.
#include "outputs/capture.h"
#include "outputs/enlarge.h"
#include "tests/editor_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// These tests load a program as text, send command lines through `reply` or `refusal`, and compare
// the text that comes back. Only the helper below looks at raw bytes.
class PixelCommands : public EditorTest {
 protected:
  // Rows follow one another at four bytes a pixel, so in a capture 8 wide the pixel (3, 3) starts
  // at byte (3 × 8 + 3) × 4 = 108. Nothing checks the range: x and y must lie inside the capture.
  static Bytes pixel(const Capture& capture, std::size_t x, std::size_t y) {
    const auto bytes = std::span(capture.rgba).subspan((y * capture.width + x) * 4, 4);
    return {bytes.begin(), bytes.end()};
  }
};

TEST_F(PixelCommands, ACaptureIgnoresThePointerAndKeepsWithinThePictureLimit) {
  load(WorkspaceKind::Pixels, "canvas 32 32\ngroup g 4 2 {\n}\n", "/art/hero.pxop");
  // The program is stopped before its first line, yet the captures below still show the canvas and
  // the group.
  app.pixels.document.set_program_pointer(0);
  const CommandOutput whole = call("capture.canvas");
  EXPECT_EQ(whole.text, "the image: 32×32 at 24× (768×768).");
  EXPECT_EQ(whole.file_name, "hero.png");
  EXPECT_EQ(whole.image->width, 768u);
  EXPECT_EQ(whole.image->height, 768u);
  // With no zoom given, the longer side comes to 768 here: 32 × 24 for the canvas and 4 × 192 for
  // the group.
  EXPECT_EQ(reply("capture.canvas --group g"), "group g: 4×2 at 192× (768×384).");
  // A fractional zoom is cut down, not rounded: 2.9 draws at 2×.
  EXPECT_EQ(reply("capture.canvas --upto 1 --zoom 2.9"),
            "the image after line 1: 32×32 at 2× (64×64).");
  EXPECT_THAT(refusal("capture.canvas --upto 1 --group g"),
              testing::EndsWith("no group named \"g\""));
  load(WorkspaceKind::Pixels, "canvas 1024 1024\n");
  // The zoom of 100 is first held to 64, as 1024 × 64 = 65536. The square of that is still over
  // the limit, so the command refuses instead of shrinking further.
  EXPECT_THAT(refusal("capture.canvas --zoom 100"),
              testing::EndsWith("the picture would be 65536×65536: at most 268435456 pixels"));
}

TEST_F(PixelCommands, OnlyAGroupsEmptyCellsAreTransparentAndTheGridDarkensEachCellsEdge) {
  std::string text;
  // All 256 entries are filled, so index 255 is an ordinary colour and must come out opaque, not
  // as an empty cell.
  for (int i = 0; i < 256; ++i) text += fmt::format("pal c{} #8040c0\n", i);
  load(WorkspaceKind::Pixels, text + "group g 2 1 {\ncolor 255\npixel 0 0\n}\n");
  const Capture capture =
      capture_pixels(app.pixels, {.group = "g", .zoom = 4, .grid = true}).value();
  // At 4× the first cell covers 0 to 3 both ways, and the grid takes its top row and left column.
  // There a colour keeps three quarters of its value (0x80 becomes 0x60), while an empty cell
  // turns to black with alpha 64.
  EXPECT_THAT(pixel(capture, 3, 3), ElementsAre(0x80, 0x40, 0xc0, 255));
  EXPECT_THAT(pixel(capture, 3, 0), ElementsAre(0x60, 0x30, 0x90, 255));
  EXPECT_THAT(pixel(capture, 4, 3), ElementsAre(0, 0, 0, 64));
  EXPECT_THAT(pixel(capture, 7, 3), ElementsAre(0, 0, 0, 0));
}

TEST(Enlarge, RepeatsWholePixelsOfAnySize) {
  // The four bytes are a picture one pixel wide and two high, so a pixel is two bytes here, and
  // each pair must be repeated whole.
  EXPECT_THAT(enlarged_pixels(Bytes{1, 2, 3, 4}, 1, 2, 2).value(),
              ElementsAre(1, 2, 1, 2, 1, 2, 1, 2, 3, 4, 3, 4, 3, 4, 3, 4));
}

TEST_F(PixelCommands, TheSdfCaptureDescribesItsFieldAndCapsItsZoom) {
  load(WorkspaceKind::Pixels, "canvas 300 10\nfillrect 2 2 9 5\nsdf levels 300\n");
  // Three requests are lowered: 300 levels to 256, softness 1 to 0.5, and zoom 32 to 13, since 300
  // × 13 = 3900 and 10 × 13 = 130.
  EXPECT_EQ(reply("capture.sdf --zoom 32 --softness 1"),
            "Line 3: 300×10, 8-bit grey, 256 levels, 4× high resolution. Drawn 3900×130, threshold "
            "0.5, softness 0.5.");
  EXPECT_EQ(reply("view.sdf --zoom 2.9"), "SDF preview shown: 2×, threshold 0.5, softness 0.");
  // Three bits make 2³ = 8 levels.
  reply("op.replace 3 sdf output plane planeBits 3");
  EXPECT_THAT(reply("capture.sdf"), StartsWith("Line 3: 300×10, PXTX plane, 8 levels, "));
}

TEST_F(PixelCommands, TheSdfCaptureSaysWhyThereIsNoField) {
  const auto expect_reason = [&](const std::string& reason) {
    EXPECT_THAT(refusal("capture.sdf"), testing::HasSubstr(reason));
  };
  load(WorkspaceKind::Pixels, "clear\nsdf\n");
  // Unlike `capture.canvas`, this capture obeys the pointer: only `clear` has run.
  app.pixels.document.set_program_pointer(1);
  expect_reason("the program pointer stops before the sdf line (2)");
  // A `~` switches a line off, and on a group's opening line it switches off the body too, so the
  // inner sdf does not count.
  for (const char* text : {"~ sdf\n", "~ group g 2 2 {\nsdf\n}\n"}) {
    load(WorkspaceKind::Pixels, text);
    expect_reason("the image has no sdf line");
  }
  load(WorkspaceKind::Pixels, "canvas 4 4\ngroup g 2 2 {\nsdf\n}\n");
  expect_reason("line 3: sdf makes the canvas's field: put it outside groups");
  load(WorkspaceKind::Pixels, "canvas 4 4\n  sdf upscale 40 # too fine\n");
  expect_reason("line 2: sdf: upscale is a whole number 1 to 16, not \"40\"");
  app.workspace = WorkspaceKind::Mesh;
  expect_reason("SDFs are made in the pixels and text workspaces");
}

TEST_F(PixelCommands, TheFontAtlasIsBuiltAgainOnlyAfterAChange) {
  app.workspace = WorkspaceKind::Text;
  EXPECT_THAT(reply("capture.sdf --zoom 1"), testing::HasSubstr("8-bit atlas: "));
  const SharedSdfAtlas first = font_sdf_atlas(app.text).value();
  // The selection has no part in the atlas, so the earlier one is handed out again; the gap does,
  // and needs a new one.
  app.text.document.set_selection(1);
  EXPECT_EQ(font_sdf_atlas(app.text).value(), first);
  app.text.atlas_settings.gap = 3;
  EXPECT_NE(font_sdf_atlas(app.text).value(), first);
}

TEST_F(PixelCommands, ToolCommandsSetWhatTheUserDrawsWith) {
  const PixelTools& tools = app.pixels.tools;
  EXPECT_EQ(reply("tool.set fillellipse"), "Tool: Fill ellipse.");
  EXPECT_EQ(reply("tool.color ink"), "Drawing with ink.");
  // An index without a palette entry is reported but still taken as the drawing colour. The 300
  // after it is not taken, so 200 stays.
  EXPECT_THAT(refusal("tool.color 200"), testing::EndsWith("200 is not in the palette"));
  refusal("tool.color 300");
  EXPECT_EQ(tools.colour, pxops::ColourRef::indexed(200));
  EXPECT_EQ(reply("tool.thickness 32"), "Lines and outlines draw 32 px thick.");
  // Whole numbers from 1 to 32 pass. A fraction is refused here, not cut down as a zoom is, and a
  // refusal leaves the old thickness.
  for (const std::string pixels : {"0", "33", "2.5"}) refusal("tool.thickness " + pixels);
  EXPECT_EQ(tools.thickness, 32);
}

}  // namespace
}  // namespace quorvane
