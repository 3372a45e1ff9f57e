#include <builtin/files.h>

#include <stdexcept>
#include <string>

namespace builtin {

std::string_view file(std::string_view path) {
  for (const File& embedded : files()) {
    if (embedded.path == path) return embedded.content;
  }
  throw std::out_of_range("no built-in file " + std::string(path));
}

}  // namespace builtin
