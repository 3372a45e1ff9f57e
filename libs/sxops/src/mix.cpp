/*
 * Turns fader settings into gains and a pitch ratio, adds sounds into one another at an offset,
 * and keeps a coarse peak level for each block of frames. Mixing and metering are separate calls,
 * and neither needs the other to have run.
 */
#include "mix.h"

#include "exact_math.h"

namespace sxops {
namespace {

constexpr double log2_of_10 = 3.321928094887362;
constexpr std::size_t meter_stride = 4;

void add_scaled(float* target, const float* source, std::size_t count, float gain) {
  for (std::size_t i = 0; i < count; ++i) target[i] += source[i] * gain;
}

}  // namespace

FaderEffect::FaderEffect(const std::optional<Fader>& fader) {
  if (!fader) return;
  pan = pan_gains(fader->pan);
  // 10^(db/20) is computed as a power of two: -20 dB gives 2^-3.32, which is 0.1. A fader that is
  // off gives exactly 0, which no finite decibel value stands for.
  level = fader->is_off() ? 0.0f : static_cast<float>(exp2((fader->db / 20.0) * log2_of_10));
  ratio = semitone_ratio(fader->pitch);
}

Samples starting_earlier(const Samples& samples, std::size_t lead) {
  const auto later = [&](const std::vector<float>& channel) {
    std::vector<float> out(lead + channel.size());
    std::ranges::copy(channel, out.begin() + static_cast<std::ptrdiff_t>(lead));
    return out;
  };
  Samples out{later(samples.left)};
  if (samples.right) out.right = later(*samples.right);
  return out;
}

void mix(Samples& target, const Samples& source, std::size_t offset, std::size_t count,
         Gains gains) {
  // Without this, a call with nothing to add would still lengthen the target up to `offset`.
  if (count == 0) return;
  if (target.size() < offset + count) target.resize(offset + count);
  if (source.right || gains.left != gains.right) target.make_stereo();
  add_scaled(target.left.data() + offset, source.left.data(), count, gains.left);
  // A stereo target takes a mono source on both sides, so the right channel is filled even when
  // the source has none.
  if (target.right) {
    add_scaled(target.right->data() + offset, source.right_or_left().data(), count, gains.right);
  }
}

namespace {

// Lists the blocks from `first` up to `end` too. A meter that must start earlier grows at its
// front by at least its own length, so that notes placed in falling order cost no more than others.
void reach(Meter& meter, std::size_t first, std::size_t end) {
  std::vector<float>& peaks = meter.peaks;
  if (peaks.empty()) meter.first_block = first;
  if (first < meter.first_block) {
    // With 4 peaks from block 10 on, a note at block 8 grows the front by 4, to block 6. The inner
    // minimum stops the growth at block 0.
    const std::size_t grown =
        std::max(meter.first_block - first, std::min(meter.first_block, peaks.size()));
    peaks.insert(peaks.begin(), grown, 0.0f);
    meter.first_block -= grown;
  }
  peaks.resize(std::max(peaks.size(), end - meter.first_block));
}

}  // namespace

void record_peaks(Meter& meter, const Samples& source, std::size_t offset, std::size_t count,
                  float level) {
  if (level == 0.0f || count == 0) return;
  // The end is rounded up. With blocks of 100 frames, offset 250 and count 100 reach blocks 2 and
  // 3, so the end is 4.
  reach(meter, offset / meter_block, (offset + count + meter_block - 1) / meter_block);
  std::vector<float>& peaks = meter.peaks;
  const std::vector<float>& right = source.right_or_left();
  for (std::size_t first = 0; first < count;) {
    const std::size_t block = (offset + first) / meter_block;
    const std::size_t end = std::min(count, (block + 1) * meter_block - offset);
    // std::max keeps its first argument when the second is a NaN.
    float loudest_left = 0.0f;
    float loudest_right = 0.0f;
    // Reads one frame in `meter_stride`, counted afresh from where the source enters each block.
    for (std::size_t i = first; i < end; i += meter_stride) {
      loudest_left = std::max(loudest_left, std::abs(source.left[i]));
      loudest_right = std::max(loudest_right, std::abs(right[i]));
    }
    float& peak = peaks[block - meter.first_block];
    peak = std::max(peak, level * std::max(loudest_left, loudest_right));
    first = end;
  }
}

}  // namespace sxops
