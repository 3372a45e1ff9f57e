// The project's own documents, embedded at build time: examples, references, starters, the icon.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace builtin {

struct File {
  std::string_view path;  // From the project's root, such as "docs/pxop.md".
  std::string_view content;
};

// Every embedded document, in the order of their paths.
std::span<const File> files();

// The content of the document at `path`. Throws std::out_of_range when none was embedded.
std::string_view file(std::string_view path);

// The code blocks of a built-in Markdown document that are marked as `language`.
std::vector<std::string_view> code_blocks(std::string_view path, std::string_view language);

// Every built-in document of a language such as "mxop": the code blocks of its reference
// (docs/mxop.md), then each embedded file that ends in .mxop.
std::vector<std::string_view> documents(std::string_view language);

}  // namespace builtin
