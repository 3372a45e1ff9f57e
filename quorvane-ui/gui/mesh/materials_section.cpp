// The inspector's list of the build's materials.
#include <fmt/format.h>

#include <unordered_map>

#include "gui/mesh/sections.h"
#include "gui/widgets/widgets.h"
#include "workspaces/mesh/edits.h"
#include "workspaces/mesh/materials.h"

namespace quorvane {
namespace {

constexpr ui::Vec2 gap{4, 3};
// Two of these, the cull drop-down and four gaps take 2 × 76 + 88 + 4 × 4 = 256, to which the
// colour button is added.
constexpr float number_width = 76;
constexpr float cull_width = 88;
// What a row needs besides its name to fit on one line.
constexpr float controls_width =
    ui::colour_button_size.x + 2 * number_width + cull_width + 4 * gap.x;
constexpr float name_padding = 12;

// The order is that of the values of `mxops::Cull`, as `cull_choice` casts the index back to the
// enum. A word added to `cull_words` without a text here would get an empty tooltip.
constexpr std::array<std::string_view, mxops::cull_words.size()> cull_help = {
    "Back faces are not drawn: closed shapes",
    "Only the inside shows: inside-out hulls, sky domes",
    "Both sides show: leaves, cloth, thin shells (their faces are drawn twice)",
};

// Its line is none for the material of a document without `mat` lines.
struct MaterialRow {
  mxops::Material material;
  std::optional<std::size_t> line;
};

std::vector<MaterialRow> material_rows(const MeshDocument& document) {
  std::unordered_map<std::string, std::optional<std::size_t>> lines;
  for (mxops::MaterialLine& mat : document.lines().materials()) {
    lines.emplace(std::move(mat.name), mat.line);
  }
  std::vector<MaterialRow> rows;
  for (const mxops::Material& material : document.result().materials) {
    rows.push_back({material, lines[material.name]});
  }
  return rows;
}

void colour_and_name(MeshDocument& document, const MaterialRow& row, float name_width) {
  const std::string& name = row.material.name;
  ui::Colour colour = row.material.colour;
  // The colour is set by material name and not by line, so it can be edited for a material that
  // has no `mat` line yet.
  if (ui::colour_edit("colour", colour)) {
    set_material_colour(document, name, colour, Gesture{"colour of " + name});
  }
  const ui::Column column(name_width);
  const bool selected = row.line && row.line == document.selection();
  // A row without a line can be clicked, but there is nothing to select.
  if (ui::selectable(name, selected, {.style = ui::style::monospace}) && row.line) {
    document.set_selection(row.line);
  }
}

bool fraction(std::string_view prefix, float& value, std::string_view help) {
  return ui::drag_value(prefix, value,
                        {.speed = 0.01,
                         .min = 0,
                         .max = 1,
                         .decimals = 2,
                         .prefix = prefix,
                         .tooltip = help,
                         .width = number_width})
      .changed;
}

void surface(MeshDocument& document, const MaterialRow& row) {
  // Without a line there is nothing to write to, and `$` words would not survive the writing.
  const bool writable = row.line && !mxops::uses_params(document.line(*row.line));
  const ui::Disabled disabled(!writable);
  const mxops::Material& material = row.material;
  // A scratch copy for the widgets to change. It starts from the built material, so a row without
  // a line still shows the values in effect.
  mxops::Mat mat{material.name, material.colour, material.roughness, material.metallic,
                 material.cull};
  bool dragged = fraction("rough ", mat.rough, "Roughness: 0 mirror-smooth, 1 chalk");
  // `|=` evaluates its right side whatever `dragged` holds, so this field is drawn in every frame.
  // With `||` it would vanish while the first one is being dragged.
  dragged |= fraction("metal ", mat.metal, "Metallic: 0 paint, wood, stone; 1 metal");
  const bool chosen = cull_choice(mat.cull, cull_width);
  if (!writable || !(chosen || dragged)) return;
  // The line's own op, so that nothing but the three values changes.
  const mxops::Mat* written = document.line(*row.line).op_as<mxops::Mat>();
  if (!written) return;
  mxops::Mat changed = *written;
  changed.rough = mat.rough;
  changed.metal = mat.metal;
  changed.cull = mat.cull;
  // A pick from the drop-down is written without a gesture. A drag carries the same gesture name
  // and line as the op editor's own fields.
  set_mesh_op(document, *row.line, changed,
              chosen ? std::nullopt : std::optional(Gesture{"op fields", *row.line}));
}

void material_row(MeshDocument& document, const MaterialRow& row, float name_width) {
  // The rows share widget names such as "colour", "rough" and "cull", so each needs an id scope of
  // its own.
  const ui::Id id(row.material.name);
  const ui::Row line(ui::Wrap::yes, gap);
  colour_and_name(document, row, name_width);
  surface(document, row);
}

}  // namespace

bool cull_choice(mxops::Cull& cull, float width) {
  bool picked = false;
  if (const ui::Menu menu = ui::combo("cull", fmt::format("cull {}", mxops::word(cull)), width)) {
    for (std::size_t i = 0; i < cull_help.size(); ++i) {
      const auto each = static_cast<mxops::Cull>(i);
      // The comparison reads `cull` as the loop goes, so after a pick the items still to come
      // compare with the new value.
      if (!ui::menu_item(mxops::word(each), {.tooltip = cull_help[i], .selected = each == cull}))
        continue;
      cull = each;
      picked = true;
    }
  }
  return picked;
}

void materials_section(MeshDocument& document) {
  ui::section_heading("Materials");
  const std::vector<MaterialRow> rows = material_rows(document);
  // One width serves all the rows, the widest name plus padding, so that the controls line up in
  // columns.
  float name_width = 0;
  for (const MaterialRow& row : rows) {
    const float width = ui::text_size(row.material.name, ui::style::monospace).x + name_padding;
    name_width = std::max(name_width, width);
  }
  const float room = ui::available_width();
  // In a narrow panel the name takes the rest of its line, and the surface wraps below it.
  const bool wraps = name_width + controls_width > room;
  // Leaves room for just the colour button and one gap beside the name, which pushes the first
  // surface control onto the next line.
  if (wraps) name_width = room - ui::colour_button_size.x - gap.x;

  for (const MaterialRow& row : rows) {
    material_row(document, row, name_width);
    if (wraps) ui::space(gap.y);
  }
  // Also true for an empty list, so the hint shows then as well.
  if (std::ranges::none_of(rows, [](const MaterialRow& row) { return row.line.has_value(); })) {
    ui::label("No mat lines: everything is \"default\". A colour set here adds one.",
              ui::style::weak);
  }
  if (ui::button("+ Material")) {
    set_material_colour(document, new_material_name(document), new_material_colour);
  }
}

}  // namespace quorvane
