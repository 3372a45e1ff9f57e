// A .mxob: read, built, and written again.
#include <mxops/binary.h>
#include <mxops/build.h>

#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const optext::ByteView bytes(data, size);
  if (const auto document = mxops::read_mxob(bytes)) {
    (void)document->build_with(document->lines.size()).triangles();
  }
  fuzz::check_binary_round_trip(bytes, mxops::read_mxob, mxops::write_mxob);
  return 0;
}
