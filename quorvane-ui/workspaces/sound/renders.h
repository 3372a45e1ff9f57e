// Which renders the workspace makes and when it reuses one. All of it runs on the UI thread.
// A failure reads "the sound could not be rendered: REASON".
#pragma once

#include <functional>

#include "host/host.h"
#include "workspaces/sound/workspace.h"

namespace quorvane {

// What the view shows: the selected block, up to the program pointer, without the silenced strips.
RenderRequest view_request(const SoundWorkspace& workspace);

// Null unless the workspace holds the answer, which is then the last render.
SharedRender cached_render(SoundWorkspace& workspace, const RenderRequest& request);

// A frame's work, which never waits: takes the result of a finished job and starts the next one
// that is needed. `wake` is called from another thread when there is a result to take.
//
// Gives the render that answers the view's request; null until it has arrived.
SharedRender keep_render_current(SoundWorkspace& workspace, Host& host,
                                 const std::function<void()>& wake);

// For commands: these render on the spot unless the workspace holds the render already.
// What the view would show.
Result<SharedRender> render_sound_now(SoundWorkspace& workspace);
// The whole sound, whatever is selected or silenced and wherever the pointer stands.
Result<SharedRender> render_whole_sound(SoundWorkspace& workspace);

}  // namespace quorvane
