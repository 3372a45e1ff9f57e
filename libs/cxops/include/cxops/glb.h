// Writes a creature as a binary glTF 2.0 file with its skeleton and skin.
#pragma once

#include <cxops/creature.h>
#include <mxops/gltf.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace cxops::glb {

// The texture is embedded when a face shows one of its regions. It never fails, but a creature
// without faces, or with numbers that are not finite, gives a file that is not valid.
std::vector<std::uint8_t> write(const Creature& creature,
                                const std::optional<mxops::gltf::Texture>& texture = std::nullopt);

}  // namespace cxops::glb
