// The operations of the PXOP language as plain values. docs/pxop.md says what each one does.
#pragma once

#include <optext/op_variant.h>
#include <pxops/colour.h>
#include <pxops/geometry.h>
#include <sdf/settings.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pxops {

inline constexpr uint32_t format_version = 1;
inline constexpr int32_t max_number = 65536;  // either side of zero, in text and in .pxob
inline constexpr int32_t max_side = 4096;     // of a canvas or a group
inline constexpr int32_t max_thickness = 32;
inline constexpr int32_t max_octaves = 8;
inline constexpr uint16_t max_bayer = 16;
inline constexpr size_t max_colours = 256;  // in a palette or a ramp

// A palette entry, by name or by index. A name never equals an index.
struct ColourRef {
  std::variant<std::string, uint8_t> value;

  static ColourRef named(std::string name) { return {std::move(name)}; }
  static ColourRef indexed(uint8_t index) { return {index}; }

  // Each is null for the other form.
  const std::string* name() const { return std::get_if<std::string>(&value); }
  const uint8_t* index() const { return std::get_if<uint8_t>(&value); }

  std::string text() const;
  bool operator==(const ColourRef&) const = default;
};

// The numbers of these enumerators are stored in .pxob files.
enum class MaskKind : uint8_t { checker, rows, cols, bayer, bits };
enum class GradientShape : uint8_t { linear, radial, square };
enum class NoiseKind : uint8_t { perlin, simplex };
enum class Axis : uint8_t { x, y };

// The 4 × 4 tile of a pattern.
struct Mask {
  MaskKind kind = MaskKind::checker;
  uint16_t value = 0;  // bayer: how many of the 16 cells are set; bits: bit y * 4 + x; else 0

  std::string text() const;
  bool operator==(const Mask&) const = default;
};

struct Pattern {
  ColourRef a;  // where the mask is set
  ColourRef b;
  Mask mask;

  bool operator==(const Pattern&) const = default;
};

struct Ramp {
  std::vector<ColourRef> colours;
  bool stepped = false;  // equal bands, where a smooth ramp dithers

  bool operator==(const Ramp&) const = default;
};

struct Gradient {
  GradientShape shape = GradientShape::linear;
  std::array<int32_t, 4> numbers{};  // linear: x0 y0 x1 y1; otherwise the box x y w h

  bool operator==(const Gradient&) const = default;
};

struct Noise {
  NoiseKind kind = NoiseKind::perlin;
  int32_t size = 1;
  int32_t octaves = 1;
  int32_t seed = 0;

  bool operator==(const Noise&) const = default;
};

// The flips come first, then the turns.
struct Transform {
  bool flipx = false;
  bool flipy = false;
  uint8_t turns = 0;  // clockwise quarter turns, 0 to 3

  bool operator==(const Transform&) const = default;
};

struct Recolour {
  ColourRef from;
  ColourRef to;

  bool operator==(const Recolour&) const = default;
};

// `pxop`
struct VersionOp {
  uint32_t version = format_version;
  bool operator==(const VersionOp&) const = default;
};

struct CanvasOp {
  int32_t w = 1;
  int32_t h = 1;
  bool operator==(const CanvasOp&) const = default;
};

struct PalOp {
  std::string name;
  uint32_t colour = 0;  // red | green << 8 | blue << 16 | alpha << 24
  bool operator==(const PalOp&) const = default;
};

struct ColorOp {
  ColourRef colour;
  bool operator==(const ColorOp&) const = default;
};

struct ThicknessOp {
  int32_t n = 1;
  bool operator==(const ThicknessOp&) const = default;
};

struct PatternOp {
  std::optional<Pattern> pattern;  // none for `pattern off`
  bool operator==(const PatternOp&) const = default;
};

struct GradientOp {
  std::optional<Gradient> gradient;  // none, with an empty ramp, for `gradient off`
  Ramp ramp;
  bool operator==(const GradientOp&) const = default;
};

struct NoiseOp {
  std::optional<Noise> noise;  // none, with an empty ramp, for `noise off`
  Ramp ramp;
  bool operator==(const NoiseOp&) const = default;
};

struct ClearOp {
  bool operator==(const ClearOp&) const = default;
};

struct PixelOp {
  std::vector<Point> points;
  bool operator==(const PixelOp&) const = default;
};

struct LineOp {
  int32_t x0 = 0;
  int32_t y0 = 0;
  int32_t x1 = 0;
  int32_t y1 = 0;
  bool operator==(const LineOp&) const = default;
};

struct PolyOp {
  std::vector<Point> points;
  bool close = false;
  bool operator==(const PolyOp&) const = default;
};

// `rect` and `fillrect`
struct RectOp {
  Rect rect;
  bool fill = false;
  bool operator==(const RectOp&) const = default;
};

// `ellipse` and `fillellipse`
struct EllipseOp {
  Rect rect;
  bool fill = false;
  bool operator==(const EllipseOp&) const = default;
};

struct FloodOp {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const FloodOp&) const = default;
};

struct MirrorOp {
  Axis axis = Axis::x;
  std::optional<Rect> area;  // none for the whole surface
  bool operator==(const MirrorOp&) const = default;
};

struct CopyOp {
  Rect rect;
  int32_t dx = 0;  // the destination's corner, not an offset
  int32_t dy = 0;
  Transform transform;
  bool operator==(const CopyOp&) const = default;
};

struct GroupOp {
  std::string name;
  int32_t w = 1;
  int32_t h = 1;
  bool operator==(const GroupOp&) const = default;
};

// `}`
struct EndOp {
  bool operator==(const EndOp&) const = default;
};

struct PlaceOp {
  std::string name;
  int32_t x = 0;
  int32_t y = 0;
  Transform transform;
  std::vector<Recolour> recolours;
  std::optional<std::string> region;
  bool operator==(const PlaceOp&) const = default;
};

struct RegionOp {
  std::string name;
  Rect rect;
  bool operator==(const RegionOp&) const = default;
};

struct RunOp {
  int32_t x = 0;
  int32_t y = 0;
  std::vector<ColourRef> colours;
  bool operator==(const RunOp&) const = default;
};

struct SdfOp {
  sdf::SdfSettings settings;
  bool operator==(const SdfOp&) const = default;
};

// One whole-number argument of an op. `value` lasts until the op is moved or changes shape.
struct NumberField {
  std::string name;
  int32_t* value;
  int32_t least = -max_number;  // what the text accepts
  int32_t most = max_number;
};

// Copies share nothing. `index()` counts the kinds in the order of the format reference.
struct Op
    : optext::OpVariant<VersionOp, CanvasOp, PalOp, ColorOp, ThicknessOp, PatternOp, GradientOp,
                        NoiseOp, ClearOp, PixelOp, LineOp, PolyOp, RectOp, EllipseOp, FloodOp,
                        MirrorOp, CopyOp, GroupOp, EndOp, PlaceOp, RegionOp, RunOp, SdfOp> {
  using OpVariant::OpVariant;

  // The canonical text, which `parse_op` reads back as an equal op. Values that the parser would
  // refuse are written as they are.
  std::string text() const;

  // The whole-number arguments in order. The points of `pixel` and `poly` count from x1 y1.
  std::vector<NumberField> number_fields();

  // Moves what the op draws (of a `copy`, the destination), even out of the range of the text.
  void translate(int32_t dx, int32_t dy);
};

}  // namespace pxops
