// The course of a run, and the ops that set things up and name them.
#include <optext/live_lines.h>
#include <pxops/sdf_settings.h>

#include "numbers.h"
#include "op_text.h"
#include "render_state.h"
#include "sdf_step.h"

namespace pxops {
namespace {

using optext::fail;

// An editor can move an op out of the range of the text, and it still draws. Past this, the
// shapes' arithmetic would overflow.
constexpr int32_t max_drawable_number = 8 * max_number;

// Both ends are tested, as coordinates may be negative. Ops without numbers pass.
bool has_drawable_numbers(const Op& op) {
  bool drawable = true;
  for_each_number(op, [&](std::string_view, int32_t number) {
    drawable &= number >= -max_drawable_number && number <= max_drawable_number;
  });
  return drawable;
}

// Lets through the ops that change neither cells nor the canvas size, nor open or close a group.
// Colour and paint ops pass along with `region`.
bool may_follow_sdf(const Op& op) {
  return !(draws(op) || op.is<CanvasOp>() || op.is<GroupOp>() || op.is<EndOp>() || op.is<SdfOp>());
}

}  // namespace

// The top byte is alpha. The transparent entry comes first because a new canvas is filled with
// index 0.
std::vector<PalOp> default_palette() {
  return {{"clear", 0x00000000}, {"black", 0xFF000000}, {"white", 0xFFFFFFFF}};
}

// Looks at the whole document, not only at the lines that a partial render runs. A `pal` line
// further down therefore already rules out the default palette, and the indexes do not shift as
// more lines are run.
bool uses_default_palette(const Document& document) {
  return std::ranges::none_of(document.lines,
                              [](const Line& line) { return !line.off && line.op_as<PalOp>(); });
}

// A line_count at or past the end means that every line ran, which lets finish() tell an unclosed
// group from a render that merely stopped inside one.
Render Document::render(size_t line_count) const {
  RenderState state(*this);
  optext::for_each_live_line(*this, line_count,
                             [&](size_t index, const Line& line) { state.run_line(index, line); });
  return std::move(state).finish(line_count >= lines.size());
}

RenderState::RenderState(const Document& document) {
  // Sized for the whole document even in a partial render, so that any line index is valid in
  // `drawn`.
  render_.drawn.resize(document.lines.size());
  if (!uses_default_palette(document)) return;
  for (const PalOp& entry : default_palette()) add_colour(entry);
  style_.colour = default_colour;
}

// Runs one line and keeps going after errors: a problem is recorded with its line, and later lines
// still draw.
void RenderState::run_line(size_t index, const Line& line) {
  if (const std::string* message = line.problem()) render_.problems.push_back({*message, index});
  if (!line.op()) return;

  // Must be set before the op runs, because regions, groups, `sdf` and placed groups note the
  // current line.
  line_ = index;
  if (Result<void> ran = run_op(*line.op()); !ran) {
    render_.problems.push_back({std::move(ran.error()), index});
  }
  const std::optional<Rect> written = surface().take_written();
  // Cells written while a group is open belong to that group, so they do not stop a later `canvas`
  // line.
  if (written && !open_group_) canvas_drawn_ = true;
  // A place op has already stored its full rectangle here, which must not be replaced by the part
  // that was actually written.
  if (!render_.drawn[index]) render_.drawn[index] = written;
}

Result<void> RenderState::run_op(const Op& op) {
  if (sdf_line_ && !may_follow_sdf(op)) {
    // Lines are counted from 0 inside the program and from 1 in messages.
    return fail("the image is the SDF of line {}: nothing draws after it (only region may follow)",
                sdf_line_->line + 1);
  }
  // Comes before the op is applied, so the drawing code does not meet numbers that would overflow
  // its arithmetic. The error is the one that the op would get as text.
  if (!has_drawable_numbers(op)) return check_as_text(op);
  return std::visit([this](const auto& kind) { return apply(kind); }, op);
}

Render RenderState::finish(bool ran_every_line) && {
  if (open_group_) {
    if (ran_every_line) {
      render_.problems.push_back(
          {optext::format("group {} has no closing }}", open_group_->name), open_group_->line});
    }
    // The group is closed in both cases, so a render that stopped inside it still lists it with
    // the cells drawn so far. The problem above needs the name and line, which closing throws
    // away.
    close_group();
  }
  Image& image = render_.image;
  image.width = static_cast<uint32_t>(canvas_.width());
  image.height = static_cast<uint32_t>(canvas_.height());
  image.pixels = canvas_.read<uint8_t>(canvas_.area());
  if (sdf_line_) {
    // Made last, because it needs the finished image and because regions may still be added after
    // the `sdf` line.
    render_.sdf = make_sdf_output(image, render_.regions, sdf_line_->settings, sdf_line_->line);
  }
  return std::move(render_);
}

Result<void> RenderState::apply(const VersionOp& op) {
  if (op.version == format_version) return {};
  return fail("this is PXOP version {}; this reader knows version {}", op.version, format_version);
}

Result<void> RenderState::apply(const CanvasOp& op) {
  if (op.w < 1 || op.h < 1) return check_as_text(op);
  if (open_group_) return fail("canvas inside a group");
  // Only cells actually written to the canvas count. A shape that missed the canvas entirely still
  // allows a new one, which starts again from index 0.
  if (canvas_drawn_) return fail("canvas must come before anything is drawn");
  if (op.w > max_side || op.h > max_side) return fail("a canvas is at most {0}×{0}", max_side);
  canvas_ = Surface(op.w, op.h, 0);
  return {};
}

Result<void> RenderState::apply(const PalOp& op) {
  if (std::ranges::find(render_.names, op.name) != render_.names.end()) {
    return fail("colour \"{}\" is already in the palette", op.name);
  }
  // Entries are added one at a time, so testing for equality is enough.
  if (render_.names.size() == max_colours) {
    return fail("a palette holds at most {} colours", max_colours);
  }
  add_colour(op);
  return {};
}

Result<void> RenderState::apply(const ColorOp& op) {
  OPTEXT_TRY(style_.colour, resolve_colour(op.colour));
  return {};
}

Result<void> RenderState::apply(const ThicknessOp& op) {
  if (op.n < 1 || op.n > max_thickness) return fail("thickness is 1 to {} pixels", max_thickness);
  style_.pen = Pen(op.n);
  return {};
}

Result<void> RenderState::apply(const PatternOp& op) {
  if (!op.pattern) return use_plain_paint();
  // Both colours are resolved before the paint is replaced, so a failure leaves the earlier paint
  // in use.
  OPTEXT_TRY(const Cell a, resolve_colour(op.pattern->a));
  OPTEXT_TRY(const Cell b, resolve_colour(op.pattern->b));
  style_.paint = PatternPaint{tile_of(op.pattern->mask), a, b};
  return {};
}

Result<void> RenderState::apply(const GradientOp& op) {
  if (!op.gradient) return use_plain_paint();
  if (op.ramp.colours.size() > max_colours) return check_as_text(op);
  return use_ramp(op.ramp, *op.gradient);
}

Result<void> RenderState::apply(const NoiseOp& op) {
  if (!op.noise) return use_plain_paint();
  if (op.noise->size < 1) return fail("noise: the size must be at least 1");
  if (op.noise->octaves < 1 || op.noise->octaves > max_octaves) {
    return fail("noise: octaves are 1 to {}", max_octaves);
  }
  if (op.ramp.colours.size() > max_colours) return check_as_text(op);
  return use_ramp(op.ramp, *op.noise);
}

Result<void> RenderState::apply(const RegionOp& op) { return add_region(op.name, op.rect); }

// Only checks the settings and remembers them with their line; the field itself is made in
// finish(). From here on run_op() turns away ops that would change the image.
Result<void> RenderState::apply(const SdfOp& op) {
  OPTEXT_CHECK(check_sdf_settings(op.settings));
  if (open_group_) return fail("sdf makes the canvas's field: put it outside groups");
  const auto [width, height] = field_size(canvas_.width(), canvas_.height(), op.settings);
  if (width * height > max_field_texels) {
    return fail("sdf: the field would be {}×{}: at most {} texels", width, height,
                max_field_texels);
  }
  sdf_line_ = {op.settings, line_};
  return {};
}

// The two lists grow together, so a position in one is the same entry in the other.
void RenderState::add_colour(const PalOp& entry) {
  render_.names.push_back(entry.name);
  render_.image.palette.push_back(entry.colour);
}

// Sees only the entries added so far. With the default palette, index 2 is white and index 3
// fails, as does a name whose `pal` line comes later.
Result<Cell> RenderState::resolve_colour(const ColourRef& colour) const {
  const std::vector<std::string>& names = render_.names;
  if (const uint8_t* index = colour.index()) {
    if (*index < names.size()) return *index;
    return fail("palette index {} is not defined yet ({} entries)", *index, names.size());
  }
  const auto found = std::ranges::find(names, *colour.name());
  if (found == names.end()) return fail("no colour named \"{}\"", *colour.name());
  return static_cast<Cell>(found - names.begin());
}

Result<std::vector<Cell>> RenderState::resolve_colours(
    const std::vector<ColourRef>& colours) const {
  std::vector<Cell> cells;
  for (const ColourRef& colour : colours) {
    OPTEXT_TRY(cells.emplace_back(), resolve_colour(colour));
  }
  return cells;
}

// Shared by gradients and noise. The colours are resolved first, so a bad one leaves the current
// paint alone.
Result<void> RenderState::use_ramp(const Ramp& ramp, std::variant<Gradient, Noise> source) {
  if (ramp.colours.size() < 2) return fail("a ramp needs at least two colours");
  OPTEXT_TRY(std::vector<Cell> colours, resolve_colours(ramp.colours));
  style_.paint = RampPaint{source, std::move(colours), ramp.stepped};
  return {};
}

// Cannot fail; it returns a Result so that the apply() methods can pass it straight on.
Result<void> RenderState::use_plain_paint() {
  style_.paint.reset();
  return {};
}

Result<void> RenderState::add_region(const std::string& name, const Rect& rect) {
  if (open_group_) return fail("regions name parts of the canvas: put them outside groups");
  // The insertion is both the test for a duplicate and the record of the name. It follows the
  // group check, so a region refused inside a group does not use up its name.
  if (!region_names_.insert(name).second) return fail("region \"{}\" is already defined", name);
  render_.regions.push_back({name, rect.x, rect.y, rect.w, rect.h, line_});
  return {};
}

}  // namespace pxops
