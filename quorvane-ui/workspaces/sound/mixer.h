// The mix. Faders and buses are lines of the document; mute and solo are only a way of listening.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "documents/sound_document.h"

namespace quorvane {

// Names, not indices, so they outlive edits and loading.
using SoundNames = std::set<std::string, std::less<>>;

void toggle_name(SoundNames& names, const std::string& name);

struct MixerState {
  SoundNames muted;
  SoundNames soloed;

  // Mute wins over solo.
  bool is_heard(std::string_view name) const {
    return !muted.contains(name) && (soloed.empty() || soloed.contains(name));
  }
};

// One flag a group. A group without a strip is never silenced.
std::vector<bool> silenced_flags(const MixerState& mixer, const sxops::Bank& bank);

// The settings of a group's `fader` line, or those of none.
sxops::Strip strip_of(const sxops::Group& group);

// The ends of a strip's level slider. The bottom, and any level below it, stands for off.
inline constexpr float lowest_strip_db = -40.0f;
inline constexpr float highest_strip_db = 12.0f;

// The settings as a strip shows and writes them: rounded, and off at the bottom of the slider.
sxops::Strip rounded_strip(const sxops::Strip& strip);

// "+0.0 dB", or "off".
std::string level_text(const sxops::Strip& strip);

// Writes a `fader` or `bus` op over the line that is in effect for it, or else as a new line at the
// top level, with the rest of the mix.
void set_mix_line(SoundDocument& document, const sxops::Op& op,
                  std::optional<Gesture> gesture = {});

}  // namespace quorvane
