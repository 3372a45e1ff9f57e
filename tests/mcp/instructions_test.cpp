// The instructions that an agent is given must be true of the program that gives them.
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "unattended_editor.h"

namespace quorvane::test {
namespace {

using nlohmann::json;

// Each test gets a fresh fixture, so each one starts its own editor and asks it for the
// instructions again.
class Instructions : public testing::Test {
 protected:
  // The default-made iterator in the return value marks the end of the matches. A match holds
  // iterators into the searched string and not a copy, so the search runs over the member text,
  // which outlives the returned vector; a local copy would leave the matches dangling.
  std::vector<std::smatch> matches(const char* pattern) const {
    const std::regex expression(pattern);
    return {std::sregex_iterator(text.begin(), text.end(), expression), {}};
  }

  // Stays above text: members are initialised in the order they are declared, and text is read
  // from this editor.
  UnattendedEditor editor;
  const std::string text =
      editor
          .request("initialize", {{"protocolVersion", "2025-11-25"},
                                  {"capabilities", json::object()},
                                  {"clientInfo", {{"name", "t"}, {"version", "1"}}}})
          .at("instructions");
};

// Headings are looked for with a line break on both sides, so the same word inside a sentence does
// not count.
TEST_F(Instructions, KeepTheirHeadingsAndRules) {
  for (const char* words : {
           "You are driving the editor the user is looking at: every edit appears on their screen "
           "at once and is one undo step for them.",
           "\nTHE LOOP\n",
           "fix them before moving on",
           "Judge pixel art only from these captures.",
           "\nWRITING GOOD OPS\n",
           "Order is the picture",
           "Prefer few, large ops",
           "Groups are the format's strength",
           "Colours are palette names",
           "A line that does not parse is kept as written and reported; it never breaks the rest "
           "of the file.",
           "Nothing may draw after the sdf line.",
           "Never post-process the field",
           "The editor never overwrites a file without being told to, and doc_open refuses to "
           "discard unsaved changes unless --force.",
           "\nMESHES\n",
           "Check a model from more than one angle",
           "Paint is baked where it stands",
           "A subdivide that would pass about two million faces is refused whole.",
           "\nSOUND\n",
           "To balance a song, change these, not the sounds",
           "You cannot hear.",
           "ask them how it sounds",
           "\nTEXT (FONTS)\n",
           "Check sizes 2 and 3 as well as 1",
           "strokes that should join must share a cell",
       }) {
    EXPECT_NE(text.find(words), std::string::npos) << words;
  }
}

TEST_F(Instructions, NameOnlyToolsAndArgumentsThatExist) {
  const json list = editor.request("tools/list", json::object());
  std::set<std::string> tools;
  std::set<std::string> arguments;
  for (const json& tool : list.at("tools")) {
    tools.insert(tool.at("name"));
    // Arguments of all tools go into one set, so the check of the flags below shows that some tool
    // takes the argument, not that the tool named beside it does.
    for (const auto& item : tool["inputSchema"]["properties"].items()) arguments.insert(item.key());
  }
  std::set<std::string> named;
  // Takes names with exactly one underscore, such as doc_open. An underscore is a word character
  // to \b, so a_b_c gives no match at all.
  for (const auto& match : matches(R"(\b[a-z]+_[a-z]+\b)")) named.insert(match[0]);
  for (const std::string& tool : named) EXPECT_TRUE(tools.contains(tool)) << tool;
  // Counts distinct names, since the set drops repeats. Instructions that gain or lose a tool need
  // a new number here.
  EXPECT_EQ(named.size(), 48u);
  // For --force the whole match is printed on failure, but the captured "force" is what is looked
  // up, as schemas carry no dashes.
  for (const auto& match : matches("--([a-z]+)")) {
    EXPECT_TRUE(arguments.contains(match[1])) << match[0];
  }
}

TEST_F(Instructions, HoldExamplesWithoutProblems) {
  // The tag after an example's opening fence picks the workspace. An unknown tag makes at() throw
  // and fails the test.
  const std::map<std::string, std::string> workspaces = {
      {"pxop", "pixels"}, {"mxop", "mesh"}, {"sxop", "sound"}, {"txop", "text"}};
  const auto examples = matches("```(.xop)\n([^`]*)```");
  EXPECT_EQ(examples.size(), workspaces.size());
  for (const auto& example : examples) {
    // The workspace is chosen before the text is set, because doc_set passes the text alone and
    // says nothing of its language.
    editor.call("app_workspace", {{"workspace", workspaces.at(example[1])}});
    editor.call("doc_set", {{"text", example.str(2)}});
    EXPECT_EQ(editor.call("doc_check"), "No problems.") << example[1];
  }
}

}  // namespace
}  // namespace quorvane::test
