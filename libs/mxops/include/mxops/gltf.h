// The pieces that the mesh and creature writers assemble a binary glTF 2.0 file from.
#pragma once

#include <mxops/atlas.h>
#include <mxops/maths.h>
#include <mxops/triangles.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mxops::gltf {

// The atlas to map a model into, and its picture, which the caller has encoded.
struct Texture {
  const Atlas& atlas;
  std::span<const std::uint8_t> png;
};

enum class Target { none = 0, vertices = 34962, indices = 34963 };
enum class Component { u8 = 5121, u16 = 5123, u32 = 5125, f32 = 5126 };
// Whether a file whose buffer is empty still has a BIN chunk.
enum class EmptyBuffer { left_out, written };

using Matrix4 = std::array<float, 16>;  // column after column
using Joints = std::array<std::uint16_t, 4>;

// The binary buffer with its views and accessors. Each push adds one view, padded to four bytes;
// all but push_image add an accessor too and return its number.
class Buffer {
 public:
  // Vertex attributes. Positions also get their bounds: from the largest float to its negative
  // when there are none.
  std::size_t push_positions(std::span<const Float3> positions);
  std::size_t push_floats(std::span<const Float2> values);
  std::size_t push_floats(std::span<const Float3> values);
  std::size_t push_floats(std::span<const Float4> values);
  // `component` is u8, which keeps each index's low byte, or u16.
  std::size_t push_joints(std::span<const Joints> joints, Component component);

  std::size_t push_indices(std::span<const std::uint32_t> indices);
  std::size_t push_matrices(std::span<const Matrix4> matrices);

  // Returns the members `"images":[…],"samplers":[…],"textures":[…]` that make it texture 0.
  std::string push_image(std::span<const std::uint8_t> png);

  // The members `"accessors":[…],"bufferViews":[…],"buffers":[…]` of what has been pushed.
  std::string members() const;

  // The whole file, around a finished JSON text.
  std::vector<std::uint8_t> file(std::string_view json, EmptyBuffer empty) const;

 private:
  // `values` holds numbers or arrays of numbers.
  template <class T>
  std::size_t push_accessor(std::span<const T> values, Target target, Component component,
                            std::string_view type, std::string_view more_members = {});
  std::size_t push_buffer_view(std::span<const std::uint8_t> bytes, Target target);

  std::vector<std::uint8_t> bytes_;
  std::vector<std::string> views_;
  std::vector<std::string> accessors_;
};

// The indices of a model's triangles, apart by whether they show the texture.
struct IndexLists {
  std::vector<std::uint32_t> plain;
  std::vector<std::uint32_t> textured;

  // When the model is not textured, every triangle is plain.
  void add(const Triangles& triangles, std::size_t triangle, bool model_is_textured);
};

// Of all the triangles.
IndexLists split_by_texture(const Triangles& triangles, bool model_is_textured);

// One primitive object. `attributes` is the members of its "attributes" object.
std::string primitive(std::string_view attributes, std::size_t indices, std::size_t material);

// The member, with its leading comma, that makes a material show texture 0.
inline constexpr std::string_view base_colour_texture = R"(,"baseColorTexture":{"index":0})";

// An sRGB-encoded channel of 0 to 1 as linear light.
double srgb_to_linear(double encoded);

// A JSON array of the three numbers in their shortest form.
std::string json_vector(const Float3& v);
// A JSON string, with its quotation marks.
std::string json_string(std::string_view text);

}  // namespace mxops::gltf
