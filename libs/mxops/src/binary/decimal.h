// A number of a .mxob: its shortest decimal m × 10^p as the one varint zigzag(m) × 16 + (p + 8), so
// that what people type takes a byte or two. The varint 15 is an escape before the float's bits.
#pragma once

#include <optext/bytes.h>

namespace mxops::binary {

// -0 is written as 0.
void push_decimal(optext::Bytes& out, float value);

// The float nearest to the decimal, found with integers alone. Fails for a number that no op may
// hold.
float read_decimal(optext::ByteReader& in);

}  // namespace mxops::binary
