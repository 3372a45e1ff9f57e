// The picture of a 3D view, drawn on the processor and only when it would differ from the last.
#pragma once

#include <mxops/preview.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "host/basics.h"
#include "workspaces/atlas_cache.h"
#include "workspaces/cache.h"
#include "workspaces/view3d.h"
#include "workspaces/view_subject.h"

namespace quorvane {

inline constexpr std::uint32_t max_view_picture_side = 1600;

// A picture that is stretched over a region of the window.
struct ViewFrame {
  mxops::PreviewSettings settings;
  mxops::Float2 size{};  // Of the region, in points.
};

// The picture has the display's resolution, up to max_view_picture_side.
ViewFrame view_frame(const View3d& view, const std::optional<mxops::PreviewFit>& fit,
                     mxops::Float2 size, float pixels_per_point);

// Where a point of the model shows, in points from the region's top left corner. The frame must
// have a fit.
mxops::Float2 project_to_view(const ViewFrame& frame, const mxops::Float3& point);

class OrbitPicture {
 public:
  // The RGBA pixels, or none when they would be those of the last call. Moving the camera or the
  // light makes no triangles again. It fails only for lack of memory.
  std::optional<Result<Bytes>> redraw(const ViewSubject& subject, const AtlasCache& atlas,
                                      const mxops::PreviewSettings& settings);

 private:
  using TrianglesKey = std::pair<SubjectKey, std::uint64_t>;  // With the atlas's changes.

  Cache<mxops::Triangles, TrianglesKey> triangles_;
  std::optional<std::pair<TrianglesKey, mxops::PreviewSettings>> render_key_;
};

}  // namespace quorvane
