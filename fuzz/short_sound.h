// The opening of a compiled sound, which the sound targets render in place of the whole: a song
// or a long sound costs its full length at every effect, while every path of the renderer is
// reached in the first moments.
#pragma once

#include <sxops/bank.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <variant>

namespace fuzz {

// A low rate keeps the buffers short; every path of the renderer still runs.
inline constexpr std::uint32_t sound_rate = sxops::lowest_rate;
inline constexpr float sound_seconds = 1.0f;

namespace detail {

inline void shorten(sxops::Op& op, float seconds) {
  if (auto* env = op.as<sxops::op::Env>()) {
    env->attack = std::fmin(env->attack, seconds);
    env->decay = std::fmin(env->decay, seconds);
    if (env->sustain) env->sustain->release = std::fmin(env->sustain->release, seconds);
  } else if (auto* echo = op.as<sxops::op::Echo>()) {
    // Repeats ring on for about 180 delays at the most feedback.
    echo->delay = std::fmin(echo->delay, seconds / 16.0f);
  }
}

// The rows of the song that start before `seconds`, with every note let go there.
inline std::shared_ptr<const sxops::Song> shorten(const sxops::Song& song, float seconds) {
  auto shorter = std::make_shared<sxops::Song>(song);
  if (song.seconds_per_row > 0.0) {
    const double rows = std::ceil(seconds / song.seconds_per_row);
    shorter->rows = static_cast<std::uint32_t>(std::min<double>(song.rows, rows));
  }
  std::erase_if(shorter->events,
                [&](const sxops::NoteEvent& event) { return event.start >= shorter->rows; });
  for (sxops::NoteEvent& event : shorter->events) {
    event.length = std::min(event.length, shorter->rows - event.start);
  }
  if (shorter->loop_start && *shorter->loop_start >= shorter->rows) shorter->loop_start.reset();
  return shorter;
}

inline void shorten(sxops::Group& group, float seconds) {
  if (group.hold) group.hold = std::fmin(*group.hold, seconds);
  for (sxops::Step& step : group.steps) {
    if (auto* op = std::get_if<sxops::Op>(&step.action)) {
      shorten(*op, seconds);
    } else if (auto* placement = std::get_if<sxops::Placement>(&step.action)) {
      placement->place.at = std::fmin(placement->place.at, seconds);
      if (placement->place.hold) {
        placement->place.hold = std::fmin(*placement->place.hold, seconds);
      }
    } else if (auto* song = std::get_if<std::shared_ptr<const sxops::Song>>(&step.action)) {
      *song = shorten(**song, seconds);
    }
  }
}

}  // namespace detail

// The bank with every time that lengthens a sound cut to at most `seconds`: holds, envelopes,
// places, songs and the delays of echoes. What it gives is a bank that some text compiles to.
inline sxops::Bank opening(sxops::Bank bank, float seconds = sound_seconds) {
  detail::shorten(bank.top, seconds);
  for (sxops::Group& group : bank.groups) detail::shorten(group, seconds);
  for (sxops::Bus& bus : bank.buses) {
    if (auto* echo = std::get_if<sxops::EchoBus>(&bus)) {
      echo->delay = std::fmin(echo->delay, seconds / 16.0f);
    }
  }
  return bank;
}

}  // namespace fuzz
