/*
 * Builds meshes from text, writes them as binary glTF and takes the result apart again. The reader
 * checks the container itself, then hands on the JSON text and the binary buffer, which the tests
 * compare separately. Models are written either split, with a primitive and a material for each
 * surface, or plain, with the surface stored in the vertices. Many expectations compare exact JSON
 * text, so the order of keys and the way numbers are printed count too.
 */
#include <mxops/glb.h>
#include <optext/bytes.h>

#include "built.h"

namespace mxops {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string start = R"({"asset":{"version":"2.0","generator":"Quorvane mxops"},"scene":0,)";

// The buffer stays empty when the file has no binary chunk, which differs from a chunk of zero
// bytes.
struct Chunks {
  std::string json;
  std::optional<optext::Bytes> buffer;
};

// A file is the magic, the version and the total size, then chunks that each give their size, type
// and contents. The reads must follow that order, since each one moves the reader on.
Chunks chunks_of(const optext::Bytes& file) {
  optext::ByteReader reader(file);
  EXPECT_TRUE(reader.accept("glTF"));
  EXPECT_EQ(reader.le<std::uint32_t>(), 2);
  EXPECT_EQ(reader.le<std::uint32_t>(), file.size());
  const auto chunk = [&](std::string_view type) {
    const auto size = reader.le<std::uint32_t>();
    // Chunks are padded to four bytes, so the sizes read here include the padding.
    EXPECT_EQ(size % 4, 0);
    EXPECT_TRUE(reader.accept(type));
    return reader.bytes(size);
  };
  const std::string_view json = optext::as_text(chunk("JSON"));
  // JSON is padded with spaces, which are cut off so that tests can compare the text itself.
  Chunks chunks{std::string(json.substr(0, json.find_last_not_of(' ') + 1))};
  if (!reader.done()) {
    // The explicit length keeps the zero byte that ends the type; a plain string literal would
    // stop before it.
    const optext::ByteView buffer = chunk({"BIN\0", 4});
    chunks.buffer.emplace(buffer.begin(), buffer.end());
  }
  EXPECT_TRUE(reader.done() && !reader.failed());
  return chunks;
}

Chunks written(std::string_view text, bool split,
               const std::optional<gltf::Texture>& texture = {}) {
  return chunks_of(glb::write(built(text), split, texture));
}

TEST(Glb, AnEmptyModelHasNoBuffer) {
  const Chunks chunks = written("mxop 1", true);
  EXPECT_EQ(chunks.json, start + R"("scenes":[{"nodes":[]}]})");
  EXPECT_FALSE(chunks.buffer);
}

TEST(Glb, APlainModelIsOnePrimitive) {
  // The byte offsets follow from four corners: 48 bytes each for positions and normals, 64 for
  // colours, 32 for roughness and metal, then six indices of 4 bytes, 216 in all. The face names
  // region a, but without a texture no texture coordinates are written.
  EXPECT_EQ(
      written("plane 1 3 uv a", false).json,
      start +
          R"("scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],"meshes":[{"primitives":[{"attributes":)"
          R"({"POSITION":0,"NORMAL":1,"COLOR_0":2,"_ROUGHNESS_METALLIC":3},"indices":4,"material":0}]}],)"
          R"("accessors":[{"bufferView":0,"componentType":5126,"count":4,"type":"VEC3",)"
          R"("min":[-0.5,0,-1.5],"max":[0.5,0,1.5]},)"
          R"({"bufferView":1,"componentType":5126,"count":4,"type":"VEC3"},)"
          R"({"bufferView":2,"componentType":5126,"count":4,"type":"VEC4"},)"
          R"({"bufferView":3,"componentType":5126,"count":4,"type":"VEC2"},)"
          R"({"bufferView":4,"componentType":5125,"count":6,"type":"SCALAR"}],"bufferViews":[)"
          R"({"buffer":0,"byteOffset":0,"byteLength":48,"target":34962},)"
          R"({"buffer":0,"byteOffset":48,"byteLength":48,"target":34962},)"
          R"({"buffer":0,"byteOffset":96,"byteLength":64,"target":34962},)"
          R"({"buffer":0,"byteOffset":160,"byteLength":32,"target":34962},)"
          R"({"buffer":0,"byteOffset":192,"byteLength":24,"target":34963}],"buffers":[{"byteLength":216}],)"
          R"("materials":[{"name":"vertex surface","pbrMetallicRoughness":)"
          R"({"baseColorFactor":[1,1,1,1],"metallicFactor":0,"roughnessFactor":0.8000}}]})");
}

TEST(Glb, VertexColoursAreRoundedToBytesAndMadeLinear) {
  const auto first_colour = [](const Chunks& chunks) {
    // The colours start after the positions and normals of the four corners, 2 * 4 * 12 = 96
    // bytes.
    optext::ByteReader reader(std::span(chunks.buffer.value()).subspan(96));
    return Float4{reader.f32(), reader.f32(), reader.f32(), reader.f32()};
  };
  // The plane faces up, square to the direction, so the paint is halfway, 0.5. As a byte that is
  // 128, and 128/255 made linear is 0.21586. Alpha stays at 0.5, neither rounded nor converted.
  const char* text = "mat a #ff00ff\nplane 1 1\nfacing 1 0 0 #ffff #0000";
  const Chunks plain = written(text, false);
  EXPECT_THAT(first_colour(plain), is_near(Float4{0.2158605f, 0, 0.2158605f, 0.5f}));
  EXPECT_THAT(plain.json, HasSubstr(R"(},"alphaMode":"BLEND"})"));
  // The material's colour is no longer multiplied into the vertices, so green is not 0 here.
  // Blending now follows the material, which is opaque, and not the alpha of the vertices.
  const Chunks split = written(text, true);
  EXPECT_THAT(first_colour(split), is_near(Float4{0.2158605f, 0.2158605f, 0.2158605f, 0.5f}));
  EXPECT_THAT(split.json, Not(HasSubstr("BLEND")));
}

TEST(Glb, ASplitModelWithoutMaterialsGetsTheDefaultOne) {
  // The group is off, so the material inside it doesn't count and the default takes its place.
  const std::string json = written("~ group g {\nmat a #fff\n}\nbox 1 1 1", true).json;
  EXPECT_EQ(json, written("box 1 1 1", true).json);
  EXPECT_THAT(
      json,
      HasSubstr(
          R"([{"name":"default","pbrMetallicRoughness":{"baseColorFactor":)"
          R"([0.577580,0.577580,0.577580,1.000000],"metallicFactor":0,"roughnessFactor":0.8}}])"));
}

TEST(Glb, TexturedFacesGetPrimitivesAndMaterialsOfTheirOwn) {
  const Atlas atlas{.regions = {{"r", 0, 0, 1, 1}}, .width = 1, .height = 1};
  const gltf::Texture texture{atlas, optext::as_bytes("image")};
  const char* text = "mat a #fff\nmat b #fff8\nbox 1 1 1 top r\nmaterial b\nplane 1 1 uv r";

  const Chunks split = written(text, true, texture);
  // Materials 0 and 1 are plain a and b, 2 and 3 their textured twins. The box sides use 0, its
  // top 2 and the plane 3; b stays listed though no face uses it untextured.
  EXPECT_THAT(split.json,
              testing::ContainsRegex(
                  R"("TEXCOORD_0":4.,"indices":5,"material":0.*"indices":6,"material":2.*)"
                  R"("indices":7,"material":3.*"a".*"b".*"a textured".*"b textured")"));
  EXPECT_THAT(
      split.json,
      HasSubstr(
          R"("baseColorTexture":{"index":0}},"alphaMode":"BLEND"}],"images":[{"bufferView":8,)"));
  // The length gives the five bytes of the image, while the buffer is filled up with zeros to
  // eight.
  EXPECT_THAT(split.json, HasSubstr(R"("byteLength":5}])"));
  EXPECT_TRUE(optext::as_text(*split.buffer).ends_with(std::string_view("image\0\0\0", 8)));

  EXPECT_THAT(
      written("plane 1 1 uv r", false, texture).json,
      testing::AllOf(Not(HasSubstr(R"("material":0)")), HasSubstr("vertex surface textured")));
  // A region that the atlas doesn't have is written as if the face had no region.
  EXPECT_EQ(written("plane 1 1 uv other", false, texture).json, written("plane 1 1", false).json);
}

TEST(Glb, FinishesWhenPositionsAreNotFinite) {
  std::string text = "box 1 1 1\n";
  // Seven scalings take 0.5 to 5e41, beyond the largest float, so the coordinates become infinite;
  // six would still fit. The rotation then subtracts infinities, which gives NaN for the later
  // steps to cope with.
  for (int i = 0; i < 7; ++i) text += "scale 1000000\n";
  EXPECT_TRUE(
      written(text + "rotate 10 0 0\nsubdivide\nnoise 1 1\nfacing 0 1 0 #f00", false).buffer);
}

TEST(Gltf, StringsAreEscaped) {
  EXPECT_EQ(gltf::json_string("a\"\\\n\xc3\xa9"), "\"a\\\"\\\\\\u000a\xc3\xa9\"");
}

}  // namespace
}  // namespace mxops
