// An MXOP text: parsed and its canonical text checked; when its ops make a modest mesh, built;
// and when that is small, triangulated and written as a .glb and a .mxob.
#include <mxops/binary.h>
#include <mxops/build.h>
#include <mxops/glb.h>

#include "mesh_size.h"
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto document = mxops::Document::parse(fuzz::as_text(data, size));
  fuzz::check_canonical_text(document);
  if (fuzz::mesh_bound(document).corners > fuzz::max_bound_corners) return 0;
  const mxops::Build build = document.build_with(document.lines.size());
  // Writing a .mxob builds again, to find the problems that it refuses.
  if (fuzz::mesh_corners(build) > fuzz::max_mesh_corners) return 0;
  (void)build.triangles();
  (void)mxops::glb::write(build, true);
  if (const auto bytes = mxops::write_mxob(document)) {
    const auto again = mxops::read_mxob(*bytes);
    if (!again) fuzz::broken("a written .mxob does not read back", again.error());
  }
  return 0;
}
