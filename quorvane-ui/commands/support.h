// The arguments and the pieces of replies that several groups of commands share.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/command.h"
#include "documents/workspace_document.h"

namespace quorvane {

struct View3d;

// The parameter that names a workspace, and the one that it names: by default, the one showing.
ParamSpec workspace_param(std::string_view name, std::string_view description);
WorkspaceKind workspace_argument(const App& app, const CommandArgs& args, std::string_view name);

// A line number of the document, counted from 1, as an index. `allow_end` admits one past the last.
Result<std::size_t> line_argument(const WorkspaceDocument& document, const CommandArgs& args,
                                  std::string_view name, bool allow_end = false);

// Refuses a path at which there is a file, unless the argument `overwrite` is true.
Result<void> overwrite_guard(Host& host, const std::string& path, const CommandArgs& args);

// The argument `text`. Unless it holds a real line feed, each backslash and n stands for one.
std::string text_argument(const CommandArgs& args);

// The document showing, with whatever its evaluation reads from other files up to date. Commands
// can run with no frame between them, so each calls this before it reads a result.
const WorkspaceDocument& settled_document(App& app, Host& host);

// "\n  line N: message" for each of the first `limit` problems.
std::string problem_lines(const WorkspaceDocument& document, std::size_t limit);

// "No problems.", or their number and the first of them.
std::string problems_summary(const WorkspaceDocument& document);

// The reply to an edit: `count` lines from `first` with their numbers, then the problems.
std::string numbered_lines_reply(const WorkspaceDocument& document, std::size_t first,
                                 std::size_t count);

// The lines from `first` up to `end` with their numbers, and a "!" on those with a problem.
std::string numbered_source(const WorkspaceDocument& document, std::size_t first = 0,
                            std::size_t end = SIZE_MAX);

// "line N: text", without the line's indentation.
std::string line_description(const WorkspaceDocument& document, std::size_t index);

inline std::string_view on_or_off(bool on) { return on ? "on" : "off"; }

// "Camera: yaw 35 pitch 25 zoom 1 wireframe on"
std::string camera_line(const View3d& view);

}  // namespace quorvane
