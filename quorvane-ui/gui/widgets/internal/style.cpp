/*
 * Puts the theme's colours and metrics into the toolkit's global style. The table pairs toolkit
 * roles with theme colours; `apply_theme` loads the stock dark set first and then lays the table
 * over it, so a role that the table leaves out keeps its dark value. It writes to the current
 * toolkit context, which must exist by then.
 */
#include "gui/widgets/internal/style.h"

#include <utility>

#include "gui/widgets/internal/native.h"

namespace quorvane::ui {
namespace {

constexpr Colour clear = rgb(0, 0);

constexpr std::pair<ImGuiCol, Colour> colours[] = {
    {ImGuiCol_Text, theme::text},
    {ImGuiCol_TextDisabled, rgb(0x5f6472)},
    {ImGuiCol_TextSelectedBg, theme::selection},
    {ImGuiCol_WindowBg, theme::panel},
    {ImGuiCol_ChildBg, clear},
    {ImGuiCol_PopupBg, theme::popup},
    {ImGuiCol_Border, theme::raised_outline},
    {ImGuiCol_FrameBg, theme::well},
    {ImGuiCol_FrameBgHovered, theme::control},
    {ImGuiCol_FrameBgActive, theme::control_hovered},
    {ImGuiCol_TitleBg, theme::popup},
    {ImGuiCol_TitleBgActive, theme::row_selected},
    {ImGuiCol_ScrollbarBg, clear},
    {ImGuiCol_ScrollbarGrab, rgb(0x30343f)},
    {ImGuiCol_ScrollbarGrabHovered, rgb(0x4a5060)},
    {ImGuiCol_ScrollbarGrabActive, rgb(0x6b7288)},
    {ImGuiCol_Button, theme::control},
    {ImGuiCol_ButtonHovered, theme::control_pressed},
    {ImGuiCol_ButtonActive, theme::hover_outline},
    {ImGuiCol_Separator, theme::outline},
    {ImGuiCol_SeparatorHovered, theme::hover_outline},
    {ImGuiCol_SeparatorActive, theme::focus_outline},
    {ImGuiCol_ResizeGrip, theme::control},
    {ImGuiCol_ResizeGripHovered, theme::hover_outline},
    {ImGuiCol_ResizeGripActive, theme::focus_outline},
    {ImGuiCol_NavHighlight, clear},
};

}  // namespace

void apply_theme() {
  ImGui::StyleColorsDark();
  ImGuiStyle& style = ImGui::GetStyle();
  for (const auto& [role, colour] : colours) style.Colors[role] = native(colour);
  style.WindowPadding = {10, 10};
  style.WindowMinSize = {1, 1};
  style.WindowRounding = 7;
  style.PopupRounding = 6;
  style.FramePadding = {6, 3};
  style.FrameRounding = theme::rounding;
  style.ItemSpacing = native(theme::spacing);
  style.ScrollbarSize = 10;
  style.GrabMinSize = 24;
  // `ink` goes through the same alpha, so shapes painted by hand dim together with the toolkit's
  // own: an opaque 255 becomes 102 inside `Disabled`.
  style.DisabledAlpha = 0.4f;
  // Antialiased lines are built as geometry instead of being sampled from strips baked into the
  // font atlas.
  style.AntiAliasedLinesUseTex = false;
}

}  // namespace quorvane::ui
