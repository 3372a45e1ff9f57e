// Texts that nobody would write: good sounds with bytes, words and lines changed at random.
// Whatever comes of them must compile and render, and their .sxob must play the same bits.
#include <builtin/files.h>
#include <optext/changed_text.h>
#include <optext/utf8.h>
#include <sxops/binary.h>

#include <random>
#include <set>

#include "support.h"

namespace sxops {
namespace {

constexpr std::uint32_t rate = 1000;

constexpr std::string_view words[] = {
    "{",    "}",     "~",     " # ",   "|",    "off",    ".",    "-1",     "0",     "1e6",
    "-0",   "nan",   "600",   "601",   "1024", "C4",     "G9",   "group",  "place", "pattern",
    "play", "song",  "loop",  "fader", "bus",  "reverb", "echo", "chorus", "hold",  "env",
    "osc",  "times", "every", "pitch", "at",   "\r",     "\t",   "end"};

std::string changed(std::string text, std::mt19937& random) {
  return optext::testing::changed_text(std::move(text), words, random);
}

// A render holds together: one meter a group, two channels of one length, nothing past the cap.
void expect_sound(const Render& render, std::size_t groups) {
  ASSERT_EQ(render.meters.size(), groups);
  ASSERT_LE(render.size(), std::size_t{rate} * 600);
  ASSERT_EQ(render.right_or_left().size(), render.size());
}

// Leaves out the lines with problems until none is left, for a document that can be written.
Document without_problems(Document document) {
  for (std::set<std::size_t> wrong{0}; !wrong.empty();) {
    wrong.clear();
    for (const LineError& problem : compile(document).problems) wrong.insert(problem.line);
    for (auto line = wrong.rbegin(); line != wrong.rend(); ++line) {
      document.lines.erase(document.lines.begin() + static_cast<std::ptrdiff_t>(*line));
    }
  }
  return document;
}

// `cache` serves the renders of all the texts, which have most of their notes in common.
void expect_whole(const std::string& text, NoteCache& cache, bool with_every_prefix) {
  if (!optext::is_utf8(text)) return;  // a cut through a character; the editor never passes one
  SCOPED_TRACE(text);
  const Document document = Document::parse(text);
  ASSERT_EQ(Document::parse(document.text()), document);

  for (const std::size_t last : {document.lines.size(), document.lines.size() / 2}) {
    const Bank bank = compile(document, last);
    const std::vector<bool> first_silenced{true};
    expect_sound(bank.render(rate, first_silenced, cache, true), bank.groups.size());
    if (!bank.patterns.empty()) {
      const std::string& name = bank.patterns.back().name;
      expect_sound(*bank.render_pattern(name, rate, {}, cache, true), bank.groups.size());
    }
  }

  for (const DocLine& line : document.lines) {
    if (!line.op()) continue;
    Op op = *line.op();
    for (const DecimalField& field : op.decimal_fields()) *field.value = -2e6f;
    op.clamp();
    ASSERT_EQ(parse_op(optext::split_words(op.fmt())), op) << op.fmt();
  }

  const Document sound = without_problems(document);
  const auto bytes = binary::encode(sound);
  ASSERT_TRUE(bytes) << bytes.error();
  const auto read_back = binary::decode(*bytes);
  ASSERT_TRUE(read_back) << read_back.error();
  ASSERT_EQ(binary::encode(*read_back).value(), *bytes);
  // The one from the bytes starts from nothing.
  ASSERT_EQ(digest(compile(*read_back).render(rate)),
            digest(compile(sound).render(rate, {}, cache, false)));
  if (!with_every_prefix) return;
  for (std::size_t size = 0; size < bytes->size(); ++size) {
    if (const auto prefix = binary::decode(std::span(*bytes).first(size))) compile(*prefix);
  }
}

TEST(AnyText, CompilesAndRendersAndItsSxobPlaysTheSame) {
  std::vector<std::string_view> sources = builtin::documents("sxop");
  sources.push_back(every_op);

  std::mt19937 random(4);
  NoteCache cache(std::size_t{1} << 26);
  for (int i = 0; i < 64; ++i) {
    const std::string text = changed(std::string(sources[random() % sources.size()]), random);
    expect_whole(text, cache, i % 8 == 0);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace sxops
