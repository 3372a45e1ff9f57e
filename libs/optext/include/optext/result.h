// A value or a message: how everything in the project reports a failure.
#pragma once

#include <optext/format.h>

#include <string>
#include <tl/expected.hpp>
#include <utility>

namespace optext {

template <class T, class Error = std::string>
using Result = tl::expected<T, Error>;

// Converts to a failed Result of any type.
using Failure = tl::unexpected<std::string>;

template <class... Args>
[[nodiscard]] Failure fail(fmt::format_string<Args...> format, Args&&... args) {
  return Failure(optext::format(format, std::forward<Args>(args)...));
}

}  // namespace optext

// Returns from the enclosing function with the error of `result`, if it has one.
#define OPTEXT_CHECK(...)                                         \
  do {                                                            \
    if (auto&& optext_checked = (__VA_ARGS__); !optext_checked) { \
      return tl::make_unexpected(optext_checked.error());         \
    }                                                             \
  } while (false)

// As OPTEXT_CHECK, and moves the value into `target`, a declaration or a variable:
//   OPTEXT_TRY(const Colour colour, parse_colour(word));
#define OPTEXT_TRY(target, ...) \
  OPTEXT_TRY_AS(OPTEXT_JOIN(optext_tried_, __LINE__), target, __VA_ARGS__)

#define OPTEXT_TRY_AS(result, target, ...)                            \
  auto result = (__VA_ARGS__);                                        \
  if (!result) return tl::make_unexpected(std::move(result.error())); \
  target = std::move(*result)
#define OPTEXT_JOIN(a, b) OPTEXT_JOIN_EXPANDED(a, b)
#define OPTEXT_JOIN_EXPANDED(a, b) a##b
