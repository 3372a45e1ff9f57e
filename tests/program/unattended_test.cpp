// Batch and screenshot modes, with no display.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <png.h>

#include <csignal>

#include "support/editor.h"

namespace quorvane::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// A PNG decoded whole into one row-by-row vector. The format asks for the bytes blue, green, red,
// alpha, which a little-endian machine reads as 0xAARRGGBB.
struct Png {
  explicit Png(const std::filesystem::path& path) {
    // Reads just the header, which gives the size that the buffer needs before the pixels are
    // decoded into it.
    if (!png_image_begin_read_from_file(&image, path.c_str()))
      throw std::runtime_error(image.message);
    image.format = PNG_FORMAT_BGRA;
    pixels.resize(std::size_t{image.width} * image.height);
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
  }
  std::uint32_t at(std::size_t x, std::size_t y) const { return pixels[y * image.width + x]; }

  // libpng wants the version set before its first call; as a member initialiser it is in place
  // when the constructor's body runs.
  png_image image{.version = PNG_IMAGE_VERSION};
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB.
};

class Unattended : public testing::Test {
 protected:
  // The program goes in front as the first argument, and the temporary folder is the working
  // directory, so relative names in these tests refer to it.
  Process start(const Environment& environment, std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.begin(), program);
    return Process(arguments, environment, folder.path());
  }

  // Expects exit code 0, so runs that should fail use `start` directly. The check does not stop
  // the test, and the output is returned either way.
  std::string batch(const std::string& commands, Environment environment = {},
                    const std::vector<std::string>& arguments = {}) {
    environment["QUORVANE_COMMANDS"] = commands;
    Process process = start(environment, arguments);
    EXPECT_EQ(process.wait(), 0) << process.errors();
    return process.output();
  }

  TemporaryFolder folder;
};

TEST_F(Unattended, ABatchPrintsEveryResultInOrder) {
  std::string commands;
  std::string expected;
  for (int i = 0; i < 200; ++i) {
    // The stray blanks, the line break and the doubled semicolons make empty commands, which are
    // expected to print nothing.
    commands += fmt::format(" echo {} ;\n;", i);
    expected += fmt::format("> echo {0}\n{0}\n", i);
  }
  EXPECT_EQ(batch(commands), expected);
  EXPECT_EQ(batch(";"), "");
}

TEST_F(Unattended, RefusalsComeFirstAndUnsavedWorkDoesNotHoldTheExit) {
  // `Help` and `op.move` are refused ahead of the run, though they stand after commands that are
  // accepted. `op.delete 99` is accepted and fails in its turn, still with exit code 0.
  const std::string output = batch("op.append # note; op.delete 99; Help; op.move");
  EXPECT_THAT(output, StartsWith("> Help\nUnknown command.\n> op.move\n"));
  EXPECT_THAT(output, HasSubstr("> op.delete 99\nERROR "));
}

TEST_F(Unattended, ImagesGoToAFolderThatExists) {
  const auto capture = [&] { return batch("capture.canvas", {{"QUORVANE_COMMANDS_OUT", "out"}}); };
  EXPECT_THAT(capture(), HasSubstr("\n  image not written to out/"));
  ASSERT_TRUE(std::filesystem::create_directory(folder / "out"));
  const std::string output = capture();
  // The first capture wrote nothing, so the folder's first entry is this image.
  const std::filesystem::path path = *std::filesystem::directory_iterator(folder / "out");
  const Png written(path);
  EXPECT_THAT(output, HasSubstr(fmt::format("\n  image {}×{} → out/{}\n", written.image.width,
                                            written.image.height, path.filename().string())));
}

TEST_F(Unattended, OpensTheFileThatExistsAndSelectsALineInIt) {
  write_text(folder / "crate.mxop", "box 1 1 1\nsphere 1\n");
  const auto selecting = [&](const char* line) {
    return batch("app.status", {{"QUORVANE_SELECT", line}}, {"missing.pxop", "crate.mxop"});
  };
  EXPECT_THAT(selecting("+2"), testing::AllOf(HasSubstr("crate.mxop"), HasSubstr("line 2")));
  EXPECT_EQ(selecting("-2"), selecting("0"));
  // Shows that the selection does alter the output; without this the equality above would prove
  // little.
  EXPECT_NE(selecting("1"), selecting("0"));
}

TEST_F(Unattended, AScreenshotShowsTheEditorAfterTheBatch) {
  for (const std::size_t scale : {1, 2}) {
    batch("op.select 1",
          {{"QUORVANE_SCREENSHOT", "shot.png"}, {"GDK_SCALE", std::to_string(scale)}});
    const Png shot(folder / "shot.png");
    // At scale 2 the image is 2880 by 1800, and the points probed below are scaled likewise.
    ASSERT_EQ(shot.image.width, 1440 * scale);
    ASSERT_EQ(shot.image.height, 900 * scale);
    EXPECT_EQ(shot.at(900 * scale, 14 * scale), 0xff141519);
    // `op.select` counts lines from 1 and `op_line` from 0, so both mean the first line.
    const Point selected = layout::op_line(0);
    EXPECT_EQ(shot.at(selected.x * scale, selected.y * scale), 0xff23283a);
  }
}

TEST_F(Unattended, AScreenshotThatCannotBeWrittenFails) {
  Process process = start({{"QUORVANE_SCREENSHOT", "missing/shot.png"}});
  EXPECT_EQ(process.wait(), 1);
  EXPECT_THAT(process.errors(),
              HasSubstr("Error: could not write missing/shot.png: No such file or directory\n"));
}

TEST_F(Unattended, APlainStartNeedsADisplay) {
  Process process = start({});
  EXPECT_EQ(process.wait(), 1);
  EXPECT_THAT(process.errors(), HasSubstr("Error: no display"));
}

}  // namespace
}  // namespace quorvane::test
