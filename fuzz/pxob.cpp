// A .pxob: read, rendered, and written again.
#include <pxops/binary.h>
#include <pxops/render.h>

#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const optext::ByteView bytes(data, size);
  if (const auto document = pxops::read_pxob(bytes)) (void)document->render();
  fuzz::check_binary_round_trip(bytes, pxops::read_pxob, pxops::write_pxob);
  return 0;
}
