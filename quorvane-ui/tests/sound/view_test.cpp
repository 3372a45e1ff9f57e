// What the sound view and the capture show, and what the add menus insert.
#include <cmath>

#include "tests/sound/sound_test.h"
#include "workspaces/sound/add_ops.h"
#include "workspaces/sound/time_line.h"
#include "workspaces/sound/waveform_image.h"

namespace quorvane {
namespace {

// Wraps bare samples and meter peaks in a render, so a test picks exact values without compiling a
// song. Both go in by value and are moved on.
SharedRender render_of(sxops::Samples samples, std::vector<sxops::Meter> meters = {}) {
  return sound_render_from(1, {}, {std::move(samples), {}, {}, std::move(meters), sound_rate});
}

TEST(SoundSummary, EveryRunOfBlocksHasTheExtentOfItsValues) {
  std::vector<Extent> blocks(37);
  // One block holds only a value that is not a number, so the test also pins that the summary and
  // a plain running include agree about it.
  for (std::size_t i = 0; i < blocks.size(); ++i)
    blocks[i].include(i == 5 ? NAN : std::sin(static_cast<float>(i * i)));
  const Extents extents(blocks);
  // Both bounds run to 39, past the 37 blocks there are, so ranges that start or end beyond the
  // last block are checked too.
  for (std::size_t first = 0; first < 40; ++first) {
    Extent expected;
    for (std::size_t end = first; end < 40; ++end) {
      // The check comes before block end is included, which makes the range half open: with end
      // equal to first, an extent that has included nothing is expected. Past the last block the
      // expected extent stops growing.
      ASSERT_EQ(extents.over(first, end), expected) << first << ' ' << end;
      if (end < blocks.size()) expected.include(blocks[end]);
    }
  }
}

TEST(SoundSummary, AMeterHoldsAPeakForThreeMoreBlocks) {
  // Each value is the peak of one block of 1024 samples. The peak in block 1 shows through blocks
  // 2, 3 and 4, so it is still there at sample 5119 and gone at 5120.
  const SharedRender render = render_of({}, {{0, {0, 0.0631f, 0, 0, 0, 0, 2}}});
  EXPECT_EQ(render->meter_level(0, 1023), 0);
  // The scale is not linear: a peak of 0.0631, about 24 dB below full, fills half the meter.
  EXPECT_NEAR(render->meter_level(0, 5 * 1024 - 1), 0.5, 1e-3);
  EXPECT_EQ(render->meter_level(0, 5 * 1024), 0);
  // The peak of 2 in block 6 is held to a full meter of 1.
  EXPECT_EQ(render->meter_level(0, 6 * 1024), 1);
  // A strip with no meter reads as silent.
  EXPECT_EQ(render->meter_level(1, 0), 0);
}

// A strip that sounds only at the end of ten minutes keeps the block it reaches, not the silence
// before: ten thousand of them would take gigabytes.
TEST(SoundSummary, AStripKeepsOnlyTheBlocksFromItsFirstSound) {
  // 25839 blocks of 1024 samples at 44100 a second come to just under ten minutes, with sound in
  // the last block alone.
  std::vector<float> late(25839);
  late.back() = 1;
  const SharedRender render = render_of({}, {{0, late}, {1, {0, 1}}});
  EXPECT_EQ(render->lanes[0].size(), 1u);
  EXPECT_EQ(render->lanes[1].size(), 1u);
  EXPECT_TRUE(render->meters.empty());
  // The end of the range is exclusive: stopping at 25838 * 1024 leaves the last block out, and one
  // sample more reaches into it.
  EXPECT_EQ(render->lane_level(0, 0, 25838 * 1024), 0);
  EXPECT_EQ(render->lane_level(0, 0, 25838 * 1024 + 1), 1);
  EXPECT_EQ(render->meter_level(1, 2 * 1024 - 1), 0);
  EXPECT_EQ(render->meter_level(1, 2 * 1024), 1);
  EXPECT_EQ(render->meter_level(1, 6 * 1024), 0);
}

TEST(SoundSummary, ThePictureIsOfTheMixAndThePeakOfTheLouderChannel) {
  // The third sample of the first channel is not a number, and the largest magnitude is the -3.5
  // in the second. The peak must be 3.5, so the sign is dropped and the bad sample does not
  // spread.
  const SharedRender render = render_of({{1, 1, NAN}, std::vector<float>{0, -3.5f, 0}});
  EXPECT_EQ(render->peak, 3.5f);
  const Bytes rgba = waveform_image(*render, 3, 16);
  // Pixels are four bytes, red first, in rows of three: column 1 of row 12 starts at byte (12 * 3
  // + 1) * 4 = 148.
  const auto red = [&](std::size_t x, std::size_t y) { return rgba[(y * 3 + x) * 4]; };
  EXPECT_EQ(red(0, 6), 0x8a);
  EXPECT_EQ(red(0, 5), 0x1c);
  EXPECT_EQ(red(1, 12), 0xe0);
  // The column of the bad sample still gets a colour of its own at row 8, the middle of the
  // sixteen.
  EXPECT_EQ(red(2, 8), 0x50);
}

TEST(TimeLine, ZoomsAboutItsAnchorDownToAQuarterSecond) {
  // 441000 samples are ten seconds, and the anchor 110250 lies a quarter of the way in.
  const SharedRender render = render_of({std::vector<float>(441000), {}});
  SoundViewState view;
  TimeLine line = advance_time_line(view, *render, {});
  EXPECT_EQ(tick_step(line, 800), 1);
  for (int i = 0; i < 8; ++i) {
    // Zooming changes the view, and the line has to be worked out again from it. The anchor must
    // stay at a quarter of the width every time, also once the zoom has reached its limit.
    zoom_time_line(view, line, 2, 110250);
    line = advance_time_line(view, *render, {});
    EXPECT_DOUBLE_EQ(line.sample_at(0.25), 110250);
  }
  // Eight doublings would leave about 1723 samples, but the span stops at 11025, a quarter of a
  // second. The sixth doubling already hits that limit.
  EXPECT_DOUBLE_EQ(line.span, 11025);
  EXPECT_EQ(tick_step(line, 800), 0.025);

  // An absurd request is clamped: the right edge lands on the last sample's end, not beyond it.
  view.centre_request = 1e300;
  EXPECT_DOUBLE_EQ(advance_time_line(view, *render, {}).sample_at(1), 441000);
}

TEST(TimeLine, FollowsThePlayHeadUntilTheUserMovesIt) {
  const SharedRender render = render_of({std::vector<float>(400000), {}});
  // Zoom 4 shows 100000 of the 400000 samples. A play head at 105000 has left the first window, so
  // the next one starts at 100000.
  SoundViewState view{.zoom = 4};
  advance_time_line(view, *render, 90000);
  const TimeLine line = advance_time_line(view, *render, 105000);
  EXPECT_EQ(line.start, 100000);
  scroll_time_line(view, line, 50000);
  // The head at 106000 lies left of the window now starting at 150000, yet the view stays where
  // the user put it.
  EXPECT_EQ(advance_time_line(view, *render, 106000).start, 150000);
}

TEST(TimeLine, ClockTimesAreRoundedFirst) {
  // Splitting into minutes before rounding to tenths would give 0:60.0 here.
  EXPECT_EQ(clock_text(59.96), "1:00.0");
  EXPECT_EQ(clock_text(125.5), "2:05.5");
}

using SoundCapture = SoundTest;

TEST_F(SoundCapture, DescribesWhatPlays) {
  const CommandOutput whole = call("capture.canvas", {{"size", 300.0}, {"upto", 999.0}});
  EXPECT_THAT(whole.text,
              testing::MatchesRegex("the whole sound: 2.000 s at 44100 Hz.*, peak 0.[0-9]{3}, "
                                    "rms 0.0[0-9]{2}, loops 1.000–2.000 s\\."));
  // The height is a quarter of the size asked for: 300 gives 75.
  EXPECT_EQ(whole.image->height, 75u);

  document.set_selection(12);
  // With the pointer this early the selected pattern has nothing to play. The capture must still
  // answer, with zeros and a picture, not fail.
  document.set_program_pointer(1);
  const CommandOutput silent = call("capture.canvas", {{"size", 10.0}});
  EXPECT_EQ(silent.text, "pattern a, alone: 0.000 s at 44100 Hz, peak 0.000, rms 0.000.");
  // A size of 10 is raised to a width of 64.
  EXPECT_EQ(silent.image->width, 64u);
}

using SoundMenus = SoundTest;

TEST_F(SoundMenus, EveryItemIsOneSelectedLineWithoutAProblem) {
  const auto expect_inserts = [&](std::string_view text, std::size_t selected, std::size_t line) {
    document.set_selection(selected);
    add_sound_op(document, text);
    EXPECT_TRUE(document.problems().empty()) << text;
    EXPECT_EQ(document.selection(), line) << text;
    // A single undo has to bring the whole song back, which proves the insertion is one step and
    // gives the next item the same starting text.
    document.undo();
    EXPECT_EQ(source(), small_song) << text;
  };
  for (const auto& item : sound_sources) expect_inserts(item.text, 7, 8);
  for (const auto& item : sound_shapers) expect_inserts(item.text, 10, 10);
  for (const auto& item : sound_effects) expect_inserts(item.text, 9, 10);
  // The three texts are made once, before the first is inserted. They stay right for the later
  // ones because each insertion is undone.
  for (const std::string& text :
       {new_group_text(document), new_pattern_text(document), song_text(document.result())}) {
    expect_inserts(text, 15, 16);
  }
}

TEST_F(SoundMenus, ANewBlockTakesTheFirstFreeName) {
  // The name sound is taken by a group that is turned off and sound2 by a pattern, so a new group
  // has to be sound3. For patterns p1 does not stand in the way of a plain p.
  open("~group sound {\n}\npattern sound2 4 {\n}\npattern p1 4 {\n}\n");
  EXPECT_EQ(new_group_text(document), "group sound3 {\n}");
  EXPECT_EQ(new_pattern_text(document), "pattern p 16 {\n}");
  // The song lists the patterns in file order and leaves the group out.
  EXPECT_EQ(song_text(document.result()), "song sound2 p1 loop 0");
}

}  // namespace
}  // namespace quorvane
