// The tools of the pixel canvas.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvane {

// The values count up from 0 and serve as indices into tool_words and tool_infos, so a new tool
// goes at the same place in all three, and the stated size of tool_words grows with it.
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

// How a tool is presented to people.
struct ToolInfo {
  // Must match the entry's position, because tool_info looks an entry up by position and does not
  // read this field.
  Tool tool;
  std::string_view name;
  // A capital letter, different for each tool.
  char key;
  std::string_view hint;
};

inline constexpr std::string_view corner_hint = "Drag from corner to corner.";

// In the order of Tool.
inline constexpr ToolInfo tool_infos[] = {
    {Tool::Select, "Select", 'V',
     "Click a pixel to select the op that drew it; drag to move it, or drag a poly's or line's "
     "vertices."},
    {Tool::Pencil, "Pencil", 'B', "Draw pixels: one stroke is one pixel op."},
    {Tool::Line, "Line", 'L', "Drag from one end to the other."},
    {Tool::Rect, "Rect", 'R', corner_hint},
    {Tool::FillRect, "Fill rect", 'T', corner_hint},
    {Tool::Ellipse, "Ellipse", 'E', corner_hint},
    {Tool::FillEllipse, "Fill ellipse", 'O', corner_hint},
    {Tool::Flood, "Flood", 'F', "Click an area to fill it."},
    {Tool::Pick, "Pick", 'I', "Click a pixel to draw with its colour."},
};

// The index is not checked, so the value must be one of the enumerators. Tool::Line is 2 and gives
// the third entry.
constexpr const ToolInfo& tool_info(Tool tool) {
  return tool_infos[static_cast<std::size_t>(tool)];
}

constexpr std::string_view tool_word(Tool tool) {
  return tool_words[static_cast<std::size_t>(tool)];
}

// Matches the whole word exactly: "rect" is found at 3 and gives Tool::Rect, while "Rect" and an
// empty word give none.
constexpr std::optional<Tool> parse_tool(std::string_view word) {
  for (std::size_t i = 0; i < tool_words.size(); ++i) {
    if (tool_words[i] == word) return static_cast<Tool>(i);
  }
  return std::nullopt;
}

}  // namespace quorvane
