// One run of a document: the state that its lines change, and what each op does to it.
#pragma once

#include <pxops/render.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "paint.h"
#include "shapes.h"
#include "surface.h"

namespace pxops {

// Whether the op is of a kind that changes cells.
bool draws(const Op& op);

// Only a line's own `~` counts here: a `pal` inside a group that is off still rules it out.
bool uses_default_palette(const Document& document);

class RenderState {
 public:
  explicit RenderState(const Document& document);

  void run_line(size_t index, const Line& line);

  // A group left open is closed, and is a problem only if there were no more lines to close it.
  Render finish(bool ran_every_line) &&;

 private:
  // What a group starts with and gives back at its `}`.
  struct Style {
    Cell colour = 0;
    Pen pen{1};
    std::optional<Paint> paint;  // none fills with `colour`
  };

  struct OpenGroup {
    std::string name;
    Surface surface;
    Style outer_style;
    size_t line;
  };

  struct SdfLine {
    sdf::SdfSettings settings;
    size_t line;
  };

  Result<void> run_op(const Op& op);

  // A failed op changes nothing, except that a `place` whose region is refused keeps its stamp.
  Result<void> apply(const VersionOp& op);
  Result<void> apply(const CanvasOp& op);
  Result<void> apply(const PalOp& op);
  Result<void> apply(const ColorOp& op);
  Result<void> apply(const ThicknessOp& op);
  Result<void> apply(const PatternOp& op);
  Result<void> apply(const GradientOp& op);
  Result<void> apply(const NoiseOp& op);
  Result<void> apply(const ClearOp& op);
  Result<void> apply(const PixelOp& op);
  Result<void> apply(const LineOp& op);
  Result<void> apply(const PolyOp& op);
  Result<void> apply(const RectOp& op);
  Result<void> apply(const EllipseOp& op);
  Result<void> apply(const FloodOp& op);
  Result<void> apply(const MirrorOp& op);
  Result<void> apply(const CopyOp& op);
  Result<void> apply(const GroupOp& op);
  Result<void> apply(const EndOp& op);
  Result<void> apply(const PlaceOp& op);
  Result<void> apply(const RegionOp& op);
  Result<void> apply(const RunOp& op);
  Result<void> apply(const SdfOp& op);

  void add_colour(const PalOp& entry);
  Result<Cell> resolve_colour(const ColourRef& colour) const;
  Result<std::vector<Cell>> resolve_colours(const std::vector<ColourRef>& colours) const;
  Result<void> use_ramp(const Ramp& ramp, std::variant<Gradient, Noise> source);
  Result<void> use_plain_paint();
  Result<void> add_region(const std::string& name, const Rect& rect);
  void close_group();

  Surface& surface() { return open_group_ ? open_group_->surface : canvas_; }
  Paint paint() const { return style_.paint.value_or(PlainPaint{style_.colour}); }

  Render render_;  // holds the palette, the closed groups and the regions as they grow
  size_t line_ = 0;
  Surface canvas_{default_canvas_side, default_canvas_side, 0};
  bool canvas_drawn_ = false;
  Style style_;
  std::optional<OpenGroup> open_group_;
  std::unordered_map<std::string, size_t> group_indexes_;
  int64_t group_cells_ = 0;
  std::unordered_set<std::string> region_names_;
  std::optional<SdfLine> sdf_line_;
};

}  // namespace pxops
