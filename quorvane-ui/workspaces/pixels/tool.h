// The tools of the pixel canvas.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvane {

enum class Tool : std::uint8_t {
  Select,
  Pencil,
  Line,
  Rect,
  FillRect,
  Ellipse,
  FillEllipse,
  Flood,
  Pick,
};

// What commands call them, in the order of Tool.
inline constexpr std::array<std::string_view, 9> tool_words = {
    "select", "pencil", "line", "rect", "fillrect", "ellipse", "fillellipse", "flood", "pick"};

// What people call them.
inline constexpr std::array<std::string_view, 9> tool_names = {
    "Select", "Pencil", "Line", "Rect", "Fill rect", "Ellipse", "Fill ellipse", "Flood", "Pick"};

constexpr std::string_view tool_name(Tool tool) {
  return tool_names[static_cast<std::size_t>(tool)];
}

constexpr std::string_view tool_word(Tool tool) {
  return tool_words[static_cast<std::size_t>(tool)];
}

constexpr std::optional<Tool> parse_tool(std::string_view word) {
  for (std::size_t i = 0; i < tool_words.size(); ++i) {
    if (tool_words[i] == word) return static_cast<Tool>(i);
  }
  return std::nullopt;
}

}  // namespace quorvane
