/*
 * Turns the words of a console line, or a JSON object, into arguments checked against a command's
 * parameters. A typed line is split by tokenize_line; parse_arguments then takes out the flags,
 * gives the words left over to the parameters still unset, and checks that the required ones are
 * there. JSON members are checked by kind and end in the same check for required ones. A failure
 * at any step returns a message in place of the arguments. arguments_to_json goes the other way,
 * so that finished arguments can take the JSON road too.
 */
#include "console/arguments.h"

#include <optext/numbers.h>
#include <optext/utf8.h>
#include <optext/words.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace quorvane {
namespace {

// Unicode's White_Space, less the next-line control and plus the byte-order mark.
bool is_console_space(char32_t c) {
  return c == U'\uFEFF' || (c != 0x85 && optext::is_white_space(c));
}

// The start of the first character at or after `at` that is, or is not, white space.
std::size_t skip_while(std::string_view line, std::size_t at, bool space) {
  // The step is a whole UTF-8 character, so `at` does not stop inside one. If the wanted kind of
  // character does not come, the result is line.size().
  while (at < line.size()) {
    const optext::Utf8Character next = optext::first_character(line.substr(at));
    if (is_console_space(next.value) != space) break;
    at += next.size;
  }
  return at;
}

// No letter outside ASCII lower-cases to a letter of these words.
std::optional<bool> boolean_word(std::string_view word) {
  const std::string lower = ascii_lowercase(word);
  if (lower == "true" || lower == "1" || lower == "on" || lower == "yes") return true;
  if (lower == "false" || lower == "0" || lower == "off" || lower == "no") return false;
  return std::nullopt;
}

std::optional<double> number_word(std::string_view word) {
  // A quoted word can carry spaces, so " 5 " still reads as 5.
  const std::optional<double> number = optext::parse_double(optext::trim(word));
  if (!number || std::isnan(*number)) return std::nullopt;
  constexpr double largest = std::numeric_limits<double>::max();
  // Infinity becomes the largest finite double, which keeps the promise that handlers see finite
  // numbers.
  return std::clamp(*number, -largest, largest);
}

bool allows(const ParamSpec& param, std::string_view word) {
  // Enum words must match exactly, case included, unlike the boolean words.
  return std::ranges::find(param.words, word) != param.words.end();
}

std::string one_of(const ParamSpec& param) {
  return fmt::format("one of: {}", optext::join(param.words, ", "));
}

Result<void> set_from_word(CommandArgs& args, const ParamSpec& param, std::string_view word) {
  OPTEXT_TRY(ArgValue value, parse_argument_value(param, word));
  args.set(param.name, std::move(value));
  return {};
}

// Stores the flags in `args` and gives the words that are left.
Result<std::vector<std::string_view>> take_flags(const CommandSpec& command,
                                                 std::span<const std::string> words,
                                                 CommandArgs& args) {
  std::vector<std::string_view> positional;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    // A single dash does not make a flag, so -5 can be a positional number, and a bare "--" is
    // positional too. The quotes are gone by now, so a quoted word that starts with "--" and is
    // longer also counts as a flag.
    if (word.size() <= 2 || !word.starts_with("--")) {
      positional.push_back(word);
      continue;
    }
    const ParamSpec* param = find_param(command, word.substr(2));
    if (!param) return fail("unknown flag \"{}\"", word);
    const bool is_last = i + 1 == words.size();
    // A boolean flag takes the next word only if that reads as a boolean. `--on off` stores false;
    // `--on fast` stores true and leaves "fast" as a positional word.
    if (param->kind == ParamKind::Boolean && (is_last || !boolean_word(words[i + 1]))) {
      args.set(param->name, true);
    } else if (is_last) {
      return fail("flag \"{}\" needs a value", word);
    } else {
      // The next word is the value whatever it looks like, even if it starts with "--". The
      // increment keeps the loop from reading it again.
      OPTEXT_CHECK(set_from_word(args, *param, words[++i]));
    }
  }
  // These are views into `words`, which must outlive them.
  return positional;
}

