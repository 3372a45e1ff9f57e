/*
 * Drives the widgets through a whole Toolkit, drawing offscreen, and checks what they report and
 * where they stand. A test hands its drawing function to show(), which keeps it; the helpers that
 * send events then run it again until no more frames are asked for. Results come back through the
 * test's own variables, captured by reference, and through rectangles noted by name, which are
 * those of the last frame only. Time is a number that the fixture moves on, so delays pass without
 * waiting.
 */
#include "gui/widgets/widgets.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <map>

#include "gui/widgets/toolkit.h"

namespace quorvane::ui {
namespace {

using testing::ElementsAre;

struct OffscreenContext {
  OffscreenContext() {
    // The override priority makes the hint win over a video driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 2);
    // SDL makes the new context current, so the toolkit made after it can use it at once. The
    // window's size does not matter to the tests, as run() gives the toolkit its own.
    context = SDL_GL_CreateContext(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL));
    if (!context) throw std::runtime_error(SDL_GetError());
  }
  ~OffscreenContext() {
    SDL_GL_DeleteContext(context);
    SDL_Quit();
  }

  SDL_GLContext context;
};

class Widgets : public testing::Test {
 protected:
  // Runs frames for as long as the widgets ask for any, which must not be for ever.
  void run() {
    for (int frames = 0; frames < 500; ++frames) {
      // Cleared before each frame, so a name is found afterwards only if the last frame drew it.
      // Tests rely on this to see that a menu has closed.
      rects.clear();
      toolkit.frame(now += 0.01, {400, 300}, contents);
      if (!toolkit.next_frame_after()) return;
      // Skips ahead by the delay the toolkit asked for, so a widget that waits for a time gets
      // there without the test sleeping.
      now += *toolkit.next_frame_after();
    }
    FAIL() << "the frames never end";
  }
  void show(std::function<void()> drawn) {
    contents = std::move(drawn);
    run();
  }
  void send(std::initializer_list<Event> events) {
    // All events are queued before the first frame runs, so a press and its release can both be
    // waiting when that frame starts.
    for (const Event& event : events) toolkit.push(event);
    run();
  }
  void click(Vec2 at, Button which = Button::primary) {
    // Sets the click well apart from the one before, so that two in a row do not count as a double
    // click.
    now += 1;
    send({PointerMoved{at}, ButtonChanged{which, true}, ButtonChanged{which, false}});
  }
  void drag(Vec2 from, int points_right, Button which = Button::primary) {
    send({PointerMoved{from}, ButtonChanged{which, true}});
    // Moves one pixel at a time and lets the frames settle after each, as in a slow drag.
    for (int x = 1; x <= points_right; ++x) send({PointerMoved{from + Vec2{1, 0} * x}});
    send({ButtonChanged{which, false}});
  }
  void press(Key pressed) { send({KeyChanged{pressed, true}, KeyChanged{pressed, false}}); }

  void note(const std::string& name) { rects[name] = last_rect(); }
  // Throws when the last frame did not note the name, which fails the test instead of clicking at
  // a stray position.
  Vec2 at(const std::string& name) const { return rects.at(name).centre(); }

