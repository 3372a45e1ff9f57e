// An SXOP text: parsed, its canonical text checked, compiled, rendered and stored as a .sxob.
#include <sxops/bank.h>
#include <sxops/binary.h>

#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto document = sxops::Document::parse(fuzz::as_text(data, size));
  fuzz::check_canonical_text(document);
  // A low rate keeps long sounds quick; every path of the renderer still runs.
  (void)sxops::compile(document).render(2000);
  if (const auto bytes = sxops::binary::encode(document)) {
    const auto again = sxops::binary::decode(*bytes);
    if (!again) fuzz::broken("a written .sxob does not read back", again.error());
  }
  return 0;
}
