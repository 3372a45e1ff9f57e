/*
 * Pipes a file into a node script and turns its exit status into a test result, and builds a plain
 * white atlas for textured models.
 */
#include "validator.h"

#include <pxops/png.h>

#include <cstdio>

testing::AssertionResult is_valid_gltf(optext::ByteView file) {
  std::FILE* validator = popen("node \"" VALIDATE_SCRIPT "\"", "w");
  if (!validator) return testing::AssertionFailure() << "node did not start";
  const bool sent = std::fwrite(file.data(), 1, file.size(), validator) == file.size();
  // pclose comes first so that the process is waited for even after a short write.
  if (pclose(validator) == 0 && sent) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the glTF validator did not accept the file";
}

SampleTexture::SampleTexture(const std::vector<std::string>& region_names) {
  constexpr std::uint32_t side = 4;
  atlas.height = side;
  // Regions stand side by side: two names give an 8 by 4 atlas.
  for (const std::string& name : region_names) {
    atlas.regions.push_back({name, atlas.width, 0, side, side});
    atlas.width += side;
  }
  atlas.rgba.assign(std::size_t{4} * atlas.width * atlas.height, 0xff);
  png = pxops::png::rgba(atlas.width, atlas.height, atlas.rgba);
}
