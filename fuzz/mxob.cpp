// A .mxob: read; when its ops make a modest mesh, built; and when that is small, triangulated and
// written again.
#include <mxops/binary.h>
#include <mxops/build.h>

#include "mesh_size.h"
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const optext::ByteView bytes(data, size);
  const auto document = mxops::read_mxob(bytes);
  if (!document || fuzz::mesh_bound(*document).corners > fuzz::max_bound_corners) return 0;
  const mxops::Build build = document->build_with(document->lines.size());
  // Writing builds again, to find the problems that it refuses.
  if (fuzz::mesh_corners(build) > fuzz::max_mesh_corners) return 0;
  (void)build.triangles();
  fuzz::check_binary_round_trip(bytes, mxops::read_mxob, mxops::write_mxob);
  return 0;
}
