// The window loop's side of the widget layer: events go in, frames come out.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "gui/widgets/input.h"

namespace quorvane::ui {

struct PointerMoved {
  std::optional<Vec2> position;  // None once the pointer has left the window.
};
struct ButtonChanged {
  Button button;
  bool down;
};
struct WheelTurned {
  Vec2 steps;
};
struct KeyChanged {
  Key key;
  bool down;
};
struct ModifiersChanged {
  Modifiers modifiers;
};
struct TextTyped {
  std::string text;
};
struct FocusLost {};

using Event = std::variant<PointerMoved, ButtonChanged, WheelTurned, KeyChanged, ModifiersChanged,
                           TextTyped, FocusLost>;

struct Clipboard {
  std::function<std::string()> read;
  std::function<void(const std::string&)> write;
};

struct Context;

// There is one at a time. An OpenGL 3.2 context must be current for as long as it lives.
class Toolkit {
 public:
  Toolkit(float pixels_per_point, Clipboard clipboard);
  ~Toolkit();

  // Queues an event. A frame takes only as many as it can tell apart, so that no click or key is
  // lost or reordered however fast they come.
  void push(Event event);
  bool has_queued_events() const;

  // Lays out one frame. `contents` draws into a panel that fills the window.
  void frame(double time, Vec2 size, const std::function<void()>& contents);

  // Seconds from the last frame until the next is due; none when only an event needs one.
  std::optional<double> next_frame_after() const;
  Cursor cursor() const;

  // False for a frame that was laid out from sizes that proved wrong; the next mends it.
  bool settled() const;
  // Whether the last frame is settled and would look different from the last one rendered.
  bool needs_rendering() const;
  void render();

 private:
  std::unique_ptr<Context> context_;
};

// The name and version of the library under the widgets.
inline constexpr std::string_view toolkit_name = "Dear ImGui";
std::string_view toolkit_version();

}  // namespace quorvane::ui
