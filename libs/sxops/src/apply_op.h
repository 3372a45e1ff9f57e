// What each generator, shaper and effect does to the sound so far.
#pragma once

#include <sxops/op.h>
#include <sxops/samples.h>

namespace sxops {

// The note that the ops are making.
struct NoteSettings {
  double rate;
  std::size_t cap;  // samples
  double transposition;
  double hold;    // seconds until the note is let go
  double length;  // seconds, before places and tails lengthen the sound
};

// Ops that are not part of a sound, such as `tempo`, do nothing.
void apply_op(Samples& sound, const Op& op, const NoteSettings& note);

}  // namespace sxops
