// What a render reads of its document, and moving a render to another document that reads the same.
#include <optext/live_lines.h>

#include <algorithm>

#include "render_state.h"

namespace pxops {
namespace {

bool is_sdf(const std::variant<Op, std::string>& meaning) {
  const Op* op = std::get_if<Op>(&meaning);
  return op && op->is<SdfOp>();
}

// Lines with an op are compared by the op, and lines without one by their error message.
bool is_meaning_of(const std::variant<Op, std::string>& meaning, const Line& line) {
  if (const Op* op = line.op()) return std::get_if<Op>(&meaning) && std::get<Op>(meaning) == *op;
  const std::string* message = std::get_if<std::string>(&meaning);
  return message && *message == *line.problem();
}

}  // namespace

// Keeps copies of what the live lines mean, along with their indexes in ascending order, so the
// document itself may change afterwards.
RenderSource::RenderSource(const Document& document, size_t line_count)
    : default_palette_(uses_default_palette(document)),
      ran_every_line_(line_count >= document.lines.size()) {
  const size_t most = std::min(line_count, document.lines.size());
  lines_.reserve(most);
  meanings_.reserve(most);
  optext::for_each_live_line(document, line_count, [&](size_t index, const Line& line) {
    lines_.push_back(index);
    if (const Op* op = line.op()) {
      meanings_.emplace_back(*op);
    } else {
      meanings_.emplace_back(*line.problem());
    }
  });
}

// Lines may have moved as long as the same meanings come in the same order. The final count
// catches a document that ends early, and the bounds test one that goes on longer.
bool RenderSource::draws_like(const Document& document, size_t line_count) const {
  if (default_palette_ != uses_default_palette(document) ||
      ran_every_line_ != (line_count >= document.lines.size())) {
    return false;
  }
  size_t matched = 0;
  bool alike = true;
  optext::for_each_live_line(document, line_count, [&](size_t index, const Line& line) {
    // An `sdf` line must also keep its index, because errors of later lines quote its number in
    // their text, which move_to() does not rewrite.
    alike = alike && matched < meanings_.size() && is_meaning_of(meanings_[matched], line) &&
            (!is_sdf(meanings_[matched]) || lines_[matched] == index);
    ++matched;
  });
  return alike && matched == meanings_.size();
}

// Every line number in a render is that of a line that ran.
void RenderSource::move_to(const Document& document, size_t line_count, Render& render) {
  std::vector<size_t> now;
  now.reserve(lines_.size());
  optext::for_each_live_line(document, line_count,
                             [&](size_t index, const Line&) { now.push_back(index); });
  const auto moved = [&](size_t& line) {
    const auto found = std::ranges::lower_bound(lines_, line);
    if (found != lines_.end() && *found == line) line = now[found - lines_.begin()];
  };
  // Built anew, since the other document may have a different number of lines. Lines that did not
  // run stay empty.
  std::vector<std::optional<Rect>> drawn(document.lines.size());
  for (size_t i = 0; i < lines_.size(); ++i) drawn[now[i]] = render.drawn[lines_[i]];
  render.drawn = std::move(drawn);
  for (Group& group : render.groups) moved(group.line);
  for (Region& region : render.regions) moved(region.line);
  for (LineError& problem : render.problems) moved(problem.line);
  if (render.sdf) {
    moved(render.sdf->line);
    // The SDF output holds a region list of its own, whose line numbers have to move as well.
    for (Region& region : render.sdf->regions) moved(region.line);
  }
  // Replaced last, because the lookups above search the old numbers.
  lines_ = std::move(now);
}

}  // namespace pxops
