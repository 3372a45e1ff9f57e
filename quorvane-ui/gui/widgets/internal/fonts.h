// The interface type. Sizes and glyphs are rasterised when first used, into one texture, so any
// size and any character is there at once and start-up pays only for what it shows.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gui/widgets/internal/native.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace quorvane::ui {

// The toolkit's text fields hold 16-bit characters and would destroy any other. Such characters,
// zero bytes and stray bytes travel through them as private-use characters.
class StandIns {
 public:
  std::string hide(std::string_view text);
  std::string restore(std::string_view text) const;
  char32_t original(char32_t character) const;

 private:
  char32_t stand_in(char32_t character);

  std::u32string originals_;
};

class Fonts {
 public:
  // Takes over the toolkit's atlas. The renderer must then make its texture from it.
  explicit Fonts(float pixels_per_point);
  Fonts(const Fonts&) = delete;
  ~Fonts();

  ImFont* font(const TextStyle& style);

  // The text as `font(style)` can draw it: what no face has is spelled as U+ and four hex digits.
  // The result is `text` or lies in a buffer that the next call reuses.
  std::string_view printable(std::string_view text, const TextStyle& style);

  // Loads the glyphs of a text that must stay as it is; missing ones draw as a question mark.
  void load(std::string_view text, const TextStyle& style);

  StandIns& stand_ins() { return stand_ins_; }

 private:
  bool load_glyph(ImFont& font, const TextStyle& style, char32_t character);
  bool rasterise(ImFont& font, const TextStyle& style, char32_t character);
  FT_FaceRec_* face_with(char32_t character, Face preferred) const;
  std::optional<std::array<int, 2>> reserve(int width, int height);

  float pixels_per_point_;
  FT_LibraryRec_* library_ = nullptr;
  std::vector<FT_FaceRec_*> faces_;  // In the order of `Face`, then the fallback.
  std::map<std::pair<Face, float>, ImFont*> fonts_;
  int shelf_x_ = 0;
  int shelf_y_;
  int shelf_height_ = 0;
  std::string spelled_;
  StandIns stand_ins_;
};

}  // namespace quorvane::ui
