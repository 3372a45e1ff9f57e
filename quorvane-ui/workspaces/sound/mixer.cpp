/*
 * Works out which groups are silenced, rounds and words strip settings, and writes `fader` and
 * `bus` ops into the document. A write first looks in the compiled bank for the line in effect and
 * replaces it; failing that, it inserts a line beside the rest of the mix. Muting and soloing
 * touch only the mixer's names, not the document.
 */
#include "workspaces/sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvane {
namespace {

constexpr std::string_view mix_heading = "\n# --- Mix:";

std::optional<std::size_t> line_in_effect(const sxops::Bank& bank, const sxops::Op& op) {
  if (const auto* bus = op.as<sxops::op::Bus>()) return bank.bus_lines[bus->settings.index()];
  // An op that is neither a bus nor a fader makes std::get throw.
  const std::string& name = std::get<sxops::op::Fader>(op).name;
  const auto group = std::ranges::find(bank.groups, name, &sxops::Group::name);
  if (group == bank.groups.end() || !group->fader) return std::nullopt;
  return group->fader->line;
}

void insert_mix_line(sxops::Document& lines, const sxops::Op& op) {
  std::optional<std::size_t> after_mix;
  std::size_t top_level_end = 0;  // Short of the end when the last block is never closed.
  optext::Depth depth;
  for (std::size_t i = 0; i < lines.lines.size(); ++i) {
    const sxops::DocLine& line = lines.lines[i];
    depth.step(line.nesting());
    // The line's own nesting is already counted, so the line that closes an outermost block passes
    // as top level.
    if (depth.open() > 0) continue;
    top_level_end = i + 1;
    if (line.op_as<sxops::op::Fader>() || line.op_as<sxops::op::Bus>()) after_mix = i + 1;
  }
  lines.insert(after_mix.value_or(top_level_end), op);
  // Goes in second at the same index, which pushes the new op down and leaves the heading above
  // it.
  if (!after_mix) SoundDocument::insert_text(lines, top_level_end, mix_heading);
}

}  // namespace

void toggle_name(SoundNames& names, const std::string& name) {
  // erase returns how many names it removed, so 0 means that the name was absent.
  if (names.erase(name) == 0) names.insert(name);
}

std::vector<bool> silenced_flags(const MixerState& mixer, const sxops::Bank& bank) {
  std::vector<bool> flags(bank.groups.size());
  // Groups that mixed_sounds() does not list keep the false they start with.
  for (const std::size_t group : bank.mixed_sounds()) {
    flags[group] = !mixer.is_heard(bank.groups[group].name);
  }
  return flags;
}

sxops::Strip strip_of(const sxops::Group& group) { return group.fader.value_or(sxops::Fader{}); }

sxops::Strip rounded_strip(const sxops::Strip& strip) {
  // Adding zero turns -0 into 0.
  const auto round = [](float value, float steps) {
    // With 10 steps, -3.14 becomes -31.4, rounds to -31 and gives -3.1.
    return std::round(value * steps) / steps + 0.0f;
  };
  return {.db = strip.db <= lowest_strip_db ? sxops::Strip::off : round(strip.db, 10),
          .pan = round(strip.pan, 100),
          .reverb = round(strip.reverb, 1000),
          .echo = round(strip.echo, 1000),
          .chorus = round(strip.chorus, 1000),
          .pitch = round(strip.pitch, 100)};
}

std::string level_text(const sxops::Strip& strip) {
  return strip.is_off() ? "off" : fmt::format("{:+.1f} dB", strip.db);
}

void set_mix_line(SoundDocument& document, const sxops::Op& op, std::optional<Gesture> gesture) {
  // Nothing is found for a bus without a line, a group without a fader or a name that no group
  // has, and each of these gets a new line.
  if (const auto line = line_in_effect(document.result(), op)) {
    document.set_line_op(*line, op, std::move(gesture));
  } else {
    document.edit([&](sxops::Document& lines) { insert_mix_line(lines, op); }, std::move(gesture));
  }
}

}  // namespace quorvane
