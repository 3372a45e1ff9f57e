/*
 * Renders a sound, or one block of it, and keeps the result in a form that can be measured
 * quickly. render_target makes the samples from a compiled bank, and render_job_here does the same
 * from a job's text. sound_render_from then takes the samples over, finds the peak, sums up the
 * mix in blocks of 128 samples and turns each meter into a lane. After that mix_extent still reads
 * the samples one by one, while summary_extent and lane_level answer from whole blocks.
 */
#include "workspaces/sound/sound_render.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvane {
namespace {

constexpr float meter_range_db = 48.0f;
constexpr std::size_t meter_hold = 3 * sxops::meter_block;

std::size_t blocks_in(std::size_t samples, std::size_t block) {
  // Rounds up, so a short last block counts: 129 samples in blocks of 128 make 2, and 0 samples
  // make 0.
  return (samples + block - 1) / block;
}

float peak_of(const std::vector<float>& channel) {
  Extent extent{0.0f, 0.0f};
  for (const float sample : channel) extent.include(sample);
  return std::max(extent.high, -extent.low);
}

Extents summary_of(const SoundRender& render) {
  constexpr std::size_t block = SoundRender::summary_block;
  std::vector<Extent> blocks(blocks_in(render.size(), block));
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    blocks[i] = render.mix_extent(i * block, std::min((i + 1) * block, render.size()));
  }
  return Extents(blocks);
}

// From the meter's first block that sounds: a level of 0 and no level read the same.
Extents lane_of(const sxops::Meter& meter) {
  const std::vector<float>& peaks = meter.peaks;
  // When nothing sounds, `first` is the number of peaks and the lane gets no blocks.
  const auto first = static_cast<std::size_t>(
      std::ranges::find_if(peaks, [](float peak) { return peak != 0.0f; }) - peaks.begin());
  std::vector<Extent> blocks(peaks.size() - first);
  for (std::size_t i = 0; i < blocks.size(); ++i) blocks[i].include(peaks[first + i]);
  // Adding `first` keeps the lane's block numbers counted from the start of the sound, which is
  // how lane_level asks for them.
  return Extents(blocks, meter.first_block + first);
}

}  // namespace

Extent SoundRender::mix_extent(std::size_t first, std::size_t end) const {
  Extent extent;
  for (std::size_t i = first; i < end; ++i) {
    extent.include(right ? (left[i] + (*right)[i]) * 0.5f : left[i]);
  }
  return extent;
}

Extent SoundRender::summary_extent(std::size_t first, std::size_t end) const {
  // A start past the end falls back to the last block, and at least one block is read even when
  // `first` equals `end`. An empty summary would make size() - 1 wrap around.
  const std::size_t block = std::min(first / summary_block, summary.size() - 1);
  return summary.over(block, std::max(blocks_in(end, summary_block), block + 1));
}

float SoundRender::lane_level(std::size_t group, std::size_t first, std::size_t end) const {
  if (group >= lanes.size()) return 0.0f;
  const float loudest =
      lanes[group].over(first / sxops::meter_block, blocks_in(end, sxops::meter_block)).high;
  // Silence has no level in decibels, so it is answered before the logarithm.
  if (loudest <= 0.0f) return 0.0f;
  // A peak of 0.1 is -20 dB, which gives (-20 + 48) / 48, about 0.58.
  return std::clamp((20.0f * std::log10(loudest) + meter_range_db) / meter_range_db, 0.0f, 1.0f);
}

float SoundRender::meter_level(std::size_t group, std::size_t position) const {
  // Taking away no more than `position` keeps the unsigned start from wrapping below 0 early in
  // the sound.
  return lane_level(group, position - std::min(position, meter_hold), position + 1);
}

SharedRender sound_render_from(std::uint64_t identity, RenderTarget target, sxops::Render render) {
  SoundRender made{std::move(render), std::move(target), identity};
  made.peak = std::max(peak_of(made.left), made.right ? peak_of(*made.right) : 0.0f);
  // Must follow the move into `made`, because the summary is read through mix_extent.
  made.summary = summary_of(made);
  for (const sxops::Meter& meter : made.meters) made.lanes.push_back(lane_of(meter));
  made.meters = {};  // the lanes answer for them
  return std::make_shared<const SoundRender>(std::move(made));
}

sxops::Render render_target(const sxops::Bank& bank, const RenderTarget& target,
                            const std::vector<bool>& silenced, sxops::NoteCache& cache) {
  constexpr bool with_meters = true;
  if (target.kind == RenderTarget::Kind::Whole) {
    return bank.render(sound_rate, silenced, cache, with_meters);
  }
  sxops::Render render;
  // Set even if no samples follow, because seconds() divides by it.
  render.rate = sound_rate;
  if (target.kind == RenderTarget::Kind::Pattern) {
    return bank.render_pattern(target.name, sound_rate, silenced, cache, with_meters)
        .value_or(render);
  }
  // A group is played as one note and fills in no meters.
  if (auto note = bank.play(target.name, sxops::middle_c, std::nullopt, sound_rate)) {
    static_cast<sxops::Samples&>(render) = std::move(*note);
  }
  return render;
}

sxops::Render render_job_here(const RenderJobSpec& job, sxops::NoteCache& cache) {
  const sxops::Bank bank = sxops::compile(sxops::Document::parse(job.text), job.limit);
  return render_target(bank, job.target, job.silenced, cache);
}

}  // namespace quorvane
