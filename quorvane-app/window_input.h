// SDL's keyboard and mouse events as the widgets' own.
#pragma once

#include <vector>

#include "gui/widgets/toolkit.h"

union SDL_Event;

namespace quorvane {

// Appends what the event means to the widgets, if anything.
void translate_input(const SDL_Event& event, float units_per_point, std::vector<ui::Event>& input);

}  // namespace quorvane
