/*
 * Follows a command from its typed line or JSON arguments to its reply, its log lines and its
 * saved capture. The first tests call the parsing and JSON functions directly with one sample
 * command. The later ones use an editor's console, where run_line and submit put commands in the
 * queue, run_queue takes up what had to wait, and drain_results hands over the results. Some of
 * them build a second App with commands of their own, to get replies that the usual commands would
 * not give on demand.
 */
#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "console/arguments.h"
#include "console/mcp_json.h"
#include "tests/editor_test.h"

namespace quorvane {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// An image without any text. Its three bytes spell "png", which is what the saved file is compared
// with later.
CommandReply picture(App&, Host&, const CommandArgs&) {
  return CommandOutput{.image = CommandImage{{'p', 'n', 'g'}, 1, 1}};
}

CommandReply exhaust(App&, Host&, const CommandArgs&) { throw std::bad_alloc(); }

// The order matters for typed words: the first fills line, and the text takes all the words that
// remain.
const CommandSpec sample{
    "a.b",
    "Does it.",
    {number_param("line", "Where.").as_required(),
     string_param("text", "What.").as_required().as_rest(), boolean_param("force", "Anyway."),
     enum_param("mode", {"up", "Down"}, "How.")}};

// The arguments as JSON, or the refusal.
json outcome(const Result<CommandArgs>& args) {
  // An object stands for success and a string for a refusal, so one table can hold both.
  return args ? arguments_to_json(*args) : json(args.error());
}

TEST(ConsoleLine, SplitsAtWhiteSpaceOutsideQuotes) {
  // A closing quote ends its word even with no space after it, so d stands alone. An empty pair
  // gives an empty word, and a quote that is never closed is an ordinary character.
  EXPECT_THAT(tokenize_line("a \"b  c\"d '\"' \"\" \"e f"),
              ElementsAre("a", "b  c", "d", "\"", "", "\"e", "f"));
  // The byte order mark and the wide space U+3000 separate words, but U+0085 does not. A byte that
  // is not valid UTF-8 is kept.
  EXPECT_THAT(tokenize_line("\uFEFFa\u0085b\u3000c\xFF"), ElementsAre("a\u0085b", "c\xFF"));
}

TEST(ConsoleLine, ReadsFlagsThenPositionalWords) {
  // Flags are taken out first and the other words fill what is still unset. In the second row
  // --text takes "--x" as its value, so NO falls to force. In the third, 1e999 is no yes or no, so
  // --force stands alone and the number goes to line, held to the largest double. Words of the
  // text are joined again with single spaces, and a surplus word is dropped when the text came by
  // flag.
  const std::pair<std::string_view, json> cases[] = {
      {"3 rect  0 -- -5", {{"line", 3}, {"text", "rect 0 -- -5"}}},
      {"--text --x --line ' 2.5 ' NO", {{"line", 2.5}, {"text", "--x"}, {"force", false}}},
      {"--force 1e999 x --mode up",
       {{"line", std::numeric_limits<double>::max()},
        {"text", "x"},
        {"force", true},
        {"mode", "up"}}},
      {"--force off --text x 1 Down surplus",
       {{"line", 1}, {"text", "x"}, {"force", false}, {"mode", "Down"}}},
      {"3", "missing required argument \"text\""},
      {"--Line 3", "unknown flag \"--Line\""},
      {"x --line", "flag \"--line\" needs a value"},
      {"nan x", "\"line\" must be a number (got \"nan\")"},
      {"0x10 x", "\"line\" must be a number (got \"0x10\")"},
      {"--text x 1 Maybe", "\"force\" must be true/false (got \"Maybe\")"},
      {"--mode down", "\"mode\" must be one of: up, Down (got \"down\")"}};
  for (const auto& [line, expected] : cases) {
    EXPECT_EQ(outcome(parse_arguments(sample, tokenize_line(line))), expected) << line;
  }
}

TEST(ConsoleJson, ChecksArgumentsInTheOrderOfTheirNames) {
  // A null counts as not given, an unknown name is ignored, and an empty text is a value like any
  // other. Where both line and text are wrong, line is reported. A wrong type is reported before a
  // missing argument.
  const std::pair<const char*, json> cases[] = {
      {R"({"line": 3, "text": "", "mode": null, "other": 1})", {{"line", 3}, {"text", ""}}},
      {R"({"text": 4, "line": "3"})", "\"line\" must be a number (got \"3\")"},
      {R"({"force": [1]})", "\"force\" must be a boolean (got [1])"},
      {R"({"mode": "UP"})", "\"mode\" must be one of: up, Down (got \"UP\")"},
      {"null", "missing required argument \"line\""}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(outcome(arguments_from_json(sample, json::parse(text))), expected) << text;
  }
}

TEST(ConsoleJson, DescribesTools) {
  // The dot of a name becomes an underscore, and the command marked console_only is left out.
  const CommandSpec commands[] = {sample, {"c.d", "None."}, {.name = "e", .console_only = true}};
  EXPECT_EQ(tools_list_json(commands), json::parse(R"({"tools": [
    {"name": "a_b", "description": "Does it.", "execution": {"taskSupport": "forbidden"},
     "inputSchema": {"$schema": "http://json-schema.org/draft-07/schema#", "type": "object",
       "additionalProperties": false, "required": ["line", "text"], "properties": {
         "line": {"type": "number", "description": "Where."},
         "text": {"type": "string", "description": "What."},
         "force": {"type": "boolean", "description": "Anyway."},
         "mode": {"type": "string", "description": "How.", "enum": ["up", "Down"]}}}},
    {"name": "c_d", "description": "None.", "execution": {"taskSupport": "forbidden"},
     "inputSchema": {"$schema": "http://json-schema.org/draft-07/schema#", "type": "object",
       "properties": {}}}]})"));
}

