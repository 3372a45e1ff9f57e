// The page that shows at start and after File > Examples: a new document of each kind, Open, and
// the built-in examples as tiles with thumbnails.
#pragma once

#include <optional>
#include <vector>

#include "gui/widgets/texture.h"

namespace quorvane {

struct App;
class Host;

class StartScreen {
 public:
  void draw(App& app, Host& host);

 private:
  struct Thumbnail {
    ui::Texture texture;  // Empty for an example that could not be drawn.
    ui::Vec2 size;        // In points.
  };

  void make_thumbnails();
  // True when it was clicked.
  bool tile(std::size_t row);

  // Made on the first frame, one for each example, and kept for the run.
  std::vector<Thumbnail> thumbnails_;
};

}  // namespace quorvane
