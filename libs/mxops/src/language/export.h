// The lines of a document that its exports keep.
#pragma once

#include <mxops/document.h>

#include <cstddef>
#include <vector>

namespace mxops {

// The indices of the op lines that are neither turned off nor in a block that is: one for each line
// of the export text.
std::vector<std::size_t> exported_lines(const Document& document);

}  // namespace mxops
