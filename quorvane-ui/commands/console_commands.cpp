// The console's own commands, which agents are not offered.
#include "commands/groups.h"
#include "console/help.h"
#include "shell/app.h"

namespace quorvane {
namespace {

// The list and the lookup both come from the console's own table, so help covers the commands that
// are really registered. With no name, or an empty one, it lists them all.
CommandReply help(App& app, Host&, const CommandArgs& args) {
  const std::string name = args.string("command").value_or("");
  if (name.empty()) return done(command_list_help(app.console.commands()));
  const CommandSpec* command = find_command(app.console.commands(), name);
  // find_command gives null for an unknown name, which is told in an ordinary reply, not as a
  // failure.
  return done(command ? command_help(*command) : fmt::format("Unknown command \"{}\".", name));
}

CommandSpec help_command() {
  return {.name = "help",
          .description = "List available commands, or show details for one.",
          .params = {string_param("command", "Command to describe.")},
          .handler = help,
          .console_only = true};
}

// Without text the reply is empty, not an error.
CommandReply echo(App&, Host&, const CommandArgs& args) {
  return done(args.string("text").value_or(""));
}

CommandSpec echo_command() {
  return {.name = "echo",
          .description = "Print the given text (useful for testing).",
          .params = {string_param("text", "Text to print.").as_rest()},
          .handler = echo,
          .console_only = true};
}

CommandReply clear(App& app, Host&, const CommandArgs&) {
  app.console_log.clear();
  // An empty reply, so that the command has no words of its own to put into the log it has just
  // emptied.
  return done("");
}

CommandSpec clear_command() {
  return {
      .name = "clear", .description = "Clear the console.", .handler = clear, .console_only = true};
}

}  // namespace

std::vector<CommandSpec> console_commands() {
  return {help_command(), echo_command(), clear_command()};
}

}  // namespace quorvane
