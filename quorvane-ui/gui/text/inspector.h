// The text workspace's inspector: the selected line's fields, the glyph or part shown, the font as
// a whole, its glyphs and what it lacks, and its size.
#pragma once

#include "shell/app.h"

namespace quorvane {

void text_inspector(App& app);

}  // namespace quorvane
