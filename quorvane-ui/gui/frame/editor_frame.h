// The editor's window: what is laid out where, and which keys mean what outside the widgets.
#pragma once

#include <array>
#include <memory>

#include "documents/workspace_kind.h"
#include "gui/frame/console_panel.h"
#include "gui/frame/help_windows.h"
#include "gui/frame/line_editor.h"
#include "gui/frame/ops_panel.h"
#include "gui/frame/start_screen.h"
#include "gui/frame/workspace_panels.h"
#include "gui/pixels/sdf_window.h"

namespace quorvane {

// Holds what the panels keep between frames, textures among it, so it must not outlive the toolkit.
class EditorFrame {
 public:
  EditorFrame();

  // One frame, inside `ui::Toolkit::frame`.
  void draw(App& app, Host& host);

 private:
  struct Workspace {
    std::unique_ptr<WorkspacePanels> panels;
    OpsPanel ops;
    LineEditor line_editor;
  };

  Workspace& showing(const App& app);
  void take_keys(App& app, Host& host);
  void floating_windows(App& app);
  void workspace_panels(App& app, Host& host, ui::Rect region);
  void toolbar(App& app, Host& host);
  void inspector(App& app, Host& host);

  std::array<Workspace, workspace_kinds.size()> workspaces_;
  ConsolePanel console_;
  AboutWindow about_;
  FormatReferenceWindow format_reference_;
  SdfWindow sdf_window_;
  StartScreen start_screen_;
};

}  // namespace quorvane
