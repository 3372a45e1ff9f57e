// One frame of dragging a number of the mesh inspector over a model of 250,000 triangles: the edit,
// the picture of the 3D view, and the size summary that the toolbar and the inspector show.
#include <benchmark/benchmark.h>

#include "outputs/size_report.h"
#include "workspaces/mesh/edits.h"
#include "workspaces/mesh/workspace.h"
#include "workspaces/orbit_picture.h"

namespace quorvane {
namespace {

void field_drag_frame(benchmark::State& state) {
  MeshWorkspace mesh;
  load_mesh_document(mesh,
                     "mxop 1\nsphere 1 segments 9\nsubdivide 4\nnoise 0.2 0.9 seed 7 octaves 3\n"
                     "smooth\n",
                     std::nullopt);
  constexpr std::size_t noise_line = 3;
  OrbitPicture picture;
  SizeReports sizes;
  benchmark::DoNotOptimize(sizes.mesh(mesh.document));
  int frame = 0;
  for (auto _ : state) {
    mxops::Op op = *mesh.document.line(noise_line).op();
    *op.number_fields().front().value += ++frame % 2 ? 0.01f : -0.01f;
    set_mesh_op(mesh.document, noise_line, op, Gesture{"op fields", noise_line});
    const ViewSubject subject = mesh_view_subject(mesh.document);
    const ViewFrame view = view_frame(mesh.view, subject.fit, {820, 668}, 1);
    benchmark::DoNotOptimize(picture.redraw(subject, mesh.atlas, view.settings));
    benchmark::DoNotOptimize(sizes.mesh_unless_dragging(mesh.document).glb_bytes);
  }
}
BENCHMARK(field_drag_frame)->Name("editor/field_drag_250000")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane
