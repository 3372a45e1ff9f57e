/*
 * Tests ConsoleInput without a window: the fixture holds twelve command names, sets the text as
 * typing would and sends single keys. The tests follow the suggestions, completion by Enter and
 * Tab, the help for a typed command and the history of lines that were run.
 */
#include "gui/frame/console_input.h"

#include <gmock/gmock.h>

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ConsoleInput::Action;

class ConsoleInputTest : public testing::Test {
 protected:
  ConsoleInputTest() {
    for (const char* name :
         {"app.status", "doc.check", "doc.text", "export.a", "export.b", "export.c", "export.d",
          "export.e", "export.f", "export.g", "help", "view.text"}) {
      commands.push_back({.name = name});
    }
  }

  // Assigning the text does not announce itself, so text_changed() has to follow, as after real
  // typing.
  void type(std::string text) {
    input.text = std::move(text);
    input.text_changed();
  }
  std::optional<std::string> press(ConsoleInput::Action key) {
    return input.handle_key(key, commands);
  }
  // Passes only if a single Enter returns the whole line, so the line must not be one that Enter
  // would complete first.
  void run(const std::string& line) {
    type(line);
    EXPECT_EQ(press(Enter), line);
  }
  std::vector<std::string_view> suggested() const {
    std::vector<std::string_view> names;
    for (const CommandSpec* command : input.suggestions(commands)) names.push_back(command->name);
    return names;
  }

  std::vector<CommandSpec> commands;
  ConsoleInput input;
};

TEST_F(ConsoleInputTest, SuggestsEightInAnyCaseWithPrefixesFirst) {
  type("  EX");
  // Nine names contain "ex". The seven that begin with it come first, doc.text takes the eighth
  // place and view.text is cut off.
  EXPECT_THAT(suggested(), ElementsAre("export.a", "export.b", "export.c", "export.d", "export.e",
                                       "export.f", "export.g", "doc.text"));
  // Twenty steps down stop at the eighth entry instead of going round, so one step up lands on
  // export.g.
  for (int i = 0; i < 20; ++i) press(Down);
  press(Up);
  press(Tab);
  EXPECT_EQ(input.text, "export.g ");
  EXPECT_THAT(suggested(), IsEmpty());

  // Lower-cased by the Unicode rules: the Kelvin sign is k, and U+0130 is i with a combining dot.
  type("\u212A");
  EXPECT_THAT(suggested(), ElementsAre("doc.check"));
  type("\u0130");
  // view.text has a plain i, so it would turn up here if the combining dot were ignored.
  EXPECT_THAT(suggested(), IsEmpty());
}

TEST_F(ConsoleInputTest, EnterCompletesAnUnfinishedNameBeforeItRuns) {
  type("hel");
  EXPECT_EQ(press(Enter), std::nullopt);
  EXPECT_EQ(input.text, "help ");
  EXPECT_EQ(press(Enter), "help");
  // Running the line has emptied the input, and Enter on an empty line returns nothing.
  EXPECT_EQ(press(Enter), std::nullopt);
  run("nothing-like-it");
}

TEST_F(ConsoleInputTest, EscapeHidesHelpUntilTheTextChanges) {
  // Leading spaces are accepted, but the name has to match in case, unlike in the suggestions.
  type("Help ");
  EXPECT_EQ(input.typed_command(commands), nullptr);
  type(" help me");
  EXPECT_NE(input.typed_command(commands), nullptr);
  press(Escape);
  EXPECT_EQ(input.typed_command(commands), nullptr);
  EXPECT_EQ(input.text, " help me");
  type("help m");
  EXPECT_NE(input.typed_command(commands), nullptr);
}

TEST_F(ConsoleInputTest, BrowsingPassesOneWordLinesAndReturnsToTheTypedText) {
  for (const char* line : {"doc.check", "app.status", "app.status"}) run(line);
  type("echo half");
  std::vector<std::string> seen;
  for (const auto key : {Up, Up, Up, Down, Down, Down}) {
    press(key);
    seen.push_back(input.text);
  }
  // The repeated app.status counts once, so the second Up reaches doc.check and the third stays
  // there. Going down ends at the unfinished "echo half", and a further Down keeps it.
  EXPECT_THAT(seen, ElementsAre("app.status", "doc.check", "doc.check", "app.status", "echo half",
                                "echo half"));
}

}  // namespace
}  // namespace quorvane
