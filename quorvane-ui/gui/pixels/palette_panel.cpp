/*
 * Shows the palette in two ways: as swatches that set the drawing colour or select a pal line, and
 * as a drop-down that writes into an op's colour. Both store a colour by its entry's name and not
 * by its index, and both find the current entry with palette_index, which yields nothing for a
 * colour that the palette lacks.
 */
#include "gui/pixels/palette_panel.h"

#include <fmt/format.h>

#include "gui/widgets/widgets.h"
#include "workspaces/pixels/palette.h"

namespace quorvane {
namespace {

constexpr float swatch_side = 22;
constexpr ui::Vec2 swatch_gap{3, 3};

// Names and palette run in parallel, so `index` must be below the size of the palette.
ui::Colour entry_colour(const pxops::Render& render, std::size_t index) {
  return pxops::colour_bytes(render.image.palette[index]);
}

}  // namespace

void palette_panel(PixelWorkspace& workspace) {
  const ui::Row row(ui::Wrap::yes, swatch_gap);
  const pxops::Render& render = workspace.document.result();
  const std::optional<std::size_t> current = palette_index(render, workspace.tools.colour);
  for (std::size_t i = 0; i < render.names.size(); ++i) {
    const std::string& name = render.names[i];
    const ui::Area swatch = ui::area("swatch", {swatch_side, swatch_side});
    // Without a current entry the comparison is false for every swatch, and none is marked.
    ui::paint_swatch(swatch.rect, entry_colour(render, i), i == current);
    if (swatch.hovered) {
      ui::tooltip(fmt::format("{} {} {}\nClick: draw with it · double-click: edit its pal line", i,
                              name, pxops::hex_colour_text(render.image.palette[i])));
    }
    if (swatch.clicked()) workspace.tools.colour = pxops::ColourRef::named(name);
    if (swatch.double_clicked()) select_pal_line(workspace.document, name);
  }
  if (ui::button("+", {.tooltip = "Add a colour", .width = swatch_side}))
    add_palette_colour(workspace);
}

bool palette_combo(std::string_view id, const pxops::Render& render, pxops::ColourRef& colour) {
  const std::string shown = colour.text();
  const std::optional<std::size_t> index = palette_index(render, colour);
  const ui::Menu menu =
      ui::combo(id, shown, 0, index ? std::optional(entry_colour(render, *index)) : std::nullopt);
  if (!menu) return false;
  bool picked = false;
  for (std::size_t i = 0; i < render.names.size(); ++i) {
    const std::string& name = render.names[i];
    // `shown` is a copy taken before the loop, so a pick doesn't move the mark while the remaining
    // items are drawn.
    if (!ui::menu_item(name, {.selected = name == shown, .swatch = entry_colour(render, i)}))
      continue;
    colour = pxops::ColourRef::named(name);
    picked = true;
  }
  return picked;
}

}  // namespace quorvane
