// Sizes of files as the editor words them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// "1023 B", "1.5 KB" or "3.00 MB".
std::string byte_size_text(std::uint64_t bytes);

// `fallback` when there is no size.
std::string byte_size_text(std::optional<std::uint64_t> bytes, std::string_view fallback);

}  // namespace quorvane
