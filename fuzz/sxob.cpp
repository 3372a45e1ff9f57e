// A .sxob: decoded, loaded as a game loads it with its opening rendered, and encoded again.
#include <sxops/bank.h>
#include <sxops/binary.h>

#include "round_trip.h"
#include "short_sound.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  if (auto bank = sxops::binary::load(bytes)) {
    (void)fuzz::opening(std::move(*bank)).render(fuzz::sound_rate);
  }
  fuzz::check_binary_round_trip(bytes, sxops::binary::decode, sxops::binary::encode);
  return 0;
}
