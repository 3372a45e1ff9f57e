// The line of text set at sizes 1 to 4 under the glyph view: click a letter to edit its glyph,
// right-click an empty box to add the glyph it lacks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gui/widgets/texture.h"
#include "shell/app.h"
#include "workspaces/text/font_specimen.h"

namespace quorvane {

class SpecimenPanel {
 public:
  // Fills the panel being laid out.
  void draw(App& app);

 private:
  struct Key {
    std::uint64_t version = 0;
    std::optional<std::size_t> pointer;
    std::string text;

    bool operator==(const Key&) const = default;
  };

  // Lays the text out again when the font or the text has changed.
  void refresh(const TextWorkspace& text, const txops::Font& font);
  // Gives the character of a letter clicked, and sets `added` to one chosen in the menu.
  std::optional<char32_t> image_area(std::optional<char32_t> shown, std::optional<char32_t>& added,
                                     float zoom);

  std::optional<Key> key_;
  std::vector<SpecimenLine> lines_;
  std::uint32_t width_ = 1, height_ = 1;
  ui::Texture texture_;
  // The empty box that the open right-click menu offers: the pointer leaves it for the menu.
  std::optional<char32_t> menu_character_;
};

}  // namespace quorvane
