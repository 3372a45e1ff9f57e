// The size reports, their sentences and their tables.
#include "outputs/size_rows.h"
#include "tests/editor_test.h"
#include "workspaces/mesh/edits.h"
#include "workspaces/text/glyph_ref.h"

namespace quorvane {

// Checks how sizes are worded, that they match what is exported, and when they are measured again.
// The first tests build reports by hand, so the sentences and rows can be worked out from the
// numbers given. The SizeReporting tests edit the app's own documents and read app.sizes, which
// remembers what it measured, comparing it with exported files, with a fresh SizeReports or with
// the figures from before a gesture. PrintTo makes GoogleTest show a row as text in a failure; it
// is found through the row's namespace, so it stays outside the unnamed one.
void PrintTo(const SizeRow& row, std::ostream* out) { *out << row.label << ": " << row.value; }

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using enum WorkspaceKind;

// The four shipped sizes all differ, so a sentence that picks the wrong one shows a different
// percentage.
constexpr OpsSizes ops{.file_bytes = 2048, .text = {1536, 300}, .binary = FormSize{400, 200}};

TEST(SizeSentences, WeighTheSmallerZippedFormExceptForASound) {
  // The zipped binary, 200 B, is smaller than the zipped text, 300 B, so the share is 200 / 800 =
  // 25%.
  EXPECT_EQ(size_report_text(PixelSizeReport{ops, 800, 7, 5, 32, 16}),
            "32×16, 7 ops, 5 colours. The ops ship as text 1.5 KB (300 B zipped), as .pxob 400 B "
            "(200 B zipped) — the best PNG is 800 B: the ops are 25% of it.");
  EXPECT_EQ(
      size_report_text(MeshSizeReport{ops, 1600, 8, 24, 6, 12}),
      "8 corners, 24 vertices for the GPU, 6 faces, 12 triangles. The ops ship as text 1.5 KB "
      "(300 B zipped), as .mxob 400 B (200 B zipped); the mesh as .glb is 1.6 KB: the ops are "
      "12.5% of it.");
  // A sound is weighed by its zipped text even though the binary is smaller: 300 / 176444 is
  // 0.17%, where 200 would give 0.11%.
  EXPECT_EQ(size_report_text(SoundSizeReport{ops, 1, 2, false, 176444, 1.0, 0.5f}),
            "1.00 s, peak 0.50; 1 sounds, 2 patterns. The ops ship as 1.5 KB (300 B zipped), as "
            ".sxob 400 B (200 B zipped); the sound as a 16-bit .wav is 172.3 KB: the ops are 0.17% "
            "of it.");
  // Without a binary form the sentence leaves out the .txob part and weighs the zipped text. An
  // atlas of 0 B counts as 1 B in the division, so 3 B come out as 300%.
  EXPECT_EQ(size_report_text(TextSizeReport{{.text = {9, 3}}, 0, 1, 2, 3, 4}),
            "1 glyphs and 2 aliases, 3 parts, 4 kerning pairs. The ops ship as text 9 B (3 B "
            "zipped); every glyph at sizes 1 to 4 as a 1-bit PNG atlas is 0 B: the ops are 300% of "
            "it, and draw any size.");
  EXPECT_EQ(size_report_text(CreatureStats{100, 2048, 1, 8, 0, 6, 12}),
            "1 bones, 8 corners (0 on two bones), 6 faces, 12 triangles. The file is 100 B; the "
            "skinned .glb, without its texture, 2.0 KB.");
}

TEST(SizeTables, SayWhatIsMissingOrPending) {
  // With no binary given, this stands for a document that has problems.
  const OpsSizes broken{.file_bytes = 30, .text = {20, 10}};
  EXPECT_THAT(
      size_rows(PixelSizeReport{broken, 90, 2, 3, 4, 5}),
      ElementsAre(SizeRow{"Image", "4×5, 3 colours"}, SizeRow{"Ops", "2"},
                  SizeRow{"File as written", "30 B"}, SizeRow{"Ops as text", "20 B"},
                  SizeRow{"…zipped", "10 B"}, SizeRow{"Ops as .pxob", "— (fix the problems)"},
                  SizeRow{"…zipped", "—"}, SizeRow{"Best PNG", "90 B"}));
  // Only the ops are given, so whatever needs the finished sound shows an ellipsis, meaning still
  // to come. A dash, as in the table above, means there is nothing to show until the problems are
  // fixed.
  EXPECT_THAT(
      size_rows(SoundSizeReport{ops}),
      ElementsAre(SizeRow{"Length", "…"}, SizeRow{"Peak", "…"},
                  SizeRow{"File as written", "2.0 KB"}, SizeRow{"Ops as text", "1.5 KB"},
                  SizeRow{"…zipped", "300 B"}, SizeRow{"Ops as .sxob", "400 B (200 B zipped)"},
                  SizeRow{"As 16-bit .wav", "…"}));
  EXPECT_EQ(size_rows(TextSizeReport{broken}).front(), (SizeRow{"Glyphs", "0 + 0 aliases"}));
  EXPECT_EQ(creature_status_labels(CreatureStats{100, 2048, 1, 8, 0, 6, 12}),
            (CreatureStatus{"12 triangles", "1 bones · .glb 2.0 KB"}));
}

class SizeReporting : public EditorTest {
 protected:
  // Runs an export command and gives the length of the file it wrote. Calls within a test share
  // one path, hence --overwrite.
  std::uint64_t exported(const std::string& command) {
    reply(command + " /file --overwrite");
    return host.file("/file").size();
  }
};

TEST_F(SizeReporting, TheFiguresAreThoseOfTheExportedFiles) {
  // Of these three lines the one starting with ~ is switched off and is not counted, so the op
  // count goes from 8 to 10.
  reply("op.append fillrect 2 2 9 9\\n~ fillrect 0 0 1 1\\nsdf padding 2");
  const PixelSizeReport& pixels = app.sizes.pixels(app.pixels.document);
  EXPECT_EQ(std::tuple(pixels.width, pixels.op_count), std::tuple(36u, 10u));
  reply("op.delete 14");
  EXPECT_EQ(app.sizes.pixels(app.pixels.document).png_bytes, exported("export.png"));
  EXPECT_EQ(app.sizes.pixels(app.pixels.document).ops.binary->bytes, exported("export.pxob"));

  const MeshSizeReport& mesh = app.sizes.mesh(app.mesh.document);
  EXPECT_EQ(mesh.glb_bytes, exported("export.glb"));
  EXPECT_EQ(mesh.ops.binary->bytes, exported("export.mxob"));
  EXPECT_EQ(std::tuple(mesh.corners, mesh.faces, mesh.triangles), std::tuple(24u, 26u, 44u));

  // Unlike sound_cached, this call returns a measured sound, so its figures can be compared at
  // once.
  const SoundSizeReport sound = app.sizes.sound(app.sound).value();
  EXPECT_EQ(sound.wav_bytes, exported("export.wav"));
  EXPECT_EQ(sound.ops.binary->bytes, exported("export.sxob"));

  const TextSizeReport& text = app.sizes.text(app.text.document);
  EXPECT_EQ(text.ops.binary->bytes, exported("export.txob"));
  EXPECT_GT(text.atlas_png_bytes, 0u);
}

// Each edit changes one thing that an image's report weighs, except the comment, after which the
// report keeps what it measured.
TEST_F(SizeReporting, AnImageIsWeighedAgainWheneverWhatShipsChanges) {
  const std::string edits[] = {
      "op.append fillrect 2 2 9 9",
      "op.insert 3 # a note",
      "op.replace 13 fillrect 2 2 9 8",
      "palette.set ink #ff000080",
      "op.append pal extra #123456",
      "op.replace 8 pal lightest #fff",
      "op.append oops",
      "op.delete 15",
  };

  for (const std::string& edit : edits) {
    reply(edit);
    EXPECT_EQ(size_report_text(app.sizes.pixels(app.pixels.document)),
              size_report_text(SizeReports().pixels(app.pixels.document)))
        << edit;
  }
}

TEST_F(SizeReporting, ADocumentWithAProblemHasNoBinaryForm) {
  for (const WorkspaceKind kind : {Pixels, Mesh, Sound, Text}) {
    app.workspace = kind;
    // The leading comma and the spaces match only the phrase about the binary form, not another
    // mention of the extension.
    const std::string form = fmt::format(", as .{} ", names_of(kind).binary_extension);
    EXPECT_THAT(reply("doc.report"), HasSubstr(form));
    reply("op.append what");
    EXPECT_THAT(reply("doc.report"), Not(HasSubstr(form)));
  }
  // The loop ended in the text workspace, so this is the font's report, which still counts glyphs
  // although a line is broken.
  EXPECT_THAT(reply("doc.report"), StartsWith("3 glyphs and 0 aliases"));
}

TEST_F(SizeReporting, TheCommandsShareTheSentence) {
  const std::string set = reply("doc.set canvas 200 200\\nfillellipse 0 0 200 200");
  const std::string sentence = size_report_text(app.sizes.pixels(app.pixels.document));
  EXPECT_EQ(set, "2 lines.\n" + sentence + "\nNo problems.");
  // The 39 B are 15 for the canvas line and 24 for the ellipse, line ends included.
  EXPECT_EQ(reply("doc.report"),
            sentence + "\nThe file as written is 39 B.\nThe ops are smaller than the PNG.");
  // Pixels left of the canvas add text but no picture, and the uneven second numbers keep that
  // text from zipping away. With the canvas then cut to 1×1 the PNG is tiny, so the ops outweigh
  // it.
  for (int i = 0; i < 200; ++i) reply(fmt::format("op.append pixel -{} {}", i + 1, i * i % 997));
  reply("op.replace 1 canvas 1 1");
  EXPECT_THAT(reply("doc.report"), EndsWith("consider shipping this one as a bitmap."));
}

TEST_F(SizeReporting, AFrameNeverWaitsForASoundOrInterruptsAStroke) {
  EXPECT_TRUE(app.sizes.sound_cached(app.sound).pending);
  const SoundSizeReport before = app.sizes.sound(app.sound).value();
  app.sound.document.replace_line(1, "tempo 60");
  // After an edit the cached report mixes two ages: the ops are weighed anew, one byte less here,
  // while the length is still that of the last sound measured. Only the sound call below brings
  // the length up to date.
  const SoundSizeReport stale = app.sizes.sound_cached(app.sound);
  EXPECT_EQ(stale.seconds, before.seconds);
  EXPECT_EQ(stale.ops.file_bytes, before.ops.file_bytes - 1);
  EXPECT_GT(app.sizes.sound(app.sound)->seconds, before.seconds);

  PixelsDocument& image = app.pixels.document;
  image.begin_gesture(stroke_gesture());
  // There is no report at all while a stroke is open, so callers must be ready for null.
  EXPECT_EQ(app.sizes.pixels_unless_drawing(image), nullptr);
  image.end_gesture();
  EXPECT_THAT(size_rows(*app.sizes.pixels_unless_drawing(image)), Contains(SizeRow{"Ops", "8"}));
}

TEST_F(SizeReporting, AMeshFieldDragKeepsTheReportFromBeforeIt) {
  app.workspace = Mesh;
  reply("doc.set mxop 1\\nbox 1 1 1");
  MeshDocument& mesh = app.mesh.document;
  const std::uint64_t before = app.sizes.mesh_unless_dragging(mesh).ops.file_bytes;
  const auto drag_to = [&](float width) {
    // Both calls pass the same Gesture, so they belong to one drag that stays open until
    // end_gesture.
    set_mesh_op(mesh, 1, mxops::Op(mxops::Shape{mxops::Box{width, 1, 1}}), Gesture{"fields", 1});
    return app.sizes.mesh_unless_dragging(mesh).ops.file_bytes;
  };
  EXPECT_EQ(drag_to(1.5f), before);
  EXPECT_EQ(drag_to(1.25f), before);
  mesh.end_gesture();
  // The width went from 1 to 1.25, three characters more.
  EXPECT_EQ(app.sizes.mesh_unless_dragging(mesh).ops.file_bytes, before + 3);

  // Typing is no drag: each change is measured.
  std::string& text = mesh.text_buffer();
  text.replace(text.find("1.25"), 4, "2.5");
  mesh.apply_text_buffer();
  // Text editing is still open here, yet the report is new: 2.5 is two characters longer than the
  // first 1. Only a drag holds the report back.
  EXPECT_TRUE(mesh.is_text_editing());
  EXPECT_EQ(app.sizes.mesh_unless_dragging(mesh).ops.file_bytes, before + 2);
}

TEST_F(SizeReporting, AFontValueDragKeepsTheReportFromBeforeIt) {
  TextDocument& font = app.text.document;
  const std::uint64_t before = app.sizes.text_unless_dragging(font).ops.file_bytes;
  // The lookup gives an optional that is read unchecked, so the starting font has to define H.
  const std::size_t line = *definition_line(font.lines(), U'H');
  for (const std::int32_t advance : {60, 61}) {
    font.set_line_op(line, txops::op::Glyph{U'H', advance, true}, Gesture{"advance", line});
    EXPECT_EQ(app.sizes.text_unless_dragging(font).ops.file_bytes, before);
  }
  font.end_gesture();
  // Only now does the line with 61 count; it is one byte longer than the line it replaced.
  EXPECT_EQ(app.sizes.text_unless_dragging(font).ops.file_bytes, before + 1);
}

}  // namespace
}  // namespace quorvane
