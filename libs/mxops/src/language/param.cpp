// A document's parameters: listing them, and keeping the lines that read them up to date.
#include <mxops/document.h>

#include <cmath>
#include <set>

#include "language/expression.h"

namespace mxops {
namespace {

// The name that a line sets out to declare, whether or not its expressions can be worked out.
std::optional<std::string_view> declared_name(const Line& line) {
  if (!uses_params(line)) {
    const ParamOp* param = line.op_as<ParamOp>();
    if (!param || line.off) return std::nullopt;
    return param->name;
  }
  const optext::LineSyntax syntax = optext::read_line(line.text);
  const std::vector<std::string_view> words = optext::split_words(syntax.op);
  if (syntax.off || words.size() < 2 || words[0] != "param") return std::nullopt;
  return words[1];
}

// Parses the lines that have expressions, each `param` line after those that it reads. The walk is
// depth first, on a stack of its own since a chain may be as long as the document. A name has no
// value while it is being settled, so a line that depends on itself finds no such parameter.
class Refresh {
 public:
  explicit Refresh(std::vector<Line>& lines) : lines_(lines), stale_(lines.size()) {}

  void run() {
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      stale_[i] = uses_params(lines_[i]);
      if (const auto name = declared_name(lines_[i])) {
        unsettled_[*name].push_back(i);
        names.push_back(*name);
      }
    }
    for (const std::string_view name : names) settle(name);
    for (std::size_t i = 0; i < lines_.size(); ++i) parse_if_stale(i);
  }

 private:
  // The lines that would declare one name. The first that parses does.
  struct Attempt {
    std::vector<std::size_t> lines;
    std::size_t current = 0;
    std::vector<std::string_view> waits_for{};
  };

  void settle(std::string_view name) {
    begin(name);
    while (!attempts_.empty()) {
      Attempt& attempt = attempts_.back();
      if (!attempt.waits_for.empty()) {
        const std::string_view needed = attempt.waits_for.back();
        attempt.waits_for.pop_back();
        begin(needed);
      } else if (declare(attempt.lines[attempt.current]) ||
                 ++attempt.current == attempt.lines.size()) {
        attempts_.pop_back();
      } else {
        list_references(attempt);
      }
    }
  }

  void begin(std::string_view name) {
    if (auto entry = unsettled_.extract(name)) {
      list_references(attempts_.emplace_back(Attempt{std::move(entry.mapped())}));
    }
  }

  void list_references(Attempt& attempt) const {
    const Line& line = lines_[attempt.lines[attempt.current]];
    attempt.waits_for = referenced_names(optext::read_line(line.text).op);
  }

  bool declare(std::size_t index) {
    parse_if_stale(index);
    const ParamOp* param = lines_[index].op_as<ParamOp>();
    if (param) values_.emplace(param->name, param->default_value);
    return param != nullptr;
  }

  // The text is left where it is, because the names point into it.
  void parse_if_stale(std::size_t index) {
    if (!stale_[index]) return;
    stale_[index] = false;
    Line parsed = parse_line(lines_[index].text, values_);
    lines_[index].content = std::move(parsed.content);
    lines_[index].off = parsed.off;
  }

  std::vector<Line>& lines_;
  std::vector<bool> stale_;
  std::map<std::string_view, std::vector<std::size_t>> unsettled_;
  std::vector<Attempt> attempts_;
  ParamValues values_;
};

}  // namespace

float Param::clamp(float wanted) const {
  if (!range) return wanted;
  if (wanted < range->min) wanted = range->min;
  if (wanted > range->max) wanted = range->max;
  if (!step || !(*step > 0.0f)) return wanted;

  float steps = std::round((wanted - range->min) / *step);
  if (*step * steps + range->min > range->max) steps -= 1.0f;
  return steps * *step + range->min;
}

std::vector<ParamDecl> Document::param_decls() const {
  std::vector<ParamDecl> decls;
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ParamOp* op = lines[i].op_as<ParamOp>();
    if (!op || lines[i].off || !seen.insert(op->name).second) continue;
    decls.push_back({{op->name, op->step, op->range, op->default_value, op->default_value}, i});
  }
  return decls;
}

ParamValues Document::param_values() const {
  ParamValues values;
  for (ParamDecl& decl : param_decls()) values.emplace(std::move(decl.name), decl.default_value);
  return values;
}

void Document::refresh_params() { Refresh(lines).run(); }

}  // namespace mxops
