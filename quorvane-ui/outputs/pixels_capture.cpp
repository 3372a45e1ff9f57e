// The capture of an image or of one of its groups.
#include <algorithm>

#include "host/clamped.h"
#include "outputs/capture.h"
#include "outputs/enlarge.h"
#include "workspaces/pixels/picture.h"
#include "workspaces/pixels/workspace.h"

namespace quorvane {
namespace {

// The longer side is enlarged by whole steps to fit within this when no zoom is asked for.
constexpr std::uint32_t default_side = 768;
constexpr std::uint32_t max_zoom = 64;
// Below this the lines would cover most of the picture: at 2× they take 3 of each enlarged pixel's
// 4 dots, at 4× 7 of 16.
constexpr std::uint32_t least_grid_zoom = 4;
// Lets the lines show over transparent pixels: an alpha of 0 is raised to 64, while 255 stays.
constexpr std::uint8_t least_grid_alpha = 64;

// Darkens the first row and the first column of every enlarged pixel.
void grid_lines(Capture& capture, std::uint32_t zoom) {
  // A row that starts an enlarged pixel is darkened all along, and the others only at every
  // `zoom`-th dot. At 4×, row 4 is darkened whole and row 5 at 0, 4, 8 and so on. No dot is
  // visited twice, so none is darkened twice. A channel of 200 becomes 150.
  for (std::size_t y = 0; y < capture.height; ++y) {
    for (std::size_t x = 0; x < capture.width; x += y % zoom == 0 ? 1 : zoom) {
      std::uint8_t* const pixel = &capture.rgba[(y * capture.width + x) * 4];
      for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>(pixel[i] * 3 / 4);
      pixel[3] = std::max(pixel[3], least_grid_alpha);
    }
  }
}

Result<Capture> capture_picture(const Picture& picture, std::string_view subject,
                                const CaptureOptions& options) {
  const std::uint32_t width = picture.width();
  const std::uint32_t height = picture.height();
  // A 32×20 image gets 768 / 32 = 24. One 1000 wide would get 0, which is raised to 1. The 1 in
  // the inner `max` keeps an empty image from dividing by zero.
  const std::uint32_t zoom = options.zoom
                                 ? clamped_whole(*options.zoom, 1, max_zoom)
                                 : std::max(default_side / std::max({width, height, 1u}), 1u);
  OPTEXT_TRY(Bytes rgba, enlarged_pixels(picture.rgba(), width, height, zoom));
  Capture capture{{}, std::move(rgba), width * zoom, height * zoom};
  if (options.grid && zoom >= least_grid_zoom) grid_lines(capture, zoom);
  capture.text = fmt::format("{}: {}×{} at {}× ({}×{}).", subject, width, height, zoom,
                             capture.width, capture.height);
  return capture;
}

// Looks for pixels before groups, so a failed evaluation gives its own message and not one about a
// missing group.
Result<Capture> capture_render(const pxops::Render& render, std::string_view subject,
                               const CaptureOptions& options) {
  // Only an evaluation that ran out of memory has no pixels, and that is its one problem.
  if (render.image.pixels.empty()) return fail("{}", render.problems.at(0).message);
  if (!options.group) return capture_picture(Picture(render), subject, options);
  const auto group = std::ranges::find(render.groups, *options.group, &pxops::Group::name);
  if (group == render.groups.end()) return fail("no group named \"{}\"", *options.group);
  return capture_picture(Picture(render, &*group), "group " + group->name, options);
}

}  // namespace

// The evaluation and the formatted subject are temporaries that last until the return statement
// ends, by which time the capture holds its own bytes and text.
Result<Capture> capture_pixels(const PixelWorkspace& pixels, const CaptureOptions& options) {
  if (!options.upto) return capture_render(pixels.document.result(), "the image", options);
  return capture_render(pixels.document.evaluate(*options.upto),
                        fmt::format("the image after line {}", *options.upto), options);
}

}  // namespace quorvane
