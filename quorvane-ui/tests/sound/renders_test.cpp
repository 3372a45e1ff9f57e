// Render jobs, the renders that are reused, and playback.
#include "workspaces/sound/renders.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <semaphore>

#include "tests/sound/sound_test.h"

namespace {

// While it is set, no thread can allocate a sample buffer.
std::atomic<bool> memory_is_short = false;
// In bytes. Small requests must still succeed, or the failure could not be put into words. Two
// seconds of floats at 44100 Hz take 352800 bytes, well over this.
constexpr std::size_t large_allocation = 32 * 1024;

}  // namespace

// This replaces the operator for the whole test program and every thread in it, which is why the
// flag is atomic. The default array form calls it too, so vectors and arrays alike are refused.
[[gnu::noinline]] void* operator new(std::size_t size) {
  void* memory = memory_is_short && size >= large_allocation ? nullptr : std::malloc(size);
  if (!memory) throw std::bad_alloc();
  return memory;
}
// Memory now comes from malloc, so both forms of delete have to be replaced along with new.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace quorvane {
namespace {

using Kind = RenderTarget::Kind;

constexpr std::size_t lead_line = 8;
const std::string no_memory = "the sound could not be rendered: out of memory";

class Renders : public SoundTest {
 protected:
  // The order matters: memory comes back before anything is torn down, and the renders are dropped
  // while `woken`, which their callback uses, still exists. Members of this class are destroyed
  // before those of the base, where the workspace lives.
  ~Renders() override {
    memory_is_short = false;
    sound.renders = {};
  }

  // One frame of the window. The callback may come from a worker thread, so it does nothing but
  // release the semaphore.
  ShownSound frame() {
    return advance_sound(sound, host, [this] { woken.release(); });
  }

  // Runs frames as the window does, until no job is left.
  ShownSound settle() {
    ShownSound shown = frame();
    while (sound.renders.job) {
      // Sleeps until a callback instead of spinning. A release left over from an earlier job costs
      // only one extra frame.
      woken.acquire();
      shown = frame();
    }
    return shown;
  }

  // Plays the host's part: renders the latest job here and files the result under that job's
  // identity, by which it is matched. At least one job must have been handed over.
  void finish_hosted_job() {
    sxops::NoteCache cache;
    const RenderJobSpec& job = host.render_jobs.back();
    host.finished_renders.push_back(
        {job.identity, std::make_shared<sxops::Render>(render_job_here(job, cache))});
  }

  std::counting_semaphore<> woken{0};
};

TEST_F(Renders, AJobsResultIsShownAndReused) {
  EXPECT_EQ(frame().render, nullptr);
  const SharedRender whole = settle().render;
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->left, sxops::render_str(small_song, sound_rate)->left);

  document.set_selection(15);
  EXPECT_EQ(frame().render, whole);
  EXPECT_EQ(render_sound_now(sound), whole);
  EXPECT_EQ(render_whole_sound(sound), whole);
  EXPECT_EQ(sound.render_counter, 2u);

  reply("sound.mute lead");
  // The old render stays on view while the muted one is made. The whole sound ignores mute, and
  // unmuting finds its render again without a new job.
  EXPECT_EQ(frame().render, whole);
  EXPECT_LT(settle().render->peak, whole->peak);
  EXPECT_EQ(render_whole_sound(sound), whole);
  reply("sound.mute lead");
  EXPECT_EQ(frame().render, whole);
  EXPECT_FALSE(sound.renders.job);
}

TEST_F(Renders, EachVersionIsRenderedOnceWhateverAsksForIt) {
  const std::uint64_t before = sound.render_counter;
  for (const std::string_view line :
       {"doc.report", "export.wav /a.wav", "capture.canvas", "sound.play", "doc.report",
        "app.status", "export.wav /a.wav --overwrite"}) {
    reply(line);
  }
  frame();
  // Seven commands and a frame need one render between them. The edit below makes a new version,
  // which costs exactly one more.
  EXPECT_EQ(sound.render_counter, before + 1);
  EXPECT_FALSE(sound.renders.job);

  reply("sound.fader kick --db -3");
  reply("doc.report");
  reply("export.wav /a.wav --overwrite");
  EXPECT_EQ(sound.render_counter, before + 2);
}

