// The last step of a run with an `sdf` line: the finished canvas becomes a distance field.
#pragma once

#include <pxops/render.h>

#include <span>

namespace pxops {

struct FieldSize {
  int64_t width;
  int64_t height;
};

// The size, padding included, of the field that these settings make of a canvas.
FieldSize field_size(int64_t canvas_width, int64_t canvas_height, const sdf::SdfSettings& settings);

SdfOutput make_sdf_output(const Image& canvas, std::span<const Region> regions,
                          const sdf::SdfSettings& settings, size_t line);

}  // namespace pxops
