// The exports, from the commands and from the File menu.
#include <pxops/png.h>

#include <nlohmann/json.hpp>

#include "host/byte_size.h"
#include "tests/editor_test.h"
#include "tests/sound/sound_test.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using enum WorkspaceKind;

struct Format {
  WorkspaceKind workspace;
  MenuAction item;
  std::string command;  // The creature has none.
  std::string title;
  FileFilter filter;
  std::string default_name;
  // What the exported file must begin with.
  std::string magic;
};

// One row for each menu item that exports. The PNG of the pixel workspace must stay first, because
// the test of refusals skips the first row as the one that exports in spite of problems. The
// TrueType magic gives its length, since it starts with a zero byte that would end a plain string.
const std::vector<Format> formats = {
    {Pixels,
     MenuAction::Export,
     "export.png",
     "Export PNG",
     {"PNG image", {"png"}},
     "untitled.png",
     "\x89PNG"},
    {Pixels,
     MenuAction::ExportPxob,
     "export.pxob",
     "Export .pxob",
     {"PXOP binary", {"pxob"}},
     "untitled.pxob",
     "PXO"},
    {Pixels,
     MenuAction::ExportPxtx,
     "export.pxtx",
     "Export .pxtx",
     {"PXTX texture", {"pxtx"}},
     "untitled.pxtx",
     "PXTX"},
    {Mesh,
     MenuAction::Export,
     "export.glb",
     "Export .glb",
     {"Binary glTF", {"glb"}},
     "untitled.glb",
     "glTF"},
    {Mesh,
     MenuAction::ExportMxob,
     "export.mxob",
     "Export .mxob",
     {"MXOP binary", {"mxob"}},
     "untitled.mxob",
     "MXO"},
    {Creature,
     MenuAction::Export,
     "",
     "Export .glb",
     {"Binary glTF", {"glb"}},
     "untitled.glb",
     "glTF"},
    {Sound,
     MenuAction::Export,
     "export.wav",
     "Export .wav",
     {"WAV audio", {"wav"}},
     "untitled.wav",
     "RIFF"},
    {Sound,
     MenuAction::ExportSxob,
     "export.sxob",
     "Export .sxob",
     {"SXOP binary", {"sxob"}},
     "untitled.sxob",
     "SXO"},
    {Text,
     MenuAction::Export,
     "export.txob",
     "Export .txob",
     {"TXOP binary", {"txob"}},
     "untitled.txob",
     "TXO"},
    {Text,
     MenuAction::ExportTtf,
     "export.ttf",
     "Export .ttf",
     {"TrueType font", {"ttf"}},
     "untitled.ttf",
     {"\0\1\0\0", 4}},
    {Text,
     MenuAction::ExportSdfAtlas,
     "export.sdfatlas",
     "Export SDF atlas",
     {"PNG image (and its .json)", {"png"}},
     "untitled-sdf.png",
     "\x89PNG"},
};

class Exports : public EditorTest {
 protected:
  void export_from_menu(WorkspaceKind workspace, MenuAction item, const std::string& path) {
    // The workspace comes first, because MenuAction::Export means another format in each. Only the
    // save dialog is answered; a question that follows it is left open for the test.
    app.workspace = workspace;
    menu(item);
    choose(path);
  }

  std::string size_of(const std::string& path) { return byte_size_text(host.file(path).size()); }

  // The width, the height and the bits of a sample.
  std::vector<int> png_header(const std::string& path) {
    const ByteSpan png = as_bytes(host.file(path));
    // Reads the low two bytes of the width and the height, which a PNG stores with the high byte
    // first, so this holds for sides below 65536.
    return {png[18] << 8 | png[19], png[22] << 8 | png[23], png[24]};
  }
};

TEST_F(Exports, TheMenuAndTheCommandWriteTheWholeStarterWhicheverWorkspaceShows) {
  for (const Format& format : formats) {
    SCOPED_TRACE(format.title);
    app.workspace = format.workspace;
    menu(format.item);
    // Refers into the host's queue, so it must not be used after choose(), which removes the
    // dialog.
    const auto& offered = dialog<SaveFileDialog>();
    EXPECT_EQ(offered.title, format.title);
    EXPECT_EQ(offered.default_name, format.default_name);
    EXPECT_THAT(offered.filters, ElementsAre(format.filter));
    // Another workspace shows by the time the dialog is answered. The export must still be the one
    // that was asked for.
    app.workspace = format.workspace == Creature ? Mesh : Creature;
    choose("/menu");
    EXPECT_THAT(last_log().text, StartsWith("Exported /menu (" + size_of("/menu") + ")"));
    EXPECT_THAT(host.file("/menu"), StartsWith(format.magic));
    if (format.command.empty()) continue;

    app.document(format.workspace).set_program_pointer(1);
    const std::string answer = reply(format.command + " /command --overwrite");
    EXPECT_THAT(answer, StartsWith("Wrote /command (" + size_of("/command") + ")"));
    EXPECT_EQ(host.file("/command"), host.file("/menu"));
    app.document(format.workspace).set_program_pointer(std::nullopt);
  }
  // Neither exporting nor moving the pointer counts as an unsaved change.
  EXPECT_THAT(unsaved_document_names(app), IsEmpty());
}

