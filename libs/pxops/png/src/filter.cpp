/*
 * Chooses a PNG filter for each row and emits the filtered bytes ready for compression.
 * `filtered_rows` keeps the raw row and its predecessor in a `RowPair`, runs the `filters` table
 * over them in type order and appends the winner's type and bytes. Predictions come from
 * unfiltered bytes, which a decoder has already rebuilt when it needs them.
 */
#include "filter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace pxops::png {
namespace {

using optext::Bytes;

int none(int, int, int) { return 0; }
int sub(int left, int, int) { return left; }
int up(int, int above, int) { return above; }
int average(int left, int above, int) { return (left + above) / 2; }

// The distances are those from left + above - corner to each neighbour, with equal terms
// cancelled. Ties must go to left, then above, as in the decoder. Left 10, above 20 and corner 12
// give distances 8, 2 and 6, so above is chosen.
int paeth(int left, int above, int corner) {
  const int to_left = std::abs(above - corner);
  const int to_above = std::abs(left - corner);
  const int to_corner = std::abs(left + above - 2 * corner);
  const int other = to_above <= to_corner ? above : corner;
  return to_left <= std::min(to_above, to_corner) ? left : other;
}

// A row and the one above it, each behind one pixel of zeros so that every byte has neighbours.
struct RowPair {
  Bytes current;
  Bytes above;
  std::size_t pixel_bytes;
};

// Fills `out` with what `predict` misses, and returns the row's score.
template <int predict(int, int, int)>
std::uint64_t apply(const RowPair& rows, std::span<std::uint8_t> out) {
  const std::uint8_t* const left = rows.current.data();
  const std::uint8_t* const corner = rows.above.data();
  const std::uint8_t* const here = left + rows.pixel_bytes;
  const std::uint8_t* const above = corner + rows.pixel_bytes;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Wraps modulo 256, which the decoder's addition undoes: 3 - 250 is stored as 9.
    out[i] = static_cast<std::uint8_t>(here[i] - predict(left[i], above[i], corner[i]));
  }
  std::uint64_t score = 0;
  for (const std::uint8_t byte : out) score += std::min(byte, static_cast<std::uint8_t>(-byte));
  return score;
}

// By filter type.
constexpr std::array filters{apply<none>, apply<sub>, apply<up>, apply<average>, apply<paeth>};

}  // namespace

Bytes filtered_rows(optext::ByteView pixels, std::size_t width, std::size_t height,
                    std::size_t pixel_bytes) {
  const std::size_t row_bytes = width * pixel_bytes;
  RowPair rows{Bytes(pixel_bytes + row_bytes), Bytes(pixel_bytes + row_bytes), pixel_bytes};
  Bytes candidate(row_bytes), best(row_bytes), out;
  out.reserve((1 + row_bytes) * height);
  for (std::size_t y = 0; y < height; ++y) {
    // The previous row becomes the one above without a copy. The new pixels then overwrite only
    // what follows the leading zeros. For the first row both buffers are still zero, as PNG
    // requires.
    rows.current.swap(rows.above);
    std::ranges::copy(pixels.subspan(y * row_bytes, row_bytes), rows.current.data() + pixel_bytes);

    std::uint8_t best_type = 0;
    std::uint64_t best_score = std::numeric_limits<std::uint64_t>::max();
    // A score of 0 cannot be beaten, so the search ends there.
    for (std::uint8_t type = 0; type < filters.size() && best_score > 0; ++type) {
      const std::uint64_t score = filters[type](rows, candidate);
      if (score >= best_score) continue;
      best_type = type;
      best_score = score;
      best.swap(candidate);
    }
    out.push_back(best_type);
    optext::push_bytes(out, best);
  }
  return out;
}

}  // namespace pxops::png
