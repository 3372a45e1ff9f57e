// The operations of the mesh language as plain values. Lengths are metres and angles degrees;
// every member starts at the value that a line has when it leaves the option out.
#pragma once

#include <optext/colour.h>
#include <optext/op_variant.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mxops {

using optext::Colour;
using Float2 = std::array<float, 2>;
using Float3 = std::array<float, 3>;

inline constexpr std::uint32_t format_version = 1;
// The largest magnitude of any number that an op holds.
inline constexpr float max_number = 1'000'000.0f;
// The most segments, sides, levels, pieces or copies.
inline constexpr std::uint32_t max_count = 256;
inline constexpr std::uint32_t min_round_segments = 3;
inline constexpr std::uint32_t max_octaves = 8;
inline constexpr float max_smooth_angle = 180.0f;
inline constexpr float min_falloff = 0.05f;
inline constexpr float max_falloff = 64.0f;
inline constexpr Colour white{255, 255, 255, 255};
// The material of a document that has no `mat` line.
inline constexpr std::string_view default_material_name = "default";

// The numbers of these enumerations are stored in .mxob files.
enum class Axis : std::uint8_t { x, y, z };
enum class Caps : std::uint8_t { both, top, bottom, none };
enum class Cull : std::uint8_t { back, front, none };
enum class Projection : std::uint8_t { box, cylinder, planar };
enum class UvPart : std::uint8_t { top, bottom, front, back, left, right, sides, ends, cut };
enum class ShapeKind : std::uint8_t { box, sphere, cylinder, cone, plane, torus };

// The language's word for each value, in the order of its enumeration.
inline constexpr std::array<std::string_view, 3> axis_words{"x", "y", "z"};
inline constexpr std::array<std::string_view, 4> caps_words{"both", "top", "bottom", "none"};
inline constexpr std::array<std::string_view, 3> cull_words{"back", "front", "none"};
inline constexpr std::array<std::string_view, 3> projection_words{"box", "cylinder", "planar"};
inline constexpr std::array<std::string_view, 9> uv_part_words{
    "top", "bottom", "front", "back", "left", "right", "sides", "ends", "cut"};
inline constexpr std::array<std::string_view, 6> shape_words{"box",  "sphere", "cylinder",
                                                             "cone", "plane",  "torus"};

constexpr std::string_view word(Axis v) { return axis_words[static_cast<std::size_t>(v)]; }
constexpr std::string_view word(Caps v) { return caps_words[static_cast<std::size_t>(v)]; }
constexpr std::string_view word(Cull v) { return cull_words[static_cast<std::size_t>(v)]; }
constexpr std::string_view word(Projection v) {
  return projection_words[static_cast<std::size_t>(v)];
}
constexpr std::string_view word(UvPart v) { return uv_part_words[static_cast<std::size_t>(v)]; }
constexpr std::string_view word(ShapeKind v) { return shape_words[static_cast<std::size_t>(v)]; }

// The part of a full turn that a round shape covers.
struct Arc {
  float from = 0.0f;
  float to = 360.0f;
  bool operator==(const Arc&) const = default;
};

// The heights of the points on a shape's two ends; 0 is no point.
struct Tip {
  float top = 0.0f;
  float bottom = 0.0f;
  bool operator==(const Tip&) const = default;
};

struct PartRegion {
  UvPart part = UvPart::top;
  std::string region;
  bool operator==(const PartRegion&) const = default;
};

// How a surface maps into texture regions. The parser never makes an empty one.
struct UvMap {
  std::optional<std::string> region;  // for every side that no part covers
  std::vector<PartRegion> parts;      // as written; the last one that covers a side wins
  std::uint8_t turn = 0;              // quarter turns clockwise, 0 to 3
  bool operator==(const UvMap&) const = default;
};

struct Box {
  float width = 0.0f;
  float height = 0.0f;
  float depth = 0.0f;
  float chamfer = 0.0f;
  std::uint32_t segments = 1;
  Tip tip{};
  bool operator==(const Box&) const = default;
};

struct Sphere {
  float radius = 0.0f;
  std::uint32_t segments = 4;
  bool operator==(const Sphere&) const = default;
};