TEST_F(Exports, ARefusalOpensNoDialogAndLeavesTheFileAlone) {
  for (const WorkspaceKind kind : workspace_kinds) app.document(kind).insert_lines(1, "what");
  host.put_file("/old", "precious");
  // Leaves out the PNG, which is written despite the problems, as the last line of this test
  // shows.
  for (const Format& format : std::span(formats).subspan(1)) {
    SCOPED_TRACE(format.title);
    app.workspace = format.workspace;
    const std::string reason =
        "fix the problems first (" + app.document().problems()[0].text() + ")";
    menu(format.item);
    EXPECT_THAT(host.dialogs, IsEmpty());
    EXPECT_EQ(last_log(), (LogLine{format.title + ": " + reason, LogLevel::Error}));
    if (format.command.empty()) continue;
    // The existing file is reported before the problems, so the reason appears only once
    // --overwrite is given.
    EXPECT_THAT(refusal(format.command + " /old"), HasSubstr("exists: pass --overwrite"));
    EXPECT_THAT(refusal(format.command + " /old --overwrite"), EndsWith(reason));
  }
  EXPECT_EQ(host.file("/old"), "precious");
  // Nothing was written under any other name either.
  EXPECT_EQ(host.files.size(), 1u);
  reply("export.png /with-problems.png");
}

TEST_F(Exports, AFailedWriteIsReported) {
  host.read_only.insert("/locked");
  EXPECT_THAT(refusal("export.wav /locked"), HasSubstr("could not write /locked: "));
  // A console command returns the failure as its reply; from the menu there is none, so it goes to
  // the log as an error.
  export_from_menu(Mesh, MenuAction::Export, "/locked");
  EXPECT_THAT(last_log().text, StartsWith("could not write /locked: "));
  EXPECT_EQ(last_log().level, LogLevel::Error);
}

TEST_F(Exports, TheDefaultNameLosesEveryCopyOfItsOwnExtension) {
  // Only the workspace's own extension is removed, as often as it occurs: a.pxop.pxop becomes
  // a.png, while b.txt keeps its foreign one and becomes b.txt.png.
  for (const auto& [path, name] : {std::pair{"/a.pxop.pxop", "a.png"}, {"/b.txt", "b.txt.png"}}) {
    load(Pixels, "canvas 1 1", path);
    menu(MenuAction::Export);
    EXPECT_EQ(dialog<SaveFileDialog>().default_name, name);
    // dialog() looks at the oldest one, so a dialog left open here would be checked again in the
    // next round.
    cancel();
  }
  EXPECT_THAT(host.files, IsEmpty());
}

TEST_F(Exports, APngIsScaledWithinThePictureLimit) {
  load(Pixels, "canvas 3 2");
  // The scale is cut to a whole number from 1 to 64: 0.5 becomes 1, 2.9 becomes 2 and 1e30 becomes
  // 64, which makes 192×128 of the 3×2 canvas.
  for (const auto& [scale, factor] : {std::pair{"0.5", 1}, {"2.9", 2}, {"1e30", 64}}) {
    reply(fmt::format("export.png /a.png --overwrite --scale {}", scale));
    EXPECT_THAT(png_header("/a.png"), ElementsAre(3 * factor, 2 * factor, ::testing::_));
  }
  // 257×256 is just too large: at 64 times it has 269484032 pixels, whereas 256×256 would meet the
  // limit exactly. The scale is not lowered to fit; the export is refused.
  load(Pixels, "canvas 257 256");
  EXPECT_THAT(refusal("export.png /b.png --scale 64"),
              EndsWith("the picture would be 16448×16384: at most 268435456 pixels"));
}

TEST_F(Exports, AGreyFieldShipsAsAPngAndAPlaneAsAPxtx) {
  const std::string drawing = "canvas 8 6\nfillrect 2 2 3 3\n";
  load(Pixels, drawing + "sdf output grey16 padding 1");
  reply("export.png /grey.png --scale 2");
  // The padding is added on every side before scaling: (8 + 2) × 2 = 20 by (6 + 2) × 2 = 16, with
  // 16 bits to a sample.
  EXPECT_THAT(png_header("/grey.png"), ElementsAre(20, 16, 16));
  EXPECT_THAT(refusal("export.pxtx /grey.pxtx"), HasSubstr("ships as a grey SDF (line 3)"));

  load(Pixels, drawing + "sdf output plane planeBits 3");
  EXPECT_THAT(reply("export.pxtx /plane.pxtx"), EndsWith(" B, with a 3-bit SDF plane)."));
}

