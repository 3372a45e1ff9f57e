// Rendering through the shared note cache, on the calling thread or on one of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/basics.h"
#include "workspaces/sound/sound_render.h"

namespace quorvane {

// The note cache with its lock, which a render holds from start to end.
struct SharedNotes;
std::shared_ptr<SharedNotes> make_shared_notes();

struct RenderOrder {
  RenderTarget target;
  std::vector<bool> silenced;
  std::uint64_t identity = 0;
};

// Waits for any other render. A failure is its bare reason, such as "out of memory".
Result<SharedRender> render_locked(const sxops::Bank& bank, const RenderOrder& order,
                                   SharedNotes& notes);

// A render on its own thread. Nobody ever waits for that thread: it owns all that it uses, and
// once this object is gone it ends unheard.
class RenderWorker {
 public:
  // `wake` is called on the thread when the outcome is ready, never after the destructor returns.
  // Throws when the thread cannot start.
  RenderWorker(sxops::Bank bank, RenderOrder order, std::shared_ptr<SharedNotes> notes,
               std::function<void()> wake);
  RenderWorker(const RenderWorker&) = delete;
  RenderWorker& operator=(const RenderWorker&) = delete;
  ~RenderWorker();

  // None while it runs.
  std::optional<Result<SharedRender>> outcome() const;

 private:
  struct Mailbox;
  std::shared_ptr<Mailbox> mailbox_;
};

}  // namespace quorvane
