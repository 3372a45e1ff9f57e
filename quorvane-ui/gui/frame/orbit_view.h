// The 3D view that the mesh and creature workspaces share.
#pragma once

#include <string>

#include "gui/widgets/area.h"
#include "gui/widgets/texture.h"
#include "workspaces/orbit_captions.h"
#include "workspaces/orbit_picture.h"

namespace quorvane {

// Takes the rest of the panel, and lets the pointer orbit, pan, zoom and reset the camera in it.
ui::Area orbit_area(View3d& view);

class OrbitView {
 public:
  // Fills `rect` with the subject. The frame returned places an overlay on it.
  ViewFrame paint(const ui::Rect& rect, const View3d& view, const ViewSubject& subject,
                  const AtlasCache& atlas);

 private:
  OrbitPicture picture_;
  ui::Texture texture_{ui::Filter::linear};
  std::string failure_;  // Why there is no picture.
};

void paint_captions(const ui::Rect& rect, const OrbitCaptions& captions);

}  // namespace quorvane
