// The two 3D views and their captures: camera, subject, picture, captions and skeleton.
#include "tests/editor_test.h"
#include "workspaces/creature/skeleton.h"
#include "workspaces/orbit_captions.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Views = EditorTest;

TEST_F(Views, EachKeepsItsOwnCameraWhichStaysInRange) {
  // The rows build on each other, since an argument that is not given keeps its value. Yaw wraps
  // into 0 up to 360, where a tiny negative one must give 0 and not 360. Pitch is held within ±90
  // and zoom within 0.05 to 50. A preset sets yaw, pitch and zoom, and an explicit --yaw wins over
  // it.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"--yaw -90 --pitch 100 --zoom 0", "yaw 270 pitch 90 zoom 0.05 wireframe on"},
      {"--yaw -1e-9 --zoom 99 --wire false", "yaw 0 pitch 90 zoom 50 wireframe off"},
      {"--yaw -720 --pitch -1e39", "yaw 0 pitch -90 zoom 50 wireframe off"},
      {"--yaw 1e39", "yaw 0 pitch -90 zoom 50 wireframe off"},
      {"--preset Iso --yaw 10", "yaw 10 pitch 35.26439 zoom 1 wireframe off"},
  };
  for (const auto& [arguments, camera] : cases) {
    EXPECT_EQ(reply(fmt::format("view.camera {}", arguments)), fmt::format("Camera: {}.", camera));
  }
  EXPECT_THAT(reply("view.light --azimuth -1e39"), StartsWith("Light from 0° around,"));
  reply("app.workspace mesh");
  // The angles of a capture are neither wrapped nor held to the view's range; 1e39 only comes down
  // to the largest float.
  const std::string seen = call("capture.canvas", {{"yaw", 1e39}, {"pitch", -1e39}}).text;
  EXPECT_THAT(seen, testing::HasSubstr("seen from yaw 340282350000000000000000000000000000000 "
                                       "pitch -340282350000000000000000000000000000000,"));
  // None of the commands above moved the creature's camera from its defaults.
  reply("app.workspace creature");
  EXPECT_EQ(reply("view.camera"), "Camera: yaw 35 pitch 25 zoom 1 wireframe off.");

  // Dragging and zooming keep to the same limits: yaw wraps, pitch stops at 90 and a further step
  // in stays at 50.
  View3d view{.yaw = 10, .zoom = 50};
  orbit(view, 50, 1000);
  step_zoom(view, true);
  EXPECT_EQ(view, (View3d{.yaw = 350, .pitch = 90, .zoom = 50}));
}

TEST_F(Views, TheLightIsSetUpToABadColourAndOutlivesALoad) {
  EXPECT_EQ(refusal("view.light --azimuth 450 --sky blue --specular false"),
            "view.light: \"blue\" is not a colour: #RRGGBB or #RRGGBBAA");
  load(WorkspaceKind::Mesh, "");
  // The options before the bad one have been applied, 450 as 90, while --specular after it has
  // not. Only the mesh's light changed.
  EXPECT_EQ(app.mesh.view.light, mxops::PreviewLight{.azimuth = 90});
  EXPECT_EQ(app.creature.view.light, mxops::PreviewLight{});
  EXPECT_EQ(reply("view.light --reset true"),
            "Light from 35° around, 50° up, intensity 0.85, colour #fff7eb; sky #6b788f, ground "
            "#38332e; specular on.");
}

TEST_F(Views, ACaptureDescribesWhatItDrew) {
  load(WorkspaceKind::Mesh, "");
  EXPECT_EQ(call("capture.canvas").text,
            "the mesh: 0 corners, 0 faces, 0 triangles; seen from yaw 35 pitch 25, 640×640.");
  load(WorkspaceKind::Mesh, "plane 1 1\ngroup a {\nbox 1 1 1\n}\nplace a\n");
  // Size 10 is raised to 64, and the yaw is reported as it was given, not as 337.5.
  EXPECT_EQ(call("capture.canvas", {{"upto", 1.0}, {"size", 10.0}, {"yaw", -22.5}}).text,
            "the mesh after line 1: 4 corners, 1 faces, 2 triangles; seen from yaw -22.5 pitch 25, "
            "64×64.");
  EXPECT_THAT(call("capture.canvas", {{"group", std::string("a")}}).text,
              StartsWith("group a: 8 corners, 6 faces, 12 triangles;"));
  EXPECT_EQ(refusal("capture.canvas --group a --upto 1"), "capture.canvas: no group named \"a\"");
}

