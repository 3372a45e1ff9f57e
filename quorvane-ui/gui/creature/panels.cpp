// The creature workspace's toolbar, inspector and 3D view.
#include "gui/creature/inspector.h"
#include "gui/creature/skeleton_overlay.h"
#include "gui/frame/orbit_controls.h"
#include "gui/frame/orbit_view.h"
#include "gui/frame/size_table.h"
#include "gui/frame/workspace_panels.h"
#include "gui/widgets/widgets.h"
#include "shell/app.h"

namespace quorvane {
namespace {

// Fills the creature workspace's toolbar, inspector and 3D view from the state in `app.creature`.
// The toolbar edits the camera, the light and the skeleton switch, which `view` reads again when
// it paints. The inspector shows the document's bones, materials, texture and size. The only state
// kept here between frames is the view's painter and the bone rows.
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

  void inspector(App& app, Host&) override {
    CreatureDocument& document = app.creature.document;
    // The rows are kept under the document's version, so they are made again after an edit and not
    // in every frame.
    skeleton_section(document,
                     bones_.get(document.version(), [&] { return skeleton_rows(document); }));
    materials_section(document.result());
    texture_section(app.creature);
    ui::section_heading("Size");
    size_table(size_rows(app.sizes.creature(document)));
  }

  void view(App& app, Host&) override {
    CreatureWorkspace& creature = app.creature;
    const ui::Area area = orbit_area(creature.view);
    const ViewFrame frame = view_.paint(area.rect, creature.view,
                                        creature_view_subject(creature.document), creature.atlas);
    // Comes after the model, to lie over it, and takes the same `frame`, so that the bones are
    // projected just as the model was.
    if (creature.skeleton_overlay) skeleton_overlay(creature.document, area, frame);
    paint_captions(area.rect, creature_captions(creature));
  }

 private:
  OrbitView view_;
  Cache<std::vector<BoneRow>> bones_;
};

}  // namespace

std::unique_ptr<WorkspacePanels> make_creature_panels() {
  return std::make_unique<CreaturePanels>();
}

}  // namespace quorvane
