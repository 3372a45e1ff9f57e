// The vertical measures of a font.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace txops {

// In pixels at size 1, unless the holder says otherwise.
struct Metrics {
  int32_t line = 0;       // How far each line of text is below the one before.
  int32_t baseline = 0;   // Rows of the line above the baseline.
  int32_t cap = 0;        // The height of a capital.
  int32_t x = 0;          // The height of a lowercase x.
  int32_t ascender = 0;   // The height of b, d, h, k and l.
  int32_t descender = 0;  // How far g, p, q and y reach below the baseline.
  bool operator==(const Metrics&) const = default;
};

struct MetricField {
  std::string_view name;
  int32_t Metrics::*value;
};

// The metrics by name, in the order in which every format writes them.
inline constexpr std::array<MetricField, 6> metric_fields{{
    {"line", &Metrics::line},
    {"baseline", &Metrics::baseline},
    {"cap", &Metrics::cap},
    {"x", &Metrics::x},
    {"ascender", &Metrics::ascender},
    {"descender", &Metrics::descender},
}};

}  // namespace txops
