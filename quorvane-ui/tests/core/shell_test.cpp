/*
 * Drives menus, dialogs, drops and saving through a test host whose files, dialogs and clipboard
 * the tests can inspect. A menu action may put up a dialog; choose, confirm and cancel answer it,
 * and the test then reads the log, window title, files and document. Much of it checks that
 * unsaved work survives: a question belongs to one workspace and to its state when asked, so
 * switching workspaces or editing meanwhile must not misdirect the answer. Tests that try both
 * answers refuse first, because agreeing uses up the unsaved change.
 */
#include <mxops/binary.h>
#include <pxops/binary.h>
#include <sxops/binary.h>
#include <txops/binary.h>
#include <functional>

#include "shell/files.h"
#include "tests/editor_test.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;
using enum WorkspaceKind;

class Shell : public EditorTest {
 protected:
  // Shows the workspace and gives it an unsaved change.
  void change(WorkspaceKind kind) {
    app.workspace = kind;
    // Goes through a normal edit, so it marks the document dirty and can be undone.
    app.document().insert_lines(0, "# mine");
  }
  bool has_change(WorkspaceKind kind) const {
    // Needs both the dirty flag and the marker line, so a document that was replaced or saved does
    // not pass.
    return app.document(kind).dirty() && app.document(kind).line_text(0) == "# mine";
  }
  void drop(const std::vector<std::string>& paths) { open_paths(app, host, paths); }
  const std::string& question() const { return dialog<MessageDialog>().text; }
};

TEST_F(Shell, EveryKindIsSavedAndOpenedAgain) {
  for (const WorkspaceKind kind : workspace_kinds) {
    const std::string ending(names_of(kind).text_extension);
    change(kind);
    const std::string text = source();
    EXPECT_EQ(window_title(app), "● untitled." + ending + " — Quorvane 0.12.0");
    menu(MenuAction::Save);
    EXPECT_EQ(dialog<SaveFileDialog>().default_name, "untitled." + ending);
    // Chosen without an extension; the log line below shows that the kind's own one was added.
    choose("/art/a");
    EXPECT_EQ(last_log(), LogLine{"Saved /art/a." + ending + "."});
    EXPECT_EQ(window_title(app), "a." + ending + " — Quorvane 0.12.0");

    // The document was just saved, so New and Open go ahead without a question.
    menu(MenuAction::New);
    EXPECT_NE(source(), text);
    menu(MenuAction::Open);
    EXPECT_EQ(dialog<OpenFileDialog>().filters.size(), 10u);
    choose("/art/a." + ending);
    EXPECT_EQ(source(), text);
    // Opening starts a new history, so the edits made before the save cannot be undone.
    EXPECT_FALSE(app.document().dirty() || app.document().can_undo());
  }
}

TEST_F(Shell, TheFirstBytesPickTheForm) {
  // Each encodes its workspace's document as it stands.
  const std::tuple<std::string, std::function<Result<Bytes>()>, std::string> cases[] = {
      {"a.pxop", [&] { return pxops::write_pxob(app.pixels.document.lines()); },
       "document (a .pxob keeps no"},
      {"a.mxob", [&] { return mxops::write_mxob(app.mesh.document.lines()); },
       "mesh (a .mxob keeps no"},
      {"a.sxob", [&] { return sxops::binary::encode(app.sound.document.lines()); },
       "sound (a .sxob keeps its"},
      {"a.txob", [&] { return txops::binary::encode(app.text.document.lines()); },
       "font (a .txob keeps its"}};
  for (const auto& [path, encode, words] : cases) {
    // Encoded before the drop, while the document still holds its starter; the same call
    // afterwards encodes the opened document for comparison.
    const Bytes bytes = encode().value();
    host.put_file(path, as_text(bytes));
    drop({path});
    EXPECT_THAT(last_log().text, StartsWith("Opened " + path + " as an untitled " + words));
    EXPECT_GT(app.document().line_count(), 3u);
    EXPECT_TRUE(app.document().problems().empty());
    // A binary file opens with no path, so a plain save cannot write text over it.
    EXPECT_FALSE(app.document().path() || app.document().dirty());
    EXPECT_EQ(encode().value(), bytes) << path << " opens to the ops that it holds";
  }

  // The reverse case: text under the binary extension opens as text and keeps its path, and Save
  // then refuses to write text under that name.
  host.put_file("b.pxob", "canvas 3 2\nwrong\nworse");
  drop({"b.pxob"});
  EXPECT_EQ(last_log(), LogLine{"Opened b.pxob — 3 lines, 3×2, 2 problem(s)."});
  menu(MenuAction::Save);
  EXPECT_THAT(last_log().text, StartsWith("an image is saved as .pxop"));
}

