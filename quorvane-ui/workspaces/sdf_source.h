// The distance field that the SDF preview shows, and its picture.
#pragma once

#include <sdf/output.h>

#include <string>
#include <vector>

#include "documents/pixels_document.h"
#include "host/basics.h"
#include "workspaces/sdf_preview.h"

namespace quorvane {

struct TextWorkspace;

struct SdfSource {
  pxops::SdfValues field;  // From 0, far outside, to 1, far inside.
  std::string description;
  std::vector<std::string> warnings;
};

// The image's field as the program pointer leaves it, or the font's atlas, by the workspace
// showing.
Result<SdfSource> sdf_source(WorkspaceKind showing, const PixelsDocument& image,
                             TextWorkspace& text);

// The field as a shader would draw it. The zoom is lowered to keep each side within 4096 pixels.
sdf::Preview sdf_preview_image(const SdfSource& source, const SdfPreview& look);

}  // namespace quorvane
