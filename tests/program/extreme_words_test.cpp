// Every example, with one of its numbers swapped for a word at the edge of what the languages take,
// opened, checked, reported, captured and exported by the real program in batch mode.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>

#include "support/editor.h"

namespace quorvane::test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> extremes = {"0", "-1", "65536", "1e-30", "nan", "{", "$x"};
// Each extreme takes the place of this many numbers of each example, spread over the file.
constexpr std::size_t rounds = 2;

const std::map<std::string, std::vector<std::string>> exports_of_kind = {
    {".pxop", {"export.png", "export.pxob", "export.pxtx"}},
    {".mxop", {"export.glb", "export.mxob"}},
    {".cxop", {"export.glb"}},
    {".sxop", {"export.wav", "export.sxob"}},
    {".txop", {"export.ttf", "export.txob", "export.sdfatlas"}},
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// A word of a line, by where it starts and ends.
struct Word {
  std::size_t line;
  std::size_t begin;
  std::size_t end;
};

// The words that read as numbers, outside comments and the line that names the language.
std::vector<Word> numbers_of(const std::vector<std::string>& lines) {
  static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?)");
  static const std::regex header(R"(\s*[a-z]xop\s.*)");
  std::vector<Word> words;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const std::string& text = lines[line];
    if (std::regex_match(text, header)) continue;
    const std::size_t comment = text.find('#');
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t begin = text.find_first_not_of(" \t", at);
      if (begin == std::string::npos || (comment != std::string::npos && begin >= comment)) break;
      const std::size_t end = std::min(text.find_first_of(" \t", begin), text.size());
      if (std::regex_match(text.begin() + begin, text.begin() + end, number)) {
        words.push_back({line, begin, end});
      }
      at = end;
    }
  }
  return words;
}

struct Variant {
  std::string name;
  std::string text;
  std::string changed;  // The line that differs, with its number.
};

// For each round and each extreme, a different number of the example, evenly spaced.
std::vector<Variant> variants_of(const fs::path& example) {
  const std::vector<std::string> lines = lines_of(read_text(example));
  const std::vector<Word> words = numbers_of(lines);
  std::vector<Variant> variants;
  const std::size_t count = rounds * extremes.size();
  for (std::size_t i = 0; i < count && !words.empty(); ++i) {
    const Word& word = words[i * words.size() / count];
    const std::string& extreme = extremes[i % extremes.size()];
    const std::string changed =
        lines[word.line].substr(0, word.begin) + extreme + lines[word.line].substr(word.end);
    std::string text;
    for (std::size_t line = 0; line < lines.size(); ++line) {
      text += (line == word.line ? changed : lines[line]) + '\n';
    }
    variants.push_back(
        {fmt::format("{}-{}{}", example.stem().string(), i, example.extension().string()), text,
         fmt::format("line {}: {}", word.line + 1, changed)});
  }
  return variants;
}

std::vector<std::string> example_names() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(QUORVANE_EXAMPLES)) {
    if (exports_of_kind.contains(entry.path().extension().string())) {
      names.push_back(entry.path().filename().string());
    }
  }
  std::ranges::sort(names);
  return names;
}

// What the program printed for each command, in the order the commands were given.
std::vector<std::string> answers_of(const std::string& output,
                                    const std::vector<std::string>& commands) {
  std::vector<std::size_t> starts;
  std::size_t at = 0;
  for (const std::string& command : commands) {
    const std::string echo = "> " + command + "\n";
    at = output.find(echo, at);
    if (at == std::string::npos) break;
    starts.push_back(at);
    at += echo.size();
  }
  std::vector<std::string> answers;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const std::size_t begin = starts[i] + commands[i].size() + 3;
    const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : output.size();
    answers.push_back(output.substr(begin, end - begin));
  }
  return answers;
}

class ExtremeWords : public testing::TestWithParam<std::string> {};

TEST_P(ExtremeWords, EveryCommandIsAnsweredAndNothingWrittenHasProblems) {
  const fs::path example = fs::path(QUORVANE_EXAMPLES) / GetParam();
  const std::vector<std::string>& exports = exports_of_kind.at(example.extension().string());
  const std::vector<Variant> variants = variants_of(example);
  ASSERT_FALSE(variants.empty()) << "no numbers in " << example;

  TemporaryFolder folder;
  // The commands of each variant, which begin with its opening.
  std::vector<std::vector<std::string>> commands_of(variants.size());
  std::vector<std::string> commands;
  for (std::size_t i = 0; i < variants.size(); ++i) {
    write_text(folder / variants[i].name, variants[i].text);
    const fs::path out = folder / std::to_string(i);
    fs::create_directory(out);
    std::vector<std::string>& own = commands_of[i];
    own = {fmt::format("doc.open {} --force", (folder / variants[i].name).string()), "doc.check",
           "doc.report", "capture.canvas"};
    for (const std::string& command : exports) {
      own.push_back(fmt::format("{} {}/out.{}", command, out.string(), command.substr(7)));
    }
    commands.insert(commands.end(), own.begin(), own.end());
  }
  commands.push_back("echo done");

  std::string joined;
  for (const std::string& command : commands) joined += command + ";";
  Process process({program}, {{"QUORVANE_COMMANDS", joined}, {"QUORVANE_COMMANDS_OUT", "."}},
                  folder.path());
  ASSERT_EQ(process.wait(), 0) << process.errors();
  const std::vector<std::string> answers = answers_of(process.output(), commands);
  ASSERT_EQ(answers.size(), commands.size())
      << "no answer to " << commands[answers.size()] << "\n"
      << process.output().substr(process.output().size() -
                                 std::min<std::size_t>(2000, process.output().size()));

  std::size_t next = 0;
  for (std::size_t i = 0; i < variants.size(); ++i) {
    SCOPED_TRACE(variants[i].name + ", " + variants[i].changed);
    bool has_problems = false;
    for (const std::string& command : commands_of[i]) {
      const std::string& answer = answers[next++];
      SCOPED_TRACE(command + "\n" + answer);
      EXPECT_NE(answer.find_first_not_of(" \n"), std::string::npos);
      const bool refused = answer.starts_with("ERROR ");
      if (command == "doc.check") has_problems = answer != "No problems.\n";
      if (command.starts_with("export.") && !refused) {
        const std::string path = command.substr(command.find(' ') + 1);
        EXPECT_TRUE(fs::is_regular_file(path) && fs::file_size(path) > 0);
        // An image is written as it stands; every other form of a document is refused while the
        // document has problems.
        EXPECT_TRUE(!has_problems || command.starts_with("export.png "));
      }
      static const std::regex captured(R"(image \d+×\d+ → (\S+)\n)");
      if (std::smatch match; command == "capture.canvas" && !refused) {
        ASSERT_TRUE(std::regex_search(answer, match, captured));
        EXPECT_GT(fs::file_size(folder / match[1].str()), 0u);
      }
    }
  }
  EXPECT_EQ(answers.back(), "done\n");
}

// The example's name, as a test's name may be written.
std::string test_name(const testing::TestParamInfo<std::string>& example) {
  std::string name = example.param;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(c); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Examples, ExtremeWords, testing::ValuesIn(example_names()), test_name);

}  // namespace
}  // namespace quorvane::test
