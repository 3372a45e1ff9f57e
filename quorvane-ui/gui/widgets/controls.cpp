/*
 * Draws the basic controls: labels, buttons, links, check boxes, sections, swatches and tooltips.
 * A clickable control measures itself, takes a rectangle from the layout, passes it to interact,
 * paints by the resulting state and returns activated in the same frame. Tooltips take two steps:
 * a control leaves its text in the shared context, and paint_tooltip draws it above the windows,
 * so that must run after the controls.
 */
#include "gui/widgets/controls.h"

#include <optext/words.h>

#include <cmath>

#include "gui/widgets/internal/context.h"
#include "gui/widgets/layout.h"
#include "gui/widgets/painter.h"

namespace quorvane::ui {
namespace {

constexpr float free_text_width = 380;  // Where a tooltip or a popup's label wraps.
constexpr double tooltip_delay = 0.4;
constexpr float small_height = 18;
constexpr float check_side = 14;

// Text broken at a width (none at 0) as wrap_lines breaks it, measured and drawn.
struct Paragraph {
  // Empty text becomes a single space, so it still takes up a line's height. The members are
  // initialised in the order they are declared, and the size is measured from the finished font
  // and text.
  Paragraph(std::string_view source, const TextStyle& style, float width)
      : font(*context().fonts.font(style)),
        text(source.empty() ? std::string(" ")
             : width > 0    ? optext::join(wrap_lines(source, style, width), "\n")
                            : std::string(context().fonts.printable(source, style))) {
    const ImVec2 exact =
        font.CalcTextSizeA(font.FontSize, FLT_MAX, 0, text.data(), text.data() + text.size());
    size = {std::ceil(exact.x), exact.y};
  }

  void draw(ImDrawList& list, Vec2 corner, Colour colour) const {
    list.AddText(&font, font.FontSize, native(corner), ink(colour), text.data(),
                 text.data() + text.size());
  }

