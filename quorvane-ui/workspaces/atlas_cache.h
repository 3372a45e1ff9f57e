// The texture atlas that a mesh or a creature names in its `texture` line.
#pragma once

#include <mxops/atlas.h>

#include <memory>
#include <optional>
#include <string>

namespace quorvane {

// Never holds both an atlas and an error.
struct AtlasCache {
  std::shared_ptr<const mxops::Atlas> atlas;
  std::optional<std::string> error;
};

}  // namespace quorvane
