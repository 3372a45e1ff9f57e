// The toolkit under the widgets, and conversions to its types.
#pragma once

#include <imgui/imgui.h>
#include <imgui/imgui_internal.h>

#include <cstdint>

#include "gui/widgets/geometry.h"
#include "gui/widgets/theme.h"

namespace quorvane::ui {

inline ImVec2 native(Vec2 v) { return {v.x, v.y}; }
inline ImRect native(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }
inline ImVec4 native(Colour c) {
  return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f};
}
inline Vec2 from_native(ImVec2 v) { return {v.x, v.y}; }
inline Rect from_native(const ImRect& r) { return {r.Min.x, r.Min.y, r.Max.x, r.Max.y}; }

inline ImTextureID texture_id(unsigned name) {
  return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(name));
}

// The colour as it is drawn just now: dimmed inside `Disabled`.
inline ImU32 ink(Colour c) { return ImGui::GetColorU32(IM_COL32(c[0], c[1], c[2], c[3])); }

}  // namespace quorvane::ui
