// The tools at work: what the pointer on the canvas does to the document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "workspaces/pixels/vertices.h"
#include "workspaces/pixels/workspace.h"

namespace quorvane {

// The pointer in one frame.
struct CanvasPointer {
  // From the picture's top-left corner; none while the pointer is not over the canvas.
  std::optional<CanvasPoint> position{};
  bool pressed = false;  // The primary button went down on the canvas in this frame.
  bool down = false;
  bool ctrl = false;
  bool alt = false;
  bool space = false;  // Held for panning, so the tools keep out of the way.
};

enum class CanvasCursor : std::uint8_t { Plain, Grab, Grabbing, Move };

// Those of the selected op, if it has any and draws on the picture shown.
std::optional<Handles> selected_handles(const PixelWorkspace& workspace);

// The line of help for the tool in use.
std::string tool_text(Tool tool, bool handles_shown);

// Holds the drag in progress. A whole drag is one undo step. It ends without writing as soon as
// anything else changes the lines, and skips any step whose numbers would not read back.
class CanvasTools {
 public:
  void handle(PixelWorkspace& workspace, const CanvasPointer& pointer);

  std::optional<std::size_t> hovered_vertex(const PixelWorkspace& workspace,
                                            const CanvasPointer& pointer) const;
  CanvasCursor cursor(const PixelWorkspace& workspace, const CanvasPointer& pointer) const;

 private:
  struct StrokeDrag {
    pxops::Point start;
  };
  struct MoveDrag {
    std::size_t hit;  // The topmost line under the press, which a mere click selects.
    bool moved = false;
  };
  struct VertexDrag {
    std::size_t vertex;
  };
  struct Drag {
    std::variant<StrokeDrag, MoveDrag, VertexDrag> kind;
    std::size_t line;
    pxops::Point cell;  // The last one that the op followed.

    Gesture gesture() const;
    // The op as it is once the pointer has reached `to`.
    pxops::Op reshaped(const pxops::Op& op, pxops::Point to) const;
  };

  template <class Kind>
  const Kind* dragging() const {
    return drag_ ? std::get_if<Kind>(&drag_->kind) : nullptr;
  }

  void press(PixelWorkspace& workspace, const CanvasPointer& pointer, pxops::Point cell);
  bool press_on_vertices(PixelWorkspace& workspace, const CanvasPointer& pointer,
                         pxops::Point cell);
  void press_to_select(PixelsDocument& document, pxops::Point cell);
  void begin(PixelsDocument& document, const Drag& drag);
  void follow(PixelsDocument& document, pxops::Point cell);
  void release(PixelsDocument& document);

  std::optional<Drag> drag_;
};

}  // namespace quorvane
