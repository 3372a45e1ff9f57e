// A skinned creature, built from the text of a .cxop file. Units are metres and degrees; Y is up,
// the front is +Z and the creature's left is +X.
#pragma once

#include <mxops/atlas.h>
#include <mxops/mesh.h>
#include <mxops/param.h>
#include <mxops/triangles.h>
#include <optext/line_error.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cxops {

using BoneIndex = std::uint16_t;

inline constexpr std::size_t max_bones = 65'536;

// A bone in its rest pose.
struct Bone {
  std::optional<BoneIndex> parent;  // Always earlier in the list.
  std::string name;                 // Unique.
  mxops::Float3 head{};
  mxops::Float3 tail{};
  mxops::Float3 front{0.0f, 0.0f, 1.0f};  // Where the depth of its rings runs. Unit length.

  bool operator==(const Bone&) const = default;
};

struct BoneWeight {
  BoneIndex bone = 0;
  float weight = 0.0f;

  bool operator==(const BoneWeight&) const = default;
};

// The skin of one vertex, the heavier bone first. A second bone of weight 0 means nothing.
struct SkinWeights {
  BoneWeight first;
  BoneWeight second;

  bool on_two_bones() const { return second.weight > 0.0f; }
  bool operator==(const SkinWeights&) const = default;
};

struct SkinnedTriangles {
  mxops::Triangles tris;
  std::vector<SkinWeights> skin;  // One entry a vertex of `tris`.
};

struct Creature {
  std::vector<Bone> bones;
  mxops::Mesh mesh;               // Every chain, part and twin, in the order built.
  std::vector<SkinWeights> skin;  // One entry a position of `mesh`.
  std::vector<mxops::Material> materials;
  std::vector<std::string> region_names;
  std::vector<mxops::Param> params;
  std::vector<optext::LineError> problems;  // Sorted by line.
  std::optional<std::string> texture;       // The atlas's path, as written.

  // With an atlas, the uvs are places in it, and a face whose region it lacks shows none.
  SkinnedTriangles triangles(const mxops::Atlas* atlas = nullptr) const;
};

// Values for the text's parameters. The first for a name counts; undeclared names are ignored.
using ParamArguments = std::span<const std::pair<std::string, float>>;

// Safe on any text. A line with a problem adds nothing, and the rest is built.
Creature build_str(std::string_view text, ParamArguments values = {});

// A line without its comment and the white space round it. Unlike in the other languages, only a
// space before the `#` starts a trailing comment.
std::string_view strip_comment(std::string_view line);

}  // namespace cxops
