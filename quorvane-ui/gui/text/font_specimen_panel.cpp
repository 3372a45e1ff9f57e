/*
 * Sets the sample text at several sizes, shows it as one zoomed texture and turns clicks on its
 * letters into picks. On each frame draw lays out the heading row first, so that a text or zoom
 * edited there counts at once. refresh then lays out and uploads again only if its key has
 * changed, and image_area paints the texture and tests the pointer against the letters of that
 * layout. refresh has to come before image_area, because lines_, width_ and height_ describe the
 * texture last uploaded. image_area only reports picks; draw applies them at its end, after its
 * last use of the font reference.
 */
#include "gui/text/font_specimen_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "gui/widgets/widgets.h"
#include "workspaces/text/characters.h"
#include "workspaces/text/glyph_shown.h"
#include "workspaces/text/picks.h"

namespace quorvane {
namespace {

constexpr float label_width = 30;
constexpr ui::Colour label_colour{120, 120, 120, 255};
constexpr ui::Colour shown_outline{97, 126, 179, 179};
constexpr ui::Colour hovered_letter{255, 210, 77, 255};

// The text field leaves 150 points of the row for what follows it, but is not made narrower than
// 120: 500 available gives 350, and 200 gives 120.
void heading_row(TextView& view) {
  const ui::Row row;
  ui::label("Specimen", ui::style::strong);
  const float width = std::max(ui::available_width() - 150, 120.0f);
  ui::text_field("specimen text", view.specimen,
                 {.hint = "text to set at sizes 1 to 4", .width = width, .style = ui::style::body});
  ui::tooltip(
      "Set at sizes 1 to 4, kerned. Click a letter to edit its glyph; an empty amber box is a "
      "character the font has no glyph for.");
  // Zoom stays within 1 to 8. Raising it to at least 2 before subtracting holds 1 at 1, and keeps
  // the unsigned value from wrapping round at 0.
  if (ui::button("−", {.tooltip = "Smaller"}))
    view.specimen_zoom = std::max(view.specimen_zoom, 2u) - 1;
  ui::label(fmt::format("{}×", view.specimen_zoom));
  ui::tooltip("Screen points per pixel");
  if (ui::button("+", {.tooltip = "Bigger"}))
    view.specimen_zoom = std::min(view.specimen_zoom + 1, 8u);
}

std::string hover_text(const SpecimenLetter& letter) {
  const std::string character = txops::char_text(letter.character);
  const std::string code = code_point_text(letter.character);
  if (letter.drawn) return fmt::format("{}  {} — click to edit its glyph", character, code);
  return fmt::format("No glyph for {} ({}): right-click to add one", character, code);
}

}  // namespace

void SpecimenPanel::refresh(const TextWorkspace& text, const txops::Font& font) {
  Key key{text.document.version(), text.document.program_pointer(), text.view.specimen};
  // An empty key_ equals no key, so the first call lays the text out.
  if (key_ == key && !texture_.empty()) return;
  Result<Specimen> specimen =
      specimen_layout(font, text.view.specimen, specimen_sizes, specimen_max_width);
  if (specimen) {
    lines_ = std::move(specimen->lines);
    width_ = specimen->image.width;
    height_ = specimen->image.height;
    texture_.upload(width_, height_, specimen->image.rgba());
  } else {
    // A failed layout leaves no letters to hit and a texture of one pixel, so image_area needs no
    // case of its own for it.
    lines_.clear();
    width_ = height_ = 1;
    const std::uint8_t blank[] = {0x0b, 0x0c, 0x0f, 0xff};
    texture_.upload(1, 1, blank);
  }
  // Stored after a failure too, so a text that can't be laid out is not tried again on each frame,
  // only once the font or the text changes.
  key_ = std::move(key);
}

std::optional<char32_t> SpecimenPanel::image_area(std::optional<char32_t> shown,
                                                  std::optional<char32_t>& added, float zoom) {
  const ui::ScrollArea scroll("specimen", {.horizontal = true, .vertical = true});
  const ui::Area area =
      ui::area("specimen image", {label_width + static_cast<float>(width_) * zoom, height_ * zoom});
  const float left = area.rect.left;
  const float top = area.rect.top;
  ui::paint::image(texture_, {left + label_width, top, left + label_width + width_ * zoom,
                              top + height_ * zoom});

  const ui::Rect visible = ui::visible_rect();
  const SpecimenLetter* hovered = nullptr;
  ui::Rect hovered_rect;
  for (const SpecimenLine& line : lines_) {
    ui::paint::text({left + 2, top + zoom * static_cast<float>(line.top + line.height / 2)},
                    ui::anchor::left_centre, fmt::format("{}×", line.size),
                    ui::style::monospace.sized(11).in(label_colour));
    const float line_top = top + zoom * line.top;
    const float line_bottom = top + zoom * (line.top + line.height);
    if (line_bottom < visible.top || line_top > visible.bottom) continue;
    for (const SpecimenLetter& letter : line.letters) {
      const float x = left + label_width + zoom * static_cast<float>(letter.x);
      // A letter of no width still gets one pixel to point at.
      const float w = zoom * static_cast<float>(std::max(letter.width, 1));
      if (x + w < visible.left) continue;
      // Letters are taken to run from left to right, so the first one past the right edge ends the
      // line. One before the left edge is only skipped.
      if (x > visible.right) break;
      const ui::Rect rect{x, line_top, x + w, line_bottom};
      if (letter.drawn && shown == letter.character) ui::paint::outline(rect, shown_outline);
      // Both edges count as inside, so where two boxes meet or overlap the later letter wins.
      if (area.hovered && area.pointer.x >= rect.left && area.pointer.x <= rect.right &&
          area.pointer.y >= rect.top && area.pointer.y <= rect.bottom) {
        hovered = &letter;
        hovered_rect = rect;
      }
    }
  }

  std::optional<char32_t> clicked;
  if (hovered) {
    ui::paint::outline(hovered_rect.shrunk(-1.5f),
                       hovered->drawn ? hovered_letter : ui::theme::warning, 1.5f);
    ui::tooltip_at_pointer(hover_text(*hovered));
    if (area.clicked() && hovered->drawn) clicked = hovered->character;
  }
  if (area.clicked(ui::Button::secondary)) {
    // Decided on the right-click itself, since hovered is found anew on each frame. A right-click
    // anywhere else in the area empties it, and the menu then shows its hint instead of the
    // character from last time.
    menu_character_ = hovered && !hovered->drawn ? std::optional(hovered->character) : std::nullopt;
  }
  if (const ui::Menu menu = ui::context_menu("specimen", area)) {
    if (menu_character_) {
      if (ui::menu_item(fmt::format("Add glyph {}", txops::char_text(*menu_character_)))) {
        added = menu_character_;
      }
    } else {
      ui::label("Right-click a missing character (an empty box) to add its glyph", ui::style::weak);
    }
  }
  return clicked;
}

void SpecimenPanel::draw(App& app) {
  TextWorkspace& text = app.text;
  heading_row(text.view);
  ui::space(4);
  const std::optional<GlyphShown> shown = glyph_shown(text);
  // Null while a part is shown, and then no letter is outlined.
  const char32_t* shown_character = shown ? std::get_if<char32_t>(&shown->glyph) : nullptr;

  const std::optional<txops::Font>& font = text.document.shown_result().font;
  if (!font) {
    ui::label("Nothing to set yet: the font needs metrics and glyphs.", ui::style::weak);
    return;
  }
  refresh(text, *font);
  std::optional<char32_t> added;
  const std::optional<char32_t> clicked =
      image_area(shown_character ? std::optional(*shown_character) : std::nullopt, added,
                 static_cast<float>(text.view.specimen_zoom));
  if (clicked) show_character(text, *clicked);
  if (added) apply_text_pick(text, app.console_log, text_pick::NewGlyph{*added});
}

}  // namespace quorvane
