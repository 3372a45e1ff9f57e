// Compilation, and the flattening of songs.
#include "song.h"
#include "support.h"

namespace sxops {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The song must be the last step of the top level, or `std::get` throws. The reference points into
// what the bank holds, so the bank must outlive it.
const Song& song_of(const Bank& bank) {
  return *std::get<std::shared_ptr<const Song>>(bank.top.steps.back().action);
}

// The notes of a song over the groups a and b, as "start+length instrument note volume".
std::string notes_of(std::string_view patterns) {
  // The two groups are empty because only the events are looked at, not the sound. They take the
  // first four lines of the text.
  const Bank bank = compile_str("group a\n}\ngroup b\n}\n" + std::string(patterns)).value();
  std::vector<std::string> notes;
  for (const NoteEvent& event : song_of(bank).events) {
    notes.push_back(optext::format("{}+{} {} {} {}", event.start, event.length,
                                   bank.groups[event.instrument].name, note_name(event.note),
                                   event.volume));
  }
  return optext::join(notes, ", ");
}

// `count` blocks n0, n1, ...; each but the first holds `body`, with {0} as the block before it.
std::string chain(std::string_view opener, int count, std::string_view body) {
  // A body that plays the block before it twice doubles the work with each block, so a short text
  // can ask for a huge sound. The tests' line numbers follow from the lines in `body`, which the
  // first block lacks.
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += optext::format(fmt::runtime(opener), optext::format("n{}", i));
    if (i > 0) text += optext::format(fmt::runtime(body), optext::format("n{}", i - 1));
    text += "}\n";
  }
  return text;
}

// A refused `pattern` or `group` line opens nothing, so the first `}` after them closes g. The
// last line is off, yet its bad op is reported. The missing `}` of p is known only at the end, so
// it comes last although its line is earlier.
TEST(Compile, RefusesOpsOutOfPlace) {
  EXPECT_THAT(
      problems_of(
          "}\nplay p\n0\ngroup g\ntempo 90\npattern x 1\nfader g 0\nbus chorus\nsong p\nsxop 1\n}\n"
          "pattern p 4\nhold 1\ngain 1\nplace g\ngroup y\nsxop 2\n~ osc bogus\n"),
      ElementsAre("line 1: } without a group or pattern",
                  "line 2: play belongs in a pattern (a sound is mixed in with place)",
                  "line 3: a row belongs in a pattern", "line 5: tempo belongs at the top level",
                  "line 6: groups and patterns do not nest: close the group before with }",
                  "line 7: fader belongs at the top level, with the mix",
                  "line 8: bus belongs at the top level, with the mix",
                  "line 9: song belongs at the top level",
                  "line 13: only rows and play go in a pattern",
                  "line 14: only rows and play go in a pattern",
                  "line 15: only rows and play go in a pattern",
                  "line 16: groups and patterns do not nest: close the pattern before with }",
                  "line 17: this is SXOP version 2; this reader knows version 1",
                  R"(line 18: osc: "bogus" is not sine, square, saw or triangle)",
                  "line 12: pattern p has no closing }"));
}

