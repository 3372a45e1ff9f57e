// name: what the font is called and how it was made, in the one encoding that every system reads.
#include <optext/numbers.h>
#include <optext/utf8.h>

#include "sfnt.h"
#include "tables.h"

namespace txops::ttf {
namespace {

constexpr uint16_t windows_platform = 3, unicode_encoding = 1, american_english = 0x0409;
constexpr std::size_t header_size = 6, record_size = 12;
// With "-Regular" added the PostScript name has at most 62 characters, within the format's limit
// of 63.
constexpr std::size_t longest_postscript_base = 54;

enum class NameId : uint16_t {
  Notice = 0,
  Family = 1,
  Subfamily = 2,
  Unique = 3,
  Full = 4,
  Version = 5,
  PostScript = 6,
  Description = 10,
};

struct NameRecord {
  NameId id;
  std::string text;
};

// Keeps printable ASCII other than the delimiters and drops spaces, so "My Font (2)" becomes
// "MyFont2". The bytes of other UTF-8 characters fall outside the range too; a family with nothing
// left takes default_family.
std::string postscript_base(std::string_view family) {
  constexpr std::string_view delimiters = "%()/<>[]{}";
  std::string base;
  for (const char c : family) {
    if (c >= '!' && c <= '~' && delimiters.find(c) == std::string_view::npos) base.push_back(c);
  }
  return base.empty() ? std::string(default_family) : base.substr(0, longest_postscript_base);
}

std::vector<NameRecord> name_records(std::string_view family, std::string_view notice,
                                     std::string_view version, double pen) {
  // Records must stand in ascending id order, as the table is searched by it. The description also
  // has to stay last: the length check in name_table_writer counts on a short final text.
  std::vector<NameRecord> records{
      {NameId::Family, std::string(family)},
      {NameId::Subfamily, "Regular"},
      {NameId::Unique, optext::format("{} Regular {}", family, version)},
      {NameId::Full, std::string(family)},
      {NameId::Version, optext::format("Version {}", version)},
      {NameId::PostScript, postscript_base(family) + "-Regular"},
      {NameId::Description,
       optext::format(
           "Drawn as strokes on a pixel grid (TXOP) and exported as outlines by Quorvane, "
           "with a pen {} cells across.",
           optext::number_text(pen))},
  };
  // Id 0 sorts before the others, so the notice goes in front; an empty one gets no record.
  if (!notice.empty()) records.insert(records.begin(), {NameId::Notice, std::string(notice)});
  return records;
}

void write_utf16(Fields& out, std::string_view text) {
  for (const char32_t c : optext::decode_utf8(text)) {
    if (c <= 0xFFFF) {
      out.u16(c);
    } else {
      // Beyond 16 bits a character takes a surrogate pair: U+1F600 gives 0xD83D, then 0xDE00. The
      // low half needs no subtraction, because 0x10000 leaves the bottom ten bits alone.
      out.u16(0xD800 + ((c - 0x10000) >> 10));
      out.u16(0xDC00 + (c & 0x3FF));
    }
  }
}

}  // namespace

optext::Result<optext::Bytes> name_table_writer(std::string_view family, std::string_view notice,
                                                std::string_view version, double pen) {
  const std::vector<NameRecord> records = name_records(family, notice, version, pen);
  // The texts follow all the records, so they collect in `storage` and are appended last; the
  // offsets in the records count from its start.
  Fields out, storage;
  out.u16(0);  // format
  out.u16(records.size());
  out.u16(header_size + record_size * records.size());  // stringOffset
  for (const NameRecord& record : records) {
    // The last text is short, so a text too long for its length field fails here too.
    const std::size_t start = storage.bytes.size();
    // A notice of 40000 ASCII characters takes 80000 bytes, so the next record would start at
    // 80000 and the export fails there.
    if (start > UINT16_MAX) return optext::fail("the names are too long for a TrueType font");
    write_utf16(storage, record.text);
    out.u16(windows_platform);
    out.u16(unicode_encoding);
    out.u16(american_english);
    out.u16(static_cast<uint16_t>(record.id));
    // The length is in bytes, two for each UTF-16 unit, not in characters.
    out.u16(storage.bytes.size() - start);
    out.u16(start);
  }
  out.append(storage.bytes);
  return std::move(out.bytes);
}

}  // namespace txops::ttf
