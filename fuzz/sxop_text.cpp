// An SXOP text: parsed, its canonical text checked, compiled, the opening rendered, and stored as
// a .sxob.
#include <sxops/bank.h>
#include <sxops/binary.h>

#include "round_trip.h"
#include "short_sound.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto document = sxops::Document::parse(fuzz::as_text(data, size));
  fuzz::check_canonical_text(document);
  (void)fuzz::opening(sxops::compile(document)).render(fuzz::sound_rate);
  if (const auto bytes = sxops::binary::encode(document)) {
    const auto again = sxops::binary::decode(*bytes);
    if (!again) fuzz::broken("a written .sxob does not read back", again.error());
  }
  return 0;
}
