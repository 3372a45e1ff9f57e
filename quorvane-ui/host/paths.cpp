/*
 * Takes paths apart and joins them purely as text. A path is cut into views of its components, and
 * a result is either one of those views or the stretch from the path's start to the end of one,
 * which keeps the root, drive and separators as written. Returned views point into the caller's
 * text and must not outlive it.
 */
#include "host/paths.h"

#include <algorithm>
#include <vector>

#include "host/basics.h"

namespace quorvane {
namespace {

#ifdef _WIN32
constexpr bool on_windows = true;
#else
constexpr bool on_windows = false;
#endif

// The first one is what join_path inserts.
constexpr std::string_view separators = on_windows ? "\\/" : "/";

bool is_separator(char c) { return separators.find(c) != std::string_view::npos; }

bool is_absolute(std::string_view path) {
  // A drive is enough, so on Windows "C:notes.txt" counts as absolute too.
  const bool has_drive = on_windows && path.size() >= 2 && path[1] == ':';
  return has_drive || (!path.empty() && is_separator(path.front()));
}

// Views into `path`. A "." counts only at the very start.
std::vector<std::string_view> components(std::string_view path) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0; start < path.size();) {
    // Without a further separator the end is the path's size, and start then passes it and ends
    // the loop.
    const std::size_t end = std::min(path.find_first_of(separators, start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (!part.empty() && (part != "." || start == 0)) parts.push_back(part);
    start = end + 1;
  }
  return parts;
}

// The start of `path` through the end of `part`, which is a view into it.
std::string_view through(std::string_view path, std::string_view part) {
  return path.substr(0, static_cast<std::size_t>(part.data() - path.data()) + part.size());
}

}  // namespace

std::string_view file_name(std::string_view path) {
  const auto parts = components(path);
  if (parts.empty() || parts.back() == ".." || parts.back() == ".") return {};
  return parts.back();
}

std::optional<std::string_view> extension(std::string_view path) {
  const std::string_view name = file_name(path);
  const std::size_t dot = name.rfind('.');
  // A last dot with nothing after it gives an empty extension, not none, so with_extension turns
  // "a." into "a.png".
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  return name.substr(dot + 1);
}

std::string lowercase_extension(std::string_view path) {
  return ascii_lowercase(extension(path).value_or(""));
}

std::string with_extension(std::string_view path, std::string_view new_extension) {
  std::string_view stem = file_name(path);
  if (stem.empty()) return std::string(path);
  if (const auto old = extension(path)) stem.remove_suffix(old->size() + 1);
  // Cutting at the stem also drops trailing separators: "art/hero.png/" with "json" gives
  // "art/hero.json".
  return std::string(through(path, stem)).append(".").append(new_extension);
}

std::string_view parent_folder(std::string_view path) {
  const auto parts = components(path);
  if (parts.size() >= 2) return through(path, parts[parts.size() - 2]);
  // A lone component has no folder but perhaps a root: "/a.png" gives "/", "a.png" gives nothing.
  return path.substr(0, !path.empty() && is_separator(path.front()) ? 1 : 0);
}

std::string join_path(std::string_view folder, std::string_view path) {
  if (folder.empty() || is_absolute(path)) return std::string(path);
  std::string joined(folder);
  if (!is_separator(joined.back())) joined += separators.front();
  return joined.append(path);
}

bool same_path(std::string_view a, std::string_view b) {
  // The components of "/a" and "a" are equal, so the root is compared apart.
  return is_absolute(a) == is_absolute(b) && components(a) == components(b);
}

}  // namespace quorvane