struct Cylinder {
  float radius = 0.0f;
  float height = 0.0f;
  std::uint32_t segments = 16;
  Caps caps = Caps::both;
  float hole = 0.0f;  // inner radius; 0 is solid
  Arc arc{};
  Axis axis = Axis::y;
  Tip tip{};
  bool operator==(const Cylinder&) const = default;
};

struct Cone {
  float radius = 0.0f;
  float height = 0.0f;
  std::uint32_t segments = 16;
  Caps caps = Caps::both;  // both or none: the base is the only cap
  Arc arc{};
  Axis axis = Axis::y;
  bool operator==(const Cone&) const = default;
};

struct Plane {
  float width = 0.0f;
  float depth = 0.0f;
  std::uint32_t segments = 1;
  bool operator==(const Plane&) const = default;
};

struct Torus {
  float radius = 0.0f;
  float tube = 0.0f;
  std::uint32_t segments = 24;
  std::uint32_t sides = 12;
  Arc arc{};
  Axis axis = Axis::y;
  bool operator==(const Torus&) const = default;
};

// `box`, `cube`, `sphere`, `cylinder`, `cone`, `plane` or `torus`.
struct Shape {
  using Kind = std::variant<Box, Sphere, Cylinder, Cone, Plane, Torus>;  // in ShapeKind's order

  Kind kind{};
  std::optional<UvMap> uv{};
  Float3 at{};
  std::optional<float> smooth{};  // absent: the builder's default angle

  ShapeKind shape_kind() const { return static_cast<ShapeKind>(kind.index()); }
  bool operator==(const Shape&) const = default;
};

// `mxop`: the version line.
struct Mxop {
  std::uint32_t version = format_version;
  bool operator==(const Mxop&) const = default;
};

struct ParamRange {
  float min = 0.0f;
  float max = 0.0f;
  bool operator==(const ParamRange&) const = default;
};

// `param`: declares a parameter.
struct ParamOp {
  std::string name{};
  float default_value = 0.0f;
  std::optional<ParamRange> range{};
  std::optional<float> step{};  // only with a range
  bool operator==(const ParamOp&) const = default;
};

struct Mat {
  std::string name{};
  Colour colour = white;
  float rough = 0.8f;
  float metal = 0.0f;
  Cull cull = Cull::back;
  bool operator==(const Mat&) const = default;
};

struct Tint {
  Colour colour = white;
  bool operator==(const Tint&) const = default;
};

// Where a gradient starts and ends, in metres along its direction.
struct GradientRange {
  float from = 0.0f;
  float to = 0.0f;
  bool operator==(const GradientRange&) const = default;
};

struct Gradient {
  std::variant<Axis, Float3> direction = Axis::y;
  Colour from = white;
  Colour to = white;
  std::optional<GradientRange> range{};
  bool operator==(const Gradient&) const = default;
};

struct Facing {
  Float3 direction{};
  Colour colour = white;
  Colour away = white;
  float falloff = 1.0f;
  bool operator==(const Facing&) const = default;
};

// `material`: chooses the material of what follows.
struct UseMaterial {
  std::string name{};
  bool operator==(const UseMaterial&) const = default;
};

// `smooth`, or `flat` with the angle 0.
struct Smooth {
  float angle = max_smooth_angle;
  bool operator==(const Smooth&) const = default;
};

struct Texture {
  std::string path{};  // one word, relative to the document's file
  bool operator==(const Texture&) const = default;
};

struct Uv {
  Projection projection = Projection::box;
  Axis axis = Axis::y;
  UvMap map{};

  static constexpr Axis default_axis(Projection projection) {
    return projection == Projection::planar ? Axis::z : Axis::y;
  }
  bool operator==(const Uv&) const = default;
};

struct Subdivide {
  std::uint32_t levels = 1;
  bool operator==(const Subdivide&) const = default;
};

struct Noise {
  float amplitude = 0.0f;
  float scale = 1.0f;
  std::uint32_t seed = 0;
  std::uint32_t octaves = 1;
  bool operator==(const Noise&) const = default;
};

struct Jitter {
  float sigma = 0.0f;
  std::uint32_t seed = 0;
  bool operator==(const Jitter&) const = default;
};

struct Move {
  Float3 by{};
  bool operator==(const Move&) const = default;
};

