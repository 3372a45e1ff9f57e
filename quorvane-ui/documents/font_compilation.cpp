#include "documents/font_compilation.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace quorvane {
namespace {

constexpr int max_lenient_rounds = 12;
constexpr std::string_view default_metrics =
    "metrics line 10 baseline 8 cap 5 x 4 ascender 6 descender 2";

std::size_t previous_or_zero(std::size_t number) { return number > 0 ? number - 1 : 0; }

// Takes a line out of play, keeping the numbers of the others. False when it already was. The
// working copy is only compiled, so its indentation may go wrong: finding the right one for every
// line of a deeply nested font would take time that grows with the square of its length.
bool leave_out(txops::Document& working, std::size_t index) {
  txops::DocLine& line = working.lines[index];
  if (line.problem() || line.nesting() == optext::Nesting::Closes) {
    line = txops::parse_line("");
    return true;
  }
  if (line.off || !line.op()) return false;
  line = txops::DocLine::from_op(*line.op(), true, line.comment(), 0);
  return true;
}

// False when nothing could be done about any of the errors.
bool work_round(txops::Document& working, const std::vector<txops::Error>& errors) {
  bool wants_metrics = false;
  bool changed = false;
  for (const txops::Error& error : errors) {
    if (error.message.starts_with("a font needs a metrics line")) {
      wants_metrics = true;
    } else if (error.line > 0 && error.line <= working.lines.size()) {
      changed |= leave_out(working, error.line - 1);
    }
  }
  if (wants_metrics) working.lines.push_back(txops::parse_line(default_metrics));
  return wants_metrics || changed;
}

}  // namespace

txops::Document closed_prefix(const txops::Document& document, std::size_t upto) {
  const std::size_t count = std::min(upto, document.lines.size());
  txops::Document prefix;
  prefix.lines.assign(document.lines.begin(),
                      document.lines.begin() + static_cast<std::ptrdiff_t>(count));
  prefix.lines.insert(prefix.lines.end(), document.depth_at(count), txops::parse_line("}"));
  return prefix;
}

CompileResult compile_upto(const txops::Document& document, std::size_t upto,
                           const txops::Resolver& resolver) {
  txops::Document working = closed_prefix(document, upto);
  txops::Compiled compiled = txops::compile(working, resolver);
  if (compiled) return {.font = std::move(*compiled)};

  CompileResult result;
  const std::size_t count = std::min(upto, document.lines.size());
  for (const txops::Error& error : compiled.error()) {
    result.problems.push_back({error.message, previous_or_zero(std::min(error.line, count))});
  }
  result.font = compile_lenient(std::move(working), std::move(compiled.error()), resolver);
  return result;
}

std::optional<txops::Font> compile_lenient(txops::Document working,
                                           std::vector<txops::Error> errors,
                                           const txops::Resolver& resolver) {
  for (int round = 0; round < max_lenient_rounds && work_round(working, errors); ++round) {
    txops::Compiled compiled = txops::compile(working, resolver);
    if (compiled) return std::move(*compiled);
    errors = std::move(compiled.error());
  }
  return std::nullopt;
}

}  // namespace quorvane
