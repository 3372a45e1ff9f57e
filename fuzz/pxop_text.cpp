// A PXOP text: parsed, its canonical text checked, rendered and stored as a .pxob.
#include <pxops/binary.h>
#include <pxops/render.h>

#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto document = pxops::Document::parse(fuzz::as_text(data, size));
  fuzz::check_canonical_text(document);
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
