/*
 * Turns the size report of the workspace showing into a sentence and a closing remark.
 * word_size_report picks the report by workspace, and small helpers add a verdict where there is
 * something to compare with: a PNG for pixels, a .glb for a mesh. The creature's report gets no
 * closing.
 */
#include "commands/reports.h"

#include "host/byte_size.h"
#include "shell/app.h"

namespace quorvane {
namespace {

template <class Report>
ReportWording wording(const Report& report, std::string_view verdict = "") {
  // The verdict follows the full stop directly, so each caller supplies its own leading space or
  // line feed.
  return {size_report_text(report), fmt::format("\nThe file as written is {}.{}",
                                                byte_size_text(report.ops.file_bytes), verdict)};
}

ReportWording pixels_wording(const PixelSizeReport& report) {
  const double percent = report.percent_of_png();
  // The bounds are exclusive: exactly 100 already reads as close to the PNG, and exactly 150 as
  // far bigger.
  if (percent < 100) return wording(report, "\nThe ops are smaller than the PNG.");
  if (percent < 150) {
    return wording(report,
                   "\nThe ops are close to the PNG: worth it for an asset you will keep editing.");
  }
  return wording(report,
                 "\nThe ops are far bigger than the PNG: consider shipping this one as a bitmap.");
}

ReportWording mesh_wording(const MeshSizeReport& report) {
  return wording(report, fmt::format(" The ops are {:.1f}% of the .glb.",
                                     percent_of(report.ops.text.zipped, report.glb_bytes)));
}

ReportWording sound_wording(App& app) {
  const Result<SoundSizeReport> report = app.sizes.sound(app.sound);
  if (report) return wording(*report);
  // When the render fails, the error takes the sentence's place, while the closing is still worded
  // from the cached report.
  return {report.error(), wording(app.sizes.sound_cached(app.sound)).closing};
}

}  // namespace

ReportWording word_size_report(App& app) {
  switch (app.workspace) {
    case WorkspaceKind::Pixels: return pixels_wording(app.sizes.pixels(app.pixels.document));
    case WorkspaceKind::Mesh: return mesh_wording(app.sizes.mesh(app.mesh.document));
    case WorkspaceKind::Sound: return sound_wording(app);
    case WorkspaceKind::Text: return wording(app.sizes.text(app.text.document));
    case WorkspaceKind::Creature: break;
  }
  return {size_report_text(app.sizes.creature(app.creature.document)), ""};
}

}  // namespace quorvane
