// A workspace's document as a list of op lines, whatever its language.
#pragma once

#include <optext/line_error.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documents/workspace_kind.h"

namespace quorvane {

using Problem = optext::LineError;

// What a line is, for display. Problems of the evaluation play no part in it.
struct LineInfo {
  enum class Kind : std::uint8_t { Blank, Comment, Error, Op };

  Kind kind = Kind::Blank;
  std::string message{};  // Error: why the line does not parse.
  bool off = false;       // This and the next two are set only for an Op.
  bool setup = false;
  bool closes_group = false;

  bool operator==(const LineInfo&) const = default;
};

enum class LineSwitch : std::uint8_t { On, Off, Flip };

// Names a run of edits that make one undo step, such as the frames of a drag.
struct Gesture {
  std::string control;    // Any name that tells it from the document's other controls.
  std::size_t index = 0;  // The line or the row that it works on.

  bool operator==(const Gesture&) const = default;
};

// Line indices count from 0. Every operation that changes lines is one undo step, after which the
// pointer has followed its line, the selection is valid and the document has been evaluated.
class WorkspaceDocument {
 public:
  static constexpr std::size_t max_undo_steps = 500;

  virtual ~WorkspaceDocument() = default;
  WorkspaceDocument(const WorkspaceDocument&) = delete;
  WorkspaceDocument& operator=(const WorkspaceDocument&) = delete;

  WorkspaceKind kind() const { return kind_; }

  virtual std::size_t line_count() const = 0;
  bool is_empty() const { return line_count() == 0; }
  // As typed. These two need an index below line_count.
  virtual const std::string& line_text(std::size_t index) const = 0;
  virtual LineInfo line_info(std::size_t index) const = 0;
  // Those of the whole document, wherever the pointer stands.
  virtual const std::vector<Problem>& problems() const = 0;

  std::optional<std::size_t> selection() const { return selection_; }
  // An index past the last line clears the selection.
  void set_selection(std::optional<std::size_t> index);

  // Only the lines before the pointer run for the view. With none, every line runs.
  std::optional<std::size_t> program_pointer() const { return program_pointer_; }
  void set_program_pointer(std::optional<std::size_t> position);
  // With no pointer the step is taken from the end.
  void step_program_pointer(std::ptrdiff_t step);

  // Where new lines go: after the selection, before a selected `}`, or at the end.
  std::size_t insertion_line() const;

  // These four re-indent the document. A final line feed in `text` inserts a blank line.
  virtual void insert_lines(std::size_t position, std::string_view text) = 0;
  virtual void replace_line(std::size_t index, std::string_view text) = 0;
  // Selects the line before the range.
  virtual void delete_lines(std::size_t first, std::size_t count) = 0;
  // Selects the line at its new place.
  virtual void move_line(std::size_t from, std::size_t to) = 0;
  // False, with no change, for a `}` and for a line that holds no op.
  virtual bool toggle_line(std::size_t index, LineSwitch state) = 0;

  // The text that the source editor changes in place. It follows every other change of the lines.
  std::string& text_buffer();
  // Makes the buffer the document. A run of calls is one undo step, up to end_text_edit.
  virtual void apply_text_buffer() = 0;
  void end_text_edit();
  // False once anything else has changed the lines: a field must then show the buffer afresh.
  bool is_text_editing() const;

  virtual bool undo() = 0;
  virtual bool redo() = 0;
  virtual bool can_undo() const = 0;
  virtual bool can_redo() const = 0;

  // Every line as typed, each followed by a line feed.
  virtual std::string source() const = 0;
  // Clears the selection, and does not re-indent.
  virtual void set_source(std::string_view text) = 0;

  // The file's name, else the stored name, else "untitled" with the kind's extension.
  std::string display_name() const;
  // The same without any trailing copy of that extension: what a file made from it is called.
  std::string display_stem() const;
  const std::optional<std::string>& path() const { return path_; }
  void set_name(std::string name) { name_ = std::move(name); }

  // Whether there are unsaved changes.
  bool dirty() const { return dirty_; }
  void mark_saved(std::string path);
  // For the user who quits without saving.
  void forget_changes() { dirty_ = false; }

  // Moves with every evaluation: the key of whatever depends on the content alone.
  std::uint64_t version() const { return version_; }
  // Moves with the selection and the pointer too: the key of whatever a view draws.
  std::uint64_t revision() const { return revision_; }

  // Edits that name the same Gesture join one undo step for as long as it is open. The first such
  // edit opens it. Any other edit, an undo, a redo, a load or end_gesture closes it, and the next
  // edit is then a step of its own.
  //
  // A drag that holds on to a line index calls begin_gesture at the press, which records nothing,
  // and gives up as soon as in_gesture is false: its index may mean another line by then.
  void begin_gesture(Gesture gesture);
  bool in_gesture(const Gesture& gesture) const { return gesture_ && gesture_->name == gesture; }
  // Whether a control is being dragged: a gesture other than typing is open. The frame ends every
  // such gesture once the pointer is let go.
  bool in_drag() const { return gesture_ && !is_text_editing(); }
  // Leaves a typing run in the source editor open.
  void end_gesture();

 protected:
  explicit WorkspaceDocument(WorkspaceKind kind) : kind_(kind) {}

  // What a change did: the first `first` of the `before` lines and the last `tail` are as they
  // were.
  struct ChangedRegion {
    std::size_t before = 0;
    std::size_t first = 0;
    std::size_t tail = 0;
  };

  // The gesture of apply_text_buffer.
  static Gesture typing() { return {"source text"}; }

  // Whether an edit made in `gesture` joins the last undo step.
  bool joins_last_step(const std::optional<Gesture>& gesture) const;
  // Ends every change of the lines.
  void commit(const ChangedRegion& region, std::optional<Gesture> gesture);
  // Ends a load: the editing state starts afresh, and the counters go on.
  void restart(std::optional<std::string> path);
  void evaluate_again();

 private:
  struct OpenGesture {
    Gesture name;
    bool has_undo_step = false;
  };

  virtual void evaluate_all() = 0;
  virtual void evaluate_to_pointer() = 0;

  WorkspaceKind kind_;
  std::optional<std::size_t> selection_;
  std::optional<std::size_t> program_pointer_;
  std::optional<OpenGesture> gesture_;
  std::string text_buffer_;
  bool text_buffer_stale_ = true;
  std::optional<std::string> path_;
  std::optional<std::string> name_;
  bool dirty_ = false;
  std::uint64_t version_ = 0;
  std::uint64_t revision_ = 0;
};

}  // namespace quorvane
