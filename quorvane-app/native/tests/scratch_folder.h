// A test that runs in an empty working folder of its own.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quorvane {

namespace fs = std::filesystem;

class InScratchFolder : public testing::Test {
 protected:
  InScratchFolder() { fs::current_path(::mkdtemp(folder_.data())); }
  ~InScratchFolder() override {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  static std::string content(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

 private:
  fs::path previous_ = fs::current_path();
  // mkdtemp makes up the last six letters.
  std::string folder_ = fs::temp_directory_path() / ("quorvane-" + std::string(6, 'X'));
};

}  // namespace quorvane
