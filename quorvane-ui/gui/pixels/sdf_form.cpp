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
constexpr std::size_t grey_output_count = 2;

enum class Subject : bool { Image, Atlas };

// A grid of names and editors. They go two to the row where they fit, which leaves room under them
// for the picture that they change.
class Form {
 public:
  explicit Form(std::string_view id)
      : grid_(id, ui::available_width() >= two_fields_width ? 4 : 2, {8, 3}) {}

  template <class T>
  void number(std::string_view name, T& value, double least, double most, double speed,
              std::string_view help = {}) {
    ui::label(name);
    ui::tooltip(help);
    ui::drag_value(
        name, value,
        {.speed = speed, .min = least, .max = most, .tooltip = help, .width = editor_width});
  }

  template <class Enum>
  void choice(std::string_view name, Enum& value, std::span<const std::string_view> words) {
    ui::label(name);
    const auto picked = ui::choice(name, words, static_cast<std::size_t>(value), editor_width);
    if (picked) value = static_cast<Enum>(*picked);
  }

  void flag(std::string_view name, bool& value) {
    ui::label(name);
    ui::checkbox("", value);
  }

 private:
  ui::Grid grid_;
};

void settings_rows(Form& form, sdf::SdfSettings& settings, Subject subject) {
  const bool image = subject == Subject::Image;
  const std::span<const std::string_view> outputs = sdf::output_words;
  form.choice("output", settings.output, image ? outputs : outputs.first(grey_output_count));
  if (image) form.choice("channel", settings.channel, sdf::channel_words);
  form.choice("mask", settings.mask, sdf::mask_words);
  form.number("threshold", settings.threshold, 0.001, 1, 0.01);
  form.flag("invert", settings.invert);
  form.number("upscale", settings.upscale, 1, sdf::max_upscale, 0.1);
  form.choice("method", settings.method, sdf::method_words);
  form.choice("downscale", settings.downscale, sdf::downscale_words);
  form.number("inside", settings.inside, 0.01, most_spread, 0.05);
  form.number("outside", settings.outside, 0.01, most_spread, 0.05);
  form.number("edge", settings.edge, 0, 1, 0.01);
  form.number("padding", settings.padding, 0, most_padding, 0.1);
  if (image) {
    form.number("width", settings.width, 0, sdf::max_extent, 0.5);
    form.number("height", settings.height, 0, sdf::max_extent, 0.5);
  }
  form.number("levels", settings.levels, 0, sdf::max_levels, 0.5);
  if (settings.levels == 1) settings.levels = 2;  // One level would be no field.
  if (image) form.number("planeBits", settings.planeBits, 1, sdf::max_plane_bits, 0.05);
}

}  // namespace

bool image_sdf_form(sdf::SdfSettings& settings) {
  const sdf::SdfSettings before = settings;
  Form form("image field");
  settings_rows(form, settings, Subject::Image);
  return settings != before;
}

void atlas_sdf_form(txops::AtlasSettings& layout, sdf::SdfSettings& settings) {
  Form form("atlas field");
  form.number("size", layout.size, 1, txops::max_size, 0.05, "The size the font is drawn at");
  form.number("shrink", layout.shrink, 1, txops::max_shrink, 0.05,
              "Pixels of that size per atlas texel");
  form.number("atlas width", layout.width, 0, txops::max_atlas_width, 1,
              "0: the smallest power of two no taller than wide");
  form.number("gap", layout.gap, 0, most_gap, 0.05);
  settings_rows(form, settings, Subject::Atlas);
}

}  // namespace quorvane
