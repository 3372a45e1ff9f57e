#include "window.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>
#include <optext/numbers.h>
#include <optext/utf8.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "gui/frame/icon.h"
#include "window_input.h"

namespace quorvane {
namespace {

constexpr ui::Vec2 first_size{1440, 900};
constexpr ui::Vec2 least_size{640, 400};
constexpr std::uint32_t icon_scale = 8;
constexpr const char* application_id = "quorvane";

// In the order of ui::Cursor.
constexpr SDL_SystemCursor system_cursors[] = {
    SDL_SYSTEM_CURSOR_ARROW,     SDL_SYSTEM_CURSOR_IBEAM,    SDL_SYSTEM_CURSOR_HAND,
    SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_SIZEALL,  SDL_SYSTEM_CURSOR_SIZEWE,
    SDL_SYSTEM_CURSOR_SIZENS,    SDL_SYSTEM_CURSOR_SIZENWSE, SDL_SYSTEM_CURSOR_NO,
};

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

[[noreturn]] void fail_with_sdl_error(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

bool driver_is(std::string_view name) { return SDL_GetCurrentVideoDriver() == name; }

// Without one, SDL would try every driver in turn, and some complain on standard error.
bool display_is_named() {
  return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
                             [](const char* name) { return SDL_getenv(name) != nullptr; });
}

// X11 turns a window title into its two text properties through the C library's multibyte
// conversion, and in the "C" locale that fails on the first letter past ASCII: the title that
// window managers show (_NET_WM_NAME) would keep its first value. Only the character type is set,
// before any thread starts; numbers and messages stay in the "C" locale, and nothing in the program
// classifies characters through the C library.
void use_utf8_character_type() {
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "");
}

void set_hints() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Quorvane");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", application_id, 1);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", application_id, 1);
}

// Where the window system does not scale windows itself: the desktop's setting, or 2 on a display
// too dense to read at 1.
float desktop_scale() {
  constexpr float dense_dpi = 180;
  if (driver_is("wayland")) return 1;
  if (const char* setting = SDL_getenv("GDK_SCALE")) {
    if (const auto scale = optext::parse_float(setting); scale >= 1.0f && scale <= 4.0f)
      return *scale;
  }
  float dpi = 0;
  return SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) == 0 && dpi >= dense_dpi ? 2 : 1;
}

// The first size in window units, made smaller where the screen is: a window larger than the
// screen would put its menu bar out of reach when no window manager fits it. The offscreen driver's
// screen means nothing, so an unattended run keeps the whole size.
SDL_Point first_window_size(float units_per_point, bool offscreen) {
  const auto units = [&](float points) { return static_cast<int>(points * units_per_point); };
  SDL_Point size{units(first_size.x), units(first_size.y)};
  SDL_Rect usable{};
  if (!offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    size.x = std::max(std::min(size.x, usable.w), units(least_size.x));
    size.y = std::max(std::min(size.y, usable.h), units(least_size.y));
  }
  return size;
}

std::string_view gl_string(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "unknown";
}

}  // namespace

// SDL's offscreen driver waits by polling, so an offscreen window sleeps on a condition instead.
struct Window::Waker {
  void wake() {
    const std::lock_guard lock(mutex);
    if (std::exchange(woken, true)) return;
    condition.notify_one();
    SDL_Event event{.type = SDL_USEREVENT};
    if (through_sdl) SDL_PushEvent(&event);
  }

  void sleep(std::optional<double> seconds) {
    std::unique_lock lock(mutex);
    const auto is_woken = [&] { return woken; };
    if (seconds) {
      condition.wait_for(lock, std::chrono::duration<double>(*seconds), is_woken);
    } else {
      condition.wait(lock, is_woken);
    }
  }

  // Gives whether there was a wake since the last call.
  bool rearm(bool sdl) {
    const std::lock_guard lock(mutex);
    through_sdl = sdl;
    return std::exchange(woken, false);
  }

  std::mutex mutex;
  std::condition_variable condition;
  bool woken = false;
  bool through_sdl = false;
};

