// The forms of the SDF preview window. Showing a value never changes it, even one beyond the range
// that dragging and typing reach.
#pragma once

#include <sdf/settings.h>
#include <txops/atlas.h>

namespace quorvane {

// True when a setting was changed.
bool image_sdf_form(sdf::SdfSettings& settings);

// An atlas is always grey and as large as its glyphs, so it has fewer of the field's settings.
void atlas_sdf_form(txops::AtlasSettings& layout, sdf::SdfSettings& settings);

}  // namespace quorvane
