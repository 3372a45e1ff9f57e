/*
 * Reads cells from either the render's image or one of its groups, whichever the picture was made
 * for. Both are stored row by row; a group can also have empty cells, which give no index and no
 * colour.
 */
#include "workspaces/pixels/picture.h"

#include <algorithm>
#include <utility>

namespace quorvane {

bool Picture::contains(pxops::Point cell) const {
  return cell.x >= 0 && cell.y >= 0 && std::cmp_less(cell.x, width()) &&
         std::cmp_less(cell.y, height());
}

std::optional<std::uint8_t> Picture::index_at(pxops::Point cell) const {
  if (!contains(cell)) return std::nullopt;
  // In a picture 10 cells wide, x 3 and y 2 make 2 * 10 + 3 = 23.
  const std::size_t at =
      static_cast<std::size_t>(cell.y) * width() + static_cast<std::size_t>(cell.x);
  if (!group_) return render_->image.pixels[at];
  if (group_->cells[at] == pxops::empty_cell) return std::nullopt;
  return static_cast<std::uint8_t>(group_->cells[at]);
}

Bytes Picture::rgba() const {
  if (!group_) return render_->image.rgba();
  const std::vector<std::uint32_t>& palette = render_->image.palette;
  Bytes bytes(group_->cells.size() * 4);
  for (std::size_t i = 0; i < group_->cells.size(); ++i) {
    const std::uint16_t index = group_->cells[i];
    // A cell that is no palette index keeps its four zero bytes, and so has zero alpha.
    if (index < palette.size())
      std::ranges::copy(pxops::colour_bytes(palette[index]), &bytes[i * 4]);
  }
  return bytes;
}

PictureCells Picture::cells() const {
  // Everything is copied, so the cells can still be compared after the render is gone.
  PictureCells cells{.width = width(), .height = height(), .palette = render_->image.palette};
  if (group_) {
    cells.group = group_->cells;
  } else {
    cells.image = render_->image.pixels;
  }
  return cells;
}

}  // namespace quorvane
