// {fmt}'s formatting, compiled once. With {fmt} as headers alone, every file that called
// fmt::format itself would compile the whole formatter again, which doubles a library's build.
#pragma once

#include <fmt/core.h>

#include <string>

namespace optext {

std::string vformat(fmt::string_view pattern, fmt::format_args args);

template <class... Args>
std::string format(fmt::format_string<Args...> pattern, Args&&... args) {
  return optext::vformat(pattern, fmt::make_format_args(args...));
}

}  // namespace optext
