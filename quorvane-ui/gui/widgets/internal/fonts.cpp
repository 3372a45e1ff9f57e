/*
 * Draws glyphs with FreeType when they are first needed and packs them into the toolkit's single
 * atlas texture. `font` makes a face and size with printable ASCII in it; `printable` and `load`
 * add other characters through `load_glyph`, `rasterise` and `reserve`. Atlas space is handed out
 * once and never given back, so a glyph that finds no room counts as missing. `StandIns` maps
 * characters that the toolkit cannot hold to private-use ones and back, and `rasterise` asks it
 * which shape to draw for them.
 */
#include "gui/widgets/internal/fonts.h"

#include <GL/gl.h>
#include <builtin/files.h>
#include <fmt/format.h>
#include <freetype/freetype.h>
#include <optext/utf8.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace quorvane::ui {

// In the order of `Face`, then the fallback.
std::span<const builtin::File> font_files();

namespace {

constexpr int atlas_width = 2048;
constexpr float atlas_rows_per_scale = 1024;  // Room for some thousands of glyphs.
constexpr int white_side = 4;  // The atlas's corner is white: untextured shapes sample it.
constexpr char32_t first_private = 0xE000;
constexpr char32_t last_private = 0xF8FF;
constexpr char32_t first_stray_byte = 0x110000;
constexpr float cap_height = 0.73f;  // Of the em, in both families.
constexpr std::u32string_view always_loaded = U"…";

bool is_private(char32_t c) { return c >= first_private && c <= last_private; }
bool fits_toolkit(char32_t c) { return c != 0 && c < 0xFFFD && !is_private(c); }
bool is_layout(char32_t c) { return c == '\n' || c == '\t' || c == '\r'; }
bool is_monospace(Face face) { return face != Face::regular && face != Face::strong; }

bool is_plain_ascii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return (c >= ' ' && c <= '~') || is_layout(c); });
}

// Calls `visit(character, bytes)` for each character; a stray byte counts as one past Unicode.
template <typename Visit>
void for_each_character(std::string_view text, Visit visit) {
  while (!text.empty()) {
    optext::Utf8Character c = optext::first_character(text);
    // Byte 0xFF becomes 0x1100FF, which no real character can be, so `restore` can turn it back
    // into the byte.
    if (!c.valid) c = {first_stray_byte + static_cast<unsigned char>(text[0]), 1, false};
    visit(c.value, text.substr(0, c.size));
    text.remove_prefix(c.size);
  }
}

// Light text on a dark ground looks thinner than its coverage says, so coverage is lifted.
std::uint32_t glyph_texel(int coverage) {
  static const auto lifted = [] {
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
      // Half coverage, 128, becomes 145, while 0 and 255 stay as they are.
      table[i] = static_cast<std::uint8_t>(std::lround(255 * std::pow(i / 255.0, 0.82)));
    }
    return table;
  }();
  return IM_COL32(255, 255, 255, lifted[coverage]);
}

// A glyph drawn `oversampling` times too wide, averaged over a pixel's width, can be placed between
// pixels: letters keep their true spacing. The result has a clear border one texel wide.
std::vector<std::uint32_t> smoothed_texels(const FT_Bitmap& bitmap, int oversampling, int width) {
  const int rows = static_cast<int>(bitmap.rows);
  const int columns = static_cast<int>(bitmap.width);
  std::vector<std::uint32_t> texels(static_cast<std::size_t>(width) * (rows + 2), glyph_texel(0));
  for (int y = 0; y < rows; ++y) {
    const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
    for (int x = 0; x < width - 2; ++x) {
      int sum = 0;
      // Missing columns count as 0: with an oversampling of 3, a lone column of 255 spreads over
      // three texels of 85. The texture keeps the wide resolution, and the quad made in
      // `rasterise` narrows it.
      for (int i = std::max(x - oversampling + 1, 0); i <= std::min(x, columns - 1); ++i) {
        sum += row[i];
      }
      texels[(y + 1) * width + x + 1] = glyph_texel(sum / oversampling);
    }
  }
  return texels;
}

