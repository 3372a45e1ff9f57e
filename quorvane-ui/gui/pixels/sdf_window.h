// The SDF preview: the image's field or the font's atlas as a shader draws it, with its settings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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
  // The workspace showing, the image's version and program pointer, the state of the atlas and how
  // the field is drawn. A change of the selection alone leaves the field as it was, and a large
  // field takes long enough to draw that a click on a line would be felt.
  using Key =
      std::tuple<WorkspaceKind, std::uint64_t, std::optional<std::size_t>, SdfAtlasKey, SdfPreview>;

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
