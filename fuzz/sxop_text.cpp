// An SXOP text: parsed, its canonical text checked and compiled; and when it is small, its opening
// rendered and stored as a .sxob.
#include <sxops/bank.h>
#include <sxops/binary.h>

#include "round_trip.h"
#include "short_sound.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto document = sxops::Document::parse(fuzz::as_text(data, size));
  fuzz::check_canonical_text(document);
  sxops::Bank bank = sxops::compile(document);
  if (fuzz::sound_size(bank) > fuzz::max_sound_size) return 0;
  (void)fuzz::opening(std::move(bank)).render(fuzz::sound_rate);
  if (const auto bytes = sxops::binary::encode(document)) {
    const auto again = sxops::binary::decode(*bytes);
    if (!again) fuzz::broken("a written .sxob does not read back", again.error());
  }
  return 0;
}
