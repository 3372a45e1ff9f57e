// Dialogs and the questions that protect unsaved work.
//
// The editor never waits for a dialog. It asks the host to show one, with what to do afterwards,
// and that runs on a later frame if the user goes ahead. Anything may have happened in between, so
// a follow-up captures values, the workspace among them, and never reads which workspace shows.
#pragma once

#include <functional>
#include <string>

#include "documents/workspace_kind.h"
#include "host/dialog.h"

namespace quorvane {

struct App;
class Host;

using FollowUp = std::function<void(App&, Host&)>;
using PathFollowUp = std::function<void(App&, Host&, const std::string& path)>;

// A dialog that awaits its answer.
struct PendingDialog {
  DialogKind kind = DialogKind::Message;
  PathFollowUp go_ahead;  // A question's path is empty.
  bool is_quit_question = false;
};

void request_open_dialog(App& app, Host& host, OpenFileDialog dialog, PathFollowUp chosen);
void request_save_dialog(App& app, Host& host, SaveFileDialog dialog, PathFollowUp chosen);

// Runs `go_ahead` now, or, when that workspace has unsaved changes, once the user has agreed to
// discard them. Either way the workspace shows. The changes stay unsaved until a load replaces
// them.
void ask_discard_changes(App& app, Host& host, WorkspaceKind workspace, FollowUp go_ahead);

// Asks whether a file may be replaced that the save dialog did not ask about.
void ask_replace_file(App& app, Host& host, const std::string& path, FollowUp go_ahead);

// True when quitting may go ahead now. Otherwise the quit question is open, once however often this
// is called, and confirming it quits.
bool confirm_quit(App& app, Host& host);

// Acts on one answer, be it the editor's or the console's. An unknown token is dropped.
void handle_dialog_result(App& app, Host& host, const DialogResult& result);

}  // namespace quorvane
