// cmap: which glyph draws each character.
#include "sfnt.h"
#include "tables.h"

namespace txops::ttf {
namespace {

using optext::Bytes;
using optext::Result;

// The 16-bit subtable stops short of this code, which its terminator takes. A character with
// exactly this code does not by itself call for the wide subtable.
constexpr char32_t last_16_bit_code = 0xFFFF;

// Consecutive characters, and the glyph of each.
struct Run {
  char32_t first;
  std::vector<uint32_t> ids;

  // `ids` must not be empty, or the subtraction wraps round; `runs_of` adds an id as soon as it
  // has opened a run.
  char32_t last() const { return first + static_cast<char32_t>(ids.size() - 1); }
  bool counts_up() const {
    return std::ranges::adjacent_find(ids, [](uint32_t a, uint32_t b) { return b != a + 1; }) ==
           ids.end();
  }
};

// The runs of characters below `end`; with `split_at_jumps`, of consecutive glyphs as well.
std::vector<Run> runs_of(const GlyphIds& char_glyphs, char32_t end, bool split_at_jumps) {
  std::vector<Run> runs;
  for (const auto& [character, id] : char_glyphs) {
    if (character >= end) break;
    // Characters 65, 66 and 68 give the runs 65-66 and 68. With `split_at_jumps`, glyphs 5 and 9
    // would part 65 from 66 as well.
    if (runs.empty() || character != runs.back().last() + 1 ||
        (split_at_jumps && id != runs.back().ids.back() + 1)) {
      runs.push_back({character});
    }
    runs.back().ids.push_back(id);
  }
  return runs;
}

// The subtable for 16-bit characters.
Result<Bytes> format_4(const GlyphIds& char_glyphs) {
  std::vector<Run> segments = runs_of(char_glyphs, last_16_bit_code, false);
  segments.push_back({last_16_bit_code, {0}});  // The format's terminator.

  Fields ends, starts, deltas, offsets, ids;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const Run& segment = segments[i];
    ends.u16(segment.last());
    starts.u16(segment.first);
    if (segment.counts_up()) {
      // A reader adds the delta modulo 65536, so a negative one may wrap: glyph 5 for character 65
      // is stored as 65476, and 65 + 65476 = 65541 comes back as 5.
      deltas.u16(static_cast<uint16_t>(segment.ids.front() - segment.first));
      offsets.u16(0);
    } else {
      deltas.u16(0);
      // The bytes from this entry to the segment's first id: the offsets from here on, then the
      // ids stored so far. With 3 segments, i = 1 and 4 bytes of ids that is 2 * 2 + 4 = 8. So
      // `ids` must directly follow `offsets` in the table.
      offsets.u16(2 * (segments.size() - i) + ids.bytes.size());
      for (const uint32_t id : segment.ids) ids.u16(id);
    }
  }
  // Seven 16-bit header fields and the pad make 16 bytes, four columns make 8 a segment. Every
  // offset is smaller than this length, so the check covers them too.
  const std::size_t length = 16 + 8 * segments.size() + ids.bytes.size();
  if (length > UINT16_MAX) {
    return optext::fail("the character map is too large for a TrueType font");
  }

  Fields out;
  out.u16(4);  // format
  out.u16(length);
  out.u16(0);                    // language
  out.u16(2 * segments.size());  // segCountX2
  out.search_hints(segments.size(), 2);
  out.append(ends.bytes);
  out.u16(0);  // reservedPad
  for (const Fields* column : {&starts, &deltas, &offsets, &ids}) out.append(column->bytes);
  return std::move(out.bytes);
}

// The subtable for all characters.
Bytes format_12(const GlyphIds& char_glyphs) {
  // A group stores only its first glyph and a reader counts on from there, hence the split at
  // jumps.
  const std::vector<Run> groups = runs_of(char_glyphs, UINT32_MAX, true);
  Fields out;
  out.u16(12);                       // format
  out.u16(0);                        // reserved
  out.u32(16 + 12 * groups.size());  // length
  out.u32(0);                        // language
  out.u32(groups.size());
  for (const Run& group : groups) {
    out.u32(group.first);
    out.u32(group.last());
    out.u32(group.ids.front());
  }
  return std::move(out.bytes);
}

struct Platform {
  uint16_t id, narrow_encoding, wide_encoding;
};
constexpr Platform unicode_platform{0, 3, 4};
constexpr Platform windows_platform{3, 1, 10};

}  // namespace

Result<Bytes> cmap_table_writer(const GlyphIds& char_glyphs) {
  OPTEXT_TRY(const Bytes narrow, format_4(char_glyphs));
  const bool needs_wide = char_glyphs.upper_bound(last_16_bit_code) != char_glyphs.end();
  const std::size_t records = needs_wide ? 4 : 2;
  const std::size_t narrow_start = 4 + 8 * records;

  Fields out;
  const auto record = [&](uint16_t platform, uint16_t encoding, std::size_t start) {
    out.u16(platform);
    out.u16(encoding);
    out.u32(start);
  };
  out.u16(0);  // version
  out.u16(records);
  // The format wants the records sorted by platform, then by encoding. Both platforms point at the
  // same subtables, which are stored once.
  for (const Platform& platform : {unicode_platform, windows_platform}) {
    record(platform.id, platform.narrow_encoding, narrow_start);
    if (needs_wide) record(platform.id, platform.wide_encoding, narrow_start + narrow.size());
  }
  out.append(narrow);
  if (needs_wide) out.append(format_12(char_glyphs));
  return std::move(out.bytes);
}

}  // namespace txops::ttf
