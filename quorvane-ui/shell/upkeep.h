// What the editor does by itself as time passes, with or without a window.
#pragma once

#include <optional>

namespace quorvane {

struct App;
class Host;

// Follows the files that the documents depend on and runs the command queue. Call it before every
// frame, and again by the time it gives, if any. Times are in seconds on one steady clock.
std::optional<double> keep_up(App& app, Host& host, double now);

// Whether work in the background is about to change what the window shows.
bool is_working(const App& app);

}  // namespace quorvane
