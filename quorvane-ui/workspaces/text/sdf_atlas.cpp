/*
 * Builds the SDF atlas from the compiled font and the workspace's settings, through a cache that
 * rebuilds when the key changes.
 */
#include "workspaces/text/sdf_atlas.h"

#include <utility>

#include "host/out_of_memory.h"
#include "workspaces/text/workspace.h"

namespace quorvane {
namespace {

Result<SharedSdfAtlas> build_atlas(const TextWorkspace& text) {
  const std::optional<txops::Font>& font = text.document.result().font;
  if (!font) return fail("{}", no_font_message);
  const auto build = [&] {
    return txops::sdf_atlas(*font, text.field_settings, text.atlas_settings);
  };
  // Two layers of failure are unwrapped in turn: running out of memory, then an error from the
  // build itself.
  OPTEXT_TRY(Result<txops::SdfAtlas> built, catch_out_of_memory(build));
  OPTEXT_TRY(txops::SdfAtlas atlas, std::move(built));
  return std::make_shared<const txops::SdfAtlas>(std::move(atlas));
}

}  // namespace

// Whatever build_atlas reads must be in the key, or a stale atlas is returned.
SdfAtlasKey sdf_atlas_key(const TextWorkspace& text) {
  return {text.document.version(), text.atlas_settings, text.field_settings};
}

Result<SharedSdfAtlas> font_sdf_atlas(TextWorkspace& text) {
  return text.sdf_atlas.get(sdf_atlas_key(text), [&] { return build_atlas(text); });
}

}  // namespace quorvane
