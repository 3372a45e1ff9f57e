// Where widgets go. They stack downward unless one of these scopes is open around them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string_view>

#include "gui/widgets/geometry.h"
#include "gui/widgets/theme.h"

namespace quorvane::ui {

// The base of everything that acts from its construction to the end of the enclosing block.
class Scope {
 public:
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 protected:
  Scope() = default;
  ~Scope() = default;
};

// What is left of the panel, from where the next widget goes.
Rect available_rect();
inline float available_width() { return available_rect().width(); }

// Takes room for something painted by hand, as one widget.
Rect allocate(Vec2 size);
// Empty room: downward, or rightward in a row.
void space(float points);
// A horizontal line, or a vertical one in a row.
void separator();

enum class Wrap : bool { no, yes };

// Widgets go left to right, centred on a line one control high. With `Wrap::yes` one that does not
// fit starts a new line, `gap.y` below.
class Row : Scope {
 public:
  explicit Row(Wrap wrap = Wrap::no, Vec2 gap = theme::spacing);
  ~Row();
};

// A row pushed against the right edge. Inside a row it ends that row's line, or takes a new one.
class RightAligned : Scope {
 public:
  RightAligned();
  ~RightAligned();
};

// Widgets go downward; the whole counts as one widget of the row or grid around it. With a width,
// texts wrap at it and widgets fill it.
class Column : Scope {
 public:
  explicit Column(float width = 0);
  ~Column();
};

// A column in which every widget, row or grid is centred.
class Centred : Scope {
 public:
  explicit Centred(float width = 0);
  ~Centred();
};

enum class RowHeight : bool { text, control };

// Every widget, row or column takes the next cell. A grid's column is as wide as its widest cell.
class Grid : Scope {
 public:
  Grid(std::string_view id, int columns, Vec2 gap = {8, 4}, RowHeight height = RowHeight::control);
  ~Grid();
};

// The widgets inside are dimmed and do not react; their tooltips still show.
class Disabled : Scope {
 public:
  explicit Disabled(bool disabled = true);
  ~Disabled();
};

// Widgets with equal labels are told apart by their order. Where that order can change under a
// drag, as in a scrolled list, give each row an identity of its own.
class Id : Scope {
 public:
  explicit Id(std::string_view name);
  explicit Id(std::size_t number);
  ~Id();
};

// Lays the widgets inside out from the corner of `rect`, without moving what comes after.
class Placed : Scope {
 public:
  explicit Placed(const Rect& rect);
  ~Placed();
};

struct ScrollOptions {
  bool horizontal = false;
  bool vertical = true;
  // When given, the area shrinks to its content and grows no higher; otherwise it fills the panel.
  std::optional<float> max_height;
  // Stays at the end while the content grows, unless the user has scrolled away from it.
  bool stick_to_bottom = false;
  // Scrolls there in this frame. A negative coordinate leaves that axis alone.
  std::optional<Vec2> scroll_to;
};

class ScrollArea : Scope {
 public:
  explicit ScrollArea(std::string_view id, const ScrollOptions& options = {});
  ~ScrollArea();

  // Of the innermost area.
  Vec2 offset() const;
  Rect view() const;

 private:
  ScrollOptions options_;
  unsigned id_;
};

// A list of equally high rows of which only those in view cost anything:
//   const VisibleRows rows(lines.size(), pitch);
//   for (size_t i : rows.range()) draw_line(i, rows.rect(i));
// Widgets drawn in the loop land on their rows when `pitch` is their height plus the spacing.
class VisibleRows : Scope {
 public:
  VisibleRows(std::size_t count, float pitch);
  ~VisibleRows();

  auto range() const { return std::views::iota(first_, end_); }
  Rect rect(std::size_t row) const;

 private:
  Rect all_;
  float pitch_;
  std::size_t first_;
  std::size_t end_;
};

}  // namespace quorvane::ui
