/*
 * Sends command lines to an editor and compares the replies, the documents and the host's files
 * with what is expected. A test puts text into a workspace with load, sends its lines through
 * reply, refusal or run, and then looks at app, source or host. State carries over from line to
 * line within a test, so the order of the lines matters. Several tests switch workspaces on
 * purpose, because some commands act on the workspace showing and others on a fixed one.
 */
#include <optext/words.h>

#include "documents/starters.h"
#include "tests/editor_test.h"

namespace quorvane {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using enum WorkspaceKind;

using Commands = EditorTest;

TEST_F(Commands, EachEditIsOneStepInEveryKind) {
  for (const WorkspaceKind kind : workspace_kinds) {
    // The two leading spaces make the text differ from the starter, so undo has to bring back the
    // exact text and not a tidied one.
    const std::string typed = "  " + starter_text(kind);
    load(kind, typed);
    // The command receives a backslash and an n here, not a line break. The count of 99 runs far
    // past the 11 lines of the pixel starter, and must still make one step.
    for (const char* line :
         {"op.insert 2 # a\\nwrong", "op.append # a\\n", "op.replace 4 # a",
          "op.delete 3 --count 99", "op.move 1 5", "op.toggle 1", "doc.set # a"}) {
      SCOPED_TRACE(fmt::format("{}: {}", names_of(kind).name, line));
      reply(line);
      const std::string edited = source();
      EXPECT_NE(edited, typed);
      EXPECT_EQ(reply("edit.undo"), "Undone.\nNo problems.");
      EXPECT_EQ(source(), typed);
      // A second undo that finds nothing proves that the edit was one step and that load left no
      // step behind.
      EXPECT_EQ(reply("edit.undo"), "Nothing to undo.");
      EXPECT_THAT(reply("edit.redo"), StartsWith("Redone.\n"));
      EXPECT_EQ(source(), edited);
      // Puts the loaded text back for the next command, since the document is loaded once per
      // kind.
      reply("edit.undo");
    }
  }
}

TEST_F(Commands, LineCommandsReplyWithWhatStandsNow) {
  load(Pixels, "");
  const std::pair<const char*, const char*> script[] = {
      {"op.select 0", "Nothing selected."},
      {"op.select 1", "op.select: the document has no lines"},
      {"op.insert 2 x", "op.insert: line 2 is not between 1 and 1"},
      {"op.insert 1 group g 2 2 {\\nclear\\n}\\n",
       "   1  group g 2 2 {\n   2    clear\n   3  }\n   4  \nNo problems."},
      {"op.replace 4 # a\\nb", "   4  # a\\nb\nNo problems."},
      {"op.replace 4 'a\nb'", "op.replace: one line only: use op.insert for more"},
      {"op.toggle 2 off", "   2    ~ clear\nNo problems."},
      {"op.toggle 3", "op.toggle: line 3 is not an op that can be turned off"},
      {"op.select 2", "Selected line 2: ~ clear"},
      {"op.move 2 1.5", "op.move: line 1.5 is not between 1 and 4"},
      {"op.move 2 4", "   4  ~ clear\nNo problems."},
      {"op.list --from 2 --to 3.9", "   2  }\n   3  # a\\nb"},
      {"op.list --from 1e300", ""},
      {"op.delete 3 --count -1", "Deleted 1 line(s).\nNo problems."},
      {"op.delete 1 --count 1e300", "Deleted 3 line(s).\nNo problems."}};
  // The table mixes answers and refusals, so it goes through run and compares the text alone.
  for (const auto& [line, expected] : script) EXPECT_EQ(run(line).text, expected) << line;
}

TEST_F(Commands, LongListsOfProblemsAreCut) {
  load(Pixels, "clear\n" + optext::join(std::vector<std::string>(25, "wrong"), "\n"));
  const std::string message = app.document().problems().at(0).message;
  EXPECT_THAT(reply("doc.check"), StartsWith("25 problems:\n  line 2: "));
  EXPECT_THAT(reply("doc.check"), EndsWith("line 13: " + message + "\n  …"));
  EXPECT_THAT(reply("app.status"), EndsWith("line 21: " + message));
  // The exclamation mark after a line number marks a line with a problem.
  EXPECT_THAT(reply("doc.source --numbered"), StartsWith("   1  clear\n   2! wrong\n"));
}

TEST_F(Commands, NewGuardsTheWorkspaceThatItReplaces) {
  // Sizes are brought into range and not refused: 0 becomes 1 and 5000 becomes 4096. No kind is
  // given, so the pixel workspace that is showing gets the new document.
  EXPECT_THAT(reply("doc.new --width 0 --height 5000"),
              StartsWith("New 1×4096 image.\n   1  pxop 1\n   2  canvas 1 4096\n   3  \n"));
  // The size is given by position this time, and 16.9 is cut to 16.
  EXPECT_THAT(reply("doc.new pixels 16.9"), StartsWith("New 16×16 image."));
  reply("op.append clear");
  // The pixel document has unsaved work by now, but this replaces the sound document, which is
  // clean, so it goes through.
  EXPECT_THAT(reply("doc.new sound"), HasSubstr("\n  14    0  C4 lead\n"));
  // The flag takes the word after it as its value, so "--force no" means no force. The refusal
  // also must not switch the workspace, which stays at Sound.
  EXPECT_EQ(refusal("doc.new pixels --force no"),
            "doc.new: untitled.pxop has unsaved changes: doc.save first, or pass --force to "
            "discard them");
  EXPECT_EQ(app.workspace, Sound);
  EXPECT_EQ(app.document(Pixels).source(), starter_pixels_text(16, 16) + "clear\n");
  EXPECT_TRUE(app.document(Pixels).dirty());
  // Without a size the new image is the plain starter, not the 16 by 16 one before it.
  reply("doc.new pixels --force");
  EXPECT_EQ(source(), starter_text(Pixels));
}

TEST_F(Commands, ARefusedOpenOrSaveChangesNothing) {
  host.put_file("/bad.mxop", "\xFF");
  host.put_file("/cut.sxob", "SXO\x01\xFF");
  host.put_file("/other.pxop", "clear\n");
  // No file has this path, so the save gets past the check for an existing file and fails in the
  // write itself.
  host.read_only = {"/locked.pxop"};
  // Makes the pixel document dirty, which is what blocks opening /other.pxop. The other workspaces
  // stay clean, so their opens get as far as reading the file.
  reply("op.append clear");
  // Taken after the files are put in place, so any write by a refused command shows up as a
  // difference.
  const auto files = host.files;
  const std::pair<const char*, const char*> cases[] = {
      {"doc.open a.cxob",
       "a.cxob is not a .pxop, .pxob, .mxop, .mxob, .sxop, .sxob, .txop, .txob or .cxop"},
      {"doc.open /other.pxop", "untitled.pxop has unsaved changes"},
      {"doc.open /no.txop", "could not read /no.txop: No such file or directory"},
      {"doc.open /bad.mxop", "/bad.mxop is not UTF-8 text"},
      {"doc.open /cut.sxob", "doc.open: /cut.sxob: "},
      {"doc.save", "the document has never been saved: give a path"},
      {"doc.save /other.pxop", "/other.pxop exists: pass --overwrite to replace it"},
      {"doc.save /a.pxob", "an image is saved as .pxop (a .pxob is an export"},
      {"doc.save /locked.pxop", "could not write /locked.pxop: Permission denied"}};
  for (const auto& [line, message] : cases) {
    EXPECT_THAT(refusal(line), HasSubstr(message));
    EXPECT_EQ(app.workspace, Pixels) << line;
  }
  EXPECT_EQ(host.files, files);
  // Looks at each workspace and not just the one showing, as a failed open could have spoiled the
  // document of its own kind.
  for (const WorkspaceKind kind : workspace_kinds) {
    EXPECT_EQ(app.document(kind).source(), starter_text(kind) + (kind == Pixels ? "clear\n" : ""));
    EXPECT_EQ(app.document(kind).dirty(), kind == Pixels);
    EXPECT_FALSE(app.document(kind).path());
  }
}

TEST_F(Commands, ADocumentMayOverwriteItsOwnFile) {
  host.put_file("/my art/a.pxop", "clear\n");
  EXPECT_THAT(reply("doc.open /my art/a.pxop"), StartsWith("Opened /my art/a.pxop in Pixels.\n"));
  reply("op.append region r 1 2 3 4");
  // The doubled slash names the file that is open, so no --overwrite is needed, and the reply
  // repeats the path as typed. The size is 6 bytes for "clear" and 17 for the region line, with
  // their line breaks. The space in the path needs no quotes.
  EXPECT_EQ(reply("doc.save /my art//a.pxop"), "Saved /my art//a.pxop (23 B).");
  EXPECT_EQ(host.file("/my art/a.pxop"), source());
  EXPECT_EQ(reply("app.workspace mesh"), "Showing Mesh: untitled.mxop.");
  // Regions belong to the pixel document, so the answer comes from there although Mesh is showing.
  EXPECT_EQ(reply("doc.regions"), "r 1 2 3 4 (line 2)");
}

TEST_F(Commands, EachReferenceShowsEveryKeyword) {
  const std::pair<WorkspaceKind, std::string_view> languages[] = {
      {Pixels,
       "canvas clear color colour copy ellipse end fill fillellipse fillrect flood gradient group "
       "line mirror noise pal pattern pixel place poly px pxop rect region run sdf thickness"},
      {Mesh,
       "array bend box cone cube cylinder end facing flat gradient group inflate jitter lathe loft "
       "mat material mirror move mxop noise param place plane ring rotate scale slice smooth "
       "sphere subdivide taper texture tint torus twist uv"},
      {Sound,
       "bus chorus crush distort echo end env fader filter gain group hold noise normalize osc pan "
       "pattern place play reverb reverse song sxop tempo tremolo"},
      {Text, "arc at dot ellipse glyph kern line metrics part pen place poly thickness txop use"},
      {Creature, "attach bone chain cxop mat material mirror param part profile ring texture"}};
  for (const auto& [kind, keywords] : languages) {
    const std::string text = reply(fmt::format("doc.reference {}", names_of(kind).word));
    // Lower case is used for the heading alone; the keywords below are looked for in the text as
    // it stands.
    EXPECT_THAT(ascii_lowercase(text),
                StartsWith(fmt::format("# {} format reference", names_of(kind).text_extension)));
    // The character after the keyword must be a space, a backtick or a line break, so "fillrect"
    // does not count as "fill". A plain mention in a sentence does not count either.
    for (const std::string_view keyword : optext::split_words(keywords)) {
      // As code: in backticks, or at the start of a line of a listing.
      EXPECT_TRUE(::testing::Value(
          text, ::testing::ContainsRegex(fmt::format("(`|\n *){}[ `\n]", keyword))))
          << names_of(kind).name << " lacks " << keyword;
    }
  }
}

TEST_F(Commands, SettingAColourTouchesOneLine) {
  struct Case {
    WorkspaceKind kind;
    const char *before, *after;
  };
  // A live line that defines the name is edited where it is, inside a group too, and keeps its
  // comment. Its spacing and numbers may be tidied, as 0.50 becomes 0.5, but a line that uses
  // parameters has just its colour replaced. A line turned off with a tilde is left alone, and a
  // new one is added. The new line goes after the last live definition, or else after the header,
  // or else at the top.
  const Case cases[] = {
      {Pixels, "pal  a #000  # ink\nclear\n", "pal a #ff0000 # ink\nclear\n"},
      {Pixels, "pal b #000\n~ pal a #000\n", "pal b #000\npal a #ff0000\n~ pal a #000\n"},
      {Pixels, "pxop 1\ncanvas 2 2\nclear\n", "pxop 1\ncanvas 2 2\npal a #ff0000\nclear\n"},
      {Pixels, "clear\n", "pal a #ff0000\nclear\n"},
      {Pixels, "pal b #000\nclear\npal c #fff\nrect 0 0 1 1\n",
       "pal b #000\nclear\npal c #fff\npal a #ff0000\nrect 0 0 1 1\n"},
      {Mesh, "mat  a #000 rough 0.50  # clay\n", "mat a #ff0000 rough 0.5 # clay\n"},
      {Mesh, "param r 0.5\nmat  a  #fff rough $r metal $r/2  # #fff\n",
       "param r 0.5\nmat  a  #ff0000 rough $r metal $r/2  # #fff\n"},
      {Mesh, "mat b #000\n~ mat a #000\n", "mat b #000\nmat a #ff0000\n~ mat a #000\n"},
      {Mesh, "# top\nmxop 1\nbox 1 1 1\n", "# top\nmxop 1\nmat a #ff0000\nbox 1 1 1\n"},
      {Mesh, "box 1 1 1\n", "mat a #ff0000\nbox 1 1 1\n"},
      {Mesh, "group g {\n  mat a #000  # x\n}\n", "group g {\n  mat a #ff0000 # x\n}\n"}};
  for (const Case& c : cases) {
    load(c.kind, c.before);
    // Neither the palette nor the materials show now, so the commands must find their own
    // document.
    app.workspace = Sound;
    const std::string group = c.kind == Pixels ? "palette" : "material";
    // The short form in capitals has to come back as six small digits.
    EXPECT_THAT(reply(group + ".set a #F00"), StartsWith("a is #ff0000."));
    EXPECT_THAT(reply(group + ".list"), HasSubstr(" a                #ff0000    "));
    EXPECT_EQ(app.document(c.kind).source(), c.after);
    // One undo restores the old text, spacing included, so the change was a single step.
    app.document(c.kind).undo();
    EXPECT_EQ(app.document(c.kind).source(), c.before);
  }
  // A name may not begin with a digit.
  EXPECT_THAT(refusal("material.set 1a red"), HasSubstr("\"1a\" is not a name"));
  // The palette does not take the word for a colour; it wants the digits.
  refusal("palette.set a red");
}

TEST_F(Commands, ListsCountWhatUsesEachColour) {
  // The line runs from x 0 to 2 with both ends counted, so it paints 3 of the 16 pixels. The 13
  // left unpainted count for the fully transparent entry.
  load(Pixels, "canvas 4 4\npal clear #0000\npal ink #123\ncolor ink\nline 0 0 2 0");
  EXPECT_EQ(reply("palette.list"),
            "  0 clear            #00000000  13 px\n  1 ink              #112233    3 px");
  // The box comes after "material b", so its six faces all use b, and a is listed with none.
  load(Mesh, "mat a #111\nmat b #222\nmaterial b\nbox 1 1 1");
  EXPECT_EQ(reply("material.list"),
            "  0 a                #111111    0 faces\n  1 b                #222222    6 faces");
}

TEST_F(Commands, StatusOfAnImageAndAMesh) {
  load(Mesh, "group g {\nbox 1 1 1\n}\n~ flat\nplace g", "/a/m.mxop");
  // The line is off already, and asking for off again keeps it so. It still counts among the 4
  // ops; of the five lines, only the closing brace does not.
  reply("op.toggle 4 off");
  // Stops the program inside the group, after the box, so the mesh has the box's 8 corners and 6
  // faces although "place g" has not run.
  app.document().set_program_pointer(2);
  // The raw string holds its own line breaks and spaces, so indenting its lines would change the
  // expected text.
  EXPECT_EQ(reply("app.status"), R"(Workspace: Mesh (the pixel workspace has untitled.pxop)
Document: /a/m.mxop — unsaved changes
Mesh: 8 corners, 6 faces; 1 materials (default)
Lines: 5 (4 ops)
Groups: g (6 faces)
Selected: nothing
Camera: yaw 35 pitch 25 zoom 1 wireframe on
Program pointer: after line 2 — the view shows the mesh as it stands there, lines after it do not run
Problems: none)");
  // Seen from here, the mesh is the other document, and its unsaved state is named along with it.
  app.workspace = Pixels;
  EXPECT_EQ(reply("app.status"), R"(Workspace: Pixels (the mesh workspace has m.mxop, unsaved)
Document: untitled (not saved yet)
Image: 32×32, 5 palette entries (1 used)
Lines: 11 (8 ops)
Groups: none
Regions: none
Selected: nothing
Tool: select · colour ink
Program pointer: Final (every line runs)
Problems: none)");
}

TEST_F(Commands, StatusOfTheOtherKinds) {
  app.workspace = Sound;
  EXPECT_THAT(reply("app.status"), HasSubstr("Sounds: lead\nPatterns: a (16 rows, 1 channels)\n"));
  // The selected line decides what plays: a line inside a sound plays that sound, one inside a
  // pattern plays that pattern, and a line outside both plays the whole.
  for (const auto& [line, plays] : {std::pair{9, "sound lead, alone at C4"},
                                    {10, "the whole sound"},
                                    {13, "pattern a, alone"}}) {
    reply(fmt::format("op.select {}", line));
    EXPECT_THAT(reply("app.status"), HasSubstr(fmt::format("Plays: {}, looping\n", plays)));
  }
  app.workspace = Text;
  // The count is 94 visible ASCII characters and 95 from Latin-1, less the 3 glyphs the font has.
  // H is skipped in the list because it is one of those.
  EXPECT_THAT(
      reply("app.status"),
      HasSubstr("Font: 3 glyphs, 0 parts, 0 kerning pairs; metrics line 10 baseline 8 cap 5 "
                "x 4 ascender 6 descender 2; pen 1 2 2 3\n"
                "Missing: 186 of ASCII and Latin-1: A B C D E F G I "));
  // The list breaks off after the digits, although the count covers far more characters.
  EXPECT_THAT(reply("app.status"), HasSubstr(" y z 0 1 2 3 4 5 6 7 8 9\nLines: 16 (13 ops)\n"));
  app.workspace = Creature;
  reply("op.append texture skin.pxop");
  EXPECT_THAT(reply("app.status"), HasSubstr("Skeleton: 3 bones (hips, chest, head)\n"));
  EXPECT_THAT(reply("app.status"), HasSubstr("\nTexture: skin.pxop "));
}

TEST_F(Commands, EnvironmentListsWhatTheWindowHasRecorded) {
  // No window has recorded its size yet, so the reply ends before the two lines about it. They are
  // added at the end later, which lets the second check reuse this text.
  const std::string bare = reply("app.environment");
  EXPECT_THAT(bare, StartsWith("quorvane             0.12.0\npxop format          1\n"));
  app.window_metrics = {1.5f, 1440.0f, 900.0f};
  EXPECT_EQ(reply("app.environment"),
            bare + "\npixels per point     1.5\nwindow               1440×900 points");
}

}  // namespace
}  // namespace quorvane
