// A font's metrics and kerning in the pixels of one size.
#pragma once

#include <optext/result.h>
#include <txops/font.h>

#include <cstdint>
#include <set>

namespace txops {

Metrics sized_metrics(const Font& font, uint32_t size);

// Every pair of `characters` that `Font::kern` does not kern by 0. Fails when there are too many.
optext::Result<Kerning> sized_kerning(const Font& font, const std::set<char32_t>& characters,
                                      uint32_t size);

}  // namespace txops
