/*
 * Parses documents and answers what holds at a given line: the colour, the thickness or the
 * enclosing group. Nothing is remembered between queries; each walks the document from its start.
 * Settings, palette and export go through `optext::for_each_live_op`, while `group_of` scans the
 * lines itself.
 */
#include <optext/live_lines.h>
#include <pxops/document.h>

#include <utility>

namespace pxops {
namespace {

// The last op of a kind that a group's `}` takes back, among those in effect before `line`.
template <class Setting>
const Setting* setting_at(const Document& document, size_t line) {
  const Setting* current = nullptr;
  // Two kinds of nothing: no value means that no group is open, and a null pointer means that one
  // opened before any such op. In the second case `}` must restore null; in the first it changes
  // nothing.
  std::optional<const Setting*> outside_group;
  optext::for_each_live_op(document, line, [&](size_t, const Op& op) {
    if (op.is<Setting>()) current = op.as<Setting>();
    if (op.is<GroupOp>()) outside_group = current;
    if (op.is<EndOp>()) current = std::exchange(outside_group, std::nullopt).value_or(current);
  });
  return current;
}

}  // namespace

optext::Nesting Language::nesting(const Op& op) {
  if (op.is<GroupOp>()) return optext::Nesting::Opens;
  return op.is<EndOp>() ? optext::Nesting::Closes : optext::Nesting::None;
}

Line parse_line(std::string_view text) { return Line::parse(text); }

Document Document::parse(std::string_view text) { return {{parse_lines(text)}}; }

std::string Document::export_text() const {
  std::string text;
  optext::for_each_live_op(*this, all_lines, [&](size_t, const Op& op) {
    text += op.text();
    // Cuts two characters without looking, so the text of a `GroupOp` must end in this suffix.
    if (op.is<GroupOp>()) text.resize(text.size() - std::string_view(" {").size());
    text += '\n';
  });
  return text;
}

std::vector<PaletteEntry> Document::palette() const {
  std::vector<PaletteEntry> entries;
  optext::for_each_live_op(*this, all_lines, [&](size_t index, const Op& op) {
    if (const auto* pal = op.as<PalOp>()) entries.push_back({pal->name, index, pal->colour});
  });
  return entries;
}

std::optional<ColourRef> Document::colour_at(size_t line) const {
  const auto* color = setting_at<ColorOp>(*this, line);
  return color ? std::optional(color->colour) : std::nullopt;
}

int32_t Document::thickness_at(size_t line) const {
  const auto* thickness = setting_at<ThicknessOp>(*this, line);
  return thickness ? thickness->n : 1;
}

std::optional<size_t> Document::group_of(size_t line) const {
  std::optional<size_t> group;
  for (size_t index = 0; index < lines.size() && index <= line; ++index) {
    if (lines[index].op_as<GroupOp>()) group = index;
    if (lines[index].op_as<EndOp>() && index < line) group.reset();
  }
  return group;
}

}  // namespace pxops
