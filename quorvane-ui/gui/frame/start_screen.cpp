#include "gui/frame/start_screen.h"

#include "gui/widgets/widgets.h"
#include "shell/app.h"
#include "shell/files.h"

namespace quorvane {
namespace {

constexpr float margin = 28;

void new_and_open_buttons(App& app, Host& host) {
  const ui::Row row;
  for (const WorkspaceKind kind : listed_workspace_kinds) {
    if (ui::button("New " + std::string(names_of(kind).noun))) {
      app.workspace = kind;
      new_document(app, host);
    }
  }
  if (ui::button("Open…")) open_dialog(app, host);
}

}  // namespace

void StartScreen::draw(App& app, Host& host) {
  const ui::ScrollArea scroll("page");
  const ui::Centred column;
  ui::space(margin);
  ui::label("Start from an example", ui::style::strong.sized(22));
  ui::label("Each one opens as an untitled copy: change it, then save it where you like.",
            ui::style::weak);
  ui::space(10);
  new_and_open_buttons(app, host);
}

}  // namespace quorvane
