/*
 * Shows size reports in two forms: a table of labels and values, and short right-aligned summaries
 * for a toolbar. The pixel and mesh summaries share comparison(), which sets the zipped ops
 * against a conventional file, while the creature status has labels of its own. The full report is
 * in the tooltip.
 */
#include "gui/frame/size_table.h"

#include "gui/widgets/widgets.h"
#include "host/byte_size.h"

namespace quorvane {
namespace {

// The ops against the conventional `file`, ending in what percentage of it they are.
void comparison(std::uint64_t ops, std::string_view file, std::uint64_t file_bytes, int decimals,
                std::string_view report) {
  constexpr ui::TextStyle weak = ui::style::weak.sized(12);
  constexpr float stacked_size = 11;
  const std::string sizes =
      fmt::format("ops {} zipped · {} {}", byte_size_text(ops), file, byte_size_text(file_bytes));
  // With 512 bytes of ops against 2048 the text reads "25% of PNG" without decimals and "25.0% of
  // .glb" with one.
  const std::string percent =
      fmt::format("{:.{}f}% of {}", percent_of(ops, file_bytes), decimals, file);
  // Equal sizes already count as a warning; only smaller ops are shown as good.
  const ui::TextStyle strong =
      ui::style::strong.sized(12).in(ops < file_bytes ? ui::theme::good : ui::theme::warning);
  const float one_line =
      ui::text_size(sizes, weak).x + ui::theme::spacing.x + ui::text_size(percent, strong).x;
  const float two_lines = ui::text_size(sizes, weak.sized(stacked_size)).x;
  const float room = ui::available_width();

  const ui::RightAligned right;
  // These toolbars are nearly full. Sooner than start a second row, the two texts are stacked.
  if (one_line > room && two_lines <= room) {
    const ui::Rect box = ui::allocate({two_lines, ui::theme::control_height});
    // Both texts hang on the box's middle line, the percentage above it and the sizes below.
    const ui::Vec2 middle{box.right, box.centre().y};
    ui::paint::text(middle, ui::anchor::bottom_right, percent, strong.sized(stacked_size));
    ui::paint::text(middle, ui::anchor::top_right, sizes, weak.sized(stacked_size));
  } else {
    ui::label(sizes, weak);
    ui::label(percent, strong);
  }
  ui::tooltip(report);
}

}  // namespace

void size_table(const SizeRows& rows, const ui::TextStyle& values) {
  const ui::Grid grid("sizes", 2, {12, 2}, ui::RowHeight::text);
  for (const SizeRow& row : rows) {
    ui::label(row.label, ui::style::weak);
    // A tooltip belongs to the item drawn just before it, so the hint is set once for the label
    // and again for the value.
    ui::tooltip(row.hint);
    {
      // A value too long for what the labels leave of a narrow inspector wraps at its edge.
      const ui::Column value;
      ui::label(row.value, values);
    }
    ui::tooltip(row.hint);
  }
}

void toolbar_size_summary(const PixelSizeReport* report, float& width) {
  if (!report) {
    const ui::RightAligned right;
    const ui::Rect box = ui::allocate({width, ui::line_height(ui::style::weak)});
    ui::paint::text(box.bottom_right(), ui::anchor::bottom_right, "…", ui::style::weak);
    return;
  }
  comparison(report->ops.figure(), "PNG", report->png_bytes, 0,
             fmt::format("{}\n\nThe file as written is {}; comments, indentation and lines turned "
                         "off do not ship.",
                         size_report_text(*report), byte_size_text(report->ops.file_bytes)));
  // Has to follow comparison() directly, as it reads the rectangle drawn last. The width is kept
  // for the placeholder above.
  width = ui::last_rect().width();
}

void mesh_size_summary(const MeshSizeReport& report) {
  comparison(report.ops.figure(), ".glb", report.glb_bytes, 1, size_report_text(report));
}

void creature_status(const CreatureStats& stats) {
  const CreatureStatus status = creature_status_labels(stats);
  const ui::RightAligned right;
  ui::label(status.triangles, ui::style::strong.in(ui::theme::good));
  ui::tooltip(size_report_text(stats));
  ui::label(status.bones_and_glb, ui::style::weak);
}

}  // namespace quorvane
