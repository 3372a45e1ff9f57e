/*
 * Writes creatures to glb and reads back the JSON chunk to check the skeleton, the embedded atlas
 * and the extreme cases. The expected pieces are exact text, so the order of keys and the form of
 * numbers count too.
 */
#include <cxops/glb.h>
#include <optext/bytes.h>

#include "fixtures.h"

namespace cxops {
namespace {

using testing::HasSubstr;
using testing::Not;

// Skips magic and version, checks the total length against the file, then takes the first chunk:
// its size, its type and that many bytes.
std::string json_of(const optext::Bytes& file) {
  optext::ByteReader reader(file);
  reader.bytes(8);
  EXPECT_EQ(reader.le<std::uint32_t>(), file.size());
  const auto size = reader.le<std::uint32_t>();
  EXPECT_TRUE(reader.accept("JSON"));
  return std::string(optext::as_text(reader.bytes(size)));
}

// Node 0 carries the mesh, so bone i is node i + 1. A child's translation is measured from its
// parent's head: 1.25 - 1.46 gives -0.21000004 in floats.
TEST(Glb, WritesTheSkeleton) {
  const std::string json = json_of(glb::write(
      build_clean("bone a\"\\ from 0 1.46 0 to 0 2 0\nbone b a\"\\ from 0 1.25 0 to 1 1 0")));
  EXPECT_THAT(
      json,
      HasSubstr(
          R"("scenes":[{"nodes":[0,1]}],"nodes":[{"name":"creature","mesh":0,"skin":0},)"
          R"({"name":"a\"\\","translation":[0,1.46,0],"children":[2],"extras":{"tail":[0,2,0]}},)"
          R"({"name":"b","translation":[0,-0.21000004,0],"extras":{"tail":[1,1,0]}}],)"
          R"("meshes":[{"primitives":[]}],)"
          R"("skins":[{"inverseBindMatrices":5,"joints":[1,2],"skeleton":1}])"));
}

TEST(Glb, EmbedsTheAtlasOnlyWhenAFaceShowsIt) {
  const Creature creature =
      build_clean(two_bones + "chain {\nring a 0 1\nring b 0 1 uv head\nring b 1 1\n}");
  const optext::Bytes png{1, 2, 3};
  mxops::Atlas atlas{.regions = {{"head", 0, 0, 1, 1}}, .width = 2, .height = 2};
  const std::string textured = json_of(glb::write(creature, {{atlas, png}}));
  EXPECT_THAT(textured, HasSubstr(R"("WEIGHTS_0":5},"indices":7,"material":1})"));
  EXPECT_THAT(textured, HasSubstr(R"("images":[{"bufferView":9,)"));
  // The image is still handed over, but the faces' region is no longer in the atlas, so no texture
  // may be written.
  atlas.regions.clear();
  EXPECT_THAT(json_of(glb::write(creature, {{atlas, png}})), Not(HasSubstr("texture")));
}

TEST(Glb, FinishesForAnEmptyOrOverflowingCreature) {
  // An empty binary chunk: a length of zero and then its type. The view needs its size given
  // because the text holds zero bytes.
  EXPECT_TRUE(optext::as_text(glb::write(build_clean("cxop 1")))
                  .ends_with(std::string_view("\0\0\0\0BIN\0", 8)));
  // The bone is 6e38 long, beyond the largest float of about 3.4e38, and writing must still
  // finish.
  const Creature huge = build_clean(
      "bone a from -3e38 0 0 to 3e38 0 0\nbone b a to 0 1 0\nchain uv r {\nring a 0.5 1\nring b 1 "
      "1\n}");
  EXPECT_THAT(json_of(glb::write(huge)), HasSubstr(R"("indices":5)"));
}

}  // namespace
}  // namespace cxops
