/*
 * Sums up a list of line errors as one result: success when it is empty, otherwise a failure that
 * quotes the first and counts the rest.
 */
#include <optext/format.h>
#include <optext/problems.h>

namespace optext {

Result<void> require_no_problems(std::span<const LineError> problems) {
  if (problems.empty()) return {};
  const std::size_t others = problems.size() - 1;
  return fail("fix the problems first ({}{})", problems.front().text(),
              others > 0 ? optext::format(", and {} more", others) : "");
}

}  // namespace optext
