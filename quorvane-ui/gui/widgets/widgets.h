// The widget layer: all that a panel needs to draw itself. Widgets are immediate: a panel calls
// them in every frame with the state to show, on the UI thread, inside `Toolkit::frame`.
#pragma once

#include "gui/widgets/area.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/fields.h"
#include "gui/widgets/input.h"
#include "gui/widgets/layout.h"
#include "gui/widgets/menus.h"
#include "gui/widgets/painter.h"
#include "gui/widgets/panels.h"
#include "gui/widgets/text_field.h"
#include "gui/widgets/texture.h"
#include "gui/widgets/theme.h"
#include "gui/widgets/values.h"