Window::Video::Video(bool may_be_offscreen) {
  use_utf8_character_type();
  set_hints();
  const bool started = display_is_named() && SDL_Init(SDL_INIT_VIDEO) == 0;
  if (started && !driver_is("offscreen") && !driver_is("dummy")) return;
  if (!may_be_offscreen) throw std::runtime_error("no display to open the window on");
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail_with_sdl_error("no offscreen display");
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(bool may_be_offscreen)
    : video_(may_be_offscreen),
      offscreen_(driver_is("offscreen")),
      units_per_point_(desktop_scale()),
      waker_(std::make_shared<Waker>()),
      title_(fmt::format("Quorvane {}", program_version)) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  const auto units = [&](float points) { return static_cast<int>(points * units_per_point_); };
  const SDL_Point first = first_window_size(units_per_point_, offscreen_);
  window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             first.x, first.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) fail_with_sdl_error("could not open the window");
  SDL_SetWindowMinimumSize(window_, units(least_size.x), units(least_size.y));
  set_icon();

  gl_context_ = SDL_GL_CreateContext(window_);
  if (!gl_context_) fail_with_sdl_error("OpenGL 3.2 is not available");
  // The frame loop paces itself, so that an agent's call never waits for a display refresh.
  SDL_GL_SetSwapInterval(0);
  int pixels = 0;
  SDL_GL_GetDrawableSize(window_, &pixels, nullptr);
  pixels_per_point_ = static_cast<float>(pixels) / size().x;
  waker_->rearm(!offscreen_);
}

Window::~Window() {
  waker_->rearm(false);
  SDL_FreeCursor(cursor_image_);
  SDL_GL_DeleteContext(gl_context_);
  SDL_DestroyWindow(window_);
}

void Window::set_icon() {
  const pxops::Image icon = program_icon(icon_scale);
  Bytes rgba = icon.rgba();
  const int side = static_cast<int>(icon.width);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), side, side, 32, 4 * side,
                                                            SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

bool Window::visible() const {
  return !offscreen_ && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED);
}

ui::Vec2 Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return ui::Vec2{static_cast<float>(width), static_cast<float>(height)} / units_per_point_;
}

std::string Window::adapter() const {
  return fmt::format("{} (driver {})", gl_string(GL_RENDERER), gl_string(GL_VERSION));
}

ui::Clipboard Window::clipboard() {
  return {.read = [] { return std::string(SdlText(SDL_GetClipboardText(), SDL_free).get()); },
          .write = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }};
}

WindowEvents Window::wait(std::optional<double> seconds) {
  WindowEvents events;
  SDL_Event event;
  if (offscreen_) {
    waker_->sleep(seconds);
  } else if (SDL_WaitEventTimeout(&event,
                                  seconds ? static_cast<int>(std::ceil(*seconds * 1000)) : -1)) {
    take(event, events);
  }
  while (SDL_PollEvent(&event)) take(event, events);
  // The caller looks for work after this, so a wake that came meanwhile is not lost.
  events.woken = waker_->rearm(!offscreen_);
  return events;
}

void Window::take(const SDL_Event& event, WindowEvents& events) const {
  translate_input(event, units_per_point_, events.input);
  if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) {
    const SdlText dropped(event.drop.file, SDL_free);
    if (event.type == SDL_DROPFILE) events.dropped_paths.emplace_back(dropped.get());
  } else if (event.type == SDL_WINDOWEVENT) {
    const Uint8 what = event.window.event;
    events.close_requested |= what == SDL_WINDOWEVENT_CLOSE;
    events.exposed |= what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED ||
                      what == SDL_WINDOWEVENT_RESTORED;
  }
}

std::function<void()> Window::waker() const {
  return [waker = waker_] { waker->wake(); };
}

void Window::set_title(const std::string& title) {
  if (std::exchange(title_, title) == title) return;
  SDL_SetWindowTitle(window_, optext::lossy_utf8(title).c_str());
}

void Window::set_cursor(ui::Cursor cursor) {
  if (std::exchange(cursor_, cursor) == cursor) return;
  SDL_Cursor* image = SDL_CreateSystemCursor(system_cursors[static_cast<std::size_t>(cursor)]);
  SDL_SetCursor(image);
  SDL_FreeCursor(std::exchange(cursor_image_, image));
}

void Window::present() { SDL_GL_SwapWindow(window_); }

Picture Window::read_pixels() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  const std::size_t stride = std::size_t{4} * width;
  Bytes rgba(stride * height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // OpenGL's rows run from the bottom up.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(&rgba[y * stride], &rgba[(y + 1) * stride], &rgba[(height - 1 - y) * stride]);
  }
  for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) rgba[alpha] = 255;
  return {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), std::move(rgba)};
}

}  // namespace quorvane
