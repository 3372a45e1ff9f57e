// The whole state of the editor. It lives on the UI thread for the whole run and is never saved.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "host/console_log.h"
#include "outputs/size_report.h"
#include "shell/dialogs.h"
#include "workspaces/creature/workspace.h"
#include "workspaces/mesh/workspace.h"
#include "workspaces/pixels/workspace.h"
#include "workspaces/sdf_preview.h"
#include "workspaces/sound/workspace.h"
#include "workspaces/text/workspace.h"

namespace quorvane {

struct ToolkitInfo {
  std::string name;  // Short: it is a label in a table.
  std::string version;
};

struct AdapterInfo {
  std::string layer;  // The graphics layer's short name.
  std::string backend;
  std::string adapter;
};

struct WindowMetrics {
  float pixels_per_point = 1.0f;
  float width = 0.0f;  // In points.
  float height = 0.0f;
};

struct App {
  // `commands` is what build_command_table gives.
  explicit App(std::vector<CommandSpec> commands);

  WorkspaceDocument& document(WorkspaceKind kind);
  const WorkspaceDocument& document(WorkspaceKind kind) const;
  // That of the workspace showing.
  WorkspaceDocument& document() { return document(workspace); }
  const WorkspaceDocument& document() const { return document(workspace); }

  PixelWorkspace pixels;
  MeshWorkspace mesh;
  SoundWorkspace sound;
  TextWorkspace text;
  CreatureWorkspace creature;
  WorkspaceKind workspace = WorkspaceKind::Pixels;  // The one showing.
  SdfPreview sdf_preview;
  SizeReports sizes;

  ConsoleLog console_log;
  Console console;

  std::map<DialogToken, PendingDialog> pending_dialogs;
  DialogToken next_dialog_token = 0;  // The last one handed out.
  bool quit_confirmed = false;        // The window may close whatever is unsaved.

  bool examples_open = true;  // The start screen shows.
  bool about_open = false;
  bool format_reference_open = false;
  WorkspaceKind format_reference_kind = WorkspaceKind::Pixels;

  std::uint32_t png_export_scale = 1;
  float master_volume = 0.7f;

  // What the window tells the editor about itself; none of it is there without one.
  std::optional<ToolkitInfo> toolkit_info;
  std::optional<AdapterInfo> adapter_info;
  std::optional<WindowMetrics> window_metrics;
  // Asks for a frame. A worker thread may call a copy of it.
  std::function<void()> request_frame = [] {};
};

// Loads a text into its workspace, asking nothing, then shows it and closes the start screen.
void load_document(App& app, WorkspaceKind kind, std::string_view text,
                   std::optional<std::string> path);

// The display names of the documents with unsaved changes, in the order they are listed.
std::vector<std::string> unsaved_document_names(const App& app);

// Ends the open gesture of every document. The frame calls it whenever no control is held.
void end_gestures(App& app);

}  // namespace quorvane
