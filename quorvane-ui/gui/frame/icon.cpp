/*
 * Renders the built-in icon's ops and enlarges the image; as the file ships inside the program,
 * failure is a logic error.
 */
#include "gui/frame/icon.h"

#include <builtin/files.h>
#include <pxops/load.h>

#include <stdexcept>

namespace quorvane {

pxops::Image program_icon(std::uint32_t scale) {
  const auto icon = pxops::render_text(builtin::file("assets/icon.pxop"));
  if (!icon) throw std::logic_error("build/icon.pxop renders: " + icon.error().front().message);
  return icon->scaled(scale);
}

}  // namespace quorvane
