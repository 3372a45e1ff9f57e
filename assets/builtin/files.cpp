/*
 * Looks documents up by a linear scan of the embedded list and returns views into their content,
 * so no text is copied, and a language without a reference under docs/ makes documents() throw
 * through code_blocks() and file().
 */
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

std::vector<std::string_view> code_blocks(std::string_view path, std::string_view language) {
  const std::string fence = "```" + std::string(language) + '\n';
  std::vector<std::string_view> blocks;
  std::string_view rest = file(path);
  for (auto at = rest.find(fence); at != rest.npos; at = rest.find(fence)) {
    rest.remove_prefix(at + fence.size());
    // Without a closing fence, find gives npos and the block runs to the document's end.
    blocks.push_back(rest.substr(0, rest.find("```")));
  }
  return blocks;
}

std::vector<std::string_view> documents(std::string_view language) {
  std::vector<std::string_view> found =
      code_blocks("docs/" + std::string(language) + ".md", language);
  const std::string extension = '.' + std::string(language);
  for (const File& embedded : files()) {
    if (embedded.path.ends_with(extension)) found.push_back(embedded.content);
  }
  return found;
}

}  // namespace builtin
