// The two ops that make geometry.
#pragma once

#include "arguments.h"
#include "text.h"

namespace cxops {

// A `chain` line and the rings of its block.
LineResult<void> run_chain(Arguments& args, const OpLine& op_line, CreatureBuilder& builder);

// An `attach` line. The problems of the part's own lines go straight to the builder.
Result<void> run_attach(Arguments& args, std::size_t line, CreatureBuilder& builder);

}  // namespace cxops
