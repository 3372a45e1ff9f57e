/*
 * Makes a distance field from a finished canvas and keeps the named regions in step with it. The
 * canvas is first reduced to coverage. Plane output then keeps the canvas size and leaves the
 * regions alone, while the other outputs scale to the size from unpadded_size, add padding, and
 * yield grey levels, a preview image and moved regions. field_size works from the same
 * unpadded_size, so it can tell the final size without generating anything. Reading values back
 * depends on which of `grey` and `plane` was filled.
 */
#include "sdf_step.h"

#include <algorithm>

namespace pxops {
namespace {

// value × to / from, rounded half up when the value is not negative.
int64_t rescaled(int64_t value, int64_t to, int64_t from) {
  // Adding `from` over a doubled divisor adds one half without fractions: 5 × 3 / 2 is 7.5, and
  // (30 + 2) / 4 gives 8.
  return (2 * value * to + from) / (2 * from);
}

// A side that the settings leave at 0 follows the other at the canvas's aspect.
FieldSize unpadded_size(int64_t width, int64_t height, const sdf::SdfSettings& settings) {
  // Without this case two zeros would each follow the other and end as 1 × 1.
  if (settings.width == 0 && settings.height == 0) return {width, height};
  // A 24 × 20 canvas with only width 30 set gets height 25. The floor of 1 keeps a very thin
  // canvas from rounding away to nothing.
  const int64_t following_width = std::max<int64_t>(1, rescaled(width, settings.height, height));
  const int64_t following_height = std::max<int64_t>(1, rescaled(height, settings.width, width));
  return {settings.width != 0 ? settings.width : following_width,
          settings.height != 0 ? settings.height : following_height};
}

// Moves one axis of a region. The two edges are scaled, so regions that touched still touch.
void move_onto_field(int32_t& start, int32_t& length, int64_t to, int64_t from, int64_t padding) {
  const auto narrowed = [](int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
  };
  const int64_t first = rescaled(start, to, from);
  // Going from 2 cells to 3, two regions of length 1 get edges 0, 2 and 3, so lengths 2 and 1.
  // Scaling the lengths themselves would give 2 and 2, which overlap. The sum is taken in 64 bits
  // so that it cannot overflow.
  length = narrowed(rescaled(int64_t{start} + length, to, from) - first);
  start = narrowed(padding + first);
}

Image grey_image(const sdf::SdfGrey& grey) {
  Image image{{}, {}, grey.width, grey.height};
  for (uint32_t level = 0; level < 256; ++level) {
    image.palette.push_back(0xFF000000 | level * 0x010101);
  }
  image.pixels.resize(grey.values.size());
  // The image has 256 greys, so a sixteen-bit level keeps only its high byte here; the full level
  // stays in `grey`.
  const int shift = grey.sixteen ? 8 : 0;
  std::ranges::transform(grey.values, image.pixels.begin(),
                         [shift](uint16_t value) { return static_cast<uint8_t>(value >> shift); });
  return image;
}

template <class Level>
void store_fractions(const std::vector<Level>& levels, float top, std::vector<float>& fractions) {
  fractions.resize(levels.size());
  std::ranges::transform(levels, fractions.begin(),
                         [top](Level level) { return static_cast<float>(level) / top; });
}

}  // namespace

FieldSize field_size(int64_t canvas_width, int64_t canvas_height,
                     const sdf::SdfSettings& settings) {
  if (settings.output == sdf::Output::Plane) return {canvas_width, canvas_height};
  const FieldSize size = unpadded_size(canvas_width, canvas_height, settings);
  const int64_t margins = 2 * int64_t{settings.padding};
  return {size.width + margins, size.height + margins};
}

std::vector<float> sdf_coverage(const Image& image, const sdf::SdfSettings& settings) {
  return sdf::coverage_rgba(image.rgba(), settings.channel, settings.invert);
}

SdfOutput make_sdf_output(const Image& canvas, std::span<const Region> regions,
                          const sdf::SdfSettings& settings, size_t line) {
  SdfOutput output;
  output.regions.assign(regions.begin(), regions.end());
  output.settings = settings;
  output.line = line;
  const std::vector<float> coverage = sdf_coverage(canvas, settings);

  if (settings.output == sdf::Output::Plane) {
    sdf::SdfPlane plane =
        sdf::plane(coverage, canvas.width, canvas.height, settings, canvas.width, canvas.height);
    output.field = std::move(plane.field);
    output.plane = std::move(plane.levels);
    // Returning here leaves `grey` unset, which is how values() knows to read the plane.
    return output;
  }

  const FieldSize size = unpadded_size(canvas.width, canvas.height, settings);
  output.field =
      sdf::generate(coverage, canvas.width, canvas.height, static_cast<uint32_t>(size.width),
                    static_cast<uint32_t>(size.height), settings.padding, settings);
  output.grey = sdf::grey(output.field, settings);
  output.image = grey_image(*output.grey);
  for (Region& region : output.regions) {
    move_onto_field(region.x, region.w, size.width, canvas.width, settings.padding);
    move_onto_field(region.y, region.h, size.height, canvas.height, settings.padding);
  }
  return output;
}

SdfValues SdfOutput::values() const {
  SdfValues result{{}, field.width, field.height};
  if (grey) {
    store_fractions(grey->values, grey->sixteen ? 65535.0f : 255.0f, result.values);
  } else if (plane) {
    // Zero bits would make the top level 0 and the division meaningless; 3 bits give a top of 7.
    const int bits = std::clamp<int>(settings.planeBits, 1, sdf::max_plane_bits);
    store_fractions(*plane, static_cast<float>((1 << bits) - 1), result.values);
  } else {
    // With neither kind of levels, the result is zeros of the field's size.
    result.values.resize(size_t{field.width} * field.height);
  }
  return result;
}

}  // namespace pxops
