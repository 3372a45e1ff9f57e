/*
 * Builds the menu bar as plain data from the state of the App and Host, and carries out the action
 * of a chosen item. build_menus changes nothing in the App, so its check marks and disabled items
 * describe the moment of the call and it has to be called again after a change. run_menu_action
 * works from the current state instead, and sends file and export actions on to their dialogs. The
 * two halves share view_switch and the numbering of MenuAction.
 */
#include "shell/menus.h"

#include "host/host.h"
#include "shell/app.h"
#include "shell/export_dialogs.h"
#include "shell/files.h"

namespace quorvane {
namespace {

using enum MenuAction;

// The flag that ToggleView flips.
auto& view_switch(auto& app) {
  // `app` may be const or not: view_items reads the flag through a const App, and run_menu_action
  // flips it through a mutable one. A new case must return a reference to a bool too, because the
  // function has one return type.
  switch (app.workspace) {
    case WorkspaceKind::Pixels: return app.pixels.canvas.grid;
    case WorkspaceKind::Mesh: return app.mesh.view.wireframe;
    case WorkspaceKind::Sound: return app.sound.view.loop;
    case WorkspaceKind::Text: return app.text.view.grid;
    case WorkspaceKind::Creature: break;
  }
  return app.creature.view.wireframe;
}

// Of two shortcuts for one action, the menu shows the later and simpler.
MenuItem item(std::string_view label, MenuAction action, std::optional<bool> checked = {}) {
  MenuItem made{.label = label, .action = action, .checked = checked};
  for (const ShortcutBinding& binding : shortcut_bindings) {
    if (binding.action == action) made.shortcut = binding.shortcut;
  }
  return made;
}

MenuItem separated(MenuItem plain) {
  // The mark sits on the item that starts a new group, as with Save, the first export and Quit.
  plain.separator = true;
  return plain;
}

MenuItem enabled_if(bool enabled, MenuItem plain) {
  plain.enabled = enabled;
  return plain;
}

void append(Menu& menu, const std::vector<MenuItem>& items) {
  menu.items.insert(menu.items.end(), items.begin(), items.end());
}

std::vector<MenuItem> export_items(WorkspaceKind kind) {
  // This item carries the general Export action, which run_menu_action resolves through
  // main_export_format. The label here has to name the same format as that function returns for
  // the kind.
  const auto main = [](std::string_view label) { return separated(item(label, Export)); };
  switch (kind) {
    case WorkspaceKind::Pixels:
      return {main("Export PNG…"), item("Export .pxob…", ExportPxob),
              item("Export .pxtx…", ExportPxtx)};
    case WorkspaceKind::Mesh: return {main("Export .glb…"), item("Export .mxob…", ExportMxob)};
    case WorkspaceKind::Sound: return {main("Export .wav…"), item("Export .sxob…", ExportSxob)};
    case WorkspaceKind::Text:
      return {main("Export .txob…"), item("Export .ttf…", ExportTtf),
              item("Export SDF atlas…", ExportSdfAtlas)};
    case WorkspaceKind::Creature: break;
  }
  return {main("Export .glb…")};
}

Menu file_menu(const App& app, const Host& host) {
  Menu menu{"File",
            {item("New", New), item("Open…", Open), item("Examples…", Examples),
             separated(item("Save", Save)), item("Save As…", SaveAs)}};
  append(menu, export_items(app.workspace));
  // A host that can't quit gets no such item; quit_if_confirmed tests the same thing again when
  // the action runs.
  if (host.can_quit()) menu.items.push_back(separated(item("Quit", Quit)));
  return menu;
}

Menu edit_menu(const WorkspaceDocument& document) {
  return {"Edit",
          {enabled_if(document.can_undo(), item("Undo", Undo)),
           enabled_if(document.can_redo(), item("Redo", Redo))}};
}

// The View menu's items below the list of workspaces.
std::vector<MenuItem> view_items(const App& app) {
  const bool on = view_switch(app);
  const MenuItem grid = separated(item("Pixel grid", ToggleView, on));
  const MenuItem sdf = item("SDF preview", ToggleSdfPreview, app.sdf_preview.open);
  // Checked while no program pointer is set, which is when every line runs.
  const MenuItem final =
      item("Final (every line run)", FinalEveryLine, !app.document().program_pointer());
  switch (app.workspace) {
    case WorkspaceKind::Pixels:
      return {grid, item("Atlas regions", AtlasRegions, app.pixels.canvas.show_regions), sdf, final,
              separated(item("Fit", ResetView))};
    case WorkspaceKind::Sound:
      // Built by hand and not by item(), so no shortcut is looked up for it.
      return {{.label = "Loop", .action = ToggleView, .checked = on, .separator = true}, final};
    case WorkspaceKind::Text: return {grid, sdf, final};
    case WorkspaceKind::Mesh:
    case WorkspaceKind::Creature: break;
  }
  return {separated(item("Wireframe", ToggleView, on)), final,
          separated(item("Reset view", ResetView))};
}

Menu view_menu(const App& app) {
  Menu menu{"View", {}};
  for (const WorkspaceKind kind : listed_workspace_kinds) {
    // The cast needs the Show actions to have the values of the matching WorkspaceKind;
    // run_menu_action casts them back the same way. A kind added to one enum has to be added to
    // the other at the same place.
    menu.items.push_back(
        item(names_of(kind).name, static_cast<MenuAction>(kind), kind == app.workspace));
  }
  append(menu, view_items(app));
  return menu;
}

Menu mcp_menu(bool running) {
  return {"MCP",
          {item("Enable MCP Server", EnableMcp, running),
           enabled_if(running, separated(item("Copy connect command", CopyConnectCommand)))}};
}

void flip(bool& flag) { flag = !flag; }

void toggle_final(WorkspaceDocument& document) {
  // A pointer that is set is removed, and every line runs. Otherwise it goes one past the
  // selection, so a selection of 4 gives 5, or to line_count when nothing is selected; even there
  // a pointer is set, and the menu item loses its check mark.
  if (document.program_pointer()) return document.set_program_pointer(std::nullopt);
  const auto selection = document.selection();
  document.set_program_pointer(selection ? *selection + 1 : document.line_count());
}

void reset_shown_view(App& app) {
  // The canvas is sent a request to fit, while the mesh and creature views are reset at once. In
  // the sound and text workspaces, whose menus lack the item, nothing happens.
  if (app.workspace == WorkspaceKind::Pixels) app.pixels.canvas.fit_request = true;
  if (app.workspace == WorkspaceKind::Mesh) reset_view(app.mesh.view);
  if (app.workspace == WorkspaceKind::Creature) reset_view(app.creature.view);
}

void quit_if_confirmed(App& app, Host& host) {
  // can_quit comes first so that no question is asked where quitting is impossible.
  if (host.can_quit() && confirm_quit(app, host)) host.quit();
}

void toggle_mcp(McpControl* mcp, ConsoleLog& log) {
  // A null pointer means that the host offers no MCP server, and the action then does nothing.
  if (mcp) mcp->set_enabled(!mcp->is_running(), log);
}

void copy_connect_command(const McpControl* mcp, ConsoleLog& log, const CopyToClipboard& copy) {
  // Repeats the menu's condition, because the server may have stopped since the menu was built.
  if (!mcp || !mcp->is_running()) return;
  copy(mcp->connect_command());
  log.push(LogLevel::Info, "Connect command copied to clipboard.");
}

}  // namespace

std::string shortcut_text(Shortcut shortcut) {
  // Ctrl and Shift with the key S give "Ctrl+Shift+S".
  return fmt::format("{}{}{}", shortcut.ctrl ? "Ctrl+" : "", shortcut.shift ? "Shift+" : "",
                     shortcut.key);
}

std::vector<Menu> build_menus(const App& app, Host& host) {
  std::vector<Menu> menus = {file_menu(app, host), edit_menu(app.document()), view_menu(app)};
  // The pointer doubles as the test: a null one leaves the MCP menu out.
  if (const McpControl* mcp = host.mcp()) menus.push_back(mcp_menu(mcp->is_running()));
  menus.push_back(
      {"Help",
       {item("Format reference", FormatReference), separated(item("About Quorvane", About))}});
  return menus;
}

void run_menu_action(App& app, Host& host, MenuAction action, const CopyToClipboard& copy) {
  switch (action) {
    case ShowPixels:
    case ShowMesh:
    case ShowSound:
    case ShowText:
    case ShowCreature: app.workspace = static_cast<WorkspaceKind>(action); return;
    case New: return new_document(app, host);
    case Open: return open_dialog(app, host);
    case Examples: app.examples_open = true; return;
    case Save: return save_document(app, host);
    case SaveAs: return save_as_dialog(app, host);
    // The format follows from the workspace showing now, while the exports below name theirs
    // outright.
    case Export: return export_dialog(app, host, main_export_format(app.workspace));
    case ExportPxob: return export_dialog(app, host, ExportFormat::Pxob);
    case ExportMxob: return export_dialog(app, host, ExportFormat::Mxob);
    case ExportSxob: return export_dialog(app, host, ExportFormat::Sxob);
    case ExportTxob: return export_dialog(app, host, ExportFormat::Txob);
    case ExportTtf: return export_dialog(app, host, ExportFormat::Ttf);
    case ExportPxtx: return export_dialog(app, host, ExportFormat::Pxtx);
    case ExportSdfAtlas: return export_dialog(app, host, ExportFormat::SdfAtlas);
    case ToggleSdfPreview: return flip(app.sdf_preview.open);
    case Quit: return quit_if_confirmed(app, host);
    case Undo: app.document().undo(); return;
    case Redo: app.document().redo(); return;
    case ToggleView: return flip(view_switch(app));
    case AtlasRegions: return flip(app.pixels.canvas.show_regions);
    case FinalEveryLine: return toggle_final(app.document());
    case ResetView: return reset_shown_view(app);
    case EnableMcp: return toggle_mcp(host.mcp(), app.console_log);
    case CopyConnectCommand: return copy_connect_command(host.mcp(), app.console_log, copy);
    case FormatReference:
      app.format_reference_open = true;
      app.format_reference_kind = app.workspace;
      return;
    case About: app.about_open = true; return;
  }
}

}  // namespace quorvane
