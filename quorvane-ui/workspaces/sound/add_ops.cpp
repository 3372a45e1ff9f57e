/*
 * Supplies the text that the add menus insert, and inserts it. Fixed one-line ops stand in three
 * tables, while group, pattern and song text is built from what the document or bank holds at that
 * moment. A new block takes its name from a scan of the document's lines, so its text should be
 * made just before it is inserted: two texts made from the same document would carry the same
 * name.
 */
#include "workspaces/sound/add_ops.h"

#include <algorithm>

namespace quorvane {
namespace {

// Groups and patterns share their names, and one that is turned off keeps its own.
std::vector<std::string> block_names(const sxops::Document& lines) {
  // A name used twice is listed twice, which does no harm because unique_name only asks whether it
  // occurs.
  std::vector<std::string> names;
  for (const sxops::DocLine& line : lines.lines) {
    if (const auto* group = line.op_as<sxops::op::Group>()) names.push_back(group->name);
    if (const auto* pattern = line.op_as<sxops::op::Pattern>()) names.push_back(pattern->name);
  }
  return names;
}

// Tries the bare base first and then numbers from 2: with p and p2 taken, the result is p3. The
// loop ends because the list is finite.
std::string unique_name(const std::vector<std::string>& names, std::string_view base) {
  std::string name(base);
  for (int number = 2; std::ranges::count(names, name) > 0; ++number) {
    name = fmt::format("{}{}", base, number);
  }
  return name;
}

}  // namespace

// Each entry holds a label, the line to insert and a hint. The count is repeated in the header's
// extern declaration, so both change with the table; a count above the number of entries would
// leave blank ones at the end.
const std::array<OpTemplate, 9> sound_sources = {{
    {"Sine", "osc sine gain 0.5", "A pure tone; no pitch: the note's"},
    {"Square", "osc square gain 0.25", "Hollow and bright: chiptune leads; duty sets its width"},
    {"Saw", "osc saw gain 0.25", "Buzzy and full: basses, brass, strings through a filter"},
    {"Triangle", "osc triangle gain 0.4", "Soft and round: flutes, sub basses"},
    {"Glide", "osc square C5 to C3 over 0.2 gain 0.25", "A pitch sliding: lasers, jumps, drops"},
    {"FM bell", "osc sine fm 3.5 4 0 gain 0.4",
     "Frequency modulation whose brightness dies away: bells, electric pianos"},
    {"White noise", "noise white gain 0.4",
     "Hiss: hats, snares, wind, explosions through a filter"},
    {"Pink noise", "noise pink gain 0.5", "Softer noise: rain, surf, breath"},
    {"Retro noise", "noise white rate 4000 gain 0.4",
     "Noise that changes 4000 times a second: 8-bit drums and explosions, following the note"},
}};

// After `env`, two numbers make a one-shot, and four are attack, decay, sustain and release in
// that order. `filter` takes one cutoff, or two joined by `to` for a sweep.
const std::array<OpTemplate, 14> sound_shapers = {{
    {"Pluck", "env 0.002 0.25",
     "A one-shot: up at once, then dying away, whatever the note's length"},
    {"Ring out", "env 0.005 0.4 curve exp",
     "A one-shot falling exponentially, as a struck thing does"},
    {"Pad", "env 0.08 0.3 0.7 0.4",
     "Attack, decay, sustain, release: swells in, holds while the note does, fades"},
    {"Hold", "hold 0.5", "How long its note is held when it plays alone"},
    {"Lowpass", "filter lowpass 2000", "Darker: only what is below the cutoff passes"},
    {"Filter sweep", "filter lowpass 4000 to 300", "A cutoff closing over the sound: wah, zaps"},
    {"Highpass", "filter highpass 1500", "Thinner: only what is above the cutoff passes"},
    {"Bandpass", "filter bandpass 1200 q 2", "Only a band: telephone, snare bodies"},
    {"Gain", "gain 0.5", "Quieter or louder"},
    {"Distort", "distort 3", "Soft clipping: warmth at 2, fuzz at 10"},
    {"Crush", "crush 6 rate 8000", "Fewer levels and samples: lo-fi, 8-bit"},
    {"Tremolo", "tremolo 6 0.5", "Loudness wobbling"},
    {"Pan", "pan -0.3",
     "Place everything above to the left (−1) or the right (1): the sound becomes stereo"},
    {"Normalize", "normalize 0.9", "The loudest sample to 0.9"},
}};

// Reverb and Big hall insert the same op with other settings, so the label tells entries apart,
// not the op's word.
const std::array<OpTemplate, 5> sound_effects = {{
    {"Echo", "echo 0.25 0.4 mix 0.4", "Repeats a quarter second apart, each 40% as loud"},
    {"Reverb", "reverb 0.5", "A room"},
    {"Big hall", "reverb 0.85 mix 0.25", "A long tail"},
    {"Chorus", "chorus 0.4",
     "Copies a few milliseconds late, wobbling, the two sides apart: wider and fuller"},
    {"Reverse", "reverse", "Backwards: swells, reverse cymbals"},
}};

// Doubled braces are fmt's way of writing single ones. In a document without names this gives
// `group sound {` and `}` on two lines; if sound is taken, the group is called sound2.
std::string new_group_text(const SoundDocument& document) {
  return fmt::format("group {} {{\n}}", unique_name(block_names(document.lines()), "sound"));
}

// Group names count as well, so a group called p makes the new pattern p2.
std::string new_pattern_text(const SoundDocument& document) {
  return fmt::format("pattern {} 16 {{\n}}", unique_name(block_names(document.lines()), "p"));
}

// Patterns a and b give `song a b loop 0`; a bank without patterns gives `song loop 0`.
std::string song_text(const sxops::Bank& bank) {
  std::string text = "song";
  for (const sxops::Pattern& pattern : bank.patterns) text += ' ' + pattern.name;
  return text + " loop 0";
}

void add_sound_op(SoundDocument& document, std::string_view text) {
  // Read once, before the edit, and used again for the selection: the first inserted line lands at
  // this number, whereas the insertion line may have moved by then.
  const std::size_t line = document.insertion_line();
  document.insert_lines(line, text);
  document.set_selection(line);
}

}  // namespace quorvane