TEST(Compile, ChecksNamesAndRows) {
  // Faders may stand above the group they name, as the first line does, so they are matched after
  // all other lines and their problems come last. Patterns and groups share one set of names,
  // which is why group p is refused.
  const Bank bank = bank_of(
      "fader g -3\nfader g 0\nfader p 0\ngroup g\nplace g\nplace later\n}\n"
      "pattern q 1\n}\npattern p 16\nplay p\nplay g\nplay q at 16\n16\n8\n0\n4\n8\n1 C4 g | C4 "
      "q\n}\n"
      "group p\ngain 2\n}\nsong p g\ngroup later\n}\n");
  EXPECT_THAT(
      texts(bank.problems),
      ElementsAre(R"(line 5: group "g" cannot play itself)",
                  R"(line 6: no group named "later" above this line)",
                  R"(line 11: pattern "p" cannot play itself)",
                  R"(line 12: no pattern named "g" above this line)",
                  "line 13: play at row 16 is past the pattern's last (15)",
                  "line 14: row 16 is past the pattern's last (15)",
                  "line 18: row 8 is already written",
                  R"(line 19: no group named "q" above this line)",
                  R"(line 21: "p" is already defined)", "line 23: } without a group or pattern",
                  R"(line 24: no pattern named "g" above this line)",
                  "line 2: g already has a fader, on line 1",
                  R"(line 3: no sound named "p" for this fader)"));
  EXPECT_EQ(bank.groups[0].fader->db, -3.0f);
  EXPECT_EQ(bank.top.steps.size(), 1u);  // the refused group's `gain`
  const auto row = [](unsigned number) { return testing::Field(&PatternRow::row, number); };
  // Rows are kept in order of their number, not as written, and the second row 8 is dropped.
  EXPECT_THAT(bank.patterns[1].rows, ElementsAre(row(0), row(4), row(8)));
  // The row with the unknown group is refused whole, so its two cells do not widen the pattern.
  EXPECT_EQ(bank.patterns[1].channels, 0u);
}

TEST(Compile, StopsAtALineAndSkipsWhatIsOff) {
  // Everything between the group that is off and its `~ }` is skipped, even a line that does not
  // read. The later `~ }` has no such group to close and leaves lead open, so `gain 2` still goes
  // into it.
  const Document document =
      Document::parse("~ group x\noops\n~ }\ngroup lead\ngain 1\n~ }\ngain 2\n");
  const Bank part = compile(document, 5);
  EXPECT_THAT(part.problems, IsEmpty());
  // Stopping inside a group leaves it open without a problem, and tells which one it is.
  EXPECT_EQ(part.open_group, 0u);
  EXPECT_EQ(part.groups[0].steps.size(), 1u);
  const Bank whole = compile(document);
  EXPECT_THAT(texts(whole.problems), ElementsAre("line 4: group lead has no closing }"));
  EXPECT_EQ(whole.groups[0].steps.size(), 2u);
}

TEST(Compile, PatternsAndSongsTakeTheTempoAboveThem) {
  const Bank bank = bank_of("pattern a 16\n}\npattern b 8\n}\ntempo 60 rows 2\nsong a b loop 1\n");
  // Each row lasts 0.125 seconds at the default tempo, and 0.5 at 60 beats of two rows. The song
  // goes by the tempo above itself, not those above its patterns: the loop starts after the 16
  // rows of a, at 8 seconds, and ends after all 24, at 12.
  EXPECT_EQ(bank.patterns[0].seconds_per_row, 0.125);
  EXPECT_EQ(song_of(bank).seconds_per_row, 0.5);
  EXPECT_EQ(bank.render(1000).looped, (Loop{8000, 12000}));
}

TEST(Song, NotesLastUntilTheNextEventOnTheirChannel) {
  // `off` ends C4 after two rows. D4 meets no event on its channel, so it runs on through the
  // second pattern to row 8. E4 names no instrument and takes a, the last one in its channel, even
  // across the `off` and the change of pattern.
  EXPECT_EQ(notes_of("pattern p 4\n0 C4 a | D4 b v50\n2 off\n}\npattern q 4\n1 E4\n}\nsong p q\n"),
            "0+2 a C4 1, 0+8 b D4 0.5, 5+3 a E4 1");
}

TEST(Song, PhrasesAreCutByTheirRepeatsAndTheirParent) {
  // The phrase has 4 rows but starts again every 2, so the first two playings are cut to 2 rows
  // and only the last has its full length.
  EXPECT_EQ(notes_of("pattern h 4\n0 C4 a\n}\npattern p 8\nplay h times 3 every 2\n}\nsong p\n"),
            "0+2 a C4 1, 2+2 a C4 1, 4+4 a C4 1");
  // Only two rows of p are left at row 6: C4 is cut to them, D4 would fall on row 9, and the other
  // repeats start past the end. G4 is on the parent's own channel, so the phrase does not stop it.
  EXPECT_EQ(
      notes_of(
          "pattern h 4\n0 C4 a\n3 D4\n}\npattern p 8\n0 G4 b\nplay h at 6 times 9\n}\nsong p\n"),
      "0+8 b G4 1, 6+2 a C4 1");
}

