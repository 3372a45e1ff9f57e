// Runs a document line by line. Nothing stops a build: a line's problem is noted and the next runs.
#include <mxops/build.h>
#include <mxops/document.h>

#include <algorithm>

#include "interpreter/state.h"

namespace mxops {
namespace {

using GivenValues = std::span<const std::pair<std::string, float>>;

// Gives each declared param the caller's value, passed through Param::clamp. A name given twice
// takes its last value, and a given name that no declaration has is dropped without an error.
std::vector<Param> settle_params(const Document& document, GivenValues given) {
  ParamValues wanted;
  for (const auto& [name, value] : given) wanted[name] = value;
  std::vector<Param> params;
  for (Param param : document.param_decls()) {
    const auto found = wanted.find(param.name);
    if (found != wanted.end()) param.value = param.clamp(found->second);
    params.push_back(std::move(param));
  }
  return params;
}

// Nothing when all are at their defaults, which the document's lines were parsed with.
std::optional<ParamValues> changed_values(std::span<const Param> params) {
  if (std::ranges::all_of(params, [](const Param& p) { return p.value == p.default_value; })) {
    return std::nullopt;
  }
  ParamValues values;
  // Every param goes in, not just those that moved, because a reparsed line looks up all its names
  // in this one map.
  for (const Param& param : params) values.emplace(param.name, param.value);
  return values;
}

// The `}` of the block that opens at `opener`, or else the last of the lines.
std::size_t block_end(std::span<const Line> lines, std::size_t opener) {
  std::size_t depth = 0;
  for (std::size_t index = opener; index < lines.size(); ++index) {
    const Op* op = lines[index].op();
    if (op && op->opens_block()) ++depth;
    // The opener itself raises depth to 1, so the decrement cannot go below zero. A nested block's
    // `}` brings depth from 2 to 1 and is passed over.
    if (op && op->closes_block() && --depth == 0) return index;
  }
  return lines.size() - 1;
}

void report(BuildState& state, const Result<void>& result) {
  if (!result) state.build.errors.push_back({result.error(), state.line});
}

// Needs a line that has a problem or an op, as the op is dereferenced once a problem is ruled out.
Result<void> run_line(BuildState& state, const Line& line) {
  if (const std::string* problem = line.problem()) return optext::Failure(*problem);
  return apply_op(state, *line.op());
}

void run_lines(BuildState& state, std::span<const Line> lines) {
  const std::optional<ParamValues> values = changed_values(state.build.params);
  // The loop counts in state.line itself, so that report and the ops know which line is running.
  for (state.line = 0; state.line < lines.size(); ++state.line) {
    const Line& line = lines[state.line];
    if (line.problem()) report(state, run_line(state, line));
    if (!line.op()) continue;
    if (line.off) {
      // Lands on the block's `}` and lets the loop's increment step past it: an opener at 2 that
      // closes at 5 resumes at 6.
      if (line.op()->opens_block()) state.line = block_end(lines, state.line);
      continue;
    }
    // Given values can spoil a line that parsed well with the defaults. run_line then reports the
    // problem of the reparsed line.
    report(state, values && uses_params(line) ? run_line(state, parse_line(line.text, *values))
                                              : run_line(state, line));
    const Mesh& mesh = state.target();
    // Inside an open group these are the sizes of the group's own mesh, not of the build's.
    state.build.counts[state.line] = MeshCounts{mesh.positions.size(), mesh.faces.size()};
  }
}

// A build that stops part of the way shows its open blocks without complaining of them.
void close_open_blocks(BuildState& state, bool complain) {
  // The sweep goes first: it may lie inside the group, and has to be closed while target() is
  // still that group's mesh.
  if (state.open_sweep) {
    state.line = state.open_sweep->line;
    if (complain) report(state, fail("{} has no closing }}", state.open_sweep->keyword()));
    report(state, close_sweep(state));
  }
  if (state.open_group) {
    const Group& group = state.open_group->group;
    state.line = group.line;
    if (complain) report(state, fail("group {} has no closing }}", group.name));
    close_group(state);
  }
}

}  // namespace

Build Document::build_with(std::size_t last_line, GivenValues values, GroupsHeld elsewhere) const {
  BuildState state;
  state.groups_held = elsewhere;
  state.build.params = settle_params(*this, values);
  // Sized for the whole document, so run_lines can index it by line even when the build stops
  // early.
  state.build.counts.resize(lines.size());
  if (materials().empty()) report(state, push_material(state, Material{}));
  run_lines(state, std::span(lines).first(std::min(last_line, lines.size())));
  close_open_blocks(state, last_line >= lines.size());
  return std::move(state.build);
}

tl::expected<Build, std::vector<LineError>> build_text(std::string_view text) {
  const Document document = Document::parse(text);
  Build build = document.build_with(document.lines.size());
  if (!build.errors.empty()) return tl::make_unexpected(std::move(build.errors));
  return build;
}

Triangles Build::triangles() const { return triangulate(mesh, materials); }

Triangles Build::triangles_in(const Atlas& atlas) const {
  return triangulate(mesh, materials, region_rects(atlas, region_names));
}

}  // namespace mxops
