// The refusal of a document that has problems.
#pragma once

#include <optext/line_error.h>
#include <optext/result.h>

#include <span>

namespace optext {

// Fails with the first problem and the number of the others.
Result<void> require_no_problems(std::span<const LineError> problems);

}  // namespace optext
