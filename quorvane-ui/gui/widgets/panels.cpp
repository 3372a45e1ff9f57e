/*
 * Cuts panels out of a caller's region and opens ImGui windows for the widgets drawn in them. Each
 * constructor places its window, begins it and then its content; the destructor ends the content
 * before the window, so these objects must be destroyed in the reverse order of their making. A
 * height that follows the content is the one a destructor stored in an earlier frame, so it lags
 * behind a change. A dragged size is kept in the storage of the window around the panel, so it is
 * read and written before the child window begins.
 */
#include "gui/widgets/panels.h"

#include <cmath>
#include <string>

#include "gui/widgets/internal/context.h"
#include "gui/widgets/painter.h"

namespace quorvane::ui {
namespace {

constexpr float grip = 4;              // The strip along a panel's inner edge that resizes it.
constexpr float least_left_over = 80;  // What a resized panel leaves of its region.
constexpr float overlay_padding = 6;

bool is_upright(Side side) { return side == Side::left || side == Side::right; }

// Moves a strip of the given thickness out of `region`.
Rect take_strip(Rect& region, Side side, float thickness) {
  // The chained assignments move the region's edge and give the strip the same coordinate, so no
  // gap can open between them. A left strip of 100 from 0..400 gives 0..100 and leaves 100..400.
  Rect strip = region;
  switch (side) {
    case Side::left: strip.right = region.left += thickness; break;
    case Side::right: strip.left = region.right -= thickness; break;
    case Side::top: strip.bottom = region.top += thickness; break;
    case Side::bottom: strip.top = region.bottom -= thickness; break;
  }
  return strip;
}

Side opposite(Side side) {
  // Indexed by the order in which Side declares its values, as is the table in distance_from:
  // reordering the enum breaks both.
  constexpr Side opposites[] = {Side::right, Side::left, Side::bottom, Side::top};
  return opposites[static_cast<int>(side)];
}

float distance_from(const Rect& region, Side side, Vec2 point) {
  const float distances[] = {point.x - region.left, region.right - point.x, point.y - region.top,
                             region.bottom - point.y};
  return distances[static_cast<int>(side)];
}

// Gives the colour of the edge's line.
Colour drag_edge(ImGuiID id, const Rect& edge, const Rect& region, Side side, SizeRange range) {
  const Area area = interact(id + 1, edge);
  if (area.hovered || area.button) {
    set_cursor(is_upright(side) ? Cursor::resize_horizontal : Cursor::resize_vertical);
  }
  if (area.dragging) {
    // The pointer is taken to hold the middle of the grip, half a grip inside the panel's edge.
    // For a bottom panel 100 high, that is 98 from the region's bottom, and 98 + 2 gives 100, so a
    // press alone does not resize it. The new size shows in the next frame, as this one's is
    // already fixed.
    const float wanted = std::round(distance_from(region, side, area.pointer) + grip / 2);
    ImGui::GetStateStorage()->SetFloat(id, std::clamp(wanted, range.min, range.max));
  }
  return area.button ? theme::focus_outline : area.hovered ? theme::hover_outline : theme::outline;
}

void begin_child(ImGuiID id, const Rect& rect, Vec2 margin) {
  ImGui::SetCursorScreenPos(native(rect.top_left()));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, native(margin));
  // ImGui reads a size of zero as all the room that is left and a negative one as a distance from
  // the far end, so a panel squeezed to nothing still asks for one pixel.
  ImGui::BeginChild(id, {std::max(rect.width(), 1.0f), std::max(rect.height(), 1.0f)}, false,
                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                        ImGuiWindowFlags_AlwaysUseWindowPadding | ImGuiWindowFlags_NoMove);
  ImGui::PopStyleVar();
  begin_content();
}

}  // namespace

