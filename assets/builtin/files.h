// The project's own documents, embedded at build time: examples, references, starters, the icon.
#pragma once

#include <span>
#include <string_view>

namespace builtin {

struct File {
  std::string_view path;  // From the project's root, such as "docs/pxop.md".
  std::string_view content;
};

// Every embedded document, in the order of their paths.
std::span<const File> files();

// The content of the document at `path`. Throws std::out_of_range when none was embedded.
std::string_view file(std::string_view path);

}  // namespace builtin
