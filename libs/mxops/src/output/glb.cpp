/*
 * Writes a build as a single binary glTF file with one mesh, in one of two forms. Unsplit, the
 * vertex colours carry the full colour and one surface covers the model; split, each material of
 * the build becomes a surface and the vertices carry just the tints. `write` triangulates, sorts
 * the triangles into surfaces, and then pushes attributes, indices and image into one buffer while
 * it gathers the JSON that refers to them. The JSON is put together last, because the buffer's own
 * members have to list all that was pushed.
 */
#include <mxops/glb.h>
#include <optext/format.h>
#include <optext/numbers.h>
#include <optext/saturate.h>
#include <optext/words.h>

#include <algorithm>

namespace mxops::glb {
namespace {

constexpr std::string_view start =
    R"({"asset":{"version":"2.0","generator":"Quorvane mxops"},"scene":0,)";

// Takes an sRGB byte to linear light, which is what glTF expects of colour factors and vertex
// colours.
double linear_byte(std::size_t byte) {
  return gltf::srgb_to_linear(static_cast<double>(byte) / 255.0);
}

// Red, green and blue are rounded to bytes on the way. Alpha stays as it is.
std::vector<Float4> linear_colours(std::vector<Float4> colours) {
  // A table of the 256 possible values spares a conversion for each channel of each vertex.
  std::array<float, 256> linear;
  for (std::size_t byte = 0; byte < linear.size(); ++byte)
    linear[byte] = static_cast<float>(linear_byte(byte));
  for (Float4& colour : colours) {
    for (float& channel : std::span(colour).first<3>()) {
      channel = linear[optext::saturate<std::uint8_t>(std::round(channel * 255.0f))];
    }
  }
  return colours;
}

std::string push_attributes(gltf::Buffer& buffer, const Triangles& triangles, bool split,
                            bool textured) {
  std::string text = optext::format(R"("POSITION":{})", buffer.push_positions(triangles.positions));
  text += optext::format(R"(,"NORMAL":{})", buffer.push_floats(triangles.normals));
  // glTF multiplies the vertex colour by the material's base colour. The split form has the colour
  // in the material, so adding it here as well would apply it twice; the other form has a factor
  // of 1.
  text += optext::format(
      R"(,"COLOR_0":{})",
      buffer.push_floats(linear_colours(split ? triangles.tints : triangles.colours)));
  // glTF asks for a leading underscore on attributes outside the standard. This one keeps the
  // values of each vertex, which a single material can't hold.
  text += optext::format(R"(,"_ROUGHNESS_METALLIC":{})", buffer.push_floats(triangles.surface));
  if (textured) text += optext::format(R"(,"TEXCOORD_0":{})", buffer.push_floats(triangles.uvs));
  return text;
}

// A material of the file and the triangles that use it. A textured model has a second form of each.
struct Surface {
  std::string name;
  // `json` sets the texture member straight after these, so they must not end in a comma.
  std::string factors;  // the members of its "pbrMetallicRoughness"
  bool blends = false;
  gltf::IndexLists indices{};

