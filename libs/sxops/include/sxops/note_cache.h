// The notes synthesized so far, kept between renders so that an edit remakes only what it touches.
#pragma once

#include <sxops/samples.h>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>

namespace sxops {

// One cache serves any bank, and never changes a sample of any render. It is not thread-safe: a
// render needs it to itself.
class NoteCache {
 public:
  static constexpr std::size_t default_capacity = std::size_t{1} << 30;

  // Everything that a note's samples depend on.
  struct Key {
    std::uint64_t fingerprint = 0;  // of the group and all that it places
    std::uint64_t ratio_bits = 0;
    std::optional<std::uint64_t> hold_bits{};
    std::uint32_t rate = 0;
    auto operator<=>(const Key&) const = default;
  };

  NoteCache() = default;
  // `capacity` is in bytes, entries and samples together.
  explicit NoteCache(std::size_t capacity) : capacity_(capacity) {}
  NoteCache(const NoteCache&) = delete;
  NoteCache& operator=(const NoteCache&) = delete;

  // The note, now marked as used, or null. Samples outlive their entry for whoever holds them.
  std::shared_ptr<const Samples> find(const Key& key);

  // Keeps a note, dropping the least recently used ones to make room. A note that is larger than
  // the whole cache is handed back without being kept.
  std::shared_ptr<const Samples> insert(const Key& key, Samples samples);

  // Drops the notes that neither this render nor the one before used.
  void end_render();

  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }
  // How many notes were ever made for this cache.
  std::uint64_t synthesized() const { return synthesized_; }

 private:
  struct Entry {
    Key key;
    std::shared_ptr<const Samples> samples;
    std::uint64_t generation;
  };
  using Entries = std::list<Entry>;

  void drop(Entries::iterator entry);

  Entries entries_;  // the least recently used first
  std::map<Key, Entries::iterator> by_key_;
  std::size_t capacity_ = default_capacity;
  std::size_t bytes_ = 0;
  std::uint64_t generation_ = 0;
  std::uint64_t synthesized_ = 0;
};

}  // namespace sxops
