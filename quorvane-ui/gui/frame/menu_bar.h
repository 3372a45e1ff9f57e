// The menu bar with the master volume, and the menus' keyboard shortcuts.
#pragma once

namespace quorvane {

struct App;
class Host;

void menu_bar(App& app, Host& host);

// Takes at most one shortcut from this frame's keys and performs it.
void run_shortcut(App& app, Host& host);

}  // namespace quorvane
