/*
 * Runs one op on a note's sound, in place. The visitor holds a reference to the sound and to the
 * note's settings, and the op's type picks the overload. Generators are added to what is there,
 * shapers rewrite the channels one at a time, and echo, reverb and chorus build a new sound that
 * replaces the old. A sound without a right channel is mono, so its one channel is worked once for
 * both sides.
 */
#include "apply_op.h"

#include <algorithm>
#include <cmath>

#include "effects.h"
#include "mix.h"
#include "synth.h"

namespace sxops {
namespace {

struct Applier {
  Samples& sound;
  const NoteSettings& note;

  void each_channel(const auto& shape) const {
    shape(sound.left);
    if (sound.right) shape(*sound.right);
  }

  // A generator adds straight into a mono sound that stays mono; else it runs once for both sides.
  void generate(float pan, const auto& generator) const {
    if (pan == 0.0f && !sound.right) return generator(sound.left);
    Samples alone;
    alone.resize(sound.size());
    generator(alone.left);
    sound.make_stereo();
    mix(sound, alone, 0, alone.size(), pan_gains(pan));
  }

  void operator()(const op::Osc& osc) const {
    generate(osc.pan,
             [&](auto& out) { oscillator(out, osc, note.rate, note.transposition, note.length); });
  }
  void operator()(const op::Noise& op) const {
    generate(0.0f, [&](auto& out) { noise(out, op, note.rate, note.transposition); });
  }
  void operator()(const op::Env& op) const {
    each_channel([&](auto& channel) { apply_envelope(channel, op, note.rate, note.hold); });
  }
  void operator()(const op::Filter& op) const {
    each_channel([&](auto& channel) { filter(channel, op, note.rate, note.length); });
  }
  void operator()(const op::Gain& op) const {
    each_channel([&](auto& channel) { amplify(channel, op.gain); });
  }
  void operator()(const op::Distort& op) const {
    each_channel([&](auto& channel) { distort(channel, op); });
  }
  void operator()(const op::Crush& op) const {
    each_channel([&](auto& channel) { crush(channel, op, note.rate); });
  }
  void operator()(const op::Tremolo& op) const {
    each_channel([&](auto& channel) { tremolo(channel, op, note.rate); });
  }
  void operator()(const op::Reverse&) const {
    each_channel([](auto& channel) { std::ranges::reverse(channel); });
  }
  // The result replaces the sound instead of being written into it, because a tail can make it
  // longer, up to the cap.
  void operator()(const op::Echo& op) const { sound = echo(sound, op, note.rate, note.cap); }
  void operator()(const op::Reverb& op) const { sound = reverb(sound, op, note.rate, note.cap); }
  void operator()(const op::Chorus& op) const { sound = chorus(sound, op, note.rate); }

  void operator()(const op::Pan& op) const {
    const Gains gains = pan_gains(op.pan);
    // This must come before the gains: a mono sound has no right channel to dereference, and the
    // two sides need samples of their own to differ.
    sound.make_stereo();
    amplify(sound.left, gains.left);
    amplify(*sound.right, gains.right);
  }

  // One peak is taken over both sides, so they get the same gain and keep their balance. With a
  // loudest sample of 0.4 and a wanted peak of 0.8, the gain is 2.
  void operator()(const op::Normalize& op) const {
    float peak = 0.0f;
    each_channel([&](const auto& channel) {
      for (const float sample : channel) peak = std::max(peak, std::abs(sample));  // skips NaN
    });
    // A silent sound has a peak of 0 and is left alone, which also avoids a division by zero.
    if (peak > 0.0f) (*this)(op::Gain{op.peak / peak});
  }

  // The overloads above win over this template, so it takes just the op types that have none. A
  // new op type compiles without an overload and then does nothing.
  void operator()(const auto&) const {}
};

}  // namespace

void apply_op(Samples& sound, const Op& op, const NoteSettings& note) {
  std::visit(Applier{sound, note}, op);
}

}  // namespace sxops
