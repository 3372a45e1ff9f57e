/*
 * Builds the settings forms for an image's field and for a font atlas. Both make a grid of one or
 * two columns by the width at hand and then share settings_rows, which leaves out the rows that
 * apply to images alone. The widgets write directly into the settings passed in. The image form
 * also reports a change, which its caller needs to write the op back to the document; the atlas
 * form returns nothing.
 */
#include "gui/pixels/sdf_form.h"

#include <sdf/setting_fields.h>

#include "gui/widgets/widgets.h"

namespace quorvane {
namespace {

constexpr float editor_width = 110;
constexpr float two_fields_width = 400;
constexpr double most_spread = 256;
constexpr double most_padding = 256;
constexpr double most_gap = 16;
// Counts from the front of sdf::output_words, so the outputs offered for an atlas must stay first
// in that list.
constexpr std::size_t grey_output_count = 2;

enum class Subject : bool { Image, Atlas };

// The fields go two to the row where they fit, which leaves room under them for the picture that
// they change.
ui::FieldGrid sdf_fields(std::string_view id) {
  // At 400 wide the fields pair up; at 399 they go in one column.
  const int across = ui::available_width() >= two_fields_width ? 2 : 1;
  return ui::FieldGrid(id, across, ui::style::body, {8, 3});
}

ui::NumberOptions range(double least, double most, double speed, std::string_view help = {}) {
  return {.speed = speed, .min = least, .max = most, .tooltip = help, .width = editor_width};
}

void settings_rows(ui::FieldGrid& form, sdf::SdfSettings& settings, Subject subject) {
  const bool image = subject == Subject::Image;
  const std::span<const std::string_view> outputs = sdf::output_words;
  form.choice("output", image ? outputs : outputs.first(grey_output_count), settings.output,
              editor_width);
  if (image) form.choice("channel", sdf::channel_words, settings.channel, editor_width);
  form.choice("mask", sdf::mask_words, settings.mask, editor_width);
  form.number("threshold", settings.threshold, range(0.001, 1, 0.01));
  form.flag("invert", settings.invert);
  form.number("upscale", settings.upscale, range(1, sdf::max_upscale, 0.1));
  form.choice("method", sdf::method_words, settings.method, editor_width);
  form.choice("downscale", sdf::downscale_words, settings.downscale, editor_width);
  // The least value of 0.01 keeps an edited spread above zero.
  form.number("inside", settings.inside, range(0.01, most_spread, 0.05));
  form.number("outside", settings.outside, range(0.01, most_spread, 0.05));
  form.number("edge", settings.edge, range(0, 1, 0.01));
  form.number("padding", settings.padding, range(0, most_padding, 0.1));
  if (image) {
    form.number("width", settings.width, range(0, sdf::max_extent, 0.5));
    form.number("height", settings.height, range(0, sdf::max_extent, 0.5));
  }
  form.number("levels", settings.levels, range(0, sdf::max_levels, 0.5));
  // The range lets both 0 and 1 through; 0 is kept, and 1 becomes 2.
  if (settings.levels == 1) settings.levels = 2;  // One level would be no field.
  if (image) form.number("planeBits", settings.planeBits, range(1, sdf::max_plane_bits, 0.05));
}

}  // namespace

bool image_sdf_form(sdf::SdfSettings& settings) {
  // Comparing the whole settings spares collecting an answer from each row, and it also counts the
  // change of levels from 1 to 2.
  const sdf::SdfSettings before = settings;
  ui::FieldGrid fields = sdf_fields("image field");
  settings_rows(fields, settings, Subject::Image);
  return settings != before;
}

void atlas_sdf_form(txops::AtlasSettings& layout, sdf::SdfSettings& settings) {
  ui::FieldGrid fields = sdf_fields("atlas field");
  fields.number("size", layout.size,
                range(1, txops::max_size, 0.05, "The size the font is drawn at"));
  fields.number("shrink", layout.shrink,
                range(1, txops::max_shrink, 0.05, "Pixels of that size per atlas texel"));
  fields.number(
      "atlas width", layout.width,
      range(0, txops::max_atlas_width, 1, "0: the smallest power of two no taller than wide"));
  fields.number("gap", layout.gap, range(0, most_gap, 0.05));
  settings_rows(fields, settings, Subject::Atlas);
}

}  // namespace quorvane
