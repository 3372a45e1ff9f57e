/*
 * Joins finished tables into one font file: a header, a directory sorted by tag, then the data.
 * The `head` table must arrive with its adjustment field zero, because its own checksum and that
 * of the whole file are taken over that zero before the adjustment is written in.
 */
#include "sfnt.h"

#include <bit>

namespace txops::ttf {
namespace {

constexpr std::size_t record_size = 16;
constexpr std::size_t adjustment_offset = 8;  // Within `head`.
constexpr uint32_t whole_file_checksum = 0xB1B0AFBA;

// The sum of the big-endian words, the last one filled with zeros.
uint32_t checksum(optext::ByteView bytes) {
  uint32_t sum = 0;
  // Byte 0 of each word shifts by 24 and byte 3 by 0; the sum wraps at 32 bits, as the format
  // expects.
  for (std::size_t i = 0; i < bytes.size(); ++i) sum += uint32_t{bytes[i]} << (24 - i % 4 * 8);
  return sum;
}

}  // namespace

void Fields::search_hints(std::size_t entries, std::size_t entry_size) {
  // Ten entries of 16 bytes give a power of 8, so 128, 3 and 32 are written.
  const std::size_t power = std::bit_floor(entries);
  u16(power * entry_size);
  u16(std::countr_zero(power));
  u16((entries - power) * entry_size);
}

optext::Bytes font_file_assembler(std::vector<SfntTable> tables) {
  std::ranges::sort(tables, {}, &SfntTable::tag);
  Fields file, data;
  file.u32(version_1_0);
  file.u16(tables.size());
  file.search_hints(tables.size(), record_size);

  // Offsets count from the start of the file: ten tables put the data at 12 + 160 = 172.
  const std::size_t data_start = file.bytes.size() + tables.size() * record_size;
  std::size_t head_start = 0;
  for (const SfntTable& table : tables) {
    const std::size_t start = data_start + data.bytes.size();
    if (table.tag == "head") head_start = start;
    file.append(optext::as_bytes(table.tag));
    file.u32(checksum(table.bytes));
    file.u32(start);
    // The length leaves out the padding that align adds afterwards to start the next table on a
    // multiple of four.
    file.u32(table.bytes.size());
    data.append(table.bytes);
    data.align(4);
  }
  file.append(data.bytes);

  Fields adjustment;
  adjustment.u32(whole_file_checksum - checksum(file.bytes));
  std::ranges::copy(adjustment.bytes, &file.bytes[head_start + adjustment_offset]);
  return std::move(file.bytes);
}

}  // namespace txops::ttf
