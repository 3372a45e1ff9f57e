/*
 * Lays out the whole window and hands keys to whoever should have them. Each frame takes the keys
 * first, then draws the menu bar, the floating windows, and either the start screen or the panels
 * of the workspace showing. All workspaces keep their own panels, op list and line editor, so
 * switching between them loses nothing. After the drawing, every line editor is told that the
 * frame is over, and gestures end once the pointer is up.
 */
#include "gui/frame/editor_frame.h"

#include "gui/frame/menu_bar.h"
#include "gui/widgets/widgets.h"
#include "shell/app.h"

namespace quorvane {
namespace {

constexpr ui::SizeRange console_height{170, 60, 720};
constexpr ui::SizeRange ops_width{340, 220, 900};
constexpr ui::SizeRange inspector_width{280, 200, 640};

// Used for `workspaces_`, so the enum's values must count up from 0 in the order in which the
// constructor fills the array.
std::size_t index_of(WorkspaceKind kind) { return static_cast<std::size_t>(kind); }

void workspace_buttons(WorkspaceKind& showing) {
  const ui::Row row(ui::Wrap::no, {1, 0});
  for (const WorkspaceKind kind : listed_workspace_kinds) {
    if (ui::selectable(names_of(kind).name, showing == kind)) showing = kind;
  }
}

}  // namespace

// In the order of WorkspaceKind; a workspace put elsewhere would be drawn with another one's
// panels.
EditorFrame::EditorFrame()
    : workspaces_{{{make_pixel_panels()},
                   {make_mesh_panels()},
                   {make_sound_panels()},
                   {make_text_panels()},
                   {make_creature_panels()}}} {}

EditorFrame::Workspace& EditorFrame::showing(const App& app) {
  return workspaces_[index_of(app.workspace)];
}

void EditorFrame::draw(App& app, Host& host) {
  take_keys(app, host);

  ui::Rect region = ui::available_rect();
  {
    const ui::Panel panel("menu bar", region, ui::Side::top, {.margin = {6, 3}});
    menu_bar(app, host);
  }
  floating_windows(app);
  if (app.examples_open) {
    if (ui::take_key(ui::Key::escape)) app.examples_open = false;
    const ui::Panel panel("start screen", region);
    start_screen_.draw(app, host);
  } else {
    workspace_panels(app, host, region);
  }

  // Goes through all kinds, not just the one showing: after a switch, the workspace left behind
  // may still hold typed text, which its editor writes now that its field is gone.
  for (const WorkspaceKind kind : workspace_kinds) {
    workspaces_[index_of(kind)].line_editor.end_frame(app.document(kind), app.console_log);
  }
  if (!ui::pointer_held()) end_gestures(app);
}

// The workspace's panels get the first pick of the keys, then the shortcuts, and the op list only
// if the panels took none. Shortcuts are tried even while typing or on the start screen;
// `run_shortcut` does its own test for typing.
void EditorFrame::take_keys(App& app, Host& host) {
  // Behind the start screen, a key would edit a document that the user cannot see.
  const bool for_workspace = !ui::wants_keyboard() && !app.examples_open;
  const bool taken = for_workspace && showing(app).panels->take_keys(app, host);
  run_shortcut(app, host);
  if (for_workspace && !taken) take_op_line_keys(app.document());
}

void EditorFrame::floating_windows(App& app) {
  if (app.format_reference_open) {
    format_reference_.draw(app.format_reference_open, app.format_reference_kind);
  }
  if (app.sdf_preview.open) sdf_window_.draw(app);
  if (app.about_open) about_.draw(app.about_open);
}

// Panels at the edges each take their strip off `region`, so their order decides who gets the
// corners: the console runs the full width below the ops and the inspector. The view must come
// last, as it fills what is left.
void EditorFrame::workspace_panels(App& app, Host& host, ui::Rect region) {
  {
    const ui::Panel panel("toolbar", region, ui::Side::top, {.margin = {10, 5}});
    toolbar(app, host);
  }
  {
    const ui::Panel panel("console", region, ui::Side::bottom, {console_height, {8, 2}});
    console_.draw(app, host);
  }
  {
    const ui::Panel panel("ops", region, ui::Side::left, {ops_width, {0, 0}});
    // Puts the workspace into the ids of the widgets inside, so that like-named widgets of two
    // workspaces do not share their state.
    const ui::Id workspace(index_of(app.workspace));
    showing(app).ops.draw(app.document());
  }
  {
    const ui::Panel panel("inspector", region, ui::Side::right, {inspector_width});
    const ui::Id workspace(index_of(app.workspace));
    inspector(app, host);
  }
  const ui::Panel panel("view", region);
  const ui::Id workspace(index_of(app.workspace));
  showing(app).panels->view(app, host);
}

void EditorFrame::toolbar(App& app, Host& host) {
  const ui::Row row(ui::Wrap::yes, {4, 4});
  ui::label("QUORVANE", ui::style::strong.in(ui::theme::accent));
  ui::separator();
  // May change `app.workspace`. The id and the panels are looked up only afterwards, so the rest
  // of the frame belongs to the new workspace throughout.
  workspace_buttons(app.workspace);
  ui::separator();
  const ui::Id workspace(index_of(app.workspace));
  showing(app).panels->toolbar(app, host);
}

void EditorFrame::inspector(App& app, Host& host) {
  Workspace& workspace = showing(app);
  // Stays outside the scroll area, so the header remains in place while the sections scroll.
  workspace.panels->inspector_header(app, host);
  const ui::ScrollArea scroll("sections");
  workspace.line_editor.draw(app.document(), app.console_log);
  workspace.panels->inspector(app, host);
}

}  // namespace quorvane