TEST_F(Renders, TheViewFollowsTheSelectionAndThePointerButTheWholeSoundDoesNot) {
  document.set_selection(10);
  EXPECT_EQ(settle().render->target, (RenderTarget{Kind::Group, 7, "lead"}));
  ASSERT_NE(sound.renders.whole.last(), nullptr) << "made in the background";

  document.set_program_pointer(4);
  // With the pointer at 4 only click has been defined, so lead has nothing to play. The whole
  // sound is rendered past the pointer.
  EXPECT_TRUE(settle().render->empty());
  EXPECT_EQ(refusal("sound.play"), "sound.play: sound lead, alone at C4 is silent");
  EXPECT_FALSE((*render_whole_sound(sound))->empty());
}

TEST_F(Renders, ALoadDropsTheRunningJob) {
  // Each load comes while a job may still be running, so a late result from an old document would
  // show up as a wrong length below.
  for (int i = 0; i < 20; ++i) {
    open(small_song);
    frame();
  }
  open("osc sine\nenv 0 0.25\n");
  const std::size_t expected = sxops::render_str(source(), sound_rate)->size();
  EXPECT_EQ(settle().render->size(), expected);
}

TEST_F(Renders, CommandsRenderTheSameSamplesWhileWorkersShareTheCache) {
  const auto expect_as_fresh = [&] {
    // This frame starts a worker first, so that the command's render and the job can use the note
    // cache at once. The fresh render uses no shared cache and is the measure for both.
    frame();
    const sxops::Samples fresh = *sxops::render_str(source(), sound_rate);
    EXPECT_TRUE(fresh == **render_whole_sound(sound));
    EXPECT_TRUE(fresh == *settle().render);
  };
  expect_as_fresh();
  document.replace_line(1, "noise pink");
  expect_as_fresh();
  reply("sound.fader kick --db -6 --reverb 0.3 --echo 0.2 --chorus 0.1");
  expect_as_fresh();
  document.undo();
  document.undo();
  expect_as_fresh();
}

TEST_F(Renders, AHostMayTakeJobs) {
  host.takes_render_jobs = true;
  document.set_program_pointer(15);
  frame();
  finish_hosted_job();
  // The finished result is waiting when the document is replaced, so it must be thrown away and a
  // second job sent.
  open(small_song);
  frame();
  EXPECT_EQ(frame().render, nullptr) << "that result was for the document before";
  ASSERT_EQ(host.render_jobs.size(), 2u);
  EXPECT_EQ(host.render_jobs[0].limit, 15u);

  finish_hosted_job();
  EXPECT_EQ(frame().render->identity, host.render_jobs[1].identity);

  document.replace_line(1, "noise pink");
  frame();
  // A null render is how a host says that it failed.
  host.finished_renders.push_back({host.render_jobs.back().identity, nullptr});
  frame();
  EXPECT_FALSE(sound.renders.job);
  EXPECT_EQ(sound.view.playback_message,
            "the sound could not be rendered: the host gave no result");
}

TEST_F(Renders, AFailedJobIsReportedAndNotTriedAgain) {
  memory_is_short = true;
  // The call succeeds because the play is only put off until the render exists; the failure then
  // clears it.
  ASSERT_TRUE(play_view(sound, host, 0));
  EXPECT_EQ(settle().render, nullptr);
  EXPECT_EQ(sound.view.playback_message, no_memory);
  EXPECT_FALSE(sound.view.pending_play);
  // The failure is remembered for this version, so every later request gets the same message and
  // no job is started.
  EXPECT_EQ(play_view(sound, host, 0).error(), no_memory);
  EXPECT_EQ(refusal("sound.play"), "sound.play: " + no_memory);
  EXPECT_EQ(refusal("capture.canvas"), "capture.canvas: " + no_memory);
  EXPECT_EQ(refusal("export.wav /a.wav"), "export.wav: " + no_memory);
  EXPECT_FALSE(host.files.contains("/a.wav"));
  EXPECT_THAT(reply("doc.report"), testing::StartsWith(no_memory + "\n"));
  preview_note(document, host, "lead", 60);
  frame();
  EXPECT_FALSE(sound.renders.job);

  memory_is_short = false;
  // Another target is another render, so it is tried afresh, and its success clears the message.
  document.set_selection(lead_line);
  EXPECT_NE(settle().render, nullptr);
  EXPECT_FALSE(sound.view.playback_message);
}

