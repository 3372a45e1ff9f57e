/*
 * Draws a row of framed strips, one for each mixed sound and a last one for the shared effects,
 * inside a horizontal scroll area. Each strip edits a copy of its values and returns an op if the
 * user changed something. `strip_row` passes on at most one op, and `mixer_strips` writes it to
 * the document once the row is drawn. Mute and solo act on the mixer's own state instead and give
 * no op.
 */
#include "gui/sound/mixer_strips.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gui/sound/colours.h"
#include "gui/widgets/widgets.h"

namespace quorvane {
namespace {

namespace paint = ui::paint;
namespace style = ui::style;

constexpr float strip_width = 92;
constexpr float effects_width = 147.2f;
constexpr float frame_margin = 4;
constexpr float frame_gap = ui::theme::spacing.x;
constexpr float row_pitch = 20;
constexpr float row_height = 18;
constexpr float field_width = 52;
constexpr float shortest_fader = 120;
// That is 160 for the rows, 8 for the frame's margins and 10 left over.
constexpr float room_beside_fader = 178;  // Of the area's height, a scroll bar included.
// The eight rows are the name, mute and solo, the five fields, and the level's text. The fader's
// own gap of 2 is made up by the last row, which needs none below it.
constexpr float height_beside_fader = 8 * row_pitch;

constexpr ui::Colour empty_meter_colour = ui::rgb(0x1c1c1c);
constexpr float overload_level = 0.99f;

// One editable row of a strip. The member pointer lets a single loop read and write any of the
// values.
struct StripField {
  std::string_view label;
  float sxops::Strip::*value;
  double lowest;
  double highest;
  double speed;
  std::string_view tooltip;
  bool resets = false;
};

constexpr std::array<StripField, 5> strip_fields = {{
    {"rev", &sxops::Strip::reverb, 0, 1, 0.005, "How much goes to the shared reverb"},
    {"echo", &sxops::Strip::echo, 0, 1, 0.005, "How much goes to the shared echo"},
    {"chor", &sxops::Strip::chorus, 0, 1, 0.005, "How much goes to the shared chorus"},
    {"pan", &sxops::Strip::pan, -1, 1, 0.01, "−1 left, 0 the middle, 1 right"},
    {"pitch", &sxops::Strip::pitch, -48, 48, 0.05,
     "Semitones its notes move (fractions fine-tune); the timing stays. Double-click: 0", true},
}};

// Takes the next row off the top of a strip.
ui::Rect next_row(ui::Rect& rest, float height = row_height) {
  const ui::Rect row{rest.left, rest.top, rest.right, rest.top + height};
  // Leaves 2 points below a row of any height, the fader's included.
  rest.top += height + row_pitch - row_height;
  return row;
}

void row_label(const ui::Rect& row, std::string_view text, const ui::TextStyle& look) {
  paint::text({row.left, row.centre().y}, ui::anchor::left_centre, text, look, row.width());
}

// A double click sets the value to 0, where the editor reports one.
bool changed_or_reset(const ui::Edit& edit, float& value) {
  // A double click counts as a change even if the value was 0 already.
  if (edit.double_clicked) value = 0;
  return edit.changed || edit.double_clicked;
}

bool field_row(const ui::Rect& row, std::string_view label, float& value,
               ui::NumberOptions options) {
  row_label(row, label, style::weak);
  options.width = field_width;
  options.height = row.height();
  const ui::Placed placed({row.right - field_width, row.top, row.right, row.bottom});
  return changed_or_reset(ui::drag_value(label, value, options), value);
}

void name_row(SoundWorkspace& sound, const sxops::Group& group, const ui::Rect& row) {
  const bool heard = sound.mixer.is_heard(group.name);
  row_label(row, group.name, style::strong.in(heard ? ui::theme::text : absent_colour));
  if (ui::area_at("name", row).clicked()) sound.document.set_selection(group.line);
  ui::tooltip(group.name + ": click to select its sound");
}

void mute_solo_row(MixerState& mixer, const std::string& name, const ui::Rect& row) {
  // A strip 92 wide gives two buttons of 44 with 4 between them.
  const float width = (row.width() - frame_margin) / 2;
  const auto toggle = [&](float left, std::string_view text, SoundNames& names,
                          std::string_view tooltip) {
    const ui::Placed placed({left, row.top, left + width, row.bottom});
    if (ui::button(text, {.tooltip = tooltip,
                          .selected = names.contains(name),
                          .small = true,
                          .width = width})) {
      toggle_name(names, name);
    }
  };
  toggle(row.left, "M", mixer.muted, "Mute: not heard (the file is not changed)");
  toggle(row.right - width, "S", mixer.soloed, "Solo: only the soloed strips are heard");
}

bool level_slider(float& db, const ui::Rect& room) {
  constexpr float left_of_centre = 15;  // Centres the slider and its meter together.
  const ui::Placed placed({room.centre().x - left_of_centre, room.top, room.right, room.bottom});
  // The slider works on a copy raised to its lowest mark, so a level below the range is kept as it
  // is until the user moves the slider.
  float shown = std::max(db, lowest_strip_db);
  const ui::Edit edit = ui::slider("level", shown,
                                   {.min = lowest_strip_db,
                                    .max = highest_strip_db,
                                    .decimals = 1,
                                    .length = room.height(),
                                    .axis = ui::Axis::vertical,
                                    .tooltip = "Level, in decibels (double-click: 0 dB)"});
  if (edit.changed) db = shown;
  // Comes after the copy back, so that a double click ends at 0 dB whatever the slider reported.
  return changed_or_reset(edit, db);
}

void paint_meter(const ui::Rect& slider, float level, ui::Colour colour) {
  ui::Rect meter{slider.right + 6, slider.top, slider.right + 12, slider.bottom};
  paint::fill(meter, empty_meter_colour);
  // The bar grows from the bottom: a level of 0.5 colours the lower half, and 0 leaves it empty
  // and unpainted.
  meter.top = meter.bottom - meter.height() * level;
  if (!meter.empty()) paint::fill(meter, level > overload_level ? ui::theme::error : colour);
}

// Gives the `fader` op to write, if the user changed the strip.
std::optional<sxops::Op> mixer_strip(SoundWorkspace& sound, const sxops::Group& group,
                                     ui::Colour colour, float meter_level, ui::Rect rest) {
  // Labels such as "rev" recur in every strip, so the group's name sets their ids apart.
  const ui::Id id(group.name);
  // Must be worked out before `next_row` starts to shorten `rest`.
  const float fader_length = rest.height() - height_beside_fader;
  paint::fill({rest.left, rest.top - 3, rest.right, rest.top - 0.5f}, colour);
  name_row(sound, group, next_row(rest));
  mute_solo_row(sound.mixer, group.name, next_row(rest));

  sxops::Strip strip = strip_of(group);
  bool changed = false;
  for (const StripField& field : strip_fields) {
    // `|=` evaluates the row even if an earlier one changed; a short-circuiting `||` would leave
    // the later rows undrawn for that frame.
    changed |= field_row(next_row(rest), field.label, strip.*field.value,
                         {.speed = field.speed,
                          .min = field.lowest,
                          .max = field.highest,
                          .decimals = 2,
                          .tooltip = field.tooltip,
                          .resets = field.resets});
  }
  changed |= level_slider(strip.db, next_row(rest, fader_length));
  // `last_rect` has to be read straight after the slider, before another widget replaces it.
  paint_meter(ui::last_rect(), meter_level, colour);
  // Rounded before both uses, so the level shown and the op written agree.
  strip = rounded_strip(strip);
  paint::text(next_row(rest).centre(), ui::anchor::centre, level_text(strip));
  if (!changed) return std::nullopt;
  return sxops::op::Fader{group.name, strip};
}

// Gives the `bus` op to write, if the user changed one.
std::optional<sxops::Op> shared_effects_strip(const sxops::Bank& bank, ui::Rect rest) {
  std::optional<sxops::Op> written;
  row_label(next_row(rest), "shared effects", style::strong.in(ui::theme::text));
  for (const sxops::Bus& bus : bank.buses) {
    const std::string_view word = sxops::bus_words[bus.index()];
    const ui::Id id(word);
    rest.top += frame_margin;
    row_label(next_row(rest), word, style::strong.in(ui::theme::weak_text));
    // The op holds a copy of the bus, and its fields point into that copy, so the bank stays
    // untouched.
    sxops::Op op = sxops::op::Bus{bus};
    bool changed = false;
    for (const sxops::DecimalField& field : op.decimal_fields()) {
      changed |= field_row(next_row(rest), field.label, *field.value, {.speed = 0.005});
    }
    if (!changed) continue;
    // The fields above set a speed but no limits, so the range is enforced here.
    op.clamp();
    written = std::move(op);
  }
  return written;
}

// Outlines a strip at the left of `rest`, and gives its inside.
ui::Rect next_frame(ui::Rect& rest, float width) {
  // The right edge is rounded, so the next frame starts from a whole number plus the gap.
  const ui::Rect frame{rest.left, rest.top, std::round(rest.left + width + 2 * frame_margin),
                       rest.bottom};
  rest.left = frame.right + frame_gap;
  paint::outline(frame, ui::theme::outline, 1, 2);
  return frame.shrunk(frame_margin);
}

std::optional<sxops::Op> strip_row(SoundWorkspace& sound, const ShownSound& shown,
                                   const std::vector<std::size_t>& mixed, float area_height) {
  const sxops::Bank& bank = sound.document.result();
  // An area 400 high gives a fader of 222. Below 298 the fader stays at 120 and the row becomes
  // taller than the area.
  const float fader_length = std::max(area_height - room_beside_fader, shortest_fader);
  const float width =
      static_cast<float>(mixed.size()) * (strip_width + 2 * frame_margin + frame_gap) +
      effects_width + 2 * frame_margin;
  // Centres the row; one wider than the room starts at the left edge and is scrolled.
  const float indent = std::max(std::floor((ui::available_width() - width) / 2), 0.0f);
  ui::Rect rest =
      ui::allocate({indent + width, height_beside_fader + fader_length + 2 * frame_margin});
  rest.left += indent;

  std::optional<sxops::Op> written;
  for (std::size_t i = 0; i < mixed.size(); ++i) {
    // Without a play head the meters rest at 0. `render` must be set whenever there is a play
    // head.
    const float level = shown.play_head ? shown.render->meter_level(mixed[i], *shown.play_head) : 0;
    // Runs for every strip even once there is an op, since this call also draws the strip; if
    // several change in one frame, the last wins.
    if (auto op = mixer_strip(sound, bank.groups[mixed[i]], strip_colour(i), level,
                              next_frame(rest, strip_width))) {
      written = std::move(op);
    }
  }
  if (auto op = shared_effects_strip(bank, next_frame(rest, effects_width)))
    written = std::move(op);
  return written;
}

}  // namespace

void mixer_strips(SoundWorkspace& sound, const ShownSound& shown, const ui::Rect& area) {
  // These are indices into the current result's groups, so they must be used before the edit below
  // replaces it.
  const std::vector<std::size_t> mixed = sound.document.result().mixed_sounds();
  const ui::Placed placed(area);
  if (mixed.empty()) {
    ui::label(
        "No sound is played by the song yet: the mixer has a strip for each sound a pattern "
        "plays or the top level places.",
        style::weak);
    return;
  }
  const ui::ScrollArea scroll("strips", {.horizontal = true});
  // Written after the row, which reads the bank that the edit replaces.
  if (const auto op = strip_row(sound, shown, mixed, area.height())) {
    set_mix_line(sound.document, *op, Gesture{"mixer"});
  }
}

}  // namespace quorvane
