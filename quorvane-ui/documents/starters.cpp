/*
 * Produces the text of new documents from files built into the program, found by the kind's noun
 * and text extension.
 */
#include "documents/starters.h"

#include <builtin/files.h>
#include <fmt/core.h>

namespace quorvane {
namespace {

std::string canvas_line(int width, int height) {
  return fmt::format("canvas {} {}", width, height);
}

}  // namespace

std::string starter_text(WorkspaceKind kind) {
  const KindNames& names = names_of(kind);
  return std::string(
      builtin::file(fmt::format("assets/starters/{}.{}", names.noun, names.text_extension)));
}

std::string starter_pixels_text(int width, int height) {
  std::string text = starter_text(WorkspaceKind::Pixels);
  // The pixel starter must contain exactly "canvas 32 32": if find returned npos, replace would
  // throw std::out_of_range.
  const std::string usual = canvas_line(starter_canvas_side, starter_canvas_side);
  return text.replace(text.find(usual), usual.size(), canvas_line(width, height));
}

}  // namespace quorvane
