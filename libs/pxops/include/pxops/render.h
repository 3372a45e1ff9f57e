// What running a document gives: see `Document::render`.
#pragma once

#include <pxops/document.h>
#include <pxops/geometry.h>
#include <pxops/image.h>
#include <sdf/output.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pxops {

inline constexpr int32_t default_canvas_side = 32;
inline constexpr int64_t max_group_cells = 268435456;  // over all the groups of a run
inline constexpr int64_t max_field_texels = 67108864;  // padding included

// A cell of a group that nothing was drawn on.
inline constexpr uint16_t empty_cell = 0xFFFF;

// The palette of a document without `pal` lines: clear, black and white. Such a document starts
// drawing in `default_colour`; any other starts in index 0.
std::vector<PalOp> default_palette();
inline constexpr uint8_t default_colour = 1;

// A named rectangle of an atlas. It need not lie on the image.
struct Region {
  std::string name;
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
  size_t line = 0;  // of the op that named it

  bool operator==(const Region&) const = default;
};

struct Group {
  std::string name;
  std::vector<uint16_t> cells;  // row by row: a palette index, or `empty_cell`
  size_t line = 0;              // of the `group` op
  int32_t width = 0;
  int32_t height = 0;

  bool operator==(const Group&) const = default;
};

// A quantised field as fractions of full scale, as `sdf::magnify` takes it.
struct SdfValues {
  std::vector<float> values;
  uint32_t width = 0;
  uint32_t height = 0;
};

// What an `sdf` line ships: `grey` and `image` for the grey outputs, otherwise `plane`.
struct SdfOutput {
  sdf::SdfField field;
  std::vector<Region> regions;  // moved onto a grey field; unchanged for a plane
  std::optional<sdf::SdfGrey> grey;
  std::optional<std::vector<uint8_t>> plane;  // one level a texel
  std::optional<Image> image;                 // the greys' high bytes, with 256 grey entries
  sdf::SdfSettings settings;
  size_t line = 0;

  SdfValues values() const;

  bool operator==(const SdfOutput&) const = default;
};

struct Render {
  Image image;                     // the canvas as drawn, even when there is a field
  std::vector<std::string> names;  // of the palette entries
  std::vector<Group> groups;
  std::vector<Region> regions;
  std::vector<LineError> problems;  // in the order they arose, so an unclosed group comes last
  // For every line of the document, the rectangle around what it wrote, in the coordinates of the
  // canvas or group it wrote to. For a `place`, the whole placed rectangle.
  std::vector<std::optional<Rect>> drawn;
  std::optional<SdfOutput> sdf;

  // What a game gets: the grey field and its regions when there is one, otherwise the canvas's.
  const Image& shipped_image() const { return sdf && sdf->image ? *sdf->image : image; }
  const std::vector<Region>& shipped_regions() const { return sdf ? sdf->regions : regions; }

  bool operator==(const Render&) const = default;
};

// What `Document::render` reads of a document: the lines that run, each an op or the message of a
// line that does not parse, and two facts about the whole. Two documents whose sources draw alike
// give the same render but for its line numbers, which `move_to` moves.
class RenderSource {
 public:
  RenderSource(const Document& document, size_t line_count = all_lines);

  // Whether the document's lines up to `line_count` draw like this source's. An `sdf` line must
  // also keep its place, since a problem after it names it.
  bool draws_like(const Document& document, size_t line_count = all_lines) const;

  // Gives `render`, made from this source, the line numbers of the document, which must draw like
  // it, and becomes the document's source.
  void move_to(const Document& document, size_t line_count, Render& render);

 private:
  using Meaning = std::variant<Op, std::string>;

  std::vector<size_t> lines_;  // in order
  std::vector<Meaning> meanings_;
  bool default_palette_ = false;
  bool ran_every_line_ = false;
};

// The image as the mask of a distance field: one value from 0 to 1 for each pixel.
std::vector<float> sdf_coverage(const Image& image, const sdf::SdfSettings& settings);

}  // namespace pxops
