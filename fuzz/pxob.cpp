// A .pxob: read, and when it is small, rendered and written again.
#include <pxops/binary.h>
#include <pxops/render.h>

#include "picture_cost.h"
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const optext::ByteView bytes(data, size);
  const auto document = pxops::read_pxob(bytes);
  // Writing renders too, to find the problems that it refuses.
  if (!document || fuzz::picture_cost(*document) > fuzz::max_picture_cost) return 0;
  (void)document->render();
  const auto write = [](const pxops::Document& picture) { return pxops::write_pxob(picture); };
  fuzz::check_binary_round_trip(bytes, pxops::read_pxob, write);
  return 0;
}