TEST(Song, NestedPhrasesCombineAndSortByTheirNotes) {
  // Pitches add and gains multiply down the nesting: 5 + 7 lifts C4 to C5, and 0.5 * 0.5 gives
  // 0.25, halved again by v50. Notes that start together are ordered by what they are, not as
  // written, so the quieter one from the second channel comes first.
  EXPECT_EQ(notes_of("pattern h 1\n0 C4 a | C4 a v50\n}\npattern m 2\nplay h pitch 7 gain 0.5\n}\n"
                     "pattern p 2\n0 C3 b\nplay m pitch 5 gain 0.5\n}\nsong p\n"),
            "0+1 a C5 0.125, 0+1 a C5 0.25, 0+2 b C3 1");
}

TEST(Song, ReportsEachBadNoteOnce) {
  // The phrase is played twelve times over the two songs, yet each bad row gives one problem, at
  // its own line. G9 is note 127, the highest, so one semitone more is out of range.
  EXPECT_THAT(
      problems_of(
          "group a\n}\npattern h 4\n0 . | C4\n3 G9 a\n}\npattern p 16\nplay h times 4 pitch 1\n}\n"
          "song p p\nsong p\n"),
      ElementsAre("line 4: row 0, channel 2: the note has no instrument (name one here or above it "
                  "in the channel)",
                  "line 5: row 3, channel 1: G9 +1 semitones is out of range"));
}

TEST(Limits, SongLength) {
  // Exactly 600 seconds is still allowed.
  EXPECT_THAT(problems_of("tempo 60 rows 1\npattern p 600\n}\nsong p\n"), IsEmpty());
  // Two rows a second make 1201 rows last 600.5 seconds, which the message shows in whole seconds.
  EXPECT_THAT(problems_of("tempo 60 rows 2\npattern p 600\n}\npattern q 1\n}\nsong p p q\n"),
              ElementsAre("line 6: the song is 600 seconds, longer than 600"));
  const std::vector<Pattern> patterns = {{.row_count = 1024}};
  // 4194304 patterns of 1024 rows are 2^32 rows, which a 32-bit sum would take for 0 and let
  // through.
  const std::vector<std::size_t> rows_wrap_32_bits(4194304, 0);
  EXPECT_EQ(flatten_song(patterns, rows_wrap_32_bits, std::nullopt, 0.125).error(),
            "the song is 536870912 seconds, longer than 600");
}

TEST(Limits, SongNotesAndPhrases) {
  // Each pattern plays the one before it twice, so the last asks for 2^59 phrases at the bottom.
  // The test ends only if the count stops the walk early.
  EXPECT_THAT(problems_of(chain("pattern {} 1\n", 60, "play {0}\nplay {0}\n") + "song n59\n"),
              ElementsAre("line 239: the song has more than 1048576 phrases"));
  // No row here starts a note, yet the limit on notes refuses the song, since it is tested by
  // rows.
  EXPECT_THAT(
      problems_of("pattern a 4\n0 off\n1\n2\n3\n}\npattern b 1024\nplay a times 1024 every 1\n}\n"
                  "pattern c 1024\nplay b times 300 every 1\n}\nsong c\n"),
      ElementsAre("line 13: the song has more than 1048576 notes"));
  // A play that starts past its window is not followed, however much lies below it.
  EXPECT_THAT(
      problems_of(chain("pattern {} 2\n", 60, "play {0} at 1\nplay {0} at 1\n") + "song n59\n"),
      IsEmpty());
}

