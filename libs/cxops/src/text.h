// The text of a creature as op lines and blocks, and the `param` and `mat` lines, which hold for
// the whole text wherever they stand.
#pragma once

#include "builder.h"

namespace cxops {

// A line that is on and has words. Its texts are slices of the creature's text.
struct OpLine {
  std::vector<std::string_view> words;       // Never empty; without the `{` that opens a block.
  std::vector<OpLine> block;                 // The op lines of that block, nested ones flattened.
  std::vector<std::string_view> block_text;  // Every line of that block, as typed.
  std::size_t line = 0;
};

// Also fills a new builder's parameters, materials and prefix lines.
std::vector<OpLine> read_creature_text(std::string_view text, ParamArguments values,
                                       CreatureBuilder& builder);

// A finite number.
std::optional<float> to_number(std::string_view word);
Result<float> read_number(std::string_view word);

}  // namespace cxops
