// Paths as UTF-8 text. Nothing here touches the file system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// The last component, ignoring trailing separators; empty when there is none or it is "..".
std::string_view file_name(std::string_view path);

// What follows the file name's last dot. None without a dot, or when its only dot comes first.
std::optional<std::string_view> extension(std::string_view path);

// The extension with A to Z lower-cased; empty when there is none.
std::string lowercase_extension(std::string_view path);

// The path with its extension replaced or added. A path without a file name is returned as it is.
std::string with_extension(std::string_view path, std::string_view new_extension);

// The folder that holds the file; empty for a bare file name.
std::string_view parent_folder(std::string_view path);

// `path` inside `folder`, or `path` alone when it is absolute or the folder is empty.
std::string join_path(std::string_view folder, std::string_view path);

// Equal component by component: doubled separators and an inner "." make no difference.
bool same_path(std::string_view a, std::string_view b);

}  // namespace quorvane
