// The op parser: one function a keyword.
#include <optext/numbers.h>
#include <sxops/parse.h>

#include <algorithm>
#include <cmath>

#include "args.h"

namespace sxops {
namespace {

using optext::fail;

// The minimum is for a word of nothing but plus signs, where the search finds no place and
// `substr` would throw. "+3" becomes "3", and "++" becomes an empty word.
std::string_view without_plus_signs(std::string_view word) {
  return word.substr(std::min(word.find_first_not_of('+'), word.size()));
}

Op read_tempo(Args& args) {
  op::Tempo tempo{args.number()};
  args.require(range::bpm.contains(tempo.bpm), "tempo: 1 to 1000 beats a minute");
  args.options([&] {
    if (args.accept("rows")) tempo.rows = args.count(max_rows_per_beat, "rows is at least 1");
  });
  return tempo;
}

// A full turn is refused rather than wrapped. The oscillator starts from this value and takes off
// at most one turn a sample, so it must begin below 1.
float read_phase(Args& args) {
  const float phase = args.number();
  args.require(phase >= 0.0f && phase < 1.0f, "osc: a phase is 0 to 1 (turns)");
  return phase;
}

// The braces matter: they fix the reading order as rate, then depth. Arguments of an ordinary call
// could be read in either order.
Vibrato read_vibrato(Args& args) {
  return {args.clamped(range::wobble_rate), args.clamped(range::vibrato_depth)};
}

Fm read_fm(Args& args) {
  Fm fm{args.number(), args.number()};
  args.require(fm.ratio > 0.0f, "osc: an fm ratio is above 0");
  // The third number is optional. With it, the depth moves from `index` to `index2` over the
  // length of the sound; without it, the depth stays at `index`.
  if (args.at_number()) fm.index2 = args.number();
  return fm;
}

Op read_osc(Args& args) {
  op::Osc osc{args.choice<Wave>(wave_words, "sine, square, saw or triangle")};
  // The pitch is optional, so the word is only looked at here and taken once it has parsed. In
  // "osc sine gain 0.5" the word "gain" is no pitch and stays for the options. An oscillator
  // without a pitch plays middle C.
  osc.pitch = parse_pitch(args.peek().value_or(""));
  if (osc.pitch) args.next();
  args.options([&] {
    if (args.accept("to")) osc.to = args.pitch();
    // Has an effect only along with `to`. A glide without `over` lasts the whole length of the
    // sound.
    if (args.accept("over")) osc.over = args.seconds();
    if (args.accept("gain")) osc.gain = args.number();
    if (args.accept("duty")) osc.duty = args.clamped(range::duty);
    if (args.accept("phase")) osc.phase = read_phase(args);
    if (args.accept("pan")) osc.pan = args.clamped(range::pan);
    if (args.accept("detune")) osc.detune = args.clamped(range::detune);
    if (args.accept("vibrato")) osc.vibrato = read_vibrato(args);
    if (args.accept("fm")) osc.fm = read_fm(args);
  });
  return osc;
}

Op read_noise(Args& args) {
  op::Noise noise{args.choice<NoiseKind>(noise_words, "white, pink or brown")};
  args.options([&] {
    if (args.accept("gain")) noise.gain = args.number();
    if (args.accept("seed")) noise.seed = args.whole();
    // With a rate, each noise value is held: 12000 at 48000 samples a second repeats each one for
    // four samples. Without it, every sample gets its own.
    if (args.accept("rate")) noise.rate = args.positive();
  });
  return noise;
}

Op read_env(Args& args) {
  op::Env env{args.seconds(), args.seconds()};
  // A third number commits the line to a fourth: the sustain level comes with a time in seconds.
  if (args.at_number()) env.sustain = Sustain{args.clamped(range::unit), args.seconds()};
  args.options([&] {
    if (args.accept("curve")) {
      env.curve = args.accept("exp") ? Curve::exp() : Curve{args.clamped(range::curve)};
    }
  });
  return env;
}

Op read_filter(Args& args) {
  op::Filter filter{args.choice<FilterKind>(filter_words, "lowpass, highpass or bandpass"),
                    args.positive()};
  args.options([&] {
    if (args.accept("to")) filter.to = args.positive();
    if (args.accept("over")) filter.over = args.seconds();
    if (args.accept("q")) filter.q = args.clamped(range::q);
  });
  return filter;
}

Op read_crush(Args& args) {
  // 0 is raised to 1 instead of being refused.
  op::Crush crush{std::max(args.whole(max_crush_bits), 1u)};
  args.options([&] {
    if (args.accept("rate")) crush.rate = args.positive();
  });
  return crush;
}

// The arguments that `echo` and `bus echo` share; `subject` opens the message.
template <class Echo>
Echo read_delay_and_feedback(Args& args, std::string_view subject) {
  const float delay = args.seconds();
  args.require(delay > 0.0f, "{}: the delay is above 0", subject);
  return {delay, args.clamped(range::feedback)};
}

Op read_echo(Args& args) {
  auto echo = read_delay_and_feedback<op::Echo>(args, "echo");
  args.options([&] {
    if (args.accept("mix")) echo.mix = args.clamped(range::unit);
  });
  return echo;
}

Op read_reverb(Args& args) {
  op::Reverb reverb{args.clamped(range::unit)};
  args.options([&] {
    if (args.accept("mix")) reverb.mix = args.clamped(range::unit);
    if (args.accept("damp")) reverb.damp = args.clamped(range::unit);
  });
  return reverb;
}

// Takes the effect already filled in, so that `chorus` can pass its leading amount and `bus
// chorus` plain defaults. Options overwrite only the fields they name.
template <class Chorus>
Chorus with_chorus_options(Args& args, Chorus chorus) {
  args.options([&] {
    if (args.accept("rate")) chorus.rate = args.clamped(range::chorus_rate);
    if (args.accept("depth")) chorus.depth = args.clamped(range::chorus_depth);
    if (args.accept("delay")) chorus.delay = args.clamped(range::chorus_delay);
  });
  return chorus;
}

// The brace is optional, and its absence is not reported. The body is not read here: its lines are
// parsed one by one as ops of their own.
Op read_group(Args& args) {
  op::Group group{args.name()};
  args.accept("{");
  return group;
}

Op read_pattern(Args& args) {
  op::Pattern pattern{args.name(), args.count(max_rows, "at least 1 row")};
  args.accept("{");
  return pattern;
}

// Reads with `parse_note`, so a frequency, which `osc` takes as a pitch, is refused here.
std::optional<std::uint8_t> read_note(Args& args) {
  const std::string_view word = args.word();
  const std::optional<std::uint8_t> note = parse_note(word);
  args.require(note.has_value(), "place: \"{}\" is not a note", word);
  return note;
}

Op read_place(Args& args) {
  op::Place place{args.name()};
  args.options([&] {
    if (args.accept("at")) place.at = args.seconds();
    if (args.accept("note")) place.note = read_note(args);
    if (args.accept("pitch")) place.pitch = args.clamped(range::transpose);
    if (args.accept("gain")) place.gain = args.number();
    if (args.accept("hold")) place.hold = args.seconds();
    if (args.accept("pan")) place.pan = args.clamped(range::pan);
  });
  return place;
}

// Unlike the pitch of `place`, a value out of range is an error and is not clamped. "+7" gives 7,
// while "1.5" fails as it is no integer. The fallback avoids reading an empty optional.
std::int32_t read_whole_semitones(Args& args) {
  const std::string_view word = args.word();
  const auto semitones = optext::parse_integer<std::int32_t>(without_plus_signs(word));
  args.require(semitones && range::transpose.contains(static_cast<float>(*semitones)),
               "play: pitch is whole semitones, -96 to 96, not \"{}\"", word);
  return semitones.value_or(0);
}

Op read_play(Args& args) {
  op::Play play{args.name()};
  args.options([&] {
    // Time counts in rows here, where `place` takes seconds. Rows are numbered from 0, so the last
    // is one below the maximum.
    if (args.accept("at")) play.at = args.whole(max_rows - 1);
    if (args.accept("times")) play.times = args.count(max_rows, "times is at least 1");
    if (args.accept("every")) play.every = args.count(max_rows, "every is at least 1 row");
    if (args.accept("pitch")) play.pitch = read_whole_semitones(args);
    if (args.accept("gain")) play.gain = args.number();
  });
  return play;
}

// "off" is tried before any number. A finite level out of range is clamped, so 20 becomes 12, but
// an infinity or a NaN is an error.
float read_decibels(Args& args) {
  if (args.accept("off")) return Strip::off;
  const std::string_view word = args.word();
  const std::optional<float> db = optext::parse_float(without_plus_signs(word));
  args.require(db && std::isfinite(*db), "fader: \"{}\" is not decibels (-60 to 12) or off", word);
  return range::fader_db.clamp(db.value_or(0.0f));
}

Op read_fader(Args& args) {
  op::Fader fader{args.name(), {read_decibels(args)}};
  Strip& strip = fader.strip;
  args.options([&] {
    if (args.accept("pan")) strip.pan = args.clamped(range::pan);
    if (args.accept("reverb")) strip.reverb = args.clamped(range::unit);
    if (args.accept("echo")) strip.echo = args.clamped(range::unit);
    if (args.accept("chorus")) strip.chorus = args.clamped(range::unit);
    if (args.accept("pitch")) strip.pitch = args.clamped(range::fader_pitch);
  });
  return fader;
}

Op read_bus(Args& args) {
  const auto kind = args.choice<BusKind>(bus_words, "reverb, echo or chorus");
  // Takes no options, so a "mix" after it is left over and `parse_op` reports it.
  if (kind == BusKind::Echo) return op::Bus{read_delay_and_feedback<EchoBus>(args, "bus echo")};
  if (kind == BusKind::Chorus) return op::Bus{with_chorus_options(args, ChorusBus{})};
  ReverbBus reverb{args.clamped(range::unit)};
  args.options([&] {
    if (args.accept("damp")) reverb.damp = args.clamped(range::unit);
  });
  return op::Bus{reverb};
}

// Any word but "loop" is a pattern's name, so a pattern called "loop" can't be listed here. The
// loop may stand before, between or after the names.
Op read_song(Args& args) {
  op::Song song;
  while (const auto word = args.next()) {
    if (*word == "loop") {
      song.loop = args.whole();
    } else {
      args.require(optext::is_name(*word), "song: \"{}\" is not a pattern's name", *word);
      song.patterns.emplace_back(*word);
    }
  }
  args.require(!song.patterns.empty(), "song: name the patterns it plays, in order");
  // Checked last, when the number of patterns is known. Positions count from 0, so three patterns
  // allow a loop of 0 to 2.
  if (song.loop && *song.loop >= song.patterns.size()) {
    args.fail("song: loop {} is past its last position ({})", *song.loop, song.patterns.size() - 1);
  }
  return song;
}

// Gives its result directly, without `Args`, since a row has no keyword and its cells have a
// grammar of their own.
Result<Op> read_row(std::string_view number, optext::Words cell_words) {
  const auto row = optext::parse_integer<std::uint32_t>(number);
  if (!row) return fail("row {} is too large", number);
  if (*row >= max_rows) return fail("row {}: a pattern has at most {} rows", *row, max_rows);
  // A row number alone stays a row without cells. Passing it on would give one empty cell, because
  // `parse_row` makes a cell even from empty text.
  if (cell_words.empty()) return op::Row{*row};
  Result<std::vector<Cell>> cells = parse_row(optext::join(cell_words, " "));
  if (!cells) return fail("row {}: {}", *row, cells.error());
  if (cells->size() > max_channels) return fail("row {}: at most {} channels", *row, max_channels);
  return op::Row{*row, std::move(*cells)};
}

struct Keyword {
  std::string_view word;
  // A plain function pointer, so a lambda in the table can't capture anything.
  Op (*read)(Args&);
};

// `parse_op` finds ops only through this table, so a new keyword needs an entry here. A word of
// digits alone would never be reached, as rows are split off first.
constexpr Keyword keywords[] = {
    {"sxop", [](Args& args) -> Op { return op::Version{args.whole()}; }},
    {"tempo", read_tempo},
    {"hold", [](Args& args) -> Op { return op::Hold{args.seconds()}; }},
    {"osc", read_osc},
    {"noise", read_noise},
    {"env", read_env},
    {"filter", read_filter},
    {"gain", [](Args& args) -> Op { return op::Gain{args.number()}; }},
    {"distort", [](Args& args) -> Op { return op::Distort{args.clamped(range::drive)}; }},
    {"crush", read_crush},
    {"echo", read_echo},
    {"reverb", read_reverb},
    {"tremolo",
     [](Args& args) -> Op {
       return op::Tremolo{args.clamped(range::wobble_rate), args.clamped(range::unit)};
     }},
    {"pan", [](Args& args) -> Op { return op::Pan{args.clamped(range::pan)}; }},
    {"chorus",
     [](Args& args) -> Op {
       return with_chorus_options(args, op::Chorus{args.clamped(range::unit)});
     }},
    {"normalize",
     [](Args& args) -> Op {
       // A bare "normalize" keeps the op's default level.
       return args.done() ? op::Normalize{} : op::Normalize{args.clamped(range::unit)};
     }},
    {"reverse", [](Args&) -> Op { return op::Reverse{}; }},
    {"group", read_group},
    {"pattern", read_pattern},
    {"}", [](Args&) -> Op { return op::End{}; }},
    {"end", [](Args&) -> Op { return op::End{}; }},
    {"place", read_place},
    {"play", read_play},
    {"fader", read_fader},
    {"bus", read_bus},
    {"song", read_song},
};

}  // namespace

// Parses one line by itself and knows nothing of the lines around it, so whether blocks are closed
// or names exist is not checked here.
Result<Op> parse_op(optext::Words words) {
  if (words.empty()) return fail("empty line");
  const std::string_view first = words.front();
  if (std::ranges::all_of(first, optext::is_ascii_digit)) return read_row(first, words.subspan(1));

  const auto* keyword = std::ranges::find(keywords, first, &Keyword::word);
  if (keyword == std::end(keywords)) return fail("unknown op \"{}\"", first);
  Args args(words);
  Op op = keyword->read(args);
  // Words that a reader leaves over become an error here, so no reader has to check for the end of
  // the line: "reverse now" fails on "now".
  if (const auto stray = args.peek()) args.fail("{}: unexpected \"{}\"", first, *stray);
  return args.result(std::move(op));
}

}  // namespace sxops
