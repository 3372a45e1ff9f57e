// A value that is made again only when its key changes.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace quorvane {

// The key is a document's version or revision, or any comparable record that holds one:
//
//   const SizeReport& report = cache.get(document.version(), [&] { return measure(document); });
template <class Value, class Key = std::uint64_t>
class Cache {
 public:
  // The reference lasts until the cache is next filled or cleared.
  template <class Make>
  const Value& get(const Key& key, Make&& make) {
    if (const Value* held = find(key)) return *held;
    clear();
    return store(key, make());
  }

  // Null unless the value was made for this key.
  const Value* find(const Key& key) const {
    return entry_ && entry_->first == key ? &entry_->second : nullptr;
  }

  // The value for whatever key it was made; null when there is none.
  const Value* last() const { return entry_ ? &entry_->second : nullptr; }

  const Value& store(Key key, Value value) {
    return entry_.emplace(std::move(key), std::move(value)).second;
  }

  void clear() { entry_.reset(); }

 private:
  std::optional<std::pair<Key, Value>> entry_;
};

}  // namespace quorvane
