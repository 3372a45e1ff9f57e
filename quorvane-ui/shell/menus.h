// The menus and keyboard shortcuts as data, and what their actions do. Nothing here draws.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

struct App;
class Host;

enum class MenuAction : std::uint8_t {
  // These five have the numbers of their WorkspaceKind.
  ShowPixels,
  ShowMesh,
  ShowSound,
  ShowText,
  ShowCreature,
  New,
  Open,
  Examples,
  Save,
  SaveAs,
  Export,  // In the main format of the workspace showing.
  ExportPxob,
  ExportMxob,
  ExportSxob,
  ExportTxob,
  ExportTtf,
  ExportPxtx,
  ExportSdfAtlas,
  ToggleSdfPreview,
  Quit,
  Undo,
  Redo,
  ToggleView,  // The grid, the wireframe or Loop, by the workspace showing.
  AtlasRegions,
  FinalEveryLine,
  ResetView,
  EnableMcp,
  CopyConnectCommand,
  FormatReference,
  About,
};

struct Shortcut {
  char key = 0;  // A capital letter or a digit.
  bool ctrl = false;
  bool shift = false;

  bool operator==(const Shortcut&) const = default;
};

// Such as "Ctrl+Shift+S".
std::string shortcut_text(Shortcut shortcut);

struct ShortcutBinding {
  Shortcut shortcut;
  MenuAction action;
  bool works_while_typing;
};

// In the order they are tested: a shortcut fires with Shift held too, so the Shift forms come
// first.
inline constexpr std::array<ShortcutBinding, 10> shortcut_bindings = {{
    {{'S', true, true}, MenuAction::SaveAs, true},
    {{'Z', true, true}, MenuAction::Redo, true},
    {{'N', true}, MenuAction::New, true},
    {{'O', true}, MenuAction::Open, true},
    {{'S', true}, MenuAction::Save, true},
    {{'E', true}, MenuAction::Export, true},
    {{'Z', true}, MenuAction::Undo, false},
    {{'Y', true}, MenuAction::Redo, false},
    {{'G'}, MenuAction::ToggleView, false},
    {{'0'}, MenuAction::ResetView, false},
}};

struct MenuItem {
  std::string_view label;
  MenuAction action;
  std::optional<Shortcut> shortcut{};
  std::optional<bool> checked{};  // None for a plain item.
  bool enabled = true;
  bool separator = false;  // One is drawn before the item.
};

struct Menu {
  std::string_view title;
  std::vector<MenuItem> items;
};

// The menu bar as it stands now, for the workspace showing.
std::vector<Menu> build_menus(const App& app, Host& host);

using CopyToClipboard = std::function<void(const std::string&)>;

void run_menu_action(App& app, Host& host, MenuAction action, const CopyToClipboard& copy);

}  // namespace quorvane
