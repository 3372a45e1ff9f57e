#include "gui/frame/size_table.h"

#include "gui/widgets/widgets.h"
#include "host/byte_size.h"

namespace quorvane {

void size_table(const SizeRows& rows) {
  const ui::Grid grid("sizes", 2, {12, 2}, ui::RowHeight::text);
  for (const SizeRow& row : rows) {
    ui::label(row.label, ui::style::weak);
    ui::label(row.value);
  }
}

void toolbar_size_summary(const PixelSizeReport* report) {
  const ui::RightAligned right;
  if (!report) return ui::label("…", ui::style::weak);
  const std::uint64_t ops = report->ops.figure();
  ui::label(
      fmt::format("ops {} zipped · PNG {}", byte_size_text(ops), byte_size_text(report->png_bytes)),
      ui::style::weak);
  ui::label(fmt::format("{:.0f}% of PNG", report->percent_of_png()),
            ui::style::strong.in(ops < report->png_bytes ? ui::theme::good : ui::theme::warning));
  ui::tooltip(fmt::format(
      "{}\n\nThe file as written is {}; comments, indentation and lines turned off do not ship.",
      size_report_text(*report), byte_size_text(report->ops.file_bytes)));
}

void creature_status(const CreatureStats& stats) {
  const ui::RightAligned right;
  ui::label(fmt::format("{} bones · .glb {}", stats.bones, byte_size_text(stats.glb_bytes)),
            ui::style::weak);
  ui::label(fmt::format("{} triangles", stats.triangles), ui::style::strong.in(ui::theme::good));
  ui::tooltip(size_report_text(stats));
}

}  // namespace quorvane
