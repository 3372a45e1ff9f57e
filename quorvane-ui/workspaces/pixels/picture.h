// What the canvas and the captures show of a render: its image, or one of its groups.
#pragma once

#include <pxops/render.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "host/basics.h"

namespace quorvane {

// What a picture's pixels are made of: pictures with equal cells look the same.
struct PictureCells {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> image;   // Of a picture that is the image,
  std::vector<std::uint16_t> group;  // or of one that is a group.
  std::vector<std::uint32_t> palette;

  bool operator==(const PictureCells&) const = default;
};

// A view into the render, which must outlive it.
class Picture {
 public:
  // The image itself when `group` is null.
  explicit Picture(const pxops::Render& render, const pxops::Group* group = nullptr)
      : render_(&render), group_(group) {}

  const pxops::Render& render() const { return *render_; }
  const pxops::Group* group() const { return group_; }
  std::uint32_t width() const { return group_ ? group_->width : render_->image.width; }
  std::uint32_t height() const { return group_ ? group_->height : render_->image.height; }

  bool contains(pxops::Point cell) const;
  // None outside the picture, and where nothing was drawn in a group.
  std::optional<std::uint8_t> index_at(pxops::Point cell) const;

  // Four bytes a cell, with straight alpha. Where nothing was drawn it is transparent.
  Bytes rgba() const;
  PictureCells cells() const;

 private:
  const pxops::Render* render_;
  const pxops::Group* group_;
};

}  // namespace quorvane
