// Documents made from a seed, the same on every platform, which between them use every op.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace determinism {

// `extension` is one of "pxop", "mxop", "cxop", "sxop" and "txop".
std::string generate(std::string_view extension, std::uint32_t seed);

}  // namespace determinism
