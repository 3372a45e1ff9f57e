/*
 * Ties the palette of the rendered image to the `pal` lines of the document. Lookups resolve a
 * colour against the render's names, while edits and selection go through the palette entries of
 * the document's lines, each of which knows its own line. Adding a colour chains the two: it finds
 * a free name in the render, writes the line, selects it, and looks the name up again in the new
 * result.
 */
#include "workspaces/pixels/palette.h"

#include <algorithm>
#include <utility>

#include "host/basics.h"
#include "workspaces/pixels/workspace.h"

namespace quorvane {
namespace {

constexpr std::uint32_t new_colour = pxops::packed_colour({0x80, 0x80, 0x80, 0xff});

// Gives 0, the top of the document, when no line is a canvas op.
std::size_t after_canvas_line(const pxops::Document& document) {
  for (std::size_t i = 0; i < document.lines.size(); ++i) {
    if (document.lines[i].op_as<pxops::CanvasOp>()) return i + 1;
  }
  return 0;
}

}  // namespace

PaletteUse palette_use(const pxops::Image& image) {
  PaletteUse use{};
  for (const std::uint8_t index : image.pixels) ++use[index];
  return use;
}

std::optional<std::size_t> palette_index(const pxops::Render& render,
                                         const pxops::ColourRef& colour) {
  const std::vector<std::string>& names = render.names;
  // A name that is not found gives names.size(), so it fails the same bounds check as an index
  // past the palette.
  const std::size_t index =
      colour.index() ? *colour.index() : std::ranges::find(names, *colour.name()) - names.begin();
  return index < names.size() ? std::optional(index) : std::nullopt;
}

void palette_set_colour(PixelsDocument& document, const std::string& name, std::uint32_t colour,
                        std::optional<Gesture> gesture) {
  const auto change = [&](pxops::Document& lines) {
    const pxops::PalOp op{name, colour};
    const std::vector<pxops::PaletteEntry> palette = lines.palette();
    const auto entry = std::ranges::find(palette, name, &pxops::PaletteEntry::name);
    if (entry != palette.end()) return lines.set_op(entry->line, op);
    lines.insert(palette.empty() ? after_canvas_line(lines) : palette.back().line + 1, op);
  };
  document.edit(change, std::move(gesture));
}

void select_pal_line(PixelsDocument& document, std::string_view name) {
  const std::vector<pxops::PaletteEntry> palette = document.lines().palette();
  const auto entry = std::ranges::find(palette, name, &pxops::PaletteEntry::name);
  if (entry != palette.end()) document.set_selection(entry->line);
}

void add_palette_colour(PixelWorkspace& workspace) {
  PixelsDocument& document = workspace.document;
  // With three names in the palette, c3 is tried first, then c4 if c3 is taken.
  std::size_t number = document.result().names.size();
  pxops::ColourRef colour;
  do {
    colour = pxops::ColourRef::named(fmt::format("c{}", number++));
  } while (palette_index(document.result(), colour));

  palette_set_colour(document, *colour.name(), new_colour);
  select_pal_line(document, *colour.name());
  // The edit need not produce the entry, so the tool keeps its old colour when the new render
  // lacks the name.
  if (palette_index(document.result(), colour)) workspace.tools.colour = colour;
}

}  // namespace quorvane