TEST_F(Exports, AModelWhoseNumbersOverflowedIsRefusedButStillReported) {
  std::string growth;
  // Seven scalings by a million make 10^42, beyond the largest float of about 3.4 × 10^38; six
  // would still fit. The lines themselves are valid, so it is the export that has to notice.
  for (int i = 0; i < 7; ++i) growth += "scale 1000000\n";
  load(Mesh, "box 1 1 1\n" + growth);
  ASSERT_THAT(app.document().problems(), IsEmpty());
  EXPECT_THAT(refusal("export.glb /a.glb"), EndsWith("the model has numbers too large for a .glb"));
  reply("doc.report");

  // Each position fits a float, but the distance between the two bones, 6 × 10^38, does not.
  load(Creature, "bone a from -3e38 0 0 to 0 1 0\nbone b a from 3e38 0 0 to 0 2 0");
  export_from_menu(Creature, MenuAction::Export, "/a.glb");
  EXPECT_EQ(last_log().text, "the model has numbers too large for a .glb");
  EXPECT_THAT(host.files, IsEmpty());
}

TEST_F(Exports, AGlbHoldsItsOwnAtlasWithNoFrameSinceItWasOpened) {
  // Writes a mesh and its texture into a folder and returns the PNG that the .glb should contain,
  // made from the same text without the editor's atlas.
  const auto atlas_png = [&](const std::string& folder, const std::string& colour) {
    const std::string atlas = "canvas 4 4\npal c " + colour + "\nregion side 0 0 4 4\n";
    host.put_file(folder + "/t.pxop", atlas);
    host.put_file(folder + "/m.mxop", "texture t.pxop\nbox 1 1 1 uv side\n");
    const Bytes rgba = pxops::Document::parse(atlas).render().image.rgba();
    return std::string(as_text(pxops::png::rgba(4, 4, rgba)));
  };
  // Both meshes name their texture t.pxop, so the second round would fail if the red atlas of the
  // first were still in use.
  for (const auto& [folder, colour] : {std::pair{"/red", "#ff0000"}, {"/blue", "#0000ff"}}) {
    const std::string png = atlas_png(folder, colour);
    EXPECT_THAT(reply(fmt::format("doc.open {}/m.mxop", folder)), EndsWith("No problems."));
    reply("export.glb /m.glb --overwrite");
    EXPECT_THAT(host.file("/m.glb"), HasSubstr(png));
  }
  // The texture line stays, but no face uses a region any more, and then the .glb carries no
  // image.
  reply("op.replace 2 box 1 1 1");
  reply("export.glb /m.glb --overwrite");
  EXPECT_THAT(host.file("/m.glb"), Not(HasSubstr("images")));
}

TEST_F(Exports, AWavIgnoresMutesAndMatchesAFreshEditorsAfterEdits) {
  app.workspace = Sound;
  // Exports the song as it stands and again from a new App that is given only the source. The two
  // must agree, so nothing may linger from earlier edits, and a mute, which the new App doesn't
  // have, must not be heard.
  const auto expect_as_fresh = [&] {
    reply("export.wav /edited.wav --overwrite");
    App fresh(build_command_table());
    load_document(fresh, Sound, source(), std::nullopt);
    fresh.console.run_line(fresh, host, "export.wav /fresh.wav --overwrite");
    // Compared as a bool, so that a failure doesn't print two whole sound files.
    EXPECT_TRUE(host.file("/edited.wav") == host.file("/fresh.wav"));
    return host.file("/edited.wav");
  };
  load(Sound, small_song);
  reply("sound.mute lead");
  const std::string first = expect_as_fresh();
  reply("op.replace 2 noise pink gain 0.2");  // Of click, which only kick places.
  EXPECT_TRUE(expect_as_fresh() != first);
  reply("sound.fader kick --db -6");
  expect_as_fresh();
  // The fader is an edit too, so it takes two steps to get back: first the fader, then the
  // replaced line.
  reply("edit.undo");
  reply("edit.undo");
  EXPECT_TRUE(expect_as_fresh() == first);
}

TEST_F(Exports, AFontThatEndsInsideABlockShipsInEveryFormButTxob) {
  app.workspace = Text;
  reply("op.append glyph I 2 {\\nline 0 0 0 4");
  EXPECT_THAT(refusal("export.txob /a.txob"),
              EndsWith("fix the problems first (line 17: this block is never closed with })"));
  reply("export.ttf /a.ttf");
  reply("export.sdfatlas /a.png");

  reply("op.toggle 17");
  reply("export.txob /a.txob");
  EXPECT_THAT(reply("doc.open /a.txob --force"), EndsWith("No problems."));
}

