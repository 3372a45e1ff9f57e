// How much drawing a picture asks for, so that the picture targets render the small ones, which
// reach every op, and only check the large ones.
#pragma once

#include <pxops/document.h>
#include <pxops/render.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace fuzz {

// Above this the targets parse, check and size a picture but do not draw it.
inline constexpr std::uint64_t max_picture_cost = std::uint64_t{1} << 17;

// How far a stroke may be walked, each step a pen wide, even where it leaves the surface.
inline std::uint64_t stroke_length(const pxops::Op& op) {
  const auto span = [](std::int64_t from, std::int64_t to) {
    return static_cast<std::uint64_t>(std::abs(to - from)) + 1;
  };
  const auto path = [&](const std::vector<pxops::Point>& points, bool close) {
    std::uint64_t length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
      length += span(points[i - 1].x, points[i].x) + span(points[i - 1].y, points[i].y);
    }
    if (close && !points.empty()) {
      length += span(points.back().x, points.front().x) + span(points.back().y, points.front().y);
    }
    return length;
  };
  const auto around = [&](const pxops::Rect& box) { return 2 * (span(0, box.w) + span(0, box.h)); };
  if (const auto* line = op.as<pxops::LineOp>()) {
    return span(line->x0, line->x1) + span(line->y0, line->y1);
  }
  if (const auto* poly = op.as<pxops::PolyOp>()) return path(poly->points, poly->close);
  if (const auto* rect = op.as<pxops::RectOp>()) return around(rect->rect);
  if (const auto* ellipse = op.as<pxops::EllipseOp>()) return around(ellipse->rect);
  if (const auto* pixel = op.as<pxops::PixelOp>()) return pixel->points.size();
  if (const auto* run = op.as<pxops::RunOp>()) return run->colours.size();
  return 0;
}

// What a field costs: its texels, padding included, and the samples on which its distances are
// measured, enough that a canvas pixel gets `upscale` along each side, up to the most that the
// renderer takes. A sample takes several times the work of a pixel drawn.
inline std::uint64_t field_cost(const sdf::SdfSettings& settings, std::int64_t canvas_w,
                                std::int64_t canvas_h) {
  constexpr double most_samples = 16777216;
  // Settings past the text's ranges, which a .pxob may hold, count as the largest it allows: the
  // renderer clamps the upscale, and refuses a field so large.
  const auto extent = [](std::uint32_t value) {
    return std::int64_t{std::min(value, sdf::max_extent)};
  };
  std::int64_t w = extent(settings.width);
  std::int64_t h = extent(settings.height);
  std::int64_t padding = extent(settings.padding);
  if (settings.output == sdf::Output::Plane || (w == 0 && h == 0)) {
    w = canvas_w;
    h = canvas_h;
    if (settings.output == sdf::Output::Plane) padding = 0;
  } else if (w == 0) {  // a side left at 0 follows the canvas's proportions
    w = h * canvas_w / std::max<std::int64_t>(canvas_h, 1) + 1;
  } else if (h == 0) {
    h = w * canvas_h / std::max<std::int64_t>(canvas_w, 1) + 1;
  }
  const double texels = static_cast<double>(w + 2 * padding) * static_cast<double>(h + 2 * padding);
  const double upscale = std::clamp<std::uint32_t>(settings.upscale, 1, sdf::max_upscale);
  const double shrink = std::max(
      {static_cast<double>(canvas_w) / static_cast<double>(std::max<std::int64_t>(w, 1)),
       static_cast<double>(canvas_h) / static_cast<double>(std::max<std::int64_t>(h, 1)), 1.0});
  const double samples = std::min(most_samples, texels * (upscale * shrink) * (upscale * shrink));
  return static_cast<std::uint64_t>(8 * samples + texels);
}

// A bound on the work of rendering the document, in pixels written. Each op may cover its surface
// and walk its stroke with the pen; a `place` stamps its group; an `sdf` line measures its field.
// Lines that are off count too.
inline std::uint64_t picture_cost(const pxops::Document& document) {
  const auto area = [](std::int64_t w, std::int64_t h) {
    return static_cast<std::uint64_t>(std::max<std::int64_t>(w, 0)) *
           static_cast<std::uint64_t>(std::max<std::int64_t>(h, 0));
  };
  std::int64_t canvas_w = pxops::default_canvas_side;
  std::int64_t canvas_h = pxops::default_canvas_side;
  std::uint64_t surface = area(canvas_w, canvas_h);
  std::map<std::string, std::uint64_t> groups;
  std::uint64_t pen = 1;
  std::uint64_t paint = 1;  // noise does the work of each octave at every pixel it paints
  std::uint64_t cost = 0;
  for (const pxops::Line& line : document.lines) {
    const pxops::Op* held = line.op();
    if (!held) continue;
    const pxops::Op& op = *held;
    cost += surface * paint + stroke_length(op) * pen * pen;
    if (const auto* canvas = op.as<pxops::CanvasOp>()) {
      canvas_w = canvas->w;
      canvas_h = canvas->h;
      surface = area(canvas_w, canvas_h);
    } else if (const auto* group = op.as<pxops::GroupOp>()) {
      surface = area(group->w, group->h);
      groups[group->name] = surface;
    } else if (op.is<pxops::EndOp>()) {
      surface = area(canvas_w, canvas_h);
    } else if (const auto* thickness = op.as<pxops::ThicknessOp>()) {
      pen = static_cast<std::uint64_t>(std::clamp(thickness->n, 1, pxops::max_thickness));
    } else if (const auto* noise = op.as<pxops::NoiseOp>(); noise && noise->noise) {
      paint = std::max(paint, static_cast<std::uint64_t>(
                                  std::clamp(noise->noise->octaves, 1, pxops::max_octaves)));
    } else if (const auto* place = op.as<pxops::PlaceOp>()) {
      const auto found = groups.find(place->name);
      if (found != groups.end()) cost += found->second;
    } else if (const auto* sdf = op.as<pxops::SdfOp>()) {
      cost += field_cost(sdf->settings, canvas_w, canvas_h);
    }
  }
  return cost;
}

}  // namespace fuzz
