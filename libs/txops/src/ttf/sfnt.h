// The container of a TrueType file: big-endian fields, tables, and the directory that lists them.
#pragma once

#include <optext/bytes.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace txops::ttf {

inline constexpr uint32_t version_1_0 = 0x00010000;

// Appends fields to a table. A value beyond a 16-bit field takes the field's limit: what must be
// exact is checked before it is written.
struct Fields {
  optext::Bytes bytes;

  void u16(int64_t value) {
    optext::push_be<uint16_t>(bytes,
                              static_cast<uint16_t>(std::clamp<int64_t>(value, 0, UINT16_MAX)));
  }
  void i16(int64_t value) {
    optext::push_be<uint16_t>(
        bytes, static_cast<uint16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX)));
  }
  void u32(uint64_t value) { optext::push_be<uint32_t>(bytes, static_cast<uint32_t>(value)); }
  void zeros(std::size_t count) { bytes.resize(bytes.size() + count); }
  void align(std::size_t multiple) { zeros((multiple - bytes.size() % multiple) % multiple); }
  void append(optext::ByteView more) { optext::push_bytes(bytes, more); }

  // searchRange, entrySelector and rangeShift, for a binary search of at least one entry.
  void search_hints(std::size_t entries, std::size_t entry_size);
};

struct SfntTable {
  std::string_view tag;
  optext::Bytes bytes;
};

// The whole file, with its checksums. One of the tables is `head`.
optext::Bytes font_file_assembler(std::vector<SfntTable> tables);

}  // namespace txops::ttf
