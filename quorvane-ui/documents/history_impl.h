// The members of DocumentHistory, for the source files that instantiate it.
#pragma once

#include <optext/document.h>

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "documents/history.h"
#include "documents/starters.h"
#include "host/out_of_memory.h"

namespace quorvane {

// Kind::line_info for a language that parses its lines.
template <class Language, class IsSetup>
LineInfo parsed_line_info(const optext::Line<Language>& line, IsSetup is_setup) {
  // An op comes first, and one that is switched off still counts as Op, with `off` set.
  if (const auto* op = line.op()) {
    return {.kind = LineInfo::Kind::Op,
            .off = line.off,
            .setup = is_setup(*op),
            .closes_group = line.nesting() == optext::Nesting::Closes};
  }
  if (const std::string* message = line.problem()) return {LineInfo::Kind::Error, *message};
  const bool is_comment = std::holds_alternative<optext::Comment>(line.content);
  return {is_comment ? LineInfo::Kind::Comment : LineInfo::Kind::Blank};
}

// The alternatives are named by the caller and Op is deduced. An empty list gives false.
template <class... Kinds, class Op>
bool is_one_of(const Op& op) {
  return (std::holds_alternative<Kinds>(op) || ...);
}

// How many elements two lists have in common at their start, and of the others at their end.
template <class A, class B, class Equal>
std::pair<std::size_t, std::size_t> common_ends(const A& a, const B& b, Equal equal) {
  // Both counts together stay within the shorter list, so no element is counted twice. For "a a"
  // against "a a a" the head takes 2 and the tail 0, which leaves the last "a" as the new one.
  const std::size_t shorter = std::min(a.size(), b.size());
  std::size_t head = 0;
  while (head < shorter && equal(a[head], b[head])) ++head;
  std::size_t tail = 0;
  while (head + tail < shorter && equal(a[a.size() - 1 - tail], b[b.size() - 1 - tail])) ++tail;
  return {head, tail};
}

// `index` may equal the size, which gives the end, but must not exceed it.
template <class List>
auto position_in(List& list, std::size_t index) {
  return list.begin() + static_cast<std::ptrdiff_t>(index);
}

template <class Kind>
DocumentHistory<Kind>::DocumentHistory() : WorkspaceDocument(Kind::workspace) {
  load(starter_text(Kind::workspace), std::nullopt);
}

template <class Kind>
void DocumentHistory<Kind>::load(std::string_view text, std::optional<std::string> path) {
  // Parsing and the snapshot come before any member changes, so if either throws, the old document
  // is still whole.
  Lines parsed = Lines::parse(text);
  current_ = snapshot_of(parsed, {});
  lines_ = std::move(parsed);
  undo_.clear();
  redo_.clear();
  // Back to the kind's defaults: whatever a workspace had put into the environment has to be set
  // again after a load.
  environment_ = {};
  restart(std::move(path));
}

template <class Kind>
auto DocumentHistory<Kind>::evaluate(std::size_t upto) const -> Evaluation {
  auto evaluated = catch_out_of_memory([&] { return environment_.evaluate(lines_, upto); });
  if (evaluated) return std::move(*evaluated);
  Evaluation empty{};
  (empty.*Kind::problems).push_back({.message = evaluated.error(), .line = 0});
  return empty;
}

template <class Kind>
void DocumentHistory<Kind>::edit(const std::function<void(Lines&)>& change,
                                 std::optional<Gesture> gesture) {
  const auto always = [&](Lines& changed) {
    change(changed);
    return true;
  };
  try_edit(always, std::move(gesture));
}

template <class Kind>
bool DocumentHistory<Kind>::try_edit(const std::function<bool(Lines&)>& change,
                                     std::optional<Gesture> gesture) {
  std::optional<Snapshot> changed;
  // `change` works directly on lines_, while current_ still holds the state before it. Both ways
  // of failing rebuild the lines from there, and the redo history is not touched until the change
  // has succeeded.
  try {
    if (change(lines_)) changed = snapshot_of(lines_, current_);
    // A change that joins the last step pushes nothing: the snapshot from before the gesture is
    // already on the stack, so one undo takes back the whole gesture.
    if (changed && !joins_last_step(gesture)) undo_.push_back(current_);
  } catch (...) {
    lines_ = {};  // What failed may have been an allocation: make room first.
    lines_ = lines_of(current_);
    throw;
  }
  if (!changed) {
    lines_ = lines_of(current_);
    return false;
  }
  if (undo_.size() > max_undo_steps) undo_.pop_front();
  redo_.clear();
  // Needs both snapshots, so it runs before current_ is replaced.
  const ChangedRegion region = changed_text(current_, *changed);
  current_ = std::move(*changed);
  commit(region, std::move(gesture));
  return true;
}

template <class Kind>
void DocumentHistory<Kind>::insert_text(Lines& lines, std::size_t position, std::string_view text) {
  std::vector<Line> added;
  for (const std::string_view piece : optext::split_lines(text)) {
    added.push_back(Kind::parse_line(piece));
  }
  // Gives the empty last line its place: "a\n" inserts "a" and a blank line, and an empty text
  // inserts one blank line.
  if (text.empty() || text.ends_with('\n')) added.push_back(Kind::parse_line(""));
  // A position beyond the end appends.
  lines.lines.insert(position_in(lines.lines, std::min(position, lines.lines.size())),
                     std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

template <class Kind>
void DocumentHistory<Kind>::insert_lines(std::size_t position, std::string_view text) {
  edit([&](Lines& changed) {
    insert_text(changed, position, text);
    changed.reindent();
  });
}

template <class Kind>
void DocumentHistory<Kind>::replace_line(std::size_t index, std::string_view text) {
  if (index >= line_count()) return;
  edit([&](Lines& changed) {
    changed.lines[index] = Kind::parse_line(text);
    changed.reindent();
  });
}

template <class Kind>
void DocumentHistory<Kind>::delete_lines(std::size_t first, std::size_t count) {
  if (first >= line_count() || count == 0) return;
  // `count` is cut to what remains before it is added, so a huge one cannot overflow: with 10
  // lines, first 8 and the largest count, the end is 8 + 2 = 10.
  const std::size_t end = first + std::min(count, line_count() - first);
  edit([&](Lines& changed) {
    changed.lines.erase(position_in(changed.lines, first), position_in(changed.lines, end));
    changed.reindent();
  });
  set_selection(first > 0 ? first - 1 : 0);
}

template <class Kind>
void DocumentHistory<Kind>::move_line(std::size_t from, std::size_t to) {
  if (from == to || std::max(from, to) >= line_count()) return;
  edit([&](Lines& changed) {
    Line moved = std::move(changed.lines[from]);
    changed.lines.erase(position_in(changed.lines, from));
    // `to` counts after the removal, so it is where the line ends up: moving A from 0 to 2 in A B
    // C D leaves B C D, then B C A D. The last index is then the end of the shortened list, which
    // insert accepts.
    changed.lines.insert(position_in(changed.lines, to), std::move(moved));
    changed.reindent();
  });
  set_selection(to);
}

template <class Kind>
bool DocumentHistory<Kind>::toggle_line(std::size_t index, LineSwitch state) {
  if (index >= line_count()) return false;
  const LineInfo info = line_info(index);
  if (info.kind != LineInfo::Kind::Op || info.closes_group) return false;
  // Flip reads the present state, while the other values set one outright. The result is true even
  // when the line was already in that state.
  const bool off = state == LineSwitch::Flip ? !info.off : state == LineSwitch::Off;
  edit([&](Lines& changed) { changed.set_off(index, off); });
  return true;
}

template <class Kind>
void DocumentHistory<Kind>::apply_text_buffer() {
  const std::string& typed = text_buffer();
  // The whole buffer is parsed again, yet the snapshot shares the lines whose content is
  // unchanged, so a keystroke does not store the document anew.
  edit([&](Lines& changed) { changed = Lines::parse(typed); }, typing());
}

template <class Kind>
std::string DocumentHistory<Kind>::source() const {
  return lines_.text();
}

template <class Kind>
void DocumentHistory<Kind>::set_source(std::string_view text) {
  edit([&](Lines& changed) { changed = Lines::parse(text); });
  set_selection(std::nullopt);
}

// Lines that only moved, or that lie between two changes, are found again by their text.
template <class Kind>
auto DocumentHistory<Kind>::snapshot_of(const Lines& lines, const Snapshot& previous) -> Snapshot {
  const auto& now = lines.lines;
  // Going from A B C D to A C B D, head and tail are 1 each. B and C are then found through the
  // map, and no line is copied.
  const auto [head, tail] =
      common_ends(previous, now, [](const auto& old, const Line& line) { return *old == line; });

  std::unordered_map<std::string_view, std::size_t> old_index;
  for (std::size_t i = head; i < previous.size() - tail; ++i) {
    // The keys are views into the lines of `previous`, which must outlive the map. Of lines with
    // equal text the first is kept.
    old_index.emplace(previous[i]->text, i);
  }

  Snapshot snapshot;
  snapshot.reserve(now.size());
  snapshot.insert(snapshot.end(), previous.begin(), position_in(previous, head));
  for (std::size_t i = head; i < now.size() - tail; ++i) {
    const auto found = old_index.find(now[i].text);
    // The text only finds a candidate: sharing needs the whole line to be equal.
    const bool is_same = found != old_index.end() && *previous[found->second] == now[i];
    snapshot.push_back(is_same ? previous[found->second] : std::make_shared<const Line>(now[i]));
  }
  snapshot.insert(snapshot.end(), position_in(previous, previous.size() - tail), previous.end());
  return snapshot;
}

template <class Kind>
auto DocumentHistory<Kind>::changed_text(const Snapshot& before, const Snapshot& after)
    -> ChangedRegion {
  // Shared lines are settled by comparing pointers, and only the others compare their text. For A
  // B C D turned into A X D the region is before 4, first 1, tail 1: two old lines gave way to
  // one.
  const auto [head, tail] = common_ends(
      before, after, [](const auto& a, const auto& b) { return a == b || a->text == b->text; });
  return {.before = before.size(), .first = head, .tail = tail};
}

template <class Kind>
auto DocumentHistory<Kind>::lines_of(const Snapshot& snapshot) -> Lines {
  Lines lines;
  lines.lines.reserve(snapshot.size());
  for (const auto& line : snapshot) lines.lines.push_back(*line);
  return lines;
}

// Undo or redo: the last snapshot of `from` comes back, and the present one goes onto `to`.
template <class Kind>
bool DocumentHistory<Kind>::travel(std::deque<Snapshot>& from, std::deque<Snapshot>& to) {
  if (from.empty()) return false;
  // The copy is made first: if it runs out of memory, both histories and the document are as they
  // were.
  Lines restored = lines_of(from.back());
  // Both snapshots are moved from below, so the comparison has to come before that.
  const ChangedRegion region = changed_text(current_, from.back());
  to.push_back(std::move(current_));
  current_ = std::move(from.back());
  from.pop_back();
  lines_ = std::move(restored);
  commit(region, std::nullopt);
  return true;
}

template <class Kind>
bool DocumentHistory<Kind>::keeps(const Evaluation& last, std::size_t upto) const {
  // Decided when the template is instantiated: a kind without `holds` compiles without the call
  // and is evaluated again at each update.
  if constexpr (requires { environment_.holds(last, lines_, upto); }) {
    return environment_.holds(last, lines_, upto);
  } else {
    return false;
  }
}

template <class Kind>
void DocumentHistory<Kind>::update(Evaluation& last, std::size_t upto) {
  if (keeps(last, upto)) {
    if constexpr (requires { environment_.renumber(last, lines_, upto); }) {
      // If renumbering runs out of memory, the full evaluation below takes over.
      if (catch_out_of_memory([&] { environment_.renumber(last, lines_, upto); })) return;
    }
  }
  // Frees the old evaluation before the new one is built, so the two do not take up memory
  // together.
  last = {};
  last = evaluate(upto);
}

template <class Kind>
void DocumentHistory<Kind>::evaluate_all() {
  // What cannot be kept goes first, so that a large document is never held twice.
  const auto pointer = program_pointer();
  // The pointer's evaluation stays only while the pointer lies inside the document and the kind
  // can keep it. Otherwise it is gone before the full one is rebuilt.
  if (pointer_result_ && !(pointer && *pointer < line_count() && keeps(*pointer_result_, *pointer)))
    pointer_result_.reset();
  update(result_, all_lines);
}

template <class Kind>
void DocumentHistory<Kind>::evaluate_to_pointer() {
  const auto pointer = program_pointer();
  // Without an evaluation here, shown_result falls back to that of the whole document.
  if (!pointer || *pointer >= line_count()) return pointer_result_.reset();
  // update needs an object to write into, so a first visit starts from an empty one.
  if (!pointer_result_) pointer_result_.emplace();
  update(*pointer_result_, *pointer);
}

}  // namespace quorvane
