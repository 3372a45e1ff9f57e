#include "gui/sound/lanes.h"

#include <gmock/gmock.h>

#include "gui/sound/waveform.h"

namespace quorvane {
namespace {

// Upper parts of 338 and 176 points: the sound view of a window 900 and about 700 points high.
TEST(Lanes, TakeTheirShareButLeaveTheWaveformABandToSee) {
  const std::vector<Lane> six(6, Lane{0, "lead"});
  const std::vector<Lane> one(1, Lane{0, "lead"});
  EXPECT_EQ(lanes_height(six, 338), 202);  // Six of 34 would be more than 0.6 of it.
  EXPECT_EQ(lanes_height(one, 338), 48);
  EXPECT_EQ(lanes_height(six, 176), 176 - least_waveform_height);
  EXPECT_EQ(lanes_height(one, 100), 0);
  EXPECT_EQ(lanes_height({}, 338), 0);
}

}  // namespace
}  // namespace quorvane
