// The files that documents are exported as, for the commands and the File menu alike.
//
// Each is made from every line of its document, wherever the program pointer stands. All but the
// PNG are refused while the document has problems. Load a font's base fonts first.
#pragma once

#include <txops/ttf.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "documents/mesh_document.h"
#include "documents/pixels_document.h"
#include "documents/sound_document.h"
#include "documents/text_document.h"
#include "host/basics.h"

namespace quorvane {

struct CreatureWorkspace;
struct MeshWorkspace;
struct PixelWorkspace;
struct SoundWorkspace;
struct TextWorkspace;

// How many problems, or warnings of an export, a reply lists before "…" stands for the rest.
inline constexpr std::size_t listed_in_reply = 12;

// Fails with "fix the problems first" and the first of them.
Result<void> require_no_problems(const WorkspaceDocument& document);

// The .pxob, .mxob, .sxob and .txob.
Result<Bytes> binary_form(const PixelsDocument& document);
Result<Bytes> binary_form(const MeshDocument& document);
Result<Bytes> binary_form(const SoundDocument& document);
Result<Bytes> binary_form(const TextDocument& document);

// The grey field when the image ships as one. Fails only past the picture limit.
Result<Bytes> export_png_bytes(const PixelsDocument& document, std::uint32_t scale);

Result<Bytes> pxtx_bytes(const PixelsDocument& document);

// These two first read their texture afresh, from `pixels` when it is open there. With `split`
// each material has a primitive of its own.
Result<Bytes> write_mesh_glb(MeshWorkspace& mesh, const PixelWorkspace& pixels, Host& host,
                             bool split);
Result<Bytes> write_creature_glb(CreatureWorkspace& creature, const PixelWorkspace& pixels,
                                 Host& host);

// With every strip heard, whatever is muted.
Result<Bytes> wav_bytes(SoundWorkspace& sound);

// The pen defaults to the workspace's, and the family to one made of the document's name.
Result<txops::ttf::TtfExport> ttf_file(const TextWorkspace& text, std::optional<double> pen = {},
                                       std::optional<std::string> family = {});

// Writes what one of the functions above made, or passes on its refusal. Gives the size as text.
Result<std::string> write_export(Host& host, const std::string& path, const Result<Bytes>& bytes);

// Where the description of an atlas at `path` goes. Fails when that would be `path` itself.
Result<std::string> atlas_description_path(const std::string& path);

struct AtlasFileSizes {
  std::string picture;
  std::string description;
};

// Writes the font's SDF atlas as a grey PNG, then its description beside it.
Result<AtlasFileSizes> export_sdf_atlas(TextWorkspace& text, Host& host, const std::string& path);

}  // namespace quorvane
