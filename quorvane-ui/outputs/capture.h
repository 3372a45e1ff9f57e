// Captures: what a workspace makes, as a picture with a description. None changes a document.
#pragma once

#include <pxops/image.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "host/basics.h"

namespace quorvane {

class Host;
struct CreatureWorkspace;
struct MeshWorkspace;
struct PixelWorkspace;
struct SoundWorkspace;
struct TextWorkspace;

// What was asked for. The numbers are finite, and each kind holds them to its own ranges.
struct CaptureOptions {
  std::optional<std::size_t> upto{};  // Only this many lines run: 1 to the document's count.
  std::optional<std::string> group{};
  std::optional<double> zoom{};
  std::optional<double> size{};
  std::optional<float> yaw{};
  std::optional<float> pitch{};
  std::optional<bool> wire{};
  bool grid = false;
  std::optional<std::string> text{};
  std::optional<std::string> glyph{};
};

struct Capture {
  std::string text;
  Bytes rgba;  // Red, green, blue and straight alpha, row by row from the top.
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The image with each pixel `zoom` across, unless that is past the picture limit. The caller adds
// the text.
Result<Capture> enlarged_capture(const pxops::Image& image, std::uint32_t zoom);

Result<Capture> capture_pixels(const PixelWorkspace& pixels, const CaptureOptions& options);
Result<Capture> capture_sound(SoundWorkspace& sound, const CaptureOptions& options);
Result<Capture> capture_text(const TextWorkspace& text, const CaptureOptions& options);

// These two first read their texture afresh, from `pixels` when it is open there.
Result<Capture> capture_mesh(MeshWorkspace& mesh, const PixelWorkspace& pixels, Host& host,
                             const CaptureOptions& options);
Result<Capture> capture_creature(CreatureWorkspace& creature, const PixelWorkspace& pixels,
                                 Host& host, const CaptureOptions& options);

}  // namespace quorvane