TEST(ConsoleJson, WritesToolResults) {
  // A failure without text still needs something to say, so it says "Error". The keys are in
  // alphabetical order because the JSON library sorts them.
  EXPECT_EQ(tool_result_json({.ok = false}).dump(),
            R"({"content":[{"text":"Error","type":"text"}],"isError":true})");
  // The image comes before the text.
  EXPECT_EQ(tool_result_json({"a", CommandImage{{0xFF, 0xFE}, 1, 1}}).dump(),
            R"({"content":[{"data":"//4=","mimeType":"image/png","type":"image"},)"
            R"({"text":"a","type":"text"}],"isError":false})");
  // Seven bytes leave one over after two groups of three, hence the two padding signs.
  EXPECT_EQ(base64_encode(as_bytes("foobar!")), "Zm9vYmFyIQ==");
  EXPECT_EQ(base64_encode({}), "");
}

using Queue = EditorTest;

TEST_F(Queue, TheRegistryIsWellFormed) {
  std::string_view previous;
  for (const CommandSpec& command : app.console.commands()) {
    // The exchange hands back the name before this one, so the names must rise strictly, which
    // also rules out duplicates.
    EXPECT_LT(std::exchange(previous, command.name), command.name);
    EXPECT_EQ(command.console_only, command.name.find('.') == std::string_view::npos);
    // Words are matched by position, so an optional parameter ahead of a required one would take
    // its word.
    EXPECT_TRUE(std::ranges::is_partitioned(command.params, &ParamSpec::required)) << command.name;
  }
}

TEST_F(Queue, KeepsEveryResultInOrderBehindAWait) {
  // An open gesture keeps app.wait from finishing, so the 199 echoes behind it have to stay in the
  // queue.
  app.pixels.document.begin_gesture(stroke_gesture());
  app.console.run_line(app, host, "app.wait");
  for (int i = 1; i < 200; ++i)
    app.console.submit(app, host, "echo", json{{"text", std::to_string(i)}});
  EXPECT_TRUE(app.console.drain_results().empty());

  end_gestures(app);
  // One run answers the whole queue once the gesture is over. Ids start at 1, so the wait has id 1
  // and the echo of i has id i + 1.
  app.console.run_queue(app, host);
  const auto results = app.console.drain_results();
  ASSERT_EQ(results.size(), 200u);
  for (std::size_t i = 0; i < results.size(); ++i) {
    EXPECT_EQ(results[i].id, i + 1);
    EXPECT_EQ(results[i].output.text, i == 0 ? "Idle." : std::to_string(i));
  }
}

