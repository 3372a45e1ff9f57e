// Size reports: a document's ops as a game would ship them, weighed against the conventional file
// of the same asset.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "documents/creature_document.h"
#include "documents/mesh_document.h"
#include "documents/pixels_document.h"
#include "documents/text_document.h"
#include "workspaces/cache.h"

namespace quorvane {

struct SoundWorkspace;

struct FormSize {
  std::uint64_t bytes = 0;
  std::uint64_t zipped = 0;

  // "2.0 KB (812 B zipped)"
  std::string with_zipped() const;
};

struct OpsSizes {
  std::uint64_t file_bytes = 0;      // As written, with its comments.
  FormSize text{};                   // The ops in effect alone.
  std::optional<FormSize> binary{};  // None while the document cannot be written in that form.

  // What is weighed: the smaller of the two zipped forms.
  std::uint64_t figure() const;
};

// A `whole` of 0 counts as 1.
double percent_of(std::uint64_t part, std::uint64_t whole);

// In each report, a conventional file that is too large to make counts as 0 bytes.

struct PixelSizeReport {
  OpsSizes ops;
  std::uint64_t png_bytes = 0;
  std::uint64_t op_count = 0;
  std::uint64_t colours = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;

  double percent_of_png() const { return percent_of(ops.figure(), png_bytes); }
};

struct MeshSizeReport {
  OpsSizes ops;
  std::uint64_t glb_bytes = 0;  // With one primitive and no texture.
  std::uint64_t corners = 0;
  std::uint64_t gpu_vertices = 0;
  std::uint64_t faces = 0;
  std::uint64_t triangles = 0;
};

struct SoundSizeReport {
  OpsSizes ops;
  std::uint64_t sounds = 0;
  std::uint64_t patterns = 0;
  bool pending = true;  // Nothing has been rendered yet, so the next three are 0.
  std::uint64_t wav_bytes = 0;
  double seconds = 0.0;
  float peak = 0.0f;
};

struct TextSizeReport {
  OpsSizes ops;
  std::uint64_t atlas_png_bytes = 0;  // Of every glyph at sizes 1 to 4.
  std::uint64_t glyphs = 0;
  std::uint64_t aliases = 0;
  std::uint64_t parts = 0;
  std::uint64_t kerning_pairs = 0;
  std::string atlas_left_out{};  // Why a font has no atlas, which then counts as 0 bytes.
};

struct CreatureStats {
  std::uint64_t file_bytes = 0;
  std::uint64_t glb_bytes = 0;  // Skinned, without its texture.
  std::uint64_t bones = 0;
  std::uint64_t corners = 0;
  std::uint64_t corners_on_two_bones = 0;
  std::uint64_t faces = 0;
  std::uint64_t triangles = 0;
};

// The report in a sentence or two.
std::string size_report_text(const PixelSizeReport& report);
std::string size_report_text(const MeshSizeReport& report);
std::string size_report_text(const SoundSizeReport& report);
std::string size_report_text(const TextSizeReport& report);
std::string size_report_text(const CreatureStats& stats);

// The zipped sizes last measured of each form of an image's ops, so that an edit that leaves the
// ops as they ship is not zipped again.
struct ZippedForms {
  Cache<std::uint64_t, Bytes> text;
  Cache<std::uint64_t, Bytes> binary;
};

// The reports of the five open documents, each of all its lines. A report is far too slow to make
// in every frame: it is made when it is first asked for and kept until its document changes.
class SizeReports {
 public:
  const PixelSizeReport& pixels(const PixelsDocument& document);
  // Null instead of a new report while a stroke is being drawn, which it would hold up.
  const PixelSizeReport* pixels_unless_drawing(const PixelsDocument& document);
  const MeshSizeReport& mesh(const MeshDocument& document);
  // While a field is dragged, the report made before the drag: a model's report can take longer
  // than its build and its picture together, and the drag would make one every frame.
  const MeshSizeReport& mesh_unless_dragging(const MeshDocument& document);
  const TextSizeReport& text(const TextDocument& document);
  // The same for a font: with an example font open, a report takes some tens of milliseconds.
  const TextSizeReport& text_unless_dragging(const TextDocument& document);
  const CreatureStats& creature(const CreatureDocument& document);

  // Renders the whole sound unless the workspace holds it, and fails when that does.
  Result<SoundSizeReport> sound(SoundWorkspace& workspace);
  // Never renders: the length, peak and .wav are those of the last whole render.
  SoundSizeReport sound_cached(const SoundWorkspace& workspace);

 private:
  Cache<PixelSizeReport> pixels_;
  // An edit that draws nothing new, such as a comment, keeps the image and the ops as they ship.
  Cache<std::uint64_t, pxops::Image> png_bytes_;
  ZippedForms pixel_forms_;
  Cache<MeshSizeReport> mesh_;
  Cache<TextSizeReport> text_;
  Cache<CreatureStats> creature_;
  Cache<OpsSizes> sound_;
};

}  // namespace quorvane
