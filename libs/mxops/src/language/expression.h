// Words with `$`: sums and products of numbers and parameters.
#pragma once

#include <mxops/param.h>

#include <string_view>
#include <vector>

namespace mxops {

inline bool has_expression(std::string_view text) { return text.find('$') != text.npos; }

// The name after each `$` of the text, as slices of it.
std::vector<std::string_view> referenced_names(std::string_view text);

}  // namespace mxops
