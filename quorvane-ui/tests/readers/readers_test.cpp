// What the editor exports, as outside readers see it: libpng, SoX, the glTF validator, the OpenType
// Sanitizer with fontTools and a JSON parser; and its tools' input schemas, as a JSON Schema
// validator sees them.
#include <png.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "console/mcp_json.h"
#include "tests/editor_test.h"
#include "workspaces/sound/renders.h"

namespace quorvane {
namespace {

using enum WorkspaceKind;
namespace fs = std::filesystem;

// Each test exports through the editor's own commands or menu into the host's files, then hands
// the bytes to a reader that shares no code with the editor. libpng reads them from memory; the
// other programs need a real file, which `on_disk` provides.
class Readers : public EditorTest {
 protected:
  // The test's name is part of the path, so tests that run at the same time do not write over or
  // delete each other's files.
  Readers()
      : folder(fs::path(::testing::TempDir()) /
               fmt::format("editor-readers-{}",
                           ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::create_directories(folder);
  }
  ~Readers() override { fs::remove_all(folder); }

  // The editor's file, copied out of the host to where an outside program can read it.
  std::string on_disk(const std::string& path) {
    // Only the last part of the path is kept, so two exports with the same file name in different
    // host folders would share one file here.
    const fs::path file = folder / fs::path(path).filename();
    // The stream is a temporary: it is closed, and so flushed, at the end of this statement,
    // before any program opens the file.
    std::ofstream(file, std::ios::binary) << host.file(path);
    return file.string();
  }

  // The command goes through a shell, which is why callers quote their paths. Only a result of 0
  // has a portable meaning here, so callers compare with nothing else.
  static int run(const std::string& command) { return std::system(command.c_str()); }

  // A file that cannot be opened reads as an empty string, just like an empty one. The log checks
  // therefore go together with a check of the exit status.
  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The width and height that libpng reads, after decoding every row.
  std::pair<png_uint_32, png_uint_32> png_size(const std::string& path) {
    const std::string& bytes = host.file(path);
    png_image image{};
    // libpng refuses the structure unless its version is set before the first call.
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        << image.message;
    // The format is chosen between the two calls: the first reads only the header, and
    // PNG_IMAGE_SIZE below needs the format as well as the width and height.
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) << image.message;
    // The read can succeed and still leave a warning, which this catches.
    EXPECT_EQ(image.warning_or_error, 0) << image.message;
    return {image.width, image.height};
  }

  void expect_valid_glb(const std::string& path) {
    const std::string command = fmt::format("node \"{}\" < \"{}\"", GLTF_SCRIPT, on_disk(path));
    EXPECT_EQ(run(command), 0) << path;
  }

