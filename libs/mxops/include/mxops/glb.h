// Writes a built model as a binary glTF 2.0 file of one mesh in one node.
#pragma once

#include <mxops/build.h>
#include <mxops/gltf.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace mxops::glb {

// By default one primitive carries the whole surface in its vertices. With `split` each material
// has a primitive and its own factors. With a texture, the faces whose regions the atlas has get
// primitives of their own and the picture is embedded.
// It never fails, but positions that are not finite give a file that is not valid.
std::vector<std::uint8_t> write(const Build& build, bool split = false,
                                const std::optional<gltf::Texture>& texture = std::nullopt);

}  // namespace mxops::glb
