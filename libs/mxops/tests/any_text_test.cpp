// Texts that nobody would write: good models with bytes, words and lines changed at random.
// Whatever comes of them must build, be drawn and be written, and their .mxob must come back.
#include <builtin/files.h>
#include <gmock/gmock.h>
#include <mxops/binary.h>
#include <mxops/build.h>
#include <mxops/document.h>
#include <mxops/glb.h>
#include <mxops/preview.h>
#include <optext/changed_text.h>

#include <random>
#include <set>

#include "every_op.h"

namespace mxops {
namespace {

constexpr std::string_view words[] = {
    "{",     "}",      "~",     " # ",   "$plain", "$none", "-1",  "0",        "1e30",      "-0",
    "nan",   "256",    "257",   "(",     ")",      "*",     "arc", "270",      "hole",      "tip",
    "cut",   "group",  "place", "lathe", "loft",   "ring",  "mat", "material", "subdivide", "array",
    "slice", "mirror", "x",     "uv",    "top",    "turn",  "\r",  "\t",       "end"};

// `random` is passed by reference, so that each text moves it on for the next.
std::string changed(std::string text, std::mt19937& random) {
  return optext::testing::changed_text(std::move(text), words, random);
}

void expect_whole(const std::string& text, bool with_every_prefix) {
  SCOPED_TRACE(text);
  const Document document = Document::parse(text);
  ASSERT_EQ(Document::parse(document.text()), document);

  // Half the lines can stop inside an open block, which must build too.
  for (const std::size_t last : {document.lines.size(), document.lines.size() / 2}) {
    const Build build = document.build_with(last);
    ASSERT_LE(build.mesh.faces.size(), max_faces);
    const Triangles triangles = build.triangles();
    for (const std::uint32_t index : triangles.indices) ASSERT_LT(index, triangles.vertex_count());
    glb::write(build, false);
    glb::write(build, true);
    preview::render(build.mesh, build.materials,
                    {.width = 48, .height = 32, .pitch = -40, .wireframe = true});
  }

  // Leaves out the lines with problems until none is left, for a document that can be written.
  Document sound = document;
  // The 0 only lets the first pass begin and is cleared at once. Taking a line out can break
  // another, as when a group goes and its place line stays, so the build is tried again until
  // nothing is reported.
  for (std::set<std::size_t> wrong{0}; !wrong.empty();) {
    wrong.clear();
    for (const LineError& error : sound.build_with(SIZE_MAX).errors) wrong.insert(error.line);
    // From the last line up, so that the indices still to come stay right.
    for (auto line = wrong.rbegin(); line != wrong.rend(); ++line) {
      sound.lines.erase(sound.lines.begin() + static_cast<std::ptrdiff_t>(*line));
    }
    sound.refresh_params();
  }
  const auto bytes = write_mxob(sound);
  ASSERT_TRUE(bytes) << bytes.error();
  const auto read_back = read_mxob(*bytes);
  ASSERT_TRUE(read_back) << read_back.error();
  ASSERT_EQ(write_mxob(*read_back).value(), *bytes);
  if (!with_every_prefix) return;
  for (std::size_t size = 0; size < bytes->size(); ++size) {
    const auto prefix = read_mxob(std::span(*bytes).first(size));
    // A prefix may be refused, but one that is read must also get through the writer. The writer's
    // answer is not looked at.
    if (prefix) write_mxob(*prefix);
  }
}

TEST(AnyText, BuildsAndIsWrittenAndItsMxobComesBack) {
  std::vector<std::string_view> sources = builtin::documents("mxop");
  sources.push_back(every_op);

  // The seed is fixed, so each run draws the same numbers.
  std::mt19937 random(5);
  for (int i = 0; i < 250; ++i) {
    // Trying the prefixes costs a read for each byte of the file, so only one text in eight goes
    // through it.
    expect_whole(changed(std::string(sources[random() % sources.size()]), random), i % 8 == 0);
    // An ASSERT in expect_whole leaves only that function, so the loop has to stop itself.
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace mxops
