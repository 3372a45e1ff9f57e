// The state of one render, and the running of a sound's steps within it.
#pragma once

#include <sxops/bank.h>

#include "mix.h"
#include "problem_list.h"

namespace sxops {

class RenderContext {
 public:
  // The bank, the flags and the cache must outlive the context.
  RenderContext(const Bank& bank, std::uint32_t rate, const std::vector<bool>& silenced,
                NoteCache& cache, bool meters);

  const Bank& bank() const { return bank_; }
  double rate() const { return rate_; }
  std::size_t cap() const { return std::size_t{rate_} * max_seconds; }  // samples
  bool is_silenced(std::size_t group) const;

  // A group with its pitches multiplied by `ratio`, from the cache or freshly synthesized.
  std::shared_ptr<const Samples> note(std::size_t group, double ratio, std::optional<double> hold);

  // Adds `source` into `target`. What would pass the cap is cut, with a notice at `line`.
  void mix_in(Samples& target, const Samples& source, std::uint64_t offset, Gains gains,
              std::size_t line);

  // The same for a target that starts late, `offset` counting from the start of the whole sound.
  // The target's start moves earlier when the source begins before it.
  void mix_in(Stretch& target, const Samples& source, std::uint64_t offset, Gains gains,
              std::size_t line);

  // Records a note on its group's meter, when meters were asked for.
  void meter(std::size_t group, const Samples& source, std::uint64_t offset, float level);

  // Runs `top` as the top level and ends the cache's render. `problems` lead the notices.
  Render render(const Group& top, const std::vector<LineError>& problems) &&;

 private:
  std::size_t frames_within_cap(const Samples& source, std::uint64_t offset) const;
  // The same, with a notice at `line` when the source is cut.
  std::size_t frames_to_mix(const Samples& source, std::uint64_t offset, std::size_t line);

  const Bank& bank_;
  std::uint32_t rate_;
  const std::vector<bool>& silenced_;
  NoteCache& cache_;
  std::vector<std::uint64_t> fingerprints_;
  std::vector<Meter> meters_;
  ProblemList notices_;
};

// How a sound is played. Only the top level feeds the buses and the meters.
struct Voice {
  double transposition = 1.0;
  std::optional<double> hold{};  // seconds; the sound's own when absent
  bool top_level = false;
};

// Runs a sound's steps in order. Recurses, through RenderContext::note, once for each level of
// places, which compilation bounds.
Samples eval_ops(RenderContext& context, const Group& sound, Voice voice);

}  // namespace sxops
