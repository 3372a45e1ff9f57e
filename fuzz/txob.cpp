// A .txob: decoded, compiled and drawn, and encoded again.
#include <txops/binary.h>
#include <txops/compile.h>

#include "round_trip.h"

// The drawing needs both the decoding and the compiling to succeed; the round-trip check gets the
// raw bytes whatever came of either.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const optext::ByteView bytes(data, size);
  if (const auto document = txops::binary::decode(bytes)) {
    if (const txops::Compiled font = txops::compile(*document)) (void)font->at(2);
  }
  fuzz::check_binary_round_trip(bytes, txops::binary::decode, txops::binary::encode);
  return 0;
}
