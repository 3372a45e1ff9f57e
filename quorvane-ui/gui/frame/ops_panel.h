// The left panel: a document as its op lines or as one text, and the keys that work on its lines.
#pragma once

#include <string>

#include "gui/frame/ops_list.h"

namespace quorvane {

class OpsPanel {
 public:
  void draw(WorkspaceDocument& document);

 private:
  void tabs(const WorkspaceDocument& document);
  void add_line_row(WorkspaceDocument& document);

  bool shows_source_ = false;
  OpsList list_;
  std::string new_line_;
};

// Up and Down select, with Alt they move the line and with Shift the pointer; Delete deletes.
void take_op_line_keys(WorkspaceDocument& document);

}  // namespace quorvane
