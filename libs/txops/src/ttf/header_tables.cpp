// head, hhea, maxp, post and OS/2: what holds for the font as a whole.
#include <optext/numbers.h>
#include <optext/saturate.h>
#include <optext/words.h>

#include <cmath>

#include "sfnt.h"
#include "tables.h"

namespace txops::ttf {
namespace {

using optext::Bytes;

constexpr uint32_t head_magic = 0x5F0F3CF5;
// The last day of 2025, in seconds since 1904. A real date would change the bytes of every export.
constexpr uint64_t fixed_date = 3849984000;
// The stroke, in ems, of weight 400.
constexpr double regular_stroke = 0.0825;

// Characters whose presence sets a bit.
struct Range {
  unsigned bit;
  char32_t first, last;
};

constexpr Range unicode_ranges[] = {
    {0, 0x0000, 0x007F},   // Basic Latin
    {1, 0x0080, 0x00FF},   // Latin-1 Supplement
    {2, 0x0100, 0x017F},   // Latin Extended-A
    {3, 0x0180, 0x024F},   // Latin Extended-B
    {7, 0x0370, 0x03FF},   // Greek and Coptic
    {9, 0x0400, 0x04FF},   // Cyrillic
    {31, 0x2000, 0x206F},  // General Punctuation
    {33, 0x20A0, 0x20CF},  // Currency Symbols
    {35, 0x2100, 0x214F},  // Letterlike Symbols
};

constexpr Range code_pages[] = {
    {0, U'A', U'z'},      // 1252, Latin 1
    {1, 0x0100, 0x017F},  // 1250, Latin 2
    {2, 0x0400, 0x04FF},  // 1251, Cyrillic
    {3, 0x0370, 0x03FF},  // 1253, Greek
};

void write_coverage(Fields& out, std::size_t word_count, std::span<const Range> ranges,
                    const GlyphIds& char_glyphs) {
  std::vector<uint32_t> words(word_count);
  for (const Range& range : ranges) {
    if (char_glyphs.lower_bound(range.first) != char_glyphs.upper_bound(range.last)) {
      words[range.bit / 32] |= 1u << range.bit % 32;
    }
  }
  for (const uint32_t word : words) out.u32(word);
}

// The number that a version such as "v2.5 beta" begins with, as 16.16; 1 when there is none.
uint32_t font_revision(std::string_view version) {
  version = optext::trim(version);
  version.remove_prefix(std::min(version.find_first_not_of("vV"), version.size()));
  const auto words = optext::split_words(version);
  const double number = words.empty() ? 1 : optext::parse_double(words.front()).value_or(1);
  return optext::saturate<uint32_t>(std::round(std::min<double>(number, INT16_MAX) * 0x10000));
}

Bounds font_box(Glyphs glyphs) {
  Bounds box;
  for (const TtfGlyph& glyph : glyphs) {
    if (!glyph.empty()) box.add(glyph.box(), 0, 0);
  }
  return or_origin(box);
}

int64_t least_right_bearing(Glyphs glyphs) {
  std::optional<int64_t> least;
  for (const TtfGlyph& glyph : glyphs) {
    const int64_t bearing = glyph.advance - glyph.box().max_x;
    if (!glyph.empty()) least = std::min(bearing, least.value_or(bearing));
  }
  return least.value_or(0);
}

template <class Measure>
int64_t largest(Glyphs glyphs, Measure measure) {
  int64_t most = 0;
  for (const TtfGlyph& glyph : glyphs) most = std::max<int64_t>(most, measure(glyph));
  return most;
}

int64_t average_advance(Glyphs glyphs) {
  int64_t sum = 0, count = 0;
  for (const TtfGlyph& glyph : glyphs) {
    sum += glyph.advance;
    count += glyph.advance > 0;
  }
  return count > 0 ? sum / count : 0;
}

int64_t stroke_width(const Face& face) {
  return optext::saturate<int64_t>(std::round(face.pen_units()));
}

int64_t weight_class(const Face& face) {
  const double hundreds = face.pen_units() / static_cast<double>(face.em()) / regular_stroke * 4.0;
  return 100 * std::clamp(optext::saturate<int>(std::round(hundreds)), 1, 9);
}

void write_script_metrics(Fields& out, int64_t em, int64_t y_offset) {
  out.i16(3 * em / 5);  // XSize
  out.i16(3 * em / 5);  // YSize
  out.i16(0);           // XOffset
  out.i16(y_offset);
}

void write_line_metrics(Fields& out, const Face& face) {
  out.i16(face.ascent());
  out.i16(-face.descent());
  out.i16(0);  // The line gap.
}

}  // namespace

Bytes head_table_writer(Glyphs glyphs, const Face& face, std::string_view version,
                        bool long_offsets) {
  const Bounds box = font_box(glyphs);
  Fields out;
  out.u32(version_1_0);
  out.u32(font_revision(version));
  out.u32(0);  // checksumAdjustment, filled in once the file is whole
  out.u32(head_magic);
  out.u16(0x0003);  // flags: the baseline is at y = 0, the left side bearing point at x = 0
  out.u16(face.em());
  optext::push_be<uint64_t>(out.bytes, fixed_date);  // created
  optext::push_be<uint64_t>(out.bytes, fixed_date);  // modified
  for (const int32_t edge : {box.min_x, box.min_y, box.max_x, box.max_y}) out.i16(edge);
  out.u16(0);                  // macStyle
  out.u16(face.metrics.line);  // lowestRecPPEM: a pixel a cell
  out.i16(2);                  // fontDirectionHint
  out.i16(long_offsets);       // indexToLocFormat
  out.i16(0);                  // glyphDataFormat
  return std::move(out.bytes);
}

Bytes hhea_table_writer(Glyphs glyphs, const Face& face) {
  const Bounds box = font_box(glyphs);
  Fields out;
  out.u32(version_1_0);
  write_line_metrics(out, face);
  out.u16(largest(glyphs, [](const TtfGlyph& glyph) { return glyph.advance; }));
  out.i16(box.min_x);  // minLeftSideBearing
  out.i16(least_right_bearing(glyphs));
  out.i16(box.max_x);      // xMaxExtent
  out.i16(1);              // caretSlopeRise
  out.zeros(14);           // caretSlopeRun to metricDataFormat
  out.u16(glyphs.size());  // numberOfHMetrics
  return std::move(out.bytes);
}

Bytes maxp_table_writer(Glyphs glyphs) {
  Fields out;
  out.u32(version_1_0);
  out.u16(glyphs.size());
  // maxPoints and maxContours, then maxCompositePoints and maxCompositeContours.
  for (const bool simple : {true, false}) {
    for (const auto count : {&Totals::points, &Totals::contours}) {
      out.u16(largest(glyphs, [&](const TtfGlyph& glyph) {
        return glyph.components.empty() == simple ? glyph.totals.*count : 0;
      }));
    }
  }
  out.u16(2);     // maxZones
  out.zeros(12);  // maxTwilightPoints to maxSizeOfInstructions: there is no hinting
  out.u16(largest(glyphs, [](const TtfGlyph& glyph) { return std::ssize(glyph.components); }));
  out.u16(largest(glyphs, [](const TtfGlyph& glyph) { return glyph.totals.depth; }));
  return std::move(out.bytes);
}

Bytes post_table_writer(const Face& face) {
  Fields out;
  out.u32(0x00030000);                                      // version: no glyph names
  out.u32(0);                                               // italicAngle
  out.i16(-(std::max(face.descent(), face.units(1)) / 2));  // underlinePosition
  out.i16(stroke_width(face));                              // underlineThickness
  out.zeros(20);                                            // isFixedPitch to maxMemType1
  return std::move(out.bytes);
}

Bytes os2_table_writer(Glyphs glyphs, const GlyphIds& char_glyphs, const Face& face) {
  const int64_t em = face.em();
  Fields out;
  out.u16(4);  // version
  out.i16(average_advance(glyphs));
  out.u16(weight_class(face));
  out.u16(5);                                  // usWidthClass: medium
  out.u16(0);                                  // fsType: installable
  write_script_metrics(out, em, 3 * em / 20);  // ySubscript
  write_script_metrics(out, em, 7 * em / 20);  // ySuperscript
  out.i16(stroke_width(face));                 // yStrikeoutSize
  out.i16(face.units(face.metrics.x) / 2);     // yStrikeoutPosition
  out.zeros(12);                               // sFamilyClass and panose
  write_coverage(out, 4, unicode_ranges, char_glyphs);
  out.append(optext::as_bytes("NONE"));  // achVendID
  out.u16(0x00C0);                       // fsSelection: regular, typo metrics
  out.u16(char_glyphs.empty() ? 0 : char_glyphs.begin()->first);   // usFirstCharIndex
  out.u16(char_glyphs.empty() ? 0 : char_glyphs.rbegin()->first);  // usLastCharIndex
  write_line_metrics(out, face);
  out.u16(face.ascent());   // usWinAscent
  out.u16(face.descent());  // usWinDescent
  write_coverage(out, 2, code_pages, char_glyphs);
  out.i16(face.units(face.metrics.x));    // sxHeight
  out.i16(face.units(face.metrics.cap));  // sCapHeight
  out.u16(0);                             // usDefaultChar
  out.u16(U' ');                          // usBreakChar
  out.u16(0);                             // usMaxContext
  return std::move(out.bytes);
}

}  // namespace txops::ttf
