// The fixture of the sound workspace's tests.
#pragma once

#include <string>
#include <string_view>

#include "tests/editor_test.h"
#include "workspaces/sound/playback.h"

namespace quorvane {

// Two seconds that loop from the second pattern, with strips for `kick` and `lead`.
inline constexpr std::string_view small_song = R"(group click {
  noise white gain 0.2
  env 0 0.02
}
group kick {
  place click
}
group lead {
  osc square gain 0.2
  env 0.01 0.1
}
pattern a 8 {
  0 C4 kick | E4 lead
  4 . | G4
}
song a a loop 1
)";

class SoundTest : public EditorTest {
 protected:
  SoundTest() { open(small_song); }
  void open(std::string_view text) { load(WorkspaceKind::Sound, text); }

  SoundWorkspace& sound = app.sound;
  SoundDocument& document = app.sound.document;
};

}  // namespace quorvane
