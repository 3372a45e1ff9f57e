// The one list of each op's whole-number arguments.
#pragma once

#include <pxops/op.h>

#include <concepts>
#include <string_view>
#include <type_traits>

namespace pxops {

// Calls visit(name, number) for each, in the order of the text. The points of a list all go by the
// names x and y. `AnyOp` is `Op` or `const Op`.
template <class AnyOp, class Visit>
void for_each_number(AnyOp& any, Visit&& visit) {
  const auto pair = [&](std::string_view first, auto& a, std::string_view second, auto& b) {
    visit(first, a);
    visit(second, b);
  };
  const auto position = [&](auto& at) { pair("x", at.x, "y", at.y); };
  const auto size = [&](auto& sized) { pair("w", sized.w, "h", sized.h); };
  const auto box = [&](auto& rect) {
    position(rect);
    size(rect);
  };

  const auto list = [&]<class Qualified>(Qualified& op) {
    using Kind = std::remove_const_t<Qualified>;
    if constexpr (requires { op.w; }) size(op);
    if constexpr (requires { op.x; }) position(op);
    if constexpr (requires { op.rect; }) box(op.rect);
    if constexpr (requires { op.points; }) {
      for (auto& point : op.points) position(point);
    }
    if constexpr (std::same_as<Kind, ThicknessOp>) {
      visit("n", op.n);
    } else if constexpr (std::same_as<Kind, CopyOp>) {
      pair("dx", op.dx, "dy", op.dy);
    } else if constexpr (std::same_as<Kind, LineOp>) {
      pair("x0", op.x0, "y0", op.y0);
      pair("x1", op.x1, "y1", op.y1);
    } else if constexpr (std::same_as<Kind, MirrorOp>) {
      if (op.area) box(*op.area);
    } else if constexpr (std::same_as<Kind, NoiseOp>) {
      if (!op.noise) return;
      pair("size", op.noise->size, "octaves", op.noise->octaves);
      visit("seed", op.noise->seed);
    } else if constexpr (std::same_as<Kind, GradientOp>) {
      if (!op.gradient) return;
      auto& numbers = op.gradient->numbers;
      const bool linear = op.gradient->shape == GradientShape::linear;
      pair(linear ? "x0" : "x", numbers[0], linear ? "y0" : "y", numbers[1]);
      pair(linear ? "x1" : "w", numbers[2], linear ? "y1" : "h", numbers[3]);
    }
  };
  std::visit(list, any);
}

}  // namespace pxops
