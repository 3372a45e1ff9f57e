#include "gui/frame/orbit_controls.h"
#include "gui/frame/size_table.h"
#include "gui/frame/workspace_panels.h"
#include "gui/widgets/widgets.h"
#include "shell/app.h"

namespace quorvane {
namespace {

class CreaturePanels final : public WorkspacePanels {
 public:
  void toolbar(App& app, Host&) override {
    CreatureWorkspace& creature = app.creature;
    camera_controls(creature.view);
    ui::checkbox("Bones", creature.skeleton_overlay,
                 "Draw the skeleton over the model: each bone from its head (the dot) to its tail");
    light_menu(creature.view.light);
    creature_status(app.sizes.creature(creature.document));
  }
};

}  // namespace

std::unique_ptr<WorkspacePanels> make_creature_panels() {
  return std::make_unique<CreaturePanels>();
}

}  // namespace quorvane
