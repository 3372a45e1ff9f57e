/*
 * Carries one render from a group's steps to finished samples. render() runs the top level through
 * eval_ops, and each sound that is needed comes from note(), which looks in the cache before it
 * synthesizes. Mixing cuts whatever passes the cap and leaves a notice, and metering follows the
 * same cut. A context is good for one render, since render() moves its notices and meters out.
 */
#include "render_context.h"

#include <bit>

#include "fingerprint.h"

namespace sxops {

// The clamped rate is the one that the cap, the cache keys and the result use. Meters are one for
// each group or none, and the empty list is what turns meter() off.
RenderContext::RenderContext(const Bank& bank, std::uint32_t rate,
                             const std::vector<bool>& silenced, NoteCache& cache, bool meters)
    : bank_(bank),
      rate_(std::clamp(rate, lowest_rate, highest_rate)),
      silenced_(silenced),
      cache_(cache),
      fingerprints_(group_fingerprints(bank.groups, silenced)),
      meters_(meters ? bank.groups.size() : 0) {}

bool RenderContext::is_silenced(std::size_t group) const {
  return sxops::is_silenced(silenced_, group);
}

std::shared_ptr<const Samples> RenderContext::note(std::size_t group, double ratio,
                                                   std::optional<double> hold) {
  // Ratio and hold are keyed by their bits, so only identical values share a note. An absent hold
  // stays distinct from a hold of 0 seconds.
  NoteCache::Key key{fingerprints_[group], std::bit_cast<std::uint64_t>(ratio), std::nullopt,
                     rate_};
  if (hold) key.hold_bits = std::bit_cast<std::uint64_t>(*hold);
  if (auto cached = cache_.find(key)) return cached;
  return cache_.insert(key, eval_ops(*this, bank_.groups[group], {ratio, hold}));
}

std::size_t RenderContext::frames_within_cap(const Samples& source, std::uint64_t offset) const {
  // With a cap of 480000, a source of 3000 frames at offset 479000 keeps 1000. Comparing first
  // keeps the subtraction from wrapping.
  return offset < cap() ? std::min(source.size(), cap() - static_cast<std::size_t>(offset)) : 0;
}

std::size_t RenderContext::frames_to_mix(const Samples& source, std::uint64_t offset,
                                         std::size_t line) {
  const std::size_t count = frames_within_cap(source, offset);
  // The second test catches an empty source placed past the cap, whose count of 0 equals its size.
  if (count < source.size() || offset > cap()) {
    notices_.add(line, optext::format("this runs past {} seconds and is cut there", max_seconds));
  }
  return count;
}

void RenderContext::mix_in(Samples& target, const Samples& source, std::uint64_t offset,
                           Gains gains, std::size_t line) {
  mix(target, source, static_cast<std::size_t>(offset), frames_to_mix(source, offset, line), gains);
}

void RenderContext::mix_in(Stretch& target, const Samples& source, std::uint64_t offset,
                           Gains gains, std::size_t line) {
  const std::size_t count = frames_to_mix(source, offset, line);
  // Leaves the target's start alone when nothing is added.
  if (count == 0) return;
  const auto start = static_cast<std::size_t>(offset);
  if (target.empty()) {
    target.start = start;
  } else if (start < target.start) {
    // If the target starts at 1000 and the source at 400, the target shifts by 600 and the source
    // is then mixed at 0.
    target.samples = starting_earlier(target.samples, target.start - start);
    target.start = start;
  }
  mix(target.samples, source, start - target.start, count, gains);
}

void RenderContext::meter(std::size_t group, const Samples& source, std::uint64_t offset,
                          float level) {
  if (meters_.empty()) return;
  // Uses the count that gives no notice, since metering is not what cuts the sound.
  record_peaks(meters_[group], source, static_cast<std::size_t>(offset),
               frames_within_cap(source, offset), level);
}

Render RenderContext::render(const Group& top, const std::vector<LineError>& problems) && {
  notices_.add_all(problems);
  Samples samples = eval_ops(*this, top, {.top_level = true});
  cache_.end_render();
  return {std::move(samples), std::nullopt, std::move(notices_).take(), std::move(meters_), rate_};
}

}  // namespace sxops
