// How a workspace plugs into the frame.
#pragma once

#include <memory>

namespace quorvane {

struct App;
class Host;

// What one workspace draws, and the textures and drags that only its panels need. The frame keeps
// one of each for the whole run and calls that of the workspace showing, in the order below.
class WorkspacePanels {
 public:
  virtual ~WorkspacePanels() = default;

  // Not called while a text field has the keyboard. True keeps the op-line keys out of this frame.
  virtual bool take_keys(App&, Host&) { return false; }
  // Continues the toolbar's wrapping row, after the workspace buttons.
  virtual void toolbar(App&, Host&) {}
  // The top of the inspector, which does not scroll.
  virtual void inspector_header(App&, Host&) {}
  // The inspector's scroll area, under the selected line's editor.
  virtual void inspector(App&, Host&) {}
  // Fills the central panel, which is `ui::available_rect()`.
  virtual void view(App&, Host&) {}
};

// Each is defined in its workspace's folder.
std::unique_ptr<WorkspacePanels> make_pixel_panels();
std::unique_ptr<WorkspacePanels> make_mesh_panels();
std::unique_ptr<WorkspacePanels> make_sound_panels();
std::unique_ptr<WorkspacePanels> make_text_panels();
std::unique_ptr<WorkspacePanels> make_creature_panels();

}  // namespace quorvane
