/*
 * Decides when a render can be reused and when a new one must be made. Two stores hold the
 * results: `last` is looked up by the full request, `whole` by document version alone. On each
 * frame keep_render_current collects a finished job, looks for an answer, drops an outdated
 * failure and starts at most one job, since there is a single job slot. Commands bypass that slot
 * and render on the calling thread, but read and fill the same stores.
 */
#include "workspaces/sound/renders.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "host/out_of_memory.h"
#include "workspaces/sound/target.h"

namespace quorvane {
namespace {

std::string failure_message(const std::string& reason) {
  return "the sound could not be rendered: " + reason;
}

// Whether the whole-sound render answers the view's present request.
bool shows_whole_sound(const SoundDocument& document, const RenderRequest& request) {
  // Flags that are all false count as nothing silenced, whatever their number. With a pointer
  // result, the view stops at the program pointer and so differs from the whole sound.
  return request.target.kind == RenderTarget::Kind::Whole && !document.pointer_result() &&
         request.version == document.version() && std::ranges::count(request.silenced, true) == 0;
}

void record_failure(SoundWorkspace& workspace, const RenderJob& job, const std::string& reason) {
  RenderFailure failure{job.request, failure_message(reason)};
  // Only a failure for the view reaches the user and cancels the waiting play. A background
  // failure is just recorded, which keeps start_background_job from repeating it.
  if (job.for_view) {
    workspace.view.pending_play.reset();
    workspace.view.playback_message = failure.message;
  }
  SoundRenders& renders = workspace.renders;
  (job.for_view ? renders.view_failure : renders.background_failure) = std::move(failure);
}

void forget_view_failure(SoundWorkspace& workspace) {
  std::optional<std::string>& message = workspace.view.playback_message;
  // Needs a recorded view failure. The message is cleared only while it is still the one from this
  // failure, so that a later message stays.
  if (message == workspace.renders.view_failure->message) message.reset();
  workspace.renders.view_failure.reset();
}

// Gives the job to the host, or else to a worker.
void hand_over(RenderJob& job, const SoundWorkspace& workspace, Host& host,
               const std::function<void()>& wake) {
  const SoundDocument& document = workspace.document;
  // A background job ignores the program pointer, as it must cover the whole sound.
  const bool to_pointer = job.for_view && document.pointer_result();
  // When the host accepts, job.worker stays null, and poll_render_job takes that as the sign to
  // ask the host for the outcome.
  if (host.offer_render_job({.target = job.request.target,
                             .text = document.source(),
                             .silenced = job.request.silenced,
                             .identity = job.identity,
                             .limit = to_pointer ? *document.program_pointer() : all_lines})) {
    return;
  }
  // The worker takes its bank by value, so edits made while it renders do not reach it.
  job.worker = std::make_unique<RenderWorker>(
      to_pointer ? *document.pointer_result() : document.result(),
      RenderOrder{job.request.target, job.request.silenced, job.identity}, workspace.notes, wake);
}

void start_render_job(SoundWorkspace& workspace, Host& host, const RenderRequest& request,
                      bool for_view, const std::function<void()>& wake) {
  // The counter goes up for every render made here, so an identity tells apart two renders of the
  // same request. Playback relies on that to notice a newer one.
  RenderJob job{.request = request,
                .identity = ++workspace.render_counter,
                .for_view = for_view,
                .keep_whole = !for_view || shows_whole_sound(workspace.document, request)};
  Result<void> started;
  // A thread that cannot start throws std::system_error, which becomes a recorded failure like
  // running out of memory.
  try {
    started = catch_out_of_memory([&] { hand_over(job, workspace, host, wake); });
  } catch (const std::system_error& error) {
    started = fail("{}", error.what());
  }
  if (!started) return record_failure(workspace, job, started.error());
  // Stored only once it has started, because a job in the slot blocks all others until its outcome
  // arrives.
  workspace.renders.job = std::move(job);
}

std::optional<Result<SharedRender>> outcome_from_host(const RenderJob& job, Host& host) {
  std::optional<Result<SharedRender>> outcome;
  for (FinishedRender& finished : host.take_finished_renders()) {
    // Results with another identity belong to jobs that are no longer awaited.
    if (finished.identity != job.identity) continue;
    if (finished.render) {
      return catch_out_of_memory([&] {
        return sound_render_from(job.identity, job.request.target, std::move(*finished.render));
      });
    }
    outcome = fail("the host gave no result");
  }
  return outcome;
}

// The result is kept even when the document has changed: its request says what it answers.
void poll_render_job(SoundWorkspace& workspace, Host& host) {
  SoundRenders& renders = workspace.renders;
  if (!renders.job) return;
  // A reference into the job slot, so the slot may be emptied only after the last use of `job`.
  const RenderJob& job = *renders.job;
  const auto outcome = job.worker ? job.worker->outcome() : outcome_from_host(job, host);
  if (!outcome) return;

  if (!*outcome) {
    record_failure(workspace, job, outcome->error());
  } else {
    // A view job that happened to show the whole sound fills both stores with the same render,
    // which spares a background job.
    if (job.keep_whole) renders.whole.store(job.request.version, **outcome);
    if (job.for_view) renders.last.store(job.request, **outcome);
  }
  renders.job.reset();
}

// The size figures need one render of the whole sound, even while the view shows a part of it.
// Later ones come only through the view, so that they never hold up what is being edited.
void start_background_job(SoundWorkspace& workspace, Host& host,
                          const std::function<void()>& wake) {
  const SoundRenders& renders = workspace.renders;
  const RenderRequest request{.version = workspace.document.version()};
  // Any whole render will do here, even one of an older version.
  if (renders.whole.last()) return;
  // Without this, a failing render would start again on every frame. An edit changes the version
  // and so allows another try.
  if (renders.background_failure && renders.background_failure->request == request) return;
  start_render_job(workspace, host, request, false, wake);
}

Result<SharedRender> render_here(SoundWorkspace& workspace, const sxops::Bank& bank,
                                 const RenderRequest& request) {
  const RenderOrder order{request.target, request.silenced, ++workspace.render_counter};
  // Blocks while a worker is rendering, since both need the lock on the notes. The error gets the
  // same wording as that of a failed job.
  return render_locked(bank, order, *workspace.notes).map_error(failure_message);
}

}  // namespace

RenderRequest view_request(const SoundWorkspace& workspace) {
  const SoundDocument& document = workspace.document;
  return {.program_pointer = document.program_pointer(),
          .target = selected_block(document),
          .version = document.version(),
          .silenced = silenced_flags(workspace.mixer, document.shown_result())};
}

SharedRender cached_render(SoundWorkspace& workspace, const RenderRequest& request) {
  SoundRenders& renders = workspace.renders;
  if (const SharedRender* last = renders.last.find(request)) return *last;
  const SharedRender* whole = renders.whole.find(request.version);
  if (!whole || !shows_whole_sound(workspace.document, request)) return nullptr;
  // Stored under the view's request as well, so that advance_sound, which shows the last render,
  // shows this one.
  return renders.last.store(request, *whole);
}

SharedRender keep_render_current(SoundWorkspace& workspace, Host& host,
                                 const std::function<void()>& wake) {
  const SoundRenders& renders = workspace.renders;
  // Comes before the lookup, so that a result that has just arrived is found in the same frame.
  poll_render_job(workspace, host);
  const RenderRequest request = view_request(workspace);
  SharedRender current = cached_render(workspace, request);
  // The failure is outdated once there is an answer or the view asks for something else. While it
  // stands, the check below keeps the same request from being tried again.
  if (renders.view_failure && (current || renders.view_failure->request != request)) {
    forget_view_failure(workspace);
  }
  // A running job is left to finish even if the view has moved on. The new request gets its turn
  // on a later frame.
  if (renders.job || renders.view_failure) return current;

  // The view goes first: the background render starts only when the view has its answer.
  if (current) {
    start_background_job(workspace, host, wake);
  } else {
    start_render_job(workspace, host, request, true, wake);
  }
  return current;
}

Result<SharedRender> render_sound_now(SoundWorkspace& workspace) {
  const RenderRequest request = view_request(workspace);
  if (SharedRender held = cached_render(workspace, request)) return held;
  // Going through render_whole_sound where possible also fills the whole store, so the size
  // figures need no further render.
  OPTEXT_TRY(SharedRender render,
             shows_whole_sound(workspace.document, request)
                 ? render_whole_sound(workspace)
                 : render_here(workspace, workspace.document.shown_result(), request));
  return workspace.renders.last.store(request, std::move(render));
}

Result<SharedRender> render_whole_sound(SoundWorkspace& workspace) {
  const std::uint64_t version = workspace.document.version();
  if (const SharedRender* held = workspace.renders.whole.find(version)) return *held;
  // The empty request silences nothing, and result() is used rather than shown_result(), so the
  // program pointer plays no part.
  OPTEXT_TRY(SharedRender render, render_here(workspace, workspace.document.result(), {}));
  return workspace.renders.whole.store(version, std::move(render));
}

}  // namespace quorvane