TEST_F(Views, TheMeshViewShowsTheSelectedGroupAndHoldsStillUnderThePointer) {
  load(WorkspaceKind::Mesh, "plane 1 1\ngroup a {\nbox 2 4 4 at 1 0 0\n}\nbox 4 8 8\n");
  MeshDocument& document = app.mesh.document;
  const auto captions = [&] { return mesh_captions(app.mesh, mesh_view_subject(document)); };
  document.set_program_pointer(1);
  // The pointer leaves only the plane, but the fit is that of the whole program, so the camera
  // doesn't jump as the pointer moves. The largest box, 4×8×8, has half sides 2, 4 and 4, whose
  // diagonal is 6.
  EXPECT_EQ(mesh_view_subject(document).fit, (mxops::PreviewFit{{0, 0, 0}, 6}));
  EXPECT_EQ(captions().status, "4 corners · 1 faces · 2 triangles · 35° / 25° · 1.00×");
  EXPECT_EQ(captions().pointer, "Running lines 1–1 of 5 · Final is off");

  document.set_selection(3);
  EXPECT_EQ(mesh_view_subject(document).fit, (mxops::PreviewFit{{1, 0, 0}, 3}));
  EXPECT_EQ(captions().nothing_built, "This group builds nothing yet.");
  EXPECT_THAT(captions().group, StartsWith("Group a — "));
  document.set_program_pointer({});
  EXPECT_EQ(mesh_view_subject(document).mesh.faces.size(), 6u);

  load(WorkspaceKind::Mesh, "");
  EXPECT_FALSE(mesh_view_subject(document).fit);
  EXPECT_THAT(std::string(captions().nothing_built), StartsWith("Nothing built yet: add a shape"));
}

TEST_F(Views, ThePictureIsDrawnAgainOnlyWhenItWouldDiffer) {
  load(WorkspaceKind::Mesh, "texture t.pxop\nbox 1 1 1 uv a\ngroup g {\n}\nsphere 0.7\n");
  MeshWorkspace& mesh = app.mesh;
  OrbitPicture picture;
  // Tells whether the picture was drawn again. If so, it must equal a fresh rendering, which also
  // catches a redraw from stale input.
  const auto redraws = [&] {
    const ViewSubject subject = mesh_view_subject(mesh.document);
    const mxops::PreviewSettings settings =
        view_frame(mesh.view, subject.fit, {40, 30}, 1).settings;
    const auto drawn = picture.redraw(subject, mesh.atlas, settings);
    if (!drawn) return false;
    EXPECT_EQ(drawn->value(), mxops::preview::render(subject.mesh, subject.materials, settings,
                                                     mesh.atlas.texture(subject.region_names)));
    return true;
  };
  EXPECT_TRUE(redraws());
  // The mesh has no path, so its texture is looked up under the bare name. Before this the first
  // picture was drawn without one.
  host.put_file("t.pxop", "canvas 1 1\npal a #f00\nregion a 0 0 1 1\n");
  refresh_mesh_atlas(mesh, app.pixels.document, host);
  EXPECT_TRUE(redraws());
  for (const char* change : {"view.camera --yaw 3", "view.light --azimuth 9",
                             "op.replace 5 cone 1 2", "view.pointer 2", "op.select 3"}) {
    reply(change);
    EXPECT_TRUE(redraws()) << change;
    // Asking again with nothing changed must keep the picture.
    EXPECT_FALSE(redraws()) << change;
  }
}

TEST_F(Views, TheSizesAreMadeAgainOnlyWhenTheLinesBuildAgain) {
  load(WorkspaceKind::Mesh, "box 1 1 1\nsphere 1\n");
  load(WorkspaceKind::Creature, "bone a from 0 0 0 to 0 1 0\nbone b a to 0 2 0\n");
  for (const WorkspaceKind kind : {WorkspaceKind::Mesh, WorkspaceKind::Creature}) {
    app.workspace = kind;
    // The version counts builds, so moving the selection, the pointer or the camera must leave it
    // alone, while a toggle and its undo each add one.
    const std::uint64_t version = app.document().version();
    for (const char* move :
         {"op.select 2", "op.select 1", "view.pointer 1", "view.camera --yaw 9"}) {
      reply(move);
    }
    EXPECT_EQ(app.document().version(), version);
    reply("op.toggle 2");
    reply("edit.undo");
    EXPECT_EQ(app.document().version(), version + 2);
  }
}