void clear_atlas(ImFontAtlas& atlas, int height) {
  const std::size_t bytes = std::size_t{4} * atlas_width * height;
  // The toolkit would otherwise look in the atlas for lines and cursors that nothing here draws.
  atlas.Flags |= ImFontAtlasFlags_NoBakedLines | ImFontAtlasFlags_NoMouseCursors;
  atlas.TexWidth = atlas_width;
  atlas.TexHeight = height;
  atlas.TexUvScale = {1.0f / atlas_width, 1.0f / height};
  atlas.TexUvWhitePixel = {0.5f * white_side / atlas_width, 0.5f * white_side / height};
  // The atlas frees this with the toolkit's allocator, so it must come from there.
  atlas.TexPixelsRGBA32 = static_cast<unsigned*>(std::memset(IM_ALLOC(bytes), 0, bytes));
  for (int y = 0; y < white_side; ++y) {
    std::fill_n(atlas.TexPixelsRGBA32 + y * atlas_width, white_side, IM_COL32_WHITE);
  }
  atlas.TexReady = true;
}

}  // namespace

char32_t StandIns::stand_in(char32_t character) {
  std::size_t index = originals_.find(character);
  if (index == std::u32string::npos) {
    if (originals_.size() > last_private - first_private) return optext::replacement_character;
    index = originals_.size();
    originals_ += character;
  }
  return first_private + static_cast<char32_t>(index);
}

char32_t StandIns::original(char32_t character) const {
  const bool known = is_private(character) && character - first_private < originals_.size();
  return known ? originals_[character - first_private] : character;
}

std::string StandIns::hide(std::string_view text) {
  if (is_plain_ascii(text)) return std::string(text);
  std::string hidden;
  for_each_character(text, [&](char32_t c, std::string_view bytes) {
    if (fits_toolkit(c)) {
      hidden += bytes;
    } else {
      hidden += optext::encode_utf8(stand_in(c));
    }
  });
  return hidden;
}

std::string StandIns::restore(std::string_view text) const {
  std::string restored;
  for_each_character(text, [&](char32_t c, std::string_view bytes) {
    const char32_t real = original(c);
    if (!is_private(c)) {
      restored += bytes;
    } else if (real >= first_stray_byte) {
      restored += static_cast<char>(real - first_stray_byte);
    } else {
      restored += optext::encode_utf8(real);
    }
  });
  return restored;
}

// The first shelf starts below the white corner.
Fonts::Fonts(float pixels_per_point) : pixels_per_point_(pixels_per_point), shelf_y_(white_side) {
  if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType did not start");
  for (const auto& [name, bytes] : font_files()) {
    FT_Face face = nullptr;
    // FreeType reads the font's bytes in place, so they must outlive the face.
    if (FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), 0, &face) != 0) {
      throw std::runtime_error(fmt::format("the font {} is damaged", name));
    }
    faces_.push_back(face);
  }
  clear_atlas(*ImGui::GetIO().Fonts, static_cast<int>(atlas_rows_per_scale * pixels_per_point));
}

// Frees the faces too.
Fonts::~Fonts() { FT_Done_FreeType(library_); }

ImFont* Fonts::font(const TextStyle& style) {
  ImFont*& font = fonts_[{style.face, style.size}];
  if (font) return font;

  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  font = IM_NEW(ImFont);
  atlas.Fonts.push_back(font);
  font->ContainerAtlas = &atlas;
  font->FontSize = std::round(style.size * (is_monospace(style.face) ? 1.33f : 1.25f));
  // Centres the capitals: for a proportional face at size 16 the line is 20 high and a capital
  // 11.68, so the baseline is at 15.84, with 4.16 above and below. Rounding up to a whole pixel
  // makes it 16 at two pixels per point.
  const float baseline = (font->FontSize + cap_height * style.size) / 2;
  font->Ascent = std::ceil(baseline * pixels_per_point_) / pixels_per_point_;
  font->Descent = font->Ascent - font->FontSize;
  // Plain ASCII text skips glyph loading in `printable` and `load`, so its glyphs must be here
  // from the start.
  for (char32_t c = ' '; c <= '~'; ++c) rasterise(*font, style, c);
  for (const char32_t c : always_loaded) rasterise(*font, style, c);
  font->BuildLookupTable();
  return font;
}

std::string_view Fonts::printable(std::string_view text, const TextStyle& style) {
  if (is_plain_ascii(text)) return text;
  ImFont& loaded = *font(style);
  std::string spelled;
  for_each_character(text, [&](char32_t c, std::string_view bytes) {
    if (c >= first_stray_byte) c = optext::replacement_character;
    if (is_layout(c) || (c >= ' ' && fits_toolkit(c) && load_glyph(loaded, style, c))) {
      spelled += bytes;
    } else {
      spelled += fmt::format("U+{:04X}", static_cast<std::uint32_t>(c));
    }
  });
  // `text` may lie in `spelled_` from an earlier call, so the result is built apart and moved in
  // last.
  spelled_ = std::move(spelled);
  return spelled_;
}

