// A TXOP text: parsed, its canonical text checked, compiled, drawn at small sizes, a few of its
// small glyphs written as TrueType, and stored as a .txob. A base font resolves to the text
// itself, so that chains and loops are reached too.
#include <txops/binary.h>
#include <txops/compile.h>
#include <txops/ttf.h>

#include "font_sample.h"
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::as_text(data, size);
  const auto document = txops::Document::parse(text);
  fuzz::check_canonical_text(document);
  const txops::Compiled font = txops::compile(document, [&](std::string_view) {
    return std::optional<optext::Bytes>(optext::Bytes(data, data + size));
  });
  if (font) {
    for (const std::uint32_t pixels : {1u, 3u}) (void)font->at(pixels);
    (void)txops::ttf::export_font(*font, {.chars = fuzz::small_glyphs(*font)});
  }
  (void)txops::binary::encode(document);
  return 0;
}