TEST_F(Shell, AFailedOpenOrSaveFromTheMenuLeavesTheDocumentAsItWas) {
  host.put_file("/art/a.mxop", "box 1 1 1\n");
  host.put_file("/bad.mxop", "\xFF");
  host.put_file("/cut.mxob", "MXO\x01\xFF");
  // A file inside makes /folder.mxop a folder, so its name looks right but reading it fails.
  host.put_file("/folder.mxop/inside", "");
  host.read_only = {"/locked.mxop"};
  reply("doc.open /art/a.mxop");
  reply("op.append sphere 1");
  // Taken before the failures, to show afterwards that none of them wrote or changed a file.
  const auto files = host.files;
  const std::pair<const char*, const char*> cases[] = {
      {"/notes.txt", "/notes.txt is not a file Quorvane opens: .pxop, .pxob, .mxop"},
      {"/folder.mxop", "could not read /folder.mxop: "},
      {"/bad.mxop", "/bad.mxop is not UTF-8 text"},
      {"/cut.mxob", "/cut.mxob: "}};
  for (const auto& [path, message] : cases) {
    // The mesh's changes may go, but they stay when nothing takes their place.
    menu(MenuAction::Open);
    // The question coming back on every pass shows that the failed open before it left the
    // document dirty.
    EXPECT_EQ(question(), "a.mxop has unsaved changes.");
    confirm();
    choose(path);
    EXPECT_TRUE(host.dialogs.empty()) << path;
    EXPECT_THAT(last_log().text, StartsWith(message));
    EXPECT_EQ(last_log().level, LogLevel::Error) << path;
  }
  menu(MenuAction::SaveAs);
  choose("/locked.mxop");
  EXPECT_THAT(last_log().text, StartsWith("could not write /locked.mxop: "));
  EXPECT_EQ(host.files, files);
  EXPECT_EQ(source(), "box 1 1 1\nsphere 1\n");
  // A failed Save As must not take the new path, or the next save would go to the locked file.
  EXPECT_EQ(app.document().path(), "/art/a.mxop");
  EXPECT_TRUE(app.document().dirty());
  EXPECT_EQ(window_title(app), "● a.mxop — Quorvane 0.12.0");
}

TEST_F(Shell, ADropOpensTheFirstKnownFileAndAsksNothing) {
  host.put_file("b.mxop", "box 1 1 1");
  drop({"notes.txt"});
  EXPECT_EQ(
      last_log().text,
      "Quorvane opens .pxop, .pxob, .mxop, .mxob, .sxop, .sxob, .txop, .txob and .cxop files.");
  // The unknown a.txt is passed over, b.mxop opens, and c.pxop after it is ignored.
  drop({"a.txt", "b.mxop", "c.pxop"});
  EXPECT_EQ(last_log(), LogLine{"Opened b.mxop — 1 lines, 6 faces."});

  change(Mesh);
  app.workspace = Sound;
  drop({"b.mxop"});
  // A drop cannot ask, so it refuses and leaves a hint. It still switches to the mesh, to show
  // what needs saving.
  EXPECT_EQ(last_log(), (LogLine{"b.mxop has unsaved changes: save it first, or use File → Open.",
                                 LogLevel::Hint}));
  EXPECT_EQ(app.workspace, Mesh);
  EXPECT_TRUE(has_change(Mesh) && host.dialogs.empty());
}

TEST_F(Shell, OpenAsksAboutTheWorkspaceOfTheChosenFile) {
  host.put_file("a.mxop", "box 1 1 1\n");
  change(Mesh);
  for (const bool agree : {false, true}) {
    // Pixels has no changes, so the file dialog comes first and the question follows only when the
    // chosen file turns out to be a mesh.
    app.workspace = Pixels;
    menu(MenuAction::Open);
    choose("a.mxop");
    EXPECT_EQ(app.workspace, Mesh);
    EXPECT_EQ(question(), "untitled.mxop has unsaved changes.");
    agree ? confirm() : cancel();
    EXPECT_EQ(has_change(Mesh), !agree);
  }
  EXPECT_EQ(source(), "box 1 1 1\n");
}

