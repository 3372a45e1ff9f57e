// The capture of a font: a specimen, or one glyph or part on its grid.
#include <optext/utf8.h>
#include <optext/words.h>

#include <algorithm>
#include <utility>

#include "host/clamped.h"
#include "outputs/capture.h"
#include "workspaces/text/font_specimen.h"
#include "workspaces/text/glyph_picture.h"
#include "workspaces/text/metric_labels.h"
#include "workspaces/text/sheet.h"
#include "workspaces/text/workspace.h"

namespace quorvane {
namespace {

constexpr std::uint32_t default_glyph_zoom = 16;
constexpr std::uint32_t max_glyph_zoom = 64;
// Under this zoom no grid is drawn. At 4 a line already takes one of the four screen pixels across
// a cell.
constexpr std::int64_t min_grid_zoom = 4;
constexpr std::uint32_t max_specimen_zoom = 16;
constexpr std::uint32_t max_default_specimen_zoom = 6;
constexpr std::uint32_t default_specimen_width = 1536;

constexpr optext::Colour minor_grid_colour{0x1D, 0x1F, 0x26, 0xFF};
constexpr optext::Colour major_grid_colour{0x30, 0x33, 0x3C, 0xFF};
constexpr optext::Colour origin_colour{0x60, 0x60, 0x68, 0xFF};
constexpr optext::Colour advance_colour{0x4C, 0xD9, 0x64, 0xFF};

// Paints from back to front, each step covering the ones before: the line's band, the ink, the
// grid, the metric lines, then the origin and advance. Grid lines therefore stay visible across
// solid ink, and the origin and advance are never hidden.
Result<pxops::Image> glyph_capture_picture(const GlyphPicture& picture,
                                           const txops::Metrics& metrics, std::int64_t zoom) {
  const CellBox box = grid_box(picture, metrics);
  OPTEXT_TRY(Sheet sheet,
             Sheet::make(box.columns() * zoom, box.rows() * zoom, sheet_colour::background));
  // These map glyph coordinates to screen pixels, with the box's left and top edges at 0. With
  // box.left at -2 and a zoom of 16, x = 0 lands on column 32.
  const auto column = [&](std::int32_t x) { return (x - box.left) * zoom; };
  const auto row = [&](std::int32_t y) { return (y - box.top) * zoom; };

  // Rows grow downwards from the baseline at 0, so the top of the line has a negative row, and
  // heights in design cells are multiplied by the size to get pixels.
  sheet.fill_rows(row(-picture.size * metrics.baseline), picture.size * metrics.line * zoom,
                  sheet_colour::line_band);
  for (const auto [x, y] : picture.cells) {
    sheet.fill(column(x), row(y), zoom, zoom, sheet_colour::ink);
  }
  if (zoom >= min_grid_zoom) {
    const auto colour = [&](std::int32_t cell) {
      return cell % picture.unit() == 0 ? major_grid_colour : minor_grid_colour;
    };
    for (std::int32_t x = box.left; x < box.right; ++x) sheet.fill_columns(column(x), 1, colour(x));
    for (std::int32_t y = box.top; y < box.bottom; ++y) sheet.fill_rows(row(y), 1, colour(y));
  }
  for (const MetricLabel& metric : metric_labels(metrics)) {
    // The line is two pixels thick and starts one early, so that it straddles the boundary between
    // two rows of cells. The origin and advance lines below do the same between columns.
    sheet.fill_rows(row(-metric.row * picture.size) - 1, 2, metric.colour);
  }
  sheet.fill_columns(column(0) - 1, 2, origin_colour);
  sheet.fill_columns(column(picture.advance) - 1, 2, advance_colour);
  return std::move(sheet).take();
}

// Needs a glyph or a group in the options, since the group is read unchecked once there is no
// glyph. capture_text makes sure of that. A glyph wins when both are given.
Result<GlyphRef> chosen_glyph(const txops::Font& font, const CaptureOptions& options) {
  if (options.glyph) return txops::parse_char(*options.glyph);
  if (!font.parts.contains(*options.group)) return fail("no part named \"{}\"", *options.group);
  return *options.group;
}

Result<Capture> capture_glyph(const TextDocument& document, const txops::Font& font,
                              const CaptureOptions& options) {
  OPTEXT_TRY(const GlyphRef glyph, chosen_glyph(font, options));
  const std::uint32_t size = clamped_whole(options.size.value_or(1), 1, txops::max_size);
  const std::uint32_t zoom =
      clamped_whole(options.zoom.value_or(default_glyph_zoom), 1, max_glyph_zoom);
  // Two failures are kept apart here: an error from making the picture is passed on as it is,
  // while an empty picture means that the font lacks this glyph, which gets a message of its own.
  OPTEXT_TRY(const std::optional<GlyphPicture> picture,
             glyph_picture(document, options.upto.value_or(all_lines), font, glyph, size));
  if (!picture) return fail("the font has no {}", glyph_ref_label(glyph));

  OPTEXT_TRY(const pxops::Image image, glyph_capture_picture(*picture, font.metrics, zoom));
  OPTEXT_TRY(const std::string rows, glyph_text_rows(*picture, font.metrics));
  return Capture{
      fmt::format("{} at size {} (pen {}): advance {} px, {} px of ink; {} screen pixels "
                  "a pixel, the design cells' lines stronger.\n{}",
                  glyph_ref_label(glyph), size, font.pen_width(size), picture->advance,
                  picture->cells.size(), zoom, rows),
      image.rgba(), image.width, image.height};
}

// Needs at least one line in the specimen. Missing letters are gathered from the first line only,
// because each line sets the same text and the others would repeat them. A missing letter that
// occurs twice in the text is named twice.
std::string specimen_description(std::string_view text, const Specimen& specimen,
                                 std::uint32_t zoom) {
  std::vector<std::string> sizes, widths;
  for (const SpecimenLine& line : specimen.lines) {
    sizes.push_back(fmt::format("size {}", line.size));
    // The line's end is measured from the edge of the image, so the margin is taken off to give
    // the width of the text alone.
    widths.push_back(fmt::format("size {} {} px wide", line.size, line.end() - specimen_margin));
  }
  std::string missing;
  for (const SpecimenLetter& letter : specimen.lines.front().letters) {
    if (!letter.drawn) missing += optext::encode_utf8(letter.character);
  }
  if (!missing.empty()) missing = fmt::format(" No glyph for {} (shown as empty boxes).", missing);
  return fmt::format("\"{0}\" set at {1}, kerned, each pixel {2}×{2}: {3}.{4}", text,
                     optext::join(sizes, ", "), zoom, optext::join(widths, ", "), missing);
}

Result<Capture> capture_specimen(const txops::Font& font, std::string_view text,
                                 const CaptureOptions& options) {
  // All the specimen sizes are set unless one is asked for, which then replaces the whole list.
  std::vector<std::uint32_t> sizes(specimen_sizes.begin(), specimen_sizes.end());
  if (options.size) sizes = {clamped_whole(*options.size, 1, txops::max_size)};
  OPTEXT_TRY(const Specimen specimen, specimen_layout(font, text, sizes));
  // A zoom that is asked for may go up to 16. Otherwise it is the largest whole zoom that keeps
  // the picture within 1536 pixels, held between 1 and 6: an image 400 wide gets 3, one 200 wide
  // would get 7 and is held to 6, and one 2000 wide would get 0 and is raised to 1.
  const std::uint32_t zoom =
      options.zoom ? clamped_whole(*options.zoom, 1, max_specimen_zoom)
                   : std::clamp<std::uint32_t>(default_specimen_width / specimen.image.width, 1,
                                               max_default_specimen_zoom);
  OPTEXT_TRY(Capture capture, enlarged_capture(specimen.image, zoom));
  capture.text = specimen_description(text, specimen, zoom);
  return capture;
}

}  // namespace

// The compiled result is held here until the end, since the capture functions only borrow the font
// inside it. With `upto` the document is evaluated for this call; otherwise its present result
// serves.
Result<Capture> capture_text(const TextWorkspace& text, const CaptureOptions& options) {
  const CompileResult compiled =
      options.upto ? text.document.evaluate(*options.upto) : text.document.result();
  if (!compiled.font) return fail("{}", no_font_message);
  // A glyph or group takes precedence over a specimen, so a text given along with one of them is
  // ignored.
  if (options.glyph || options.group) return capture_glyph(text.document, *compiled.font, options);
  return capture_specimen(*compiled.font, options.text.value_or(text.view.specimen), options);
}

}  // namespace quorvane
