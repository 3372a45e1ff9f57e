// kern: the font kerns characters and the file kerns glyphs, so aliases can make pairs collide.
#include <optext/utf8.h>

#include "sfnt.h"
#include "tables.h"

namespace txops::ttf {
namespace {

constexpr std::size_t subtable_header_size = 14, pair_size = 6;
// (65535 - 14) / 6 gives 10920 pairs, the most whose subtable length, 65534 bytes, still fits 16
// bits.
constexpr std::size_t max_kern_pairs = (UINT16_MAX - subtable_header_size) / pair_size;

struct KernEntry {
  int32_t amount;
  bool direct;  // Neither character is an alias.
  char32_t left, right;

  std::string text() const {
    return optext::format("{}{} {}", optext::encode_utf8(left), optext::encode_utf8(right), amount);
  }
};

using Entries = std::map<std::pair<uint32_t, uint32_t>, KernEntry>;

// Of pairs that disagree the first holds, unless a later one is the first without an alias.
Entries entries_by_glyph(const Font& font, const GlyphIds& ids,
                         std::vector<std::string>& warnings) {
  // Asked only about characters that have passed the check against ids below.
  const auto is_drawn = [&](char32_t c) {
    return std::holds_alternative<DrawnGlyph>(font.glyphs.at(c));
  };
  Entries entries;
  for (const auto& [pair, amount] : font.kerning) {
    const auto [left, right] = pair;
    if (!ids.contains(left) || !ids.contains(right)) continue;
    KernEntry entry{amount, is_drawn(left) && is_drawn(right), left, right};
    // try_emplace leaves an earlier entry in place, and `kept` refers into the map, so the swap
    // below changes what is stored. A new pair meets its own amount and passes without a warning.
    KernEntry& kept = entries.try_emplace({ids.at(left), ids.at(right)}, entry).first->second;
    if (kept.amount == entry.amount) continue;
    // After a swap `entry` holds the loser, so the warning names the winner first either way. If
    // an alias pair gives -2 and a later direct pair -1, -1 is kept.
    if (entry.direct && !kept.direct) std::swap(kept, entry);
    warnings.push_back(optext::format("kern {} and {} share glyphs in the TTF: it kerns both by {}",
                                      kept.text(), entry.text(), kept.amount));
  }
  return entries;
}

}  // namespace

std::vector<KernPair> kern_pair_collector(const Font& font, const GlyphIds& glyph_ids,
                                          const Face& face, std::vector<std::string>& warnings) {
  std::vector<KernPair> pairs;
  // The map runs by left glyph, then right, which is the order a format 0 subtable needs for its
  // binary search.
  for (const auto& [glyphs, entry] : entries_by_glyph(font, glyph_ids, warnings)) {
    // Zeros go only after collisions are settled, so a direct pair of 0 can still override an
    // alias's amount.
    if (entry.amount != 0) pairs.push_back({glyphs.first, glyphs.second, face.units(entry.amount)});
  }
  if (pairs.size() > max_kern_pairs) {
    warnings.push_back(
        optext::format("{} kerning pairs: a kern table holds {}, the rest are left out",
                       pairs.size(), max_kern_pairs));
    // Comes after the message, which reports the full count. The pairs with the highest glyph ids
    // are the ones dropped.
    pairs.resize(max_kern_pairs);
  }
  return pairs;
}

// Expects pairs already sorted and no more than max_kern_pairs, as kern_pair_collector returns
// them; it checks neither.
optext::Bytes kern_table_writer(std::span<const KernPair> pairs) {
  Fields out;
  out.u16(0);                                                // version
  out.u16(1);                                                // nTables
  out.u16(0);                                                // The subtable's version.
  // Counts the subtable's own header but not the table's first two fields: two pairs give 14 + 12
  // = 26.
  out.u16(subtable_header_size + pair_size * pairs.size());  // length
  out.u16(0x0001);                                           // coverage: horizontal, format 0
  out.u16(pairs.size());
  out.search_hints(pairs.size(), pair_size);
  for (const KernPair& pair : pairs) {
    out.u16(pair.left);
    out.u16(pair.right);
    out.i16(pair.value);
  }
  return std::move(out.bytes);
}

}  // namespace txops::ttf
