// How the image's groups and the lines that place them refer to each other.
#pragma once

#include <pxops/document.h>

#include <cstddef>
#include <optional>
#include <string_view>

namespace quorvane {

// The `place` lines that name the group and are not turned off.
std::size_t placement_count(const pxops::Document& document, std::string_view group);

// The first `group` line of that name, on or off.
std::optional<std::size_t> group_line(const pxops::Document& document, std::string_view group);

}  // namespace quorvane
