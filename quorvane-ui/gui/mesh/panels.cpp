// The mesh workspace's toolbar, inspector and 3D view.
#include <fmt/format.h>

#include "gui/frame/orbit_controls.h"
#include "gui/frame/orbit_view.h"
#include "gui/frame/size_table.h"
#include "gui/frame/workspace_panels.h"
#include "gui/mesh/add_menus.h"
#include "gui/mesh/sections.h"
#include "gui/widgets/widgets.h"
#include "shell/app.h"

namespace quorvane {
namespace {

void size_section(const MeshSizeReport& report) {
  ui::section_heading("Size");
  size_table(size_rows(report), ui::style::monospace);
  // Guards the division for a mesh without corners. A flat-shaded box has 24 vertices on 8
  // corners, which reads 3.00.
  if (report.corners > 0) {
    const double splits =
        static_cast<double>(report.gpu_vertices) / static_cast<double>(report.corners);
    ui::label(fmt::format("{:.2f} vertices a corner: the splits at hard edges and seams.", splits),
              ui::style::weak);
    ui::tooltip(
        "1 would be one smooth, seamless surface; a flat-shaded box is 3 (each corner meets three "
        "faces)");
  }
  if (report.glb_bytes > 0) {
    ui::label(fmt::format("The ops are {:.1f}% of the .glb.",
                          percent_of(report.ops.figure(), report.glb_bytes)),
              ui::style::body.in(ui::theme::good));
  }
}

// Draws from `app.mesh` and keeps nothing of the document itself. Keys and the inspector's header
// are left to the base class, which does nothing for them.
class MeshPanels final : public WorkspacePanels {
 public:
  void toolbar(App& app, Host&) override {
    mesh_add_buttons(app.mesh);
    ui::separator();
    camera_controls(app.mesh.view);
    light_menu(app.mesh.view.light);
    mesh_size_summary(app.sizes.mesh_unless_dragging(app.mesh.document));
  }

  void inspector(App& app, Host&) override {
    MeshDocument& document = app.mesh.document;
    // Each section may change the document, so the ones below it read what the ones above have
    // left. Without a selection the inspector starts at the parameters.
    if (const auto line = document.selection()) op_section(document, *line);
    parameters_section(document);
    materials_section(document);
    groups_section(document);
    size_section(app.sizes.mesh_unless_dragging(document));
  }

  void view(App& app, Host&) override {
    MeshWorkspace& mesh = app.mesh;
    const ui::Area area = orbit_area(mesh.view);
    // Comes before the subject is taken, so that a line inserted from the menu is already in the
    // document when `mesh_view_subject` reads it.
    mesh_add_menu(mesh, area);
    const ViewSubject subject = mesh_view_subject(mesh.document);
    view_.paint(area.rect, mesh.view, subject, mesh.atlas);
    // Painted after the view, so that the captions lie on top of it.
    paint_captions(area.rect, mesh_captions(mesh, subject));
  }

 private:
  // Lives as long as the panels, so its state carries over from frame to frame.
  OrbitView view_;
};

}  // namespace

std::unique_ptr<WorkspacePanels> make_mesh_panels() { return std::make_unique<MeshPanels>(); }

}  // namespace quorvane
