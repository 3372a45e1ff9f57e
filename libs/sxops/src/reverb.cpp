// A stereo room after the Freeverb design: on each side, eight damped combs in parallel and then
// four allpasses in series.
#include <algorithm>
#include <array>
#include <span>

#include "effects.h"
#include "exact_math.h"
#include "parallel.h"

namespace sxops {
namespace {

// Delays in samples at the reference rate; the right side's are longer by the spread.
constexpr double reference_rate = 44100.0;
constexpr std::array comb_tunings = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array allpass_tunings = {556, 441, 341, 225};
constexpr int right_spread = 23;
constexpr std::size_t comb_count = comb_tunings.size();

constexpr double input_gain = 0.015;
constexpr double damping_scale = 0.4;
constexpr double allpass_feedback = 0.5;
constexpr double wet_scale = 3.0;
constexpr double longest_tail_seconds = 10.0;
constexpr std::size_t block_size = 512;

double room_feedback(const op::Reverb& reverb) { return double{reverb.size} * 0.28 + 0.7; }

double scaled_delay(int tuning, double rate) {
  return at_least(std::round(tuning * (rate / reference_rate)), 1.0);
}

// A ring that is walked in stretches, so that no loop over samples has to wrap an index.
class DelayLine {
 public:
  DelayLine() = default;
  DelayLine(int tuning, double rate)
      : values_(optext::saturate<std::size_t>(scaled_delay(tuning, rate))) {}

  std::size_t until_wrap() const { return values_.size() - position_; }

  // The next `count` values, at most until_wrap(), to read and overwrite.
  double* take(std::size_t count) {
    double* stretch = values_.data() + position_;
    position_ = count == until_wrap() ? 0 : position_ + count;
    return stretch;
  }

 private:
  std::vector<double> values_;
  std::size_t position_ = 0;
};

class Room {
 public:
  Room(const op::Reverb& reverb, int spread, double rate)
      : feedback_(room_feedback(reverb)), damping_(reverb.damp * damping_scale) {
    for (std::size_t c = 0; c < comb_count; ++c) combs_[c] = {comb_tunings[c] + spread, rate};
    for (std::size_t a = 0; a < allpasses_.size(); ++a) {
      allpasses_[a] = {allpass_tunings[a] + spread, rate};
    }
  }

  // Replaces the next stretch of input by the room's answer.
  void process(std::span<double> signal) {
    for (std::span<double> rest = signal; !rest.empty();) rest = rest.subspan(run_combs(rest));
    for (DelayLine& line : allpasses_) {
      for (std::span<double> rest = signal; !rest.empty();) {
        rest = rest.subspan(run_allpass(line, rest));
      }
    }
  }

 private:
  // These two stop where a line wraps and return how far they got. The combs advance together,
  // because each alone would wait on its damping filter at every sample.
  std::size_t run_combs(std::span<double> signal) {
    std::size_t count = signal.size();
    for (const DelayLine& comb : combs_) count = std::min(count, comb.until_wrap());
    std::array<double*, comb_count> lines;
    for (std::size_t c = 0; c < comb_count; ++c) lines[c] = combs_[c].take(count);

    // Locals, which the stores into the lines cannot alias, stay in registers.
    std::array<double, comb_count> damped = damped_;
    const double feedback = feedback_;
    const double kept = damping_;
    const double passed = 1.0 - damping_;
    for (std::size_t i = 0; i < count; ++i) {
      const double input = signal[i];
      double sum = 0.0;
      for (std::size_t c = 0; c < comb_count; ++c) {
        const double delayed = lines[c][i];
        damped[c] = damped[c] * kept + passed * delayed;
        lines[c][i] = damped[c] * feedback + input;
        sum += delayed;
      }
      signal[i] = sum;
    }
    damped_ = damped;
    return count;
  }

  static std::size_t run_allpass(DelayLine& allpass, std::span<double> signal) {
    const std::size_t count = std::min(signal.size(), allpass.until_wrap());
    double* line = allpass.take(count);
    for (std::size_t i = 0; i < count; ++i) {
      const double delayed = line[i];
      const double input = signal[i];
      line[i] = delayed * allpass_feedback + input;
      signal[i] = delayed - input;
    }
    return count;
  }

  std::array<DelayLine, comb_count> combs_;
  std::array<double, comb_count> damped_{};
  std::array<DelayLine, allpass_tunings.size()> allpasses_;
  double feedback_;
  double damping_;
};

// Both sides hear the same mono input, which is silence past the sound's end.
void read_input(const Samples& dry, std::size_t first, std::span<double> input) {
  const std::size_t count = first < dry.size() ? std::min(input.size(), dry.size() - first) : 0;
  if (dry.right) {
    for (std::size_t i = 0; i < count; ++i) {
      input[i] = ((double{(*dry.right)[first + i]} + dry.left[first + i]) * 0.5) * input_gain;
    }
  } else {
    for (std::size_t i = 0; i < count; ++i) input[i] = dry.left[first + i] * input_gain;
  }
  std::ranges::fill(input.subspan(count), 0.0);
}

// One channel of the result: `channel` of the dry sound with its side of the room added.
std::vector<float> reverb_side(const Samples& dry, const std::vector<float>& channel,
                               std::size_t length, int spread, const op::Reverb& reverb,
                               double rate) {
  std::vector<float> out = padded(channel, length);
  Room room(reverb, spread, rate);
  const double wet = reverb.mix * wet_scale;
  std::array<double, block_size> block;
  for (std::size_t first = 0; first < length; first += block_size) {
    const std::span<double> signal(block.data(), std::min(block_size, length - first));
    read_input(dry, first, signal);
    room.process(signal);
    for (std::size_t i = 0; i < signal.size(); ++i) {
      out[first + i] = static_cast<float>(signal[i] * wet + out[first + i]);
    }
  }
  return out;
}

}  // namespace

std::uint64_t reverb_tail(const op::Reverb& reverb, double rate) {
  const double longest_comb = scaled_delay(comb_tunings.back() + right_spread, rate);
  const double fade = (longest_comb * minus_80_db_in_doublings) / log2(room_feedback(reverb));
  return optext::saturate<std::uint64_t>(at_most(std::ceil(fade), longest_tail_seconds * rate));
}

Samples reverb(const Samples& dry, const op::Reverb& reverb, double rate, std::size_t cap) {
  std::size_t length = length_with_tail(dry.size(), reverb_tail(reverb, rate), cap);
  Samples out;
  run_both([&] { out.left = reverb_side(dry, dry.left, length, 0, reverb, rate); },
           [&] {
             out.right = reverb_side(dry, dry.right_or_left(), length, right_spread, reverb, rate);
           });

  while (length > dry.size() && is_quiet(out.left[length - 1]) &&
         is_quiet((*out.right)[length - 1])) {
    --length;
  }
  out.resize(length);
  return out;
}

}  // namespace sxops
