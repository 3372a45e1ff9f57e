// The theme, as far as the toolkit draws by itself: windows, scroll bars, text fields, the picker.
#pragma once

namespace quorvane::ui {

void apply_theme();

}  // namespace quorvane::ui
