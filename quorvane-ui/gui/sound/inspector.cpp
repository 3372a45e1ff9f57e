/*
 * Draws three sections from top to bottom: the selected line's fields, the sounds and patterns of
 * the document's result, and the size figures. A field edit is made on a copy of the op and goes
 * back to the document through `set_line_op`. Jump buttons and list entries just move the
 * document's selection, and since the fields are drawn first, they follow a click in the lists at
 * the next call.
 */
#include "gui/sound/inspector.h"

#include <algorithm>
#include <cmath>

#include "gui/frame/size_table.h"
#include "gui/widgets/widgets.h"
#include "workspaces/sound/playback.h"
#include "workspaces/sound/target.h"

namespace quorvane {
namespace {

namespace op = sxops::op;

// Hertz and the like move faster than gains and seconds.
double drag_speed(float value) { return std::abs(value) < 100 ? 0.005 : 1.0; }

// `choice` and `number` get references into `edited`, so the op must outlive the grid; the one
// `changed` at the end answers for all the fields together.
bool op_fields(sxops::Op& edited) {
  ui::FieldGrid fields("fields");
  if (auto* osc = edited.as<op::Osc>()) fields.choice("wave", sxops::wave_words, osc->wave);
  if (auto* noise = edited.as<op::Noise>())
    fields.choice("colour", sxops::noise_words, noise->kind);
  if (auto* filter = edited.as<op::Filter>())
    fields.choice("kind", sxops::filter_words, filter->kind);
  for (const sxops::DecimalField& field : edited.decimal_fields()) {
    // The speed follows the present value: 0.5 moves by 0.005, 440 by 1, and the switch comes at
    // 100 in either sign.
    fields.number(field.label, *field.value, {.speed = drag_speed(*field.value)});
  }
  for (const sxops::WholeField& field : edited.whole_fields()) {
    fields.number(field.label, *field.value,
                  {.speed = 0.1,
                   .min = static_cast<double>(field.lowest),
                   .max = static_cast<double>(field.highest)});
  }
  return fields.edit().changed;
}

void placement_note(const SoundDocument& document, const std::string& name) {
  // Counts `Place` lines that are not switched off, so a sound that is placed only by lines that
  // are off reads "Placed 0 times".
  const auto count = std::ranges::count_if(document.lines().lines, [&](const sxops::DocLine& line) {
    const auto* place = line.op_as<op::Place>();
    return place && !line.off && place->name == name;
  });
  ui::label(fmt::format("Placed {} time{}; patterns play it as an instrument. Its lines make the "
                        "sound, heard alone.",
                        count, count == 1 ? "" : "s"),
            ui::style::weak);
}

// A button that selects the first `Block` line with that name, if there is one.
template <class Block>
void jump_button(SoundDocument& document, std::string_view noun, const std::string& name) {
  // Stops at the first match, so a repeated name still gives one button, and a name without a
  // block gives none.
  for (std::size_t i = 0; i < document.line_count(); ++i) {
    const auto* block = document.line(i).op_as<Block>();
    if (!block || block->name != name) continue;
    if (ui::button(fmt::format("Edit {} {}", noun, name))) document.set_selection(i);
    return;
  }
}

void selected_op(SoundDocument& document) {
  const auto index = document.selection();
  if (!index || !document.line(*index).op()) return;
  // A copy, so that the document changes through `set_line_op` alone and an untouched op writes
  // nothing.
  sxops::Op edited = *document.line(*index).op();
  const ui::Id line(*index);
  if (op_fields(edited)) {
    // The decimal fields are offered without limits, so the op is brought into range here, before
    // it is written.
    edited.clamp();
    document.set_line_op(*index, edited, Gesture{"fields", *index});
  }
  if (const auto* group = edited.as<op::Group>()) placement_note(document, group->name);
  if (const auto* place = edited.as<op::Place>())
    jump_button<op::Group>(document, "sound", place->name);
  if (const auto* play = edited.as<op::Play>())
    jump_button<op::Pattern>(document, "pattern", play->name);
}

void block_lists(SoundDocument& document, Host& host) {
  const sxops::Bank& bank = document.result();
  // Read once before the lists, so a click partway down does not move the highlight within the
  // same pass.
  const RenderTarget selected = selected_block(document);
  const auto entry = [&](std::string_view text, std::size_t line) {
    // A `Whole` target stands for no block, so its line is not compared.
    const bool is_selected = selected.kind != RenderTarget::Kind::Whole && selected.line == line;
    if (ui::selectable(text, is_selected)) document.set_selection(line);
  };

  if (!bank.groups.empty()) ui::section_heading("Sounds");
  for (const sxops::Group& group : bank.groups) {
    const ui::Row row;
    if (ui::button("▶", {.tooltip = "Hear it alone, at C4", .small = true})) {
      preview_note(document, host, group.name, sxops::middle_c);
    }
    entry(group.name, group.line);
  }
  if (!bank.patterns.empty()) ui::section_heading("Patterns");
  for (const sxops::Pattern& pattern : bank.patterns) {
    entry(fmt::format("{}  ·  {} rows  ·  {} channels", pattern.name, pattern.row_count,
                      pattern.channels),
          pattern.line);
  }
}

void size_section(const SoundSizeReport& size) {
  ui::section_heading("Size");
  size_table(size_rows(size));
  // The ratio is left out while the sizes are pending.
  if (!size.pending) {
    ui::label(fmt::format("The ops are {:.2f}% of the .wav.",
                          percent_of(size.ops.text.zipped, size.wav_bytes)),
              ui::style::body.in(ui::theme::good));
  }
  if (size.peak > 1) {
    ui::label("It is louder than 1 and will clip: lower a gain, or end with normalize.",
              ui::style::body.in(ui::theme::warning));
  }
}

}  // namespace

void sound_inspector(SoundWorkspace& sound, Host& host, const SoundSizeReport& size) {
  selected_op(sound.document);
  block_lists(sound.document, host);
  size_section(size);
}

}  // namespace quorvane