  // Held by reference, so a Paragraph must not outlive the font it was made with.
  const ImFont& font;
  std::string text;
  Vec2 size;
};

// A width of 0 means no wrapping, as in a row. A flow that fits its content has no edge to wrap at
// and gets the fixed width; otherwise the text wraps at the flow's right edge, with at least 1
// point, since 0 would turn wrapping off.
float label_width() {
  const Flow& flow = current_flow();
  if (!flow.stacks()) return 0;
  return flow.fits_content ? free_text_width : std::max(flow.right - flow.origin.x, 1.0f);
}

bool pointer_rests_in(const Rect& rect) {
  const std::optional<Vec2> pointer = pointer_position();
  // An open popup would otherwise stop the hover test for windows beneath it.
  const ImGuiHoveredFlags flags =
      GImGui->BeginPopupStack.empty() ? 0 : ImGuiHoveredFlags_AllowWhenBlockedByPopup;
  // Cutting the rectangle to the visible part keeps a widget that is scrolled out of sight from
  // answering, and a held mouse button suppresses tooltips during drags.
  return pointer && rect.intersection(visible_rect()).contains(*pointer) &&
         !ImGui::IsAnyMouseDown() && ImGui::IsWindowHovered(flags);
}

bool text_button(std::string_view text, const ButtonOptions& options, bool framed) {
  // The guard lives to the end of the function, so it covers the interaction as well as the
  // painting.
  const Disabled disabled(!options.enabled);
  TextStyle style = options.style.value_or(options.small ? style::small : style::body);
  const float padding = options.small ? 5 : framed ? theme::control_padding : 6;
  const float height = options.small ? small_height : theme::control_height;
  // The height is also the least width, so a short text still gets a square: a small button with
  // text 4 wide needs 4 + 10 = 14 and becomes 18.
  float width = std::max({text_size(text, style).x + 2 * padding, options.width, height});
  if (current_flow().stacks() && !current_flow().fits_content) {
    // In a column of fixed width the button shrinks to fit, but never below its own height.
    width = std::min(width, std::max(available_width(), height));
  }
  const Area area = interact(unique_id(text), allocate({width, height}));

  if (options.selected) {
    paint::fill(area.rect, theme::selection, theme::rounding);
  } else if (framed) {
    paint_control(area.rect, area.hovered, area.button.has_value());
  } else if (area.hovered) {
    paint::fill(area.rect, area.button ? theme::control_hovered : theme::control, theme::rounding);
  }
  // Only the default text colour reacts to hover and selection; a colour the caller chose is kept.
  if (style.colour == theme::text && (options.selected || area.hovered)) {
    style.colour = options.selected ? theme::selection_text : theme::strong_text;
  }
  paint::text(area.rect.centre(), anchor::centre, text, style, width - 2 * padding + 1);
  // This must follow interact, which records the rectangle that tooltip tests the pointer against.
  tooltip(options.tooltip);
  return activated(area);
}

}  // namespace

void paint_control(const Rect& rect, bool hovered, bool pressed) {
  const Colour colour = pressed   ? theme::control_pressed
                        : hovered ? theme::control_hovered
                                  : theme::control;
  paint::fill(rect, colour, theme::rounding);
}

// The direction must be a unit step along an axis, because swapping x and y gives the
// perpendicular only there. Pointing down, {0, 1}, the line runs from (-3.5, -1.75) through (0,
// 1.75) to (3.5, -1.75) about the centre.
void paint_chevron(Vec2 centre, Vec2 direction, Colour colour) {
  const Vec2 back = centre - direction * 1.75f;
  const Vec2 side = Vec2{direction.y, direction.x} * 3.5f;
  paint::polyline(std::array{back - side, centre + direction * 1.75f, back + side}, colour, 1.4f);
}

void paint_tick(Vec2 centre, float size, Colour colour) {
  const std::array points{centre + Vec2{-0.42f, 0} * size, centre + Vec2{-0.12f, 0.3f} * size,
                          centre + Vec2{0.42f, -0.3f} * size};
  paint::polyline(points, colour, 1.5f);
}

void paint_tooltip() {
  const std::optional<Vec2> pointer = pointer_position();
  if (context().tooltip.empty() || !pointer) return;
  constexpr Vec2 padding{8, 6};
  const Paragraph paragraph(context().tooltip, style::body, free_text_width);
  const Vec2 size = paragraph.size + padding * 2;
  const Vec2 last_corner = window_size() - size - Vec2{4, 4};
  Vec2 corner = *pointer + Vec2{12, 20};
  // A tooltip that would pass the bottom edge flips above the pointer instead of covering it. In a
  // window 600 high, one 40 high may start at 556 at most; with the pointer at 550 it would start
  // at 570, so it moves to 502.
  if (corner.y > last_corner.y) corner.y = pointer->y - size.y - 8;
  // The clamp to 0 comes last, so a tooltip larger than the window keeps its top left corner in
  // view.
  corner = {std::floor(std::max(std::min(corner.x, last_corner.x), 0.0f)),
            std::floor(std::max(corner.y, 0.0f))};

  ImDrawList& list = *ImGui::GetForegroundDrawList();
  // Sets the soft edge of the shapes to one physical pixel, whatever the display's scale.
  list._FringeScale = 1 / pixels_per_point();
  list.AddRectFilled(native(corner), native(corner + size), ink(theme::popup), 5);
  list.AddRect(native(corner), native(corner + size), ink(theme::raised_outline), 5);
  paragraph.draw(list, corner + padding, theme::text);
}

void label(std::string_view text, const TextStyle& style) {
  const Paragraph paragraph(text, style, label_width());
  const Rect rect = allocate(paragraph.size);
  // The space is allocated even when the label is out of sight, so scrolling does not change the
  // layout; only the drawing is skipped.
  if (!rect.intersection(visible_rect()).empty()) {
    paragraph.draw(*ImGui::GetWindowDrawList(), rect.top_left(), style.colour);
  }
}

void section_heading(std::string_view title) {
  if (current_flow().stacks()) space(6);
  label(title, style::strong.sized(11).in(theme::accent));
}

bool collapsing_section(std::string_view id, std::string_view title, bool open_at_first) {
  const ImGuiID identity = unique_id(id);
  const Area area = interact(identity, allocate({available_width(), theme::control_height}));
  // The state lives in the window's storage under the id, and open_at_first counts only until an
  // entry exists. The reference holds only until something is added to that storage, so add
  // nothing to it while open is in use.
  bool& open = *ImGui::GetStateStorage()->GetBoolRef(identity, open_at_first);
  // Toggled before painting, so the chevron and the returned value agree in the frame of the
  // click.
  if (activated(area)) open = !open;
  if (area.hovered) paint::fill(area.rect, theme::control, theme::rounding);
  const float y = area.rect.centre().y;
  paint_chevron({area.rect.left + 10, y}, open ? Vec2{0, 1} : Vec2{1, 0}, theme::weak_text);
  paint::text({area.rect.left + 22, y}, anchor::left_centre, title, style::strong.in(theme::text));
  return open;
}

void image(const Texture& texture, Vec2 size) { paint::image(texture, allocate(size)); }

void tooltip(std::string_view text) {
  const Rect rect = last_rect();
  // The first tooltip set in a frame wins; later calls leave it alone.
  if (text.empty() || !context().tooltip.empty() || !pointer_rests_in(rect)) return;
  // Once one tooltip shows, its neighbours' follow without a wait.
  if (dwelt(context().tooltip_dwell, GImGui->CurrentWindow->ID, tooltip_delay)) {
    tooltip_at_pointer(text);
  }
}

// Shows without a wait or a hover test, and replaces any text set earlier in the frame, so callers
// check the hover themselves.
void tooltip_at_pointer(std::string_view text) { context().tooltip = text; }

Rect last_rect() { return context().last_rect; }

bool button(std::string_view text, const ButtonOptions& options) {
  return text_button(text, options, true);
}

bool selectable(std::string_view text, bool selected, const ButtonOptions& options) {
  ButtonOptions chosen = options;
  chosen.selected = selected;
  return text_button(text, chosen, false);
}

bool link(std::string_view text) {
  Vec2 size = text_size(text);
  // In a column a long link is cut short; in a row it goes onto the next line instead.
  if (current_flow().stacks() && !current_flow().fits_content) {
    size.x = std::min(size.x, std::max(available_width(), 0.0f));
  }
  const Area area = interact(unique_id(text), allocate(size));
  paint::text(area.rect.top_left(), anchor::top_left, text, style::body.in(theme::accent), size.x);
  if (area.hovered) {
    const float y = area.rect.bottom - 1;
    paint::line({area.rect.left, y}, {area.rect.right, y}, theme::accent);
    set_cursor(Cursor::hand);
  }
  return activated(area);
}

void paint_check_box(const Rect& box, bool checked, bool hovered) {
  constexpr float rounding = 3;
  paint::fill(box, checked ? theme::selection : theme::well, rounding);
  const Colour edge = checked ? theme::hover_outline : theme::raised_outline;
  paint::outline(box, hovered ? theme::focus_outline : edge, 1, rounding);
  if (checked) paint_tick(box.centre(), box.width() * 0.62f, theme::selection_text);
}

bool checkbox(std::string_view text, bool& value, std::string_view hover_text) {
  const float indent = check_side + 6;
  const float width = text.empty() ? check_side : indent + text_size(text).x + 2;
  const Area area = interact(unique_id(text), allocate({width, theme::control_height}));
  // The value flips before the box is painted, so the new state shows at once; the result is true
  // in the frame it changed.
  if (activated(area)) value = !value;
  const Vec2 start{area.rect.left, area.rect.centre().y};
  paint_check_box(Rect::around(start + Vec2{check_side / 2, 0}, {check_side, check_side}), value,
                  area.hovered);
  paint::text(start + Vec2{indent, 0}, anchor::left_centre, text,
              style::body.in(area.hovered ? theme::strong_text : theme::text));
  tooltip(hover_text);
  return activated(area);
}

void paint_swatch(const Rect& rect, Colour colour, bool selected) {
  constexpr float rounding = 2;
  // A translucent colour is laid over a checker pattern, dark with two light quarters at the top
  // left and bottom right, so that its alpha can be seen.
  if (colour[3] < 255) {
    paint::fill(rect, theme::checker_dark, rounding);
    paint::fill(Rect::at(rect.top_left(), rect.size() / 2), theme::checker_light);
    paint::fill(Rect::at(rect.centre(), rect.size() / 2), theme::checker_light);
  }
  paint::fill(rect, colour, rounding);
  paint::outline(rect, selected ? rgb(0xffd24d) : theme::outline, selected ? 2 : 1, rounding);
}

bool colour_swatch(Colour colour, float side, bool selected) {
  const Area area = interact(unique_id("swatch"), allocate({side, side}));
  paint_swatch(area.rect, colour, selected);
  return activated(area);
}

}  // namespace quorvane::ui
