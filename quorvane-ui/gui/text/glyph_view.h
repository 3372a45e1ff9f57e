// The glyph editor: the glyph or part shown, enlarged on its grid with the font's lines, where a
// click selects a stroke and a drag draws one.
#pragma once

#include <optional>

#include "shell/app.h"
#include "workspaces/text/glyph_drawing.h"

namespace quorvane {

class GlyphView {
 public:
  // Fills the panel being laid out.
  void draw(App& app);

 private:
  struct Drag {
    DesignCell start;
    DesignCell end;
  };

  ViewPictureCache pictures_;
  std::optional<Drag> drag_;
};

}  // namespace quorvane
