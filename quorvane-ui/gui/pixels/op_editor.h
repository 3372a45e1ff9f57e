// The inspector's editor of the selected op: its numbers, its colours, and notes on groups.
#pragma once

#include "documents/pixels_document.h"

namespace quorvane {

// Draws nothing unless an op line is selected. A drag or a pick is one undo step.
void pixel_op_editor(PixelsDocument& document);

}  // namespace quorvane
