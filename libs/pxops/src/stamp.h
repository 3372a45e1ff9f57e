// Drawing with cells that are already there: placing a group, copying and mirroring.
#pragma once

#include <pxops/render.h>

#include <array>

#include "surface.h"

namespace pxops {

// The palette index that each index is drawn as.
using RecolourMap = std::array<Cell, max_colours>;

RecolourMap unchanged_colours();

// Where a grid of w × h cells lies once it is transformed and put down at `at`.
Rect placed_rect(Point at, int32_t w, int32_t h, const Transform& transform);

// These two leave the surface alone under empty cells, and `copy` takes what lies outside the
// surface as empty. A copy may overlap its source.
void place(Surface& surface, const Group& group, Point at, const Transform& transform,
           const RecolourMap& colours);
void copy(Surface& surface, const Rect& source, Point at, const Transform& transform);

// Copies the left or top half of `area` onto the other half, empty cells too, wherever both cells
// of a pair lie on the surface.
void mirror(Surface& surface, Axis axis, const Rect& area);

}  // namespace pxops
