/*
 * Builds parameter descriptions, stores arguments by name and finds commands and parameters.
 * Arguments sit in a map of variants, and the typed getters share one lookup that converts
 * nothing. The finders return pointers into the container they were given, so those pointers last
 * only as long as its elements stay in place.
 */
#include "console/command.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quorvane {
namespace {

template <typename T>
std::optional<T> value_of(const CommandArgs::Values& values, std::string_view name) {
  // The map's std::less<> allows a search by string_view without building a string. A value of
  // another kind counts as absent: the string "4" is not the number 4.
  const auto found = values.find(name);
  if (found == values.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
  return std::get<T>(found->second);
}

}  // namespace

std::string_view kind_word(ParamKind kind) {
  // The order must follow ParamKind, whose value is the index: Number is 1 and gives "number".
  constexpr std::array<std::string_view, 4> words = {"string", "number", "boolean", "enum"};
  return words[static_cast<std::size_t>(kind)];
}

ParamSpec ParamSpec::as_required() const {
  // Changing a copy lets calls be chained on a temporary and leaves the original spec as it was.
  ParamSpec param = *this;
  param.required = true;
  return param;
}

ParamSpec ParamSpec::as_rest() const {
  ParamSpec param = *this;
  param.rest = true;
  return param;
}

ParamSpec string_param(std::string_view name, std::string_view description) {
  return {name, description, ParamKind::String};
}

ParamSpec number_param(std::string_view name, std::string_view description) {
  return {name, description, ParamKind::Number};
}

ParamSpec boolean_param(std::string_view name, std::string_view description) {
  return {name, description, ParamKind::Boolean};
}

ParamSpec enum_param(std::string_view name, std::vector<std::string_view> words,
                     std::string_view description) {
  return {name, description, ParamKind::Enum, std::move(words)};
}

void CommandArgs::set(std::string_view name, ArgValue value) {
  // The last value wins: `--zoom 2 --zoom 4` leaves 4.
  values_.insert_or_assign(std::string(name), std::move(value));
}

std::optional<std::string> CommandArgs::string(std::string_view name) const {
  return value_of<std::string>(values_, name);
}

std::optional<double> CommandArgs::number(std::string_view name) const {
  return value_of<double>(values_, name);
}

std::optional<bool> CommandArgs::boolean(std::string_view name) const {
  return value_of<bool>(values_, name);
}

CommandReply done(std::string text) { return CommandOutput{.text = std::move(text)}; }

const CommandSpec* find_command(std::span<const CommandSpec> commands, std::string_view name) {
  // The search is linear and does not depend on the commands being sorted.
  const auto found = std::ranges::find(commands, name, &CommandSpec::name);
  return found == commands.end() ? nullptr : &*found;
}

const ParamSpec* find_param(const CommandSpec& command, std::string_view name) {
  const auto found = std::ranges::find(command.params, name, &ParamSpec::name);
  return found == command.params.end() ? nullptr : &*found;
}

}  // namespace quorvane
