#include "gui/frame/size_table.h"

#include <cmath>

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
  constexpr ui::TextStyle weak = ui::style::weak.sized(11);
  constexpr float least_sizes_width = 100;
  const float room = ui::available_width();
  const ui::RightAligned right;
  if (!report) return ui::label("…", weak);

  const std::uint64_t ops = report->ops.figure();
  const std::string sizes =
      fmt::format("ops {} zipped · PNG {}", byte_size_text(ops), byte_size_text(report->png_bytes));
  const std::string percent = fmt::format("{:.0f}% of PNG", report->percent_of_png());
  const ui::TextStyle strong = ui::style::strong.sized(12).in(
      ops < report->png_bytes ? ui::theme::good : ui::theme::warning);
  // This toolbar is nearly full. Sooner than start a second line, the sizes are cut short.
  ui::Vec2 box = ui::text_size(sizes, weak);
  const float left_over = room - ui::text_size(percent, strong).x - ui::theme::spacing.x;
  if (left_over >= least_sizes_width) box.x = std::min(box.x, std::floor(left_over));
  ui::paint::text(ui::allocate(box).top_left(), ui::anchor::top_left, sizes, weak, box.x);
  ui::tooltip(sizes);
  ui::label(percent, strong);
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