TEST_F(Queue, LogsTypedLinesOnly) {
  // Names are matched by case, and a command that comes by call leaves no line in the log.
  EXPECT_EQ(call("Help").text, "Unknown command \"Help\".");
  EXPECT_FALSE(app.examples_open);
  // A blank line is not logged, while a lone byte order mark is: it has no words, so the command
  // name is empty.
  reply("  ");
  reply(" echo a  b ");
  refusal("\uFEFF");
  refusal("op.delete");
  EXPECT_THAT(
      app.console_log.lines(),
      ElementsAre(LogLine{"> echo a  b"}, LogLine{"a b"}, LogLine{"> \uFEFF"},
                  LogLine{"Unknown command \"\". Type \"help\" for a list.", LogLevel::Error},
                  LogLine{"> op.delete"},
                  LogLine{"op.delete: missing required argument \"line\"", LogLevel::Error}));
  // The log ends up empty, so the typed "clear" does not leave its own line behind.
  reply("clear");
  EXPECT_TRUE(app.console_log.lines().empty());
}

TEST_F(Queue, Helps) {
  EXPECT_THAT(reply("help"),
              HasSubstr("\n  op.delete <line> [--count]         Delete line N (and"));
  EXPECT_THAT(reply("help app.workspace"),
              ::testing::EndsWith("showing.\n  - workspace (enum, required) (pixels, mesh, "
                                  "creature, sound, text): Which to show."));
  EXPECT_EQ(reply("help me"), "Unknown command \"me\".");
}

TEST_F(Queue, GoesOnAfterRunningOutOfMemory) {
  App other({{.name = "exhaust", .handler = exhaust}, {.name = "picture", .handler = picture}});
  // The handler throws, and the console has to turn that into a failed reply and still run the
  // next command.
  other.console.run_line(other, host, "exhaust");
  other.console.run_line(other, host, "picture");
  const auto results = other.console.drain_results();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].output.text, "exhaust: out of memory");
  EXPECT_FALSE(results[0].output.ok);
  EXPECT_TRUE(results[1].output.ok);
}

TEST_F(Queue, OffersToSaveATypedCapture) {
  App other({{.name = "picture", .handler = picture}});
  // This one is submitted and not typed, so it opens no dialog: four captures give three requests.
  other.console.submit(other, host, "picture", CommandArgs{});
  for (int i = 0; i < 3; ++i) other.console.run_line(other, host, "picture");
  ASSERT_EQ(host.dialogs.size(), 3u);
  EXPECT_EQ(dialog<SaveFileDialog>().default_name, "capture.png");
  EXPECT_EQ(host.dialogs[0].token, (DialogToken{1} << 43) + 1);

  // Removes the lines of the typed commands, so that just those of the answers remain.
  other.console_log.clear();
  host.read_only = {"/b.png"};
  // One save that works, one cancelled and one that cannot be written. The first logs nothing,
  // which leaves two lines.
  const std::optional<std::string> paths[] = {"/a.png", std::nullopt, "/b.png"};
  for (std::size_t i = 0; i < 3; ++i) {
    handle_dialog_result(other, host, {DialogKind::Save, false, host.dialogs[i].token, paths[i]});
  }
  EXPECT_EQ(host.file("/a.png"), "png");
  EXPECT_THAT(other.console_log.lines(),
              ElementsAre(LogLine{"Capture not saved."},
                          LogLine{"Could not write /b.png: Permission denied", LogLevel::Error}));
}

}  // namespace
}  // namespace quorvane
