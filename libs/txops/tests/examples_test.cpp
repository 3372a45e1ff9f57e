// The two built-in fonts, and the examples of the format reference.
#include <builtin/files.h>
#include <txops/binary.h>

#include <set>

#include "support.h"

namespace txops::testing {
namespace {

std::string_view example_text(std::string_view name) {
  return builtin::file(optext::format("examples/{}.txop", name));
}

// Each test runs once for english and once for lantern, with the font parsed and compiled afresh.
class BuiltInFont : public ::testing::TestWithParam<std::string> {
 protected:
  // Members are initialised in the order they are declared, so document has to stay above font,
  // which is compiled from it.
  const Document document = Document::parse(example_text(GetParam()));
  const Font font = compile(document).value();
};

INSTANTIATE_TEST_SUITE_P(Examples, BuiltInFont, ::testing::Values("english", "lantern"),
                         [](const auto& test) { return test.param; });

// A picture holds the offsets and advance as well as the pixels, so two characters with the same
// bitmap at different heights still count as different.
TEST_P(BuiltInFont, DrawsLatin1InsideTheLineWithNoTwoLettersAlike) {
  for (uint32_t size = 1; size <= 4; ++size) {
    const SizedFont sized = font.at(size).value();
    std::set<std::string> pictures;
    for (char32_t c = '!'; c <= 0xFF; ++c) {
      // This skips 0x7F to 0xA0, which are control characters and the no-break space, and 0xAD,
      // the soft hyphen.
      if ((c > '~' && c <= 0xA0) || c == 0xAD) continue;
      SCOPED_TRACE(optext::format("{} at size {}", char_text(c), size));
      const GlyphBitmap& glyph = sized.glyphs.at(c);
      EXPECT_GT(glyph.width, 0u);
      EXPECT_LE(glyph.top, sized.metrics.baseline);
      // Height less top is how far the glyph reaches below the baseline.
      EXPECT_LE(static_cast<int>(glyph.height) - glyph.top,
                sized.metrics.line - sized.metrics.baseline);
      EXPECT_TRUE(pictures.insert(picture(font, c, size)).second);
    }
  }
  EXPECT_GT(font.advance(' '), 0u);
  for (const char digit : std::string_view("123456789")) {
    EXPECT_EQ(font.advance(digit), font.advance('0'));
  }
}

TEST_P(BuiltInFont, ComesBackFromTxob) {
  const optext::Bytes bytes = binary::encode(document).value();
  EXPECT_EQ(binary::decode(bytes).value().text(), document.canonical_text());
  EXPECT_TRUE(load_with(bytes, {}).value() == font);
}

TEST_P(BuiltInFont, EveryTruncatedTxobIsAPrefixOfTheTextOrRefused) {
  const optext::Bytes bytes = binary::encode(document).value();
  const std::string whole = document.canonical_text();
  // The cuts run from no bytes at all to one byte short of the whole.
  for (auto end = bytes.begin(); end != bytes.end(); ++end) {
    if (const auto part = binary::decode(optext::Bytes(bytes.begin(), end))) {
      ASSERT_TRUE(whole.starts_with(part->text()));
    }
  }
}

TEST(Reference, EveryExampleCompiles) {
  // An example that takes in another font by name gets the example file of that name.
  const Resolver built_in = [](std::string_view name) {
    const std::string_view text = example_text(name);
    return optext::Bytes(text.begin(), text.end());
  };
  const auto examples = builtin::code_blocks("docs/txop.md", "txop");
  // Without this check, a reference with no matching blocks would pass with nothing compiled.
  ASSERT_FALSE(examples.empty());
  for (const std::string_view text : examples) {
    EXPECT_EQ(errors_of(compile(Document::parse(text), built_in)), std::vector<std::string>{})
        << text;
  }
}

}  // namespace
}  // namespace txops::testing
