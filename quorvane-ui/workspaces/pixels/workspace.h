// The pixel workspace: its document, what the user draws with and how the canvas shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "documents/pixels_document.h"
#include "workspaces/pixels/canvas_view.h"
#include "workspaces/pixels/tool.h"

namespace quorvane {

struct PixelTools {
  Tool tool = Tool::Select;
  pxops::ColourRef colour = pxops::ColourRef::named("ink");
  std::int32_t thickness = 1;
};

enum class Backdrop : std::uint8_t { Checker, Dark, Light };

// The inspector's small picture of the whole image.
struct PixelPreview {
  std::uint32_t zoom = 1;  // 1 to 4.
  Backdrop backdrop = Backdrop::Checker;
};

struct PixelWorkspace {
  PixelsDocument document;
  PixelTools tools;
  CanvasView canvas;
  PixelPreview preview;
};

// The gesture of a drawing tool, from the press to the release. `app.wait` waits while it is open.
inline Gesture stroke_gesture() { return {"stroke"}; }

// Also asks the canvas to fit, and draws on in the image's first colour that is not transparent.
void load_pixels_document(PixelWorkspace& workspace, std::string_view text,
                          std::optional<std::string> path);

}  // namespace quorvane
