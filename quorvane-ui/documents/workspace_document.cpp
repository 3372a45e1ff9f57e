/*
 * Keeps the editing state that is the same for every language: selection, program pointer, open
 * gesture, text buffer, name and counters. A change of the lines ends in commit, which moves the
 * pointer and selection, sets the gesture and evaluates; a load ends in restart, which clears that
 * state first.
 */
#include "documents/workspace_document.h"

#include <fmt/core.h>
#include <optext/utf8.h>

#include <algorithm>
#include <utility>

#include "host/paths.h"

namespace quorvane {
namespace {

// Where a pointer goes when the old lines from `first` to `old_end` become those up to `new_end`.
// Lines inserted right at the pointer are taken in; lines replaced right after it are not.
std::size_t follow_change(std::size_t pointer, std::size_t first, std::size_t old_end,
                          std::size_t new_end) {
  if (pointer >= old_end) return pointer - old_end + new_end;
  return pointer <= first ? pointer : new_end;
}

}  // namespace

void WorkspaceDocument::set_selection(std::optional<std::size_t> index) {
  // An empty optional compares less than any number, so clearing the selection passes through here
  // unchanged.
  if (index >= line_count()) index.reset();
  if (std::exchange(selection_, index) != index) ++revision_;
}

void WorkspaceDocument::set_program_pointer(std::optional<std::size_t> position) {
  if (position) position = std::min(*position, line_count());
  if (std::exchange(program_pointer_, position) == position) return;
  evaluate_to_pointer();
  ++revision_;
}

void WorkspaceDocument::step_program_pointer(std::ptrdiff_t step) {
  const auto end = static_cast<std::ptrdiff_t>(line_count());
  const auto from = static_cast<std::ptrdiff_t>(program_pointer_.value_or(line_count()));
  // The step is clamped before the addition, so the sum stays between 0 and the line count: from 3
  // in 5 lines, a step of -10 becomes -3 and gives 0.
  set_program_pointer(static_cast<std::size_t>(from + std::clamp(step, -from, end - from)));
}

std::size_t WorkspaceDocument::insertion_line() const {
  if (!selection_) return line_count();
  return line_info(*selection_).closes_group ? *selection_ : *selection_ + 1;
}

std::string& WorkspaceDocument::text_buffer() {
  if (text_buffer_stale_) text_buffer_ = source();
  text_buffer_stale_ = false;
  return text_buffer_;
}

void WorkspaceDocument::end_text_edit() {
  if (is_text_editing()) gesture_.reset();
}

bool WorkspaceDocument::is_text_editing() const { return in_gesture(typing()); }

std::string WorkspaceDocument::display_name() const {
  if (path_ && !file_name(*path_).empty()) return optext::lossy_utf8(file_name(*path_));
  return name_ ? *name_ : fmt::format("untitled.{}", names_of(kind_).text_extension);
}

std::string WorkspaceDocument::display_stem() const {
  const std::string ending = fmt::format(".{}", names_of(kind_).text_extension);
  // Repeated endings all go: "a.pxop.pxop" becomes "a".
  std::string stem = display_name();
  while (stem.ends_with(ending)) stem.resize(stem.size() - ending.size());
  return stem;
}

void WorkspaceDocument::mark_saved(std::string path) {
  path_ = std::move(path);
  dirty_ = false;
}

void WorkspaceDocument::begin_gesture(Gesture gesture) {
  gesture_ = OpenGesture{std::move(gesture)};
}

void WorkspaceDocument::end_gesture() {
  if (!is_text_editing()) gesture_.reset();
}

bool WorkspaceDocument::joins_last_step(const std::optional<Gesture>& gesture) const {
  // A gesture from begin_gesture has no undo step yet, so its first edit starts one and only later
  // edits join.
  return gesture && in_gesture(*gesture) && gesture_->has_undo_step;
}

void WorkspaceDocument::commit(const ChangedRegion& region, std::optional<Gesture> gesture) {
  const std::size_t count = line_count();
  if (program_pointer_) {
    program_pointer_ = follow_change(*program_pointer_, region.first, region.before - region.tail,
                                     count - region.tail);
  }
  if (selection_ >= count) selection_ = count > 0 ? std::optional(count - 1) : std::nullopt;
  // The gesture is settled before evaluate_again, which asks is_text_editing whether to mark the
  // buffer stale. While typing goes on, the buffer keeps the user's own text.
  gesture_.reset();
  if (gesture) gesture_ = OpenGesture{std::move(*gesture), true};
  dirty_ = true;
  evaluate_again();
}

void WorkspaceDocument::restart(std::optional<std::string> path) {
  path_ = std::move(path);
  name_.reset();
  dirty_ = false;
  selection_.reset();
  program_pointer_.reset();
  gesture_.reset();
  evaluate_again();
}

void WorkspaceDocument::evaluate_again() {
  evaluate_all();
  evaluate_to_pointer();
  if (!is_text_editing()) text_buffer_stale_ = true;
  ++version_;
  ++revision_;
}

}  // namespace quorvane
