// The Khronos glTF validator as an assertion, and a texture to write models with.
#pragma once

#include <gtest/gtest.h>
#include <mxops/gltf.h>
#include <optext/bytes.h>

#include <string>
#include <vector>

// The validator's errors go to standard error.
testing::AssertionResult is_valid_gltf(optext::ByteView file);

// A small atlas with one region for each name.
struct SampleTexture {
  explicit SampleTexture(const std::vector<std::string>& region_names);

  mxops::gltf::Texture texture() const { return {atlas, png}; }

  mxops::Atlas atlas;
  optext::Bytes png;
};
