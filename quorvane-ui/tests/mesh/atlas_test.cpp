// The texture of a mesh or a creature: where it is found, and when it is read again.
#include "shell/upkeep.h"
#include "tests/editor_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

std::string atlas_text(std::string_view colour) {
  // The region begins at -1, left of the 4×2 canvas, so that a test can check that the cache holds
  // it as 0 0 4 2.
  return fmt::format("canvas 4 2\npal a {}\nregion wood -1 0 4 2\n", colour);
}

class Atlas : public EditorTest {
 protected:
  Atlas() {
    host.put_file("/art/t.pxop", atlas_text("#ff0000"));
    host.put_file("/art/a.mxop", "texture ./t.pxop\nbox 1 1 1 uv wood\n");
  }

  const AtlasCache& cache() const { return app.mesh.atlas; }
  // No byte is -1, so a missing atlas can't pass for a black one.
  int red() const { return cache().atlas() ? cache().atlas()->rgba.at(0) : -1; }
  void frame(double now) { keep_up(app, host, now); }
  Bytes capture() { return call("capture.canvas", {{"size", 64.0}}).image.value().png; }
};

TEST_F(Atlas, AFileIsReadOnceASecondAndLoadedOnlyWhenItChanges) {
  reply("doc.open /art/a.mxop");
  EXPECT_EQ(keep_up(app, host, 10), 11);
  ASSERT_EQ(red(), 255);
  EXPECT_THAT(cache().atlas()->regions, ElementsAre(mxops::AtlasRegion{"wood", 0, 0, 4, 2}));
  const auto changes = cache().changes();
  const auto reads = host.reads;
  // 10.9 is within a second of the read at 10 and adds none. 11 is due, and 5 reads at once
  // instead of waiting for 12, which makes two; the text is the same, so changes() stays.
  frame(10.9);
  EXPECT_EQ(host.reads, reads);
  frame(11);
  frame(5);  // The clock went back.
  EXPECT_EQ(host.reads, reads + 2);
  EXPECT_EQ(cache().changes(), changes);

  host.put_file("/art/t.pxop", atlas_text("#800000"));
  frame(6);
  EXPECT_EQ(red(), 128);
}

TEST_F(Atlas, TheOpenImageIsFollowedWithoutReadsUntilItIsClosed) {
  reply("doc.open /art/a.mxop");
  reply("doc.open /art/t.pxop");
  const auto reads = host.reads;
  reply("palette.set a #400000");
  // The pointer stops the image before its pal line, yet the atlas below has the new red, 0x40 =
  // 64: it is drawn from the whole program.
  reply("view.pointer 1");
  frame(0);
  EXPECT_EQ(red(), 64);
  const auto changes = cache().changes();
  app.pixels.document.set_selection(1);
  frame(5);
  EXPECT_EQ(cache().changes(), changes);
  reply("palette.set a #200000");
  reply("export.glb /a.glb");  // With no frame between.
  EXPECT_EQ(red(), 32);
  EXPECT_EQ(host.reads, reads);

  load(WorkspaceKind::Pixels, "canvas 1 1\n");
  // With t.pxop no longer open, the atlas comes from the host's file again, which never got the
  // edits and is still #ff0000.
  frame(6);
  EXPECT_EQ(red(), 255);
}

TEST_F(Atlas, ABadTextureIsAnErrorUntilItIsGoodOrItsLineGoes) {
  host.put_file("/art/junk.pxop", "what\n");
  // A file inside it is what makes /art/folder a folder.
  host.put_file("/art/folder/inside", "");
  for (const std::string name : {"junk.pxop", "folder", "missing.pxop"}) {
    load(WorkspaceKind::Mesh, "texture " + name, "/art/a.mxop");
    frame(0);
    EXPECT_THAT(cache().error().value_or(""), StartsWith("the texture /art/" + name + ": "));
    const auto changes = cache().changes();
    // Late enough for another read, but the same failure again is no change.
    frame(2);
    EXPECT_EQ(cache().changes(), changes);
    EXPECT_FALSE(cache().atlas());
  }
  // An empty file is an image too, and not to be taken for the read that failed.
  host.put_file("/art/missing.pxop", "");
  frame(4);
  EXPECT_TRUE(cache().atlas() && !cache().error());
  reply("op.delete 1");
  // The clock stands still, so this shows that a removed texture line takes effect without waiting
  // for the next read.
  frame(4);
  EXPECT_TRUE(!cache().atlas() && !cache().error());
}

TEST_F(Atlas, CommandsNeedNoFrameBetweenThem) {
  reply("doc.open /art/a.mxop");
  const Bytes at_once = capture();
  frame(0);
  EXPECT_EQ(capture(), at_once);

  host.put_file("/other/t.pxop", atlas_text("#00ff00"));
  // The same text in another folder: ./t.pxop now means /other/t.pxop, which is green, so red is
  // 0.
  load(WorkspaceKind::Mesh, source(), "/other/b.mxop");
  EXPECT_NE(capture(), at_once);
  EXPECT_EQ(red(), 0);
}

TEST_F(Atlas, ACreatureReportsItsTextureAndTheRegionsThatItLacks) {
  // The chain uses two regions, but the image has only wood, so steel is the one lacking.
  load(WorkspaceKind::Creature,
       "texture t.pxop\nbone a from 0 0 0 to 0 1 0\n"
       "chain uv steel wood {\nring a 0 1\nring a 1 1\n}\n",
       "/art/c.cxop");
  ASSERT_THAT(app.document().problems(), testing::IsEmpty());
  EXPECT_THAT(reply("app.status"), HasSubstr("Texture: t.pxop (4×2, 2 regions used)"));
  EXPECT_THAT(missing_creature_regions(app.creature), ElementsAre("steel"));
  EXPECT_THAT(call("capture.canvas").text, HasSubstr(" triangles, textured; seen"));
  host.files.erase("/art/t.pxop");
  EXPECT_THAT(call("capture.canvas").text, HasSubstr(" triangles, its texture not found; seen"));
  // Without an atlas there is nothing to compare with, and no region counts as lacking.
  EXPECT_TRUE(missing_creature_regions(app.creature).empty());
}

}  // namespace
}  // namespace quorvane
