/*
 * Draws three sections of the creature inspector from data passed in on each call. The skeleton
 * section is the only one that changes the document, by setting its selection; the other two only
 * read the creature and the atlas state.
 */
#include "gui/creature/inspector.h"

#include <fmt/format.h>

#include "gui/widgets/widgets.h"

namespace quorvane {
namespace {

constexpr std::string_view indent_level = "   ";
constexpr float row_padding = 12;
constexpr ui::Vec2 swatch_size{14, 14};
constexpr ui::TextStyle warning = ui::style::body.in(ui::theme::warning);

// Indented by its depth, but never so far that the name is pushed out of the panel.
std::string row_text(const BoneRow& bone) {
  const std::string text = fmt::format("{}  ·  {:.2f} m", bone.name, bone.length);
  // Held at zero or above, since converting a negative float to an unsigned integer is undefined.
  const float room = std::max(ui::available_width() - row_padding - ui::text_size(text).x, 0.0f);
  // Rounds down to whole indent levels: room 50 with levels 20 wide fits 2, so a bone at depth 5
  // gets 6 spaces, not 15.
  const auto fitting = static_cast<std::size_t>(room / ui::text_size(indent_level).x);
  return std::string(indent_level.size() * std::min(bone.depth, fitting), ' ') + text;
}

}  // namespace

void skeleton_section(CreatureDocument& document, std::span<const BoneRow> bones) {
  ui::section_heading("Skeleton");
  if (bones.empty()) return ui::label("No bones yet.", ui::style::weak);
  const ui::VisibleRows rows(bones.size(), ui::theme::control_height);
  for (const std::size_t row : rows.range()) {
    const BoneRow& bone = bones[row];
    const ui::Placed placed(rows.rect(row));
    const ui::Id id(row);
    // Two empty optionals compare equal, so without the first test a bone with no line of its own
    // would look selected whenever nothing is.
    const bool selected = bone.own_line && bone.own_line == document.selection();
    // A mirrored bone falls back to its twin's line. Clicking it selects that line, but the
    // highlight appears on the bone that owns the line.
    const std::optional<std::size_t> line = bone.own_line ? bone.own_line : bone.twin_line;
    const std::string_view help = bone.own_line ? "" : "Made by mirror: its .L twin's line";
    if (ui::selectable(row_text(bone), selected, {.tooltip = help}) && line) {
      document.set_selection(line);
    }
  }
}

void materials_section(const cxops::Creature& creature) {
  ui::section_heading("Materials");
  const ui::Grid grid("materials", 3, {8, 4}, ui::RowHeight::text);
  for (const mxops::Material& material : creature.materials) {
    ui::paint_swatch(ui::allocate(swatch_size), material.colour);
    ui::label(material.name);
    ui::label(optext::colour_text(material.colour), ui::style::weak_monospace);
  }
}

void texture_section(const CreatureWorkspace& workspace) {
  const cxops::Creature& creature = workspace.document.result();
  if (!creature.texture) return;
  ui::section_heading("Texture");
  ui::label(*creature.texture, ui::style::monospace);
  // At most one of these messages shows: the atlas if loaded, else its error, else the hint for a
  // creature that has no path yet.
  if (const auto& atlas = workspace.atlas.atlas()) {
    ui::label(fmt::format("{}×{}, {} regions; the creature uses {}.", atlas->width, atlas->height,
                          atlas->regions.size(), creature.region_names.size()),
              ui::style::weak);
  } else if (const auto& error = workspace.atlas.error()) {
    ui::label(*error, warning);
  } else if (!workspace.document.path()) {
    ui::label("Save the creature, or open it from its file, to find the atlas beside it.",
              ui::style::weak);
  }
  // Runs after any of the branches above, so missing names are listed below whichever message was
  // shown.
  for (const std::string& name : missing_creature_regions(workspace)) {
    ui::label(fmt::format("No region named \"{}\"", name), warning);
  }
}

}  // namespace quorvane
