// The two windows of the Help menu. Their close buttons clear `open`.
#pragma once

#include "documents/workspace_kind.h"
#include "gui/widgets/texture.h"

namespace quorvane {

class AboutWindow {
 public:
  void draw(bool& open);

 private:
  ui::Texture logo_;
};

// Its tabs change `kind`.
void format_reference_window(bool& open, WorkspaceKind& kind);

}  // namespace quorvane
