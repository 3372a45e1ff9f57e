/*
 * Builds creatures from text, writes them as binary glTF and hands the bytes to the validator. Two
 * of the tests also search the bytes, for a detail that a valid file could lack.
 */
#include <builtin/files.h>
#include <cxops/glb.h>
#include <optext/format.h>

#include "validator.h"

namespace {

cxops::Creature build(std::string_view text) {
  cxops::Creature creature = cxops::build_str(text);
  // The message is evaluated only on failure, when there is a first problem to read.
  EXPECT_TRUE(creature.problems.empty()) << creature.problems.front().text();
  return creature;
}

TEST(CreatureGlb, TheStarterIsValid) {
  EXPECT_TRUE(
      is_valid_gltf(cxops::glb::write(build(builtin::file("assets/starters/creature.cxop")))));
}

TEST(CreatureGlb, AMirroredCreatureThatIsPartlyTexturedIsValid) {
  const cxops::Creature creature = build(R"(
    bone "chest\ from 0 1 0 to 0 1.5 0
    bone arm.L "chest\ to 0.4 1.3 0
    bone hand.L arm.L to 0.7 1 0
    chain soft {
      ring arm.L 0 0.1
      ring hand.L 0 0.1 support 0.05 uv sleeve
      ring hand.L 1 0
    }
    mirror)");
  const SampleTexture sample(creature.region_names);
  const optext::Bytes file = cxops::glb::write(creature, sample.texture());
  // The match needs a primitive with material 0 followed directly by another primitive, so the
  // mesh was split by texture.
  EXPECT_NE(optext::as_text(file).find(R"("material":0},{"attributes")"), std::string_view::npos);
  EXPECT_TRUE(is_valid_gltf(file));
}

TEST(CreatureGlb, BonesPastTheFirst256AreNamedInSixteenBits) {
  std::string text = "bone root from 0 0 0 to 0 1 0\n";
  for (int i = 1; i < 300; ++i) text += optext::format("bone b{0} root to {0} 2 0\n", i);
  const optext::Bytes file =
      cxops::glb::write(build(text + "chain {\nring b299 0 1\nring b299 1 1\n}"));
  // Bone b299 has index 299, which is 0x012b, stored low byte first and followed by three empty
  // 16-bit joints. The explicit length keeps the zero bytes.
  EXPECT_NE(optext::as_text(file).find(std::string_view("\x2b\x01\0\0\0\0\0\0", 8)),
            std::string_view::npos);
  EXPECT_TRUE(is_valid_gltf(file));
}

}  // namespace
