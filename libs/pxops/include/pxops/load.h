// What a game calls: the bytes of an asset in, its picture out. None returns a partly broken image.
#pragma once

#include <optext/bytes.h>
#include <pxops/render.h>

#include <string_view>
#include <vector>

namespace pxops {

// What ships: the grey distance field when the document makes one, otherwise the canvas.
struct Asset {
  Image image;
  std::vector<Region> regions;
};

// Each takes a .pxop text or a .pxob file, and fails with the first problem.
Result<Asset> load(optext::ByteView bytes);
Result<Render> load_render(optext::ByteView bytes);

// The image that `load` would give, or every problem of the text.
Result<Image, std::vector<LineError>> render_text(std::string_view text);

}  // namespace pxops
