// The horizontal lines that a glyph is drawn against.
#pragma once

#include <optext/colour.h>
#include <txops/metrics.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

struct MetricLabel {
  std::string label;
  std::int32_t row = 0;  // Above the baseline, at size 1.
  optext::Colour colour{};
};

// From the ascender to the descender. Metrics of one height share a line and join their labels.
std::vector<MetricLabel> metric_labels(const txops::Metrics& metrics);

// Where labels `height` tall would be centred on `wanted` (ascending, top to bottom), the centres
// that keep them from overlapping and move them least (in the sum of squares). Labels that have
// room stay where they are; a crowded run is spread round the mean of its places.
std::vector<float> spread_labels(const std::vector<float>& wanted, float height);

}  // namespace quorvane
