/*
 * Gives widgets an identity that lasts from frame to frame, and keeps the sizes and resting times
 * that belong to it.
 */
#include "gui/widgets/internal/context.h"

#include <cmath>

namespace quorvane::ui {

ImGuiID unique_id(std::string_view name) {
  const ImGuiID id = ImHashData(name.data(), name.size(), GImGui->CurrentWindow->IDStack.back());
  // The count makes a second "OK" in a window differ from the first, so their order must hold
  // between frames.
  const int earlier = context().id_uses[id]++;
  return ImHashData(&earlier, sizeof earlier, id);
}

Vec2 last_size(ImGuiID id) {
  const auto found = context().last_sizes.find(id);
  return found == context().last_sizes.end() ? Vec2{} : found->second;
}

void remember_size(ImGuiID id, Vec2 size) {
  // Far down a long list, positions are too coarse for a size to come out exactly the same twice.
  constexpr float tolerance = 0.5f;
  const Vec2 error = size - last_size(id);
  if (std::abs(error.x) > tolerance || std::abs(error.y) > tolerance) context().settled = false;
  context().sizes[id] = size;
}

bool dwelt(Dwell& dwell, ImGuiID subject, double seconds) {
  const int frame = ImGui::GetFrameCount();
  // A skipped frame restarts the wait; a second call in the same frame does not.
  if (dwell.subject != subject || dwell.last_frame < frame - 1) dwell = {subject, time()};
  dwell.last_frame = frame;
  const double remaining = dwell.since + seconds - time();
  if (remaining > 0) request_frame(remaining);
  return remaining <= 0;
}

}  // namespace quorvane::ui
