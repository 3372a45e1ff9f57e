/*
 * Builds the menus that turn a click into one line of op text and insert it into the mesh
 * document. A table pairs each menu's title with a function that draws its items and gives back
 * the text of the clicked one, or nothing. The toolbar buttons and the right-click menu both walk
 * that table and hand a pick to the same insertion step. The content functions get the workspace
 * as const, so a menu changes the document only once its items are drawn.
 */
#include "gui/mesh/add_menus.h"

#include <fmt/format.h>

#include "gui/widgets/widgets.h"
#include "workspaces/mesh/edits.h"
#include "workspaces/mesh/templates.h"

namespace quorvane {
namespace {

constexpr float region_list_height = 420;

// The text to insert, when an item was clicked.
using Pick = std::optional<std::string>;

// The table is a template argument, so each instantiation is a plain function that fits
// `AddMenu::contents`. The workspace is ignored, as these items depend on the table alone.
template <const auto& table>
Pick op_list_menu(const MeshWorkspace&) {
  return ui::template_items(table, [](const OpTemplate& row) {
    return ui::TemplateItem{row.label, row.text, row.help};
  });
}

// An item for each thing's name, which picks `op` followed by that name.
template <class Things>
void name_items(Pick& pick, const Things& things, std::string_view op, std::string_view help = {}) {
  // Without a click `pick` keeps its value, so these items can follow others in one menu. With
  // `op` "place" and a thing named "wheel" the pick is "place wheel".
  for (const auto& thing : things) {
    if (ui::menu_item(thing.name, {.tooltip = help})) pick = fmt::format("{} {}", op, thing.name);
  }
}

Pick mesh_texture_menu(const MeshWorkspace& mesh) {
  Pick pick;
  // Offered only while the build has no texture.
  if (!mesh.document.result().texture &&
      ui::menu_item("Texture atlas", {.tooltip = "texture PATH: the .pxop whose named regions the "
                                                 "maps use, relative to this file"})) {
    pick = "texture atlas.pxop";
  }
  const auto& atlas = mesh.atlas.atlas();
  for (const TextureMap& map : TEXTURE_MAPS) {
    const std::string op = fmt::format("uv {}", map.keyword);
    if (!atlas || atlas->regions.empty()) {
      if (ui::template_item({map.label, op + " REGION", map.help})) pick = op + " region";
    } else if (const ui::Menu menu = ui::submenu(map.label, true, map.help)) {
      ui::menu_note(map.help);
      const ui::ScrollArea scroll("regions", {.max_height = region_list_height});
      name_items(pick, atlas->regions, op);
    }
  }
  return pick;
}

Pick mesh_structure_menu(const MeshWorkspace& mesh) {
  const mxops::Build& build = mesh.document.result();
  const auto item = [](std::string_view label, std::string_view help) {
    return ui::menu_item(label, {.tooltip = help});
  };
  Pick pick;
  if (item("New group", "A part built once, placed many times: what you add next goes inside it")) {
    pick = new_group_template(mesh.document);
  }
  if (const ui::Menu menu = ui::submenu("Place group", !build.groups.empty())) {
    name_items(pick, build.groups, "place",
               "A copy of the group; then set where, its turn and its scale");
  }
  ui::separator();
  if (const ui::Menu menu = ui::submenu("Use material")) {
    name_items(pick, build.materials, "material", "What the shapes after this line are made of");
  }
  if (item("New material", "A new material, used from here on; set its colour under Materials")) {
    pick = new_material_template(mesh.document);
  }
  if (item("Parameter",
           "A number lines can use as $size (or in an expression, $size/2-0.1, no spaces); a game "
           "can build the model with its own value")) {
    pick = "param size 1 0.5 2";
  }
  ui::separator();
  if (item("Comment", "A note in the file; it does not ship")) pick = "# note";
  return pick;
}

struct AddMenu {
  std::string_view title;
  Pick (*contents)(const MeshWorkspace&);
  std::string_view tooltip;
};

constexpr AddMenu add_menus[] = {
    {"Shape", op_list_menu<SHAPE_OPS>, "Add a shape after the selected line"},
    {"Modify", op_list_menu<MODIFY_OPS>, "Add a modifier: it acts on everything built above it"},
    {"Paint", op_list_menu<PAINT_OPS>,
     "Vertex-colour gradients and tints over everything built above: no textures, no extra draw "
     "calls"},
    {"Texture", mesh_texture_menu,
     "Map faces into named regions of a .pxop atlas (texture PATH). A shape can take its own: box "
     "1 1 1 uv REGION top REGION"},
    {"Structure", mesh_structure_menu, "Groups, placing them, materials, comments"},
};

void fill(const AddMenu& menu, MeshWorkspace& mesh) {
  // An empty pick means that no item was clicked in this frame, and the document stays untouched.
  if (const Pick pick = menu.contents(mesh)) add_mesh_op(mesh.document, *pick);
}

}  // namespace

void mesh_add_buttons(MeshWorkspace& mesh) {
  for (const AddMenu& menu : add_menus) {
    const std::string caption = fmt::format("+ {}", menu.title);
    if (const ui::Menu open = ui::menu_button(caption, {.tooltip = menu.tooltip})) fill(menu, mesh);
  }
}

void mesh_add_menu(MeshWorkspace& mesh, const ui::Area& view) {
  const ui::Menu context = ui::context_menu("add", view);
  if (!context) return;
  // A right click lands on the view and not on a line, so the note says where the pick will go.
  ui::menu_note(fmt::format("Add after line {}", mesh.document.insertion_line()));
  for (const AddMenu& menu : add_menus) {
    if (const ui::Menu open = ui::submenu(menu.title)) fill(menu, mesh);
  }
}

}  // namespace quorvane
