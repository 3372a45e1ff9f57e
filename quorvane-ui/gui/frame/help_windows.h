// The two windows of the Help menu. Their close buttons clear `open`.
#pragma once

#include <string>

#include "documents/workspace_kind.h"
#include "gui/widgets/texture.h"
#include "workspaces/cache.h"

namespace quorvane {

class AboutWindow {
 public:
  void draw(bool& open);

 private:
  ui::Texture logo_;
};

class FormatReferenceWindow {
 public:
  // Its tabs change `kind`.
  void draw(bool& open, WorkspaceKind& kind);

 private:
  Cache<std::string, WorkspaceKind> text_;  // The reference shown, made once a tab is picked.
};

}  // namespace quorvane
