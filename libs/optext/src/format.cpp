/*
 * Hands the type-erased arguments to {fmt}, which builds the string.
 */
#include <optext/format.h>

namespace optext {

std::string vformat(fmt::string_view pattern, fmt::format_args args) {
  return fmt::vformat(pattern, args);
}

}  // namespace optext
