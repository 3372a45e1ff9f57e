// The File menu's exports: a check, a save dialog, and a console line on how it went.
#pragma once

#include <cstdint>

#include "documents/workspace_kind.h"

namespace quorvane {

struct App;
class Host;

enum class ExportFormat : std::uint8_t {
  Png,
  Pxob,
  Pxtx,
  MeshGlb,
  Mxob,
  CreatureGlb,
  Wav,
  Sxob,
  Txob,
  Ttf,
  SdfAtlas,
};

// What a workspace's first Export item writes.
ExportFormat main_export_format(WorkspaceKind kind);

// Works on the format's own workspace, whichever shows. A refusal is logged and opens no dialog.
void export_dialog(App& app, Host& host, ExportFormat format);

}  // namespace quorvane
