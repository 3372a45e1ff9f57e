/*
 * Writes a creature as a binary glTF file: a skinned mesh, a node for each bone, and a plain
 * material with a textured one beside it when needed. `write` pushes the geometry, the skin and
 * any image into one buffer, and the accessor numbers that come back are put into the JSON text.
 * All pushes therefore come before `buffer.members()` is read. Node numbers hold the parts
 * together: the mesh is 0 and bone i is i + 1 in the scene, the joints and the lists of children.
 */
#include <cxops/glb.h>
#include <optext/format.h>
#include <optext/words.h>

namespace cxops::glb {
namespace {

using namespace mxops::vector_operators;
namespace gltf = mxops::gltf;
using mxops::Float4;

constexpr std::size_t bones_in_a_byte = 256;

// Node 0 is the mesh.
std::string node_of(std::size_t bone) { return std::to_string(bone + 1); }

std::vector<Float4> linear_colours(std::vector<Float4> colours) {
  for (Float4& colour : colours) {
    // glTF takes vertex colours as linear. Only the first three channels are converted, as alpha
    // is not a colour.
    for (float& channel : std::span(colour).first<3>()) {
      channel = static_cast<float>(gltf::srgb_to_linear(mxops::clamp_unit(channel)));
    }
  }
  return colours;
}

std::string push_skin(gltf::Buffer& buffer, std::span<const SkinWeights> skin,
                      std::size_t bone_count) {
  std::vector<gltf::Joints> joints;
  std::vector<Float4> weights;
  for (const SkinWeights& vertex : skin) {
    // A vertex on one bone names joint 0 in its second place, whatever `second.bone` holds.
    joints.push_back({vertex.first.bone, vertex.on_two_bones() ? vertex.second.bone : BoneIndex{}});
    weights.push_back({vertex.first.weight, vertex.second.weight});
  }
  // With 256 bones the highest index is 255, which still fits in a byte; 257 bones need the wider
  // type.
  const auto component = bone_count > bones_in_a_byte ? gltf::Component::u16 : gltf::Component::u8;
  // Pushed in a statement of its own because the arguments of a call have no fixed order: two
  // pushes in one call could swap their accessor numbers.
  const std::size_t joints_accessor = buffer.push_joints(joints, component);
  return optext::format(R"("JOINTS_0":{},"WEIGHTS_0":{})", joints_accessor,
                        buffer.push_floats(weights));
}

std::string push_primitives(gltf::Buffer& buffer, const SkinnedTriangles& model, bool textured,
                            std::size_t bone_count) {
  const mxops::Triangles& tris = model.tris;
  std::string attributes =
      optext::format(R"("POSITION":{},)", buffer.push_positions(tris.positions));
  attributes += optext::format(R"("NORMAL":{},)", buffer.push_floats(tris.normals));
  attributes +=
      optext::format(R"("COLOR_0":{},)", buffer.push_floats(linear_colours(tris.colours)));
  if (textured) attributes += optext::format(R"("TEXCOORD_0":{},)", buffer.push_floats(tris.uvs));
  attributes += push_skin(buffer, model.skin, bone_count);

  std::vector<std::string> primitives;
  const auto add = [&](std::span<const std::uint32_t> indices, std::size_t material) {
    // A list without triangles makes no primitive, so the file has no empty index accessor.
    if (indices.empty()) return;
    primitives.push_back(gltf::primitive(attributes, buffer.push_indices(indices), material));
  };
  const gltf::IndexLists lists = gltf::split_by_texture(tris, textured);
  // The numbers are places in the materials array that `write` puts together, plain first and
  // textured second. Both primitives share the same vertex attributes and differ in their indices.
  add(lists.plain, 0);
  add(lists.textured, 1);
  return optext::join(primitives, ",");
}

// The bones stand unturned at their heads, so undoing the rest pose is a translation.
std::string push_joints(gltf::Buffer& buffer, std::span<const Bone> bones) {
  std::vector<gltf::Matrix4> inverse_binds;
  std::vector<std::string> joints;
  for (const Bone& bone : bones) {
    const auto [x, y, z] = bone.head;
    // glTF stores matrices by column, so the translation is in the last four numbers. A head at
    // (1, 2, 3) ends the matrix with -1, -2, -3, 1.
    inverse_binds.push_back({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -y, -z, 1});
    // The size before the push is the index of this bone, so joint i is bone i. The indices in
    // `JOINTS_0` rely on that.
    joints.push_back(node_of(joints.size()));
  }
  return optext::format(R"("inverseBindMatrices":{},"joints":[{}])",
                        buffer.push_matrices(inverse_binds), optext::join(joints, ","));
}

std::string nodes(std::span<const Bone> bones) {
  std::vector<std::vector<std::string>> children(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    // glTF links nodes from parent to child while a bone knows only its parent, so the links are
    // turned round before any node is written.
    if (bones[i].parent) children[*bones[i].parent].push_back(node_of(i));
  }
  std::string json = R"({"name":"creature","mesh":0,"skin":0})";
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Bone& bone = bones[i];
    // A node's translation is relative to its parent's head, not its tail: heads at (0, 2, 0) and
    // (0, 3, 0) give the child (0, 1, 0).
    const mxops::Float3 translation =
        bone.parent ? bone.head - bones[*bone.parent].head : bone.head;
    json += optext::format(R"(,{{"name":{},"translation":{})", gltf::json_string(bone.name),
                           gltf::json_vector(translation));
    // glTF does not allow an empty list of children, so a bone without any leaves the member out.
    if (!children[i].empty())
      json += optext::format(R"(,"children":[{}])", optext::join(children[i], ","));
    // A node has no length, so the tail goes into the extras, in the creature's own space and not
    // relative to the parent. The braces at the end close the extras and the node opened above.
    json += optext::format(R"(,"extras":{{"tail":{}}}}})", gltf::json_vector(bone.tail));
  }
  return json;
}

std::string material(std::string_view name, std::string_view texture_member) {
  // The name goes in without JSON escaping, so it must hold no quotes or backslashes.
  // `texture_member` directly follows a value, so it has to be empty or start with a comma.
  return optext::format(R"({{"name":"{}","pbrMetallicRoughness":{{"baseColorFactor":[1,1,1,1],)"
                        R"("metallicFactor":0,"roughnessFactor":0.9{}}}}})",
                        name, texture_member);
}

}  // namespace

