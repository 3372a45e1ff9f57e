/*
 * Writes small models as binary glTF, plain or split and with or without a texture, and expects
 * the validator to accept them; one damaged file must be refused.
 */
#include <mxops/build.h>
#include <mxops/glb.h>

#include "validator.h"

namespace {

const mxops::Build& lantern() {
  // Built once, on the first call, and shared by the tests.
  static const mxops::Build build = mxops::build_text(R"(mxop 1
mat iron #445 rough 0.4 metal 1
mat glass #ffeeaa80 cull none
mat unused #000
box 1 0.2 1 chamfer 0.05 segments 2 top plate
torus 0.2 0.03 arc 0 180 axis z at 0 1 0 uv absent
material glass
cylinder 0.4 0.8 arc 0 270 at 0 0.5 0 sides pane
gradient y #888 #fff
)")
                                        .value();
  return build;
}

TEST(MeshGltf, PlainAndSplitFilesAreValid) {
  EXPECT_TRUE(is_valid_gltf(mxops::glb::write(lantern(), false)));
  EXPECT_TRUE(is_valid_gltf(mxops::glb::write(lantern(), true)));
}

TEST(MeshGltf, TexturedFilesAreValid) {
  const SampleTexture sample({"plate", "pane"});
  EXPECT_TRUE(is_valid_gltf(mxops::glb::write(lantern(), false, sample.texture())));
  EXPECT_TRUE(is_valid_gltf(mxops::glb::write(lantern(), true, sample.texture())));
}

TEST(MeshGltf, ASplitFileOfABuildWithoutMaterialsIsValid) {
  const mxops::Build build = mxops::build_text("~ group g {\nmat a #fff\n}\nbox 1 1 1").value();
  // Confirms that the material declared inside the group does not reach the build, without which
  // the test would not cover its case.
  ASSERT_TRUE(build.materials.empty());
  EXPECT_TRUE(is_valid_gltf(mxops::glb::write(build, true)));
}

// Shows that the validator runs, and that it reads the buffer too.
TEST(MeshGltf, AnIndexPastTheVerticesIsFound) {
  optext::Bytes file = mxops::glb::write(lantern());
  // As the high byte of a little-endian 16-bit index, 0x7f makes the index at least 32512.
  file.back() = 0x7f;
  EXPECT_FALSE(is_valid_gltf(file));
}

}  // namespace
