/*
 * Starts an Xvfb server and drives it from two sides. Input goes through a separate xdotool
 * process for each action, which is waited for and throws on failure, while pixels, window lists,
 * focus and close requests use this process's own Xlib connection. The constructor needs a fixed
 * order: network first, then server, then connection. The destructor closes the connection before
 * the server_ member stops Xvfb.
 */
#include "support/screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/format.h>
#include <optext/words.h>
#include <unistd.h>

#include <algorithm>
#include <span>

namespace quorvane::test {
namespace {

// The enum values are X button numbers, so the wheel is a button as well: wheel_up gives "4".
std::string number(Mouse button) { return std::to_string(static_cast<int>(button)); }

// As window managers show it: the UTF-8 name, else the old one.
std::string title_of(Display* display, Window window) {
  XTextProperty name{};
  const Atom utf8_name = XInternAtom(display, "_NET_WM_NAME", False);
  // Both calls return zero when the property is missing, so a window with neither name gets an
  // empty title.
  if (!XGetTextProperty(display, window, &name, utf8_name) && !XGetWMName(display, window, &name)) {
    return {};
  }
  std::string title(reinterpret_cast<const char*>(name.value), name.nitems);
  XFree(name.value);
  return title;
}

}  // namespace

// Servers in different network namespaces cannot see which numbers are taken, but they share files
// that are named by the number. A process id is a number that no other test has.
VirtualScreen::VirtualScreen(Point size) : name_(":" + std::to_string(1000 + getpid() % 50000)) {
  // The server and the connection to it must be in the same network namespace, so this comes
  // before Xvfb starts.
  isolate_network();
  server_.emplace(
      std::vector<std::string>{"Xvfb", name_, "-screen", "0",
                               fmt::format("{}x{}x24", size.x, size.y), "-noreset", "-nolisten",
                               "tcp", "-nolisten", "unix", "-displayfd", "1"},
      Environment{}, "/");
  // With -displayfd 1 Xvfb writes its display number to standard output once it accepts
  // connections, so any output means ready. If it ends first, the wait stops early too, and the
  // check below reports its errors.
  if (eventually([&] { return !server_->output().empty() || !server_->running(); })) {
    display_ = XOpenDisplay(name_.c_str());
  }
  if (!display_) throw std::runtime_error("Xvfb did not start: " + server_->errors());
  // A window may close between being listed and being asked about.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

VirtualScreen::~VirtualScreen() { XCloseDisplay(display_); }

std::string VirtualScreen::xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  // Process removes DISPLAY from what the child inherits, so the name of this screen is passed
  // explicitly.
  Process tool(arguments, {{"DISPLAY", name_}, {"LC_ALL", "C.UTF-8"}}, "/");
  if (tool.wait() != 0) throw std::runtime_error("xdotool failed: " + tool.errors());
  return tool.output();
}

void VirtualScreen::move(Point to) {
  xdotool({"mousemove", std::to_string(to.x), std::to_string(to.y)});
}

void VirtualScreen::click(Point at, Mouse button) {
  move(at);
  xdotool({"click", "--delay", "0", number(button)});
}

void VirtualScreen::press(Point at, Mouse button) {
  move(at);
  xdotool({"mousedown", number(button)});
}

void VirtualScreen::release(Mouse button) { xdotool({"mouseup", number(button)}); }

void VirtualScreen::drag(Point from, Point to, Mouse button) {
  press(from, button);
  // A stop halfway gives the program motion while the button is held: from 10,20 to 30,60 it
  // passes 20,40.
  move({(from.x + to.x) / 2, (from.y + to.y) / 2});
  move(to);
  release(button);
}

void VirtualScreen::keys(std::string_view names) {
  std::vector<std::string> arguments{"key"};
  for (const std::string_view name : optext::split_words(names)) arguments.emplace_back(name);
  xdotool(std::move(arguments));
}

void VirtualScreen::type(std::string text) {
  // xdotool's Return key is the carriage return.
  std::ranges::replace(text, '\n', '\r');
  // After "--" a text that begins with a dash is typed, not read as an option.
  xdotool({"type", "--", text});
}

std::vector<std::uint32_t> VirtualScreen::pixels(Box box) const {
  // Right and bottom lie just outside the box, so {5, 5, 6, 6} is one pixel.
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), box.left, box.top,
                            box.right - box.left, box.bottom - box.top, AllPlanes, ZPixmap);
  if (!image) throw std::runtime_error("the box is not on the screen");
  std::vector<std::uint32_t> colours;
  // Row by row: the pixel at x, y of the box lands at index y * width + x.
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) colours.push_back(XGetPixel(image, x, y) & 0xffffff);
  }
  XDestroyImage(image);
  return colours;
}

bool VirtualScreen::shows(std::uint32_t colour, Box box) const {
  return std::ranges::count(pixels(box), colour) > 0;
}

// Looks only at direct children of the root window. The title matches anywhere within the name,
// with case counting, and an empty one matches every viewable window.
std::vector<unsigned long> VirtualScreen::windows(std::string_view title) const {
  Window ignored = 0;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(display_, DefaultRootWindow(display_), &ignored, &ignored, &children, &count);
  std::vector<unsigned long> found;
  for (const Window window : std::span(children, count)) {
    XWindowAttributes state{};
    // Returns zero for a window that has closed since the listing; the error handler set in the
    // constructor keeps that from ending the test.
    if (XGetWindowAttributes(display_, window, &state) && state.map_state == IsViewable &&
        title_of(display_, window).find(title) != std::string::npos) {
      found.push_back(window);
    }
  }
  XFree(children);
  return found;
}

Box VirtualScreen::box_of(unsigned long window) const {
  XWindowAttributes state{};
  XGetWindowAttributes(display_, window, &state);
  int left = 0;
  int top = 0;
  Window ignored = 0;
  // The position in the attributes is relative to the parent window, so the window's own corner
  // 0,0 is translated to the root instead.
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &left, &top, &ignored);
  return {left, top, left + state.width, top + state.height};
}

void VirtualScreen::focus(unsigned long window) {
  XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
  // Xlib buffers requests; this sends them and returns once the server has handled them.
  XSync(display_, False);
}

void VirtualScreen::ask_to_close(unsigned long window) {
  XEvent event{};
  event.xclient = {.type = ClientMessage,
                   .window = window,
                   .message_type = XInternAtom(display_, "WM_PROTOCOLS", False),
                   .format = 32};
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  // With an empty event mask the server delivers the event to the client that created the window.
  // That program decides whether to close, so a caller has to wait for the result.
  XSendEvent(display_, window, False, NoEventMask, &event);
  XSync(display_, False);
}

}  // namespace quorvane::test