std::vector<std::uint8_t> write(const Creature& creature,
                                const std::optional<gltf::Texture>& texture) {
  const SkinnedTriangles model = creature.triangles(texture ? &texture->atlas : nullptr);
  // A texture that no triangle shows is left out, along with its uvs, material and image.
  const bool textured = texture && model.tris.shows_regions();
  std::vector<std::string> scene{"0"};
  for (std::size_t i = 0; i < creature.bones.size(); ++i) {
    if (!creature.bones[i].parent) scene.push_back(node_of(i));
  }

  gltf::Buffer buffer;
  const std::string primitives = push_primitives(buffer, model, textured, creature.bones.size());
  std::string skin = push_joints(buffer, creature.bones);
  // Two entries mean the mesh and a single root bone. With several roots there is no one bone to
  // name as the skeleton, so the member is left out.
  const bool one_root = scene.size() == 2;
  if (one_root) skin += R"(,"skeleton":)" + scene.back();
  std::string materials = material("vertex surface", "");
  std::string image;
  if (textured) {
    materials += ',' + material("vertex surface textured", gltf::base_colour_texture);
    image = ',' + buffer.push_image(texture->png);
  }

  const std::string json =
      optext::format(R"({{"asset":{{"version":"2.0","generator":"Quorvane cxops"}},"scene":0,)"
                     R"("scenes":[{{"nodes":[{}]}}],"nodes":[{}],"meshes":[{{"primitives":[{}]}}],)"
                     R"("skins":[{{{}}}],"materials":[{}],{}{}}})",
                     optext::join(scene, ","), nodes(creature.bones), primitives, skin, materials,
                     buffer.members(), image);
  return buffer.file(json, gltf::EmptyBuffer::written);
}

}  // namespace cxops::glb
