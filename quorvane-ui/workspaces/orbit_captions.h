// What the two 3D views say over their pictures.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "workspaces/creature/workspace.h"
#include "workspaces/mesh/workspace.h"
#include "workspaces/view_subject.h"

namespace quorvane {

// An empty text is not shown.
struct OrbitCaptions {
  std::string_view nothing_built{};  // In the middle of a view with no faces.
  std::string group{};               // That only a group shows.
  std::vector<std::string> texture_problems{};
  std::string pointer{};  // That not every line runs.
  std::string status{};
  std::string hint{};
};

OrbitCaptions mesh_captions(const MeshWorkspace& workspace, const ViewSubject& subject);
OrbitCaptions creature_captions(const CreatureWorkspace& workspace);

}  // namespace quorvane
