// Compiling a font that is still being typed: blocks may be open and lines may be wrong, and the
// views must show as much of it as can be built.
#pragma once

#include <optext/line_error.h>
#include <txops/compile.h>

#include <cstddef>
#include <optional>
#include <vector>

namespace quorvane {

// Views draw `font` whatever the problems; exports refuse while there are any.
struct CompileResult {
  std::vector<optext::LineError> problems;
  std::optional<txops::Font> font;  // With problems, the best effort; none when even that failed.
};

// The lines before `upto`, and a `}` for each block that they leave open.
txops::Document closed_prefix(const txops::Document& document, std::size_t upto);

// Compiles closed_prefix. A problem beyond the lines taken is reported on the last of them.
CompileResult compile_upto(const txops::Document& document, std::size_t upto,
                           const txops::Resolver& resolver);

// Given the errors of compiling `working`, leaves out the lines at fault and supplies missing
// metrics, a few times over, until what is left compiles.
std::optional<txops::Font> compile_lenient(txops::Document working,
                                           std::vector<txops::Error> errors,
                                           const txops::Resolver& resolver);

}  // namespace quorvane
