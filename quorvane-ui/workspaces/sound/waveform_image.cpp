/*
 * Draws a render as RGBA pixels. The background and centre line go down first, so an empty render
 * still gives a full picture, and then each column gets one vertical stroke from the highest to
 * the lowest value of its samples.
 */
#include "workspaces/sound/waveform_image.h"

#include <optext/colour.h>
#include <optext/saturate.h>

#include <algorithm>

namespace quorvane {
namespace {

constexpr optext::Colour background = {0x1c, 0x1e, 0x22, 255};
constexpr optext::Colour centre_line = {0x50, 0x50, 0x50, 255};
constexpr optext::Colour wave = {0x8a, 0xb4, 0xff, 255};
constexpr optext::Colour clipped = {0xe0, 0x5a, 0x5a, 255};
constexpr float margin = 4.0f;  // Above and below full scale.

}  // namespace

Bytes waveform_image(const SoundRender& render, std::uint32_t width, std::uint32_t height) {
  Bytes rgba(std::size_t{width} * height * background.size());
  const auto paint = [&](std::size_t x, std::size_t y, const optext::Colour& colour) {
    std::ranges::copy(colour, &rgba[(y * width + x) * colour.size()]);
  };
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) paint(x, y, y == height / 2 ? centre_line : background);
  }
  if (render.empty()) return rgba;

  const float middle = static_cast<float>(height) * 0.5f;
  const auto row_of = [&](float value) {
    // At a height of 100, full scale runs from row 4 to row 96.
    return optext::saturate<std::uint32_t>(middle -
                                           std::clamp(value, -1.0f, 1.0f) * (middle - margin));
  };
  const std::uint64_t samples = render.size();
  for (std::uint64_t x = 0; x < width; ++x) {
    const std::uint64_t first = samples * x / width;
    // Every column gets at least one sample, even in a picture wider than the render: with 10
    // samples over 40 columns, column 5 reads sample 1.
    const Extent column = render.mix_extent(first, std::max(samples * (x + 1) / width, first + 1));
    // Both ends are painted, so a silent column still shows one pixel.
    for (std::uint32_t y = row_of(column.high); y <= row_of(column.low) && y < height; ++y) {
      paint(x, y, column.clips() ? clipped : wave);
    }
  }
  return rgba;
}

}  // namespace quorvane