void Fonts::load(std::string_view text, const TextStyle& style) {
  if (is_plain_ascii(text)) return;
  ImFont& loaded = *font(style);
  for_each_character(text, [&](char32_t c, std::string_view) {
    if (c > '~' && c <= 0xFFFF) load_glyph(loaded, style, c);
  });
}

bool Fonts::load_glyph(ImFont& font, const TextStyle& style, char32_t character) {
  if (font.FindGlyphNoFallback(static_cast<ImWchar>(character))) return true;
  if (!rasterise(font, style, character)) return false;
  // The new glyph is not found until the table is rebuilt.
  font.BuildLookupTable();
  return true;
}

FT_Face Fonts::face_with(char32_t character, Face preferred) const {
  for (FT_Face face : {faces_[static_cast<std::size_t>(preferred)], faces_[0], faces_.back()}) {
    if (FT_Get_Char_Index(face, character) != 0) return face;
  }
  return nullptr;
}

std::optional<std::array<int, 2>> Fonts::reserve(int width, int height) {
  if (shelf_x_ + width > atlas_width) {
    // With 2040 used, a glyph 12 wide would end at 2052, past 2048, so a new shelf opens below the
    // tallest glyph of this one.
    shelf_y_ += std::exchange(shelf_height_, 0);
    shelf_x_ = 0;
  }
  if (shelf_y_ + height > ImGui::GetIO().Fonts->TexHeight) return std::nullopt;
  shelf_height_ = std::max(shelf_height_, height);
  return std::array{std::exchange(shelf_x_, shelf_x_ + width), shelf_y_};
}

bool Fonts::rasterise(ImFont& font, const TextStyle& style, char32_t character) {
  const char32_t shown = stand_ins_.original(character);
  FT_Face face = face_with(shown, style.face);
  if (!face) return false;

  // Monospace letters stand on whole pixels, and dense displays need little help.
  const bool on_pixels = is_monospace(style.face);
  const int oversampling = on_pixels ? 1 : pixels_per_point_ < 2 ? 3 : 2;
  FT_Matrix widen{oversampling * 0x10000, 0, 0, 0x10000};
  // Sizes share the faces, so the transform and the size are set again for every glyph.
  FT_Set_Transform(face, &widen, nullptr);
  // At 72 dots per inch a point is a pixel, counted in 64ths: size 14 at 1.5 pixels per point
  // gives 1344.
  FT_Set_Char_Size(face, 0, std::lround(style.size * pixels_per_point_ * 64), 72, 72);
  if (FT_Load_Char(face, shown, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
    return false;
  }

  const FT_GlyphSlotRec& glyph = *face->glyph;
  // Averaging widens the glyph by `oversampling - 1`, and the clear border adds 2.
  const int width = static_cast<int>(glyph.bitmap.width) + oversampling + 1;
  const int height = static_cast<int>(glyph.bitmap.rows) + 2;
  const auto corner = reserve(width, height);
  if (!corner) return false;
  const auto [u, v] = *corner;
  const auto texture = reinterpret_cast<std::uintptr_t>(font.ContainerAtlas->TexID);
  // The renderer must have made the texture by now, and its GL context must be current. The
  // atlas's pixels in memory do not get the glyph.
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
  glTexSubImage2D(GL_TEXTURE_2D, 0, u, v, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                  smoothed_texels(glyph.bitmap, oversampling, width).data());

  const float across = pixels_per_point_ * static_cast<float>(oversampling);
  // Takes off the border and half of the spread: at one pixel per point, an oversampling of 3 and
  // a `bitmap_left` of 6, this is (6 - 1 - 1) / 3, about 1.33 points.
  const float left = (glyph.bitmap_left - 1 - (oversampling - 1) / 2.0f) / across;
  const float top = font.Ascent - (glyph.bitmap_top + 1) / pixels_per_point_;
  // This advance ignores the widening, so it is divided by the pixels per point alone.
  const float advance = glyph.linearHoriAdvance / 65536.0f;
  const ImVec2 texel = font.ContainerAtlas->TexUvScale;
  font.AddGlyph(nullptr, static_cast<ImWchar>(character), left, top, left + width / across,
                top + height / pixels_per_point_, u * texel.x, v * texel.y, (u + width) * texel.x,
                (v + height) * texel.y,
                (on_pixels ? std::round(advance) : advance) / pixels_per_point_);
  return true;
}

}  // namespace quorvane::ui
