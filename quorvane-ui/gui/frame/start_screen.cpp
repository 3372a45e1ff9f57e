/*
 * Draws a page of buttons and example tiles and carries out the one thing that was clicked.
 * StartScreen::draw() prepares the thumbnails on first use, lays out the page while noting clicks
 * in a Choice, and passes that to act() at the end. Examples and thumbnails are matched by row, so
 * thumbnails_ needs an entry for each example, in the same order.
 */
#include "gui/frame/start_screen.h"

#include <optional>

#include "gui/widgets/widgets.h"
#include "shell/app.h"
#include "shell/example_thumbnails.h"
#include "shell/examples.h"
#include "shell/files.h"

namespace quorvane {
namespace {

constexpr float margin = 28;
constexpr ui::Vec2 tile_size{140, 140};
constexpr float tile_gap = 10;
constexpr float thumbnail_top = 8;
constexpr auto thumbnail_box = static_cast<float>(thumbnail_side);
constexpr float title_top = 114;

constexpr ui::Colour tile_fill = ui::rgb(0x16181d);
constexpr ui::Colour tile_fill_hovered = ui::rgb(0x23283a);
constexpr ui::Colour tile_edge = ui::theme::outline;
constexpr ui::Colour tile_edge_hovered = ui::theme::hover_outline;
constexpr ui::Colour title_hovered = ui::rgb(0xcfe0ff);

// What a click on the page asks for. At most one thing happens in a frame.
struct Choice {
  // A row of the whole `examples` table, not a position within its category.
  std::optional<std::size_t> example;
  std::optional<WorkspaceKind> new_document;
  bool open = false;
};

void new_and_open_buttons(Choice& choice) {
  const ui::Row row;
  for (const WorkspaceKind kind : listed_workspace_kinds) {
    if (ui::button("New " + std::string(names_of(kind).noun))) choice.new_document = kind;
  }
  if (ui::button("Open…")) choice.open = true;
}

// The order of the tests settles which request wins if several are set: example, new document,
// then open. An empty choice does nothing.
void act(const Choice& choice, App& app, Host& host) {
  if (choice.example) return open_example(app, host, *choice.example);
  if (choice.new_document) {
    // new_document() is not told the kind, so it has to be in the app before the call.
    app.workspace = *choice.new_document;
    return new_document(app, host);
  }
  if (choice.open) open_dialog(app, host);
}

}  // namespace

void StartScreen::make_thumbnails() {
  // Drawn once ahead of the loop and shared by all the examples.
  const pxops::Render icon_sheet = draw_example_icons();
  thumbnails_.resize(examples.size());
  for (std::size_t row = 0; row < examples.size(); ++row) {
    const std::optional<RgbaPicture> picture = example_thumbnail(examples[row], icon_sheet);
    // The entry stays in place with an empty texture, which keeps later rows aligned; tile() then
    // shows only the title.
    if (!picture) continue;
    Thumbnail& thumbnail = thumbnails_[row];
    thumbnail.texture.upload(picture->width, picture->height, picture->rgba);
    // One factor for both sides keeps the proportions: at a scale of 3, a picture of 32 x 16 would
    // take 96 x 48 points.
    const auto scale = static_cast<float>(thumbnail_scale(picture->width, picture->height));
    thumbnail.size = {static_cast<float>(picture->width) * scale,
                      static_cast<float>(picture->height) * scale};
  }
}

bool StartScreen::tile(std::size_t row) {
  const Example& example = examples[row];
  const ui::Area area = ui::area(example.file_name, tile_size);
  const ui::Rect& rect = area.rect;
  ui::paint::fill(rect, area.hovered ? tile_fill_hovered : tile_fill, 6);
  // Moved in by half its thickness, so the 1 point outline stays inside the tile.
  ui::paint::outline(rect.shrunk(0.5f), area.hovered ? tile_edge_hovered : tile_edge, 1, 6);

  const Thumbnail& thumbnail = thumbnails_[row];
  if (!thumbnail.texture.empty()) {
    // Centred in the box of the largest thumbnail, near the tile's top.
    const ui::Vec2 box_centre{rect.centre().x, rect.top + thumbnail_top + thumbnail_box / 2};
    const ui::Vec2 corner = ui::snapped(box_centre - thumbnail.size / 2);
    ui::paint::image(thumbnail.texture, ui::Rect::at(corner, thumbnail.size));
  }
  const ui::TextStyle title = ui::style::body.sized(13);
  ui::paint::text({rect.centre().x, rect.top + title_top}, ui::anchor::top_centre,
                  example_title(example), area.hovered ? title.in(title_hovered) : title,
                  rect.width() - 8);
  if (area.hovered) {
    ui::set_cursor(ui::Cursor::hand);
    ui::tooltip(example.file_name);
  }
  return area.clicked();
}

void StartScreen::draw(App& app, Host& host) {
  // tile() indexes thumbnails_ without a test, so this has to come before the page is laid out.
  if (thumbnails_.empty()) make_thumbnails();
  Choice choice;
  {
    const ui::ScrollArea scroll("page");
    ui::space(margin);
    const ui::Row indent;
    ui::space(margin);
    // The row has already moved in by the left margin, and the width taken off here leaves the
    // same margin at the right.
    const ui::Centred column(ui::available_width() - margin);
    ui::label("Start from an example", ui::style::strong.sized(22));
    ui::label("Each one opens as an untitled copy: change it, then save it where you like.",
              ui::style::weak);
    ui::space(10);
    new_and_open_buttons(choice);
    for (const ExampleCategory category : example_categories) {
      ui::space(14);
      ui::section_heading(heading_of(category));
      ui::space(4);
      const ui::Row tiles(ui::Wrap::yes, {tile_gap, tile_gap});
      // Goes through all the examples for each category, so `row` stays valid for both `examples`
      // and thumbnails_. The category is tested first because tile() draws as well as reporting
      // the click.
      for (std::size_t row = 0; row < examples.size(); ++row) {
        if (examples[row].category == category && tile(row)) choice.example = row;
      }
    }
    ui::space(margin);
  }
  // Runs after the scroll area and its rows have closed, so the app does not change while the page
  // is still being laid out.
  act(choice, app, host);
}

}  // namespace quorvane
