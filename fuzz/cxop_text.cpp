// A creature text: built, given its skin and written as a .glb.
#include <cxops/creature.h>
#include <cxops/glb.h>

#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const cxops::Creature creature = cxops::build_str(fuzz::as_text(data, size));
  (void)creature.triangles();
  (void)cxops::glb::write(creature);
  return 0;
}
