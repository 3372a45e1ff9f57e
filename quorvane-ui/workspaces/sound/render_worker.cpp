/*
 * Makes renders one at a time through a shared note cache, on the caller's thread or on a detached
 * one. A worker and its thread share only a mailbox, where the thread leaves the outcome and the
 * worker's owner polls for it.
 */
#include "workspaces/sound/render_worker.h"

#include <mutex>
#include <thread>
#include <utility>

#include "host/out_of_memory.h"

namespace quorvane {

struct SharedNotes {
  std::mutex mutex;
  sxops::NoteCache cache;
};

struct RenderWorker::Mailbox {
  std::mutex mutex;
  std::function<void()> wake;  // Empty once nobody listens.
  std::optional<Result<SharedRender>> outcome;

  // Calls `wake` under the lock, so the destructor either waits for the call to end or prevents
  // it. `wake` must therefore not call outcome() or destroy the worker itself: the mutex is not
  // recursive.
  void deliver(Result<SharedRender> result) {
    const std::lock_guard lock(mutex);
    outcome = std::move(result);
    if (wake) wake();
  }
};

std::shared_ptr<SharedNotes> make_shared_notes() { return std::make_shared<SharedNotes>(); }

Result<SharedRender> render_locked(const sxops::Bank& bank, const RenderOrder& order,
                                   SharedNotes& notes) {
  return catch_out_of_memory([&] {
    std::unique_lock lock(notes.mutex);
    sxops::Render render = render_target(bank, order.target, order.silenced, notes.cache);
    // The conversion below does not use the cache, so the next render may start already.
    lock.unlock();
    return sound_render_from(order.identity, order.target, std::move(render));
  });
}

RenderWorker::RenderWorker(sxops::Bank bank, RenderOrder order, std::shared_ptr<SharedNotes> notes,
                           std::function<void()> wake)
    : mailbox_(std::make_shared<Mailbox>()) {
  mailbox_->wake = std::move(wake);
  // Everything is captured by value, because the detached thread may outlive the RenderWorker.
  std::thread([mailbox = mailbox_, bank = std::move(bank), order = std::move(order),
               notes = std::move(notes)] {
    mailbox->deliver(render_locked(bank, order, *notes));
  }).detach();
}

RenderWorker::~RenderWorker() {
  const std::lock_guard lock(mailbox_->mutex);
  mailbox_->wake = nullptr;
}

std::optional<Result<SharedRender>> RenderWorker::outcome() const {
  const std::lock_guard lock(mailbox_->mutex);
  return mailbox_->outcome;
}

}  // namespace quorvane
