// The table of a size report that ends an inspector, and the summary that ends the toolbar.
#pragma once

#include "gui/widgets/theme.h"
#include "outputs/size_rows.h"

namespace quorvane {

// `size_table(size_rows(report))` ends an inspector, below the heading that the inspector draws.
void size_table(const SizeRows& rows, const ui::TextStyle& values = ui::style::body);

// These are pushed against the toolbar's right edge. Null is a report that is not made yet, whose
// "…" takes up the `width` that the last report left: a toolbar that lost a line would move the
// canvas in the middle of a stroke.
void toolbar_size_summary(const PixelSizeReport* report, float& width);
void mesh_size_summary(const MeshSizeReport& report);
void creature_status(const CreatureStats& stats);

}  // namespace quorvane
