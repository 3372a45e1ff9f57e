// One frame of orbiting a model in the editor's 3D view, at the size it has in a new window.
#include <benchmark/benchmark.h>

#include "workspaces/mesh/workspace.h"
#include "workspaces/orbit_picture.h"

namespace quorvane {
namespace {

// 20,000 triangles, with the wireframe on.
void orbit_frame(benchmark::State& state) {
  MeshWorkspace mesh;
  load_mesh_document(mesh, "sphere 1 segments 50\nnoise 0.1 0.4\nsmooth\n", std::nullopt);
  OrbitPicture picture;
  for (auto _ : state) {
    orbit(mesh.view, 3, 0);
    const ViewSubject subject = mesh_view_subject(mesh.document);
    const ViewFrame frame = view_frame(mesh.view, subject.fit, {820, 668}, 1);
    benchmark::DoNotOptimize(picture.redraw(subject, mesh.atlas, frame.settings));
  }
}
BENCHMARK(orbit_frame)->Name("editor/orbit_20000")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane
