/*
 * Builds the binary glTF container and the JSON pieces that describe its contents. Each push
 * appends raw bytes to one buffer and records a view of them, with an accessor on top for typed
 * data, whose index other JSON then refers to. `members` and `file` read what has gathered so far,
 * so they belong after the last push. The index lists part a model's triangles into those with a
 * region and those without, so that each kind can have its own material.
 */
#include <mxops/gltf.h>
#include <optext/bytes.h>
#include <optext/format.h>
#include <optext/numbers.h>
#include <optext/words.h>

#include <bit>
#include <limits>

namespace mxops::gltf {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers go into the buffer as they are");

constexpr std::uint32_t version = 2;
constexpr std::size_t file_header_size = 12;
constexpr std::size_t chunk_header_size = 8;

// Rounds up to a multiple of 4, the alignment of glTF chunks: 5 gives 8, and 8 stays 8.
constexpr std::size_t padded(std::size_t size) { return (size + 3) / 4 * 4; }

void push_size(optext::Bytes& out, std::size_t size) {
  optext::push_le<std::uint32_t>(out, static_cast<std::uint32_t>(size));
}

// The length counts the padding too. The padding itself is worked out from the size of the whole
// output, which fits because the file header and any chunk before are multiples of 4.
void push_chunk(optext::Bytes& out, std::string_view type, optext::ByteView data,
                std::uint8_t padding) {
  push_size(out, padded(data.size()));
  optext::push_text(out, type);
  optext::push_bytes(out, data);
  out.resize(padded(out.size()), padding);
}

}  // namespace

std::size_t Buffer::push_buffer_view(std::span<const std::uint8_t> bytes, Target target) {
  const std::string target_member =
      target == Target::none ? "" : optext::format(R"(,"target":{})", static_cast<int>(target));
  // The view has the exact length, while the buffer is padded after it. After 5 bytes at offset 0
  // the next view starts at 8, so four-byte numbers stay aligned.
  views_.push_back(optext::format(R"({{"buffer":0,"byteOffset":{},"byteLength":{}{}}})",
                                  bytes_.size(), bytes.size(), target_member));
  optext::push_bytes(bytes_, bytes);
  bytes_.resize(padded(bytes_.size()));
  return views_.size() - 1;
}

// The values go in as they lie in memory, so `T` must be plain components side by side without
// gaps.
template <class T>
std::size_t Buffer::push_accessor(std::span<const T> values, Target target, Component component,
                                  std::string_view type, std::string_view more_members) {
  const std::size_t view = push_buffer_view(
      {reinterpret_cast<const std::uint8_t*>(values.data()), values.size_bytes()}, target);
  accessors_.push_back(
      optext::format(R"({{"bufferView":{},"componentType":{},"count":{},"type":"{}"{}}})", view,
                     static_cast<int>(component), values.size(), type, more_members));
  return accessors_.size() - 1;
}

std::size_t Buffer::push_positions(std::span<const Float3> positions) {
  constexpr float most = std::numeric_limits<float>::max();
  // glTF requires the bounds of positions. With no positions they are turned inside out at finite
  // limits, as JSON has no way to write infinity.
  const Bounds bounds =
      bounds_of(positions).value_or(Bounds{{most, most, most}, {-most, -most, -most}});
  return push_accessor(
      positions, Target::vertices, Component::f32, "VEC3",
      optext::format(R"(,"min":{},"max":{})", json_vector(bounds.min), json_vector(bounds.max)));
}

std::size_t Buffer::push_floats(std::span<const Float2> values) {
  return push_accessor(values, Target::vertices, Component::f32, "VEC2");
}

std::size_t Buffer::push_floats(std::span<const Float3> values) {
  return push_accessor(values, Target::vertices, Component::f32, "VEC3");
}

std::size_t Buffer::push_floats(std::span<const Float4> values) {
  return push_accessor(values, Target::vertices, Component::f32, "VEC4");
}

std::size_t Buffer::push_joints(std::span<const Joints> joints, Component component) {
  if (component == Component::u16)
    return push_accessor(joints, Target::vertices, component, "VEC4");
  using NarrowJoints = std::array<std::uint8_t, 4>;
  // The narrow form keeps the low byte of each joint, so the caller must ask for u16 once an index
  // passes 255.
  std::vector<NarrowJoints> narrow(joints.size());
  for (std::size_t i = 0; i < joints.size(); ++i) {
    std::ranges::transform(joints[i], narrow[i].begin(),
                           [](std::uint16_t joint) { return static_cast<std::uint8_t>(joint); });
  }
  return push_accessor<NarrowJoints>(narrow, Target::vertices, Component::u8, "VEC4");
}

