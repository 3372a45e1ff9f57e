/*
 * Collects the specs of the command groups into one vector and sorts it by name, so the order of
 * the calls to add does not matter.
 */
#include "commands/command_table.h"

#include <algorithm>
#include <iterator>

#include "commands/groups.h"

namespace quorvane {

std::vector<CommandSpec> build_command_table() {
  std::vector<CommandSpec> table;
  const auto add = [&](std::vector<CommandSpec> group) {
    // The group is add's own copy, so its specs can be moved out.
    std::ranges::move(group, std::back_inserter(table));
  };
  add(app_commands());
  add(capture_commands());
  add(colour_commands());
  add(console_commands());
  add(doc_commands());
  add(export_commands());
  add(font_commands());
  add(line_commands());
  add(orbit_commands());
  add(sdf_atlas_commands());
  add(sound_commands());
  add(tool_commands());
  add(view_commands());
  std::ranges::sort(table, {}, &CommandSpec::name);
  return table;
}

}  // namespace quorvane
