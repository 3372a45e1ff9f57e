/*
 * Keeps one texture atlas in step with where it comes from. A refresh picks one of two sources:
 * the open pixels document, compared by its version, or a file on disk, compared by its bytes.
 * Both routes return early while the source is unchanged and otherwise end in store, which
 * replaces the path, the source and the atlas or error together and moves the change count.
 * Whatever is keyed on that count is therefore made again only after a store or a clear.
 */
#include "workspaces/atlas_cache.h"

#include <pxops/load.h>

#include <algorithm>
#include <utility>

#include "host/host.h"
#include "host/out_of_memory.h"
#include "host/paths.h"

namespace quorvane {
namespace {

mxops::Atlas atlas_of(const pxops::Image& image, std::span<const pxops::Region> regions) {
  // The clamp comes before the cast, or -3 would turn into 4294967293 instead of 0.
  const auto at_least_0 = [](std::int32_t n) { return static_cast<std::uint32_t>(std::max(n, 0)); };
  mxops::Atlas atlas{.rgba = image.rgba(), .width = image.width, .height = image.height};
  for (const pxops::Region& region : regions) {
    atlas.regions.push_back({region.name, at_least_0(region.x), at_least_0(region.y),
                             at_least_0(region.w), at_least_0(region.h)});
  }
  return atlas;
}

Result<mxops::Atlas> atlas_of_render(const pxops::Render& render) {
  // Only an evaluation that ran out of memory leaves no image.
  if (render.image.pixels.empty() && !render.problems.empty()) {
    return fail("{}", render.problems.front().message);
  }
  return atlas_of(render.image, render.regions);
}

Result<mxops::Atlas> atlas_of_file(ByteSpan bytes) {
  OPTEXT_TRY(const pxops::Asset asset, pxops::load(bytes));
  return atlas_of(asset.image, asset.regions);
}

template <class Make>
Result<mxops::Atlas> unless_out_of_memory(Make make) {
  // Two results are nested here: the outer one fails when memory ran out, and the inner one is
  // whatever `make` returned.
  OPTEXT_TRY(Result<mxops::Atlas> made, catch_out_of_memory(make));
  return made;
}

bool is_same_file(Host& host, const std::string& a, const std::string& b) {
  const std::optional<std::string> canonical_a = host.canonical_path(a);
  const std::optional<std::string> canonical_b = host.canonical_path(b);
  return canonical_a && canonical_b ? canonical_a == canonical_b : same_path(a, b);
}

}  // namespace

bool AtlasCache::refresh(const std::optional<std::string>& texture,
                         const std::optional<std::string>& document_path,
                         const PixelsDocument& pixels, Host& host, double now) {
  if (!texture) {
    // Once cleared there is no path, so later calls without a texture leave the count still.
    if (path_) clear();
    return false;
  }
  const std::string path = join_path(document_path ? parent_folder(*document_path) : "", *texture);
  if (pixels.path() && is_same_file(host, *pixels.path(), path)) {
    follow_document(path, pixels);
    return false;
  }
  follow_file(path, host, now);
  return true;
}

std::optional<mxops::preview::Texture> AtlasCache::texture(
    std::span<const std::string> region_names) const {
  if (!atlas_) return std::nullopt;
  return mxops::preview::Texture{*atlas_, region_names};
}

void AtlasCache::clear() {
  const std::uint64_t changes = changes_ + 1;
  *this = {};
  // The assignment above zeroes every field. Carrying the count on, say from 5 to 6, keeps a key
  // taken earlier from matching again.
  changes_ = changes;
}

void AtlasCache::follow_document(const std::string& path, const PixelsDocument& pixels) {
  const auto* held = std::get_if<PixelsVersion>(&source_);
  // A failed render is held by its version too, so it is not tried again until the document
  // changes.
  if (path_ == path && held && held->version == pixels.version()) return;
  store(path, PixelsVersion{pixels.version()},
        unless_out_of_memory([&] { return atlas_of_render(pixels.result()); }));
}

void AtlasCache::follow_file(const std::string& path, Host& host, double now) {
  const bool same_file = path_ == path;
  // After a read at 10.0, a call at 10.5 returns and one at 11.0 reads. A time before the last
  // read, such as forced_read, reads at once.
  if (same_file && read_at_ && now >= *read_at_ && now < *read_at_ + atlas_read_period) return;
  read_at_ = now;

  Result<Bytes> bytes = host.read_file(path);
  if (!bytes) {
    // A missing file is reported once, not once a period. Its empty source matches no bytes, so
    // the next read that succeeds is loaded.
    if (!same_file || !error_) store(path, {}, fail("{}", bytes.error()));
    return;
  }
  const auto* held = std::get_if<Bytes>(&source_);
  if (same_file && held && *held == *bytes) return;
  // This has to finish before the bytes are moved into the source below.
  Result<mxops::Atlas> loaded = unless_out_of_memory([&] { return atlas_of_file(*bytes); });
  store(path, std::move(*bytes), std::move(loaded));
}

void AtlasCache::store(const std::string& path, Source source, Result<mxops::Atlas> result) {
  path_ = path;
  source_ = std::move(source);
  // Both are dropped before one is set, so that the two are never held together.
  atlas_.reset();
  error_.reset();
  if (result) {
    // Each store makes a new object, so a holder of the earlier pointer keeps an unchanged atlas.
    atlas_ = std::make_shared<const mxops::Atlas>(std::move(*result));
  } else {
    error_ = fmt::format("the texture {}: {}", path, result.error());
  }
  ++changes_;
}

}  // namespace quorvane