TEST_F(Exports, ATrueTypeFontTakesItsDefaultsFromTheWorkspaceAndReportsWarnings) {
  const std::string digits = "glyph 0 4 {\nline 0 0 0 4\n}\nglyph 1 3 {\nline 0 0 0 4\n}\n";
  // The used font is looked up beside the document, as /base.txop. It is the text workspace's
  // starter with two digits added.
  host.put_file("/base.txop", app.text.document.source() + digits);
  load(Text, "use base\n", "/runes.txop");
  reply("export.ttf /given.ttf --pen 0.5 --family Runes");
  // Now the pen comes from the workspace and a blank family counts as none given. The file must
  // come out the same as with both spelled out, so the family that /runes.txop falls back on is
  // Runes.
  app.text.view.ttf_pen = 0.5;
  EXPECT_THAT(reply("export.ttf /default.ttf --family ' '"), HasSubstr(").\nWarning: "));
  EXPECT_TRUE(host.file("/default.ttf") == host.file("/given.ttf"));
  refusal("export.ttf /fat.ttf --pen 5");

  export_from_menu(Text, MenuAction::ExportTtf, "/menu.ttf");
  // From the menu the warnings are a log line of their own, a hint that comes last.
  EXPECT_THAT(last_log().text, StartsWith("Export .ttf: "));
  EXPECT_EQ(last_log().level, LogLevel::Hint);
}

TEST_F(Exports, AnAtlasNeverReplacesADescriptionUnasked) {
  host.put_file("/data.json", "precious");
  EXPECT_THAT(refusal("export.sdfatlas /data.png --gap 5"),
              EndsWith("/data.png or its .json exists: pass --overwrite to replace them"));
  // The description takes the picture's name with .json, and case is ignored, so this picture
  // would share its file with its own description. --overwrite does not get past that.
  const std::string own_name =
      "/data.JSON is where the description goes: give the picture another name";
  EXPECT_THAT(refusal("export.sdfatlas /data.JSON --overwrite --gap 5"), EndsWith(own_name));
  // The refused commands asked for a gap of 5, which must not stick.
  EXPECT_EQ(app.text.atlas_settings.gap, 1u);
  export_from_menu(Text, MenuAction::ExportSdfAtlas, "/data.JSON");
  EXPECT_EQ(last_log().text, own_name);

  export_from_menu(Text, MenuAction::ExportSdfAtlas, "/data.png");
  // The picture is new but its description is not, so a second question follows the save dialog.
  // Cancelling it writes neither file.
  EXPECT_EQ(dialog<MessageDialog>().text, "/data.json exists.");
  cancel();
  EXPECT_THAT(host.files, ElementsAre(std::pair{"/data.json", "precious"}));

  export_from_menu(Text, MenuAction::ExportSdfAtlas, "/data.png");
  confirm();
  // The description names the picture without its folder.
  EXPECT_EQ(nlohmann::json::parse(host.file("/data.json")).at("image"), "data.png");
  EXPECT_EQ(last_log().text, fmt::format("Exported /data.png ({}) and its .json ({}).",
                                         size_of("/data.png"), size_of("/data.json")));
}

TEST_F(Exports, AtlasSettingsAreClampedAndKeptUnlessTheirTextIsRefused) {
  EXPECT_THAT(reply("font.sdf"), HasSubstr("8-bit, 3 glyphs at size 1 (a texel 1 px), 4× high"));
  EXPECT_THAT(reply("font.sdf"), HasSubstr(" No padding: "));
  reply("font.sdf --size 40 --shrink 0 --width 5000 --gap 2.7 --chars HHi");
  // Size 40 becomes 32, shrink 0 becomes 1, width 5000 becomes 4096 and gap 2.7 becomes 2. The
  // repeated H stays in the text as typed.
  const txops::AtlasSettings clamped{U"HHi", 32, 1, 4096, 2};
  EXPECT_EQ(app.text.atlas_settings, clamped);
  EXPECT_THAT(refusal("font.sdf --size 2 --settings 'output plane'"), EndsWith("not plane"));
  // The refusal takes the whole command with it: the valid --size 2 is not kept either.
  EXPECT_EQ(app.text.atlas_settings, clamped);

  reply("font.sdf --size 4 --settings 'upscale 2'");
  // The new settings text replaces the old one whole, so upscale 2 is gone. Size and width are not
  // given here and stay, which is why the picture is 4096 wide.
  EXPECT_THAT(reply("export.sdfatlas /a --shrink 2 --settings 'output grey16 padding 4'"),
              HasSubstr("(a texel 2 px), 8× high resolution. Settings: output grey16 padding 4."));
  EXPECT_THAT(png_header("/a"), ElementsAre(4096, ::testing::_, 16));
  // A path without an extension simply gets .json added for the description.
  EXPECT_TRUE(host.files.contains("/a.json"));
}

}  // namespace
}  // namespace quorvane
