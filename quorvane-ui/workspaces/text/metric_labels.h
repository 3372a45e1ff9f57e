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

}  // namespace quorvane
