// The built-in examples are what a new user learns the languages from, and what the determinism
// check compares across platforms. Each must be clean, come back the same from its binary form, and
// make the output it made when it was last looked at; between them they use every op.
#include <builtin/files.h>
#include <gmock/gmock.h>
#include <mxops/binary.h>
#include <mxops/build.h>
#include <optext/output_hash.h>
#include <pxops/binary.h>
#include <pxops/render.h>
#include <sxops/bank.h>
#include <sxops/binary.h>
#include <txops/binary.h>
#include <txops/compile.h>

#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace quorvane::test {
namespace {

// The hash of each example's output, as the test last saw it. An example that is changed on purpose
// prints its new value here.
const std::map<std::string_view, std::uint64_t> held_hashes = {
    {"examples/ability-icon.pxop", 0x4d5548d6f7743b1au},
    {"examples/chamfers.mxop", 0xdc59e1b5dbd268e0u},
    {"examples/chest.mxop", 0xd9e62aecd19205e3u},
    {"examples/chiptune.sxop", 0x52fe752aee344ed0u},
    {"examples/conifer.mxop", 0x2f2e2e26222fe058u},
    {"examples/ember-vector.sxop", 0xb7c3e9b61f9a04bu},
    {"examples/english.txop", 0xccf6d5f86e389614u},
    {"examples/fence.mxop", 0xe487341a63c44d19u},
    {"examples/goblet.mxop", 0xc4aba9c7975f06aeu},
    {"examples/gradients-and-noise.pxop", 0x1d60f90f4427129u},
    {"examples/gui-atlas.pxop", 0x6cc039260d897f64u},
    {"examples/hull-breach.sxop", 0x249aedc33409f61u},
    {"examples/ion-drift.sxop", 0x9c26e174fbe581b7u},
    {"examples/iron-perihelion.sxop", 0x44fb939820c355f5u},
    {"examples/lantern.txop", 0xd232b8fd5f1078afu},
    {"examples/night-creek.pxop", 0xe90738a47dfc319eu},
    {"examples/nightshift-vector.sxop", 0x8edc5d6892b962fcu},
    {"examples/ranger-skills-64.pxop", 0x88bbcd05195a797fu},
    {"examples/robot.mxop", 0xba304f36f1432adcu},
    {"examples/rock.mxop", 0xba5ec0084b47d996u},
    {"examples/sfx.sxop", 0xe2322329c7986b0au},
    {"examples/skill-icons.pxop", 0x66779e04283034du},
    {"examples/slipstream-salvage.sxop", 0x89fd8d5c44431ef1u},
    {"examples/staircase.mxop", 0x25374ed9704eab75u},
    {"examples/table.mxop", 0xaa3265aae395c658u},
};

using Hash = optext::testing::OutputHash;

// The arguments go into one hash from left to right, so swapping two of them gives another value.
template <class... Values>
std::uint64_t hash_of(const Values&... values) {
  Hash hash;
  (hash.add(values), ...);
  return hash.value();
}

// The extension is given with its dot here. If nothing matches, the list is empty and a test that
// loops over it checks nothing; a held hash whose file is gone is caught by
// EveryHeldHashBelongsToAnExample.
std::vector<std::string_view> examples_in(std::string_view extension) {
  std::vector<std::string_view> paths;
  for (const builtin::File& file : builtin::files()) {
    if (file.path.starts_with("examples/") && file.path.ends_with(extension)) {
      paths.push_back(file.path);
    }
  }
  return paths;
}

// The pointer only lets the compiler deduce the variant's alternatives. It is never read, which is
// why the caller can pass null.
template <class... Kinds>
constexpr std::size_t kind_count(const std::variant<Kinds...>*) {
  return sizeof...(Kinds);
}

// The kinds of op of a language that no example uses, by their index in its variant.
template <class Document>
std::set<std::size_t> unused_ops(std::string_view extension) {
  using Op = std::remove_cvref_t<decltype(*Document::parse("").lines.front().op())>;
  // The parse of an empty text above sits inside decltype, so it is never run and gives only the
  // type of op. The set starts with every index of that variant and shrinks as ops are found in
  // the examples.
  std::set<std::size_t> unused;
  for (std::size_t kind = 0; kind < kind_count(static_cast<const Op*>(nullptr)); ++kind) {
    unused.insert(kind);
  }
  for (const std::string_view path : examples_in(extension)) {
    for (const auto& line : Document::parse(builtin::file(path)).lines) {
      // Lines without an op are skipped, and erasing an index that has already gone does nothing.
      if (line.op()) unused.erase(line.op()->index());
    }
  }
  return unused;
}

// The width and height go in first, so that a 2 by 8 and a 4 by 4 image with the same 16 pixels
// get different hashes.
std::uint64_t pixels_hash(const pxops::Render& render) {
  const pxops::Image& image = render.image;
  Hash hash;
  hash.add(std::array{image.width, image.height});
  hash.add(image.pixels);
  hash.add(image.palette);
  if (render.sdf) hash.add(render.sdf->field.values);
  return hash.value();
}

// Positions, normals, colours and indices are hashed in that order. Texture coordinates are not,
// so a change to those alone leaves the held hash as it was.
std::uint64_t mesh_hash(const mxops::Document& document) {
  const mxops::Triangles tris =
      document.build_with(std::numeric_limits<std::size_t>::max()).triangles();
  Hash hash;
  for (const auto& list : {tris.positions, tris.normals}) {
    for (const auto& point : list) hash.add(point);
  }
  for (const auto& colour : tris.colours) hash.add(colour);
  hash.add(tris.indices);
  return hash.value();
}

// Covers sizes 1 to 4. The character is hashed with its glyph, so two characters that swap their
// shapes change the result.
std::uint64_t font_hash(const txops::Font& font) {
  Hash hash;
  for (std::uint32_t size = 1; size <= 4; ++size) {
    const txops::SizedFont sized = font.at(size).value();
    for (const auto& [character, glyph] : sized.glyphs) {
      hash.add(static_cast<std::uint32_t>(character));
      hash.add(glyph.bitmap);
      hash.add(std::array<std::int64_t, 4>{glyph.width, glyph.advance, glyph.left, glyph.top});
    }
  }
  return hash.value();
}

// The largest distance from zero in either channel: with a lowest left sample of -0.6 and a
// highest right sample of 0.4, the peak is 0.6. Without samples it is 0, which fails the lower
// bounds in the tests.
float peak_of(const sxops::Samples& samples) {
  float peak = 0;
  for (const auto* channel : {&samples.left, &samples.right_or_left()}) {
    for (const float sample : *channel) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

// The held sound hashes are of samples rendered at this rate, so changing it changes them all.
constexpr std::uint32_t rate = 44100;

std::uint64_t sound_hash(const sxops::Render& render) {
  return hash_of(render.left, render.right_or_left());
}

// Fails both for a path that is not in the table and for a hash that differs. The message is laid
// out as a row of held_hashes, ready to paste in. It does not pad the number, so a hash with a
// leading zero has 15 digits, as that of ember-vector does.
void hold(std::string_view path, std::uint64_t hash) {
  const auto held = held_hashes.find(path);
  EXPECT_TRUE(held != held_hashes.end() && held->second == hash)
      << "    {\"" << path << "\", 0x" << std::hex << hash << "u},";
}

TEST(Examples, PicturesDrawCleanAndComeBackFromPxob) {
  for (const std::string_view path : examples_in(".pxop")) {
    SCOPED_TRACE(path);
    const pxops::Document document = pxops::Document::parse(builtin::file(path));
    const pxops::Render render = document.render();
    EXPECT_THAT(render.problems, testing::IsEmpty());
    const optext::Bytes pxob = pxops::write_pxob(document).value();
    // It is the rendered pictures that are compared, not the documents, so the binary form may
    // drop whatever does not affect the output.
    EXPECT_EQ(pixels_hash(pxops::read_pxob(pxob).value().render()), pixels_hash(render));
    hold(path, pixels_hash(render));
  }
}

TEST(Examples, ModelsBuildCleanAndComeBackFromMxob) {
  for (const std::string_view path : examples_in(".mxop")) {
    SCOPED_TRACE(path);
    const mxops::Document document = mxops::Document::parse(builtin::file(path));
    // Errors are checked on a build of its own, because mesh_hash looks only at the triangles and
    // would hash a model with errors without complaint.
    EXPECT_THAT(document.build_with(std::numeric_limits<std::size_t>::max()).errors,
                testing::IsEmpty());
    const optext::Bytes mxob = mxops::write_mxob(document).value();
    EXPECT_EQ(mesh_hash(mxops::read_mxob(mxob).value()), mesh_hash(document));
    // Pins the exact size of one encoded model, so that a change which makes the binary form
    // longer or shorter is noticed even if the model still comes back the same.
    if (path == "examples/rock.mxop") {
      EXPECT_EQ(mxob.size(), 72u);
    }
    hold(path, mesh_hash(document));
  }
}

TEST(Examples, SoundsPlayCleanAudiblyAndComeBackFromSxob) {
  for (const std::string_view path : examples_in(".sxop")) {
    SCOPED_TRACE(path);
    const sxops::Document document = sxops::Document::parse(builtin::file(path));
    const sxops::Bank bank = sxops::compile(document);
    EXPECT_THAT(bank.problems, testing::IsEmpty());
    const sxops::Render render = bank.render(rate);
    // The lower bound catches a sound that renders to near silence, and the upper one a sample
    // beyond full scale.
    EXPECT_THAT(peak_of(render), testing::AllOf(testing::Gt(0.25f), testing::Le(1.0f)));
    // Every effect that a game would play by name is heard on its own too.
    for (const sxops::Group& group : bank.groups) {
      const std::optional<sxops::Samples> played = bank.play(group.name, 60, {}, rate);
      // An assertion and not an expectation, since the next line dereferences the result. A
      // failure here ends the whole test, so later examples are not checked.
      ASSERT_TRUE(played);
      EXPECT_THAT(peak_of(*played), testing::AllOf(testing::Gt(0.02f), testing::Le(1.0f)))
          << group.name;
    }
    const std::vector<std::uint8_t> sxob = sxops::binary::encode(document).value();
    const sxops::Document decoded = sxops::binary::decode(sxob).value();
    // The decoded document is compiled and rendered again at the same rate, so equal hashes mean
    // the same samples in both channels.
    EXPECT_EQ(sound_hash(sxops::compile(decoded).render(rate)), sound_hash(render));
    hold(path, sound_hash(render));
  }
}

// What a song's instruments are made of, and the notes that its patterns play.
std::array<std::uint64_t, 2> instruments_and_tune(const sxops::Bank& bank) {
  Hash instruments;
  Hash tune;
  for (const sxops::Group& group : bank.groups) {
    for (const sxops::Step& step : group.steps) {
      // Steps whose action is something other than an op are passed over. The op's text form is
      // hashed, so a different parameter counts as a different instrument.
      if (const auto* op = std::get_if<sxops::Op>(&step.action)) instruments.add(op->fmt());
    }
  }
  for (const sxops::Pattern& pattern : bank.patterns) {
    for (const sxops::PatternRow& row : pattern.rows) {
      // Of each cell only the note counts. Two songs with the same notes in the same order would
      // clash here even if the rest of their cells differed.
      for (const sxops::RowCell& cell : row.cells) tune.add(cell.note);
    }
  }
  return {instruments.value(), tune.value()};
}

// Each song's two hashes go into sets, and insert reports false when an equal hash is already
// there, so a song that repeats another's instruments or tune fails under its own path.
TEST(ExampleSongs, DifferInInstrumentsAndTunes) {
  std::set<std::uint64_t> instruments;
  std::set<std::uint64_t> tunes;
  std::size_t songs = 0;
  for (const std::string_view path : examples_in(".sxop")) {
    const sxops::Bank bank = sxops::compile(sxops::Document::parse(builtin::file(path)));
    if (bank.patterns.empty()) continue;  // The effects are not a song.
    ++songs;
    const auto [made_of, notes] = instruments_and_tune(bank);
    EXPECT_TRUE(instruments.insert(made_of).second) << path;
    EXPECT_TRUE(tunes.insert(notes).second) << path;
  }
  // The table above holds eight .sxop examples, and one of them has no patterns. The count also
  // stops the test from passing because no songs were found.
  EXPECT_EQ(songs, 7u);
}

TEST(Examples, FontsCompileCleanAndComeBackFromTxob) {
  for (const std::string_view path : examples_in(".txop")) {
    SCOPED_TRACE(path);
    const txops::Document document = txops::Document::parse(builtin::file(path));
    const txops::Font font = txops::compile(document).value();
    const optext::Bytes txob = txops::binary::encode(document).value();
    // Whole compiled fonts are compared, which reaches further than font_hash with its four sizes.
    EXPECT_TRUE(txops::compile(txops::binary::decode(txob).value()).value() == font);
    hold(path, font_hash(font));
  }
}

TEST(ExampleOps, BetweenThemTheExamplesUseEveryOp) {
  EXPECT_THAT(unused_ops<pxops::Document>(".pxop"), testing::IsEmpty());
  EXPECT_THAT(unused_ops<mxops::Document>(".mxop"), testing::IsEmpty());
  EXPECT_THAT(unused_ops<sxops::Document>(".sxop"), testing::IsEmpty());
  // The two fonts are the bases that `use FONT` names, so each stands on its own.
  const std::size_t use_font = txops::Op(txops::op::UseFont{}).index();
  EXPECT_THAT(unused_ops<txops::Document>(".txop"), testing::ElementsAre(use_font));
}

// The opposite case, an example without a held hash, is caught by hold. The count also notices a
// path listed twice, since the map would keep only one of the two rows.
TEST(ExampleOps, EveryHeldHashBelongsToAnExample) {
  for (const auto& [path, hash] : held_hashes) {
    EXPECT_NO_THROW(builtin::file(path)) << path;
  }
  EXPECT_EQ(held_hashes.size(), 25u);
}

}  // namespace
}  // namespace quorvane::test
