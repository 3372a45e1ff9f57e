/*
 * Cuts a creature's text into op lines, gathers what stands between braces into the line that
 * opened them, and declares the parameters and materials. All lines are read before anything is
 * declared, then every `param` is handled, then every `mat`, so their place among the other ops
 * does not matter. Both kinds also leave lines in the builder's prefix, parameters first. A fault
 * is reported on its line and reading goes on.
 */
#include "text.h"

#include <mxops/build.h>
#include <optext/lines.h>
#include <optext/numbers.h>
#include <optext/utf8.h>
#include <optext/words.h>

#include <algorithm>
#include <cmath>

namespace cxops {
namespace {

// `off` is set by one or more leading `~`, which are no longer in the text.
struct OpText {
  std::string_view text;
  bool off;
};

OpText op_text(std::string_view line) {
  const std::string_view text = strip_comment(line);
  // The search finds nothing in an empty line or one made of marks alone, and the size then stands
  // in: `~~` gives an empty text that is off.
  const std::size_t marks = std::min(text.find_first_not_of('~'), text.size());
  return {optext::trim(text.substr(marks)), marks > 0};
}

// Returns the index of the block's closing line, or the number of lines when it has none.
std::size_t gather_block(optext::Words lines, OpLine& opener) {
  std::size_t depth = 1;
  for (std::size_t i = opener.line + 1; i < lines.size(); ++i) {
    // Braces count even on a line that is off, so switching off the opener of a nested block does
    // not upset the depth.
    const auto [text, off] = op_text(lines[i]);
    if (text.ends_with('{')) ++depth;
    if (text == "}" && --depth == 0) return i;
    // Nothing is left out here, so entry n of the block's text is always line opener.line + 1 + n
    // of the source.
    opener.block_text.push_back(lines[i]);
    // Nested openers and closers are kept as op lines too, with their braces among the words.
    if (!text.empty() && !off)
      opener.block.push_back({.words = optext::split_words(text), .line = i});
  }
  return lines.size();
}

std::vector<OpLine> read_op_lines(std::string_view source) {
  const std::vector<std::string_view> lines = optext::split_lines(source);
  std::vector<OpLine> op_lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto [text, off] = op_text(lines[i]);
    OpLine op_line{.words = optext::split_words(text), .line = i};
    if (op_line.words.empty()) continue;
    if (op_line.words.back() == "{") {
      // A lone brace stays, to be refused as an unknown op.
      if (op_line.words.size() > 1) op_line.words.pop_back();
      // Leaves i on the closing line, which the loop then steps over; without a closing line the
      // loop ends.
      i = gather_block(lines, op_line);
    }
    // Tested after the block is gathered, so that `~ chain {` takes its whole block away with it.
    if (!off) op_lines.push_back(std::move(op_line));
  }
  return op_lines;
}

// param NAME DEFAULT [MIN MAX [STEP]]
Result<mxops::Param> read_param(optext::Words words) {
  if (words.size() < 2) return fail("param needs a name");
  if (words.size() < 3) return fail("param needs a default");
  mxops::Param param{.name = std::string(words[1])};
  OPTEXT_TRY(param.default_value, read_number(words[2]));
  if (words.size() >= 5) {
    OPTEXT_TRY(const float min, read_number(words[3]));
    OPTEXT_TRY(const float max, read_number(words[4]));
    param.range = {min, max};
  }
  if (words.size() >= 6) {
    OPTEXT_TRY(param.step, read_number(words[5]));
  }
  return param;
}

Result<void> declare_param(optext::Words words, ParamArguments values, CreatureBuilder& builder) {
  OPTEXT_TRY(mxops::Param param, read_param(words));
  if (builder.param_values.contains(param.name)) return fail("{} is declared twice", param.name);

  // The first value given for a name wins, and names that no `param` declares are passed over. A
  // given value goes through the clamp, while the default is taken as it stands.
  const auto given = std::ranges::find(values, param.name, &ParamArguments::value_type::first);
  param.value = given == values.end() ? param.default_value : param.clamp(given->second);
  builder.param_values.emplace(param.name, param.value);
  // Carries the value settled on in place of the default, and no range.
  builder.prefix_lines.push_back(
      optext::format("param {} {}", param.name, optext::number_text(param.value)));
  builder.creature.params.push_back(std::move(param));
  return {};
}

// The mesh library builds the `mat` lines, so they mean what they mean there.
void declare_materials(std::span<const OpLine> op_lines, CreatureBuilder& builder) {
  // The two lists run in step: a fault on line n of the joined texts belongs to line lines[n] of
  // the creature.
  std::vector<std::string> texts;
  std::vector<std::size_t> lines;
  for (const OpLine& op_line : op_lines) {
    if (op_line.words.front() != "mat") continue;
    texts.push_back(optext::join(op_line.words, " "));
    lines.push_back(op_line.line);
  }
  // Done before the build, so a faulty `mat` is among the prefix lines as well.
  builder.prefix_lines.insert(builder.prefix_lines.end(), texts.begin(), texts.end());

  const auto build = mxops::build_text(optext::join(texts, "\n"));
  if (build) {
    // Called to enter the materials in the order of their lines; the index it returns is not
    // needed.
    for (const mxops::Material& material : build->materials) builder.material_index(material);
    return;
  }
  for (const optext::LineError& error : build.error())
    builder.report(lines[error.line], error.message);
  // After a fault none of the `mat` lines counts, and the default material is entered alone.
  builder.material_index(mxops::Material{});
}

}  // namespace

// A `#` inside a line opens a comment when a space stands before it and white space or the end
// after it. So `mat m #fff # pale` becomes `mat m #fff`: the first mark is followed by a letter,
// and the search moves on to the second.
std::string_view strip_comment(std::string_view line) {
  const std::string_view text = optext::trim(line);
  if (text.starts_with('#')) return {};
  for (auto at = text.find(" #"); at != std::string_view::npos; at = text.find(" #", at + 1)) {
    const std::string_view after = text.substr(at + 2);
    if (after.empty() || optext::is_white_space(optext::first_character(after).value)) {
      return optext::trim_end(text.substr(0, at));
    }
  }
  return text;
}

std::optional<float> to_number(std::string_view word) {
  const auto value = optext::parse_float(word);
  // Turns away infinities and NaN, which can parse as floats.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

Result<float> read_number(std::string_view word) {
  if (const auto value = to_number(word)) return *value;
  return fail("\"{}\" is not a number", word);
}

std::vector<OpLine> read_creature_text(std::string_view text, ParamArguments values,
                                       CreatureBuilder& builder) {
  std::vector<OpLine> op_lines = read_op_lines(text);
  // Walks the top level alone; a `param` inside a block stays with that block.
  for (const OpLine& op_line : op_lines) {
    if (op_line.words.front() != "param") continue;
    if (auto declared = declare_param(op_line.words, values, builder); !declared) {
      builder.report(op_line.line, std::move(declared.error()));
    }
  }
  declare_materials(op_lines, builder);
  return op_lines;
}

}  // namespace cxops
