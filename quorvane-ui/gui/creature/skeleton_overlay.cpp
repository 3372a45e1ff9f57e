/*
 * Draws each bone of the shown result as a line with a dot at its head, and lets the pointer pick
 * one. The bones are projected once per call, and both the painting and the picking use those
 * segments. Bones and op lines are matched by bone name in both directions: the selected line
 * highlights its bone, and a clicked bone selects its line.
 */
#include "gui/creature/skeleton_overlay.h"

#include "gui/widgets/widgets.h"
#include "workspaces/creature/skeleton.h"

namespace quorvane {
namespace {

struct BoneLook {
  ui::Colour colour;
  float width;
  float head_radius;
};

constexpr BoneLook plain_bone{ui::rgb(0xffdc5a, 200), 1.5f, 3.0f};
constexpr BoneLook selected_bone{ui::theme::accent, 3.0f, 4.0f};

// Segments are measured from the view's top left corner, so `corner` moves them to their place in
// the window.
void paint_bone(ui::Vec2 corner, const BoneSegment& segment, const BoneLook& look) {
  const ui::Vec2 head = corner + ui::Vec2{segment.head[0], segment.head[1]};
  const ui::Vec2 tail = corner + ui::Vec2{segment.tail[0], segment.tail[1]};
  ui::paint::polyline(std::array{head, tail}, look.colour, look.width);
  ui::paint::fill_circle(head, look.head_radius, look.colour);
}

}  // namespace

void skeleton_overlay(CreatureDocument& document, const ui::Area& view, const ViewFrame& frame) {
  const std::vector<cxops::Bone>& bones = document.shown_result().bones;
  const std::vector<BoneSegment> segments = project_bones(frame, bones);
  const std::optional<std::size_t> selection = document.selection();
  // Stays empty without a selection or when the line names no bone; an empty optional equals no
  // name, so all bones are then drawn plain.
  const auto selected =
      selection ? bone_name_of_line(document.line_text(*selection)) : std::nullopt;

  const ui::Clip clip(view.rect);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    paint_bone(view.rect.top_left(), segments[i],
               selected == bones[i].name ? selected_bone : plain_bone);
  }

  // A drag that passes over a bone must neither show its tooltip nor select it.
  if (!view.hovered || view.dragging) return;
  // Back to the segments' own coordinates, the reverse of what `paint_bone` adds.
  const ui::Vec2 pointer = view.pointer - view.rect.top_left();
  const std::optional<std::size_t> picked = pick_bone(segments, {pointer.x, pointer.y});
  if (!picked) return;
  const std::string& name = bones[*picked].name;
  ui::tooltip_at_pointer(name + " — click to select its line");
  if (!view.clicked()) return;
  if (const auto line = find_bone_line(document.lines(), name)) document.set_selection(line);
}

}  // namespace quorvane