struct Rotate {
  Float3 degrees{};
  bool operator==(const Rotate&) const = default;
};

inline constexpr Float3 unit_scale{1.0f, 1.0f, 1.0f};

struct Scale {
  Float3 by = unit_scale;
  bool operator==(const Scale&) const = default;
};

struct Mirror {
  Axis axis = Axis::x;
  bool operator==(const Mirror&) const = default;
};

struct Slice {
  Axis axis = Axis::y;
  std::uint32_t pieces = 1;
  bool operator==(const Slice&) const = default;
};

struct Taper {
  Axis axis = Axis::y;
  float from = 1.0f;
  float to = 1.0f;
  bool operator==(const Taper&) const = default;
};

struct Twist {
  Axis axis = Axis::y;
  float degrees = 0.0f;
  bool operator==(const Twist&) const = default;
};

struct Bend {
  Axis axis = Axis::y;
  float degrees = 0.0f;
  Axis toward = Axis::x;  // never the axis itself

  static constexpr Axis default_toward(Axis axis) { return axis == Axis::y ? Axis::x : Axis::y; }
  bool operator==(const Bend&) const = default;
};

struct Array {
  std::uint32_t count = 1;
  Float3 offset{};
  Float3 rotate{};
  Float3 scale = unit_scale;
  bool operator==(const Array&) const = default;
};

struct Inflate {
  float amount = 0.0f;
  bool operator==(const Inflate&) const = default;
};

// `group`: opens a block whose mesh `place` can copy.
struct GroupOp {
  std::string name{};
  bool operator==(const GroupOp&) const = default;
};

// `}` or `end`: closes the open group, lathe or loft.
struct End {
  bool operator==(const End&) const = default;
};

struct MaterialSwap {
  std::string from;
  std::string to;
  bool operator==(const MaterialSwap&) const = default;
};

struct Place {
  std::string name{};
  Float3 at{};
  Float3 rotate{};
  Float3 scale = unit_scale;
  std::vector<MaterialSwap> swaps{};
  bool operator==(const Place&) const = default;
};

// `lathe` or `loft`: opens a block of rings.
struct Lathe {
  bool loft = false;
  std::uint32_t segments = 16;  // lathe only
  Caps caps = Caps::both;
  Arc arc{};  // lathe only
  Axis axis = Axis::y;
  std::optional<UvMap> uv{};
  Float3 at{};
  std::optional<float> smooth{};
  bool operator==(const Lathe&) const = default;
};

struct Ring {
  float y = 0.0f;
  float size = 0.0f;             // the radius in a lathe, the width in a loft
  std::optional<float> depth{};  // across Z; the size when absent
  Float2 offset{};               // x, z
  Float2 tilt{};                 // degrees about x, then z
  float twist = 0.0f;
  bool operator==(const Ring&) const = default;
};

// Entries of the inspector's tables. Each points into the op that it was made from.
struct ColourField {
  std::string_view label;
  Colour* value;
};

struct CountField {
  std::string_view label;
  std::uint32_t* value;
  std::uint32_t least;
  std::uint32_t greatest;
};

struct NumberField {
  std::string_view label;
  float* value;
};

// One operation: std::visit and std::get_if take it, and a copy is deep.
struct Op
    : optext::OpVariant<Mxop, ParamOp, Mat, Tint, Gradient, Facing, UseMaterial, Smooth, Shape,
                        Texture, Uv, Subdivide, Noise, Jitter, Move, Rotate, Scale, Mirror, Slice,
                        Taper, Twist, Bend, Array, Inflate, GroupOp, End, Place, Lathe, Ring> {
  using OpVariant::OpVariant;

  bool opens_block() const { return is<GroupOp>() || is<Lathe>(); }
  bool closes_block() const { return is<End>(); }

  // The canonical text: the values that the op must have, then the options that differ from
  // their defaults. It parses back to the same op.
  std::string fmt() const;

  // What an inspector may edit in place, in the order to show it. An option that the op does not
  // have gets no entry.
  std::vector<ColourField> colour_fields();
  std::vector<CountField> count_fields();
  std::vector<NumberField> number_fields();
};

// The kinds of op as a plain variant.
using OpVariant = Op::variant;

}  // namespace mxops
