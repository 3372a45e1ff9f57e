// The report that tells an agent what the user is looking at.
#pragma once

#include <string>

namespace quorvane {

struct App;

// Describes the workspace showing and its document.
std::string app_status_text(const App& app);

}  // namespace quorvane
