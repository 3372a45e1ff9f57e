// Exact Euclidean distance transforms, after Felzenszwalb and Huttenlocher: the distance within
// each column first, then for each row the lower envelope of one parabola a column. Both passes
// walk rows, so that memory is read in order.
#include <sdf/transform.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace sdf {
namespace {

constexpr float unreached = std::numeric_limits<float>::infinity();

// The squared distance from a row's pixels to a site that lies in `column`. Every number here is
// whole, so the arithmetic is exact.
struct Parabola {
  double column = 0;
  double floor = 0;  // the squared distance of the site from the row

  double at(double x) const { return (x - column) * (x - column) + floor; }
};

// The lowest of a row's parabolas. They are added from left to right, then read from left to right.
class Envelope {
 public:
  explicit Envelope(std::size_t capacity) : parabolas_(capacity) {}

  bool empty() const { return count_ == 0; }
  void clear() { count_ = cursor_ = 0; }

  void add(std::size_t column, double row_distance) {
    const Parabola next{static_cast<double>(column), row_distance * row_distance};
    while (count_ >= 2 && hidden(parabolas_[count_ - 2], parabolas_[count_ - 1], next)) --count_;
    parabolas_[count_++] = next;
  }

  // The leftmost of the parabolas that are lowest at x.
  const Parabola& lowest(double x) {
    while (cursor_ + 1 < count_ && parabolas_[cursor_ + 1].at(x) < parabolas_[cursor_].at(x)) {
      ++cursor_;
    }
    return parabolas_[cursor_];
  }

 private:
  // Whether `middle` crosses `right` no later than it crosses `left`, with the two fractions
  // multiplied out: a division would cost more than the rest of the pass.
  static bool hidden(const Parabola& left, const Parabola& middle, const Parabola& right) {
    const double a = middle.column - left.column;
    const double b = right.column - middle.column;
    return (a + b) * (middle.floor - a * b) >= b * left.floor + a * right.floor;
  }

  std::vector<Parabola> parabolas_;
  std::size_t count_ = 0;
  std::size_t cursor_ = 0;
};

float beyond_grid(std::uint32_t width, std::uint32_t height) {
  return static_cast<float>(width + height);
}

// For each pixel, the nearest set row of its column (the upper on a tie), or `no_pixel`.
std::vector<std::uint32_t> nearest_set_rows(std::span<const std::uint8_t> mask, std::size_t width,
                                            std::uint32_t height) {
  std::vector<std::uint32_t> rows(width * height);
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::size_t i = y * width; i < (y + 1) * width; ++i) {
      rows[i] = mask[i] ? y : y > 0 ? rows[i - width] : no_pixel;
    }
  }
  for (std::uint32_t y = height - 1; y-- > 0;) {
    for (std::size_t i = y * width; i < (y + 1) * width; ++i) {
      const std::uint32_t below = rows[i + width];
      if (below == no_pixel || below <= y) continue;
      if (rows[i] == no_pixel || below - y < y - rows[i]) rows[i] = below;
    }
  }
  return rows;
}

// Carries each column's distance to the other side from the row `from` to its neighbour `to`.
void step_columns(const std::uint8_t* from, const std::uint8_t* to, const float* before,
                  float* after, std::size_t width) {
  for (std::size_t x = 0; x < width; ++x) {
    const float carried = before[x];
    after[x] = (from[x] == to[x] ? carried : 0.0f) + 1.0f;
  }
}

// Turns one row of column distances into signed distances. The pixels that end a run of one side
// are of the other side, and nearer than anything beyond them: so each run needs only its own
// envelope, and one pass serves both the inside and the outside.
void finish_row(std::span<const std::uint8_t> sides, float* row, float far, Envelope& envelope) {
  for (std::size_t begin = 0, end = 0; begin < sides.size(); begin = end) {
    envelope.clear();
    if (begin > 0) envelope.add(begin - 1, 0);
    for (; end < sides.size() && sides[end] == sides[begin]; ++end) {
      if (row[end] != unreached) envelope.add(end, row[end]);
    }
    if (end < sides.size()) envelope.add(end, 0);

    const float sign = sides[begin] ? 1.0f : -1.0f;
    if (envelope.empty()) {
      std::fill(row + begin, row + end, sign * (far - 0.5f));
      continue;
    }
    double x = static_cast<double>(begin);
    for (std::size_t i = begin; i < end; ++i, ++x) {
      row[i] = sign * (static_cast<float>(std::sqrt(envelope.lowest(x).at(x))) - 0.5f);
    }
  }
}

}  // namespace

Features feature_transform(std::span<const std::uint8_t> mask, std::uint32_t width,
                           std::uint32_t height) {
  Features features{std::vector<float>(mask.size(), beyond_grid(width, height)),
                    nearest_set_rows(mask, width, height)};
  Envelope envelope(width);
  std::vector<std::uint32_t> rows(width);
  for (std::uint32_t y = 0; y < height; ++y) {
    const std::size_t start = std::size_t{y} * width;
    std::copy_n(&features.nearest[start], width, rows.begin());
    envelope.clear();
    for (std::uint32_t x = 0; x < width; ++x) {
      if (rows[x] != no_pixel) envelope.add(x, static_cast<double>(rows[x]) - y);
    }
    if (envelope.empty()) break;
    for (std::uint32_t x = 0; x < width; ++x) {
      const Parabola& lowest = envelope.lowest(x);
      const auto column = static_cast<std::uint32_t>(lowest.column);
      features.distances[start + x] = static_cast<float>(std::sqrt(lowest.at(x)));
      features.nearest[start + x] = rows[column] * width + column;
    }
  }
  return features;
}

std::vector<float> exact_transform(std::span<const std::uint8_t> mask, std::uint32_t width,
                                   std::uint32_t height) {
  const std::size_t size = std::size_t{width} * height;
  std::vector<float> distances(size, unreached);
  for (std::size_t start = width; start < size; start += width) {
    step_columns(&mask[start - width], &mask[start], &distances[start - width], &distances[start],
                 width);
  }

  Envelope envelope(width);
  std::vector<float> downwards(width, unreached);
  for (std::size_t end = size; end > 0; end -= width) {
    const std::size_t start = end - width;
    float* row = &distances[start];
    if (end < size) {
      step_columns(&mask[end], &mask[start], downwards.data(), downwards.data(), width);
    }
    for (std::size_t x = 0; x < width; ++x) row[x] = std::min(row[x], downwards[x]);
    finish_row(mask.subspan(start, width), row, beyond_grid(width, height), envelope);
  }
  return distances;
}

}  // namespace sdf
