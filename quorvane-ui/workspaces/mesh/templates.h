// The ready-made lines that the mesh workspace's add menus offer, in the order they are listed.
#pragma once

#include <array>
#include <string_view>

#include "workspaces/op_template.h"

namespace quorvane {

extern const std::array<OpTemplate, 12> SHAPE_OPS;
extern const std::array<OpTemplate, 18> MODIFY_OPS;
extern const std::array<OpTemplate, 6> PAINT_OPS;

struct TextureMap {
  std::string_view label;
  std::string_view keyword;  // The projection of a `uv` line.
  std::string_view help;
};

extern const std::array<TextureMap, 3> TEXTURE_MAPS;

}  // namespace quorvane
