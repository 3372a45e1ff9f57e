// glyf, loca and hmtx: the glyphs' shapes, where each begins, and how far each advances.
#include <cstdlib>

#include "sfnt.h"
#include "tables.h"

namespace txops::ttf {
namespace {

using optext::Bytes;

constexpr uint8_t on_curve_flag = 0x01;
constexpr uint8_t repeat_flag = 0x08;
// The repeat count after a flag is one byte holding the run less one, so 255 stands for 256 equal
// flags.
constexpr std::size_t longest_repeat = 256;

// Marks the two arguments as 16-bit words and as an x, y offset rather than point numbers;
// write_components relies on both.
constexpr uint16_t word_offsets_flags = 0x0003;
constexpr uint16_t more_components_flag = 0x0020;
constexpr int composite_mark = -1;

// Short loca entries hold half the offset in 16 bits, so they reach 2 * 65535 = 131070 bytes.
constexpr std::size_t longest_for_short_offsets = 2 * UINT16_MAX;

// The steps along one axis, each in as few bytes as it takes.
struct Steps {
  uint8_t short_flag;
  // Read together with short_flag: beside it, the one-byte step is positive; alone, the position
  // repeats and no bytes are stored.
  uint8_t same_or_positive_flag;
  Fields out;
  int32_t position = 0;

  // Returns the flags that say how the step was written.
  uint8_t go_to(int32_t next) {
    const int32_t step = next - position;
    position = next;
    if (step == 0) return same_or_positive_flag;
    // Short steps store only their size, the sign being in the flags. From 10 to 310 is 300, two
    // bytes and no flag; on to 305 is -5, one byte 5 with short_flag alone.
    if (std::abs(step) > UINT8_MAX) {
      out.i16(step);
      return 0;
    }
    out.bytes.push_back(static_cast<uint8_t>(std::abs(step)));
    return step > 0 ? short_flag | same_or_positive_flag : short_flag;
  }
};

// Five equal flags become two bytes, the flag with its repeat bit set and then 4. No flag from
// write_contours uses 0x08 itself, so the bit is free to mark a run.
void write_flags(Bytes& out, const Bytes& flags) {
  for (std::size_t i = 0, run = 0; i < flags.size(); i += run) {
    run = 1;
    while (run < longest_repeat && i + run < flags.size() && flags[i + run] == flags[i]) ++run;
    out.push_back(run > 1 ? flags[i] | repeat_flag : flags[i]);
    if (run > 1) out.push_back(static_cast<uint8_t>(run - 1));
  }
}

// The flags, the x steps and the y steps must lie in three separate blocks, so each is gathered
// apart and appended at the end. The positions carry over between contours: a contour's first
// point is a step from the last point of the one before.
void write_contours(Fields& out, const outline::Outline& contours) {
  Bytes flags;
  Steps x{0x02, 0x10}, y{0x04, 0x20};
  for (const outline::Contour& contour : contours) {
    for (const outline::OutlinePoint& point : contour) {
      flags.push_back((point.on_curve ? on_curve_flag : 0) | x.go_to(point.x) | y.go_to(point.y));
    }
    // The index counts points across the whole glyph: contours of 4 and 3 points write 3 and 6.
    out.u16(flags.size() - 1);  // endPtsOfContours
  }
  out.u16(0);  // instructionLength
  write_flags(out.bytes, flags);
  out.append(x.out.bytes);
  out.append(y.out.bytes);
}

void write_components(Fields& out, const std::vector<TtfComponent>& components) {
  for (const TtfComponent& component : components) {
    out.u16(word_offsets_flags | (&component == &components.back() ? 0 : more_components_flag));
    out.u16(component.glyph);
    out.i16(component.x);
    out.i16(component.y);
  }
}

void write_glyph(Fields& out, const TtfGlyph& glyph) {
  const bool simple = glyph.components.empty();
  const Bounds box = glyph.box();
  out.i16(simple ? std::ssize(glyph.contours) : composite_mark);
  for (const int32_t edge : {box.min_x, box.min_y, box.max_x, box.max_y}) out.i16(edge);
  if (simple) {
    write_contours(out, glyph.contours);
  } else {
    write_components(out, glyph.components);
  }
  // Keeps each glyph's start even, which the halved short offsets need.
  out.align(2);
}

}  // namespace

OutlineTables glyf_table_writer(Glyphs glyphs) {
  Fields glyf, loca;
  // Holds one entry more than there are glyphs, since a glyph's length is the next offset less its
  // own. An empty glyph writes nothing and so repeats its offset.
  std::vector<std::size_t> offsets{0};
  for (const TtfGlyph& glyph : glyphs) {
    if (!glyph.empty()) write_glyph(glyf, glyph);
    offsets.push_back(glyf.bytes.size());
  }
  const bool long_offsets = glyf.bytes.size() > longest_for_short_offsets;
  for (const std::size_t offset : offsets) long_offsets ? loca.u32(offset) : loca.u16(offset / 2);
  return {std::move(glyf.bytes), std::move(loca.bytes), long_offsets};
}

Bytes hmtx_table_writer(Glyphs glyphs) {
  Fields out;
  for (const TtfGlyph& glyph : glyphs) {
    out.u16(glyph.advance);
    out.i16(glyph.box().min_x);
  }
  return std::move(out.bytes);
}

}  // namespace txops::ttf
