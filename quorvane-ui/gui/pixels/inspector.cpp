/*
 * Stacks the sections of the inspector: the editor of the selected op, the palette, the groups,
 * the atlas regions and the size comparison. The op editor runs first, so the lists below it read
 * the document after an edit made there. Both lists go through one template, which turns a click
 * on a row into a selection of the item's line, and that selection is what the op editor works
 * from.
 */
#include "gui/pixels/inspector.h"

#include <fmt/format.h>

#include "gui/frame/size_table.h"
#include "gui/pixels/op_editor.h"
#include "gui/pixels/palette_panel.h"
#include "gui/widgets/widgets.h"
#include "workspaces/pixels/canvas_content.h"
#include "workspaces/pixels/groups.h"

namespace quorvane {
namespace {

// A section with a row for each group or region, which selects its line.
template <class Item, class Describe>
void line_list(std::string_view title, const std::vector<Item>& items,
               std::optional<std::size_t> current, PixelsDocument& document, Describe describe) {
  if (items.empty()) return;
  ui::section_heading(title);
  // The title and the row index together identify a row, so items with equal text don't clash
  // within a list or between the two.
  const ui::Id list(title);
  const ui::VisibleRows rows(items.size(), ui::theme::control_height + ui::theme::spacing.y);
  for (const std::size_t i : rows.range()) {
    const ui::Id row(i);
    const Item& item = items[i];
    if (ui::selectable(describe(item), item.line == current)) document.set_selection(item.line);
  }
}

void group_list(PixelsDocument& document) {
  const auto describe = [&](const pxops::Group& group) {
    return fmt::format("{}  {}×{}  ·  placed {}×", group.name, group.width, group.height,
                       placement_count(document.lines(), group.name));
  };
  // Regions are marked by the selection itself, but groups by selected_group_line, so the marked
  // row follows the group that function finds.
  line_list("Groups", document.result().groups, selected_group_line(document), document, describe);
}

void region_list(PixelsDocument& document) {
  const auto describe = [](const pxops::Region& region) {
    return fmt::format("{}  {} {} {} {}", region.name, region.x, region.y, region.w, region.h);
  };
  line_list("Atlas regions", document.result().regions, document.selection(), document, describe);
}

void size_section(const PixelSizeReport* report) {
  ui::section_heading("Size");
  if (!report) return ui::label("…", ui::style::weak);
  size_table(size_rows(*report));
  // Equal sizes don't count as smaller, so they get the advice and the warning colour.
  const bool smaller = report->ops.figure() < report->png_bytes;
  const std::string_view advice =
      ": close is worth it for ops you can edit; far bigger, ship the PNG";
  ui::label(fmt::format("The ops are {:.0f}% of the PNG{}.", report->percent_of_png(),
                        smaller ? "" : advice),
            ui::style::body.in(smaller ? ui::theme::good : ui::theme::warning));
}

}  // namespace

void pixels_inspector(PixelWorkspace& workspace, SizeReports& sizes) {
  pixel_op_editor(workspace.document);
  ui::section_heading("Palette");
  palette_panel(workspace);
  group_list(workspace.document);
  region_list(workspace.document);
  size_section(sizes.pixels_unless_drawing(workspace.document));
}

}  // namespace quorvane