TEST_F(Views, AnOverlayLiesOnThePictureAlsoWhenThatIsScaledDown) {
  load(WorkspaceKind::Mesh, "sphere 0.01 at 0.5 0.2 -0.3\n");
  const mxops::Build& build = app.mesh.document.result();
  const View3d view{.yaw = 200, .pitch = -40, .zoom = 1.3f, .pan = {-150, 60}};
  const ViewFrame frame = view_frame(view, mxops::PreviewFit{}, {2000, 1000}, 2);
  // 2000×1000 points at 2 pixels each would be 4000×2000; the picture is reduced to 1600×800 in
  // the same proportion.
  ASSERT_EQ(std::pair(frame.settings.width, frame.settings.height), std::pair(1600u, 800u));
  // Projection gives points of the region, not pixels: the middle (1000, 500) plus the pan (-150,
  // 60).
  EXPECT_EQ(project_to_view(frame, {}), (mxops::Float2{850, 560}));
  // A region without any size still gets a picture of one pixel, never of none.
  EXPECT_EQ(view_frame(view, {}, {0, 0}, 1).settings.width, 1u);

  const struct {
    View3d view;
    mxops::Float2 size;
    float pixels_per_point;
  } cases[] = {
      {view, {2000, 1000}, 2},
      {{.yaw = 10, .pitch = 89, .zoom = 0.4f, .pan = {30, -20}}, {820, 668}, 1},
      {{.yaw = 300, .pitch = 15, .zoom = 3, .pan = {-400, 10}}, {3000, 500}, 1.5f},
      {{.yaw = 90, .pitch = -90, .zoom = 1, .pan = {0, 0}}, {333, 777}, 1.25f},
  };
  for (const auto& each : cases) {
    const ViewFrame shown =
        view_frame(each.view, mxops::PreviewFit{}, each.size, each.pixels_per_point);
    const mxops::PreviewSettings& settings = shown.settings;
    const Bytes rgba = mxops::preview::render(build.mesh, build.materials, settings);
    // From points in the region to pixels of the picture that is stretched over it.
    const auto [x, y] = project_to_view(shown, {0.5f, 0.2f, -0.3f});
    // For instance, x = 850 in a region 2000 points wide is column 680 of 1600.
    const auto column =
        static_cast<std::size_t>(x * static_cast<float>(settings.width) / each.size[0]);
    const auto row =
        static_cast<std::size_t>(y * static_cast<float>(settings.height) / each.size[1]);
    ASSERT_LT(column, settings.width);
    ASSERT_LT(row, settings.height);
    // The sphere is tiny, so a pixel that differs from the background means that the projected
    // point hit it. Only the red byte is compared.
    EXPECT_NE(rgba.at(4 * (row * settings.width + column)), mxops::preview::background[0])
        << each.size[0] << "×" << each.size[1];
  }
}

TEST_F(Views, BonesAloneAreFramedListedAndPicked) {
  load(WorkspaceKind::Creature,
       "~ bone root from 0 0 0 to 1 1 1 # old\nbone root from 0 0 0 to 0 2 0\n"
       "bone other from 0 0 0 to 0 1 0\nbone arm.L root from 0 1 0 to 0.5 1 0\nmirror\n");
  const CreatureDocument& document = app.creature.document;
  ASSERT_THAT(document.problems(), testing::IsEmpty());
  // The line that is switched off has no part in this: root runs from height 0 to 2, so the middle
  // is at 1 and the radius is 1.
  EXPECT_EQ(creature_view_subject(document).fit, (mxops::PreviewFit{{0, 1, 0}, 1}));
  EXPECT_EQ(creature_captions(app.creature).nothing_built,
            "Bones, but no chain or part on them yet");

  using testing::FieldsAre;
  constexpr std::nullopt_t none = std::nullopt;
  // The fields are name, depth, length, the bone's own line and the line it is mirrored from.
  // Children follow their parent, so other comes last although its line precedes the arm's.
  EXPECT_THAT(skeleton_rows(document),
              ElementsAre(FieldsAre("root", 0, 2, 0, none), FieldsAre("arm.L", 1, 0.5f, 3, none),
                          FieldsAre("arm.R", 1, 0.5f, none, 3), FieldsAre("other", 0, 1, 2, none)));

  const BoneSegment segments[] = {{{0, 0}, {100, 0}}, {{0, 5}, {50, 5}}, {{80, 80}, {80, 80}}};
  EXPECT_EQ(pick_bone(segments, {20, 0}), 1u);  // The later, not the nearer.
  // The reach is 5 and includes 5 itself, also past the end of a bone: 105 is picked and 106 is
  // not. A bone seen end on has no length but can still be picked.
  EXPECT_EQ(pick_bone(segments, {105, 0}), 0u);
  EXPECT_EQ(pick_bone(segments, {106, 0}), none);
  EXPECT_EQ(pick_bone(segments, {82, 82}), 2u);
}

}  // namespace
}  // namespace quorvane
