// The text workspace: its document, and the settings of the glyph view and the specimen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "documents/text_document.h"
#include "workspaces/text/glyph_ref.h"
#include "workspaces/text/sdf_atlas.h"

namespace quorvane {

// The refusal of whatever needs a compiled font.
inline constexpr std::string_view no_font_message =
    "the font has nothing to draw with yet: it needs a metrics line";

struct TextView {
  std::string specimen = "The quick brown fox jumps over the lazy dog! 0123456789";
  std::uint32_t specimen_zoom = 2;  // Points a pixel, 1 to 8.
  std::uint32_t size = 1;           // Of the glyph view, 1 to 4.
  bool grid = true;
  std::optional<GlyphRef> glyph;  // The one last shown, which the font may no longer have.
  std::optional<double> ttf_pen;  // In cells; by default the pen table decides.
};

struct TextWorkspace {
  TextDocument document;
  TextView view;

  // The SDF atlas: its layout, how each glyph's field is made, and the last one built. They belong
  // to the run, not to the document.
  txops::AtlasSettings atlas_settings;
  sdf::SdfSettings field_settings;
  SdfAtlasCache sdf_atlas;
};

// Also puts the glyph view back to size 1. The fonts that it builds on wait for load_base_font.
void load_text_document(TextWorkspace& workspace, std::string_view text,
                        std::optional<std::string> path);

}  // namespace quorvane
