/*
 * Picks the unit by thresholds 1024 apart, with megabytes for everything larger.
 */
#include "host/byte_size.h"

#include <fmt/core.h>

namespace quorvane {

std::string byte_size_text(std::uint64_t bytes) {
  constexpr double kilobyte = 1024.0;
  constexpr double megabyte = kilobyte * kilobyte;
  const auto size = static_cast<double>(bytes);
  // The unit is chosen before rounding, so 1048575 bytes gives "1024.0 KB" and not "1.00 MB".
  if (size < kilobyte) return fmt::format("{} B", bytes);
  if (size < megabyte) return fmt::format("{:.1f} KB", size / kilobyte);
  return fmt::format("{:.2f} MB", size / megabyte);
}

std::string byte_size_text(std::optional<std::uint64_t> bytes, std::string_view fallback) {
  return bytes ? byte_size_text(*bytes) : std::string(fallback);
}

}  // namespace quorvane
