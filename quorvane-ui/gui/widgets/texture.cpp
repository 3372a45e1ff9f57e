/*
 * Keeps a picture in an OpenGL texture and replaces it on demand. A caller asks `stale` with a
 * counter and, when that gives true, calls `upload`, which thins out pixels beyond the card's
 * limit and sends the rest. Each upload also moves a counter in the shared `Context`, through
 * which the toolkit notices new pixels under an unchanged texture name.
 */
#include "gui/widgets/texture.h"

#include <GL/gl.h>

#include <cstring>
#include <utility>
#include <vector>

#include "gui/widgets/internal/context.h"

namespace quorvane::ui {
namespace {

std::uint32_t max_texture_side() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return static_cast<std::uint32_t>(side);
}

std::vector<std::uint8_t> resampled(std::span<const std::uint8_t> rgba, std::size_t width,
                                    std::size_t height, std::size_t new_width,
                                    std::size_t new_height) {
  std::vector<std::uint8_t> out(4 * new_width * new_height);
  for (std::size_t y = 0; y < new_height; ++y) {
    // Nearest row, by integer division: 10 rows thinned to 4 take rows 0, 2, 5 and 7. The quotient
    // stays below `height`.
    const std::uint8_t* row = &rgba[4 * width * (y * height / new_height)];
    for (std::size_t x = 0; x < new_width; ++x) {
      std::memcpy(&out[4 * (y * new_width + x)], row + 4 * (x * width / new_width), 4);
    }
  }
  return out;
}

}  // namespace

Texture::~Texture() {
  if (name_ != 0) glDeleteTextures(1, &name_);
}

void Texture::swap(Texture& other) noexcept {
  std::swap(filter_, other.filter_);
  std::swap(name_, other.name_);
  std::swap(size_, other.size_);
  std::swap(key_, other.key_);
}

// `key_` starts out empty, which differs from any key, so the first call gives true even for 0.
bool Texture::stale(std::uint64_t key) { return std::exchange(key_, key) != key; }

void Texture::upload(std::uint32_t width, std::uint32_t height,
                     std::span<const std::uint8_t> rgba) {
  IM_ASSERT(rgba.size() >= std::size_t{4} * width * height);
  size_ = {static_cast<float>(width), static_cast<float>(height)};
  const std::uint32_t stored_width = std::min(width, max_texture_side());
  const std::uint32_t stored_height = std::min(height, max_texture_side());
  // Declared out here because `rgba` may come to view it and is read until `glTexImage2D` returns.
  std::vector<std::uint8_t> thinned;
  if (stored_width < width || stored_height < height) {
    thinned = resampled(rgba, width, height, stored_width, stored_height);
    rgba = thinned;
  }

  if (name_ == 0) glGenTextures(1, &name_);
  const GLint filter = filter_ == Filter::nearest ? GL_NEAREST : GL_LINEAR;
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(stored_width),
               static_cast<GLsizei>(stored_height), 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  ++context().uploads;
}

}  // namespace quorvane::ui
