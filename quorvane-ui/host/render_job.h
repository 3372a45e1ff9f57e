// A sound render as the editor offers it to a host, and what such a host hands back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sxops {
struct Render;
}

namespace quorvane {

// What a render covers: the whole document, or one group or pattern alone.
struct RenderTarget {
  enum class Kind : std::uint8_t { Whole, Group, Pattern };

  Kind kind = Kind::Whole;
  std::size_t line = 0;  // The block's opening line; 0 for the whole document.
  std::string name{};

  bool operator==(const RenderTarget&) const = default;
};

// Everything needed to render away from the workspace.
struct RenderJobSpec {
  RenderTarget target;
  std::string text;            // The document's source.
  std::vector<bool> silenced;  // One flag a group.
  std::uint64_t identity = 0;
  std::size_t limit = SIZE_MAX;  // Only the lines before this one are compiled.
};

struct FinishedRender {
  std::uint64_t identity = 0;
  std::shared_ptr<sxops::Render> render;  // Null when the job failed.
};

}  // namespace quorvane
