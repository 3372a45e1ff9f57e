// The five kinds of asset, and the words and file endings that go with each.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvane {

enum class WorkspaceKind : std::uint8_t { Pixels, Mesh, Sound, Text, Creature };

inline constexpr std::array workspace_kinds = {WorkspaceKind::Pixels, WorkspaceKind::Mesh,
                                               WorkspaceKind::Sound, WorkspaceKind::Text,
                                               WorkspaceKind::Creature};

// The order in which the user sees them listed.
inline constexpr std::array listed_workspace_kinds = {WorkspaceKind::Pixels, WorkspaceKind::Mesh,
                                                      WorkspaceKind::Creature, WorkspaceKind::Sound,
                                                      WorkspaceKind::Text};

struct KindNames {
  std::string_view word;              // In commands: "pixels".
  std::string_view name;              // In menus and replies: "Pixels".
  std::string_view noun;              // What a document is: "image".
  std::string_view text_extension;    // "pxop".
  std::string_view binary_extension;  // "pxob"; empty for the creature, which has no such form.
};

const KindNames& names_of(WorkspaceKind kind);

// By its exact word.
std::optional<WorkspaceKind> parse_workspace_kind(std::string_view word);

// By the text or binary extension, in any letter case.
std::optional<WorkspaceKind> workspace_kind_of_path(std::string_view path);

// The language's reference, as Markdown.
std::string_view format_reference(WorkspaceKind kind);

}  // namespace quorvane
