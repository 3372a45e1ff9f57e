// Parameters: named numbers that a model's user may set, and the `$` expressions that read them.
#pragma once

#include <mxops/op.h>
#include <optext/result.h>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mxops {

struct Param {
  std::string name{};
  std::optional<float> step{};
  std::optional<ParamRange> range{};
  float default_value = 0.0f;
  float value = 0.0f;  // what a build used

  // `wanted` kept within the range, then moved to the nearest step that does not pass its end.
  // Without a range nothing changes. NaN stays NaN.
  float clamp(float wanted) const;
  bool operator==(const Param&) const = default;
};

// A parameter as its document lists it, with the value equal to the default.
struct ParamDecl : Param {
  std::size_t line = 0;
  bool operator==(const ParamDecl&) const = default;
};

using ParamValues = std::map<std::string, float, std::less<>>;

// The words, each one that holds a `$` replaced by the text of its value. Expressions are worked
// out in floats, rounded once for each of + - * /, and nest at most 256 levels.
optext::Result<std::vector<std::string>> substitute_params(std::span<const std::string_view> words,
                                                           const ParamValues& values);

}  // namespace mxops
