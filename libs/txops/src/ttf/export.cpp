/*
 * Turns a font into the bytes of a TrueType file, with a report of its size and a list of
 * warnings. The options and the font's metrics first give a face, whose pen and units per cell the
 * later steps share. The glyph set is built for that face, and the warnings, the kerning pairs and
 * the tables are then worked out from the set. Uneven digits and clipped ink only add a warning,
 * while missing metrics or a pen out of range end the export.
 */
#include <optext/numbers.h>
#include <optext/utf8.h>
#include <optext/words.h>
#include <txops/ttf.h>

#include "sfnt.h"
#include "tables.h"

namespace txops::ttf {
namespace {

using optext::Bytes;
using optext::Result;

constexpr int32_t max_units_per_em = 16384;
constexpr int32_t max_units_per_cell = 100;

Result<Face> face_of(const Font& font, const Options& options) {
  if (font.metrics.line <= 0) return optext::fail("the font's line is 0: it needs metrics");
  const double pen = options.pen.value_or(default_pen(font));
  // Written as a negated range so that a pen that is not a number fails too.
  if (!(pen >= min_pen && pen <= max_pen)) {
    return optext::fail("the pen is {} cells: it goes from {} to {}", optext::number_text(pen),
                        optext::number_text(min_pen), optext::number_text(max_pen));
  }
  // Whole units, as many as keep the line within the em limit: a line of 200 cells gives 16384 /
  // 200 = 81, one of 20 gives 819, cut to 100. A line above 16384 gives 0, which is raised to 1.
  return Face{font.metrics, pen, options.square_pen,
              std::clamp(max_units_per_em / font.metrics.line, 1, max_units_per_cell)};
}

// Blank text counts as none. The result is an untrimmed view into `text` or `fallback`, so
// whichever it shows must outlive it.
std::string_view text_or(const std::optional<std::string>& text, std::string_view fallback) {
  return text && !optext::trim(*text).empty() ? *text : fallback;
}

void warn_of_uneven_digits(const Font& font, std::vector<std::string>& warnings) {
  std::set<uint32_t> advances;
  std::vector<std::string> digits;
  for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
    if (const auto advance = font.advance(digit)) {
      advances.insert(*advance);
      digits.push_back(optext::format("{}:{}", optext::encode_utf8(digit), *advance));
    }
  }
  if (advances.size() <= 1) return;
  warnings.push_back(
      optext::format("the digits are not tabular (char:advance {}): numbers that change will move",
                     optext::join(digits, " ")));
}

void warn_of_clipped_ink(const Font& font, const GlyphSet& set, const Face& face,
                         std::vector<std::string>& warnings) {
  std::u32string clipped;
  for (const auto& [character, id] : set.glyph_ids) {
    const Bounds& ink = set.glyphs[id].bbox;
    // An alias shares its target's glyph, so it would only list the same ink again.
    if (ink.empty() || std::holds_alternative<Alias>(font.glyphs.at(character))) continue;
    // The descent counts downwards, hence the minus. Ink that just reaches either limit is not
    // listed.
    if (ink.max_y > face.ascent() || ink.min_y < -face.descent()) clipped.push_back(character);
  }
  if (clipped.empty()) return;
  warnings.push_back(optext::format(
      "ink above the line's ascent or below its descent, which Windows (GDI) would clip: {}",
      optext::encode_utf8(clipped)));
}

Result<Bytes> write_file(const GlyphSet& set, const Face& face, std::span<const KernPair> kerning,
                         const Options& options) {
  const std::string_view version = text_or(options.version, default_version);
  // Written before the list below, because `head` records which size of offset `loca` uses, and
  // that comes with the outlines.
  OutlineTables outlines = glyf_table_writer(set.glyphs);
  OPTEXT_TRY(Bytes cmap, cmap_table_writer(set.char_glyphs));
  OPTEXT_TRY(Bytes name, name_table_writer(text_or(options.family, default_family),
                                           text_or(options.notice, ""), version, face.pen));
  std::vector<SfntTable> tables{
      {"head", head_table_writer(set.glyphs, face, version, outlines.long_offsets)},
      {"hhea", hhea_table_writer(set.glyphs, face)},
      {"maxp", maxp_table_writer(set.glyphs)},
      {"OS/2", os2_table_writer(set.glyphs, set.char_glyphs, face)},
      {"hmtx", hmtx_table_writer(set.glyphs)},
      {"cmap", std::move(cmap)},
      {"loca", std::move(outlines.loca)},
      {"glyf", std::move(outlines.glyf)},
      {"name", std::move(name)},
      {"post", post_table_writer(face)},
  };
  if (!kerning.empty()) tables.push_back({"kern", kern_table_writer(kerning)});
  return font_file_assembler(std::move(tables));
}

}  // namespace

double default_pen(const Font& font) {
  return font.pen.empty() ? 1.0 : font.pen.back() / static_cast<double>(font.pen.size());
}

Result<TtfExport> export_font(const Font& font, const Options& options) {
  OPTEXT_TRY(const Face face, face_of(font, options));
  OPTEXT_TRY(const GlyphSet set, build_glyph_set(font, face, options.chars));
  TtfExport result{
      .glyph_count = set.glyphs.size(),
      .pen = face.pen,
      .units_per_cell = static_cast<uint32_t>(face.units_per_cell),
      .units_per_em = static_cast<uint16_t>(std::min<int64_t>(face.em(), UINT16_MAX)),
  };
  warn_of_uneven_digits(font, result.warnings);
  warn_of_clipped_ink(font, set, face, result.warnings);
  const auto kerning = kern_pair_collector(font, set.glyph_ids, face, result.warnings);
  OPTEXT_TRY(result.bytes, write_file(set, face, kerning, options));
  return result;
}

}  // namespace txops::ttf
