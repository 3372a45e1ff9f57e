#include <pxops/raster.h>

namespace pxops::raster {

std::vector<Point> pen(int32_t thickness) {
  if (thickness < 2) return {Point{}};
  // Doubled coordinates put the centre of an even pen on a whole number.
  const int64_t last = thickness - 1;
  const int32_t reach = (thickness - 1) / 2;
  std::vector<Point> offsets;
  for (int32_t row = 0; row < thickness; ++row) {
    for (int32_t column = 0; column < thickness; ++column) {
      const int64_t dx = 2 * int64_t{column} - last;
      const int64_t dy = 2 * int64_t{row} - last;
      if (dx * dx + dy * dy <= thickness * last) offsets.push_back({column - reach, row - reach});
    }
  }
  return offsets;
}

}  // namespace pxops::raster
