#include "gui/widgets/layout.h"

#include <cmath>

#include "gui/widgets/internal/context.h"
#include "gui/widgets/painter.h"

namespace quorvane::ui {
namespace {

using Kind = Flow::Kind;

// Opens `flow` as the next widget of the flow around it.
void begin_nested(Flow flow, std::string_view name, float width = 0) {
  flow.id = unique_id(name);
  flow.fits_content = current_flow().fits_content && width == 0;
  const Vec2 origin = next_position(last_size(flow.id));
  const float right = width > 0 ? origin.x + width : current_flow().right;
  push_flow(std::move(flow), origin, right);
  current_flow().extent.x += width;
}

void end_nested() {
  const Flow flow = pop_flow();
  // A plain column puts its widgets in the same place whatever their size.
  if (current_flow().kind != Kind::column) remember_size(flow.id, flow.size());
  if (flow.count > 0) advance(Rect::at(flow.origin, flow.size()));
}

Flow row_flow(Wrap wrap, Vec2 gap) {
  return {.kind = wrap == Wrap::yes ? Kind::wrapping_row : Kind::row,
          .gap = gap,
          .min_line_height = theme::control_height};
}

bool at_bottom(const ImGuiWindow& window) { return window.Scroll.y >= window.ScrollMax.y - 1; }

// Whether `window` should be scrolled to its end in this frame: its content or view has changed
// height while the user had left it at the end. Where the user left it is judged only in frames
// whose heights match the frame before, since the scroll range lags a frame behind them: an area
// drawn again after a pause lays its neighbours out afresh, and its view may be shorter for a
// frame. The answer lives with the window, so it survives frames in which the area is not drawn.
bool follows_to_bottom(ImGuiWindow& window, float content_height) {
  ImGuiStorage& storage = window.StateStorage;
  const auto key = [&](const char* name) { return ImHashStr(name, 0, window.ID); };
  bool& stuck = *storage.GetBoolRef(key("stuck to bottom"), true);
  float& last_content = *storage.GetFloatRef(key("content height"), -1);
  float& last_view = *storage.GetFloatRef(key("view height"), -1);
  const float view_height = window.InnerRect.GetHeight();
  const bool changed = content_height != last_content || view_height != last_view;
  if (!changed) stuck = at_bottom(window);
  last_content = content_height;
  last_view = view_height;
  return stuck && changed;
}

}  // namespace

Rect available_rect() {
  const Flow& flow = current_flow();
  return {flow.cursor.x, flow.cursor.y, std::max(flow.right, flow.cursor.x),
          std::max(GImGui->CurrentWindow->ContentRegionRect.Max.y, flow.cursor.y)};
}

Rect allocate(Vec2 size) {
  const Rect rect = Rect::at(next_position(size), size);
  advance(rect);
  return rect;
}

void space(float points) {
  Flow& flow = current_flow();
  if (flow.stacks()) {
    flow.cursor.y += points;
    flow.extent.y = std::max(flow.extent.y, flow.cursor.y - flow.gap.y);
  } else {
    flow.cursor.x += points;
  }
}

void separator() {
  if (Flow& flow = current_flow(); flow.stacks()) {
    // Menu items leave no gap after themselves, so the room is measured from what lies above.
    if (flow.count > 0) flow.cursor.y = std::max(flow.cursor.y - flow.gap.y, flow.extent.y);
    const float y = allocate({0, 1 + 2 * flow.gap.y}).centre().y;
    flow.cursor.y -= flow.gap.y;
    paint::line({flow.origin.x, y}, {flow.right, y},
                GImGui->BeginPopupStack.empty() ? theme::outline : theme::raised_outline);
  } else {
    const Rect rect = allocate({7, theme::control_height - 4});
    paint::line({rect.centre().x, rect.top}, {rect.centre().x, rect.bottom}, theme::raised_outline);
  }
}

Row::Row(Wrap wrap, Vec2 gap) { begin_nested(row_flow(wrap, gap), "row"); }
Row::~Row() { end_nested(); }

RightAligned::RightAligned() {
  Flow flow = row_flow(Wrap::no, theme::spacing);
  flow.id = unique_id("right-aligned");
  const Vec2 size = last_size(flow.id);
  const float right = current_flow().right;
  Vec2 origin = next_position(size);
  origin.x = std::max(origin.x, std::floor(right - size.x));
  push_flow(std::move(flow), origin, right);
}

RightAligned::~RightAligned() {
  remember_size(current_flow().id, current_flow().size());
  end_nested();
}

Column::Column(float width) { begin_nested({}, "column", width); }
Column::~Column() { end_nested(); }

Centred::Centred(float width) { begin_nested({.kind = Kind::centred}, "centred", width); }
Centred::~Centred() { end_nested(); }

Grid::Grid(std::string_view id, int columns, Vec2 gap, RowHeight height) {
  begin_nested({.kind = Kind::grid,
                .gap = gap,
                .min_line_height = height == RowHeight::control ? theme::control_height : 0,
                .column_widths = std::vector<float>(static_cast<std::size_t>(columns))},
               id);
  ImGui::PushOverrideID(current_flow().id);
}

Grid::~Grid() {
  ImGui::PopID();
  end_nested();
}

Disabled::Disabled(bool disabled) { ImGui::BeginDisabled(disabled); }
Disabled::~Disabled() { ImGui::EndDisabled(); }

Id::Id(std::string_view name) {
  ImGui::PushOverrideID(
      ImHashData(name.data(), name.size(), GImGui->CurrentWindow->IDStack.back()));
}
Id::Id(std::size_t number) : Id({reinterpret_cast<const char*>(&number), sizeof number}) {}
Id::~Id() { ImGui::PopID(); }

Placed::Placed(const Rect& rect) { push_flow({}, rect.top_left(), rect.right); }
Placed::~Placed() { pop_flow(); }

ScrollArea::ScrollArea(std::string_view id, const ScrollOptions& options)
    : options_(options), id_(unique_id(id)) {
  const Vec2 content = last_size(id_);
  const float bar = ImGui::GetStyle().ScrollbarSize;
  const bool fits_content = current_flow().fits_content;
  Vec2 size = available_rect().size();
  if (options.max_height) {
    const bool wide = options.horizontal && content.x > size.x - bar;
    size.y = std::min(content.y + (wide ? bar : 0), *options.max_height);
  }
  // In a popup, which follows its content, the area asks for the width that it needs.
  const float needed = fits_content ? content.x + (content.y > size.y ? bar : 0) : size.x;
  const Rect rect = allocate({needed, size.y});

  ImGuiWindowFlags flags = ImGuiWindowFlags_NoMove;
  if (options.horizontal) flags |= ImGuiWindowFlags_HorizontalScrollbar;
  if (options.scroll_to) ImGui::SetNextWindowScroll(native(*options.scroll_to));
  ImGui::SetCursorScreenPos(native(rect.top_left()));
  ImGui::BeginChild(id_, {std::max({size.x, needed, 1.0f}), std::max(size.y, 1.0f)}, false, flags);
  begin_content(fits_content);
  if (GImGui->CurrentWindow->ScrollbarY) current_flow().right -= 2;
}

ScrollArea::~ScrollArea() {
  ImGuiWindow& window = *GImGui->CurrentWindow;
  if (!options_.vertical) current_flow().extent.y = current_flow().origin.y;
  if (!options_.horizontal && !current_flow().fits_content) {
    current_flow().extent.x = current_flow().origin.x;
  }
  const Vec2 content = end_content();
  if (options_.stick_to_bottom && follows_to_bottom(window, content.y)) {
    ImGui::SetScrollY(content.y);
  }
  // Scrolling is bounded by the last frame's content, so it is done again when that has changed.
  if (content.y != last_size(id_).y && options_.scroll_to && options_.scroll_to->y >= 0) {
    ImGui::SetScrollY(options_.scroll_to->y);
  }
  remember_size(id_, content);
  ImGui::EndChild();
}

Vec2 ScrollArea::offset() const { return from_native(GImGui->CurrentWindow->Scroll); }

Rect ScrollArea::view() const { return from_native(GImGui->CurrentWindow->InnerRect); }

VisibleRows::VisibleRows(std::size_t count, float pitch) : pitch_(pitch) {
  const Flow& flow = current_flow();
  all_ = {flow.cursor.x, flow.cursor.y, flow.right, flow.cursor.y + pitch * count};
  const auto row_at = [&](float rows) {
    return static_cast<std::size_t>(std::clamp<double>(rows, 0, static_cast<double>(count)));
  };
  const Rect view = visible_rect();
  first_ = row_at(std::floor((view.top - all_.top) / pitch));
  end_ = std::max(first_, row_at(std::ceil((view.bottom - all_.top) / pitch)));
  push_flow({.fits_content = flow.fits_content}, rect(first_).top_left(), all_.right);
}

VisibleRows::~VisibleRows() {
  all_.right = pop_flow().extent.x;
  if (all_.height() > 0) advance(all_);
}

Rect VisibleRows::rect(std::size_t row) const {
  return Rect::at({all_.left, all_.top + pitch_ * row}, {all_.width(), pitch_});
}

}  // namespace quorvane::ui
