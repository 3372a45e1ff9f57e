// The command model: what a command is, what it takes and what it gives back.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/basics.h"

namespace quorvane {

struct App;
class Host;

enum class ParamKind : std::uint8_t { String, Number, Boolean, Enum };

// "string", "number", "boolean" or "enum".
std::string_view kind_word(ParamKind kind);

// Written as `string_param("path", "Where to write.").as_required().as_rest()`. The texts are
// literals: a spec does not own them.
struct ParamSpec {
  std::string_view name;
  std::string_view description;
  ParamKind kind = ParamKind::String;
  std::vector<std::string_view> words{};  // What an Enum allows.
  bool required = false;
  bool rest = false;  // On the console it takes every remaining word.

  ParamSpec as_required() const;
  ParamSpec as_rest() const;
};

ParamSpec string_param(std::string_view name, std::string_view description);
ParamSpec number_param(std::string_view name, std::string_view description);
ParamSpec boolean_param(std::string_view name, std::string_view description);
ParamSpec enum_param(std::string_view name, std::vector<std::string_view> words,
                     std::string_view description);

using ArgValue = std::variant<std::string, double, bool>;

// The arguments of one run. They have been checked against the command's parameters before its
// handler sees them: a required one is present, and a number is finite.
class CommandArgs {
 public:
  void set(std::string_view name, ArgValue value);
  bool contains(std::string_view name) const { return values_.contains(name); }

  // Each gives none when the argument is absent or of another kind.
  std::optional<std::string> string(std::string_view name) const;
  std::optional<double> number(std::string_view name) const;
  std::optional<bool> boolean(std::string_view name) const;

  // Whether the argument is the boolean true.
  bool flag(std::string_view name) const { return boolean(name).value_or(false); }

  using Values = std::map<std::string, ArgValue, std::less<>>;
  const Values& values() const { return values_; }

 private:
  Values values_;
};

struct CommandImage {
  Bytes png;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

struct CommandOutput {
  std::string text{};
  std::optional<CommandImage> image{};
  std::optional<std::string> file_name{};  // Suggested when the image is saved.
  bool ok = true;
};

// A command that has not finished. The queue polls it until it gives an output or fails.
using PendingCommand = std::function<Result<std::optional<CommandOutput>>(App&, Host&)>;

// A handler returns `done(text)`, a whole CommandOutput, a PendingCommand or `fail(...)`.
using CommandReply = Result<std::variant<CommandOutput, PendingCommand>>;

CommandReply done(std::string text);

using CommandHandler = CommandReply (*)(App&, Host&, const CommandArgs&);

struct CommandSpec {
  std::string_view name;
  std::string_view description;
  std::vector<ParamSpec> params{};  // Required ones first; the order of positional words.
  CommandHandler handler = nullptr;
  bool console_only = false;  // Not offered to MCP clients.
};

// By exact name; null when there is none.
const CommandSpec* find_command(std::span<const CommandSpec> commands, std::string_view name);
const ParamSpec* find_param(const CommandSpec& command, std::string_view name);

}  // namespace quorvane
