/*
 * Edits `mat` lines by material name. A colour change searches the document's live materials, then
 * either rewrites the line found or inserts a new one, all inside a single document edit that
 * carries the gesture. Names for new materials are chosen from the last build's result instead of
 * from the lines.
 */
#include "workspaces/mesh/materials.h"

#include <algorithm>
#include <utility>

namespace quorvane {
namespace {

std::size_t after_version_line(const mxops::Document& document) {
  for (std::size_t i = 0; i < document.lines.size(); ++i) {
    if (document.lines[i].op_as<mxops::Mxop>()) return i + 1;
  }
  // Without a version line the new material goes to the very top.
  return 0;
}

// "mat NAME COLOUR ..." with only its third word changed.
std::string with_colour_word(std::string_view line, optext::Colour colour) {
  const std::string_view word = optext::split_words(optext::read_line(line).op).at(2);
  // The word is a slice of `line`, so the difference of the pointers is its offset: 9 in "mat wood
  // #808080".
  const auto start = static_cast<std::size_t>(word.data() - line.data());
  return std::string(line).replace(start, word.size(), optext::colour_text(colour));
}

void recolour(mxops::Document& document, std::size_t index, optext::Colour colour) {
  mxops::Line& line = document.lines[index];
  if (mxops::uses_params(line)) {
    // An op holds values, not `$` words, so setting one here would lose them. The text is patched
    // instead and parsed again with the current parameter values.
    line = mxops::parse_line(with_colour_word(line.text, colour), document.param_values());
    return;
  }
  // The line must hold a `mat` op, or this dereferences null; the caller takes its index from the
  // document's materials.
  mxops::Mat mat = *line.op_as<mxops::Mat>();
  mat.colour = colour;
  document.set_op(index, mat);
}

}  // namespace

void set_material_colour(MeshDocument& document, const std::string& name, optext::Colour colour,
                         std::optional<Gesture> gesture) {
  const auto change = [&](mxops::Document& lines) {
    const std::vector<mxops::MaterialLine> materials = lines.materials();
    const auto found = std::ranges::find(materials, name, &mxops::MaterialLine::name);
    if (found != materials.end()) return recolour(lines, found->line, colour);
    const std::size_t position =
        materials.empty() ? after_version_line(lines) : materials.back().line + 1;
    lines.lines.insert(lines.lines.begin() + static_cast<std::ptrdiff_t>(position),
                       mxops::Line::from_op(mxops::Mat{name, colour}, false, std::nullopt, 0));
  };
  document.edit(change, std::move(gesture));
}

std::string new_material_name(const MeshDocument& document) {
  const std::vector<mxops::Material>& materials = document.result().materials;
  // Three materials make "m3" the first try, then "m4" if that is taken. The list is finite, so a
  // free name is found.
  for (std::size_t number = materials.size();; ++number) {
    std::string name = "m" + std::to_string(number);
    if (std::ranges::find(materials, name, &mxops::Material::name) == materials.end()) return name;
  }
}

}  // namespace quorvane