TEST_F(Renders, AFailedBackgroundJobIsQuiet) {
  document.set_selection(lead_line);
  // The group on view is rendered while memory lasts; what fails afterwards is the whole sound,
  // made in the background, which nobody asked to hear.
  ASSERT_TRUE(render_sound_now(sound));
  memory_is_short = true;
  settle();
  EXPECT_TRUE(sound.renders.background_failure);
  EXPECT_FALSE(sound.view.playback_message);
}

TEST_F(Renders, PlayGivesTheHostTheRenderItself) {
  EXPECT_EQ(reply("sound.play --from -3"), "Playing the whole sound (2.00 s), looping.");
  const SharedRender render = *render_sound_now(sound);
  // The host holds a pointer to the render's own samples, not a copy.
  EXPECT_EQ(host.playing->left.get(), &render->left);
  EXPECT_EQ(host.playing->mode, Voice::Mode::Loop);
  // A start before the sound is held to 0, and one after its end, as with 1000 below, to the last
  // sample.
  EXPECT_EQ(host.playing->start, 0u);
  // The song plays the one-second pattern twice and loops from the second, so the span is 44100 to
  // 88200.
  EXPECT_EQ(host.playing->loop_start, 44100u);
  EXPECT_EQ(host.playing->loop_end, 88200u);

  document.set_selection(lead_line);
  EXPECT_EQ(reply("sound.play"), "Playing sound lead, alone at C4 (0.11 s), looping.");
  const SharedRender group = *render_sound_now(sound);
  EXPECT_EQ(host.playing->left.get(), &group->left);
  EXPECT_EQ(host.playing->loop_start, 0u) << "a group has no loop span of its own";
  EXPECT_EQ(host.playing->loop_end, group->size());
  document.set_selection(std::nullopt);

  EXPECT_EQ(reply("sound.play --from 1000 --loop false"), "Playing the whole sound (2.00 s).");
  EXPECT_EQ(host.playing->start, render->size() - 1);
  EXPECT_EQ(host.playing->mode, Voice::Mode::Once);
  EXPECT_FALSE(sound.view.loop);

  host.sound_error = "no device";
  EXPECT_EQ(refusal("sound.play"), "sound.play: no device");
  open("");
  EXPECT_EQ(refusal("sound.play"), "sound.play: the whole sound is silent");
}

TEST_F(Renders, APendingPlayWaitsForTheRenderItAskedFor) {
  settle();
  document.set_selection(lead_line);
  EXPECT_EQ(play_view(sound, host, 0.05), "It plays once it is rendered.");
  frame();
  EXPECT_FALSE(host.playing);
  const ShownSound shown = settle();
  EXPECT_EQ(shown.render->target.name, "lead");
  EXPECT_EQ(host.playing->tag, shown.render->identity);
  // 0.05 s at 44100 Hz is sample 2205.
  EXPECT_EQ(shown.play_head, 2205u);

  document.set_selection(1);
  ASSERT_TRUE(play_view(sound, host, 0));
  // Stopping also cancels a play that still waits for its render.
  EXPECT_EQ(reply("sound.stop"), "Stopped.");
  settle();
  EXPECT_FALSE(host.playing);
}

TEST_F(Renders, AnEditTakesOverFromWhatPlaysButNotFromAPreview) {
  reply("sound.play --from 0.5");
  document.replace_line(lead_line, "osc saw gain 0.2");
  const ShownSound edited = settle();
  EXPECT_EQ(host.playing->tag, edited.render->identity);
  // The new render takes over at the same place: 0.5 s is sample 22050.
  EXPECT_EQ(host.playing->start, 22050u);

  preview_note(document, host, "lead", 72);
  document.undo();
  // A preview carries tag 0 and has no play head, so the render made after the undo leaves it
  // alone.
  EXPECT_FALSE(settle().play_head);
  EXPECT_EQ(host.playing->tag, 0u);
}

TEST_F(Renders, AnEmptyRenderEndsWhatPlays) {
  open("group a {\n  osc sine\n}\nplace a\n");
  reply("sound.play");
  reply("sound.mute a");
  // Muting the only group placed leaves no samples, and the old sound must not play on.
  EXPECT_TRUE(settle().render->empty());
  EXPECT_FALSE(host.playing);
}

}  // namespace
}  // namespace quorvane
