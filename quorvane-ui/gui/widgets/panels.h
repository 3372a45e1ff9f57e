// Panels that divide a region between them, and windows that float above.
#pragma once

#include <optional>
#include <string_view>

#include "gui/widgets/layout.h"

namespace quorvane::ui {

enum class Side : std::uint8_t { left, right, top, bottom };

// The sizes between which the user can drag a panel's inner edge.
struct SizeRange {
  float first;  // Taken each frame until the user drags the edge; from then on the size dragged.
  float min;
  float max;
};

struct PanelOptions {
  // Without a range, a top or bottom panel is as high as its content.
  std::optional<SizeRange> size;
  Vec2 margin{8, 6};
  Colour fill = theme::panel;
};

// Takes a strip off one side of `region`, with a line along its inner edge, and holds the widgets
// drawn during its lifetime. Panels made earlier take their room first:
//   Rect region = available_rect();
//   { Panel left("ops", region, Side::left, {.size = SizeRange{340, 220, 900}}); ... }
//   { Panel centre("view", region); ... }
class Panel : Scope {
 public:
  Panel(std::string_view id, Rect& region, Side side, const PanelOptions& options = {});
  // Takes all that is left, without a margin.
  Panel(std::string_view id, const Rect& region, Colour fill = theme::backdrop);
  ~Panel();

 private:
  unsigned id_;
  bool fits_content_ = false;
};

// A floating window with a close button that clears `open`. Without a size it fits its content and
// cannot be resized. Make one only while `open` is set.
class Window : Scope {
 public:
  Window(std::string_view title, bool& open, std::optional<Vec2> first_size = std::nullopt);
  ~Window();
};

// A box above everything else that leaves the keyboard where it is. It stands on the top edge of
// `below`, is as wide as that, and is as high as its content.
class Overlay : Scope {
 public:
  Overlay(std::string_view id, const Rect& below);
  ~Overlay();
};

}  // namespace quorvane::ui
