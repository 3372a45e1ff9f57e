/*
 * Turns the words of an `sdf` line into settings, and settings back into words. Both directions
 * walk one table of fields through sdf::for_each_setting, and overloads of read_field, read_value
 * and field_text handle the different kinds of field. Parsing eats words from the front: a name,
 * then its value unless the field is a flag. Checking writes the settings out and parses that text
 * again, so it applies the parser's own rules.
 */
#include <optext/arguments.h>
#include <optext/numbers.h>
#include <pxops/sdf_settings.h>
#include <sdf/setting_fields.h>

#include <algorithm>
#include <vector>

namespace pxops {
namespace {

using optext::fail;
using optext::Result;
using sdf::SdfSettings;

template <class Enum>
Result<Enum> read_value(const sdf::ChoiceField<Enum>& field, std::string_view word) {
  if (const auto choice = optext::find_choice<Enum>(field.words, word)) return *choice;
  return fail("sdf: {} is {}, not \"{}\"", field.name, optext::join(field.words, ", "), word);
}

template <class Int>
Result<Int> read_value(const sdf::WholeField<Int>& field, std::string_view word) {
  const auto number = optext::parse_integer<std::uint32_t>(word);
  // The bounds are tested on the 32-bit number, before the cast to a possibly narrower Int could
  // wrap it into range.
  if (number && *number >= field.least && *number <= field.most) return static_cast<Int>(*number);
  return fail("sdf: {} is a whole number {} to {}, not \"{}\"", field.name, field.least, field.most,
              word);
}

Result<double> read_value(const sdf::RealField& field, std::string_view word) {
  const auto number = optext::parse_double(word);
  if (!number) return fail("sdf: {} takes a number, not \"{}\"", field.name, word);
  // A NaN fails these comparisons, so it is refused with the range message.
  if ((field.zero_allowed ? *number >= 0 : *number > 0) && *number <= field.most) return *number;
  return fail("sdf: {} is {}0 to {}, not {}", field.name, field.zero_allowed ? "" : "above ",
              optext::number_text(field.most), word);
}

// A flag is set by its name alone and takes no word. For a FlagField this plain function wins over
// the template below.
Result<void> read_field(const sdf::FlagField& field, optext::Words&, SdfSettings& settings) {
  settings.*field.value = true;
  return {};
}

template <class Field>
Result<void> read_field(const Field& field, optext::Words& words, SdfSettings& settings) {
  if (words.empty()) return fail("sdf: {} needs a value", field.name);
  OPTEXT_TRY(settings.*field.value, read_value(field, words.front()));
  words = words.subspan(1);
  return {};
}

// Takes the setting's value, if it has one, off the front of `words`.
Result<void> read_setting(std::string_view name, optext::Words& words, SdfSettings& settings) {
  // A return inside the lambda would leave only the lambda, so the outcome is kept here. It stays
  // empty when no field has the name.
  std::optional<Result<void>> result;
  sdf::for_each_setting([&](const auto& field) {
    if (field.name == name) result = read_field(field, words, settings);
  });
  if (result) return *result;

  std::vector<std::string_view> names;
  sdf::for_each_setting([&](const auto& field) { names.push_back(field.name); });
  return fail("sdf: \"{}\" is not a setting ({})", name, optext::join(names, ", "));
}

template <class Enum>
std::string field_text(const sdf::ChoiceField<Enum>& field, Enum value) {
  return optext::format("{} {}", field.name, field.word(value));
}

template <class Int>
std::string field_text(const sdf::WholeField<Int>& field, Int value) {
  return optext::format("{} {}", field.name, value);
}

std::string field_text(const sdf::RealField& field, double value) {
  return optext::format("{} {}", field.name, optext::number_text(value));
}

std::string field_text(const sdf::FlagField& field, bool) { return std::string(field.name); }

}  // namespace

Result<SdfSettings> parse_sdf_settings(optext::Words words) {
  SdfSettings settings;
  std::vector<std::string_view> given;
  while (!words.empty()) {
    const std::string_view name = words.front();
    words = words.subspan(1);
    if (std::ranges::count(given, name) > 0) return fail("sdf: {} is set twice", name);
    given.push_back(name);
    OPTEXT_CHECK(read_setting(name, words, settings));
    // A least-to-most range cannot leave out the 1 between 0 and 2, so it is refused here.
    if (settings.levels == 1) {
      return fail("sdf: levels is 0 (all the format has) or 2 to {}, not 1", sdf::max_levels);
    }
  }
  return settings;
}

std::string sdf_settings_text(const SdfSettings& settings) {
  static constexpr SdfSettings defaults;
  std::vector<std::string> entries;
  sdf::for_each_setting([&](const auto& field) {
    const auto value = settings.*field.value;
    // Settings that are all at their defaults give an empty text.
    if (value != defaults.*field.value) entries.push_back(field_text(field, value));
  });
  return optext::join(entries, " ");
}

Result<void> check_sdf_settings(const SdfSettings& settings) {
  // A value equal to its default leaves no words and so is not tested. An out-of-range number that
  // differs from it is written, then refused by its reader.
  const std::string text = sdf_settings_text(settings);
  OPTEXT_CHECK(parse_sdf_settings(optext::split_words(text)));
  return {};
}

}  // namespace pxops
