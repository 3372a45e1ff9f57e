/*
 * Writes an atlas's description as JSON by filling one fixed template. Small helpers turn the
 * settings, metrics, glyphs and kerning into fragments without their enclosing brackets, which the
 * template supplies.
 */
#include <optext/numbers.h>
#include <optext/overloaded.h>
#include <optext/utf8.h>
#include <optext/words.h>
#include <sdf/setting_fields.h>
#include <txops/atlas.h>

namespace txops {
namespace {

std::string quoted(std::u32string_view text) {
  std::string json = "\"";
  for (const char32_t c : text) {
    if (c == '"' || c == '\\') json += '\\';
    json += c < ' ' ? optext::format("\\u{:04x}", uint32_t{c}) : optext::encode_utf8(c);
  }
  return json + '"';
}

std::string quoted(char32_t character) { return quoted(std::u32string_view(&character, 1)); }

std::string settings_members(const sdf::SdfSettings& settings) {
  // The field's type picks the overload: choices become quoted words, reals go through the number
  // formatter, and other kinds must already format as valid JSON.
  const optext::Overloaded value_text{
      [&]<class Enum>(const sdf::ChoiceField<Enum>& field) {
        return optext::format("\"{}\"", field.word(settings.*field.value));
      },
      [&](const sdf::RealField& field) { return optext::number_text(settings.*field.value); },
      [&](const auto& field) { return optext::format("{}", settings.*field.value); }};
  std::vector<std::string> members;
  sdf::for_each_setting([&](const auto& field) {
    members.push_back(optext::format("\"{}\": {}", field.name, value_text(field)));
  });
  return optext::join(members, ", ");
}

std::string metrics_members(const Metrics& metrics) {
  std::vector<std::string> members;
  for (const auto& [name, value] : metric_fields) {
    members.push_back(optext::format("\"{}\": {}", name, metrics.*value));
  }
  return optext::join(members, ", ");
}

std::string glyph_rows(const std::vector<AtlasGlyph>& glyphs) {
  std::vector<std::string> rows;
  for (const AtlasGlyph& g : glyphs) {
    // Doubled braces come out as single ones, since the text is a format string.
    rows.push_back(optext::format(R"(    {{ "char": {}, "code": {}, "x": {}, "y": {}, "w": {}, )"
                                  R"("h": {}, "left": {}, "top": {}, "advance": {} }})",
                                  quoted(g.character), uint32_t{g.character}, g.x, g.y, g.w, g.h,
                                  g.left, g.top, g.advance));
  }
  // Joining leaves no comma after the last row, which JSON forbids. An empty list gives empty
  // text, still valid between the brackets.
  return optext::join(rows, ",\n");
}

std::string kerning_rows(const Kerning& kerning) {
  std::vector<std::string> rows;
  for (const auto& [pair, amount] : kerning) {
    // Each triple is left, right and amount, in the map's order.
    rows.push_back(optext::format("[{}, {}, {}]", quoted(pair.first), quoted(pair.second), amount));
  }
  return optext::join(rows, ", ");
}

// Placeholders are filled by position, so their order must match the arguments in atlas_json. The
// image name arrives with its quotes.
constexpr std::string_view layout = R"({{
  "format": "txop-sdf-atlas",
  "version": 1,
  "image": {},
  "width": {},
  "height": {},
  "bits": {},
  "size": {},
  "texel": {},
  "settings": {{ {} }},
  "metrics": {{ {} }},
  "glyphs": [
{}
  ],
  "kerning": [{}]
}}
)";

}  // namespace

std::string atlas_json(const SdfAtlas& atlas, std::string_view image) {
  return optext::format(layout, quoted(optext::decode_utf8(image)), atlas.width, atlas.height,
                        atlas.sixteen ? 16 : 8, atlas.size, atlas.texel,
                        settings_members(atlas.settings), metrics_members(atlas.metrics),
                        glyph_rows(atlas.glyphs), kerning_rows(atlas.kerning));
}

}  // namespace txops
