// The sound workspace in a real window, heard through SDL's driver that records to a file.
#include <algorithm>
#include <array>
#include <cstring>

#include "support/editor.h"

namespace quorvane::test {
namespace {

constexpr std::uint32_t wave_colour = 0x8ab4ff;
constexpr std::uint32_t green = 0x4cd964;  // The play head, and the tracker's cursor.
constexpr std::uint32_t tracker_bar_colour = 0x282828;
constexpr std::array<std::uint32_t, 3> strip_colours = {0xabd5f3, 0xe8f3ab, 0xedabf3};

constexpr Box waveform{400, 100, 1150, 240};
// The spinners while a render is on its way: with an older render shown, and with none.
constexpr Box small_spinner{1124, 64, 1148, 90};
constexpr Box large_spinner{720, 350, 780, 410};
constexpr Box lower_part{340, 410, 1160, 730};
constexpr Box tracker_rows{340, 470, 1160, 730};

// With three strips in the mixer.
constexpr Point first_mute{538, 439};
constexpr Point second_solo{691, 439};
constexpr Box first_meter{565, 560, 582, 690};
constexpr Point first_pitch{582, 539};
constexpr Point first_fader{557, 585};
constexpr Point reverb_size{955, 463};

constexpr std::uint32_t menu_colour = 0x1a1c22;
constexpr Point structure_menu{750, 43};
constexpr Point place_sound{780, 124};
constexpr Point sound_menu{546, 43};
constexpr Point sine_item{540, 76};

const std::string three_sounds =
    "group a {\n  osc sine 440 gain 0.5\n}\ngroup b {\n  osc sine gain 0\n}\ngroup c {\n}\n"
    "place a hold 2\nplace b hold 2\nplace c\n";

class SoundWindow : public testing::Test {
 protected:
  void open(const std::string& text) {
    editor.call("doc_new", {{"kind", "sound"}});
    editor.call("doc_set", {{"text", text}});
    editor.settle();
  }

  bool comes_to_show(std::uint32_t colour, Box box) {
    return eventually([&] { return editor.screen.shows(colour, box); });
  }

  // The pitch of the last tenth of a second that the device was given, or 0 for silence.
  int recorded_hertz() const {
    constexpr std::size_t frames = 4410;
    using Frame = std::array<float, 2>;
    const std::string bytes = read_text(editor.folder / "heard.raw");
    if (bytes.size() < frames * sizeof(Frame)) return -1;
    std::vector<Frame> tail(frames);
    std::memcpy(tail.data(), &bytes[(bytes.size() / sizeof(Frame) - frames) * sizeof(Frame)],
                frames * sizeof(Frame));
    int cycles = 0;
    for (std::size_t i = 1; i < frames; ++i) cycles += tail[i - 1][0] <= 0 && tail[i][0] > 0;
    return cycles * 10;
  }

  // The leftmost column of `box` that shows the colour, or -1.
  int first_column_in(std::uint32_t colour, Box box) const {
    const std::vector<std::uint32_t> shown = editor.screen.pixels(box);
    const int width = box.right - box.left;
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < box.bottom - box.top; ++y) {
        if (shown[y * width + x] == colour) return box.left + x;
      }
    }
    return -1;
  }
  int first_wave_column(Box box) const { return first_column_in(wave_colour, box); }

  // A spinner is green (#6bd69b), and thin enough that its edges blend with what lies below.
  bool shows_spinner() const {
    for (const Box box : {small_spinner, large_spinner}) {
      for (const std::uint32_t pixel : editor.screen.pixels(box)) {
        const int r = pixel >> 16 & 0xff, g = pixel >> 8 & 0xff, b = pixel & 0xff;
        if (g - std::max(r, b) > 30) return true;
      }
    }
    return false;
  }

  bool comes_to_sound(int hertz) {
    return eventually([&] { return recorded_hertz() == hertz; });
  }

  // In several moves, each of which the editor takes before the next is made.
  void expect_drag_is_one_step(Point from, Point step, std::string_view line_start) {
    const std::string before = editor.source();
    editor.screen.press(from);
    for (int i = 1; i <= 3; ++i) {
      const std::string last = editor.source();
      editor.screen.move({from.x + i * step.x, from.y + i * step.y});
      ASSERT_TRUE(eventually([&] { return editor.source() != last; })) << line_start;
    }
    editor.screen.release();
    editor.settle();
    EXPECT_TRUE(editor.reports("doc_source", line_start));
    editor.screen.keys("ctrl+z");
    EXPECT_TRUE(editor.source_becomes(before));
  }

