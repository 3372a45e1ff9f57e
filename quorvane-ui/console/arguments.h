// The two roads to CommandArgs: the words of a console line, and a JSON object from an agent.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/command.h"

namespace quorvane {

// Splits at white space. A word that starts with a quote runs to the next such quote, if there is
// one, and has no escapes.
std::vector<std::string> tokenize_line(std::string_view line);

// One word as a value of the parameter's kind.
Result<ArgValue> parse_argument_value(const ParamSpec& param, std::string_view word);

// The words after the command's name: `--name value` flags first, then positional words in the
// order of the parameters. Surplus words are ignored.
Result<CommandArgs> parse_arguments(const CommandSpec& command, std::span<const std::string> words);

// The members of a JSON object. Unknown names and nulls are dropped; a wrong kind is refused.
Result<CommandArgs> arguments_from_json(const CommandSpec& command, const nlohmann::json& object);

// The JSON object that arguments_from_json reads back as `args`.
nlohmann::json arguments_to_json(const CommandArgs& args);

}  // namespace quorvane
