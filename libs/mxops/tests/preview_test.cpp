/*
 * Renders small scenes and judges them by the colours and numbers of their pixels. `drawn` builds
 * the text, passes the mesh, materials and region names to the renderer and wraps the bytes in a
 * `Picture`. Most tests start from `overhead`, whose fixed scale turns sizes in metres into exact
 * pixel counts, and change a copy of it.
 */
#include <mxops/preview.h>

#include "built.h"

namespace mxops {
namespace {

using preview::background;
using preview::wire_colour;

// Also the row length that `Picture::at` assumes, so pixels can be looked up by row only in
// pictures of this width.
constexpr std::uint32_t size = 100;
// From above, with one metre spanning 45 pixels, and lit from there without highlights.
const PreviewSettings overhead{.fit = PreviewFit{},
                               .light = {.elevation = 90,
                                         .colour = {1, 1, 1},
                                         .intensity = 0.25f,
                                         .sky = {0.5f, 0.5f, 0.5f},
                                         .specular = false},
                               .width = size,
                               .height = size,
                               .yaw = 0,
                               .pitch = 90};

// Rows from the top down, four bytes to a pixel.
struct Picture {
  std::vector<std::uint8_t> rgba;

  Colour at(std::size_t x, std::size_t y) const {
    const std::uint8_t* pixel = &rgba.at((y * size + x) * 4);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
  }
  int count(Colour colour) const {
    int total = 0;
    // Lets x run past the end of row 0 and on through the later rows, which visits each pixel once
    // whatever the picture's size.
    for (std::size_t i = 0; i < rgba.size() / 4; ++i) total += at(i, 0) == colour;
    return total;
  }
};

// The default atlas is empty, so the uv options have no texture to show unless a test passes one.
Picture drawn(std::string_view text, const PreviewSettings& settings = overhead,
              const Atlas& atlas = {}) {
  const Build build = built(text);
  return {preview::render(build.mesh, build.materials, settings,
                          preview::Texture{atlas, build.region_names})};
}

// 255 x (0.75 x colour + 0.064 x 0.4 x 0.5)
constexpr Colour lit_red{194, 3, 3, 255};
// The full channel is 255 x 0.7628 = 194.5, stored as 194, and the empty ones are 255 x 0.0128 =
// 3.3, stored as 3.
constexpr Colour lit_green{3, 194, 3, 255};
// Shapes are red until a `material green` line, since the first material declared is the one in
// use.
const std::string red_and_green = "mat red #f00 rough 1\nmat green #0f0 rough 1\n";

TEST(Preview, NothingGivesTheBackground) {
  // A picture of no size still comes back as one pixel, the four bytes of the background.
  EXPECT_THAT(drawn("", {.width = 0, .height = 0, .wireframe = true}).rgba,
              testing::ElementsAreArray(background));
}

TEST(Preview, CoversExactlyThePixelsOfASurfaceHoweverItIsCut) {
  // The plane spans 2 x 45 = 90 pixels each way. With 180 segments its cells are half a pixel
  // wide, so a gap between neighbours would lower the count.
  for (const char* plane : {"plane 2 2", "plane 2 2 segments 7", "plane 2 2 segments 180"}) {
    EXPECT_EQ(drawn(red_and_green + plane).count(lit_red), 90 * 90) << plane;
  }
  PreviewSettings panned = overhead;
  // Pan is in pixels, right and down. The square moves from columns 5–94 to 50–139 and from rows
  // 5–94 to -40–49, which leaves 50 x 50 in the top right corner.
  panned.pan = {45, -45};
  const Picture corner = drawn(red_and_green + "plane 2 2", panned);
  EXPECT_EQ(corner.count(lit_red), 50 * 50);
  EXPECT_EQ(corner.at(99, 0), lit_red);
}

TEST(Preview, TheNearerSurfaceShowsAndOfTwoEqualTheFirst) {
  // The second plane is green. At the same height the red one drawn first stays, and 0.1 higher
  // the green one is nearer to the camera and covers it.
  const std::string first = red_and_green + "plane 2 2\nmaterial green\n";
  EXPECT_EQ(drawn(first + "plane 2 2").count(lit_green), 0);
  EXPECT_EQ(drawn(first + "plane 2 2 at 0 0.1 0").count(lit_red), 0);
}

TEST(Preview, CopiesInOnePlaceAreDrawnOnce) {
  // 256 x 256 = 65,536 boxes lie in one place, and filling the large picture for each would take
  // far too long.
  const PreviewSettings large{.width = 1600, .height = 1600};
  // Compared as a bool, so that a failure does not print ten million bytes.
  EXPECT_TRUE(drawn("box 1 1 1\narray 256\narray 256", large).rgba ==
              drawn("box 1 1 1", large).rgba);
}

TEST(Preview, HighlightsAddToTheLight) {
  PreviewSettings shiny = overhead;
  // The sum in the note below is 0.56 + 0.38 = 0.94, and 255 x 0.94 = 239.7 is cut to 239.
  shiny.light.specular = true;
  // 255 x (0.5 x 0.7 x 1.6 + 0.25 x 38 / 25), with an exponent of 30
  EXPECT_EQ(drawn("mat a #f00 rough 0.5 metal 1\nplane 2 2", shiny).at(50, 50),
            (Colour{239, 0, 0, 255}));
}

TEST(Preview, AWideArcLeavesItsWedgeOpen) {
  // Seen from below, the picture is flipped top to bottom, so the open quarter moves from above
  // the centre row to below it. Both caps are concave here, and a careless split into triangles
  // would cover the gap.
  for (const float pitch : {90.0f, -90.0f}) {
    PreviewSettings settings = overhead;
    settings.pitch = pitch;
    const Picture picture = drawn("cylinder 1 1 arc 0 270", settings);
    EXPECT_EQ(picture.at(55, pitch > 0 ? 45 : 55), background);
    EXPECT_NE(picture.at(55, pitch > 0 ? 55 : 45), background);
  }
}

TEST(Preview, TheWireframeShowsTheEdgesThatAreNotHidden) {
  PreviewSettings settings = overhead;
  settings.wireframe = true;
  // Each edge is 45 pixels long and the corners are counted once, hence 4 x 45. The smaller plane
  // lies wholly under the larger, so its edges add nothing.
  EXPECT_EQ(drawn("plane 1 1\nplane 0.5 0.5 at 0 -1 0", settings).count(wire_colour), 4 * 45);
  settings.pitch = -90;
  const Picture from_behind = drawn("plane 1 1", settings);
  EXPECT_EQ(from_behind.count(wire_colour), 4 * 45);
  // From behind, the plane's face is not filled but its outline still shows, so everything else is
  // background.
  EXPECT_EQ(from_behind.count(background), 100 * 100 - 4 * 45);
}

TEST(Preview, EdgesFarLongerThanThePictureCostNoMore) {
  PreviewSettings settings = overhead;
  settings.wireframe = true;
  settings.pan = {0.5f, 0};  // keeps the samples clear of the pixels' borders
  // The two long edges would be 45,000 pixels each but cross only the picture's 100 columns. The
  // short ones lie far outside.
  EXPECT_EQ(drawn("plane 1000 1", settings).count(wire_colour), 2 * 100);
  // A tiny radius magnifies the scene enormously, and 1e-38 is below the smallest normal float.
  // The plane's inner edges cross at its centre, so at most one row and one column of them can
  // show.
  for (const float radius : {1e-6f, 1e-25f, 1e-38f}) {
    settings.fit->radius = radius;
    EXPECT_EQ(drawn("box 1000 1000 1000 segments 2", settings).count(wire_colour), 0);
    EXPECT_LE(drawn("plane 1000 1000 segments 2", settings).count(wire_colour), 2 * 100);
  }
}

TEST(Preview, TexelsComeFromWithinTheRegionAndTheAtlas) {
  // The three texels are blue, red and green, and "both" covers the last two. The red one has an
  // alpha of 0 and must still show as opaque.
  Atlas atlas{.regions = {{"both", 1, 0, 2, 1}, {"outside", 7, 7, 2, 2}},
              .rgba = {0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255},
              .width = 3,
              .height = 1};
  const std::string plane = "mat a #fff rough 1\nplane 2 2 uv ";
  const Picture picture = drawn(plane + "both", overhead, atlas);
  EXPECT_EQ(picture.at(5, 50), lit_red);
  // Half the plane is exactly green, so neither the blue texel nor a blend leaks in at the
  // region's borders.
  EXPECT_EQ(picture.count(lit_green), 45 * 90);
  // A region beyond the atlas reads its nearest texel, the green one at the end.
  EXPECT_EQ(drawn(plane + "outside", overhead, atlas).at(50, 50), lit_green);

  const Colour untextured{194, 194, 194, 255};
  EXPECT_EQ(drawn(plane + "missing", overhead, atlas).at(50, 50), untextured);
  // The atlas now claims twice the pixels that it has bytes for, so it is left out altogether.
  atlas.height = 2;
  EXPECT_EQ(drawn(plane + "both", overhead, atlas).at(50, 50), untextured);
}

}  // namespace
}  // namespace mxops
