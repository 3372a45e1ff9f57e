// The SDF preview: the image's field or the font's atlas as a shader draws it, with its settings.
#pragma once

#include <cstdint>
#include <tuple>

#include "gui/widgets/texture.h"
#include "workspaces/cache.h"
#include "workspaces/sdf_source.h"
#include "workspaces/text/sdf_atlas.h"

namespace quorvane {

struct App;

class SdfWindow {
 public:
  // Only while the preview is open.
  void draw(App& app);

 private:
  // The workspace showing, the image's revision, the state of the atlas and how the field is drawn.
  using Key = std::tuple<WorkspaceKind, std::uint64_t, SdfAtlasKey, SdfPreview>;

  struct Caption {
    std::string description;
    std::vector<std::string> warnings;
  };

  void picture(App& app);
  Result<Caption> upload(App& app);

  ui::Texture texture_;
  Cache<Result<Caption>, Key> caption_;  // Of what the texture holds, or why it holds nothing.
};

}  // namespace quorvane