TEST_F(Shell, AnAgreementToDiscardLastsOnlyAsLongAsItsDialog) {
  host.put_file("a.pxop", "clear\n");
  change(Pixels);
  menu(MenuAction::Open);
  confirm();
  // Cancels the file dialog, not the question. The consent given before it ends there, so the next
  // Open must ask again.
  cancel();
  EXPECT_TRUE(has_change(Pixels));

  menu(MenuAction::Open);
  confirm();
  choose("a.pxop");
  EXPECT_EQ(source(), "clear\n");
  EXPECT_TRUE(host.dialogs.empty());
}

TEST_F(Shell, AnAgreementDoesNotCoverLaterChanges) {
  host.put_file("a.pxop", "clear\n");
  change(Pixels);
  menu(MenuAction::Open);
  reply("op.append # the agent's");
  // The document changed while the question was up, so the first confirm brings the question again
  // and the second one opens the file dialog.
  confirm();
  confirm();
  // Another change while the file dialog is up makes the consent stale once more, so choosing a
  // file asks instead of opening it.
  reply("op.append # the agent's next");
  choose("a.pxop");
  EXPECT_EQ(question(), "untitled.pxop has unsaved changes.");
  EXPECT_TRUE(has_change(Pixels));
}

TEST_F(Shell, AnAnswerActsOnTheWorkspaceThatAsked) {
  change(Pixels);
  menu(MenuAction::New);
  change(Mesh);
  // Refusing leaves both documents alone and does not pull the view back to Pixels.
  cancel();
  EXPECT_TRUE(has_change(Mesh) && has_change(Pixels));
  EXPECT_EQ(app.workspace, Mesh);

  app.workspace = Pixels;
  menu(MenuAction::New);
  app.workspace = Mesh;
  // The answer resets Pixels, which asked, and shows it, although Mesh was showing when the answer
  // came.
  confirm();
  EXPECT_EQ(last_log(), LogLine{"New 32×32 image."});
  EXPECT_EQ(app.workspace, Pixels);
  EXPECT_TRUE(has_change(Mesh) && !has_change(Pixels));

  menu(MenuAction::SaveAs);
  app.workspace = Mesh;
  cancel();
  EXPECT_TRUE(host.files.empty());
  EXPECT_EQ(app.workspace, Mesh);

  app.workspace = Pixels;
  menu(MenuAction::SaveAs);
  app.workspace = Mesh;
  choose("a");
  // Writes the image under its own extension even with the mesh showing: a dialog keeps the
  // workspace that opened it.
  EXPECT_EQ(host.file("a.pxop"), starter_text(Pixels));
  EXPECT_TRUE(has_change(Mesh));
}

TEST_F(Shell, SaveAsAsksBeforeAnAddedExtensionReplacesAFile) {
  host.put_file("chest.mxop", "old");
  change(Mesh);
  for (const bool agree : {false, true}) {
    menu(MenuAction::SaveAs);
    choose("chest");
    // The typed name has no extension, so the file at risk is one that was never named in the
    // dialog; hence the extra question.
    EXPECT_EQ(question(), "chest.mxop exists.");
    agree ? confirm() : cancel();
    EXPECT_EQ(host.file("chest.mxop"), agree ? source() : "old");
    EXPECT_EQ(has_change(Mesh), !agree);
  }
  menu(MenuAction::SaveAs);
  // Here the chosen name is already the one to be written, so no question follows.
  choose("chest.mxop");
  EXPECT_TRUE(host.dialogs.empty());
}

