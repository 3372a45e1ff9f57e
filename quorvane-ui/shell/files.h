// How documents enter and leave the editor: New, Open, Save and Save As.
#pragma once

#include <span>
#include <string>

#include "documents/starters.h"
#include "host/basics.h"

namespace quorvane {

struct App;
class Host;

// Replaces a workspace's document by its starter, asking nothing, and gives the line that says so.
// Only an image has a size.
std::string start_document(App& app, WorkspaceKind kind, int width = starter_canvas_side,
                           int height = starter_canvas_side);

// The File menu's items. They ask what has to be asked and log what came of it.
void new_document(App& app, Host& host);
void open_dialog(App& app, Host& host);
void save_document(App& app, Host& host);
void save_as_dialog(App& app, Host& host);

// Files from the command line or dropped on the window. Opens the first with a known extension,
// unless its workspace has unsaved changes.
void open_paths(App& app, Host& host, std::span<const std::string> paths);

// Opens a file over whatever its workspace holds. The extension picks the workspace, which shows
// once the file has been read, and the first bytes pick the text or the binary form.
Result<void> open_path(App& app, Host& host, const std::string& path);

// Writes the document showing, and makes the path its own.
Result<void> save_document_as_path(App& app, Host& host, const std::string& path);

// ".pxop, .pxob, … .txob", then `conjunction`, then ".cxop".
std::string known_extensions_text(std::string_view conjunction);

std::string window_title(const App& app);

}  // namespace quorvane
