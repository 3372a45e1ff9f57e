// Mix lines, mute and solo.
#include "tests/sound/sound_test.h"

namespace quorvane {
namespace {

using Mixer = SoundTest;
using testing::ElementsAre;
using testing::EndsWith;

// In each case the new line replaces the one in effect for the same target: the first of two
// faders, but the last of two bus lines. A trailing comment survives. Lines that are switched off
// or inside a group do not count. With nothing to replace, the line follows the other mix lines or
// opens a Mix section, which goes before a group left unclosed, since text after it would fall
// inside.
TEST_F(Mixer, AMixLineReplacesTheOneInEffectOrLandsAtTheTopLevel) {
  const std::string group = "group a {\n}\n";
  const struct {
    std::string before, op, after;
  } cases[] = {
      {"", "fader a -6", "\n# --- Mix:\nfader a -6\n"},
      {"fader a 0  # why\nfader a 1\n", "fader a -6", "fader a -6 # why\nfader a 1\n"},
      {"~fader a 0\ngain 1\n", "fader a -6", "~fader a 0\nfader a -6\ngain 1\n"},
      {"bus reverb 0.1\nbus reverb 0.2\n", "bus reverb 0.5", "bus reverb 0.1\nbus reverb 0.5\n"},
      {"bus reverb 0.1\ngain 1\n", "bus echo 0.5 0.1",
       "bus reverb 0.1\nbus echo 0.5 0.1\ngain 1\n"},
      {"~group b {\nfader a 0\n}\n", "fader a -6",
       "~group b {\nfader a 0\n}\n\n# --- Mix:\nfader a -6\n"},
      {"group b {\nbus reverb 0.1\n", "bus reverb 0.5",
       "\n# --- Mix:\nbus reverb 0.5\ngroup b {\nbus reverb 0.1\n"},
  };
  for (const auto& [before, op, after] : cases) {
    open(group + before);
    set_mix_line(document, *sxops::parse_line(op).op());
    EXPECT_EQ(source(), group + after);
    // One undo must take back the whole edit, the heading included.
    document.undo();
    EXPECT_EQ(source(), group + before);
  }
}

TEST_F(Mixer, TheFaderCommandChangesOnlyWhatIsGiven) {
  reply("sound.fader lead --db 20 --pan 2 --pitch -60");
  // Values beyond a strip's range are held to its ends: 12 dB, pan 1 and pitch -48.
  EXPECT_THAT(source(), EndsWith("fader lead 12 pan 1 pitch -48\n"));
  reply("sound.fader lead --off true --db -6 --reverb 0.25 --pitch 0.1");
  reply("sound.fader lead --off false");
  reply("sound.solo kick");
  // Pan is still 1 from the first command, as no later one named it.
  EXPECT_EQ(reply("sound.mixer"),
            "kick                  +0.0 dB  pan +0.00  reverb 0.00 echo 0.00 chorus 0.00\n"
            "lead                      off  pan +1.00  reverb 0.25 echo 0.00 chorus 0.00"
            "  pitch +0.1  (not heard)\n"
            "shared effects: bus reverb 0.85 · bus echo 0.375 0.3 · bus chorus");
  // `a` is a pattern, and a fader needs a group.
  EXPECT_EQ(refusal("sound.fader a"), "sound.fader: no sound named \"a\"");
}

TEST_F(Mixer, AStripRoundsWhatItWritesAndIsOffAtTheBottom) {
  const auto written = [](const sxops::Strip& strip) {
    return sxops::Op(sxops::op::Fader{"a", rounded_strip(strip)}).fmt();
  };
  // Pan keeps two decimals and echo three; -0.04 dB becomes 0.
  EXPECT_EQ(written({.db = -0.04f, .pan = 0.333f, .echo = 0.1234f}),
            "fader a 0 pan 0.33 echo 0.123");
  EXPECT_EQ(written({.db = -40, .pitch = -1.006f}), "fader a off pitch -1.01");
}

TEST_F(Mixer, MuteWinsOverSoloAndOnlyStripsAreSilenced) {
  const auto flags = [&] { return silenced_flags(sound.mixer, document.result()); };
  reply("sound.solo lead");
  // The flags follow the groups in order: click, kick, lead. click has no strip, so soloing lead
  // leaves it sounding within whatever places it.
  EXPECT_THAT(flags(), ElementsAre(false, true, false));
  reply("sound.mute lead");
  // Mute and solo outlive a load. They are kept outside the text, so they never make the document
  // dirty.
  open(small_song);
  EXPECT_THAT(flags(), ElementsAre(false, true, true));
  reply("sound.solo lead");
  EXPECT_THAT(flags(), ElementsAre(false, false, true));
  EXPECT_FALSE(document.dirty());
}

}  // namespace
}  // namespace quorvane
