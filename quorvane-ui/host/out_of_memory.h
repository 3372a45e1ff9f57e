// Running out of memory as an ordinary failure, so that it costs nobody their unsaved work.
#pragma once

#include <new>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "host/basics.h"

namespace quorvane {

inline constexpr std::string_view out_of_memory = "out of memory";

// Gives what `work` returns, or fails with out_of_memory.
template <typename Work>
Result<std::invoke_result_t<Work>> catch_out_of_memory(Work&& work) {
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
      work();
      return {};
    } else {
      return work();
    }
  } catch (const std::bad_alloc&) {
    return fail("{}", out_of_memory);
  } catch (const std::length_error&) {  // More than a container can ever hold.
    return fail("{}", out_of_memory);
  }
}

}  // namespace quorvane
