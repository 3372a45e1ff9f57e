// The edits of the mesh workspace's menus and inspector.
#include "workspaces/mesh/edits.h"

#include "tests/editor_test.h"
#include "workspaces/mesh/materials.h"
#include "workspaces/mesh/templates.h"

namespace quorvane {
namespace {

class MeshEdits : public EditorTest {
 protected:
  void start(std::string_view text, std::optional<std::size_t> selection = {}) {
    load(WorkspaceKind::Mesh, text);
    document.set_selection(selection);
  }

  // Leaves the document wholly undone, so a check of the source after this sees the text that the
  // test started with.
  int undo_steps() {
    int steps = 0;
    while (document.undo()) ++steps;
    return steps;
  }

  // One frame of a drag of the first line's field.
  void drag(std::string_view label, float value) {
    // The fields point into this copy, so the document changes only through set_mesh_op. The
    // gesture is the same in each call, which is what joins the frames into one undo step.
    mxops::Op op = *document.line(0).op();
    for (const mxops::NumberField& field : op.number_fields()) {
      if (field.label == label) *field.value = value;
    }
    set_mesh_op(document, 0, op, Gesture{"test"});
  }

  MeshDocument& document = app.mesh.document;
};

TEST_F(MeshEdits, EveryTemplateBuildsAndIsOneUndoStep) {
  for (const std::span<const OpTemplate> table :
       {std::span<const OpTemplate>(SHAPE_OPS), {MODIFY_OPS}, {PAINT_OPS}}) {
    for (const OpTemplate& row : table) {
      SCOPED_TRACE(row.label);
      start("box 1 1 1\n");
      add_mesh_op(document, row.text);
      EXPECT_GT(document.line_count(), 1u);
      EXPECT_TRUE(document.problems().empty());
      EXPECT_EQ(undo_steps(), 1);
      EXPECT_EQ(source(), "box 1 1 1\n");
    }
  }
}

TEST_F(MeshEdits, APickGoesWhereTheUserWorksAndTheNextFollowsIt) {
  const struct {
    std::string_view before;
    std::optional<std::size_t> selected;
    std::string_view pick;
    std::string_view after;
    std::size_t selects;
  } cases[] = {
      {"", {}, "flat", "flat\n", 0},
      {"flat\nsmooth\n", 0, "# note", "flat\n# note\nsmooth\n", 1},
      {"group a {\n}\n", 1, "flat", "group a {\n  flat\n}\n", 1},
      {"flat\n",
       {},
       "loft {\nring 0 1\nring 1 1\n}",
       "flat\nloft {\n  ring 0 1\n  ring 1 1\n}\n",
       3},
      {"flat\n", {}, "group a {\n}", "flat\ngroup a {\n}\n", 1},
      {"", {}, "mat a #fff\nmaterial a", "mat a #fff\nmaterial a\n", 1},
  };
  for (const auto& each : cases) {
    start(each.before, each.selected);
    add_mesh_op(document, each.pick);
    EXPECT_EQ(source(), each.after);
    EXPECT_EQ(document.selection(), each.selects) << each.after;
  }

  // The new line becomes the third, after the selected smooth. A pointer at 1 stops before that
  // place and stays. One at 2 ends just there and grows to 3, so that the new line is run, and one
  // at 3 moves to 4 to keep its last line.
  for (const auto& [before, after] : {std::pair(1u, 1u), {2u, 3u}, {3u, 4u}}) {
    start("flat\nsmooth\nscale 2\nscale 3\n", 1);
    document.set_program_pointer(before);
    add_mesh_op(document, "subdivide");
    EXPECT_EQ(document.program_pointer(), after);
  }
}

TEST_F(MeshEdits, NewNamesAreTheFirstFreeOnes) {
  start("group part2 {\n}\n");
  EXPECT_EQ(new_group_template(document), "group part {\n}");
  EXPECT_EQ(new_material_template(document), "mat m1 #b0b0b0\nmaterial m1");
  // A line that is switched off still holds its name: part is taken and part2 is free. For
  // materials the result is m3 although m1 is unused, so the search does not begin at m1 here.
  start("~ group part {\n}\ngroup part3 {\n}\nmat a #fff\nmat m2 #fff\n");
  EXPECT_EQ(new_group_template(document), "group part2 {\n}");
  EXPECT_EQ(new_material_template(document), "mat m3 #b0b0b0\nmaterial m3");
}

TEST_F(MeshEdits, ADragIsOneStepAndStopsWhereTheLineWouldNoLongerParse) {
  start("cylinder  0.25 1 hole 0.2 # pipe\n");
  // A hole of 0.3 is wider than the radius of 0.25. The refused edit must leave neither an undo
  // step nor a changed document.
  drag("hole", 0.3f);
  EXPECT_FALSE(document.can_undo() || document.dirty());
  // 0.21 and 0.24 are taken; 0.25 equals the radius and is refused like 9, so the line keeps 0.24.
  // Writing it tidies the double space, which undo brings back.
  for (const float hole : {0.21f, 0.24f, 0.25f, 9.0f}) drag("hole", hole);
  EXPECT_EQ(source(), "cylinder 0.25 1 hole 0.24 # pipe\n");
  EXPECT_EQ(undo_steps(), 1);
  EXPECT_EQ(source(), "cylinder  0.25 1 hole 0.2 # pipe\n");
}

TEST_F(MeshEdits, WhateverAFieldIsSetToTheTextOpensToTheSameLines) {
  // Kinds of line to try besides those of the template tables.
  std::vector<std::string_view> lines = {"param size 1 0.5 2 0.25",
                                         "mat a #fff rough 0.5 metal 0.2",
                                         "ring 0.5 0.3 0.2 offset 0.1 0", "place part 1 2 3"};
  for (const std::span<const OpTemplate> table :
       {std::span<const OpTemplate>(SHAPE_OPS), {MODIFY_OPS}, {PAINT_OPS}}) {
    for (const OpTemplate& row : table) lines.push_back(row.text);
  }
  // The line must still hold an op, and parsing the written text must give the very lines that the
  // document has in memory.
  const auto opens_again = [&] {
    return document.line(0).op() && mxops::Document::parse(source()) == document.lines();
  };
  for (const std::string_view text : lines) {
    start(text);
    for (const auto& field : mxops::Op(*document.line(0).op()).number_fields()) {
      // The values add up on one line: each is set on whatever the ones before it left there,
      // whether they were accepted or not.
      for (const float value : {-1.0f, 0.0f, 1e30f, 0.3f}) {
        drag(field.label, value);
        ASSERT_TRUE(opens_again()) << source();
      }
    }
    for (std::size_t i = 0; i < mxops::Op(*document.line(0).op()).count_fields().size(); ++i) {
      // Taken afresh for each field, since the edits before have changed the line; field.value
      // points into this copy.
      mxops::Op op = *document.line(0).op();
      const mxops::CountField field = op.count_fields()[i];
      for (const std::uint32_t value : {field.least, field.greatest}) {
        *field.value = value;
        set_mesh_op(document, 0, op, Gesture{"test"});
        ASSERT_TRUE(opens_again()) << source();
      }
    }
  }
}

TEST_F(MeshEdits, ADefaultKeepsToItsRangeAndSteps) {
  start("param size 1 0.5 2 0.25\n");
  // Steps count from the minimum: 0.5, 0.75, 1, 1.25 and so on. 1.1 rounds to 1, which is there
  // already, so nothing is written. 1.37 is nearer to 1.25 than to 1.5.
  drag("default", 1.1f);
  EXPECT_FALSE(document.can_undo());
  drag("default", 1.37f);
  EXPECT_EQ(source(), "param size 1.25 0.5 2 0.25\n");
  // The default of 1.25 is now above the maximum and falls to 1, the highest step that is not over
  // 1.2.
  drag("max", 1.2f);
  EXPECT_EQ(source(), "param size 1 0.5 1.2 0.25\n");
  drag("default", -4.0f);
  EXPECT_EQ(source(), "param size 0.5 0.5 1.2 0.25\n");
}

TEST_F(MeshEdits, AChoiceAlwaysWritesButNeverOverAParameter) {
  const std::string text = "cylinder $r 1\ncone 1 1\nparam r 1\n";
  start(text);
  // Both calls pass the op unchanged and without a gesture. The cone's gives an undo step all the
  // same; the cylinder's gives none, because writing it would replace $r with a number.
  set_mesh_op(document, 0, *document.line(0).op());
  set_mesh_op(document, 1, *document.line(1).op());
  EXPECT_EQ(source(), text);
  EXPECT_EQ(undo_steps(), 1);
}

TEST_F(MeshEdits, AColourGoesOnTheMaterialsLineOrOnANewOne) {
  constexpr optext::Colour blue{0x12, 0x34, 0x56, 0xff};
  // A new mat line goes after the last one, or else to the top but below the mxop header. A line
  // that is switched off is not reused. On an existing line the rest is kept, also $r and the
  // spacing around it. Alpha is written only when it is not ff.
  const struct {
    std::string_view before;
    std::string name;
    optext::Colour colour;
    std::string_view after;
  } cases[] = {
      {"mxop 1\nbox 1 1 1\n", "default", blue, "mxop 1\nmat default #123456\nbox 1 1 1\n"},
      {"box 1 1 1\n", "default", blue, "mat default #123456\nbox 1 1 1\n"},
      {"mat a #fff\nmat b #000\nbox 1 1 1\n", "m2", new_material_colour,
       "mat a #fff\nmat b #000\nmat m2 #b0b0b0\nbox 1 1 1\n"},
      {"~ mat a #fff\n", "a", blue, "mat a #123456\n~ mat a #fff\n"},
      {"mat a #fff rough 0.5 cull none # shiny\n",
       "a",
       {0x12, 0x34, 0x56, 0x80},
       "mat a #12345680 rough 0.5 cull none # shiny\n"},
      {"param r 0.5\nmat a #fff  rough $r # shiny\n", "a", blue,
       "param r 0.5\nmat a #123456  rough $r # shiny\n"},
  };
  for (const auto& each : cases) {
    start(each.before);
    // The frames of one drag in the picker.
    for (const std::uint8_t alpha : {0x10, 0x20}) {
      // The first frame may have to add the line, and the later ones must then find it. All share
      // a gesture with the final colour, hence the single undo step.
      set_material_colour(document, each.name, {1, 2, 3, alpha}, Gesture{"colour"});
    }
    set_material_colour(document, each.name, each.colour, Gesture{"colour"});
    EXPECT_EQ(source(), each.after);
    EXPECT_TRUE(document.problems().empty()) << each.after;
    EXPECT_EQ(undo_steps(), 1) << each.after;
  }
}

TEST_F(MeshEdits, AMaterialsCullIsWrittenOnlyWhenItIsNotTheUsualOne) {
  start("mat stone #8a8f99\n");
  mxops::Mat mat = *document.line(0).op_as<mxops::Mat>();
  mat.cull = mxops::Cull::front;
  set_mesh_op(document, 0, mat);
  EXPECT_EQ(source(), "mat stone #8a8f99 cull front\n");
  mat.cull = mxops::Cull::back;
  set_mesh_op(document, 0, mat);
  // The same choice again changes no text but is a step of its own, the third.
  set_mesh_op(document, 0, mat);
  EXPECT_EQ(source(), "mat stone #8a8f99\n");
  EXPECT_EQ(undo_steps(), 3);
}

TEST_F(MeshEdits, ARingIsAddedAStepAboveTheOneBefore) {
  // The new ring stands 0.25 above the last one before it and takes its radii but not its offset:
  // 0.5 gives 0.75. From a block's first line the block's own last ring counts, even one switched
  // off, but none in a nested block or outside: 1 gives 1.25. An empty block starts with ring 0
  // 0.25.
  const struct {
    std::string_view before;
    std::size_t from;
    std::size_t lands;
    std::string_view line;
  } cases[] = {
      {"loft {\nring 0.5 0.3 0.2 offset 0.1 0\nring 2 1\n}\n", 1, 2, "  ring 0.75 0.3 0.2"},
      {"lathe {\nring 0 1\n~ ring 1 2\nloft {\nring 5 5\n}\n}\nring 9 9\n", 0, 3, "  ring 1.25 2"},
      {"loft {\n}\n", 0, 1, "  ring 0 0.25"},
  };
  for (const auto& each : cases) {
    start(each.before);
    add_ring(document, each.from);
    EXPECT_EQ(document.selection(), each.lands);
    EXPECT_EQ(document.line_text(each.lands), each.line);
    EXPECT_EQ(undo_steps(), 1);
  }
}

}  // namespace
}  // namespace quorvane
