/*
 * Turns signed distances into what is stored or shown. A Quantizer maps each distance to a level;
 * the levels are returned as they are, or stretched to the full 8 or 16 bits and then laid out as
 * bytes. A plane instead runs the generator itself and packs the distances into a few bits with a
 * fixed slope. The preview samples a grid of values at a larger size and shades it against a
 * threshold into opaque RGBA.
 */
#include <sdf/output.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "grid.h"

namespace sdf {
namespace {

// The spreads are divisors, so 0, a negative number or NaN becomes a very steep step instead.
constexpr double min_spread = 0.000001;
constexpr std::array<float, 3> shape_colour{240, 240, 240};
constexpr std::array<float, 3> ground_colour{24, 26, 32};

std::uint32_t full_scale(const SdfSettings& settings) {
  return settings.output == Output::Grey16 ? 0xFFFF : 0xFF;
}

// The nearest of the levels 0 to `top` to a fraction of full scale.
std::uint32_t nearest_level(double fraction, std::uint32_t top) {
  // Adding 0.5 before the cast rounds halves up: half of 255 is 127.5 and gives 128. NaN comes out
  // as 0.
  return static_cast<std::uint32_t>(unit_clamp(fraction) * top + 0.5);
}

class Quantizer {
 public:
  // `levels` counts level 0 too, so 4 gives a top of 3. Below 2 the full scale is used, which
  // keeps top_ from being 0, a divisor in grey.
  explicit Quantizer(const SdfSettings& settings)
      : top_(settings.levels >= 2 ? std::min(settings.levels - 1, full_scale(settings))
                                  : full_scale(settings)),
        edge_(unit_clamp(settings.edge)),
        inside_(std::fmax(settings.inside, min_spread)),
        outside_(std::fmax(settings.outside, min_spread)) {}

  std::uint32_t top() const { return top_; }

  std::uint32_t operator()(double distance) const {
    // Two slopes meet at the edge value. With edge 0.75, inside 2 and outside 6, a distance of 1
    // gives 0.125 + 0.75 = 0.875 and -2 gives 0.5; full scale is reached at 2 and zero at -6.
    const double rise =
        distance >= 0 ? distance * (1 - edge_) / inside_ : distance * edge_ / outside_;
    return nearest_level(rise + edge_, top_);
  }

 private:
  std::uint32_t top_;
  double edge_;
  double inside_;
  double outside_;
};

float shaded_coverage(float value, float threshold, float softness) {
  // Without softness the ramp would divide by zero. Otherwise coverage rises smoothly and is 0.5
  // at the threshold itself.
  if (softness <= 0) return threshold <= value ? 1.0f : 0.0f;
  const float ramp = unit_clamp((value - (threshold - softness)) / (softness * 2.0f));
  return (3.0f - ramp * 2.0f) * (ramp * ramp);
}

std::vector<Blend<float>> magnified_positions(std::uint32_t count, std::uint32_t zoom) {
  std::vector<Blend<float>> positions(std::size_t{count} * zoom);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // Maps pixel centres: at a zoom of 2, pixel 0 lies at -0.25 and repeats the border cell, and
    // pixel 1 lies at 0.25, a quarter of the way from cell 0 to cell 1.
    positions[i] =
        blend_at<float>((static_cast<float>(i) + 0.5f) / static_cast<float>(zoom) - 0.5f, count);
  }
  return positions;
}

}  // namespace

std::vector<std::uint32_t> quantize(std::span<const float> values, const SdfSettings& settings) {
  std::vector<std::uint32_t> levels(values.size());
  std::transform(values.begin(), values.end(), levels.begin(), Quantizer(settings));
  return levels;
}

SdfGrey grey(const SdfField& field, const SdfSettings& settings) {
  const Quantizer level_of(settings);
  const double white = full_scale(settings);
  SdfGrey result{std::vector<std::uint16_t>(field.values.size()), field.width, field.height,
                 settings.output == Output::Grey16};
  std::transform(field.values.begin(), field.values.end(), result.values.begin(), [&](float value) {
    // Spreads the levels over the full range: 4 levels in 8 bits come out as 0, 85, 170 and 255.
    return static_cast<std::uint16_t>(level_of(value) * white / level_of.top() + 0.5);
  });
  return result;
}

std::vector<std::uint8_t> grey_bytes(const SdfGrey& grey) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(grey.values.size() * (grey.sixteen ? 2 : 1));
  for (const std::uint16_t value : grey.values) {
    // The high byte goes first.
    if (grey.sixteen) bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    bytes.push_back(static_cast<std::uint8_t>(value));
  }
  return bytes;
}

SdfPlane plane(std::span<const float> coverage, std::uint32_t source_width,
               std::uint32_t source_height, const SdfSettings& settings, std::uint32_t output_width,
               std::uint32_t output_height) {
  SdfPlane result;
  result.field =
      generate(coverage, source_width, source_height, output_width, output_height, 0, settings);
  const std::uint32_t top =
      (1u << std::clamp<std::uint8_t>(settings.planeBits, 1, max_plane_bits)) - 1;
  result.levels.reserve(result.field.values.size());
  // The slope ignores the edge and the spreads in the settings: -1 to 1 texel covers all the
  // levels. With one bit, distance 0 lands on 1.
  for (const double distance : result.field.values) {
    result.levels.push_back(static_cast<std::uint8_t>(nearest_level(distance * 0.5 + 0.5, top)));
  }
  return result;
}

Preview magnify(std::span<const float> values, std::uint32_t width, std::uint32_t height,
                std::uint32_t zoom, float threshold, float softness) {
  zoom = std::max(zoom, 1u);
  const auto columns = magnified_positions(width, zoom);
  const auto rows = magnified_positions(height, zoom);
  Preview preview{std::vector<std::uint8_t>(columns.size() * rows.size() * 4), width * zoom,
                  height * zoom};
  std::uint8_t* out = preview.rgba.data();
  for (const Blend<float>& row : rows) {
    for (const Blend<float>& column : columns) {
      const float coverage =
          shaded_coverage(row.sample(values.data(), width, column), threshold, softness);
      for (std::size_t c = 0; c < shape_colour.size(); ++c) {
        const float shade = (shape_colour[c] - ground_colour[c]) * coverage + ground_colour[c];
        // Exact in double precision, so this rounds halves up without a call a channel.
        *out++ = static_cast<std::uint8_t>(static_cast<double>(shade) + 0.5);
      }
      *out++ = 0xFF;
    }
  }
  return preview;
}

}  // namespace sdf
