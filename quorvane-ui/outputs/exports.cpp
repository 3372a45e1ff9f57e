/*
 * Turns documents into what leaves the editor: binary forms, pictures, sound, fonts and the SDF
 * atlas with its description. Most functions only build their output in memory; write_export and
 * export_sdf_atlas also write it through the host and answer with the sizes as text.
 * require_no_problems is the shared gate, and it refuses with the document's first problem. A
 * failure goes straight up from the step that met it, so the order of the checks decides which one
 * is reported.
 */
#include "outputs/exports.h"

#include <mxops/binary.h>
#include <optext/utf8.h>
#include <pxops/binary.h>
#include <pxops/png.h>
#include <pxtx/pxtx.h>
#include <sxops/binary.h>
#include <txops/atlas.h>
#include <txops/binary.h>

#include "host/byte_size.h"
#include "host/host.h"
#include "host/paths.h"
#include "outputs/enlarge.h"
#include "workspaces/picture_limit.h"
#include "workspaces/sound/renders.h"
#include "workspaces/text/characters.h"
#include "workspaces/text/sdf_atlas.h"
#include "workspaces/text/workspace.h"

namespace quorvane {
namespace {

constexpr std::uint32_t opaque_alpha = 0xFF000000;

optext::Failure refusal(const Problem& problem) {
  return fail("fix the problems first ({})", problem.text());
}

// A block that is turned off ships nothing, closed or not.
Result<void> require_closed_blocks(const TextDocument& document) {
  const std::vector<std::size_t> open = document.lines().open_blocks(document.line_count());
  if (open.empty() || document.line(open.front()).off) return {};
  return refusal({"this block is never closed with }", open.front()});
}

// Aliases can make millions of kerning pairs collide, each with its warning: a reply lists the
// first of them, as it lists problems, and then their number.
void shorten_warnings(std::vector<std::string>& warnings) {
  if (warnings.size() <= listed_in_reply) return;
  // Read before the resize, which would otherwise leave only the shortened number to report.
  const std::size_t count = warnings.size();
  warnings.resize(listed_in_reply);
  warnings.push_back(fmt::format("… ({} warnings in all)", count));
}

}  // namespace

Result<void> require_no_problems(const WorkspaceDocument& document) {
  if (document.problems().empty()) return {};
  return refusal(document.problems().front());
}

Result<Bytes> binary_form(const PixelsDocument& document) {
  // Takes the evaluated result as well as the lines; the other kinds are encoded from their lines
  // alone.
  return pxops::write_pxob(document.lines(), document.result());
}

Result<Bytes> binary_form(const MeshDocument& document) {
  return mxops::write_mxob(document.lines());
}

Result<Bytes> binary_form(const SoundDocument& document) {
  return sxops::binary::encode(document.lines());
}

Result<Bytes> binary_form(const TextDocument& document) {
  OPTEXT_CHECK(require_no_problems(document));
  // The editor closes such a block for its views, but a game's compiler would not.
  OPTEXT_CHECK(require_closed_blocks(document));
  return txops::binary::encode(document.lines());
}

Result<Bytes> export_png_bytes(const PixelsDocument& document, std::uint32_t scale) {
  const pxops::Render& render = document.result();
  const pxops::Image& image = render.shipped_image();
  // An evaluation that ran out of memory has no image, and a PNG cannot be empty.
  if (image.pixels.empty()) OPTEXT_CHECK(require_no_problems(document));
  // A grey field is exported in place of the image, and enlarged_pixels makes the size check for
  // it.
  if (render.sdf && render.sdf->grey) return sdf_preview_pixels(*render.sdf->grey, scale);
  // Widened before multiplying: 65536 × 65536 would come out as 0 in 32 bits and pass for a small
  // picture.
  OPTEXT_CHECK(
      check_picture_size(std::uint64_t{image.width} * scale, std::uint64_t{image.height} * scale));
  return image.scaled(scale).png();
}

Result<Bytes> pxtx_bytes(const PixelsDocument& document) {
  OPTEXT_CHECK(require_no_problems(document));
  const pxops::Render& render = document.result();
  std::optional<pxtx::Plane> plane;
  // Three cases: without an SDF the plane stays empty, an SDF with a plane passes it on with its
  // bits, and an SDF without one is refused.
  if (const std::optional<pxops::SdfOutput>& field = render.sdf) {
    if (!field->plane) {
      return fail(
          "the image ships as a grey SDF (line {}): PXTX takes `output plane`; export.png writes "
          "the grey",
          field->line + 1);
    }
    plane = {*field->plane, field->settings.planeBits};
  }
  // A plane carries the coverage in place of the palette's alpha.
  Bytes palette;
  for (const std::uint32_t entry : render.image.palette) {
    // Alpha is the top byte, so with a plane 0x40112233 becomes 0xFF112233, stored as 33 22 11 FF.
    optext::push_le<std::uint32_t>(palette, plane ? entry | opaque_alpha : entry);
  }
  const pxops::Image& image = render.image;
  return pxtx::encodePxtx(image.pixels, palette, image.width, image.height, plane);
}

Result<Bytes> wav_bytes(SoundWorkspace& sound) {
  // Checked first, so a sound with problems is refused before a render is asked for.
  OPTEXT_CHECK(require_no_problems(sound.document));
  OPTEXT_TRY(const SharedRender render, render_whole_sound(sound));
  return sxops::wav(*render, render->rate);
}

Result<txops::ttf::TtfExport> ttf_file(const TextWorkspace& text, std::optional<double> pen,
                                       std::optional<std::string> family) {
  OPTEXT_CHECK(require_no_problems(text.document));
  const std::optional<txops::Font>& font = text.document.result().font;
  if (!font) return fail("{}", no_font_message);
  txops::ttf::Options options;
  // The caller's pen wins over the view's, and the view keeps its own either way.
  options.pen = pen ? pen : text.view.ttf_pen;
  options.family = family.value_or(font_family_name(text.document.display_name()));
  OPTEXT_TRY(txops::ttf::TtfExport exported, txops::ttf::export_font(*font, options));
  shorten_warnings(exported.warnings);
  return exported;
}

Result<std::string> write_export(Host& host, const std::string& path, const Result<Bytes>& bytes) {
  // Taking a Result lets a caller pass a builder's answer straight in: a failed build returns
  // here, before the file is touched. On success 1536 bytes answer "1.5 KB".
  OPTEXT_CHECK(bytes);
  OPTEXT_CHECK(write_file(host, path, *bytes));
  return byte_size_text(bytes->size());
}

Result<std::string> atlas_description_path(const std::string& path) {
  // The description takes the picture's path with "json" as its extension, so "out/font.png" is
  // joined by "out/font.json". A picture already named so would be overwritten by its own
  // description; comparing in lower case catches "font.JSON" as well.
  if (lowercase_extension(path) == "json") {
    return fail("{} is where the description goes: give the picture another name", path);
  }
  return with_extension(path, "json");
}

Result<AtlasFileSizes> export_sdf_atlas(TextWorkspace& text, Host& host, const std::string& path) {
  // Settled before the atlas is asked for, so an unusable name fails early.
  OPTEXT_TRY(const std::string description_path, atlas_description_path(path));
  OPTEXT_CHECK(require_no_problems(text.document));
  OPTEXT_TRY(const SharedSdfAtlas atlas, font_sdf_atlas(text));
  const Bytes samples =
      sdf::grey_bytes({atlas->texels, atlas->width, atlas->height, atlas->sixteen});
  const Bytes picture = pxops::png::grey(atlas->width, atlas->height, atlas->sixteen, samples);
  // The description names the picture by file name alone, without its folder.
  const std::string description = txops::atlas_json(*atlas, optext::lossy_utf8(file_name(path)));
  // Both files are complete in memory by now, so a failure to build either leaves the disk
  // untouched.
  OPTEXT_CHECK(write_file(host, path, picture));
  OPTEXT_CHECK(write_file(host, description_path, as_bytes(description)));
  return AtlasFileSizes{byte_size_text(picture.size()), byte_size_text(description.size())};
}

}  // namespace quorvane
