/*
 * Prepares the labels beside a glyph's metric lines: one function merges metrics that share a row,
 * the other moves label centres apart so that neighbours are at least a label's height from each
 * other.
 */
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
    // The first metric on a row keeps its colour and the later names are appended: ascender and
    // cap both at 7 give "ascender · cap".
    const auto same_row = std::ranges::find(labels, metric.row, &MetricLabel::row);
    if (same_row == labels.end()) {
      labels.push_back(metric);
    } else {
      same_row->label += " · " + metric.label;
    }
  }
  return labels;
}

// With q = centre − i·height the labels must have ascending q, and the nearest such q is found by
// pooling adjacent runs that are out of order into their mean.
std::vector<float> spread_labels(const std::vector<float>& wanted, float height) {
  struct Run {
    float sum = 0;
    std::size_t count = 0;
    float mean() const { return sum / static_cast<float>(count); }
  };
  std::vector<Run> runs;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    runs.push_back({wanted[i] - static_cast<float>(i) * height, 1});
    // Wanted 10 and 12 with height 8 give q of 10 and 4, which pool to 7, and the centres become 7
    // and 15.
    while (runs.size() > 1 && runs[runs.size() - 2].mean() > runs.back().mean()) {
      const Run last = runs.back();
      runs.pop_back();
      runs.back().sum += last.sum;
      runs.back().count += last.count;
    }
  }
  std::vector<float> centres;
  for (const Run& run : runs) {
    for (std::size_t j = 0; j < run.count; ++j) {
      // The count so far is this label's index, so this adds back the i·height taken off above.
      centres.push_back(run.mean() + static_cast<float>(centres.size()) * height);
    }
  }
  return centres;
}

}  // namespace quorvane
