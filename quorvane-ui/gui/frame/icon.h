// The program's icon, drawn from its own ops.
#pragma once

#include <pxops/image.h>

#include <cstdint>

namespace quorvane {

// 32 × 32 pixels, each enlarged `scale` times.
pxops::Image program_icon(std::uint32_t scale);

}  // namespace quorvane
