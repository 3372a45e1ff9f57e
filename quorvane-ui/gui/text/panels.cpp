#include <algorithm>
#include <optional>

#include "gui/frame/workspace_panels.h"
#include "gui/text/font_specimen_panel.h"
#include "gui/text/glyph_view.h"
#include "gui/text/inspector.h"
#include "gui/text/toolbar.h"
#include "gui/widgets/widgets.h"
#include "shell/app.h"

namespace quorvane {
namespace {

// What the specimen's four lines take at the zoom, with its heading.
float specimen_content_height(const TextWorkspace& text) {
  const std::optional<txops::Font>& font = text.document.shown_result().font;
  const float row = font ? 10.0f * static_cast<float>(std::max(font->metrics.line, 1)) + 12 : 22;
  return row * static_cast<float>(text.view.specimen_zoom) + 60;
}

// The specimen's first height fits its content, within half the view.
ui::SizeRange specimen_height(float content, float available) {
  const float largest = std::max(0.8f * available, 100.0f);
  const float first = std::clamp(std::min(content, 0.5f * available), 80.0f, largest);
  return {first, 80, largest};
}

class TextPanels final : public WorkspacePanels {
 public:
  void toolbar(App& app, Host&) override { text_toolbar(app); }
  void inspector(App& app, Host&) override { text_inspector(app); }
  void view(App& app, Host&) override {
    ui::Rect region = ui::available_rect();
    {
      // Measured once: a new zoom or font must not move the edge, and the "+" on it, from under
      // the pointer.
      if (!specimen_content_) specimen_content_ = specimen_content_height(app.text);
      const ui::Panel panel("text specimen", region, ui::Side::bottom,
                            {.size = specimen_height(*specimen_content_, region.height()),
                             .margin = {8, 6},
                             .fill = ui::theme::panel});
      specimen_.draw(app);
    }
    const ui::Panel panel("glyph view", region);
    glyph_view_.draw(app);
  }

 private:
  GlyphView glyph_view_;
  SpecimenPanel specimen_;
  std::optional<float> specimen_content_;
};

}  // namespace

std::unique_ptr<WorkspacePanels> make_text_panels() { return std::make_unique<TextPanels>(); }

}  // namespace quorvane
