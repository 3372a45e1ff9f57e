/*
 * Draws controls that edit a caller's number or colour in place and report in an `Edit` what
 * happened this frame. A drag value is dragged until a click puts its id in
 * `Context::typed_number`; later calls with that id draw a text field instead, until typing ends.
 * Sliders and both ways of editing a drag value pass through the same bounding and assigning
 * helpers. The drag total, the typed text and the picker's colour exist once in `Context`, so the
 * controls share them and only one can be using each at a time.
 */
#include "gui/widgets/values.h"

#include <fmt/format.h>
#include <optext/numbers.h>
#include <optext/words.h>

#include <cmath>

#include "gui/widgets/internal/context.h"
#include "gui/widgets/internal/popup.h"
#include "gui/widgets/menus.h"
#include "gui/widgets/painter.h"
#include "gui/widgets/text_field.h"

namespace quorvane::ui {
namespace {

constexpr float usual_number_width = 64;
constexpr float handle_radius = 6;
constexpr float picker_width = 232;

// Halves go away from zero: 0.25 to one decimal gives 0.3. Without the added zero, -0.04 would be
// shown as "-0.0".
double rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale + 0.0;  // Adding zero turns -0 into 0.
}

// If the bounds are the wrong way round, `min` wins. NaN passes through, as both comparisons with
// it are false.
double bounded(double value, double min, double max) { return std::max(std::min(value, max), min); }

std::string number_text(double value, const NumberOptions& options) {
  std::string text = fmt::format("{:.{}f}", rounded(value, options.decimals), options.decimals);
  // "1.50" becomes "1.5" and "2.00" becomes "2". Text without a point is left alone, or "100"
  // would lose its zeros.
  if (!options.keep_zeros && text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
  }
  return text;
}

bool assign(double& value, double next) { return std::exchange(value, next) != next; }

// A drag value while it is typed into. Escape leaves the value alone; so does an unchanged text,
// which may show fewer decimals than the value has.
Edit type_value(ImGuiID id, double& value, const NumberOptions& options, float width) {
  Context& ui = context();
  const std::string name = fmt::format("number {}", id);
  // True only for the first call after the click, so the field takes the focus once and can lose
  // it afterwards.
  const bool starting = std::exchange(ui.typing_starts, false);
  // A value that has changed under the field may belong to something else by now.
  const bool overtaken = number_text(value, options) != ui.typed_original;
  if (overtaken && has_focus(name)) ImGui::ClearActiveID();
  const bool cancelled = overtaken || key_pressed(Key::escape);
  const TextEdit typed = text_field(
      name, ui.typed_text,
      {.width = width, .style = style::body, .take_focus = starting, .select_all = true});
  // The first click of a double click has already opened this field.
  if (options.resets && ImGui::IsMouseDoubleClicked(0) && ImGui::IsItemHovered()) {
    ui.typed_number = 0;
    ImGui::ClearActiveID();
    return {.double_clicked = true};
  }
  if (typed.focused) return {};
  // Typing is over whichever way the lines below turn out, so the next call draws the drag control
  // again.
  ui.typed_number = 0;
  if (!typed.lost_focus || cancelled || ui.typed_text == ui.typed_original) return {};
  const std::optional<double> number = optext::parse_double(optext::trim(ui.typed_text));
  if (!number || !std::isfinite(*number)) return {};
  // Typed decimals are kept beyond those shown: with two decimals, 1.2345 is stored whole and
  // appears as 1.23. With none, the number is rounded, so 2.6 becomes 3.
  const double next = options.decimals == 0 ? rounded(*number, 0) : *number;
  return {.changed = assign(value, bounded(next, options.min, options.max))};
}

// Small steps add up unrounded in `total`, since rounding each one would lose slow drags. With no
// decimals and a speed of 0.25, a value of 5 goes to 5.25 and stays 5, then to 5.5 and becomes 6.
// The total is bounded too, so that turning back at a limit takes effect at once.
bool follow_drag(const Area& area, double& value, const NumberOptions& options) {
  double& total = context().drag_total;
  if (area.pressed) total = value;
  if (area.drag_delta.x == 0) return false;
  const double step = area.drag_delta.x * options.speed * (modifiers().shift ? 0.1 : 1.0);
  // Compared with the rounded total rather than the value, so that a value of 1.2345 shown as 1.2
  // is not cut to 1.2 by the first slight move.
  const double before = rounded(total, options.decimals);
  total = bounded(total + step, options.min, options.max);
  // Bounded again because rounding can overshoot: a total of 2.5 under a maximum of 2.5 rounds to
  // 3 with no decimals.
  const double next = bounded(rounded(total, options.decimals), options.min, options.max);
  return next != before && assign(value, next);
}

// The sRGB curve, straight near black and a power above it. Linear 0.5 gives about 0.735;
// `to_linear` goes the other way.
float to_display(float linear) {
  return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

float to_linear(float display) {
  return display <= 0.04045f ? display / 12.92f : std::pow((display + 0.055f) / 1.055f, 2.4f);
}

Colour to_bytes(const std::array<float, 4>& channels) {
  Colour colour;
  std::ranges::transform(channels, colour.begin(), [](float channel) {
    // Clamped first, since a linear colour may exceed 1 and would not fit a byte.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
  });
  return colour;
}

// The picked colour is left in `Context::picker`. It is kept there unrounded, since a hue read back
// from bytes would creep during a drag.
Edit pick_colour(std::string_view id, Colour colour, bool with_alpha, std::string_view hover_text) {
  const ImGuiID identity = unique_id(id);
  const Area area = interact(identity, allocate(colour_button_size));
  paint_control(area.rect, area.hovered, popup_is_open(identity));
  paint_swatch(area.rect.shrunk(3), colour);
  tooltip(hover_text);
  if (activated(area)) open_popup(identity);

  const Menu popup(begin_popup(identity, {.opener = area.rect}));
  if (!popup) return {};
  std::array<float, 4>& picked = context().picker;
  // Reloaded only when the bytes differ, as when the popup opens on another colour or the colour
  // changes elsewhere. Otherwise the finer channels from the last frame carry on.
  if (to_bytes(picked) != colour) {
    const ImVec4 channels = native(colour);
    picked = {channels.x, channels.y, channels.z, channels.w};
  }
  ImGui::SetCursorScreenPos(native(next_position({})));
  ImGui::SetNextItemWidth(picker_width);
  const bool changed = ImGui::ColorPicker4(
      "##picker", picked.data(),
      ImGuiColorEditFlags_NoSidePreview | ImGuiColorEditFlags_NoSmallPreview |
          ImGuiColorEditFlags_NoOptions | ImGuiColorEditFlags_DisplayRGB |
          ImGuiColorEditFlags_DisplayHex |
          (with_alpha ? ImGuiColorEditFlags_AlphaBar : ImGuiColorEditFlags_NoAlpha));
  advance(from_native(GImGui->LastItemData.Rect));
  // A move too small to alter a byte is not reported, but stays in `picked` and counts towards the
  // next. After a reported change the caller must store the picked colour, or the next frame
  // reloads the old one.
  return {.changed = changed && to_bytes(picked) != colour, .held = ImGui::IsItemActive()};
}

}  // namespace

Edit drag_value(std::string_view id, double& value, const NumberOptions& options) {
  Context& ui = context();
  const ImGuiID identity = unique_id(id);
  // A function because it is needed twice: once to measure, and again after the drag, so that the
  // new value is drawn in the same frame.
  const auto face = [&] {
    return fmt::format("{}{}{}", options.prefix, number_text(value, options), options.suffix);
  };
  const float width = std::max(options.width > 0 ? options.width : usual_number_width,
                               text_size(face()).x + theme::control_padding);
  if (ui.typed_number == identity) return type_value(identity, value, options, width);

  const Area area = interact(identity, allocate({width, options.height}));
  const Edit edit{.changed = follow_drag(area, value, options), .held = area.button.has_value()};
  if (area.clicked()) {
    ui.typed_number = identity;
    ui.typing_starts = true;
    // Both start as the same text, so `type_value` can tell whether anything was typed or the
    // value changed meanwhile.
    ui.typed_original = ui.typed_text = number_text(value, options);
  }
  if (area.hovered || edit.held) set_cursor(Cursor::resize_horizontal);
  paint_control(area.rect, area.hovered, edit.held);
  paint::text(area.rect.centre(), anchor::centre, face(),
              style::body.in(area.hovered || edit.held ? theme::strong_text : theme::text));
  tooltip(options.tooltip);
  return edit;
}

Edit slider(std::string_view id, double& value, const SliderOptions& options) {
  const bool upright = options.axis == Axis::vertical;
  const Vec2 size = upright ? Vec2{2 * handle_radius + 6, options.length}
                            : Vec2{options.length, theme::control_height};
  const Area area = interact(unique_id(id), allocate(size));
  // Leaves a handle's radius free at each end: a length of 112 gives 100 of travel. `start` is the
  // end for the minimum, at the left or, when upright, at the bottom.
  const float travel = options.length - 2 * handle_radius;
  const Vec2 direction = upright ? Vec2{0, -1} : Vec2{1, 0};
  const Vec2 start = area.rect.centre() - direction * (travel / 2);
  const double span = options.max - options.min;

  Edit edit{.held = area.button.has_value(), .double_clicked = area.double_clicked()};
  // The second press of a double click does not move the handle, so the caller can answer
  // `double_clicked` without a jump first. Dragging on from it still works.
  if ((area.pressed && !area.second_click) || area.drag_delta != Vec2{}) {
    const Vec2 offset = area.pointer - start;
    // The pointer's distance along the rail as a share of it, below 0 or above 1 past the ends.
    // From 0 to 10, a pointer 37 along 100 gives 3.7.
    const double along = (offset.x * direction.x + offset.y * direction.y) / travel;
    const double next = rounded(options.min + along * span, options.decimals);
    edit.changed = assign(value, bounded(next, options.min, options.max));
  }

  // NaN puts the handle at the start and a value out of range puts it at the nearer end; the value
  // itself is left as it is.
  const double fraction = std::isnan(value) ? 0 : bounded((value - options.min) / span, 0, 1);
  const Vec2 handle = start + direction * (travel * static_cast<float>(fraction));
  const auto rail = [&](Vec2 end, Colour colour) {
    // Works because `end` lies to the right of `start` or above it. The rectangle has no thickness
    // until shrinking by -2 makes it 4 wide.
    const Rect axis{start.x, std::min(start.y, end.y), end.x, start.y};
    paint::fill(axis.shrunk(-2), colour, 2);
  };
  rail(start + direction * travel, theme::control_hovered);
  rail(handle, theme::focus_outline);
  paint::fill_circle(handle, handle_radius,
                     area.hovered || edit.held ? theme::strong_text : theme::text);
  tooltip(options.tooltip);
  return edit;
}

Colour from_linear(const std::array<float, 3>& colour) {
  return to_bytes({to_display(colour[0]), to_display(colour[1]), to_display(colour[2]), 1});
}

Edit colour_edit(std::string_view id, Colour& colour, std::string_view hover_text) {
  const Edit edit = pick_colour(id, colour, true, hover_text);
  if (edit) colour = to_bytes(context().picker);
  return edit;
}

Edit linear_colour_edit(std::string_view id, std::array<float, 3>& colour,
                        std::string_view hover_text) {
  const Edit edit = pick_colour(id, from_linear(colour), false, hover_text);
  // Converted from the unrounded picker channels, so the result is finer than bytes allow. Until
  // an edit, channels above 1 survive, since only the copy shown is clamped.
  if (edit) std::ranges::transform(std::span(context().picker).first(3), colour.begin(), to_linear);
  return edit;
}

}  // namespace quorvane::ui
