/*
 * Connects the frame's calls for a workspace to the pixels toolbar, inspector, preview and canvas.
 * The document, tools and sizes are taken from App on each call, while the canvas, the preview and
 * the summary's width are members, so their state lasts from one frame to the next.
 */
#include "gui/frame/size_table.h"
#include "gui/frame/workspace_panels.h"
#include "gui/pixels/canvas.h"
#include "gui/pixels/inspector.h"
#include "gui/pixels/preview.h"
#include "gui/pixels/toolbar.h"
#include "shell/app.h"

namespace quorvane {
namespace {

class PixelPanels final : public WorkspacePanels {
 public:
  bool take_keys(App& app, Host&) override {
    take_tool_keys(app.pixels.tools);
    return false;
  }
  void toolbar(App& app, Host&) override {
    pixel_toolbar(app.pixels);
    toolbar_size_summary(app.sizes.pixels_unless_drawing(app.pixels.document), summary_width_);
  }
  void inspector_header(App& app, Host&) override { preview_.draw(app.pixels); }
  void inspector(App& app, Host&) override { pixels_inspector(app.pixels, app.sizes); }
  void view(App& app, Host&) override { canvas_.draw(app.pixels); }

 private:
  PixelCanvas canvas_;
  PreviewSection preview_;
  float summary_width_ = 0;
};

}  // namespace

std::unique_ptr<WorkspacePanels> make_pixel_panels() { return std::make_unique<PixelPanels>(); }

}  // namespace quorvane
