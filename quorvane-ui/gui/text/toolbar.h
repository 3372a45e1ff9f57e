// The text workspace's part of the toolbar: the four add menus, the glyph view's size and grid,
// and how the ops weigh against a bitmap atlas.
#pragma once

#include "shell/app.h"

namespace quorvane {

void text_toolbar(App& app);

}  // namespace quorvane
