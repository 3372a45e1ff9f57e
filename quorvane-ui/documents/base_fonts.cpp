/*
 * Finds the bytes of the fonts that a font builds on. Loading follows the chain from one font to
 * the next through a folder and keeps each file's bytes in a map. The resolver handed to the
 * compiler looks in that map first and then among the built-in examples, so load comes before
 * resolving wherever the folder matters.
 */
#include "documents/base_fonts.h"

#include <builtin/files.h>

#include <utility>

#include "host/host.h"
#include "host/paths.h"

namespace quorvane {
namespace {

std::optional<Bytes> read_font(Host& host, std::string_view folder, std::string_view name) {
  for (const char* ending : {"txop", "txob"}) {
    Result<Bytes> bytes = host.read_file(join_path(folder, fmt::format("{}.{}", name, ending)));
    if (bytes) return std::move(*bytes);
  }
  return std::nullopt;
}

std::optional<Bytes> built_in_font(std::string_view name) {
  const std::string path = fmt::format("examples/{}.txop", name);
  for (const builtin::File& file : builtin::files()) {
    if (file.path == path) return Bytes(file.content.begin(), file.content.end());
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> base_font_name(const txops::Document& document) {
  for (const txops::ActiveLine& active : document.active_lines()) {
    if (const auto* use = active.line.op_as<txops::op::UseFont>()) return use->name;
  }
  return std::nullopt;
}

bool BaseFonts::load(Host& host, const std::string& name,
                     const std::optional<std::string>& folder) {
  Key key{name, folder};
  // Only the name and the folder are compared, so a file that changed on disk is not read again
  // while both stay the same.
  if (key_ == key) return false;
  key_ = std::move(key);
  // Done even without a folder: then nothing is read, and only built-in fonts resolve.
  loaded_fonts_.clear();
  // A font that is missing or wrong ends the chain in silence: the compiler will say so.
  for (std::optional next = name; folder && next && !loaded_fonts_.contains(*next);) {
    std::optional<Bytes> bytes = read_font(host, *folder, *next);
    if (!bytes) break;
    const Result<txops::Document> base = txops::Document::from_bytes(*bytes);
    // Kept even when it did not parse, so that the compiler meets the same bytes. Being in the map
    // also ends a chain that comes back to this font.
    loaded_fonts_.emplace(*next, std::move(*bytes));
    next = base ? base_font_name(*base) : std::nullopt;
  }
  return true;
}

std::optional<Bytes> BaseFonts::resolve_font(std::string_view name) const {
  const auto loaded = loaded_fonts_.find(name);
  return loaded != loaded_fonts_.end() ? loaded->second : built_in_font(name);
}

txops::Resolver BaseFonts::resolver() const {
  return [this](std::string_view name) { return resolve_font(name); };
}

}  // namespace quorvane
