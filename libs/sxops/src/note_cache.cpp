#include <sxops/note_cache.h>

namespace sxops {
namespace {

// A generous figure for an entry's list node, map node, shared block and allocator headers.
constexpr std::size_t entry_bytes = 384;

std::size_t cost(const Samples& samples) {
  const std::size_t right = samples.right ? samples.right->capacity() : 0;
  return entry_bytes + (samples.left.capacity() + right) * sizeof(float);
}

}  // namespace

std::shared_ptr<const Samples> NoteCache::find(const Key& key) {
  const auto found = by_key_.find(key);
  if (found == by_key_.end()) return nullptr;
  entries_.splice(entries_.end(), entries_, found->second);
  found->second->generation = generation_;
  return found->second->samples;
}

std::shared_ptr<const Samples> NoteCache::insert(const Key& key, Samples samples) {
  ++synthesized_;
  samples.left.shrink_to_fit();
  if (samples.right) samples.right->shrink_to_fit();
  const std::size_t needed = cost(samples);
  auto note = std::make_shared<const Samples>(std::move(samples));
  if (needed > capacity_) return note;

  if (const auto old = by_key_.find(key); old != by_key_.end()) drop(old->second);
  while (bytes_ > capacity_ - needed) drop(entries_.begin());

  // Both nodes exist before either is relied on, so running out of memory leaves the cache sound.
  Entries entry{{key, note, generation_}};
  by_key_.emplace(key, entry.begin());
  entries_.splice(entries_.end(), entry);
  bytes_ += needed;
  return note;
}

void NoteCache::end_render() {
  while (!entries_.empty() && entries_.front().generation + 1 < generation_) drop(entries_.begin());
  ++generation_;
}

void NoteCache::drop(Entries::iterator entry) {
  bytes_ -= cost(*entry->samples);
  by_key_.erase(entry->key);
  entries_.erase(entry);
}

}  // namespace sxops