std::size_t Buffer::push_indices(std::span<const std::uint32_t> indices) {
  return push_accessor(indices, Target::indices, Component::u32, "SCALAR");
}

// Matrices are not vertex data, so their view names no target.
std::size_t Buffer::push_matrices(std::span<const Matrix4> matrices) {
  return push_accessor(matrices, Target::none, Component::f32, "MAT4");
}

// The sampler takes the nearest texel and clamps at the edges.
std::string Buffer::push_image(std::span<const std::uint8_t> png) {
  // The image is pushed while the text is made, so a call changes the buffer as well as returning
  // JSON.
  return optext::format(
      R"("images":[{{"bufferView":{},"mimeType":"image/png"}}],)"
      R"("samplers":[{{"magFilter":9728,"minFilter":9728,"wrapS":33071,"wrapT":33071}}],)"
      R"("textures":[{{"source":0,"sampler":0}}])",
      push_buffer_view(png, Target::none));
}

std::string Buffer::members() const {
  return optext::format(R"("accessors":[{}],"bufferViews":[{}],"buffers":[{{"byteLength":{}}}])",
                        optext::join(accessors_, ","), optext::join(views_, ","), bytes_.size());
}

std::vector<std::uint8_t> Buffer::file(std::string_view json, EmptyBuffer empty) const {
  const bool has_buffer = !bytes_.empty() || empty == EmptyBuffer::written;
  // The buffer is a multiple of 4 already, so just the JSON needs padding. JSON of 10 bytes and a
  // buffer of 8 make 12 + 8 + 12 + 8 + 8 = 48.
  const std::size_t size = file_header_size + chunk_header_size + padded(json.size()) +
                           (has_buffer ? chunk_header_size + bytes_.size() : 0);
  optext::Bytes out;
  out.reserve(size);
  optext::push_text(out, "glTF");
  optext::push_le<std::uint32_t>(out, version);
  push_size(out, size);
  // JSON allows spaces at its end, but not zero bytes.
  push_chunk(out, "JSON", optext::as_bytes(json), ' ');
  // The length is given because a view made from the literal alone would stop before the zero
  // byte, and a chunk type takes 4 bytes.
  if (has_buffer) push_chunk(out, {"BIN\0", 4}, bytes_, 0);
  return out;
}

void IndexLists::add(const Triangles& triangles, std::size_t triangle, bool model_is_textured) {
  // An untextured model puts its triangles in `plain`, whatever regions they have.
  auto& list = model_is_textured && triangles.regions[triangle] != uv::NO_REGION ? textured : plain;
  for (std::size_t i = 0; i < 3; ++i) list.push_back(triangles.indices[3 * triangle + i]);
}

IndexLists split_by_texture(const Triangles& triangles, bool model_is_textured) {
  if (!model_is_textured) return {triangles.indices, {}};
  IndexLists lists;
  for (std::size_t i = 0; i < triangles.triangle_count(); ++i) lists.add(triangles, i, true);
  return lists;
}

std::string primitive(std::string_view attributes, std::size_t indices, std::size_t material) {
  return optext::format(R"({{"attributes":{{{}}},"indices":{},"material":{}}})", attributes,
                        indices, material);
}

double srgb_to_linear(double encoded) {
  // The sRGB curve is a straight line near black and a power above it: 0.04 gives about 0.0031 and
  // 0.5 about 0.214.
  return encoded <= 0.04045 ? encoded / 12.92 : power((encoded + 0.055) / 1.055, 2.4);
}

std::string json_vector(const Float3& v) {
  using optext::number_text;
  return optext::format("[{},{},{}]", number_text(v[0]), number_text(v[1]), number_text(v[2]));
}

std::string json_string(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Taken as unsigned, since the bytes of UTF-8 text above 127 would be negative in a signed
    // char and be escaped like control characters.
    if (const auto byte = static_cast<unsigned char>(c); byte < ' ') {
      quoted += optext::format("\\u{:04x}", byte);
      continue;
    }
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace mxops::gltf
