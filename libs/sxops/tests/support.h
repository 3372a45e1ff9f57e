// What the sound tests share.
#pragma once

#include <gmock/gmock.h>
#include <sxops/bank.h>

#include <bit>
#include <string>
#include <vector>

namespace sxops {

// Keeps the problems in the bank and does not fail on them, so tests can render a faulty text and
// read what was reported.
inline Bank bank_of(std::string_view text) { return compile(Document::parse(text)); }

// For lines that must parse, as value() has nothing to give for an error.
inline Op op_of(std::string_view line) { return parse_op(optext::split_words(line)).value(); }

// Keeps the order of the problems, which some tests check.
inline std::vector<std::string> texts(const std::vector<LineError>& problems) {
  std::vector<std::string> out;
  for (const LineError& problem : problems) out.push_back(problem.text());
  return out;
}

// The bank ends with this statement, so the texts are copied out as strings of their own.
inline std::vector<std::string> problems_of(std::string_view text) {
  return texts(bank_of(text).problems);
}

// FNV-1a over the bits of every sample.
inline std::uint64_t digest(const Samples& samples) {
  std::uint64_t hash = 0xCBF29CE484222325;
  for (const float sample : interleaved(samples)) {
    // Each step takes in a whole 32-bit sample, not single bytes, so the frozen digests match only
    // this form. Using the bits tells -0 from +0, which comparing floats would not. The product
    // wraps at 64 bits, which is well defined for unsigned numbers, and the order of samples
    // matters too.
    hash = (hash ^ std::bit_cast<std::uint32_t>(sample)) * 0x100000001B3;
  }
  return hash;
}

// Every op and option, canonically written, with nested phrases, faders and all three buses.
inline constexpr std::string_view every_op = R"(sxop 1
tempo 150 rows 6
hold 0.05
noise pink gain 0.1
crush 12
osc triangle 110 gain 0.1
group kick {
  osc sine 160 to C2 over 0.03 gain 0.9 phase 0.25
  noise brown gain 0.4 seed 4294967295
  env 0.001 0.12 curve exp
  distort 3
}
group hat {
  noise white rate 3000
  filter highpass 900 q 2
  env 0 0.04 curve 2.5
  crush 6 rate 2500
  normalize 0.5
}
group lead {
  hold 0.2
  osc square gain 0.3 duty 0.3 detune -7 vibrato 6 30
  osc saw C5 to 300 gain 0.2 pan -0.4 fm 1.5 2 0.1
  noise pink gain 0.05
  filter lowpass 3000 to 400 over 0.1
  env 0.01 0.1 0.6 0.08
  tremolo 9 0.5
}
group stab {
  place lead note E4 pitch 0.5 gain 0.7 hold 0.05 pan 0.3
  place hat at 0.02
  filter bandpass 800 to 1200
  chorus 0.4 rate 2 depth 9 delay 5
  echo 0.03 0.4 mix 0.25
  reverse
  pan 0.2
}
pattern tick 2 {
  0 C4 hat v60
  1 G4 v35
}
pattern beat 6 {
  0 C4 kick
  5
  play tick at 1 times 3 every 1 pitch -2 gain 0.8
}
pattern verse 12 {
  0 C4 lead | . | A#3 stab v50
  3 D#4 | G3 lead v90
  7 off
  play beat times 2 pitch 3
}
fader kick -3 reverb 0.1
fader hat -6.5 pan -0.6 echo 0.4 pitch 2
fader lead 1.5 pan 0.25 reverb 0.3 echo 0.2 chorus 0.5
bus reverb 0.3 damp 0.7
bus echo 0.11 0.35
bus chorus rate 1.3 depth 3 delay 12
song verse beat verse loop 1
place lead at 0.3 gain -0.25
reverb 0.2 mix 0.1 damp 0.25
gain 0.8
normalize
)";

}  // namespace sxops
