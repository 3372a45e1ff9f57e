/*
 * Draws the About window and the format reference, which shows one document per workspace kind.
 * The reference texts are Markdown with fixed line breaks; their paragraphs are joined before
 * display so that the label can wrap them to the window. Both windows keep their costly parts
 * between frames: the logo's texture, and the joined text of the tab picked.
 */
#include "gui/frame/help_windows.h"

#include <fmt/format.h>
#include <optext/words.h>

#include "gui/frame/icon.h"
#include "gui/widgets/toolkit.h"
#include "gui/widgets/widgets.h"
#include "host/basics.h"

namespace quorvane {
namespace {

constexpr std::uint32_t logo_scale = 6;
constexpr float about_width = 320;
constexpr int pxop_format_version = 1;

struct ReferenceTab {
  WorkspaceKind kind;
  std::string_view label;
  std::string_view tooltip;
};

constexpr ReferenceTab reference_tabs[] = {
    {WorkspaceKind::Pixels, "PXOP", "images: .pxop"},
    {WorkspaceKind::Mesh, "MXOP", "meshes: .mxop"},
    {WorkspaceKind::Sound, "SXOP", "sound: .sxop"},
    {WorkspaceKind::Text, "TXOP", "fonts: .txop"},
    {WorkspaceKind::Creature, "CXOP", "creatures: .cxop"},
};

// Tells whether a line must keep its own start: a blank, a list item, a table row, a heading or a
// fence. For "12. Save" the first non-digit is at 2 and ". " follows, so it is a numbered item;
// "12 pixels" is not and may be joined to the line before.
bool starts_block(std::string_view line) {
  const std::size_t digits = line.find_first_not_of("0123456789");
  return line.empty() || line.starts_with("- ") || line.starts_with('|') || line.starts_with('#') ||
         line.starts_with("```") ||
         (digits > 0 && digits < line.size() && line.substr(digits).starts_with(". "));
}

// The references are broken into lines wider than the window. Each paragraph is made one line
// again, so that it wraps evenly; examples, tables and headings keep their lines.
std::string with_paragraphs_joined(std::string_view markdown) {
  std::string text;
  bool in_example = false;
  bool in_paragraph = false;
  for (const auto piece : std::views::split(markdown, '\n')) {
    const std::string_view line(piece.begin(), piece.end());
    const std::string_view words = optext::trim(line);
    if (in_paragraph && !starts_block(words)) {
      // The last character is the newline that ended the previous line; turning it into a blank
      // joins the two. `in_paragraph` is only set after a line was added, so `text` is not empty
      // here.
      text.back() = ' ';
      text += words;
    } else {
      // The line goes in untrimmed, since examples need their indentation.
      text += line;
    }
    text += '\n';
    // Flips at the opening and at the closing fence. The closing one leaves `in_example` false,
    // which is why the next statement tests for a fence again: the text after an example must not
    // be joined to it.
    in_example ^= words.starts_with("```");
    in_paragraph =
        !in_example && !words.empty() && !words.starts_with("```") && !words.starts_with('#');
  }
  return text;
}

}  // namespace

void AboutWindow::draw(bool& open) {
  // Rendered and uploaded on the first draw only; later frames use the kept texture.
  if (logo_.empty()) {
    const pxops::Image logo = program_icon(logo_scale);
    logo_.upload(logo.width, logo.height, logo.rgba());
  }
  constexpr ui::TextStyle small_print = ui::style::small.in(ui::theme::weak_text);
  const ui::Window window("About Quorvane", open);
  const ui::Centred column(about_width);
  ui::space(8);
  ui::image(logo_, logo_.size());
  ui::space(8);
  ui::label("QUORVANE", ui::style::strong.sized(20));
  ui::label("Game assets as operations");
  ui::label(fmt::format("Version {} · PXOP format {}", program_version, pxop_format_version),
            ui::style::weak);
  ui::space(10);
  ui::label("Made by the Quorvane developers");
  ui::space(10);
  ui::label(fmt::format("{} {}", ui::toolkit_name, ui::toolkit_version()), small_print);
  ui::space(14);
  ui::label("© The Quorvane developers. All rights reserved.", small_print);
}

void FormatReferenceWindow::draw(bool& open, WorkspaceKind& kind) {
  const ui::Window window("Format reference", open, ui::Vec2{560, 520});
  {
    const ui::Row row;
    for (const ReferenceTab& tab : reference_tabs) {
      // A click changes `kind` before the text is fetched below, so the new reference shows in the
      // same frame.
      if (ui::selectable(tab.label, tab.kind == kind, {.tooltip = tab.tooltip})) kind = tab.kind;
    }
  }
  ui::separator();
  // Named after the kind, so that each reference has a scroll position of its own.
  const ui::ScrollArea scroll(names_of(kind).word);
  const std::string& text =
      text_.get(kind, [&] { return with_paragraphs_joined(format_reference(kind)); });
  ui::label(text, ui::style::monospace);
}

}  // namespace quorvane
