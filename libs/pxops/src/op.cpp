/*
 * Lists an op's numbers with their limits for editing, and moves an op. Both walk for_each_number,
 * which passes references, so the pointers in the fields reach into the op itself.
 */
#include <pxops/op.h>

#include <algorithm>
#include <limits>

#include "numbers.h"

namespace pxops {
namespace {

void shift(int32_t& number, int32_t by) {
  using Limits = std::numeric_limits<int32_t>;
  number =
      static_cast<int32_t>(std::clamp<int64_t>(int64_t{number} + by, Limits::min(), Limits::max()));
}

}  // namespace

std::vector<NumberField> Op::number_fields() {
  const bool numbered = is<PixelOp>() || is<PolyOp>();
  std::vector<NumberField> fields;
  for_each_number(*this, [&](std::string_view name, int32_t& number) {
    std::string label(name);
    // Two fields make a point: sizes 0 and 1 give x1 and y1, 2 and 3 give x2 and y2.
    if (numbered) label += std::to_string(fields.size() / 2 + 1);
    NumberField field{std::move(label), &number};
    if (is<ThicknessOp>()) field.most = max_thickness;
    if (name == "octaves") field.most = max_octaves;
    if (is<CanvasOp>() || is<GroupOp>() || is<ThicknessOp>() || (is<NoiseOp>() && name != "seed")) {
      field.least = 1;
    }
    fields.push_back(std::move(field));
  });
  return fields;
}

void Op::translate(int32_t dx, int32_t dy) {
  // The walk below would shift the source rectangle's x and y and pass over dx and dy.
  if (auto* copy = as<CopyOp>()) {
    shift(copy->dx, dx);
    shift(copy->dy, dy);
    return;
  }
  // In every other op, a number is a coordinate exactly when it is named after its axis.
  for_each_number(*this, [&](std::string_view name, int32_t& number) {
    if (name.starts_with('x')) shift(number, dx);
    if (name.starts_with('y')) shift(number, dy);
  });
}

}  // namespace pxops
