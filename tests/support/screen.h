// A virtual X display: real keys and clicks go in, and what shows can be read back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/process.h"

struct _XDisplay;

namespace quorvane::test {

// Unless a test asks for another size, the display is exactly as large as the editor's window, so
// these are window positions too.
struct Point {
  int x;
  int y;
};

struct Box {
  int left;
  int top;
  int right;
  int bottom;
};

enum class Mouse { left = 1, middle, right, wheel_up, wheel_down };

class VirtualScreen {
 public:
  explicit VirtualScreen(Point size = {1440, 900});
  VirtualScreen(const VirtualScreen&) = delete;
  ~VirtualScreen();

  const std::string& name() const { return name_; }

  void move(Point to);
  void click(Point at, Mouse button = Mouse::left);
  void press(Point at, Mouse button = Mouse::left);
  void release(Mouse button = Mouse::left);
  void drag(Point from, Point to, Mouse button = Mouse::left);
  // As xdotool names them, with blanks between: "ctrl+z Down Return".
  void keys(std::string_view names);
  void type(std::string text);
  // For anything else, such as {"keydown", "space"}.
  std::string xdotool(std::vector<std::string> arguments);

  // Colours are 0xRRGGBB.
  std::vector<std::uint32_t> pixels(Box box) const;
  std::uint32_t pixel(Point at) const { return pixels({at.x, at.y, at.x + 1, at.y + 1})[0]; }
  bool shows(std::uint32_t colour, Box box) const;

  // The top-level windows that show and have this in their title.
  std::vector<unsigned long> windows(std::string_view title) const;
  // Where a window lies on the screen.
  Box box_of(unsigned long window) const;
  void focus(unsigned long window);
  // As a click on its close button would.
  void ask_to_close(unsigned long window);

 private:
  std::string name_;
  std::optional<Process> server_;
  _XDisplay* display_ = nullptr;
};

}  // namespace quorvane::test
