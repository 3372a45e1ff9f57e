/*
 * Connects the app's sound workspace to the general panel interface by forwarding each call to the
 * function that does the work.
 */
#include "gui/frame/workspace_panels.h"
#include "gui/sound/inspector.h"
#include "gui/sound/keys.h"
#include "gui/sound/sound_view.h"
#include "gui/sound/toolbar.h"
#include "shell/app.h"

namespace quorvane {
namespace {

class SoundPanels final : public WorkspacePanels {
 public:
  bool take_keys(App& app, Host& host) override {
    return take_sound_keys(app.sound, host, app.console_log);
  }
  void toolbar(App& app, Host& host) override {
    sound_toolbar(app.sound, host, app.sizes.sound_cached(app.sound));
  }
  void inspector(App& app, Host& host) override {
    sound_inspector(app.sound, host, app.sizes.sound_cached(app.sound));
  }
  void view(App& app, Host& host) override {
    sound_view(app.sound, host, app.request_frame, tracker_);
  }

 private:
  // Kept here rather than made in `view`, so that the grid's state lasts from one frame to the
  // next.
  TrackerGrid tracker_;
};

}  // namespace

std::unique_ptr<WorkspacePanels> make_sound_panels() { return std::make_unique<SoundPanels>(); }

}  // namespace quorvane
