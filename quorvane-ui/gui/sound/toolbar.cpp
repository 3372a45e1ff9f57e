/*
 * Draws playback, the menus that add lines, the settings of note entry, and the sizes in the room
 * that is left. The menus don't edit the document as they are drawn: a clicked item leaves its
 * text in a `Pick`, and add_menus inserts that once the last menu is done. The loop, octave, step
 * and instrument controls write straight into the view state.
 */
#include "gui/sound/toolbar.h"

#include <algorithm>
#include <array>
#include <span>

#include "gui/widgets/widgets.h"
#include "host/byte_size.h"
#include "workspaces/sound/add_ops.h"
#include "workspaces/sound/playback.h"
#include "workspaces/sound/time_line.h"

namespace quorvane {
namespace {

// The text to insert.
using Pick = std::optional<std::string>;

// A menu with a fixed list of items, each with its label, the text it inserts and its help.
struct ListMenu {
  std::string_view label;
  std::string_view tooltip;
  std::span<const OpTemplate> items;
};

constexpr std::array<ListMenu, 3> list_menus = {{
    {"+ Sound", "Add an oscillator or noise: they add up", sound_sources},
    {"+ Shape", "Add an envelope, a filter or a shaper: it changes everything above it",
     sound_shapers},
    {"+ Effect", "Add an echo or a room: the sound grows by its tail", sound_effects},
}};

void playback_controls(SoundWorkspace& sound, Host& host) {
  constexpr float width = 64;  // Holds either label, so that nothing moves when it changes.
  const bool playing = is_playing(sound.view, host);
  if (ui::button(playing ? "■ Stop" : "▶ Play",
                 {.tooltip = "Play what the view shows, or stop (Space)",
                  .selected = playing,
                  .width = width})) {
    // `playing` is read once for the frame, so a click does what the label said.
    playing ? stop_playing(sound.view, host) : play_view_or_explain(sound, host, 0);
  }
  ui::checkbox("Loop", sound.view.loop,
               "Play it over and over: music from its song's loop point, anything else whole");
}

// A submenu with an item for each block, which inserts `keyword` and that block's name.
template <class Blocks>
void block_submenu(Pick& pick, std::string_view label, const Blocks& blocks,
                   std::string_view keyword, std::string_view tooltip) {
  // With no blocks to name, the submenu is disabled. A block called kick under the keyword place
  // gives `place kick`.
  const ui::Menu menu = ui::submenu(label, !blocks.empty());
  if (!menu) return;
  for (const auto& block : blocks) {
    if (ui::menu_item(block.name, {.tooltip = tooltip}))
      pick = fmt::format("{} {}", keyword, block.name);
  }
}

// Gives the text of the item clicked in this frame, or nothing. The submenus loop over blocks of
// the document's result, so inserting is left to the caller and not done in the middle of a loop.
Pick sound_structure_menu(const SoundDocument& document) {
  const sxops::Bank& bank = document.result();
  Pick pick;
  if (ui::menu_item("New sound", {.tooltip = "A group: a sound of its own — an effect a game plays "
                                             "by name, or an instrument patterns play"})) {
    pick = new_group_text(document);
  }
  if (ui::menu_item(
          "New pattern",
          {.tooltip = "A tracker pattern of 16 rows; select a line in it to write in the grid"})) {
    pick = new_pattern_text(document);
  }
  block_submenu(pick, "Place sound", bank.groups, "place",
                "Mix the sound in; then set when, its pitch and its gain");
  block_submenu(pick, "Play phrase", bank.patterns, "play",
                "Inside a pattern: play this one there, repeated and transposed as you set");
  if (ui::menu_item("Song", {.tooltip = "Every pattern, in order, looping back to the first",
                             .enabled = !bank.patterns.empty()})) {
    pick = song_text(bank);
  }
  if (ui::menu_item("Tempo", {.tooltip = "Beats a minute for the patterns and songs below it"}))
    pick = "tempo 120";
  ui::separator();
  if (ui::menu_item("Comment", {.tooltip = "A note in the file; it does not ship"}))
    pick = "# note";
  return pick;
}

// Gathers one pick from the menus; if two were set in a frame, the later would win.
void add_menus(SoundDocument& document) {
  Pick pick;
  for (const ListMenu& list : list_menus) {
    if (const ui::Menu menu = ui::menu_button(list.label, {.tooltip = list.tooltip})) {
      for (const auto& [label, text, help] : list.items) {
        if (ui::template_item({label, text, help})) pick = text;
      }
    }
  }
  if (const ui::Menu menu = ui::menu_button(
          "+ Structure",
          {.tooltip = "Sounds, patterns, placing and playing them, the song, the tempo"})) {
    // Taken over only when set: an empty result would wipe out a pick from the lists above.
    if (Pick structure = sound_structure_menu(document)) pick = std::move(structure);
  }
  // Has to come after the menus, which read the document while they are drawn.
  if (pick) add_sound_op(document, *pick);
}

// No value stands for the channel's own instrument, which is also the first item of the list.
void instrument_choice(std::optional<std::string>& instrument, const sxops::Bank& bank) {
  constexpr std::string_view none = "the channel's";
  // The chosen group may have been renamed or deleted since. The choice is then dropped before its
  // name is shown or used for a note.
  if (instrument && std::ranges::count(bank.groups, *instrument, &sxops::Group::name) == 0)
    instrument.reset();
  const ui::Row together;
  ui::label("Instrument");
  const ui::Menu menu = ui::combo("instrument", instrument ? *instrument : none);
  if (!menu) return;
  if (ui::menu_item(none, {.tooltip = "New notes play the channel's last instrument",
                           .selected = !instrument})) {
    instrument.reset();
  }
  for (const sxops::Group& group : bank.groups) {
    if (ui::menu_item(group.name, {.selected = instrument == group.name})) instrument = group.name;
  }
}

void note_entry_settings(SoundWorkspace& sound) {
  constexpr double speed = 0.05;
  SoundViewState& view = sound.view;
  instrument_choice(view.instrument, sound.document.result());
  ui::drag_value("octave", view.octave,
                 {.speed = speed,
                  .min = 0,
                  .max = 8,
                  .prefix = "octave ",
                  .tooltip = "The octave Z plays (Q plays the one above)"});
  // At 0 the cursor stays on the row where the note was written.
  ui::drag_value("step", view.step,
                 {.speed = speed,
                  .min = 0,
                  .max = 16,
                  .prefix = "step ",
                  .tooltip = "Rows the cursor moves down after a note"});
}

// On two small lines, in a window too narrow for one.
void stacked_status(std::string_view figures, std::string_view percent) {
  constexpr ui::TextStyle figures_style = ui::style::small.in(ui::theme::weak_text);
  constexpr ui::TextStyle percent_style = ui::style::strong.sized(11).in(ui::theme::good);
  // As wide as `figures` alone, which should therefore be the wider line: both are painted
  // leftwards from the area's right edge.
  const ui::Vec2 size{ui::text_size(figures, figures_style).x, ui::theme::control_height};
  const ui::Rect rect = ui::area("size", size).rect;
  // Both lines hang on this point: the percentage sits above it and the figures below.
  const ui::Vec2 middle{rect.right, rect.centre().y};
  ui::paint::text(middle, ui::anchor::bottom_right, percent, percent_style);
  ui::paint::text(middle, ui::anchor::top_right, figures, figures_style);
}

// Takes one of three forms: the ops size alone while a render is pending, two labels side by side,
// or two small lines if the labels don't fit. The room is measured before the right-aligned layout
// begins.
void size_status(const SoundSizeReport& size) {
  const float room = ui::available_width() - 2 * ui::theme::spacing.x;
  const ui::RightAligned right;
  const std::string ops = fmt::format("ops {} zipped", byte_size_text(size.ops.text.zipped));
  // The length, the .wav size and the tooltip wait until the render is done.
  if (size.pending) return ui::label("rendering… · " + ops, ui::style::weak);

  const std::string figures = fmt::format("{} · {} · .wav {}", clock_text(size.seconds), ops,
                                          byte_size_text(size.wav_bytes));
  const std::string percent =
      fmt::format("{:.2f}% of .wav", percent_of(size.ops.text.zipped, size.wav_bytes));
  // With 300 points of room, figures of 220 and a percentage of 90 come to 310, and are stacked.
  if (ui::text_size(figures).x + ui::text_size(percent, ui::style::strong).x > room) {
    stacked_status(figures, percent);
  } else {
    ui::label(figures, ui::style::weak);
    ui::label(percent, ui::style::strong.in(ui::theme::good));
  }
  ui::tooltip(size_report_text(size));
}

}  // namespace

// The size goes last, since its form depends on the width that the rest leaves over. The report
// comes from the caller, so a line added by the menus in this call is not counted in it yet.
void sound_toolbar(SoundWorkspace& sound, Host& host, const SoundSizeReport& size) {
  playback_controls(sound, host);
  ui::separator();
  add_menus(sound.document);
  ui::separator();
  note_entry_settings(sound);
  size_status(size);
}

}  // namespace quorvane
