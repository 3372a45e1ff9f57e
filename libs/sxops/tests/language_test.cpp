// Parsing, canonical text and the inspector's fields.
#include <cmath>

#include "support.h"

namespace sxops {
namespace {

using Case = std::pair<std::string_view, std::string_view>;

// Gives the canonical text of a line that parses and the error text of one that does not, so the
// tables below can hold either outcome as a plain string. A case that expects one and gets the
// other fails with the unexpected text in view.
std::string canonical_or_message(std::string_view line) {
  const Result<Op> op = parse_op(optext::split_words(line));
  return op ? op->fmt() : op.error();
}

TEST(Parse, CanonicalTextIsAFixedPoint) {
  // The document is declared in the loop's own initialiser so that it outlives the walk over its
  // lines. Indentation is trimmed before comparing because it is not part of an op's text. Each
  // line of every_op must be spelled just as fmt writes it, so adding a blank line or a written
  // default there fails here.
  for (const Document document = Document::parse(every_op); const DocLine& line : document.lines) {
    EXPECT_EQ(canonical_or_message(line.text), optext::trim(line.text));
  }
}

// Values out of range are pulled to a limit, not refused: in env 0 1 2 3 curve 99 the sustain
// becomes 1 and the curve 16. Of a repeated option the last wins, so gain 2 gain 3 leaves gain 3.
// In the last case a doubled bar and a closing bar each make an empty cell, --- is empty too, ^^
// is off, and the bare v is an instrument, as a volume needs digits.
TEST(Parse, DropsDefaultsAndClampsValues) {
  constexpr Case cases[] = {
      {"osc sine c-4 gain 1 duty 0.5", "osc sine C4"},
      {"osc saw Bb2 fm 2 3 gain 2 gain 3 to 440.0", "osc saw A#2 to 440 gain 3 fm 2 3"},
      {"osc square duty 2 pan -3 detune 9999 vibrato 500 -5",
       "osc square duty 0.99 pan -1 detune 2400 vibrato 100 0"},
      {"tempo 120 rows +4", "tempo 120"},
      {"env 0 0.22 curve 3", "env 0 0.22"},
      {"env 0 1 2 3 curve 99", "env 0 1 1 3 curve 16"},
      {"filter lowpass 1e3 q 0.70710677", "filter lowpass 1000"},
      {"gain 1e-7", "gain 0.0000001"},
      {"gain -0", "gain -0"},
      {"crush 0", "crush 1"},
      {"echo 0.3 2 mix 0.5", "echo 0.3 0.95"},
      {"normalize 7", "normalize"},
      {"group lead", "group lead {"},
      {"end", "}"},
      {"play hats pitch +-3 times 1", "play hats pitch -3"},
      {"fader lead ++20", "fader lead 12"},
      {"fader lead off reverb 0.2", "fader lead off reverb 0.2"},
      {"bus reverb 0.5 damp 0.4", "bus reverb 0.5"},
      {"bus chorus rate 0.8 depth 99", "bus chorus depth 50"},
      {"song loop 0 a loop 1 b", "song a b loop 1"},
      {"007 C4 v60 kick|| ^^ | --- | bb3 v |", "7 C4 kick v60 | . | off | . | A#3 v | ."},
  };
  for (const auto& [line, canonical] : cases) EXPECT_EQ(canonical_or_message(line), canonical);
}

// Several limits are tried one step outside: a seed of 4294967296 is one more than 32 bits hold,
// and row 1024 is refused because rows count from 0. Other cases use a word that is good
// elsewhere, such as mix, which the echo op takes and the echo bus does not.
TEST(Parse, SaysWhatIsWrong) {
  constexpr Case cases[] = {
      {"", "empty line"},
      {"Osc saw", R"(unknown op "Osc")"},
      {"group lead { x", R"(group: unexpected "x")"},
      {"bus echo 1 0.5 mix 1", R"(bus: unexpected "mix")"},
      {"env 0 1 0.5", "env: missing arguments (see the format reference)"},
      {"gain 0x10", R"(gain: "0x10" is not a number)"},
      {"gain 1e7", "gain: 1e7 is out of range"},
      {"osc sine fm 1 2 NaN", "osc: NaN is out of range"},
      {"echo 700 0.5", "echo: 700 seconds is not 0 to 600"},
      {"filter lowpass 0", "filter: 0 must be above 0"},
      {"noise pink seed 4294967296", R"(noise: "4294967296" is not a whole number)"},
      {"tempo 120 rows 65", "tempo: 65 is more than 64"},
      {"place 9a", R"(place: "9a" is not a name (a letter, then letters, digits, _ or -))"},
      {"osc saw to 100001", R"(osc: "100001" is not a pitch: hertz or a note (A4, C#3))"},
      {"osc sine 0 gain 1", R"(osc: "0" is not one of its options)"},
      {"osc sine gain 1 loud", R"(osc: "loud" is not one of its options)"},
      {"tempo 0.5", "tempo: 1 to 1000 beats a minute"},
      {"tempo 120 rows 0", "tempo: rows is at least 1"},
      {"osc pulse", R"(osc: "pulse" is not sine, square, saw or triangle)"},
      {"osc sine phase 1", "osc: a phase is 0 to 1 (turns)"},
      {"osc sine fm 0 1", "osc: an fm ratio is above 0"},
      {"noise blue", R"(noise: "blue" is not white, pink or brown)"},
      {"filter notch 1", R"(filter: "notch" is not lowpass, highpass or bandpass)"},
      {"echo 0 0.5", "echo: the delay is above 0"},
      {"bus echo 0 0.5", "bus echo: the delay is above 0"},
      {"bus delay", R"(bus: "delay" is not reverb, echo or chorus)"},
      {"pattern p 0", "pattern: at least 1 row"},
      {"place a note 440", R"(place: "440" is not a note)"},
      {"play a times 0", "play: times is at least 1"},
      {"play a every 0", "play: every is at least 1 row"},
      {"play a pitch 97", R"(play: pitch is whole semitones, -96 to 96, not "97")"},
      {"fader a inf", R"(fader: "inf" is not decibels (-60 to 12) or off)"},
      {"song a 1", R"(song: "1" is not a pattern's name)"},
      {"song a b loop 2", "song: loop 2 is past its last position (1)"},
      {"song loop 1", "song: name the patterns it plays, in order"},
      {"99999999999 C4", "row 99999999999 is too large"},
      {"1024 C4", "row 1024: a pattern has at most 1024 rows"},
      {"0 H4", R"(row 0: "H4" is not a note (C4, F#3, Bb2…), off, or . for nothing)"},
      {"0 C4 v99999999999", R"(row 0: "v99999999999" is not a volume)"},
      {"0 C4 v60 v70", R"(row 0: "v70": a volume is v0 to v100, once)"},
      {"0 C4 a b", R"(row 0: "b" is not an instrument or a volume (v0–v100))"},
      {"0 . C4", R"(row 0: an empty cell has nothing after it, not "C4")"},
      {"0 === a", R"(row 0: off takes nothing after it, not "a")"},
  };
  for (const auto& [line, message] : cases) EXPECT_EQ(canonical_or_message(line), message);
  // Bars separate cells, so 63 of them make 64 cells, the most a row may have. One more bar would
  // make a 65th, which the next line expects to be refused.
  EXPECT_EQ(op_of("0 " + std::string(63, '|')).as<op::Row>()->cells.size(), 64u);
  EXPECT_EQ(canonical_or_message("0 " + std::string(64, '|')), "row 0: at most 64 channels");
}

TEST(Parse, NoteNames) {
  // The counter has eight bits, so this loop ends only while highest_note is below 255.
  for (std::uint8_t note = lowest_note; note <= highest_note; ++note) {
    EXPECT_EQ(parse_note(note_name(note)), note);
  }
  // The dash in C-4 is a spacer, not a minus sign, and B#3 is 59 + 1, the same key as C4.
  for (const char* c4 : {"C4", "c4", "C-4", "B#3"}) EXPECT_EQ(parse_note(c4), 60) << c4;
  // Counting twelve notes an octave from C4 at 60, Cb0 would be 11 and G#9 128, both refused. DB4
  // fails because a flat is a small b, though the note letter itself may have either case.
  for (const char* word : {"Cb0", "G#9", "C10", "H4", "Bb", "C#", "DB4", "C##4", "4", ""}) {
    EXPECT_EQ(parse_note(word), std::nullopt) << word;
  }
}

TEST(Document, MinifiesToTheOpsInEffect) {
  // Row 0 of pattern p is not turned off itself, but it goes with the block whose opening line is.
  // The # inside C#4 belongs to the note, while the one after a space starts a comment.
  const Document document = Document::parse(
      "# title\n\ngroup a {\n  osc saw C#4 # bright\n  ~ gain 2\n  oops\n}\n"
      "~pattern p 4 {\n0 C4 a\n~ }\npattern q 4 {\nend\n");
  EXPECT_EQ(document.minified(), "group a\nosc saw C#4\n}\npattern q 4\n}\n");
}

TEST(Document, IndentsBlocksEvenWhenTurnedOff) {
  Document document = Document::parse("}\n~group a\n    osc saw   # x\n~ }\n pattern p 1\n0\n");
  // Lines count from 0 here, so 2 is the osc line. The second call asks for the closing brace to
  // be turned on, gets false, and leaves it off, as the text below shows.
  EXPECT_TRUE(document.set_off(2, true));
  EXPECT_FALSE(document.set_off(3, false));
  document.reindent();
  EXPECT_EQ(document.text(), "}\n~group a\n  ~ osc saw # x\n~ }\npattern p 1\n  0\n");
}

// An option adds its fields when it is present, and a value that is not a number has none: curve
// exp gives no curve field, a fader that is off no level, and the note C4 no hz. Decimal fields
// are listed before whole ones, so pitch comes last for a fader.
TEST(Fields, FollowTheFormOfTheOp) {
  constexpr Case cases[] = {
      {"osc saw C4", "gain, detune, pan"},
      {"osc square 1 to 2 over 1 vibrato 1 2 fm 2 3 1",
       "hz, to hz, over, gain, duty, detune, pan, vibrato hz, vibrato cents, fm ratio, fm index, "
       "fm index to"},
      {"env 0 1 curve exp", "attack, decay"},
      {"env 0 1 0.5 1", "attack, decay, sustain, release, curve"},
      {"fader kick off", "pan, reverb, echo, chorus, pitch"},
      {"bus chorus", "rate, depth ms, delay ms"},
      {"tempo 120", "bpm, rows a beat"},
      {"play a every 2", "gain, at row, times"},
      {"song a", ""},
  };
  for (const auto& [line, expected] : cases) {
    // The op is a named, changeable copy because each field points at a value inside it.
    Op op = op_of(line);
    std::vector<std::string_view> labels;
    for (const DecimalField& field : op.decimal_fields()) labels.push_back(field.label);
    for (const WholeField& field : op.whole_fields()) labels.push_back(field.label);
    EXPECT_EQ(optext::join(labels, ", "), expected);
  }
}

TEST(Fields, AnyClampedEditReadsBackUnchanged) {
  for (const Document document = Document::parse(every_op); const DocLine& line : document.lines) {
    // Only 2000000 is above zero, so it sets whole fields to their highest value and the other
    // three edits set them to their lowest. Minus infinity stands for an edit that has no readable
    // text until clamp has dealt with it.
    for (const float edit : {-INFINITY, -5.0f, 0.0f, 2000000.0f}) {
      // Each edit starts from a fresh copy, so what one edit leaves behind cannot hide a failure
      // of the next.
      Op op = *line.op();
      for (const DecimalField& field : op.decimal_fields()) *field.value = edit;
      for (const WholeField& field : op.whole_fields())
        *field.value = edit > 0 ? field.highest : field.lowest;
      op.clamp();
      EXPECT_TRUE(parse_op(optext::split_words(op.fmt())) == op) << op.fmt();
    }
  }
}

}  // namespace
}  // namespace sxops
