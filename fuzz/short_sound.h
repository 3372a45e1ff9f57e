// The opening of a compiled sound, which the sound targets render in place of the whole: a song
// or a long sound costs its full length at every effect, while every path of the renderer is
// reached in the first moments.
#pragma once

#include <sxops/bank.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <variant>

namespace fuzz {

// A low rate keeps the buffers short; every path of the renderer still runs.
inline constexpr std::uint32_t sound_rate = sxops::lowest_rate;
inline constexpr float sound_seconds = 0.25f;
// A room's tail rings for up to ten seconds; the smallest rings for about one.
inline constexpr float room_size = 0.0f;
// Past this many steps and song notes together, a bank is compiled but neither rendered nor
// stored: a whole song costs a great deal more than its opening, even before it is played.
inline constexpr std::size_t max_sound_size = 128;

namespace detail {

inline void shorten(sxops::Op& op, float seconds) {
  if (auto* env = op.as<sxops::op::Env>()) {
    env->attack = std::fmin(env->attack, seconds);
    env->decay = std::fmin(env->decay, seconds);
    if (env->sustain) env->sustain->release = std::fmin(env->sustain->release, seconds);
  } else if (auto* echo = op.as<sxops::op::Echo>()) {
    // Repeats ring on for about 180 delays at the most feedback.
    echo->delay = std::fmin(echo->delay, seconds / 16.0f);
  } else if (auto* reverb = op.as<sxops::op::Reverb>()) {
    reverb->size = std::fmin(reverb->size, room_size);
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

// A reverb costs about the same at any rate, and its tail rings for a second at the least. In a
// group it runs for each note, so only the top level keeps its rooms; the bus still runs.
inline void drop_rooms(sxops::Group& group) {
  std::erase_if(group.steps, [](const sxops::Step& step) {
    const auto* op = std::get_if<sxops::Op>(&step.action);
    return op && op->is<sxops::op::Reverb>();
  });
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

inline std::size_t sound_size(const sxops::Bank& bank) {
  std::size_t size = 0;
  const auto add = [&](const sxops::Group& group) {
    size += group.steps.size();
    for (const sxops::Step& step : group.steps) {
      if (const auto* song = std::get_if<std::shared_ptr<const sxops::Song>>(&step.action)) {
        size += (*song)->events.size();
      }
    }
  };
  add(bank.top);
  for (const sxops::Group& group : bank.groups) add(group);
  return size;
}

// The bank with every time that lengthens a sound cut to at most `seconds`: holds, envelopes,
// places, songs and the delays of echoes; with small rooms, and none inside groups. What it gives
// is a bank that some text compiles to.
inline sxops::Bank opening(sxops::Bank bank, float seconds = sound_seconds) {
  detail::shorten(bank.top, seconds);
  for (sxops::Group& group : bank.groups) {
    detail::drop_rooms(group);
    detail::shorten(group, seconds);
  }
  for (sxops::Bus& bus : bank.buses) {
    if (auto* echo = std::get_if<sxops::EchoBus>(&bus)) {
      echo->delay = std::fmin(echo->delay, seconds / 16.0f);
    } else if (auto* reverb = std::get_if<sxops::ReverbBus>(&bus)) {
      reverb->size = std::fmin(reverb->size, room_size);
    }
  }
  return bank;
}

}  // namespace fuzz
