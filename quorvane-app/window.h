// The program's one window, with its OpenGL context and its events.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/widgets/toolkit.h"
#include "host/basics.h"

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

namespace quorvane {

struct WindowEvents {
  std::vector<ui::Event> input;
  std::vector<std::string> dropped_paths;
  bool woken = false;
  bool close_requested = false;
  bool exposed = false;  // What it showed is lost, or its size has changed.
};

struct Picture {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  Bytes rgba;
};

class Window {
 public:
  // With no display, this throws std::runtime_error unless the window may be offscreen.
  explicit Window(bool may_be_offscreen);
  Window(const Window&) = delete;
  ~Window();

  bool offscreen() const { return offscreen_; }
  // False while nobody could see what is drawn.
  bool visible() const;
  float pixels_per_point() const { return pixels_per_point_; }
  ui::Vec2 size() const;
  // Such as "llvmpipe (driver 4.5 Mesa 22.3)".
  std::string adapter() const;
  static ui::Clipboard clipboard();

  // Gives what has happened, after waiting for it at most `seconds`, or for good when none.
  WindowEvents wait(std::optional<double> seconds);
  // A function that ends a `wait`. Any thread may call it, also once the window is gone.
  std::function<void()> waker() const;

  void set_title(const std::string& title);
  void set_cursor(ui::Cursor cursor);
  void present();
  // What has been drawn and not yet presented.
  Picture read_pixels() const;

 private:
  struct Video {
    explicit Video(bool may_be_offscreen);
    ~Video();
  };
  struct Waker;

  void set_icon();
  void take(const SDL_Event& event, WindowEvents& events) const;

  Video video_;
  bool offscreen_;
  float units_per_point_;  // SDL's window coordinates are pixels on X11 and points on Wayland.
  float pixels_per_point_ = 1;
  SDL_Window* window_ = nullptr;
  void* gl_context_ = nullptr;
  std::shared_ptr<Waker> waker_;
  std::string title_;
  ui::Cursor cursor_ = ui::Cursor::arrow;
  SDL_Cursor* cursor_image_ = nullptr;
};

}  // namespace quorvane