TEST_F(Shell, QuitAsksOnceAboutEveryUnsavedDocument) {
  change(Sound);
  change(Creature);
  menu(MenuAction::Quit);
  // A second Quit while the question is up must not add another dialog.
  menu(MenuAction::Quit);
  ASSERT_EQ(host.dialogs.size(), 1u);
  // Sound was changed first but Creature is named first, so the names do not follow the order of
  // the changes.
  EXPECT_EQ(question(), "untitled.cxop and untitled.sxop has unsaved changes.");
  cancel();
  EXPECT_TRUE(has_change(Sound) && !host.quit_requested);

  menu(MenuAction::Quit);
  // The result carries 99, which is not the number of the open dialog, so it must be ignored even
  // though it says yes.
  handle_dialog_result(app, host, {DialogKind::Message, true, 99});
  EXPECT_FALSE(host.quit_requested);
  confirm();
  EXPECT_TRUE(host.quit_requested && confirm_quit(app, host));
}

// Each item as "|label Shortcut [x] (off)", with only the parts that apply.
std::vector<std::string> described(const Menu& menu) {
  std::vector<std::string> items;
  for (const MenuItem& item : menu.items) {
    // An unticked item prints nothing for its tick, so "Pixels" alone means that another workspace
    // is showing.
    items.push_back(fmt::format("{}{}{}{}{}", item.separator ? "|" : "", item.label,
                                item.shortcut ? " " + shortcut_text(*item.shortcut) : "",
                                item.checked == true ? " [x]" : "", item.enabled ? "" : " (off)"));
  }
  return items;
}

TEST_F(Shell, MenusFollowTheWorkspaceAndTheHost) {
  // A host that does not allow quitting gets no Quit item, and the action itself must do nothing
  // as well.
  host.quit_allowed = false;
  change(Sound);
  const std::vector<Menu> menus = build_menus(app, host);
  ASSERT_EQ(menus.size(), 4u);
  EXPECT_THAT(described(menus[0]),
              ElementsAre("New Ctrl+N", "Open… Ctrl+O", "Examples…", "|Save Ctrl+S",
                          "Save As… Ctrl+Shift+S", "|Export .wav… Ctrl+E", "Export .sxob…"));
  // The change made above can be undone, and nothing has been undone yet, so Redo is off.
  EXPECT_THAT(described(menus[1]), ElementsAre("Undo Ctrl+Z", "Redo Ctrl+Y (off)"));
  EXPECT_THAT(described(menus[2]), ElementsAre("Pixels", "Mesh", "Creature", "Sound [x]", "Text",
                                               "|Loop [x]", "Final (every line run) [x]"));
  menu(MenuAction::Quit);
  EXPECT_TRUE(host.dialogs.empty());
}

TEST_F(Shell, ViewActionsActOnTheWorkspaceShowing) {
  menu(MenuAction::ShowCreature);
  app.creature.view.yaw = app.mesh.view.yaw = app.creature.view.light.intensity = 2.0f;
  menu(MenuAction::ToggleView);
  menu(MenuAction::ResetView);
  // Resetting puts the yaw back but keeps the light and the wireframe just switched on.
  EXPECT_EQ(app.creature.view, (View3d{.light = {.intensity = 2.0f}, .wireframe = true}));
  EXPECT_EQ(app.mesh.view.yaw, 2.0f);

  app.document().set_selection(3);
  menu(MenuAction::FinalEveryLine);
  // Line index 3 is selected, so the pointer becomes 4 in order to include that line. Using the
  // action again removes the pointer.
  EXPECT_EQ(app.document().program_pointer(), 4u);
  menu(MenuAction::FinalEveryLine);
  EXPECT_FALSE(app.document().program_pointer());
}

TEST_F(Shell, TheConnectCommandIsCopiedOnlyWhileTheServerRuns) {
  struct Server : McpControl {
    bool running = false;
    bool is_running() const override { return running; }
    void set_enabled(bool on, ConsoleLog&) override { running = on; }
    std::string connect_command() const override { return "connect"; }
  } server;
  // No server control is attached yet, so the action has nothing to switch and must simply return.
  menu(MenuAction::EnableMcp);
  host.mcp_control = &server;
  // The server is attached but not running, so nothing may reach the clipboard.
  menu(MenuAction::CopyConnectCommand);
  EXPECT_EQ(clipboard, "");
  menu(MenuAction::EnableMcp);
  menu(MenuAction::CopyConnectCommand);
  EXPECT_EQ(clipboard, "connect");
  EXPECT_THAT(described(build_menus(app, host).at(3)),
              ElementsAre("Enable MCP Server [x]", "|Copy connect command"));
}

}  // namespace
}  // namespace quorvane
