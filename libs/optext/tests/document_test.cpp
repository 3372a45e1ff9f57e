/*
 * Tests the line document through a toy language, whose small grammar gives control over which
 * lines parse, fail, open a block or close one. The tests parse a text, edit or indent its lines,
 * and compare the text or the block structure that results.
 */
#include <gmock/gmock.h>
#include <optext/document.h>

namespace optext {
namespace {

// Any words make an op, unless the first is "bad".
struct Toy {
  using Op = std::string;

  static Result<Op> parse_op(Words words) {
    if (words.empty()) return fail("empty line");
    if (words[0] == "bad") return fail("bad op");
    return join(words, " ");
  }
  static std::string op_text(const Op& op) { return op; }
  static Nesting nesting(const Op& op) {
    return op == "}" ? Nesting::Closes : op.ends_with('{') ? Nesting::Opens : Nesting::None;
  }
};

Document<Toy> parse(std::string_view text) { return {Document<Toy>::parse_lines(text)}; }

TEST(Document, KeepsTextAsTyped) {
  EXPECT_EQ(parse("").text(), "");
  EXPECT_EQ(parse("\xEF\xBB\xBF a  b\r\r\n\n bad # c").text(), " a  b\n\n bad # c\n");
}

TEST(Document, FindsCommentsAndTheOffMark) {
  // In these lines a # after other text starts a comment only between a space or tab and a space
  // or the line's end. So `C#4` and `#fff` stay in the op, and a vertical tab before # does not
  // count.
  const auto lines = parse("~pal C#4 #fff\t# a # b\nx #\nx\v# y\n~ # z\n  #note").lines;
  EXPECT_TRUE(lines[0].off);
  EXPECT_EQ(*lines[0].op(), "pal C#4 #fff");
  EXPECT_EQ(lines[0].comment(), "a # b");
  EXPECT_EQ(lines[1].comment(), "");
  EXPECT_EQ(lines[2].comment(), std::nullopt);
  EXPECT_EQ(*lines[3].problem(), "empty line");
  EXPECT_TRUE(std::holds_alternative<Comment>(lines[4].content));
}

TEST(Document, EditsWriteCanonicalLinesAtTheirDepth) {
  auto document = parse("}\n~ a {\nb   1  # keep\n~bad\n     # note\n   }");
  EXPECT_TRUE(document.set_off(2, true));
  EXPECT_FALSE(document.set_off(3, false));
  EXPECT_FALSE(document.set_off(5, true));
  document.set_op(2, "b 2");
  document.set_op(3, "c");
  document.insert(99, "d");
  document.reindent();
  // The unmatched `}` stays at depth 0, the group that is off still indents its block, and the
  // comment line keeps its own spaces. Index 99 is past the end, so "d" is appended.
  EXPECT_EQ(document.text(), "}\n~ a {\n  ~ b 2 # keep\n  c\n     # note\n}\nd\n");
}

TEST(Document, BlocksAreCountedPastTheIndentationLimit) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "a {\n";
  for (int i = 0; i < 99; ++i) text += "}\n";
  auto document = parse(text);
  document.reindent();
  // Depth 99 would need 198 spaces, but the indentation stops at 128.
  EXPECT_EQ(document.lines[99].text, std::string(128, ' ') + "a {");
  EXPECT_EQ(document.lines.back().text, "  }");
  EXPECT_EQ(document.block_end(0), std::nullopt);
  EXPECT_EQ(document.block_end(1), 198u);
  EXPECT_THAT(document.open_blocks(198), testing::ElementsAre(0, 1));
}

}  // namespace
}  // namespace optext
