// A sound as samples, and the forms in which devices and files take them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace sxops {

// One or two channels of equal length. Full scale is -1 to 1, but nothing is clipped here.
struct Samples {
  std::vector<float> left;
  std::optional<std::vector<float>> right;  // absent while the sound is mono

  std::size_t size() const { return left.size(); }
  bool empty() const { return left.empty(); }

  // What the right speaker plays: the only channel of a mono sound.
  const std::vector<float>& right_or_left() const { return right ? *right : left; }

  // Appends silence or cuts the tail.
  void resize(std::size_t frames) {
    left.resize(frames);
    if (right) right->resize(frames);
  }

  void reserve(std::size_t frames) {
    left.reserve(frames);
    if (right) right->reserve(frames);
  }

  // Gives a mono sound a copy of its channel, with as much room to grow.
  void make_stereo() {
    if (right) return;
    right.emplace().reserve(left.capacity());
    right->assign(left.begin(), left.end());
  }

  bool operator==(const Samples&) const = default;
};

// Left and right samples alternating, as a stereo device takes them. Mono plays on both sides.
std::vector<float> interleaved(const Samples& samples);

// A 16-bit PCM WAV file of one or two channels. Samples are clipped to -1..1; a NaN is silence.
std::vector<std::uint8_t> wav(const Samples& samples, std::uint32_t rate);

}  // namespace sxops
