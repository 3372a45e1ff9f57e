// The top of every inspector: the selected line as editable text, and its problems.
#pragma once

#include <cstddef>
#include <string>

namespace quorvane {

class ConsoleLog;
class WorkspaceDocument;

// What is typed is written when the field loses the keyboard: only to the line that it was filled
// from, and only if nothing else has changed that line, or opened another file, meanwhile.
class LineEditor {
 public:
  void draw(WorkspaceDocument& document, ConsoleLog& log);

  // Called in every frame, drawn or not: a field that is gone has lost the keyboard too.
  void end_frame(WorkspaceDocument& document, ConsoleLog& log);

 private:
  void write(WorkspaceDocument& document, ConsoleLog& log);

  std::size_t line_ = 0;
  std::string line_text_;      // As the document had it.
  std::string document_name_;  // Which file that was.
  std::string buffer_;
  bool typed_ = false;
  bool drawn_ = false;
};

}  // namespace quorvane
