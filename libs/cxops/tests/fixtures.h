// Small creatures that the tests build on.
#pragma once

#include <cxops/creature.h>
#include <gmock/gmock.h>

#include <string>

namespace cxops {

// Bone 0 and its child, bone 1, each a metre long, straight up.
inline const std::string two_bones = "bone a from 0 0 0 to 0 1 0\nbone b a to 0 2 0\n";

inline std::vector<std::string> problems_of(const Creature& creature) {
  std::vector<std::string> texts;
  for (const optext::LineError& problem : creature.problems) texts.push_back(problem.text());
  return texts;
}

inline Creature build_clean(const std::string& text) {
  Creature creature = build_str(text);
  EXPECT_THAT(problems_of(creature), testing::IsEmpty()) << text;
  return creature;
}

// Positive for a closed mesh that faces outward.
inline float volume_of(const Creature& creature) {
  const mxops::Triangles tris = creature.triangles().tris;
  float volume = 0.0f;
  for (std::size_t i = 0; i < tris.indices.size(); i += 3) {
    const auto corner = [&](std::size_t k) { return tris.positions[tris.indices[i + k]]; };
    volume += mxops::dot(corner(0), mxops::cross(corner(1), corner(2))) / 6.0f;
  }
  return volume;
}

}  // namespace cxops