  fs::path folder;
};

TEST_F(Readers, TakeTheImagesAndTheirDescription) {
  load(Pixels, "canvas 5 3\npal ink #123\ncolor ink\nfillrect 1 1 2 1\n");
  reply("export.png /image.png --scale 3");
  // 5×3 at scale 3.
  EXPECT_EQ(png_size("/image.png"), std::pair(15u, 9u));
  reply("op.append sdf output grey16 padding 1");
  reply("export.png /field.png");
  // Once the program has an sdf line, the export is its field: a padding of 1 on every side makes
  // 5×3 into 7×5.
  EXPECT_EQ(png_size("/field.png"), std::pair(7u, 5u));

  app.workspace = Text;
  reply("export.sdfatlas /atlas.png");
  const auto [width, height] = png_size("/atlas.png");
  const nlohmann::json description = nlohmann::json::parse(host.file("/atlas.json"));
  EXPECT_TRUE(description.is_object());
  // The description is only searched for the width's digits, so its layout may change without
  // breaking this test.
  EXPECT_THAT(description.dump(), ::testing::HasSubstr(std::to_string(width)));
  EXPECT_GT(height, 0u);
}

TEST_F(Readers, TakeTheSound) {
  app.workspace = Sound;
  reply("sound.fader lead --db -6 --reverb 0.3");
  reply("export.wav /song.wav");
  const std::string wav = on_disk("/song.wav");
  const std::string raw = (folder / "song.f32").string(), log = (folder / "song.log").string();
  // At -V2 SoX prints its warnings as well as its failures, and they land in the log, which has to
  // stay empty. The raw output is asked for at the render's own rate, so no resampling changes its
  // length.
  EXPECT_EQ(run(fmt::format("\"{}\" -V2 \"{}\" -t f32 -c 2 -r 44100 \"{}\" 2>\"{}\"", SOX, wav, raw,
                            log)),
            0);
  EXPECT_EQ(contents(log), "");
  const SharedRender render = render_whole_sound(app.sound).value();
  // Raw samples have no header: each frame is two floats, so 44100 frames would take 352800 bytes.
  EXPECT_EQ(contents(raw).size(), render->size() * 2 * sizeof(float));
}

TEST_F(Readers, TakeTheModels) {
  host.put_file("/art/t.pxop", "canvas 4 4\npal c #f80\nregion side 0 0 4 4\n");
  // The model names its texture relative to its own folder, so both files must lie in /art.
  host.put_file("/art/m.mxop", "texture t.pxop\nbox 1 1 1 uv side\nsphere 0.5 at 2 0 0\n");
  reply("export.glb /starter.glb");
  expect_valid_glb("/starter.glb");
  reply("doc.open /art/m.mxop");
  reply("export.glb /textured.glb");
  // The JSON inside a .glb is plain text, so its key can be searched for in the binary file. It
  // shows that the texture was exported, which a valid file alone would not.
  EXPECT_THAT(host.file("/textured.glb"), ::testing::HasSubstr("images"));
  expect_valid_glb("/textured.glb");

  app.workspace = Creature;
  menu(MenuAction::Export);
  choose("/creature.glb");
  expect_valid_glb("/creature.glb");
}

TEST_F(Readers, TakeTheFont) {
  app.workspace = Text;
  reply("export.ttf /font.ttf");
  const std::string font = on_disk("/font.ttf");
  const std::string log = (folder / "font.log").string();
  EXPECT_EQ(run(fmt::format("ots-sanitize \"{}\" \"{}\" >/dev/null 2>\"{}\"", font,
                            (folder / "clean.ttf").string(), log)),
            0);
  EXPECT_EQ(contents(log), "");
  const std::string read =
      "import sys\nfrom fontTools.ttLib import TTFont\n"
      "TTFont(sys.argv[1], checkChecksums=2, lazy=False).ensureDecompiled()\n";
  EXPECT_EQ(run(fmt::format("\"{}\" -c '{}' \"{}\" 2>\"{}\"", PYTHON, read, font, log)), 0);
  EXPECT_EQ(contents(log), "");
}

TEST_F(Readers, TakeEveryToolSchemaAsDraft07) {
  const std::string list = (folder / "tools.json").string();
  std::ofstream(list) << tools_list_json(app.console.commands()).dump();
  // Compiling checks a schema against the draft-07 meta-schema, and refuses unknown keywords.
  const std::string check =
      "const Ajv = require('ajv');"
      "const tools = JSON.parse(require('fs').readFileSync(process.argv[1])).tools;"
      "for (const tool of tools) new Ajv().compile(tool.inputSchema);"
      "process.exitCode = tools.length === 60 ? 0 : 1;";
  // The script runs from NODE_FOLDER so that `require` finds ajv there, and it sits in double
  // quotes, so it uses only single ones. With -e, argv[1] is the first argument. The count of 60
  // keeps an empty list from passing and must be changed whenever a tool is added or removed.
  EXPECT_EQ(run(fmt::format("cd \"{}\" && node -e \"{}\" \"{}\"", NODE_FOLDER, check, list)), 0);
}

}  // namespace
}  // namespace quorvane
