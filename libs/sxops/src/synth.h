// Generators, which add into one channel, and the shapers that change one channel in place.
// All compute in doubles and narrow once into the buffer; `rate` is in samples a second.
#pragma once

#include <sxops/op.h>

#include <span>

namespace sxops {

// `transposition` multiplies every pitch. `length` is the sound's length in seconds: the FM index
// moves over it, and so does a glide that names no time.
void oscillator(std::span<float> samples, const op::Osc& osc, double rate, double transposition,
                double length);

// `transposition` multiplies the sample-and-hold rate, so that held noise follows the note.
void noise(std::span<float> samples, const op::Noise& noise, double rate, double transposition);

// The level, 0 to 1, at `time` of a note that is let go at `hold` seconds.
double envelope(const op::Env& env, double time, double hold);

// The time from which `envelope` is silent.
double envelope_end(const op::Env& env, double hold);

void apply_envelope(std::span<float> samples, const op::Env& env, double rate, double hold);

// A resonant 12 dB biquad. A glide that names no time takes `length` seconds.
void filter(std::span<float> samples, const op::Filter& filter, double rate, double length);

void distort(std::span<float> samples, const op::Distort& distort);
void crush(std::span<float> samples, const op::Crush& crush, double rate);
void tremolo(std::span<float> samples, const op::Tremolo& tremolo, double rate);
void amplify(std::span<float> samples, float gain);

}  // namespace sxops
