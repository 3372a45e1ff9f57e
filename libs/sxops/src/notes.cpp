// Note names, pitches and tracker cells, read and written.
#include <optext/numbers.h>
#include <sxops/parse.h>

#include <algorithm>

#include "ranges.h"

namespace sxops {
namespace {

using optext::fail;

constexpr int octave = 12;
constexpr std::array<std::string_view, octave> sharp_names = {"C",  "C#", "D",  "D#", "E",  "F",
                                                              "F#", "G",  "G#", "A",  "A#", "B"};

// Both cases share one table through the remainder: 'c' is at place 9, and 9 % 7 = 2 picks
// semitone 0.
std::optional<int> letter_semitone(char letter) {
  constexpr std::array semitones_from_a = {9, 11, 0, 2, 4, 5, 7};
  const std::size_t place = std::string_view("ABCDEFGabcdefg").find(letter);
  if (place == std::string_view::npos) return std::nullopt;
  return semitones_from_a[place % semitones_from_a.size()];
}

// A dash only fills the column, as in C-4, which is the same note as C4.
std::optional<int> accidental(std::string_view sign) {
  if (sign.empty() || sign == "-") return 0;
  if (sign == "#") return 1;
  if (sign == "b") return -1;
  return std::nullopt;
}

// A lone "v" is no volume, and neither is "v2x", so both can still be instrument names.
bool is_volume(std::string_view word) {
  return word.size() > 1 && word.front() == 'v' &&
         std::ranges::all_of(word.substr(1), optext::is_ascii_digit);
}

// Instrument and volume may come in either order, each at most once. The volume test runs first,
// so a word such as v64 is never taken for an instrument.
Result<void> add_detail(Cell& cell, std::string_view word) {
  if (is_volume(word)) {
    const auto volume = optext::parse_integer<std::uint32_t>(word.substr(1));
    // The word is known to be all digits here, so this catches a number too large for 32 bits.
    if (!volume) return fail("\"{}\" is not a volume", word);
    if (*volume > max_volume || cell.volume) {
      return fail("\"{}\": a volume is v0 to v100, once", word);
    }
    cell.volume = static_cast<std::uint8_t>(*volume);
  } else if (cell.instrument || !optext::is_name(word)) {
    return fail("\"{}\" is not an instrument or a volume (v0–v100)", word);
  } else {
    cell.instrument = std::string(word);
  }
  return {};
}

}  // namespace

// Note 60 gives 60 % 12 = 0 and 60 / 12 - 1 = 4, so "C4". Only sharps are written: Bb2 is read as
// 46 and comes back as A#2.
std::string note_name(std::uint8_t note) {
  return optext::format("{}{}", sharp_names[note % octave], note / octave - 1);
}

// The octave is the one last digit, and what lies between it and the letter is the accidental. F#3
// is 12 * (3 + 1) + 5 + 1 = 54.
std::optional<std::uint8_t> parse_note(std::string_view word) {
  if (word.size() < 2 || !optext::is_ascii_digit(word.back())) return std::nullopt;
  const std::optional<int> semitone = letter_semitone(word.front());
  const std::optional<int> shift = accidental(word.substr(1, word.size() - 2));
  if (!semitone || !shift) return std::nullopt;
  const int note = octave * (word.back() - '0' + 1) + *semitone + *shift;
  // Checked after the shift, because an accidental can cross an octave: Cb4 is 59, the same as B3.
  if (note < lowest_note || note > highest_note) return std::nullopt;
  return static_cast<std::uint8_t>(note);
}

std::string Pitch::fmt() const {
  if (const auto* note = std::get_if<Note>(this)) return note_name(note->number);
  return optext::number_text(std::get<Hertz>(*this).value);
}

std::optional<Pitch> parse_pitch(std::string_view word) {
  if (const auto note = parse_note(word)) return Note{*note};
  const std::optional<float> hertz = optext::parse_float(word);
  // A NaN fails these comparisons and so is refused too.
  if (hertz && *hertz > 0.0f && *hertz <= range::hertz.highest) return Hertz{*hertz};
  return std::nullopt;
}

// Writes the instrument before the volume, whichever came first in the text. Empty and off cells
// are written without either.
std::string Cell::fmt() const {
  if (note.kind == CellKind::Empty) return ".";
  if (note.kind == CellKind::Off) return "off";
  std::string text = note_name(note.number);
  if (instrument) text += " " + *instrument;
  if (volume) text += " v" + std::to_string(*volume);
  return text;
}

// Blank text is an empty cell, just like ".", so a row may leave the space between two bars blank.
Result<Cell> parse_cell(std::string_view text) {
  const std::vector<std::string_view> words = optext::split_words(text);
  if (words.empty()) return Cell{};
  const std::string_view first = words.front();
  if (first == "." || first == "---" || first == "...") {
    if (words.size() > 1) return fail("an empty cell has nothing after it, not \"{}\"", words[1]);
    return Cell{};
  }
  if (first == "off" || first == "^^" || first == "===") {
    if (words.size() > 1) return fail("off takes nothing after it, not \"{}\"", words[1]);
    return Cell{CellNote::off()};
  }
  const std::optional<std::uint8_t> note = parse_note(first);
  if (!note) return fail("\"{}\" is not a note (C4, F#3, Bb2…), off, or . for nothing", first);
  Cell cell{CellNote::of(*note)};
  for (const std::string_view word : optext::Words(words).subspan(1)) {
    OPTEXT_CHECK(add_detail(cell, word));
  }
  return cell;
}

Result<std::vector<Cell>> parse_row(std::string_view text) {
  std::vector<Cell> cells;
  // The `<=` lets a trailing bar open one more cell: "C4|" has size 3, and the pass at start 3
  // adds an empty cell. Empty text likewise gives one empty cell.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t bar = std::min(text.find('|', start), text.size());
    OPTEXT_TRY(cells.emplace_back(), parse_cell(text.substr(start, bar - start)));
    start = bar + 1;
  }
  return cells;
}

}  // namespace sxops
