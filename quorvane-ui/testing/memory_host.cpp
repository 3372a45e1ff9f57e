/*
 * Keeps files in a map from canonical path to content and answers the host's calls from plain
 * fields. Each path goes through canonical before a lookup, so different spellings of one path
 * meet at one key.
 */
#include "testing/memory_host.h"

#include <filesystem>
#include <utility>

namespace quorvane {
namespace {

// An absolute path replaces the root it is joined to, and a relative one is put under it:
// "a//b/../c" becomes "/a/c".
std::string canonical(const std::string& path) {
  return (std::filesystem::path("/") / path).lexically_normal().generic_string();
}

}  // namespace

void MemoryHost::put_file(const std::string& path, std::string_view content) {
  files[canonical(path)] = content;
}

const std::string& MemoryHost::file(const std::string& path) const {
  return files.at(canonical(path));
}

Result<Bytes> MemoryHost::read_file(const std::string& path) {
  // Failed reads count too.
  ++reads;
  if (is_folder(path)) return fail("Is a directory");
  if (!file_exists(path)) return fail("No such file or directory");
  // Folders were turned away above, so the key exists and the lookup cannot throw.
  const std::string& content = file(path);
  return Bytes(content.begin(), content.end());
}

Result<void> MemoryHost::write_file(const std::string& path, ByteSpan bytes) {
  if (is_folder(path)) return fail("Is a directory");
  if (read_only.contains(canonical(path))) return fail("Permission denied");
  put_file(path, as_text(bytes));
  return {};
}

bool MemoryHost::file_exists(const std::string& path) {
  return files.contains(canonical(path)) || is_folder(path);
}

std::optional<std::string> MemoryHost::canonical_path(const std::string& path) {
  if (!file_exists(path)) return std::nullopt;
  return canonical(path);
}

Result<void> MemoryHost::play_sound(Voice voice) {
  if (sound_error) return fail("{}", *sound_error);
  playing = std::move(voice);
  return {};
}

std::optional<PlaybackPosition> MemoryHost::playback_position() {
  if (!playing) return std::nullopt;
  return PlaybackPosition{playing->tag, playing->start};
}

bool MemoryHost::offer_render_job(const RenderJobSpec& job) {
  if (takes_render_jobs) render_jobs.push_back(job);
  return takes_render_jobs;
}

std::vector<FinishedRender> MemoryHost::take_finished_renders() {
  return std::exchange(finished_renders, {});
}

bool MemoryHost::is_folder(const std::string& path) const {
  // The closing slash keeps "/ab" from making "/a" a folder. Keys are sorted, so the first one not
  // below the prefix settles it.
  const std::string prefix = canonical(path + "/");
  const auto inside = files.lower_bound(prefix);
  return inside != files.end() && inside->first.starts_with(prefix);
}

}  // namespace quorvane
