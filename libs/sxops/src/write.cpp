// The canonical text of each op.
#include <optext/numbers.h>
#include <sxops/op.h>

#include <concepts>

namespace sxops {
namespace {

// Collects words with single blanks between them.
class Text {
 public:
  // The fold over the comma runs left to right, so words land in argument order. Each value picks
  // an `add` overload by its type.
  template <class... Values>
  Text& put(const Values&... values) {
    (add(values), ...);
    return *this;
  }

  // A named value, left out when it is absent or has its default.
  template <class T>
  Text& option(std::string_view name, const std::optional<T>& value) {
    return value ? put(name, *value) : *this;
  }
  // Equality decides, so -0 counts as a default of 0 and is left out.
  template <class T>
  Text& option(std::string_view name, const T& value, const T& usual) {
    return value != usual ? put(name, value) : *this;
  }

  // Moves the buffer out, so it can be called only on a `Text` that is given up.
  std::string take() && { return std::move(text_); }

 private:
  // The blank goes before a word, and only when something precedes it, so a line neither starts
  // nor ends with one of its own.
  void add(std::string_view word) {
    if (!text_.empty()) text_ += ' ';
    text_ += word;
  }
  void add(float value) { add(optext::number_text(value)); }
  void add(std::integral auto value) { add(std::to_string(value)); }
  void add(const Pitch& pitch) { add(pitch.fmt()); }
  // This and the next two go back through `put`, so a compound value becomes several words: rate 5
  // and depth 0.5 give "5 0.5".
  void add(const Vibrato& vibrato) { put(vibrato.rate, vibrato.depth); }
  void add(const Fm& fm) { put(fm.ratio, fm.index, fm.index2); }
  void add(const Sustain& sustain) { put(sustain.level, sustain.release); }
  // A curve without a power is the exponential one, which has a word instead of a number.
  void add(const Curve& curve) { curve.power ? add(*curve.power) : add("exp"); }
  template <class T>
  void add(const std::optional<T>& value) {
    // An absent value adds nothing, not even a blank.
    if (value) add(*value);
  }

