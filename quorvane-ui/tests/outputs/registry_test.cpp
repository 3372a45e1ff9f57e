// The command table as a whole, and the commands of the flat views.
#include <nlohmann/json.hpp>
#include <set>

#include "console/mcp_json.h"
#include "tests/editor_test.h"

namespace quorvane {
namespace {

using ::testing::EndsWith;
using ::testing::IsEmpty;
using Registry = EditorTest;
using ViewCommands = EditorTest;

// Holds the command table to its tool listing, then drives the editor with typed lines and reads
// its replies. Registry and ViewCommands are both the EditorTest fixture, so each test starts from
// a fresh app. The tests type into it through reply and refusal, then look at app to see what
// changed. A new command has to show up in the counts here and in the typed session further down,
// or these tests fail.
TEST_F(Registry, AllButTheConsolesOwnCommandsAreTools) {
  const std::vector<CommandSpec> commands = build_command_table();
  // The two counts move separately: a new command raises 63, and raises 60 as well only if it is
  // offered as a tool. At present three commands stay out of the tool list.
  EXPECT_EQ(commands.size(), 63u);
  const nlohmann::json tools = tools_list_json(commands).at("tools");
  // This has to be an ASSERT, because front and back on an empty JSON array are undefined.
  ASSERT_EQ(tools.size(), 60u);
  // Tool names carry an underscore where the typed command has a dot, so app.environment is listed
  // as app_environment. Checking both ends also pins the order of the list.
  EXPECT_EQ(tools.front().at("name"), "app_environment");
  EXPECT_EQ(tools.back().at("name"), "view_zoom");
}

TEST_F(Registry, EveryCommandRunsThroughTheQueue) {
  // The order matters. The save to /a.pxop comes before the open of it, the ops are edited by line
  // numbers that the earlier lines made valid, and each app.workspace line stands before the
  // commands of that workspace. The 65 lines cover 63 commands, because app.workspace is typed
  // three times.
  const std::string_view session[] = {"help",
                                      "echo hello",
                                      "clear",
                                      "app.status",
                                      "app.environment",
                                      "app.wait 0",
                                      "doc.new pixels",
                                      "doc.set canvas 8 8\\nfillrect 1 1 4 4\\nsdf",
                                      "doc.save /a.pxop",
                                      "doc.open /a.pxop",
                                      "doc.source",
                                      "doc.check",
                                      "doc.report",
                                      "doc.regions",
                                      "doc.reference",
                                      "capture.canvas",
                                      "capture.sdf",
                                      "op.list",
                                      "op.select 2",
                                      "op.insert 2 pixel 0 0",
                                      "op.append pixel 1 1",
                                      "op.replace 2 pixel 2 2",
                                      "op.move 2 3",
                                      "op.toggle 4",
                                      "op.delete 2",
                                      "edit.undo",
                                      "edit.redo",
                                      "palette.set red #ff0000",
                                      "palette.list",
                                      "tool.set line",
                                      "tool.color red",
                                      "tool.thickness 2",
                                      "view.preview",
                                      "view.fit",
                                      "view.zoom 4",
                                      "view.grid",
                                      "view.pointer",
                                      "view.sdf",
                                      "export.png /a.png",
                                      "export.pxob /a.pxob",
                                      "export.pxtx /a.pxtx",
                                      "app.workspace mesh",
                                      "material.set clay #808080",
                                      "material.list",
                                      "view.camera",
                                      "view.light",
                                      "export.glb /a.glb",
                                      "export.mxob /a.mxob",
                                      "app.workspace sound",
                                      "sound.play",
                                      "sound.stop",
                                      "sound.mixer",
                                      "sound.fader lead --db -3",
                                      "sound.mute lead",
                                      "sound.solo lead",
                                      "export.wav /a.wav",
                                      "export.sxob /a.sxob",
                                      "app.workspace text",
                                      "font.glyph H",
                                      "font.list",
                                      "font.specimen Hi",
                                      "font.sdf",
                                      "export.txob /a.txob",
                                      "export.ttf /a.ttf",
                                      "export.sdfatlas /atlas.png"};
  // Starts out with the name of each command in the table, so a command added without a line in
  // the session is left over and named in the failure.
  std::set<std::string_view> not_run;
  for (const CommandSpec& command : build_command_table()) not_run.insert(command.name);
  for (const std::string_view line : session) {
    reply(line);
    // For a line without arguments, such as help, find gives npos and substr keeps the whole line.
    // Erasing a name that is already gone does nothing, so repeats are harmless.
    not_run.erase(line.substr(0, line.find(' ')));
  }
  EXPECT_THAT(not_run, IsEmpty());
}

TEST_F(ViewCommands, ZoomAndGridActOnTheViewOfTheWorkspaceShowing) {
  // The canvas zooms by whole numbers up to 64: 2.5 becomes 3, and 1e300 is held at the limit.
  EXPECT_EQ(reply("view.zoom 2.5"), "Zoom 3×.");
  EXPECT_EQ(reply("view.zoom 1e300"), "Zoom 64×.");
  EXPECT_FALSE(app.pixels.canvas.fit_request);
  EXPECT_EQ(reply("view.fit"), "Fitted.");
  // Fitting only leaves a request on the canvas, which is why the flag is checked here and not a
  // new zoom.
  EXPECT_TRUE(app.pixels.canvas.fit_request);
  EXPECT_EQ(reply("view.preview 9 light"), "Preview at 4× on light.");

  app.workspace = WorkspaceKind::Sound;
  // The time line keeps fractions, unlike the canvas, and goes no lower than 1. The centre asked
  // for with --at belongs to that one command: the next zoom, without it, clears the request.
  EXPECT_EQ(reply("view.zoom 2.5 --at 1"), "Time line zoomed 2.5×.");
  EXPECT_EQ(app.sound.view.centre_request, 1.0);
  EXPECT_EQ(reply("view.zoom 0.5"), "Time line zoomed 1×.");
  EXPECT_EQ(app.sound.view.centre_request, std::nullopt);

  app.workspace = WorkspaceKind::Text;
  // In the text workspace the number picks a glyph size, and 7 is held to 4.
  EXPECT_EQ(reply("view.zoom 7"), "The glyph view shows size 4.");
  EXPECT_EQ(reply("view.grid"), "Grid off.");
  EXPECT_FALSE(app.text.view.grid);
  // Each workspace has its own grid switch, so turning off the one for text leaves the canvas grid
  // on.
  EXPECT_TRUE(app.pixels.canvas.grid);
}

TEST_F(ViewCommands, ThePointerStandsAfterAWholeLineOrNone) {
  EXPECT_EQ(reply("view.pointer 0"), "Showing the result after line 0 of 11.");
  // One value for each way to be wrong: not whole, below 0, and one past the last line.
  for (const std::string line : {"2.5", "-1", "12"}) {
    EXPECT_THAT(refusal("view.pointer " + line),
                EndsWith("line " + line + " is not between 0 and 11"));
  }
  // The refused values left the pointer where the accepted 0 had put it.
  EXPECT_EQ(app.document().program_pointer(), 0u);
  EXPECT_EQ(reply("view.pointer"), "Final: every line runs.");
}

}  // namespace
}  // namespace quorvane