Result<void> take_positional(const CommandSpec& command, std::span<const std::string_view> words,
                             CommandArgs& args) {
  for (const ParamSpec& param : command.params) {
    if (words.empty()) break;
    // A parameter set by a flag uses up no word. For view.zoom, `--zoom 4 2` sets zoom to 4 by the
    // flag, and the 2 then goes to `at`.
    if (args.contains(param.name)) continue;
    if (param.rest) {
      // The words are joined by single spaces, so the spacing typed between them is lost. The
      // result is stored as a string with no check of the kind, which suits String parameters.
      args.set(param.name, optext::join(words, " "));
      break;
    }
    OPTEXT_CHECK(set_from_word(args, param, words.front()));
    words = words.subspan(1);
  }
  return {};
}

Result<CommandArgs> with_required(const CommandSpec& command, CommandArgs args) {
  for (const ParamSpec& param : command.params) {
    // Presence is what counts: an empty string passes.
    if (param.required && !args.contains(param.name)) {
      return fail("missing required argument \"{}\"", param.name);
    }
  }
  return args;
}

std::optional<ArgValue> value_from_json(const ParamSpec& param, const nlohmann::json& value) {
  if (value.is_boolean() && param.kind == ParamKind::Boolean) return value.get<bool>();
  if (value.is_number() && param.kind == ParamKind::Number) return value.get<double>();
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  // Number and Boolean parameters list no words, so a string for one of them is refused: JSON "5"
  // is not accepted for a number, though the console word 5 is.
  if (param.kind == ParamKind::String || allows(param, text)) return text;
  return std::nullopt;
}

}  // namespace

std::vector<std::string> tokenize_line(std::string_view line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while ((at = skip_while(line, at, true)) < line.size()) {
    const bool opens_quote = line[at] == '"' || line[at] == '\'';
    // A quote counts only at the start of a word and only if it is closed. `a"b c"` gives `a"b`
    // and `c"`, and an unclosed quote stays in its word as an ordinary character.
    const std::size_t close = opens_quote ? line.find(line[at], at + 1) : std::string_view::npos;
    if (close != std::string_view::npos) {
      words.emplace_back(line.substr(at + 1, close - at - 1));
      // A new word can start right after the closing quote: `"a"b` gives a and b, and `""` gives
      // an empty word.
      at = close + 1;
    } else {
      const std::size_t end = skip_while(line, at, false);
      words.emplace_back(line.substr(at, end - at));
      at = end;
    }
  }
  return words;
}

Result<ArgValue> parse_argument_value(const ParamSpec& param, std::string_view word) {
  const auto must_be = [&](std::string_view what) {
    return fail("\"{}\" must be {} (got \"{}\")", param.name, what, word);
  };
  switch (param.kind) {
    case ParamKind::Number:
      if (const auto number = number_word(word)) return *number;
      return must_be("a number");
    case ParamKind::Boolean:
      if (const auto boolean = boolean_word(word)) return *boolean;
      return must_be("true/false");
    case ParamKind::Enum:
      if (!allows(param, word)) return must_be(one_of(param));
      break;
    case ParamKind::String: break;
  }
  return std::string(word);
}

Result<CommandArgs> parse_arguments(const CommandSpec& command,
                                    std::span<const std::string> words) {
  CommandArgs args;
  // Flags go first, so they may stand anywhere among the positional words.
  OPTEXT_TRY(const auto positional, take_flags(command, words, args));
  OPTEXT_CHECK(take_positional(command, positional, args));
  return with_required(command, std::move(args));
}

Result<CommandArgs> arguments_from_json(const CommandSpec& command, const nlohmann::json& object) {
  CommandArgs args;
  for (const auto& [name, value] : object.items()) {
    const ParamSpec* param = find_param(command, name);
    // A null counts as absent, so a required parameter given as null is reported as missing below.
    if (!param || value.is_null()) continue;
    auto accepted = value_from_json(*param, value);
    if (!accepted) {
      const std::string what = param->kind == ParamKind::Enum
                                   ? one_of(*param)
                                   : fmt::format("a {}", kind_word(param->kind));
      // By default dump throws on text that is not valid UTF-8; the replace handler lets the
      // message be built anyway.
      return fail("\"{}\" must be {} (got {})", name, what,
                  value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    args.set(name, std::move(*accepted));
  }
  return with_required(command, std::move(args));
}

nlohmann::json arguments_to_json(const CommandArgs& args) {
  auto object = nlohmann::json::object();
  for (const auto& [name, value] : args.values()) {
    // Each value keeps its own JSON type, which arguments_from_json needs in order to accept it
    // again.
    object[name] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
  }
  return object;
}

}  // namespace quorvane
