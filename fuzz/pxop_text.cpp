// A PXOP text: parsed, its canonical text checked, and when it is small, rendered and stored as a
// .pxob that must draw the same pixels.
#include <pxops/binary.h>
#include <pxops/render.h>

#include "picture_cost.h"
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto document = pxops::Document::parse(fuzz::as_text(data, size));
  fuzz::check_canonical_text(document);
  // Writing a .pxob renders too, to find the problems that it refuses.
  if (fuzz::picture_cost(document) > fuzz::max_picture_cost) return 0;
  const pxops::Render render = document.render();
  if (const auto bytes = pxops::write_pxob(document)) {
    const auto again = pxops::read_pxob(*bytes);
    if (!again) fuzz::broken("a written .pxob does not read back", again.error());
    if (again->render().image.pixels != render.image.pixels) {
      fuzz::broken("a .pxob draws other pixels than its text");
    }
  }
  return 0;
}
