/*
 * Holds one table of words and extensions per kind and answers lookups in both directions: from a
 * kind to its names, and from a word or path to its kind.
 */
#include "documents/workspace_kind.h"

#include <builtin/files.h>
#include <fmt/core.h>

#include "host/paths.h"

namespace quorvane {

const KindNames& names_of(WorkspaceKind kind) {
  // Rows stand in the order of the WorkspaceKind enumerators, because the kind's value is the
  // index.
  static constexpr std::array<KindNames, workspace_kinds.size()> names = {{
      {"pixels", "Pixels", "image", "pxop", "pxob"},
      {"mesh", "Mesh", "mesh", "mxop", "mxob"},
      {"sound", "Sound", "sound", "sxop", "sxob"},
      {"text", "Text", "font", "txop", "txob"},
      {"creature", "Creature", "creature", "cxop", ""},
  }};
  return names[static_cast<std::size_t>(kind)];
}

std::optional<WorkspaceKind> parse_workspace_kind(std::string_view word) {
  for (const WorkspaceKind kind : workspace_kinds) {
    if (names_of(kind).word == word) return kind;
  }
  return std::nullopt;
}

std::optional<WorkspaceKind> workspace_kind_of_path(std::string_view path) {
  const std::string ending = lowercase_extension(path);
  // Without this return, a path with no extension would match the creature's empty binary
  // extension.
  if (ending.empty()) return std::nullopt;
  for (const WorkspaceKind kind : workspace_kinds) {
    const KindNames& names = names_of(kind);
    if (ending == names.text_extension || ending == names.binary_extension) return kind;
  }
  return std::nullopt;
}

std::string_view format_reference(WorkspaceKind kind) {
  return builtin::file(fmt::format("docs/{}.md", names_of(kind).text_extension));
}

}  // namespace quorvane
