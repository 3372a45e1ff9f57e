// The example documents built into the editor, and opening one as an untitled copy.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "documents/workspace_kind.h"

namespace quorvane {

struct App;
class Host;

enum class ExampleCategory : std::uint8_t { PixelArt, Models, Music, SoundEffects, Fonts };

inline constexpr std::array example_categories = {
    ExampleCategory::PixelArt, ExampleCategory::Models, ExampleCategory::Music,
    ExampleCategory::SoundEffects, ExampleCategory::Fonts};

std::string_view heading_of(ExampleCategory category);
WorkspaceKind workspace_of(ExampleCategory category);

struct Example {
  std::string_view file_name;  // Under examples/.
  ExampleCategory category;
};

// In the order in which the start screen shows them.
inline constexpr std::array<Example, 25> examples = {{
    {"ability-icon.pxop", ExampleCategory::PixelArt},
    {"skill-icons.pxop", ExampleCategory::PixelArt},
    {"gradients-and-noise.pxop", ExampleCategory::PixelArt},
    {"gui-atlas.pxop", ExampleCategory::PixelArt},
    {"night-creek.pxop", ExampleCategory::PixelArt},
    {"ranger-skills-64.pxop", ExampleCategory::PixelArt},
    {"chamfers.mxop", ExampleCategory::Models},
    {"chest.mxop", ExampleCategory::Models},
    {"conifer.mxop", ExampleCategory::Models},
    {"fence.mxop", ExampleCategory::Models},
    {"goblet.mxop", ExampleCategory::Models},
    {"robot.mxop", ExampleCategory::Models},
    {"rock.mxop", ExampleCategory::Models},
    {"staircase.mxop", ExampleCategory::Models},
    {"table.mxop", ExampleCategory::Models},
    {"chiptune.sxop", ExampleCategory::Music},
    {"ember-vector.sxop", ExampleCategory::Music},
    {"hull-breach.sxop", ExampleCategory::Music},
    {"ion-drift.sxop", ExampleCategory::Music},
    {"iron-perihelion.sxop", ExampleCategory::Music},
    {"nightshift-vector.sxop", ExampleCategory::Music},
    {"slipstream-salvage.sxop", ExampleCategory::Music},
    {"sfx.sxop", ExampleCategory::SoundEffects},
    {"english.txop", ExampleCategory::Fonts},
    {"lantern.txop", ExampleCategory::Fonts},
}};

// The whole document.
std::string_view example_text(const Example& example);

// What follows "# " on the first line, or else the file name.
std::string example_title(const Example& example);

// Shows the example's workspace and, once its unsaved changes may go, loads the example there under
// its file name and without a path, and closes the start screen. A row past the table does nothing.
void open_example(App& app, Host& host, std::size_t row);

}  // namespace quorvane
