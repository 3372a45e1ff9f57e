// A picture on the graphics card, uploaded again only when the counter it was made from moves.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "gui/widgets/geometry.h"

namespace quorvane::ui {

enum class Filter : std::uint8_t { nearest, linear };

// Must be destroyed before the `Toolkit`, and not between being drawn and the end of that frame.
class Texture {
 public:
  explicit Texture(Filter filter = Filter::nearest) : filter_(filter) {}
  Texture(Texture&& other) noexcept { swap(other); }
  Texture& operator=(Texture&& other) noexcept {
    swap(other);
    return *this;
  }
  ~Texture();

  // Replaces the picture with width × height straight RGBA pixels, rows top to bottom. One too
  // large for the graphics card is thinned out until it fits; `size` still gives the full size.
  void upload(std::uint32_t width, std::uint32_t height, std::span<const std::uint8_t> rgba);

  // Remembers `key` and says whether it differs from the last one, so that an upload is due:
  //   if (texture.stale(document.revision())) texture.upload(...);
  bool stale(std::uint64_t key);

  bool empty() const { return name_ == 0; }
  Vec2 size() const { return size_; }
  unsigned name() const { return name_; }

 private:
  void swap(Texture& other) noexcept;

  Filter filter_ = Filter::nearest;
  unsigned name_ = 0;
  Vec2 size_;
  std::optional<std::uint64_t> key_;
};

}  // namespace quorvane::ui
