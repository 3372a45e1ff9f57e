/*
 * Turns each size report into labelled rows for display, one `size_rows` overload per kind of
 * report. The overloads for documents with ops put their own counts first, then the shared rows
 * for the text form, then the binary form and the conventional file, strung together by `joined`.
 * Nothing is measured here: a figure that the report lacks is shown as words, a dash or an
 * ellipsis in its usual row, so the rows stay the same whatever state the document is in.
 */
#include "outputs/size_rows.h"

#include "host/byte_size.h"

namespace quorvane {
namespace {

// Stands for a binary form that cannot be written.
constexpr char unwritable[] = "— (fix the problems)";

// Keeps the order of the runs. The rows are copied, since the elements of an initializer list are
// const and cannot be moved from.
SizeRows joined(std::initializer_list<SizeRows> runs) {
  SizeRows rows;
  for (const SizeRows& run : runs) rows.insert(rows.end(), run.begin(), run.end());
  return rows;
}

SizeRows text_form_rows(const OpsSizes& ops) {
  return {{"File as written", byte_size_text(ops.file_bytes)},
          {"Ops as text", byte_size_text(ops.text.bytes)},
          {"…zipped", byte_size_text(ops.text.zipped)}};
}

// Gives two rows even when there is no binary form, the first saying why and the second a dash.
// The label comes from the caller because the extension differs by document.
SizeRows binary_form_rows(const OpsSizes& ops, const char* label) {
  return {{label, ops.binary ? byte_size_text(ops.binary->bytes) : unwritable},
          {"…zipped", ops.binary ? byte_size_text(ops.binary->zipped) : "—"}};
}

// Goes by the reason and not by a size of 0. The third string, which most rows go without,
// explains the row.
SizeRow atlas_row(const TextSizeReport& report) {
  constexpr char label[] = "PNG atlas, sizes 1–4";
  if (report.atlas_left_out.empty()) return {label, byte_size_text(report.atlas_png_bytes)};
  return {label, "left out", "Too large to make: doc.report says why"};
}

}  // namespace

SizeRows size_rows(const PixelSizeReport& report) {
  return joined(
      {{{"Image", fmt::format("{}×{}, {} colours", report.width, report.height, report.colours)},
        {"Ops", std::to_string(report.op_count)}},
       text_form_rows(report.ops),
       binary_form_rows(report.ops, "Ops as .pxob"),
       {{"Best PNG", byte_size_text(report.png_bytes)}}});
}

SizeRows size_rows(const MeshSizeReport& report) {
  // The four counts differ even for a plain shape. A cube with hard edges, one material that shows
  // its front alone and no texture has 8 corners, 6 faces and 12 triangles, but 24 vertices, as
  // each corner is split among three faces.
  const SizeRows counts = {
      {"Vertices", std::to_string(report.gpu_vertices),
       "What the GPU gets. A corner is split where the faces meeting at it differ: a hard edge "
       "(normals), a texture seam (coordinates), a colour or a material"},
      {"Corners", std::to_string(report.corners),
       "The distinct points of the surface, where its faces meet: the true (topological) vertices"},
      {"Faces", std::to_string(report.faces),
       "Polygons, as the ops build them (subdivision works on these)"},
      {"Triangles", std::to_string(report.triangles),
       "As drawn: a face whose material shows both sides (cull none) counts twice"}};
  return joined({counts,
                 text_form_rows(report.ops),
                 binary_form_rows(report.ops, "Ops as .mxob"),
                 {{"As .glb", byte_size_text(report.glb_bytes)}}});
}

SizeRows size_rows(const SoundSizeReport& report) {
  // Hides the zeros that a report holds before the first render, which would otherwise read as a
  // silent sound of no length.
  const auto rendered = [&](std::string figure) { return report.pending ? "…" : figure; };
  const std::optional<FormSize>& binary = report.ops.binary;
  // Here the binary form takes a single row, with its zipped size in brackets, where the other
  // documents give it two.
  return joined({{{"Length", rendered(fmt::format("{:.2f} s", report.seconds))},
                  {"Peak", rendered(fmt::format("{:.2f}", report.peak))}},
                 text_form_rows(report.ops),
                 {{"Ops as .sxob", binary ? binary->with_zipped() : unwritable},
                  {"As 16-bit .wav", rendered(byte_size_text(report.wav_bytes))}}});
}

SizeRows size_rows(const TextSizeReport& report) {
  return joined({{{"Glyphs", fmt::format("{} + {} aliases", report.glyphs, report.aliases)},
                  {"Parts", std::to_string(report.parts)},
                  {"Kerning pairs", std::to_string(report.kerning_pairs)}},
                 text_form_rows(report.ops),
                 binary_form_rows(report.ops, "Ops as .txob"),
                 {atlas_row(report)}});
}

// The stats of a creature hold no ops sizes, so its file is listed as written, beside the .glb,
// and the shared rows are not used.
SizeRows size_rows(const CreatureStats& stats) {
  return {{"Bones", std::to_string(stats.bones)},
          {"Corners", std::to_string(stats.corners)},
          {"…on two bones", std::to_string(stats.corners_on_two_bones)},
          {"Faces", std::to_string(stats.faces)},
          {"Triangles", std::to_string(stats.triangles)},
          {"File as written", byte_size_text(stats.file_bytes)},
          {"As .glb", byte_size_text(stats.glb_bytes)}};
}

// Two short labels made from the same stats as the rows, such as "12 triangles" and "3 bones ·
// .glb 2.0 KB".
CreatureStatus creature_status_labels(const CreatureStats& stats) {
  return {fmt::format("{} triangles", stats.triangles),
          fmt::format("{} bones · .glb {}", stats.bones, byte_size_text(stats.glb_bytes))};
}

}  // namespace quorvane
