#include "workspaces/text/metric_labels.h"

#include <algorithm>

namespace quorvane {

std::vector<MetricLabel> metric_labels(const txops::Metrics& metrics) {
  const MetricLabel each[] = {{"ascender", metrics.ascender, {0xB0, 0x8C, 0xF0, 0xFF}},
                              {"cap", metrics.cap, {0x8A, 0xB4, 0xFF, 0xFF}},
                              {"x-height", metrics.x, {0x6B, 0xD6, 0x9B, 0xFF}},
                              {"baseline", 0, {0xFF, 0xD2, 0x4D, 0xFF}},
                              {"descender", -metrics.descender, {0xE0, 0x80, 0x9A, 0xFF}}};
  std::vector<MetricLabel> labels;
  for (const MetricLabel& metric : each) {
    const auto same_row = std::ranges::find(labels, metric.row, &MetricLabel::row);
    if (same_row == labels.end()) {
      labels.push_back(metric);
    } else {
      same_row->label += " · " + metric.label;
    }
  }
  return labels;
}

}  // namespace quorvane