Panel::Panel(std::string_view id, Rect& region, Side side, const PanelOptions& options)
    : id_(unique_id(id)), fits_content_(!options.size) {
  const Rect whole = region;
  const float room = std::max(is_upright(side) ? region.width() : region.height(), 0.0f);
  float thickness = last_size(id_).y + 2 * options.margin.y + 1;
  if (options.size) {
    const SizeRange range = *options.size;
    // Only a size that the user dragged to is kept: until then the panel follows its first size,
    // which may depend on the room, so that a smaller window does not leave its neighbour a sliver.
    const float chosen = ImGui::GetStateStorage()->GetFloat(id_, range.first);
    // The minimum is applied last and so wins over the room left for neighbours. With 340 chosen,
    // a range of 220 to 900 and a room of 400, the panel gets 320; in a room of 250 it gets 220,
    // not 170.
    thickness = std::max(std::min({chosen, range.max, room - least_left_over}), range.min);
  }

  // Capped at the room, so that the region can become empty but never inside out.
  Rect inside = take_strip(region, side, std::min(std::round(thickness), room));
  paint::fill(inside, options.fill);
  // Taken out of the panel's own strip, so the content does not cover the grip.
  Rect edge = take_strip(inside, opposite(side), options.size ? grip : 1);
  const Colour line =
      options.size ? drag_edge(id_, edge, whole, side, *options.size) : theme::outline;
  paint::fill(take_strip(edge, opposite(side), 1), line);
  begin_child(id_, inside, options.margin);
}

Panel::Panel(std::string_view id, const Rect& region, Colour fill) : id_(unique_id(id)) {
  paint::fill(region, fill);
  begin_child(id_, region, {0, 0});
}

Panel::~Panel() {
  const Vec2 content = end_content();
  if (fits_content_) {
    // A toolbar that wrapped differently during a drag would move the view under the pointer.
    const float before = last_size(id_).y;
    // A height of zero means nothing was measured yet, so the first measure is kept even while the
    // pointer is held.
    remember_size(id_, {0, pointer_held() && before > 0 ? before : content.y});
  }
  ImGui::EndChild();
}

Window::Window(std::string_view title, bool& open, std::optional<Vec2> first_size) {
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoCollapse;
  if (first_size) {
    ImGui::SetNextWindowSize(native(*first_size), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSizeConstraints({240, 160}, native(window_size()));
  } else {
    flags |= ImGuiWindowFlags_AlwaysAutoResize;
  }
  ImGui::SetNextWindowPos(native(window_size() / 2), ImGuiCond_FirstUseEver, {0.5f, 0.5f});
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {10, 7});
  ImGui::SetCurrentFont(context().fonts.font(style::strong));
  ImGui::Begin(std::string(title).c_str(), &open, flags);
  ImGui::SetCurrentFont(ImGui::GetDefaultFont());
  // Popped before the content begins: the padding and the strong font are for the title bar alone.
  ImGui::PopStyleVar();
  if (ImGui::IsWindowAppearing()) context().settled = false;
  begin_content(!first_size);
}

Window::~Window() {
  end_content();
  ImGui::End();
}

Overlay::Overlay(std::string_view id, const Rect& below) {
  const std::string name = "##" + std::string(id);
  // ImGui makes a top-level window's ID from the hash of its name, so this finds the height that
  // the destructor stored under the window's ID.
  const float height = last_size(ImHashStr(name.c_str())).y + 2 * overlay_padding;
  ImGui::SetNextWindowPos({below.left, below.top - height});
  ImGui::SetNextWindowSize({below.width(), height});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {overlay_padding, overlay_padding});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, native(theme::popup));
  ImGui::Begin(name.c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoFocusOnAppearing);
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
  // Raised in each frame, except while a popup is open, which it would otherwise cover.
  if (GImGui->OpenPopupStack.empty()) ImGui::BringWindowToDisplayFront(GImGui->CurrentWindow);
  begin_content();
}

Overlay::~Overlay() {
  remember_size(GImGui->CurrentWindow->ID, {0, end_content().y});
  ImGui::End();
}

}  // namespace quorvane::ui
