/*
 * Draws shapes, images and text into the draw list of the current window, and measures text for
 * the layout. `text_size`, `wrap_lines` and `paint::text` take their font and their printable text
 * from the same `Fonts`, so measured and painted text agree. Outlines, polylines and polygons
 * first collect points in the draw list's path, which the stroke or fill that follows uses up.
 * Colours pass through `ink`, so they dim inside `Disabled`.
 */
#include "gui/widgets/painter.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>
#include <ranges>

#include "gui/widgets/internal/context.h"
#include "gui/widgets/texture.h"

namespace quorvane::ui {
namespace {

ImDrawList& canvas() { return *ImGui::GetWindowDrawList(); }

void trace(std::span<const Vec2> points) {
  for (const Vec2 point : points) canvas().PathLineTo(native(point));
}

Vec2 measure(const ImFont& font, std::string_view printable) {
  // An empty view may hold a null pointer, which the toolkit would not take for an empty text; it
  // still gets the height of one line.
  if (printable.empty()) return {0, font.FontSize};
  const ImVec2 size = font.CalcTextSizeA(font.FontSize, FLT_MAX, 0, printable.data(),
                                         printable.data() + printable.size());
  return {std::ceil(size.x), size.y};
}

std::string cut_to(const ImFont& font, std::string_view printable, float width) {
  constexpr std::string_view ellipsis = "…";
  const char* end = nullptr;
  // With room for 100 and an ellipsis of 10, the part that fits in 90 is kept. With less room than
  // the ellipsis needs, the ellipsis stands alone.
  font.CalcTextSizeA(font.FontSize, std::max(width - measure(font, ellipsis).x, 0.0f), 0,
                     printable.data(), printable.data() + printable.size(), &end);
  return std::string(printable.data(), end).append(ellipsis);
}

// The end of the line that starts at `at`: after the last word that fits, blanks between words
// included. The toolkit's own wrapping also breaks after a full stop, which tears paths such as
// ../art/atlas.pxop apart. A word too long for any line is cut after its last slash that fits, else
// after its last character that fits, and after its first character at least.
const char* line_end(const ImFont& font, const char* at, const char* end, float width) {
  const auto is_blank = [](char c) { return c == ' ' || c == '\t'; };
  const char* fitting = at;
  float used = 0;
  while (fitting != end) {
    const char* word_end = std::find_if(std::find_if_not(fitting, end, is_blank), end, is_blank);
    used += font.CalcTextSizeA(font.FontSize, FLT_MAX, 0, fitting, word_end).x;
    if (used > width) break;
    fitting = word_end;
  }
  if (fitting != at || at == end) return fitting;
  const char* cut = end;
  font.CalcTextSizeA(font.FontSize, width, 0, at, end, &cut);
  // Taking a whole character keeps UTF-8 intact and guarantees progress, without which the loop in
  // `wrap_lines` would not end.
  if (cut == at) return at + ImTextCountUtf8BytesFromChar(at, end);
  const std::string_view fits(at, static_cast<std::size_t>(cut - at));
  const std::size_t slash = fits.find_last_of('/');
  // `/art/at` is cut after `/art/`; a slash at the very start does not count, as it would be left
  // on a line of its own.
  return slash != std::string_view::npos && slash > 0 ? at + slash + 1 : cut;
}

// Opaque on one diagonal and clear on the other, so that it can be tinted with any colour.
unsigned checker_texture() {
  unsigned& name = context().checker_texture;
  if (name == 0) {
    constexpr std::uint32_t texels[] = {IM_COL32_WHITE, 0, 0, IM_COL32_WHITE};
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // No mipmaps are made, so the default minifying filter would leave the texture incomplete.
    // Wrapping stays at OpenGL's default, repeat, on which `checker` relies.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  }
  return name;
}

}  // namespace

Vec2 text_size(std::string_view text, const TextStyle& style) {
  Fonts& fonts = context().fonts;
  return measure(*fonts.font(style), fonts.printable(text, style));
}

float line_height(const TextStyle& style) { return context().fonts.font(style)->FontSize; }

std::vector<std::string> wrap_lines(std::string_view text, const TextStyle& style, float width) {
  const ImFont& font = *context().fonts.font(style);
  std::vector<std::string> lines;
  for (const auto piece : std::views::split(context().fonts.printable(text, style), '\n')) {
    const char* at = piece.data();
    const char* const end = at + piece.size();
    // The body runs at least once, so that a blank line in the text gives an empty entry.
    do {
      const char* stop = line_end(font, at, end, width);
      lines.emplace_back(at, stop);
      at = std::find_if(stop, end, [](char c) { return c != ' '; });
    } while (at != end);
  }
  // Splitting an empty text gives no pieces at all; callers get one empty line.
  if (lines.empty()) lines.emplace_back();
  return lines;
}

Vec2 snapped(Vec2 position) {
  const float scale = pixels_per_point();
  // At 1.5 pixels per point, 3.1 is pixel 4.65, which goes to 5 and back to 3.33 points.
  return Vec2{std::floor(position.x * scale + 0.5f), std::floor(position.y * scale + 0.5f)} / scale;
}

Clip::Clip(const Rect& rect) {
  ImGui::PushClipRect(native(rect.top_left()), native(rect.bottom_right()), true);
}

Clip::~Clip() { ImGui::PopClipRect(); }

Rect visible_rect() { return from_native(ImGui::GetCurrentWindowRead()->ClipRect); }

namespace paint {

void fill(const Rect& rect, Colour colour, float rounding) {
  canvas().AddRectFilled(native(rect.top_left()), native(rect.bottom_right()), ink(colour),
                         rounding);
}

void outline(const Rect& rect, Colour colour, float width, float rounding) {
  // A stroke is centred on its path, so the path moves in by half the width to keep the stroke
  // inside `rect`.
  const Rect path = rect.shrunk(width / 2);
  canvas().PathRect(native(path.top_left()), native(path.bottom_right()), rounding);
  canvas().PathStroke(ink(colour), ImDrawFlags_Closed, width);
}

void line(Vec2 from, Vec2 to, Colour colour, float width) {
  if (from.x != to.x && from.y != to.y) return polyline(std::array{from, to}, colour, width);
  const float scale = pixels_per_point();
  // Whole pixels and at least one: at a scale of 1.5 a width of 1 becomes 2 pixels, or 1.33
  // points.
  const float thickness = std::max(std::round(width * scale), 1.0f) / scale;
  const Vec2 across = from.x == to.x ? Vec2{thickness, 0} : Vec2{0, thickness};
  const Vec2 corner{std::min(from.x, to.x), std::min(from.y, to.y)};
  const Vec2 along{std::abs(to.x - from.x), std::abs(to.y - from.y)};
  fill(Rect::at(snapped(corner - across / 2), snapped(along) + across), colour);
}

void polyline(std::span<const Vec2> points, Colour colour, float width, bool closed) {
  trace(points);
  canvas().PathStroke(ink(colour), closed ? ImDrawFlags_Closed : ImDrawFlags_None, width);
}

void fill_polygon(std::span<const Vec2> corners, Colour colour) {
  trace(corners);
  canvas().PathFillConvex(ink(colour));
}

// The toolkit picks as many segments as the radius needs: a skeleton's thousands of small joints
// then cost a few triangles each.
void fill_circle(Vec2 centre, float radius, Colour colour) {
  canvas().AddCircleFilled(native(centre), radius, ink(colour));
}

void image(const Texture& texture, const Rect& rect, const Rect& part) {
  if (texture.empty()) return;
  canvas().AddImage(texture_id(texture.name()), native(rect.top_left()),
                    native(rect.bottom_right()), native(part.top_left()),
                    native(part.bottom_right()), ink(rgb(0xffffff)));
}

void checker(const Rect& rect, float square, Colour first, Colour second) {
  fill(rect, second);
  // The texture holds two squares each way, so a width of 64 with squares of 8 repeats it 4 times.
  // Its clear texels let `second` show through.
  canvas().AddImage(texture_id(checker_texture()), native(rect.top_left()),
                    native(rect.bottom_right()), {0, 0}, native(rect.size() / (2 * square)),
                    ink(first));
}

Rect text(Vec2 position, Vec2 anchor, std::string_view text, const TextStyle& style,
          float max_width) {
  const ImFont& font = *context().fonts.font(style);
  std::string_view shown = context().fonts.printable(text, style);
  Vec2 size = measure(font, shown);
  std::string cut;
  if (size.x > max_width) {
    // `shown` points into `cut`, which is therefore declared outside this block.
    shown = cut = cut_to(font, shown, max_width);
    size = measure(font, shown);
  }
  // An anchor of 0 puts `position` at the left or top edge of the text, 0.5 at its middle and 1 at
  // the right or bottom.
  const Vec2 corner{std::round(position.x - anchor.x * size.x),
                    std::round(position.y - anchor.y * size.y)};
  if (!shown.empty()) {
    canvas().AddText(&font, font.FontSize, native(corner), ink(style.colour), shown.data(),
                     shown.data() + shown.size());
  }
  return Rect::at(corner, size);
}

void spinner(Vec2 centre, float size, Colour colour) {
  constexpr float turn = 2 * std::numbers::pi_v<float>;
  const float start = static_cast<float>(std::fmod(time(), 1.0)) * turn;
  canvas().PathArcTo(native(centre), size / 2 - 1.5f, start, start + 0.7f * turn, 24);
  canvas().PathStroke(ink(colour), ImDrawFlags_None, std::max(size / 10, 1.5f));
  // Asks for the next frame itself, so that it keeps turning without input.
  request_frame(1.0 / 30);
}

}  // namespace paint
}  // namespace quorvane::ui
