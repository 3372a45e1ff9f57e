// The text form of distance-field settings: the words that follow `sdf` on a line.
#pragma once

#include <optext/result.h>
#include <optext/words.h>
#include <sdf/settings.h>

#include <string>

namespace pxops {

// Pairs of a name and a value, in any order; `invert` stands alone. No words give the defaults.
optext::Result<sdf::SdfSettings> parse_sdf_settings(optext::Words words);

// The settings that differ from their defaults, in a fixed order.
std::string sdf_settings_text(const sdf::SdfSettings& settings);

// The parser's message for settings that did not come from text and lie outside its ranges.
optext::Result<void> check_sdf_settings(const sdf::SdfSettings& settings);

}  // namespace pxops
