/*
 * Helpers shared by the commands: they read arguments, guard files against being replaced, and
 * word documents and problems for replies. Line numbers count from 1 in what is typed and shown,
 * and from 0 inside, and the conversion is made here. The functions keep no state of their own.
 */
#include "commands/support.h"

#include <optext/numbers.h>
#include <optext/words.h>

#include <algorithm>
#include <cmath>

#include "host/host.h"
#include "outputs/exports.h"
#include "shell/app.h"

namespace quorvane {

ParamSpec workspace_param(std::string_view name, std::string_view description) {
  std::vector<std::string_view> words;
  // The words come from the same list of kinds the app uses, so a listed kind becomes a valid
  // choice without a change here.
  for (const WorkspaceKind kind : listed_workspace_kinds) words.push_back(names_of(kind).word);
  return enum_param(name, std::move(words), description);
}

WorkspaceKind workspace_argument(const App& app, const CommandArgs& args, std::string_view name) {
  // A word that does not parse falls back to the workspace showing and gives no error.
  return parse_workspace_kind(args.string(name).value_or("")).value_or(app.workspace);
}

Result<std::size_t> line_argument(const WorkspaceDocument& document, const CommandArgs& args,
                                  std::string_view name, bool allow_end) {
  const std::optional<double> number = args.number(name);
  if (!number) return fail("missing \"{}\"", name);
  // allow_end admits the place after the last line: with 3 lines the highest number is 4, which
  // returns index 3.
  const std::size_t limit = document.line_count() + (allow_end ? 1 : 0);
  if (limit == 0) return fail("the document has no lines");
  // Checked as a double before the cast. Fractions such as 2.5 fail the floor test, and so does a
  // NaN, which the first two comparisons let through.
  if (*number < 1 || *number > static_cast<double>(limit) || *number != std::floor(*number)) {
    return fail("line {} is not between 1 and {}", optext::number_text(*number), limit);
  }
  return static_cast<std::size_t>(*number) - 1;
}

Result<void> overwrite_guard(Host& host, const std::string& path, const CommandArgs& args) {
  if (args.flag("overwrite") || !host.file_exists(path)) return {};
  return fail("{} exists: pass --overwrite to replace it", path);
}

std::string text_argument(const CommandArgs& args) {
  const std::string typed = args.string("text").value_or("");
  // Text with a real line feed is taken as it is, so a typed backslash and n in it stay two
  // characters.
  if (typed.find('\n') != std::string::npos) return typed;
  std::string text;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    // At the last character compare sees just one, so a lone backslash at the end is kept as it
    // is.
    const bool is_break = typed.compare(i, 2, "\\n") == 0;
    text += is_break ? '\n' : typed[i];
    // Steps over the n as well, or it would be copied after the line feed.
    if (is_break) ++i;
  }
  return text;
}

const WorkspaceDocument& settled_document(App& app, Host& host) {
  // The text document's base font is loaded first, so that what the caller reads takes it into
  // account.
  if (app.workspace == WorkspaceKind::Text) load_base_font(app.text.document, host);
  return app.document();
}

std::string problem_lines(const WorkspaceDocument& document, std::size_t limit) {
  const std::vector<Problem>& problems = document.problems();
  std::string text;
  for (std::size_t i = 0; i < std::min(limit, problems.size()); ++i) {
    // The line feed leads each entry, so the result can follow a heading directly and is empty
    // when there are no problems.
    text += "\n  " + problems[i].text();
  }
  return text;
}

std::string problems_summary(const WorkspaceDocument& document) {
  const std::size_t count = document.problems().size();
  if (count == 0) return "No problems.";
  // The closing dots appear only when there are more problems than the reply lists; the count is
  // the full one.
  return fmt::format("{} problem{}:{}{}", count, count == 1 ? "" : "s",
                     problem_lines(document, listed_in_reply),
                     count > listed_in_reply ? "\n  …" : "");
}

std::string numbered_lines_reply(const WorkspaceDocument& document, std::size_t first,
                                 std::size_t count) {
  std::string text;
  // Comparing the distance from first with count, not i with their sum, keeps a very large count
  // from overflowing.
  for (std::size_t i = first; i < document.line_count() && i - first < count; ++i) {
    text += fmt::format("{:>4}  {}\n", i + 1, document.line_text(i));
  }
  return text + problems_summary(document);
}

std::string numbered_source(const WorkspaceDocument& document, std::size_t first, std::size_t end) {
  std::vector<bool> has_problem(document.line_count());
  for (const Problem& problem : document.problems()) {
    // A problem may name a line past the last one; the test keeps it from writing outside the
    // vector.
    if (problem.line < has_problem.size()) has_problem[problem.line] = true;
  }
  std::vector<std::string> lines;
  for (std::size_t i = first; i < std::min(end, document.line_count()); ++i) {
    lines.push_back(
        fmt::format("{:>4}{} {}", i + 1, has_problem[i] ? '!' : ' ', document.line_text(i)));
  }
  return optext::join(lines, "\n");
}

std::string line_description(const WorkspaceDocument& document, std::size_t index) {
  return fmt::format("line {}: {}", index + 1, optext::trim(document.line_text(index)));
}

std::string camera_line(const View3d& view) {
  // Ends without a full stop because callers go on from it: view.camera adds one, and the
  // creature's status adds its bones setting.
  return fmt::format("Camera: yaw {} pitch {} zoom {} wireframe {}", optext::number_text(view.yaw),
                     optext::number_text(view.pitch), optext::number_text(view.zoom),
                     on_or_off(view.wireframe));
}

}  // namespace quorvane
