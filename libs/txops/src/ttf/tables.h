// The tables of a TrueType file, each written from the glyph set and the face. Comments beside the
// fields give their names in the OpenType standard.
#pragma once

#include <optext/bytes.h>
#include <optext/result.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "glyph_set.h"

namespace txops::ttf {

using Glyphs = std::span<const TtfGlyph>;

struct OutlineTables {
  optext::Bytes glyf;
  optext::Bytes loca;
  bool long_offsets = false;
};

OutlineTables glyf_table_writer(Glyphs glyphs);
optext::Bytes hmtx_table_writer(Glyphs glyphs);
optext::Result<optext::Bytes> cmap_table_writer(const GlyphIds& char_glyphs);

optext::Bytes head_table_writer(Glyphs glyphs, const Face& face, std::string_view version,
                                bool long_offsets);
optext::Bytes hhea_table_writer(Glyphs glyphs, const Face& face);
optext::Bytes maxp_table_writer(Glyphs glyphs);
optext::Bytes post_table_writer(const Face& face);
optext::Bytes os2_table_writer(Glyphs glyphs, const GlyphIds& char_glyphs, const Face& face);

// An empty `notice` is left out.
optext::Result<optext::Bytes> name_table_writer(std::string_view family, std::string_view notice,
                                                std::string_view version, double pen);

struct KernPair {
  uint32_t left = 0, right = 0;
  int64_t value = 0;
};

// The font's kerning by glyph, in the table's order. Warns of pairs that had to be left out.
std::vector<KernPair> kern_pair_collector(const Font& font, const GlyphIds& glyph_ids,
                                          const Face& face, std::vector<std::string>& warnings);

// There is at least one pair.
optext::Bytes kern_table_writer(std::span<const KernPair> pairs);

}  // namespace txops::ttf
