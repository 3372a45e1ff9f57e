// What the widget layer keeps between calls, and the steps that all widgets are made of.
#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "gui/widgets/area.h"
#include "gui/widgets/internal/flow.h"
#include "gui/widgets/internal/fonts.h"
#include "gui/widgets/internal/native.h"
#include "gui/widgets/toolkit.h"

namespace quorvane::ui {

// Something that the pointer has rested on since a time.
struct Dwell {
  ImGuiID subject = 0;
  double since = 0;
  int last_frame = 0;
};

struct Context {
  Context(float scale, Clipboard board)
      : pixels_per_point(scale), clipboard(std::move(board)), fonts(scale) {}

  float pixels_per_point;
  Clipboard clipboard;
  std::string pasted;  // The toolkit keeps a pointer into it.
  Fonts fonts;

  std::deque<Event> events;
  std::vector<Key> key_presses;
  std::bitset<256> keys_down;
  double time = 0;

  Cursor cursor = Cursor::arrow;
  std::optional<double> next_frame_after;
  bool settled = true;  // False when the frame was laid out from a size that proved wrong.
  int unsettled_frames = 0;
  std::uint64_t uploads = 0;
  std::size_t frame_digest = 0;
  std::size_t rendered_digest = 0;
  unsigned checker_texture = 0;

  std::vector<Flow> flows;
  Rect last_rect;
  std::unordered_map<ImGuiID, int> id_uses;
  std::unordered_map<ImGuiID, Vec2> sizes;
  std::unordered_map<ImGuiID, Vec2> last_sizes;

  struct Press {
    Button button = Button::primary;
    Vec2 position;
    Vec2 reported;  // Where the last `drag_delta` ended.
    bool dragging = false;
    bool second = false;
  } press;

  std::string tooltip;
  Dwell tooltip_dwell;
  Dwell menu_dwell;
  std::vector<int> menu_roots;  // For each menu being drawn, the popup level of its topmost parent.
  ImGuiID open_menu_button = 0;
  // A submenu that Escape closed, which hovering its title does not open again until the pointer
  // has left the title: it would reopen at once under a pointer at rest.
  ImGuiID escaped_submenu = 0;

  ImGuiID focused_field = 0;
  ImGuiID previous_focused_field = 0;
  std::string focused_text;  // As the toolkit's own copy has it.

  double drag_total = 0;
  ImGuiID typed_number = 0;
  bool typing_starts = false;
  std::string typed_text;
  std::string typed_original;
  std::array<float, 4> picker{};
};

Context& context();

// An identity for the widget named `name`; widgets of one name differ by their order.
ImGuiID unique_id(std::string_view name);

// The size that `id` had in the last frame, which is all that can be known before its content is
// drawn. When `remember_size` is told another, the frame is laid out again before it is shown.
Vec2 last_size(ImGuiID id);
void remember_size(ImGuiID id, Vec2 size);

// Lets `rect` take the pointer, with the primary button only unless `any_button`.
Area interact(ImGuiID id, const Rect& rect, bool any_button = false);
// A click that also ends on the widget, however far the pointer went meanwhile.
inline bool activated(const Area& area) { return area.released && area.hovered; }

// Whether `subject` has been named in every frame for `seconds`; asks for the frame in which it
// has.
bool dwelt(Dwell& dwell, ImGuiID subject, double seconds);

// The face of a button or drag value.
void paint_control(const Rect& rect, bool hovered, bool pressed);
void paint_chevron(Vec2 centre, Vec2 direction, Colour colour);
void paint_tick(Vec2 centre, float size, Colour colour);
void paint_tooltip();

}  // namespace quorvane::ui
