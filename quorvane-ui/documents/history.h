// A workspace's document with its evaluation and its undo history, written once for five kinds.
//
// A kind describes itself with a struct:
//
//   struct Kind {
//     using Lines = ...;       // Shaped like optext::Document: lines, parse, text, reindent,
//     set_off. using Line = ...; using Evaluation = ...; static constexpr WorkspaceKind workspace =
//     ...; static constexpr auto problems = &Evaluation::...; static Line
//     parse_line(std::string_view text); static LineInfo line_info(const Line& line); Evaluation
//     evaluate(const Lines& lines, std::size_t upto) const;
//   };
//
// and one source file instantiates the template for it, from history_impl.h.
//
// An evaluation may outlast an edit that changes nothing it reads, such as a comment. A kind that
// can tell has `holds(last, lines, upto)`, true when the evaluation `last` is what the lines give
// up to `upto` but for its line numbers, and `renumber(last, lines, upto)`, which moves them.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documents/workspace_document.h"

namespace quorvane {

// An `upto` that runs the whole document.
inline constexpr std::size_t all_lines = SIZE_MAX;

template <class Kind>
class DocumentHistory final : public WorkspaceDocument {
 public:
  using Lines = typename Kind::Lines;
  using Line = typename Kind::Line;
  using Evaluation = typename Kind::Evaluation;

  // Holds the kind's starter document.
  DocumentHistory();

  // Replaces the document and empties its history. Workspaces have their own load, which calls
  // this.
  void load(std::string_view text, std::optional<std::string> path);

  const Lines& lines() const { return lines_; }
  const Line& line(std::size_t index) const { return lines_.lines[index]; }

  // The evaluation of every line.
  const Evaluation& result() const { return result_; }
  // That of the lines before the pointer; none when there is no pointer or it is at the end.
  const std::optional<Evaluation>& pointer_result() const { return pointer_result_; }
  // What views draw.
  const Evaluation& shown_result() const { return pointer_result_ ? *pointer_result_ : result_; }
  // A fresh evaluation of the lines before `upto`. Out of memory, it is empty but for that problem.
  Evaluation evaluate(std::size_t upto) const;

  // What the evaluation reads besides the lines. Call reevaluate after changing it.
  Kind& environment() { return environment_; }
  const Kind& environment() const { return environment_; }
  void reevaluate() { evaluate_again(); }

  // The one way to change the lines: an undo step, or a part of the step of `gesture`. It does not
  // re-indent; `change` calls Lines::reindent where it needs to.
  //
  //   document.edit([&](auto& lines) { lines.set_op(index, op); }, Gesture{"fields", index});
  void edit(const std::function<void(Lines&)>& change, std::optional<Gesture> gesture = {});

  // The same, but when `change` returns false or throws, all is as it was before the call.
  bool try_edit(const std::function<bool(Lines&)>& change, std::optional<Gesture> gesture = {});

  // Rewrites a line canonically with another op, keeping its `~` and its comment.
  template <class Op>
  void set_line_op(std::size_t index, const Op& op, std::optional<Gesture> gesture = {}) {
    edit([&](Lines& changed) { changed.set_op(index, op); }, std::move(gesture));
  }

  // For use inside an edit: each piece between line feeds becomes a line, a last empty one too.
  static void insert_text(Lines& lines, std::size_t position, std::string_view text);

  std::size_t line_count() const override { return lines_.lines.size(); }
  const std::string& line_text(std::size_t index) const override { return line(index).text; }
  LineInfo line_info(std::size_t index) const override { return Kind::line_info(line(index)); }
  const std::vector<Problem>& problems() const override { return result_.*Kind::problems; }
  void insert_lines(std::size_t position, std::string_view text) override;
  void replace_line(std::size_t index, std::string_view text) override;
  void delete_lines(std::size_t first, std::size_t count) override;
  void move_line(std::size_t from, std::size_t to) override;
  bool toggle_line(std::size_t index, LineSwitch state) override;
  void apply_text_buffer() override;
  bool undo() override { return travel(undo_, redo_); }
  bool redo() override { return travel(redo_, undo_); }
  bool can_undo() const override { return !undo_.empty(); }
  bool can_redo() const override { return !redo_.empty(); }
  std::string source() const override;
  void set_source(std::string_view text) override;

 private:
  // The lines at one moment. Snapshots share every line that did not change between them.
  using Snapshot = std::vector<std::shared_ptr<const Line>>;

  static Snapshot snapshot_of(const Lines& lines, const Snapshot& previous);
  static ChangedRegion changed_text(const Snapshot& before, const Snapshot& after);
  static Lines lines_of(const Snapshot& snapshot);

  bool travel(std::deque<Snapshot>& from, std::deque<Snapshot>& to);
  // Whether the kind can bring `last` up to date without evaluating the lines again.
  bool keeps(const Evaluation& last, std::size_t upto) const;
  // Brings `last` up to date, keeping it where the kind can.
  void update(Evaluation& last, std::size_t upto);
  void evaluate_all() override;
  void evaluate_to_pointer() override;

  Kind environment_;
  Lines lines_;
  Snapshot current_;  // Equals lines_, except during an edit.
  std::deque<Snapshot> undo_;
  std::deque<Snapshot> redo_;
  Evaluation result_;
  std::optional<Evaluation> pointer_result_;
};

}  // namespace quorvane
