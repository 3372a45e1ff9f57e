// Runs a sound's steps: its ops, the groups it places and, at the top level, songs and the buses.
#include <cmath>
#include <span>
#include <utility>

#include "apply_op.h"
#include "effects.h"
#include "exact_math.h"
#include "parallel.h"
#include "render_context.h"
#include "synth.h"

namespace sxops {
namespace {

constexpr double default_hold = 0.5;

// Room kept after a song for its releases and tails, so that its long buffers are never moved.
constexpr double tail_allowance_seconds = 20.0;

// The seconds that generators fill: the longest envelope, or without one the hold.
double base_length(const Group& sound, double hold) {
  std::optional<double> longest_envelope;
  bool generates = false;
  for (const Step& step : sound.steps) {
    const Op* op = std::get_if<Op>(&step.action);
    if (!op) continue;
    generates = generates || op->is<op::Osc>() || op->is<op::Noise>();
    if (const auto* env = op->as<op::Env>()) {
      const double end = envelope_end(*env, hold);
      longest_envelope = std::fmax(longest_envelope.value_or(end), end);
    }
  }
  return at_most(longest_envelope.value_or(generates ? hold : 0.0), max_seconds);
}

NoteSettings note_settings(const RenderContext& context, const Group& sound, const Voice& voice) {
  const double hold = voice.hold.value_or(sound.hold.value_or(default_hold));
  return {context.rate(), context.cap(), voice.transposition, hold, base_length(sound, hold)};
}

// One note of a group to mix in, as a place or a song asks for it and before the group's fader.
struct Cue {
  std::size_t group;
  double ratio;
  std::optional<double> hold;
  double seconds;
  float pan;
  float gain;
};

// Runs `work` for each item at once, all but the last on threads of their own.
template <class Work>
void run_each(std::span<const std::size_t> items, const Work& work) {
  if (items.empty()) return;
  if (items.size() == 1) return work(items.front());
  run_both([&] { work(items.front()); }, [&] { run_each(items.subspan(1), work); });
}

class SoundRun {
 public:
  SoundRun(RenderContext& context, const Group& sound, Voice voice)
      : context_(context),
        sound_(sound),
        voice_(voice),
        note_(note_settings(context, sound, voice)) {}

  Samples run() && {
    lengthen_to(note_.length);
    for (const Step& step : sound_.steps) {
      line_ = step.line;
      std::visit([this](const auto& action) { perform(action); }, step.action);
      flush_buses();
    }
    return std::move(out_);
  }

 private:
  std::size_t frames_in(double seconds) const {
    return static_cast<std::size_t>(
        std::min<std::uint64_t>(sample_count(seconds, note_.rate), note_.cap));
  }

  void lengthen_to(double seconds) { out_.resize(std::max(out_.size(), frames_in(seconds))); }

  void perform(const Op& op) {
    apply_op(out_, op, note_);
    no_negative_zero_before_ = 0;
  }

  void perform(const Placement& placement) {
    const op::Place& place = placement.place;
    const double played = semitone_ratio(place.note.value_or(middle_c) - middle_c);
    const double ratio = (played * voice_.transposition) * semitone_ratio(place.pitch);
    const std::optional<double> hold = place.hold ? std::optional<double>(place.hold) : voice_.hold;
    sound({placement.group, ratio, hold, place.at, place.pan, place.gain});
  }

  void perform(const std::shared_ptr<const Song>& song) {
    const double row = song->seconds_per_row;
    out_.reserve(frames_in(song->rows * row + tail_allowance_seconds));
    lengthen_to(song->rows * row);
    for (const NoteEvent& event : song->events) {
      sound({event.instrument, semitone_ratio(event.note - middle_c), event.length * row,
             event.start * row, 0.0f, event.volume});
    }
  }

  void sound(const Cue& cue) {
    if (context_.is_silenced(cue.group)) return;
    const std::optional<Fader>& fader = context_.bank().groups[cue.group].fader;
    const FaderEffect effect(fader);
    const auto note = context_.note(cue.group, cue.ratio * effect.ratio, cue.hold);
    const std::uint64_t offset = sample_count(cue.seconds, note_.rate);
    const Gains gains = effect.apply(pan_gains(cue.pan), cue.gain);
    context_.mix_in(out_, *note, offset, gains, line_);
    if (!voice_.top_level) return;

    if (fader) {
      const std::array amounts = {fader->reverb, fader->echo, fader->chorus};
      for (std::size_t bus = 0; bus < sends_.size(); ++bus) {
        if (amounts[bus] <= 0.0f) continue;
        context_.mix_in(sends_[bus], *note, offset, gains * amounts[bus], line_);
      }
    }
    context_.meter(cue.group, *note, offset,
                   std::fmax(std::abs(gains.left), std::abs(gains.right)));
  }

  // Runs the effects of the buses that were sent to at once, and mixes them back in a fixed order.
  void flush_buses() {
    std::array<std::size_t, 3> sent;
    std::size_t count = 0;
    for (std::size_t bus = 0; bus < sends_.size(); ++bus) {
      if (!sends_[bus].empty()) sent[count++] = bus;
    }
    if (count == 0) return;
    std::array<Stretch, 3> wet;
    run_each(std::span(sent).first(count), [&](std::size_t bus) {
      wet[bus] = bus_effect(std::exchange(sends_[bus], {}), context_.bank().buses[bus], note_.rate,
                            note_.cap);
    });
    for (const Stretch& returned : wet) mix_back(returned);
  }

  // Gives what adding the whole return from sample 0 gives: its silence before the stretch
  // still turns each -0 there into +0. Adding to a sample that is not -0 never makes one, so
  // only an op can bring -0 back, and each sample is turned once between ops.
  void mix_back(const Stretch& wet) {
    if (wet.empty()) return;
    context_.mix_in(out_, wet.samples, wet.start, {}, line_);
    const std::size_t end = std::min(wet.start, out_.size());
    const auto clear = [&](std::vector<float>& channel) {
      for (std::size_t i = no_negative_zero_before_; i < end; ++i) channel[i] += 0.0f;
    };
    clear(out_.left);
    if (out_.right) clear(*out_.right);
    no_negative_zero_before_ = std::max(no_negative_zero_before_, end);
  }

  RenderContext& context_;
  const Group& sound_;
  Voice voice_;
  NoteSettings note_;
  std::size_t line_ = 0;  // of the step being run
  Samples out_;
  std::array<Stretch, 3> sends_;             // by BusKind
  std::size_t no_negative_zero_before_ = 0;  // in `out_`, both channels
};

}  // namespace

Samples eval_ops(RenderContext& context, const Group& sound, Voice voice) {
  return SoundRun(context, sound, voice).run();
}

}  // namespace sxops