  // Declared before the toolkit, so that the GL context exists before the toolkit is made and
  // outlives it.
  OffscreenContext gl;
  Toolkit toolkit{1, {}};
  std::function<void()> contents;
  std::map<std::string, Rect> rects;
  double now = 0;
};

TEST_F(Widgets, ClicksShorterThanAFrameReachButtonsOfTheSameLabel) {
  std::vector<int> clicked;
  show([&] {
    for (int i = 0; i < 2; ++i) {
      if (button("100%s ###same")) clicked.push_back(i);
      note(std::to_string(i));
    }
  });
  const ButtonChanged down{Button::primary, true}, up{Button::primary, false};
  // Three presses: one on the second button, one on the first, and one that starts on the first
  // but is released over the second. The last must count for neither, which leaves 1 and 0.
  send({PointerMoved{at("1")}, down, up, PointerMoved{at("0")}, down, up, down,
        PointerMoved{at("1")}, up});
  EXPECT_THAT(clicked, ElementsAre(1, 0));
}

TEST_F(Widgets, AnAreaTellsAClickFromADragAndOnlyAClickOpensItsMenu) {
  int clicks = 0;
  float dragged = 0;
  bool menu_open = false;
  show([&] {
    const Area view = area("view", {200, 200});
    clicks += view.clicked();
    dragged += view.drag_delta.x;
    menu_open = static_cast<bool>(context_menu("add", view));
  });
  // Two pixels are too few for a drag, so this is the one click and adds nothing to the distance.
  // The next drag runs from 190 to 220, out of the area, and must still count in full: 30, and 10
  // from the secondary button, make 40.
  drag({50, 50}, 2);
  drag({190, 50}, 30);
  drag({50, 50}, 10, Button::secondary);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(dragged, 40);
  EXPECT_FALSE(menu_open);
  click({50, 50}, Button::secondary);
  EXPECT_TRUE(menu_open);
  press(Key::escape);
  EXPECT_FALSE(menu_open);
}

TEST_F(Widgets, ASlowDragGetsPastACallerThatSnaps) {
  float kept = 1;
  show([&] {
    float value = kept;
    // One pixel is worth 0.0125, so the first step gives 1.0125, which the caller rounds back to
    // 1. The value gets further only if the widget keeps the unrounded sum itself: after 20 pixels
    // that is 1.25. A further 100 pixels would add 1.25 more, but the maximum stops them at 1.5.
    if (drag_value("size", value, {.speed = 0.0125, .max = 1.5})) kept = std::round(value * 4) / 4;
    note("value");
  });
  drag(at("value"), 20);
  EXPECT_EQ(kept, 1.25f);
  drag(at("value"), 100);
  EXPECT_EQ(kept, 1.5f);
}

TEST_F(Widgets, OnlyWhatIsTypedIsBounded) {
  std::uint32_t value = 300;
  show([&] {
    drag_value("padding", value, {.max = 256});
    note("value");
  });
  // Each call starts from the value that the one before left, so the order of the expectations
  // matters.
  const auto type = [&](const std::string& text, Key last) {
    click(at("value"));
    if (!text.empty()) send({TextTyped{text}});
    press(last);
    return value;
  };
  // The value starts above the maximum and must stay there when nothing is typed, when the typing
  // is cancelled, and when what is typed is not a number. Later entries are brought into range, -4
  // to 0 as the type is unsigned, and 6.7 is rounded.
  EXPECT_EQ(type("", Key::enter), 300);
  EXPECT_EQ(type("7", Key::escape), 300);
  EXPECT_EQ(type("nan", Key::enter), 300);
  EXPECT_EQ(type("1e30", Key::enter), 256);
  EXPECT_EQ(type("-4", Key::tab), 0);
  EXPECT_EQ(type("6.7", Key::enter), 7);
}

// Another writer changes the text while it is being typed in: the typing goes on beside the
// characters it was among, wherever the change was.
TEST_F(Widgets, TypingGoesOnWhereItWasWhenTheTextChangesFromOutside) {
  std::string text;
  show([&] {
    text_area("source", text);
    note("area");
  });
  const auto typed_after_change = [&](const std::string& typed, const std::string& changed) {
    text = "box";
    click(at("area"));
    press(Key::end);
    send({TextTyped{typed}});
    text = changed;
    run();
    // Typed without another click, so the digit shows where the change from outside left the
    // caret.
    send({TextTyped{"1"}});
    // Gives up the focus, so that the next case can set the text afresh without it counting as a
    // change under the caret.
    press(Key::escape);
    return text;
  };
  EXPECT_EQ(typed_after_change("\n", "# agent\nbox\n"), "# agent\nbox\n1");
  // Here the caret stands at 4, after the line feed, and all of the old text is still in front of
  // it. So it stays at 4, and does not move to the end with the new line.
  EXPECT_EQ(typed_after_change("\n", "box\n\nsphere"), "box\n1\nsphere");
  EXPECT_EQ(typed_after_change("\n", "cone\n"), "cone\n1");
  // The writer ended the last line, so the text changed at both ends.
  EXPECT_EQ(typed_after_change(" 2", "# agent\nbox 2\n"), "# agent\nbox 21\n");
}

TEST_F(Widgets, ThePickersAlphaBarLeavesTheOtherChannelsAlone) {
  Colour colour{201, 13, 77, 128};
  show([&] { colour_edit("colour", colour); });
  click({10, 10});
  click({228, 200});
  // The alpha only has a bound, as its exact value depends on the bar's layout; the colour
  // channels must come back exactly.
  EXPECT_THAT(colour, ElementsAre(201, 13, 77, testing::Lt(60)));
}

TEST_F(Widgets, APickInAScrolledSubmenuClosesEveryMenu) {
  std::vector<int> picks;
  show([&] {
    if (const Menu menu = menu_button("Add")) {
      menu_item("Plain");
      note("plain");
      if (const Menu more = submenu("More")) {
        const ScrollArea scroll("regions", {.max_height = 100});
        for (int i = 0; i < 20; ++i) {
          if (menu_item("region")) picks.push_back(i);
          note(std::to_string(i));
        }
      }
    }
  });
  click({10, 10});
  // The submenu's title is not noted, so its place is worked out as one item's height below the
  // item before it.
  const Vec2 more = at("plain") + Vec2{0, rects["plain"].height()};
  send({PointerMoved{more}});
  // Moving to the plain item must close the submenu again, so its entries are no longer noted.
  send({PointerMoved{at("plain")}});
  EXPECT_FALSE(rects.contains("2"));
  send({PointerMoved{more}});
  click(at("2"));
  EXPECT_THAT(picks, ElementsAre(2));
  // Nothing is noted outside the menus, so an empty map shows that the outer menu closed too.
  EXPECT_TRUE(rects.empty());
}

// Each Escape closes one menu, also while the pointer rests on the title of the submenu it closed.
TEST_F(Widgets, EscapeClosesTheInnermostMenuUnderAPointerAtRest) {
  bool menu_open = false, submenu_open = false;
  show([&] {
    // Cleared in each frame, because the bodies below run only while their menus are open and
    // could not report a closing.
    menu_open = submenu_open = false;
    if (const Menu menu = menu_button("Add")) {
      menu_open = true;
      menu_item("Plain");
      note("plain");
      if (const Menu more = submenu("More")) {
        submenu_open = true;
        menu_item("inner");
      }
    }
  });
  click({10, 10});
  const Vec2 more = at("plain") + Vec2{0, rects["plain"].height()};
  send({PointerMoved{more}});
  ASSERT_TRUE(submenu_open);
  press(Key::escape);
  EXPECT_TRUE(menu_open);
  EXPECT_FALSE(submenu_open);
  press(Key::escape);
  EXPECT_FALSE(menu_open);

  // A submenu closed with Escape must stay closed only while the pointer rests: leaving its title
  // and coming back opens it again.
  click({10, 10});
  send({PointerMoved{more}});
  press(Key::escape);
  send({PointerMoved{at("plain")}});
  send({PointerMoved{more}});
  EXPECT_TRUE(submenu_open);
}

TEST_F(Widgets, RowsWrapAndGridsAlignOnceSettled) {
  show([&] {
    {
      const Row row(Wrap::yes);
      for (const char* name : {"a", "b", "c"}) {
        // Three buttons of 150 need more than the window's 400, so the third wraps, and the
        // right-aligned label joins its row.
        button(name, {.width = 150});
        note(name);
      }
      const RightAligned right;
      label("right");
      note("right");
    }
    const Grid grid("grid", 2);
    // The first column's widest cell comes in the second row, after "first" is placed, so the
    // columns line up only in a later frame.
    for (const char* cell : {"x", "first", "a much longer name", "second"}) {
      label(cell);
      note(cell);
    }
  });
  EXPECT_EQ(rects["b"].top, rects["a"].top);
  EXPECT_EQ(rects["c"].left, rects["a"].left);
  EXPECT_EQ(at("right").y, at("c").y);
  EXPECT_EQ(rects["right"].right, 400);
  EXPECT_EQ(rects["first"].left, rects["second"].left);
}

TEST_F(Widgets, ALinkIsCutToItsColumnButWrapsInARow) {
  const std::string text = "Edit group the_left_front_wheel_with_its_hub";
  int clicks = 0;
  show([&] {
    {
      const Column column(120);
      clicks += link(text);
      note("column");
    }
    const Row row(Wrap::yes);
    // Leaves too little of the 400 for the link, which must then move to a new line at its full
    // width, not be cut.
    button("first", {.width = 300});
    link(text);
    note("row");
  });
  EXPECT_EQ(rects["column"].width(), 120);
  EXPECT_EQ(rects["row"].width(), text_size(text).x);
  click(at("column"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, APanelFollowsItsFirstSizeUntilItsEdgeIsDragged) {
  float room = 300;
  float height = 0;
  float panel_top = 0;
  show([&] {
    Rect region = available_rect();
    region.bottom = region.top + room;
    { const Panel panel("bottom", region, Side::bottom, {.size = SizeRange{room / 2, 40, room}}); }
    height = room - region.height();
    panel_top = region.bottom;
  });
  ASSERT_EQ(height, 150);
  room = 200;
  run();
  EXPECT_EQ(height, 100) << "a smaller room gives a smaller first size";

  // The middle of the grip, where a press does not change the size. Ten pixels up then make 100
  // into 110, still below the 120 that a room of 200 allows.
  const Vec2 edge{200, panel_top + 2};
  send({PointerMoved{edge}, ButtonChanged{Button::primary, true}});
  for (float y = 1; y <= 10; ++y) send({PointerMoved{edge - Vec2{0, y}}});
  send({ButtonChanged{Button::primary, false}});
  EXPECT_EQ(height, 110);
  room = 260;
  run();
  // The first size would now be 130, so a height of 110 can only come from the drag.
  EXPECT_EQ(height, 110) << "a dragged size is kept";
}

TEST_F(Widgets, AnyTextIsMeasuredAndWrapped) {
  show([&] {
    EXPECT_EQ(text_size("\U0001F50A"), text_size("U+1F50A"));
    EXPECT_LT(text_size("я↑").x, text_size("U+044F").x);
    // The spare pixel keeps a line of exactly five characters from breaking through rounding.
    const float width = text_size("12345", style::monospace).x + 1;
    EXPECT_THAT(wrap_lines("ab cd ef\n\n1234567", style::monospace, width),
                ElementsAre("ab cd", "ef", "", "12345", "67"));
    // Even without any width each line takes one character, so the wrapping comes to an end.
    EXPECT_THAT(wrap_lines("яя", style::monospace, 0), ElementsAre("я", "я"));
    // A path keeps together, however many full stops it holds.
    const float twenty = text_size("12345678901234567890", style::monospace).x + 1;
    const std::string_view message = "the texture ../some/long/folders/atlas.pxop: gone";
    // The path is longer than 20 characters and so breaks, but only behind a slash:
    // "../some/long/" has 13, and "folders/" would make 21.
    EXPECT_THAT(wrap_lines(message, style::monospace, twenty),
                ElementsAre("the texture", "../some/long/", "folders/atlas.pxop:", "gone"));
    const Column column(twenty);
    label(message, style::monospace);
    EXPECT_EQ(last_rect().height(), 4 * line_height(style::monospace));
  });
}

TEST_F(Widgets, AnAreaAtItsBottomFollowsLinesAddedWhileItWasNotDrawn) {
  int lines = 40;
  bool drawn = true;
  Rect view;
  show([&] {
    if (!drawn) return;
    {
      const Row row(Wrap::no);
      label("Log");
      const RightAligned right;
      button("Clear", {.small = true, .width = 48});
    }
    const ScrollArea scroll("log", {.stick_to_bottom = true});
    for (int i = 0; i < lines; ++i) {
      label(std::to_string(i));
      note("last");
    }
    view = scroll.view();
  });
  // Each label is noted under the same name, so the rectangle is that of the last line. One pixel
  // is allowed for rounding.
  const auto last_line_shows = [&] { return rects.at("last").bottom <= view.bottom + 1; };
  ASSERT_TRUE(last_line_shows());
  ++lines;
  run();
  ASSERT_TRUE(last_line_shows());
  drawn = false;
  // The area is left out for several frames, so it must remember from before them that it stood at
  // its end.
  for (int frame = 0; frame < 5; ++frame) run();
  lines += 2;
  drawn = true;
  run();
  EXPECT_TRUE(last_line_shows());
}

// As when another workspace shows and then this one again: a list scrolled to its end, above a bar
// that is as high as its content, still shows its end.
TEST_F(Widgets, APanelThatComesBackKeepsItsSizeAndItsListItsEnd) {
  int showing = 0;
  bool at_end = true;
  Rect view;
  show([&] {
    const Id workspace(static_cast<std::size_t>(showing));
    Rect region = available_rect();
    {
      const Panel bar("bar", region, Side::bottom);
      button("Up");
      button("Down");
    }
    const Panel rest("rest", region);
    ScrollOptions options;
    // Asks for the end in the very first frame only, with a position far past it. Later frames
    // show whether the area keeps its place by itself.
    if (std::exchange(at_end, false)) options.scroll_to = Vec2{-1, 1e6f};
    const ScrollArea scroll("lines", options);
    for (int i = 0; i < (showing == 0 ? 200 : 5); ++i) {
      label(std::to_string(i));
      if (showing == 0) note("last");
    }
    view = scroll.view();
  });
  ASSERT_LE(rects.at("last").bottom, view.bottom + 1);
  showing = 1;
  run();
  // If the bar came back without its height, the list would be taller for a frame and its furthest
  // scroll position smaller, and its end would then be hidden once the bar grew again.
  showing = 0;
  run();
  EXPECT_LE(rects.at("last").bottom, view.bottom + 1);
}

TEST_F(Widgets, AnUnchangedFrameIsNotRenderedAgainUnlessItsPictureIs) {
  Texture texture;
  std::uint64_t version = 1;
  show([&] {
    // Wider than any graphics card takes.
    if (texture.stale(version)) texture.upload(100000, 1, std::vector<std::uint8_t>(400000));
    image(texture, {10, 10});
  });
  toolkit.render();
  // The pointer moves over empty space, so the frame that runs draws the same as before.
  send({PointerMoved{Vec2{200, 200}}});
  EXPECT_FALSE(toolkit.needs_rendering());
  // Only the pixels change: the picture is drawn at the same place and size, so comparing the
  // shapes drawn would not notice it.
  ++version;
  run();
  EXPECT_TRUE(toolkit.needs_rendering());
}

}  // namespace
}  // namespace quorvane::ui