  Editor editor{{}, {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", "heard.raw"}}};
};

TEST_F(SoundWindow, SpacePlaysAndEditsAreHeardUntilSpaceStops) {
  open(three_sounds);
  editor.screen.keys("space");
  ASSERT_TRUE(comes_to_sound(440)) << recorded_hertz();
  EXPECT_TRUE(comes_to_show(wave_colour, waveform));
  int head = -1;
  EXPECT_TRUE(eventually([&] {
    head = first_column_in(green, waveform);
    return head >= 0;
  })) << "the play head shows";
  EXPECT_TRUE(eventually([&] { return first_column_in(green, waveform) != head; }))
      << "the play head moves";
  for (const std::uint32_t colour : strip_colours) {
    EXPECT_TRUE(comes_to_show(colour, {340, 400, 1160, 415}));
  }
  EXPECT_TRUE(comes_to_show(strip_colours[0], first_meter)) << "the meter shows the level";

  editor.call("op_replace", {{"line", 2}, {"text", "osc sine 880 gain 0.5"}});
  editor.call("op_select", {{"line", 0}});  // A sound played alone is never muted.
  EXPECT_TRUE(comes_to_sound(880));
  const std::string text = editor.source();
  editor.screen.click(first_mute);
  EXPECT_TRUE(editor.reports("sound_mixer", "(not heard)"));
  EXPECT_TRUE(comes_to_sound(0));
  editor.screen.click(first_mute);
  EXPECT_TRUE(comes_to_sound(880));
  editor.screen.click(second_solo);  // Only the silent b is heard.
  EXPECT_TRUE(comes_to_sound(0));
  editor.screen.click(second_solo);
  EXPECT_TRUE(comes_to_sound(880));
  EXPECT_EQ(editor.source(), text);

  editor.screen.keys("space");
  EXPECT_TRUE(comes_to_sound(0));
  EXPECT_TRUE(eventually([&] { return !editor.screen.shows(strip_colours[0], first_meter); }));
}

TEST_F(SoundWindow, AClickOnTheWaveformPlaysFromThere) {
  open("group a {\n  osc sine 440 gain 0.5\n}\nplace a hold 20\n");
  // Louder at its end than the starter's sound, which shows until this one has arrived.
  ASSERT_TRUE(comes_to_show(wave_colour, {1100, 140, 1140, 150}));
  editor.screen.click({1000, 150});  // Four seconds before the end.
  EXPECT_TRUE(eventually([&] { return first_column_in(green, waveform) >= 1000; }));
  EXPECT_FALSE(editor.screen.shows(green, {waveform.left, 100, 990, 240}));
  EXPECT_TRUE(comes_to_sound(440)) << recorded_hertz();
}

TEST_F(SoundWindow, SpacePressedBeforeTheRenderPlaysItOnceItArrives) {
  // Played alone, the sound lasts ten minutes, which take a while to render. Commands render on the
  // spot, but a selection leaves the rendering to the view. The whole sound, shown meanwhile, is an
  // octave higher, and is not what plays.
  open("group a {\n  osc sine 440 gain 0.5\n  hold 600\n  reverb 0.9\n}\nplace a note C5 hold 2\n");
  editor.call("op_select", {{"line", 1}});
  ASSERT_TRUE(eventually([&] { return shows_spinner(); }));
  editor.screen.keys("space");
  EXPECT_TRUE(shows_spinner()) << "the render is still on its way";
  bool heard_whole = false;
  EXPECT_TRUE(eventually([&] {
    const int hertz = recorded_hertz();
    heard_whole |= hertz == 880;
    return hertz == 440;
  })) << recorded_hertz();
  EXPECT_FALSE(heard_whole);
}

TEST_F(SoundWindow, ADragIsOneUndoStepAndSeesTheMixBelowThePointer) {
  const std::string bus = "bus reverb 0.6 damp 0.2\n";
  open(three_sounds + "fader a -1 reverb 0.3 pitch 2\n" + bus);
  editor.call("view_pointer", {{"line", 9}});
  ASSERT_TRUE(comes_to_show(strip_colours[2], {340, 400, 1160, 415}));
  expect_drag_is_one_step(first_fader, {0, 15}, "reverb 0.3 pitch 2\n");
  expect_drag_is_one_step(reverb_size, {-10, 0}, "\nbus reverb 0.45 damp 0.2\n");

  editor.screen.move(first_pitch);
  editor.screen.xdotool({"click", "--repeat", "2", "--delay", "20", "1"});
  EXPECT_TRUE(editor.source_becomes(three_sounds + "fader a -1 reverb 0.3\n" + bus));

  editor.call("op_select", {{"line", 2}});
  editor.settle();
  expect_drag_is_one_step({1270, 156}, {10, 0}, "osc sine 470 gain 0.5\n");
}

TEST_F(SoundWindow, TheWheelZoomsAboutThePointerAndADragScrolls) {
  // Ten minutes, with a blip a quarter of the way in. Silence is a line along the middle, below
  // the part of the waveform that is searched.
  constexpr Box upper_waveform{400, 100, 1150, 170};
  open(
      "group a {\n  osc sine 440 gain 0.5\n}\nplace a at 150 hold 0.2\nplace a at 599.8 hold "
      "0.2\n");
  int blip = -1;
  ASSERT_TRUE(eventually([&] {  // The starter's render shows until this one has arrived.
    blip = first_wave_column(upper_waveform);
    return blip > 500 && blip < 650 &&
           !editor.screen.shows(wave_colour, {blip + 3, 100, 1100, 170});
  })) << blip;

  for (int i = 0; i < 20; ++i) editor.screen.click({blip, 150}, Mouse::wheel_up);
  editor.settle();
  // The blip begins within a column or so of the pointer, and a column is now 55 times wider.
  const int zoomed = first_wave_column(upper_waveform);
  EXPECT_GE(zoomed, blip - 1);
  EXPECT_LE(zoomed, blip + 60);
  EXPECT_TRUE(editor.screen.shows(wave_colour, {zoomed + 10, 100, zoomed + 11, 170}));

  editor.screen.press({700, 150});
  for (int i = 1; i <= 4; ++i) editor.screen.move({700 + 50 * i, 150});
  editor.screen.release();
  EXPECT_TRUE(eventually([&] {
    return std::abs(first_wave_column(upper_waveform) - (zoomed + 200)) <= 1;
  })) << first_wave_column(upper_waveform)
      << " after " << zoomed;
}

// Each pick is one selected line without a problem, which one undo removes.
TEST_F(SoundWindow, TheAddMenusInsertWhereTheyBelong) {
  std::string before = three_sounds;
  open(before);
  const auto pick = [&](const std::vector<Point>& path, const std::string& expected,
                        std::string_view selected) {
    editor.screen.click(path[0]);
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {  // Submenus open on hover.
      editor.screen.move(path[i]);
      const Point next = path[i + 1];
      ASSERT_TRUE(comes_to_show(menu_colour, {next.x + 10, next.y - 3, next.x + 20, next.y + 3}));
    }
    editor.screen.click(path.back());
    ASSERT_TRUE(editor.source_becomes(expected));
    EXPECT_EQ(editor.call("doc_check"), "No problems.");
    EXPECT_TRUE(editor.reports("app_status", "Selected: " + std::string(selected) + "\n"));
    editor.screen.keys("ctrl+z");
    EXPECT_TRUE(editor.source_becomes(before));
  };
  pick({structure_menu, place_sound, {858, 124}}, three_sounds + "place a\n", "line 12: place a");
  pick({structure_menu, {760, 196}}, three_sounds + "tempo 120\n", "line 12: tempo 120");
  pick({structure_menu, {760, 229}}, three_sounds + "# note\n", "line 12: # note");
  editor.call("op_select", {{"line", 2}});
  pick({sound_menu, sine_item},
       "group a {\n  osc sine 440 gain 0.5\n  osc sine gain 0.5\n" + three_sounds.substr(34),
       "line 3: osc sine gain 0.5");

  const std::string a = "group a {\n  osc sine\n}\n";
  const std::string p = "pattern p 4 {\n  0 C4 a\n}\n";
  before = a + p + "pattern q 4 {\n}\n";
  editor.call("doc_set", {{"text", before}});
  editor.call("op_select", {{"line", 7}});
  pick({structure_menu, {780, 148}, {858, 148}}, a + p + "pattern q 4 {\n  play p\n}\n",
       "line 8: play p");
  editor.call("op_select", {{"line", 0}});
  pick({structure_menu, {760, 172}}, before + "song p q loop 0\n", "line 9: song p q loop 0");
}

TEST_F(SoundWindow, TheTrackerTakesNotesFromTheKeyboard) {
  const std::string head = "group a {\n  osc sine\n}\npattern p 16 {\n  0 C4 a\n";
  open(head + "}\n");
  editor.call("op_select", {{"line", 4}});
  ASSERT_TRUE(comes_to_show(tracker_bar_colour, lower_part));
  editor.screen.click({450, 515});
  editor.screen.keys("z z 1");
  EXPECT_TRUE(editor.source_becomes(head + "  2 C4\n  3 C4\n  4 off\n}\n"));
  editor.screen.keys("Up Up Delete");
  EXPECT_TRUE(editor.source_becomes(head + "  2 C4\n  4 off\n}\n"));

  editor.screen.xdotool({"key", "--repeat", "70", "--delay", "0", "Next", "Right"});
  editor.settle();
  EXPECT_TRUE(editor.screen.shows(green, tracker_rows)) << "the cursor is in view";
  editor.screen.keys("1");
  EXPECT_TRUE(editor.reports("app_status", "p (1024 rows, 64 channels)"));
}

TEST_F(SoundWindow, TheTrackerOffersAChannelMoreUntilItHas64) {
  constexpr Box headings{340, 447, 1160, 464};
  constexpr std::uint32_t plus_colour = 0x5a5a5a;
  editor.call("doc_new", {{"kind", "sound"}});
  for (const int channels : {63, 64}) {
    std::string row = "  0 C4 a";
    for (int i = 1; i < channels; ++i) row += " | .";
    editor.call("doc_set",
                {{"text", "group a {\n  osc sine\n}\npattern p 16 {\n" + row + "\n}\n"}});
    editor.call("op_select", {{"line", 5}});
    ASSERT_TRUE(comes_to_show(tracker_bar_colour, lower_part));
    editor.screen.move({700, 600});
    editor.screen.xdotool({"click", "--repeat", "300", "--delay", "0", "7"});  // To the right end.
    editor.settle();
    EXPECT_EQ(editor.screen.shows(plus_colour, headings), channels < 64) << channels;
  }
}

}  // namespace
}  // namespace quorvane::test
