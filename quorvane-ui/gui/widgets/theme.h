// The editor's look: its colours, text styles and measures.
#pragma once

#include <optext/colour.h>

#include <cstdint>

#include "gui/widgets/geometry.h"

namespace quorvane::ui {

// Red, green, blue and straight (not premultiplied) alpha.
using Colour = optext::Colour;

// `rgb(0x8ab4ff)` is #8ab4ff.
constexpr Colour rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
  return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
          static_cast<std::uint8_t>(hex), alpha};
}

// The colour with its alpha multiplied by `opacity`, from 0 to 1.
constexpr Colour faded(Colour colour, float opacity) {
  colour[3] = static_cast<std::uint8_t>(colour[3] * opacity + 0.5f);
  return colour;
}

namespace theme {

inline constexpr Colour panel = rgb(0x141519);
inline constexpr Colour backdrop = rgb(0x0b0c0f);  // Behind the views and the start screen.
inline constexpr Colour well = rgb(0x0f1013);      // Inside text fields.
inline constexpr Colour popup = rgb(0x1a1c22);
inline constexpr Colour outline = rgb(0x21232a);
inline constexpr Colour raised_outline = rgb(0x323643);
inline constexpr Colour hover_outline = rgb(0x3a4a6b);
inline constexpr Colour focus_outline = rgb(0x4a6ab0);

inline constexpr Colour control = rgb(0x242730);
inline constexpr Colour control_hovered = rgb(0x2f333f);
inline constexpr Colour control_pressed = rgb(0x393f50);
inline constexpr Colour row_hovered = rgb(0x16181d);
inline constexpr Colour row_selected = rgb(0x23283a);
inline constexpr Colour selection = rgb(0x2a3550);
inline constexpr Colour selection_text = rgb(0xcfe0ff);
inline constexpr Colour checker_dark = rgb(0x2a2d36);
inline constexpr Colour checker_light = rgb(0x3a3d47);

inline constexpr Colour text = rgb(0xc5c9d3);
inline constexpr Colour strong_text = rgb(0xf1f3f8);
inline constexpr Colour weak_text = rgb(0x838897);
inline constexpr Colour accent = rgb(0x8ab4ff);  // Links and section headings.
inline constexpr Colour error = rgb(0xff6b6b);
inline constexpr Colour warning = rgb(0xd8a657);
inline constexpr Colour good = rgb(0x6bd69b);
inline constexpr Colour pointer = rgb(0x4cd964);  // The program pointer.

inline constexpr float control_height = 22;
inline constexpr float control_padding = 8;  // Left and right of a control's text.
inline constexpr float rounding = 4;
inline constexpr Vec2 spacing{6, 4};  // Between neighbouring widgets.

}  // namespace theme

enum class Face : std::uint8_t { regular, strong, monospace, strong_monospace, italic_monospace };

// Start from a style in `style` and adjust it: `style::strong.sized(22).in(theme::accent)`.
struct TextStyle {
  Face face = Face::regular;
  float size = 13;  // Of the em square, in points.
  Colour colour = theme::text;

  constexpr TextStyle sized(float points) const { return {face, points, colour}; }
  constexpr TextStyle in(Colour ink) const { return {face, size, ink}; }
};

namespace style {
inline constexpr TextStyle body{};
inline constexpr TextStyle strong{Face::strong, 13, theme::strong_text};
inline constexpr TextStyle weak = body.in(theme::weak_text);
inline constexpr TextStyle small = body.sized(11);
inline constexpr TextStyle monospace{Face::monospace, 12, theme::text};
inline constexpr TextStyle weak_monospace = monospace.in(theme::weak_text);
inline constexpr TextStyle strong_monospace{Face::strong_monospace, 12, theme::strong_text};
inline constexpr TextStyle italic_monospace{Face::italic_monospace, 12, theme::text};
}  // namespace style

}  // namespace quorvane::ui
