/*
 * Measures a document in the forms its ops ship in and as a conventional file, mostly by making
 * those files and counting their bytes, then words the figures as sentences. `SizeReports` is the
 * way in: its methods look a report up by the document's version and run the measuring functions
 * when there is none. Those for images, meshes, sounds and fonts share `ops_sizes`, which sizes
 * the text and, where it can be written, the binary form. Sound is split in two: the sizes of its
 * ops are cached here, while its length, peak and .wav size are read from the workspace's last
 * whole render.
 */
#include "outputs/size_report.h"

#include <cxops/glb.h>
#include <mxops/glb.h>
#include <pxops/png.h>

#include <algorithm>

#include "host/byte_size.h"
#include "host/out_of_memory.h"
#include "outputs/exports.h"
#include "workspaces/pixels/workspace.h"
#include "workspaces/sound/renders.h"
#include "workspaces/text/sizes_atlas.h"

namespace quorvane {
namespace {

constexpr std::uint64_t wav_header_bytes = 44;
constexpr std::uint64_t wav_sample_bytes = 2;

// A panel asks for a report in mid-frame, where running out of memory must not end the editor.
template <class Measure>
auto or_zero(Measure&& measure) {
  // What stands in is the empty value of whatever `measure` returns: 0 for a size, no triangles
  // for a mesh, or none for an optional. The call inside `decltype` is never run.
  return catch_out_of_memory(measure).value_or(decltype(measure()){});
}

// With `kept`, bytes that were zipped last time are not zipped again.
FormSize form_size(ByteSpan bytes, Cache<std::uint64_t, Bytes>* kept = nullptr) {
  // The cache is keyed by a copy of the bytes themselves, not by a version, so a new version that
  // ships the same bytes finds its size there.
  const auto zip = [&]() -> std::uint64_t { return pxops::png::zipped_size(bytes); };
  return {bytes.size(), kept ? kept->get(Bytes(bytes.begin(), bytes.end()), zip) : zip()};
}

// The caller supplies the text because each kind of document has its own way of giving the ops as
// they ship. `file_bytes` is taken from the source instead, comments and all.
template <class Document>
OpsSizes ops_sizes(const Document& document, std::string_view text, ZippedForms* kept = nullptr) {
  const auto binary_size = [&]() -> std::optional<FormSize> {
    // The binary form is left out in three cases: the document has problems, `binary_form`
    // refuses, or memory runs out, which `or_zero` below turns into none.
    if (!document.problems().empty()) return std::nullopt;
    const Result<Bytes> bytes = binary_form(document);
    return bytes ? std::optional(form_size(*bytes, kept ? &kept->binary : nullptr)) : std::nullopt;
  };
  return {document.source().size(), form_size(as_bytes(text), kept ? &kept->text : nullptr),
          or_zero(binary_size)};
}

PixelSizeReport pixel_size_report(const PixelsDocument& document,
                                  Cache<std::uint64_t, pxops::Image>& png_bytes,
                                  ZippedForms& forms) {
  const pxops::Image& image = document.result().shipped_image();
  // Counts the lines that hold an op and are not switched off, so blank lines and comments add
  // nothing.
  const auto is_on = [](const pxops::Line& line) { return line.op() && !line.off; };
  const auto png_size = [&] {
    // Keyed by the image, so the PNG is encoded again only when the shipped picture differs.
    return png_bytes.get(image, [&] { return std::uint64_t{image.png().size()}; });
  };
  return {
      .ops = ops_sizes(document, document.lines().export_text(), &forms),
      .png_bytes = or_zero(png_size),
      .op_count = static_cast<std::uint64_t>(std::ranges::count_if(document.lines().lines, is_on)),
      .colours = image.palette.size(),
      .width = image.width,
      .height = image.height};
}

MeshSizeReport mesh_size_report(const MeshDocument& document) {
  const mxops::Build& build = document.result();
  const std::uint64_t glb_bytes = or_zero([&] { return mxops::glb::write(build).size(); });
  // If memory runs out here, the vertices and triangles read 0 while the corners and faces, taken
  // from the build itself, still stand.
  const mxops::Triangles triangles = or_zero([&] { return build.triangles(); });
  return {.ops = ops_sizes(document, document.lines().export_text()),
          .glb_bytes = glb_bytes,
          .corners = build.mesh.positions.size(),
          .gpu_vertices = triangles.vertex_count(),
          .faces = build.mesh.faces.size(),
          .triangles = triangles.triangle_count()};
}

// Gives the atlas's own refusal as an error. Running out of memory is left for the caller to
// catch.
Result<std::uint64_t> atlas_png_bytes(const txops::Font& font) {
  OPTEXT_TRY(const pxops::Image atlas, sizes_atlas_image(font));
  return atlas.png().size();
}

TextSizeReport text_size_report(const TextDocument& document) {
  TextSizeReport report{.ops = ops_sizes(document, document.lines().canonical_text())};
  const std::optional<txops::Font>& font = document.result().font;
  // Without a font there is nothing to count or draw, so the report holds the sizes of the ops and
  // zeros.
  if (!font) return report;
  for (const auto& [character, glyph] : font->glyphs) {
    // Each entry counts once, as an alias or as a glyph, so the two figures add up to the size of
    // the map.
    ++(std::holds_alternative<txops::Alias>(glyph) ? report.aliases : report.glyphs);
  }
  report.parts = font->parts.size();
  report.kerning_pairs = font->kerning.size();
  // Two layers of result: the outer fails when memory runs out, the inner when the atlas is
  // refused.
  const Result<Result<std::uint64_t>> atlas =
      catch_out_of_memory([&] { return atlas_png_bytes(*font); });
  if (atlas && *atlas) {
    report.atlas_png_bytes = **atlas;
  } else {
    // Takes the reason from whichever layer failed. `size_report_text` and the rows test this
    // string to tell an atlas left out from one that was made.
    report.atlas_left_out = atlas ? atlas->error() : atlas.error();
  }
  return report;
}

CreatureStats creature_stats(const CreatureDocument& document) {
  const cxops::Creature& creature = document.result();
  // `on_two_bones` is asked of each corner's weights. The count comes back signed, hence the cast
  // below.
  const auto shared = std::ranges::count_if(creature.skin, &cxops::SkinWeights::on_two_bones);
  return {.file_bytes = document.source().size(),
          .glb_bytes = or_zero([&] { return cxops::glb::write(creature).size(); }),
          .bones = creature.bones.size(),
          .corners = creature.mesh.positions.size(),
          .corners_on_two_bones = static_cast<std::uint64_t>(shared),
          .faces = creature.mesh.faces.size(),
          .triangles = or_zero([&] { return creature.triangles().tris.triangle_count(); })};
}

// "96 B (80 B zipped), as .pxob 41 B (52 B zipped)"
std::string forms_text(const OpsSizes& ops, WorkspaceKind kind) {
  // Without a binary form, the text form stands alone and no extension is named.
  if (!ops.binary) return ops.text.with_zipped();
  return fmt::format("{}, as .{} {}", ops.text.with_zipped(), names_of(kind).binary_extension,
                     ops.binary->with_zipped());
}

}  // namespace

std::string FormSize::with_zipped() const {
  return fmt::format("{} ({} zipped)", byte_size_text(bytes), byte_size_text(zipped));
}

// Compares the zipped sizes alone. With text at 80 B zipped and a binary form of 41 B that zips to
// 52 B, the figure is 52; without the binary form it is 80.
std::uint64_t OpsSizes::figure() const {
  return binary ? std::min(text.zipped, binary->zipped) : text.zipped;
}

// 50 of 200 gives 25. A file that counts as 0 bytes does not divide by zero, but its percentage
// comes out large: 50 of 0 gives 5000.
double percent_of(std::uint64_t part, std::uint64_t whole) {
  return static_cast<double>(part) / static_cast<double>(std::max<std::uint64_t>(whole, 1)) * 100.0;
}

std::string size_report_text(const PixelSizeReport& report) {
  return fmt::format(
      "{}×{}, {} ops, {} colours. The ops ship as text {} — the best PNG is {}: the ops are "
      "{:.0f}% of it.",
      report.width, report.height, report.op_count, report.colours,
      forms_text(report.ops, WorkspaceKind::Pixels), byte_size_text(report.png_bytes),
      report.percent_of_png());
}

std::string size_report_text(const MeshSizeReport& report) {
  return fmt::format(
      "{} corners, {} vertices for the GPU, {} faces, {} triangles. The ops ship as text {}; the "
      "mesh as .glb is {}: the ops are {:.1f}% of it.",
      report.corners, report.gpu_vertices, report.faces, report.triangles,
      forms_text(report.ops, WorkspaceKind::Mesh), byte_size_text(report.glb_bytes),
      percent_of(report.ops.figure(), report.glb_bytes));
}

std::string size_report_text(const SoundSizeReport& report) {
  return fmt::format(
      "{:.2f} s, peak {:.2f}; {} sounds, {} patterns. The ops ship as {}; the sound as a 16-bit "
      ".wav is {}: the ops are {:.2f}% of it.",
      report.seconds, report.peak, report.sounds, report.patterns,
      forms_text(report.ops, WorkspaceKind::Sound), byte_size_text(report.wav_bytes),
      percent_of(report.ops.text.zipped, report.wav_bytes));
}

std::string size_report_text(const TextSizeReport& report) {
  // This wording has no percentage, since there is no atlas size to weigh the ops against.
  if (!report.atlas_left_out.empty()) {
    return fmt::format(
        "{} glyphs and {} aliases, {} parts, {} kerning pairs. The ops ship as text {}; every "
        "glyph at sizes 1 to 4 as a 1-bit PNG atlas is left out, since {}; the ops draw any size.",
        report.glyphs, report.aliases, report.parts, report.kerning_pairs,
        forms_text(report.ops, WorkspaceKind::Text), report.atlas_left_out);
  }
  return fmt::format(
      "{} glyphs and {} aliases, {} parts, {} kerning pairs. The ops ship as text {}; every glyph "
      "at sizes 1 to 4 as a 1-bit PNG atlas is {}: the ops are {:.0f}% of it, and draw any size.",
      report.glyphs, report.aliases, report.parts, report.kerning_pairs,
      forms_text(report.ops, WorkspaceKind::Text), byte_size_text(report.atlas_png_bytes),
      percent_of(report.ops.figure(), report.atlas_png_bytes));
}

std::string size_report_text(const CreatureStats& stats) {
  return fmt::format(
      "{} bones, {} corners ({} on two bones), {} faces, {} triangles. The file is {}; the skinned "
      ".glb, without its texture, {}.",
      stats.bones, stats.corners, stats.corners_on_two_bones, stats.faces, stats.triangles,
      byte_size_text(stats.file_bytes), byte_size_text(stats.glb_bytes));
}

// Two levels of cache: a new version always makes a new report, but the PNG and zipped sizes
// inside it are looked up by content.
const PixelSizeReport& SizeReports::pixels(const PixelsDocument& document) {
  return pixels_.get(document.version(),
                     [&] { return pixel_size_report(document, png_bytes_, pixel_forms_); });
}

// During a stroke this still gives the report if one was already made for this very version.
// Callers must handle null.
const PixelSizeReport* SizeReports::pixels_unless_drawing(const PixelsDocument& document) {
  return document.in_gesture(stroke_gesture()) ? pixels_.find(document.version())
                                               : &pixels(document);
}

const MeshSizeReport& SizeReports::mesh(const MeshDocument& document) {
  return mesh_.get(document.version(), [&] { return mesh_size_report(document); });
}

const MeshSizeReport& SizeReports::mesh_unless_dragging(const MeshDocument& document) {
  // `last` is asked for no version, so the report may be older than the document. When none has
  // been made yet, one is made even in mid-drag.
  const MeshSizeReport* before = document.in_drag() ? mesh_.last() : nullptr;
  return before ? *before : mesh(document);
}

const TextSizeReport& SizeReports::text(const TextDocument& document) {
  return text_.get(document.version(), [&] { return text_size_report(document); });
}

const TextSizeReport& SizeReports::text_unless_dragging(const TextDocument& document) {
  const TextSizeReport* before = document.in_drag() ? text_.last() : nullptr;
  return before ? *before : text(document);
}

const CreatureStats& SizeReports::creature(const CreatureDocument& document) {
  return creature_.get(document.version(), [&] { return creature_stats(document); });
}

// The render has to come first, since `sound_cached` reads its figures from the workspace's last
// whole render.
Result<SoundSizeReport> SizeReports::sound(SoundWorkspace& workspace) {
  OPTEXT_CHECK(render_whole_sound(workspace));
  return sound_cached(workspace);
}

SoundSizeReport SizeReports::sound_cached(const SoundWorkspace& workspace) {
  const SoundDocument& document = workspace.document;
  // Run only when the cache has no sizes for this version. The figures of the render are read
  // afresh on each call, as a render can arrive without the document changing.
  const auto measure = [&] { return ops_sizes(document, document.lines().minified()); };
  SoundSizeReport report{.ops = sound_.get(document.version(), measure),
                         .sounds = document.result().groups.size(),
                         .patterns = document.result().patterns.size()};
  // The last render can be of an earlier version than the ops measured above. With none at all,
  // `pending` stays true.
  if (const SharedRender* last = workspace.renders.whole.last()) {
    const SoundRender& render = **last;
    const std::uint64_t channels = render.right ? 2 : 1;
    report.pending = false;
    // One second of mono at 44100 samples a second makes 44 + 44100 × 1 × 2 = 88244 bytes, and
    // stereo 176444.
    report.wav_bytes = wav_header_bytes + render.size() * channels * wav_sample_bytes;
    report.seconds = render.seconds();
    report.peak = render.peak;
  }
  return report;
}

}  // namespace quorvane
