// The font's SDF atlas, built once for each state of the font and of the settings.
#pragma once

#include <txops/atlas.h>

#include <cstdint>
#include <memory>
#include <tuple>

#include "host/basics.h"
#include "workspaces/cache.h"

namespace quorvane {

struct TextWorkspace;

using SharedSdfAtlas = std::shared_ptr<const txops::SdfAtlas>;

// The document's version and the settings.
using SdfAtlasKey = std::tuple<std::uint64_t, txops::AtlasSettings, sdf::SdfSettings>;
using SdfAtlasCache = Cache<Result<SharedSdfAtlas>, SdfAtlasKey>;

SdfAtlasKey sdf_atlas_key(const TextWorkspace& text);

// A failure is kept like an atlas, so it is not tried again until something changes.
Result<SharedSdfAtlas> font_sdf_atlas(TextWorkspace& text);

}  // namespace quorvane