  std::string text_;
};

// `words` is indexed by the enumerator's value, so its order must be that of the enum. Nothing
// here checks the range.
template <class Enum>
std::string_view word_of(const auto& words, Enum value) {
  return words[static_cast<std::size_t>(value)];
}

// There is one `write` for each op. Values that are placed by position come first and are written
// even at their defaults; named options follow in a fixed order, so that equal ops give equal
// text.
void write(Text& text, const op::Version& op) { text.put("sxop", op.version); }
void write(Text& text, const op::Hold& op) { text.put("hold", op.seconds); }
void write(Text& text, const op::Gain& op) { text.put("gain", op.gain); }
void write(Text& text, const op::Distort& op) { text.put("distort", op.drive); }
void write(Text& text, const op::Crush& op) { text.put("crush", op.bits).option("rate", op.rate); }
void write(Text& text, const op::Tremolo& op) { text.put("tremolo", op.rate, op.depth); }
void write(Text& text, const op::Pan& op) { text.put("pan", op.pan); }
void write(Text& text, const op::Reverse&) { text.put("reverse"); }
void write(Text& text, const op::Group& op) { text.put("group", op.name, "{"); }
void write(Text& text, const op::Pattern& op) { text.put("pattern", op.name, op.rows, "{"); }
void write(Text& text, const op::End&) { text.put("}"); }

void write(Text& text, const op::Tempo& op) {
  text.put("tempo", op.bpm).option("rows", op.rows, op::Tempo{}.rows);
}

void write(Text& text, const op::Osc& op) {
  // Defaults are read from a default-constructed op, not repeated as numbers, so a changed default
  // needs no edit here.
  constexpr op::Osc usual;
  text.put("osc", word_of(wave_words, op.wave), op.pitch)
      .option("to", op.to)
      .option("over", op.over)
      .option("gain", op.gain, usual.gain)
      .option("duty", op.duty, usual.duty)
      .option("phase", op.phase, usual.phase)
      .option("pan", op.pan, usual.pan)
      .option("detune", op.detune, usual.detune)
      .option("vibrato", op.vibrato)
      .option("fm", op.fm);
}

void write(Text& text, const op::Noise& op) {
  constexpr op::Noise usual;
  text.put("noise", word_of(noise_words, op.kind))
      .option("gain", op.gain, usual.gain)
      .option("seed", op.seed, usual.seed)
      .option("rate", op.rate);
}

void write(Text& text, const op::Env& op) {
  text.put("env", op.attack, op.decay, op.sustain).option("curve", op.curve, Curve{});
}

void write(Text& text, const op::Filter& op) {
  text.put("filter", word_of(filter_words, op.kind), op.hz)
      .option("to", op.to)
      .option("over", op.over)
      .option("q", op.q, op::Filter{}.q);
}

void write(Text& text, const op::Echo& op) {
  text.put("echo", op.delay, op.feedback).option("mix", op.mix, op::Echo{}.mix);
}

void write(Text& text, const op::Reverb& op) {
  constexpr op::Reverb usual;
  text.put("reverb", op.size).option("mix", op.mix, usual.mix).option("damp", op.damp, usual.damp);
}

// Serves both the chorus op and the chorus bus, and measures both against the bus's defaults. The
// op must share those defaults, or a value left out here would read back as another one.
void write_chorus_options(Text& text, const auto& chorus) {
  constexpr ChorusBus usual;
  text.option("rate", chorus.rate, usual.rate)
      .option("depth", chorus.depth, usual.depth)
      .option("delay", chorus.delay, usual.delay);
}

void write(Text& text, const op::Chorus& op) {
  write_chorus_options(text.put("chorus", op.mix), op);
}

void write(Text& text, const op::Normalize& op) {
  text.put("normalize");
  // The peak is a bare word without a name, so `option` cannot write it.
  if (op != op::Normalize{}) text.put(op.peak);
}

void write(Text& text, const op::Place& op) {
  const op::Place usual;
  text.put("place", op.name).option("at", op.at, usual.at);
  // Written as a name such as G9; `option` would send the value to `add`, which knows nothing of
  // note names.
  if (op.note) text.put("note", note_name(*op.note));
  text.option("pitch", op.pitch, usual.pitch)
      .option("gain", op.gain, usual.gain)
      .option("hold", op.hold)
      .option("pan", op.pan, usual.pan);
}

void write(Text& text, const op::Play& op) {
  const op::Play usual;
  text.put("play", op.name)
      .option("at", op.at, usual.at)
      .option("times", op.times, usual.times)
      .option("every", op.every)
      .option("pitch", op.pitch, usual.pitch)
      .option("gain", op.gain, usual.gain);
}

void write(Text& text, const op::Row& op) {
  text.put(op.row);
  for (std::size_t i = 0; i < op.cells.size(); ++i) {
    // The bar separates cells, so n cells have n - 1 bars, and a row without cells is its number
    // alone.
    if (i > 0) text.put("|");
    text.put(op.cells[i].fmt());
  }
}

void write(Text& text, const op::Fader& op) {
  constexpr Strip usual;
  const Strip& strip = op.strip;
  // A strip that is off has the word in place of its level, and its other settings are still
  // written.
  text.put("fader", op.name, strip.is_off() ? "off" : optext::number_text(strip.db))
      .option("pan", strip.pan, usual.pan)
      .option("reverb", strip.reverb, usual.reverb)
      .option("echo", strip.echo, usual.echo)
      .option("chorus", strip.chorus, usual.chorus)
      .option("pitch", strip.pitch, usual.pitch);
}

void write(Text& text, const ReverbBus& bus) {
  text.put(bus.size).option("damp", bus.damp, ReverbBus{}.damp);
}
void write(Text& text, const EchoBus& bus) { text.put(bus.delay, bus.feedback); }
void write(Text& text, const ChorusBus& bus) { write_chorus_options(text, bus); }

void write(Text& text, const op::Bus& op) {
  // `bus_words` must follow the order of the variant's alternatives, since the index picks the
  // word while the visit picks the settings.
  text.put("bus", bus_words[op.settings.index()]);
  std::visit([&](const auto& bus) { write(text, bus); }, op.settings);
}

void write(Text& text, const op::Song& op) {
  text.put("song");
  for (const std::string& pattern : op.patterns) text.put(pattern);
  // Tests for presence, not for a default, so a loop to position 0 is written as "loop 0".
  text.option("loop", op.loop);
}

}  // namespace

// `parse_op` must read these words back as an equal op, so what is left out must be what the
// parser fills in. An op without a `write` overload does not compile.
std::string Op::fmt() const {
  Text text;
  std::visit([&](const auto& op) { write(text, op); }, *this);
  return std::move(text).take();
}

}  // namespace sxops
