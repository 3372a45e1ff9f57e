/*
 * Opens dialogs and carries out what was to follow once they are answered. Each request files a
 * follow-up in the App under a new token and passes the dialog to the host; the answer brings the
 * token back, which finds the follow-up and runs it if the user went ahead. The discard and quit
 * questions add conditions of their own on top of this.
 */
#include "shell/dialogs.h"

#include <optext/words.h>

#include <algorithm>
#include <utility>

#include "host/host.h"
#include "host/out_of_memory.h"
#include "shell/app.h"

namespace quorvane {
namespace {

// The follow-up is filed before the host is asked, so that it can be found however soon the answer
// comes. Tokens count up from 1, and 0 is never handed out.
void request(App& app, Host& host, DialogRequest dialog, PendingDialog pending) {
  dialog.token = ++app.next_dialog_token;
  pending.kind = kind_of(dialog);
  app.pending_dialogs.emplace(dialog.token, std::move(pending));
  host.request_dialog(std::move(dialog));
}

// Lets a question be stored in the same form as a file dialog, by dropping the path.
PathFollowUp without_path(FollowUp follow_up) {
  return [follow_up = std::move(follow_up)](App& app, Host& host, const std::string&) {
    follow_up(app, host);
  };
}

MessageDialog unsaved_question(std::string_view names, std::string confirm_label) {
  return {"Unsaved changes", fmt::format("{} has unsaved changes.", names), "They will be lost.",
          std::move(confirm_label)};
}

void quit_without_saving(App& app, Host& host) {
  // Forgetting the changes leaves no document dirty, and the flag makes confirm_quit agree even if
  // one becomes dirty again before the window closes.
  for (const WorkspaceKind kind : workspace_kinds) app.document(kind).forget_changes();
  app.quit_confirmed = true;
  host.quit();
}

}  // namespace

void request_open_dialog(App& app, Host& host, OpenFileDialog dialog, PathFollowUp chosen) {
  request(app, host, {std::move(dialog)}, {.go_ahead = std::move(chosen)});
}

void request_save_dialog(App& app, Host& host, SaveFileDialog dialog, PathFollowUp chosen) {
  request(app, host, {std::move(dialog)}, {.go_ahead = std::move(chosen)});
}

void ask_discard_changes(App& app, Host& host, WorkspaceKind workspace, FollowUp go_ahead) {
  app.workspace = workspace;
  const WorkspaceDocument& document = app.document(workspace);
  if (!document.dirty()) return go_ahead(app, host);

  // The user answers for the changes made so far. Later ones need a question of their own.
  const auto agreed = [=, version = document.version()](App& later, Host& its_host) {
    // Asked at version 7 and answered at version 8, the question is put again for the new changes.
    // If the document has no unsaved changes by then, go_ahead runs without another question.
    if (later.document(workspace).version() != version) {
      return ask_discard_changes(later, its_host, workspace, go_ahead);
    }
    later.workspace = workspace;
    go_ahead(later, its_host);
  };
  request(app, host, {unsaved_question(document.display_name(), "Discard changes")},
          {.go_ahead = without_path(agreed)});
}

void ask_replace_file(App& app, Host& host, const std::string& path, FollowUp go_ahead) {
  const MessageDialog question{"Replace file", fmt::format("{} exists.", path),
                               "It will be replaced.", "Replace"};
  request(app, host, {question}, {.go_ahead = without_path(std::move(go_ahead))});
}

bool confirm_quit(App& app, Host& host) {
  const std::vector<std::string> names = unsaved_document_names(app);
  if (names.empty() || app.quit_confirmed) return true;
  // The pending entries themselves tell whether the question is open. An answer removes its entry,
  // so after a cancelled quit the question can be asked anew.
  const bool is_asking = std::ranges::any_of(
      app.pending_dialogs, [](const auto& entry) { return entry.second.is_quit_question; });
  if (!is_asking) {
    request(app, host, {unsaved_question(optext::join(names, " and "), "Quit without saving")},
            {.go_ahead = without_path(quit_without_saving), .is_quit_question = true});
  }
  return false;
}

void handle_dialog_result(App& app, Host& host, const DialogResult& result) {
  // The console sees each answer first, and one that it takes never reaches the editor's own
  // entries.
  if (app.console.handle_capture_answer(host, result)) return;
  // Taking the entry out before anything runs means that an answer counts once, and that a
  // cancelled dialog leaves nothing behind. The follow-up may also file new dialogs in the map
  // while it runs.
  const auto entry = app.pending_dialogs.extract(result.token);
  if (!entry || entry.mapped().kind != result.kind) return;
  // A message needs a confirmation, a file dialog a path. Anything else is a cancel.
  if (result.kind == DialogKind::Message ? !result.confirmed : !result.path) return;
  app.console_log.report(
      catch_out_of_memory([&] { entry.mapped().go_ahead(app, host, result.path.value_or("")); }));
}

}  // namespace quorvane
