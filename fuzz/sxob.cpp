// A .sxob: decoded and loaded as a game loads it; and when it is small, its opening rendered and
// the file encoded again.
#include <sxops/bank.h>
#include <sxops/binary.h>

#include "round_trip.h"
#include "short_sound.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  auto bank = sxops::binary::load(bytes);
  if (bank && fuzz::sound_size(*bank) > fuzz::max_sound_size) return 0;
  if (bank) (void)fuzz::opening(std::move(*bank)).render(fuzz::sound_rate);
  fuzz::check_binary_round_trip(bytes, sxops::binary::decode, sxops::binary::encode);
  return 0;
}
