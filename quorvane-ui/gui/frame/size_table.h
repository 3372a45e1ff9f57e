// The table of a size report that ends an inspector, and the summary that ends the toolbar.
#pragma once

#include "gui/widgets/theme.h"
#include "outputs/size_rows.h"

namespace quorvane {

// `size_table(size_rows(report))`. The inspector draws the heading above it.
void size_table(const SizeRows& rows, const ui::TextStyle& values = ui::style::body);

// The tables that end the inspectors.
inline void pixel_size_table(const PixelSizeReport& report) { size_table(size_rows(report)); }
inline void text_size_table(const TextSizeReport& report) { size_table(size_rows(report)); }
inline void sound_size_table(const SoundSizeReport& report) { size_table(size_rows(report)); }
inline void creature_size_table(const CreatureStats& stats) { size_table(size_rows(stats)); }

// These are pushed against the toolbar's right edge. Null is a report that is not made yet, whose
// "…" takes up the `width` that the last report left: a toolbar that lost a line would move the
// canvas in the middle of a stroke.
void toolbar_size_summary(const PixelSizeReport* report, float& width);
void mesh_size_summary(const MeshSizeReport& report);
void creature_status(const CreatureStats& stats);

}  // namespace quorvane
