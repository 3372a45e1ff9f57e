/*
 * Starts and stops sounds in the host and works out where the play head stands. A voice made from
 * a render carries the render's identity as its tag, and view.played remembers the last one
 * started. Each call of advance_sound compares the two with the render shown, so that a newer
 * render can take over at the same position. A play requested before its render exists waits in
 * view.pending_play until advance_sound finds the render.
 */
#include "workspaces/sound/playback.h"

#include <optext/saturate.h>

#include <algorithm>
#include <utility>

#include "host/out_of_memory.h"
#include "workspaces/sound/renders.h"
#include "workspaces/sound/target.h"

namespace quorvane {
namespace {

constexpr double preview_hold = 0.3;  // seconds

// The voice shares the samples, and keeps them alive.
Voice voice_of(const std::shared_ptr<const sxops::Samples>& samples, std::uint32_t rate) {
  // Each channel pointer shares ownership of the whole Samples object while pointing at one
  // member, so nothing is copied. A null right channel means the samples have only one.
  return {.left = SharedSamples(samples, &samples->left),
          .right = samples->right ? SharedSamples(samples, &*samples->right) : nullptr,
          .rate = rate};
}

Result<void> play_from_sample(SoundViewState& view, Host& host, const SharedRender& render,
                              std::uint64_t start) {
  // Must come first: with no samples, size() - 1 below would wrap around. Otherwise a start past
  // the end moves to the last sample, as when a shorter render takes over.
  if (render->empty()) return fail("{} is silent", target_description(render->target));
  Voice voice = voice_of(render, render->rate);
  voice.start = std::min<std::uint64_t>(start, render->size() - 1);
  voice.tag = render->identity;
  if (view.loop) {
    // Without a loop span of its own, the render repeats from its first sample to its end.
    const sxops::Loop span = render->looped.value_or(sxops::Loop{0, render->size()});
    voice.mode = Voice::Mode::Loop;
    voice.loop_start = span.start;
    voice.loop_end = span.end;
  }
  OPTEXT_CHECK(host.play_sound(std::move(voice)));
  // Set only after the host accepted the voice, so a failed start leaves the identity of the sound
  // before it.
  view.played = render->identity;
  return {};
}

// The play head of `shown`, which takes over from an older render that plays.
std::optional<std::size_t> follow_playback(SoundViewState& view, Host& host,
                                           const SharedRender& shown) {
  const std::optional<PlaybackPosition> playing = host.playback_position();
  if (!playing) return std::nullopt;
  if (playing->tag == shown->identity) return playing->position;
  // Some other sound plays, such as a note preview. It has no play head here and is not replaced.
  if (playing->tag != view.played) return std::nullopt;
  if (play_from_sample(view, host, shown, playing->position)) return playing->position;
  // There is nothing to play, as with every strip muted, and the older sound must not go on.
  host.stop_sound();
  return std::nullopt;
}

}  // namespace

Result<std::string> play_render(SoundViewState& view, Host& host, const SharedRender& render,
                                double from) {
  // Cleared before the attempt, so that a play that fails is not tried again on every frame.
  view.pending_play.reset();
  // Seconds become a sample index: 1.5 s at a rate of 48000 is sample 72000.
  OPTEXT_CHECK(
      play_from_sample(view, host, render, optext::saturate<std::uint64_t>(from * render->rate)));
  return fmt::format("Playing {} ({:.2f} s){}.", target_description(render->target),
                     render->seconds(), view.loop ? ", looping" : "");
}

Result<std::string> play_view(SoundWorkspace& workspace, Host& host, double from) {
  const RenderRequest request = view_request(workspace);
  if (const SharedRender render = cached_render(workspace, request)) {
    return play_render(workspace.view, host, render, from);
  }
  const std::optional<RenderFailure>& failure = workspace.renders.view_failure;
  // keep_render_current does not retry a request that failed, so a play left pending for it would
  // wait in vain.
  if (failure && failure->request == request) return fail("{}", failure->message);
  workspace.view.pending_play = from;
  return "It plays once it is rendered.";
}

void play_view_or_explain(SoundWorkspace& workspace, Host& host, double from) {
  const Result<std::string> played = play_view(workspace, host, from);
  workspace.view.playback_message = played ? std::nullopt : std::optional(played.error());
}

bool is_playing(const SoundViewState& view, Host& host) {
  // Tests whether a play is pending, not its value, so one from 0 seconds counts.
  return view.pending_play || host.playback_position();
}

void stop_playing(SoundViewState& view, Host& host) {
  host.stop_sound();
  // Otherwise the sound would start after all once its render arrives.
  view.pending_play.reset();
}

void preview_note(const SoundDocument& document, Host& host, std::string_view name,
                  std::uint8_t note) {
  (void)catch_out_of_memory([&] {
    auto samples = document.result().play(name, note, preview_hold, sound_rate);
    if (!samples) return;
    // The voice shares ownership of these samples, so they outlive this call. Unlike in
    // play_from_sample, it gets no tag.
    const auto shared = std::make_shared<const sxops::Samples>(std::move(*samples));
    (void)host.play_sound(voice_of(shared, sound_rate));
  });
}

ShownSound advance_sound(SoundWorkspace& workspace, Host& host, const std::function<void()>& wake) {
  SoundViewState& view = workspace.view;
  const SharedRender current = keep_render_current(workspace, host, wake);
  if (current && view.pending_play) {
    // The start is passed by value, as play_render clears pending_play before using it.
    const Result<std::string> played = play_render(view, host, current, *view.pending_play);
    if (!played) view.playback_message = played.error();
  }

  const SharedRender* shown = workspace.renders.last.last();
  if (!shown) return {};
  return {*shown, follow_playback(view, host, *shown)};
}

}  // namespace quorvane