  std::string json(bool textured) const {
    return optext::format(R"({{"name":{},"pbrMetallicRoughness":{{{}{}}}{}}})",
                          gltf::json_string(textured ? name + " textured" : name), factors,
                          textured ? gltf::base_colour_texture : "",
                          blends ? R"(,"alphaMode":"BLEND")" : "");
  }
};

// One material holds one roughness, so it gets the mean over the vertices: 0.2 and 0.6 give
// 0.4000. There must be a vertex to divide by, which `write` ensures by returning early when there
// are no triangles.
Surface vertex_surface(const Triangles& triangles, bool textured) {
  float roughness = 0.0f;
  for (const Float2& surface : triangles.surface) roughness += surface[0];
  return {
      "vertex surface",
      optext::format(R"("baseColorFactor":[1,1,1,1],"metallicFactor":0,"roughnessFactor":{:.4f})",
                     roughness / static_cast<float>(triangles.vertex_count())),
      std::ranges::any_of(triangles.colours, [](const Float4& c) { return c[3] < 1.0f; }),
      gltf::split_by_texture(triangles, textured)};
}

// Alpha is not sRGB encoded and is just scaled: 128 gives 0.501961. The index lists stay empty
// until triangles are added.
Surface surface_of(const Material& material) {
  const auto [red, green, blue, alpha] = material.colour;
  return {
      material.name,
      optext::format(
          R"("baseColorFactor":[{:.6f},{:.6f},{:.6f},{:.6f}],"metallicFactor":{},"roughnessFactor":{})",
          linear_byte(red), linear_byte(green), linear_byte(blue), alpha / 255.0,
          optext::number_text(material.metallic), optext::number_text(material.roughness)),
      alpha != 255};
}

std::vector<Surface> split_surfaces(const Triangles& triangles, std::span<const Material> materials,
                                    bool textured) {
  std::vector<Surface> surfaces;
  for (const Material& material : materials) surfaces.push_back(surface_of(material));
  // Faces have no material when every `mat` line lies in a block that is turned off.
  if (std::ranges::max(triangles.materials) >= materials.size())
    surfaces.push_back(surface_of(Material{}));
  for (std::size_t i = 0; i < triangles.triangle_count(); ++i) {
    // Indices past the list share the one default surface added after it: with 3 materials, 7 goes
    // to surface 3.
    surfaces[std::min<std::size_t>(triangles.materials[i], materials.size())].indices.add(
        triangles, i, textured);
  }
  return surfaces;
}

std::string push_primitives(gltf::Buffer& buffer, std::string_view attributes,
                            std::span<const Surface> surfaces) {
  std::vector<std::string> primitives;
  const auto push = [&](std::span<const std::uint32_t> indices, std::size_t material) {
    // A surface without triangles of one form gets no primitive there, though its material is
    // still listed.
    if (indices.empty()) return;
    primitives.push_back(gltf::primitive(attributes, buffer.push_indices(indices), material));
  };
  for (std::size_t i = 0; i < surfaces.size(); ++i) {
    push(surfaces[i].indices.plain, i);
    // A primitive names its material by position, so these numbers must match the order of
    // `materials_json`: of 3 surfaces, number 1 is material 1 when plain and 4 when textured.
    push(surfaces[i].indices.textured, surfaces.size() + i);
  }
  return optext::join(primitives, ",");
}

// All the plain forms, then all the textured ones.
std::string materials_json(std::span<const Surface> surfaces, bool textured) {
  std::vector<std::string> materials;
  for (const Surface& surface : surfaces) materials.push_back(surface.json(false));
  if (textured) {
    for (const Surface& surface : surfaces) materials.push_back(surface.json(true));
  }
  return optext::join(materials, ",");
}

}  // namespace

std::vector<std::uint8_t> write(const Build& build, bool split,
                                const std::optional<gltf::Texture>& texture) {
  const Triangles triangles = texture ? build.triangles_in(texture->atlas) : build.triangles();
  gltf::Buffer buffer;
  // Without triangles there is no mesh to write, and the steps below need at least one.
  if (triangles.indices.empty()) {
    return buffer.file(optext::format(R"({}"scenes":[{{"nodes":[]}}]}})", start),
                       gltf::EmptyBuffer::left_out);
  }

  // An image that no triangle shows is left out, together with the uvs and the textured materials.
  const bool textured = texture && triangles.shows_regions();
  const std::vector<Surface> surfaces = split ? split_surfaces(triangles, build.materials, textured)
                                              : std::vector{vertex_surface(triangles, textured)};
  const std::string attributes = push_attributes(buffer, triangles, split, textured);
  const std::string primitives = push_primitives(buffer, attributes, surfaces);
  // This adds to the buffer, so it must come before `buffer.members()` is read below.
  const std::string image = textured ? ',' + buffer.push_image(texture->png) : "";
  return buffer.file(optext::format(R"({}"scenes":[{{"nodes":[0]}}],"nodes":[{{"mesh":0}}],)"
                                    R"("meshes":[{{"primitives":[{}]}}],{},"materials":[{}]{}}})",
                                    start, primitives, buffer.members(),
                                    materials_json(surfaces, textured), image),
                     gltf::EmptyBuffer::left_out);
}

}  // namespace mxops::glb
