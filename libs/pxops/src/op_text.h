// The way from an op back through its text.
#pragma once

#include <pxops/parse.h>

namespace pxops {

// The parser's verdict on an op that it did not make: one read from a .pxob, or built or moved by
// an editor.
Result<void> check_as_text(const Op& op);

}  // namespace pxops