TEST(Limits, SongCells) {
  // Each `a` in a song reads 65536 cells, in too few rows to come near the limit on notes.
  const std::string patterns = "tempo 1000 rows 64\npattern wide 1\n0 ." + std::string(63, '|') +
                               "\n}\npattern a 1024\nplay wide times 1024\n}\n";
  // 32 times 65536 is 2097152 cells, so two such songs reach the limit exactly and pass. The 64
  // cells of the third song are then too many, which shows that the count carries over from song
  // to song.
  std::string half_of_the_limit = "song";
  for (int i = 0; i < 32; ++i) half_of_the_limit += " a";
  half_of_the_limit += '\n';
  EXPECT_THAT(problems_of(patterns + half_of_the_limit + half_of_the_limit + "song wide\n"),
              ElementsAre("line 10: the songs play more than 4194304 cells in all"));
}

TEST(Limits, Nesting) {
  // n256 has 256 places below it and may still be placed from the top level. Placing it in n257
  // would make 257, so only that line is refused. Patterns and phrases follow the same rule.
  EXPECT_THAT(problems_of(chain("group {}\n", 258, "place {}\n") + "place n256\n"),
              ElementsAre("line 772: places nest at most 256 deep"));
  EXPECT_THAT(problems_of(chain("pattern {} 1\n", 258, "play {}\n") + "song n256\n"),
              ElementsAre("line 772: phrases nest at most 256 deep"));
  // The count at least doubles with each block: n19 still fits, and the second place in n20 goes
  // over.
  EXPECT_THAT(problems_of(chain("group {}\n", 21, "place {0}\nplace {0} pitch 1\n")),
              ElementsAre(R"(line 81: group "n20" plays more than 1048576 notes)"));
}

// The top level plays no more than a group may, whether through places or through the groups
// that a song plays.
TEST(Limits, NotesOfTheWholeSound) {
  // n18 plays about half of what is allowed, so two of it fit and a third does not.
  const std::string half = chain("group {}\n", 19, "place {0}\nplace {0} pitch 1\n");
  EXPECT_THAT(problems_of(half + "place n18\nplace n18 pitch 1\n"), IsEmpty());
  EXPECT_THAT(problems_of(half + "place n18\nplace n18 pitch 1\nplace n18 pitch 2\n"),
              ElementsAre("line 77: the top level plays more than 1048576 notes"));
  // n13 is five doublings below n18, about 2^14 notes. Four of it in a pattern and 16 patterns
  // make 64 times that, which just fits; a 17th pattern does not.
  const std::string tune = "pattern p 4\n0 C4 n13\n1 D4\n2 E4\n3 F4\n}\n";
  EXPECT_THAT(problems_of(half + tune + "song p p p p p p p p p p p p p p p p\n"), IsEmpty());
  // The place after the song is over the limit too, but the top level is reported only once.
  EXPECT_THAT(problems_of(half + tune + "song p p p p p p p p p p p p p p p p p\nplace n1\n"),
              ElementsAre("line 81: the top level plays more than 1048576 notes"));
  // A pattern played alone is the whole sound.
  NoteCache cache;
  // Three notes of n18 are too many. The render still succeeds, but it is empty and carries the
  // problem as a notice at the pattern's line.
  const Render alone = bank_of(half + "pattern p 4\n0 C4 n18\n1 D4\n2 E4\n}\n")
                           .render_pattern("p", 1000, {}, cache, false)
                           .value();
  EXPECT_TRUE(alone.empty());
  EXPECT_THAT(texts(alone.notices),
              ElementsAre(R"(line 75: pattern "p" plays more than 1048576 notes)"));
}

TEST(Limits, ALongChainOfGroupsRenders) {
  // A place that would nest too deep is refused, and its group then starts a new chain with
  // nothing below it. So every 257th group, n257, n514 and so on, loses its place, and the rest
  // stays shallow enough to render.
  const Render render = bank_of(chain("group {}\nosc saw\nhold 0.01\n", 50000, "place {}\n") +
                                "place n256\nplace n49999\n")
                            .render(1000);
  // All the groups start together and last 0.01 seconds, which is 10 samples at this rate.
  EXPECT_EQ(render.size(), 10u);
  EXPECT_EQ(render.notices.size(), 49999u / 257);
}

}  // namespace
}  // namespace sxops
