// The numbers of each op as an inspector sees them. One list gives both the labels and the limits.
#include <sxops/op.h>

#include <cmath>
#include <limits>

#include "ranges.h"

namespace sxops {
namespace {

// Where the parser takes anything above 0, an edit stops at a value that is still of use.
constexpr Range echo_delay{0.001f, range::seconds.highest};
// Lower limits for values given to add_at_least, which also replace NaN.
constexpr float lowest_fm_ratio = 0.001f;
constexpr float lowest_hold_rate = 1.0f;

// A view of one number inside an op. The pointer holds only while that op lives and keeps its
// present form, with the same optionals set.
struct Field {
  std::string_view label;  // empty when the op's present form makes no use of the value
  float* value;
  Range range;
  // Makes Op::clamp turn NaN into the lowest value instead of leaving that case to the range.
  bool nan_is_lowest = false;
};

// A visitor that collects the fields of whichever op it is called with. The order of the calls to
// `add` is the order in which the fields are shown.
struct FieldList {
  std::vector<Field> fields;

  void add(std::string_view label, float& value, Range limits) {
    fields.push_back({label, &value, limits});
  }
  // An absent value gives no field, so clamping never brings an optional into being.
  void add(std::string_view label, std::optional<float>& value, Range limits) {
    if (value) add(label, *value, limits);
  }
  // For values that must stay above 0. The upper limit is that of any plain number.
  void add_at_least(std::string_view label, float& value, float lowest) {
    fields.push_back({label, &value, {lowest, range::number.highest}, true});
  }
  // Only a pitch held as Hertz has a number to edit here; one of another kind, or none, adds
  // nothing.
  void add_hertz(std::string_view label, std::optional<Pitch>& pitch) {
    if (auto* hertz = pitch ? std::get_if<Hertz>(&*pitch) : nullptr) {
      add(label, hertz->value, range::hertz);
    }
  }
  // Shared by the echo op and the echo bus, so that both get the same labels and limits.
  // add_chorus does this for the chorus.
  void add_echo(auto& echo) {
    add("delay", echo.delay, echo_delay);
    add("feedback", echo.feedback, range::feedback);
  }
  void add_chorus(auto& chorus) {
    add("rate", chorus.rate, range::chorus_rate);
    add("depth ms", chorus.depth, range::chorus_depth);
    add("delay ms", chorus.delay, range::chorus_delay);
  }

  // Takes the ops that have no overload of their own, as an exact non-template match is preferred.
  // A new op with decimals lands here without a compile error, and is then neither shown nor
  // clamped until it gets an overload.
  void operator()(auto&) {}
  void operator()(op::Tempo& op) { add("bpm", op.bpm, range::bpm); }
  void operator()(op::Hold& op) { add("seconds", op.seconds, range::seconds); }
  void operator()(op::Gain& op) { add("gain", op.gain, range::number); }
  void operator()(op::Distort& op) { add("drive", op.drive, range::drive); }
  void operator()(op::Pan& op) { add("pan", op.pan, range::pan); }
  void operator()(op::Normalize& op) { add("peak", op.peak, range::unit); }
  void operator()(op::Play& op) { add("gain", op.gain, range::number); }

  void operator()(op::Osc& op) {
    add_hertz("hz", op.pitch);
    add_hertz("to hz", op.to);
    add("over", op.over, range::seconds);
    add("gain", op.gain, range::number);
    // The duty stays in the list for other waves with an empty label: decimal_fields hides it, but
    // clamp still limits it.
    add(op.wave == Wave::Square ? "duty" : "", op.duty, range::duty);
    add("detune", op.detune, range::detune);
    add("pan", op.pan, range::pan);
    if (op.vibrato) {
      add("vibrato hz", op.vibrato->rate, range::wobble_rate);
      add("vibrato cents", op.vibrato->depth, range::vibrato_depth);
    }
    if (op.fm) {
      add_at_least("fm ratio", op.fm->ratio, lowest_fm_ratio);
      add("fm index", op.fm->index, range::number);
      add("fm index to", op.fm->index2, range::number);
    }
  }

  void operator()(op::Noise& op) {
    add("gain", op.gain, range::number);
    if (op.rate) add_at_least("rate", *op.rate, lowest_hold_rate);
  }

  void operator()(op::Env& op) {
    add("attack", op.attack, range::seconds);
    add("decay", op.decay, range::seconds);
    if (op.sustain) {
      add("sustain", op.sustain->level, range::unit);
      add("release", op.sustain->release, range::seconds);
    }
    add("curve", op.curve.power, range::curve);
  }

  void operator()(op::Filter& op) {
    add("hz", op.hz, range::hertz);
    add("to hz", op.to, range::hertz);
    add("over", op.over, range::seconds);
    add("q", op.q, range::q);
  }

  void operator()(op::Crush& op) {
    if (op.rate) add_at_least("rate", *op.rate, lowest_hold_rate);
  }

  void operator()(op::Echo& op) {
    add_echo(op);
    add("mix", op.mix, range::unit);
  }

  void operator()(op::Reverb& op) {
    add("size", op.size, range::unit);
    add("mix", op.mix, range::unit);
    add("damp", op.damp, range::unit);
  }

  void operator()(op::Tremolo& op) {
    add("rate", op.rate, range::wobble_rate);
    add("depth", op.depth, range::unit);
  }

  void operator()(op::Chorus& op) {
    add("mix", op.mix, range::unit);
    add_chorus(op);
  }

  void operator()(op::Place& op) {
    add("at", op.at, range::seconds);
    add("pitch", op.pitch, range::transpose);
    add("gain", op.gain, range::number);
    add("pan", op.pan, range::pan);
    add("hold", op.hold, range::seconds);
  }

  void operator()(op::Fader& op) {
    Strip& strip = op.strip;
    // `off` is a marker and not a level, so it is left out of the list; clamping could otherwise
    // turn it into an ordinary level.
    if (strip.db != Strip::off) add("dB", strip.db, range::fader_db);
    add("pan", strip.pan, range::pan);
    add("reverb", strip.reverb, range::unit);
    add("echo", strip.echo, range::unit);
    add("chorus", strip.chorus, range::unit);
    add("pitch", strip.pitch, range::fader_pitch);
  }

  // Visits the settings with this same list, so the fields of the bus inside are added to it
  // directly.
  void operator()(op::Bus& op) { std::visit(*this, op.settings); }
  void operator()(EchoBus& bus) { add_echo(bus); }
  void operator()(ChorusBus& bus) { add_chorus(bus); }
  void operator()(ReverbBus& bus) {
    add("size", bus.size, range::unit);
    add("damp", bus.damp, range::unit);
  }
};

// Takes the op by mutable reference because the fields point into it. The list is visited as an
// lvalue, so what the overloads add is still there afterwards.
std::vector<Field> fields_of(Op& op) {
  FieldList list;
  std::visit(list, op);
  return std::move(list.fields);
}

}  // namespace

// Whole numbers carry their limits to the caller, since clamp goes through the decimal fields
// only. An op without whole numbers gives an empty list.
std::vector<WholeField> Op::whole_fields() {
  if (auto* tempo = as<op::Tempo>()) {
    return {{"rows a beat", &tempo->rows, 1, max_rows_per_beat}};
  }
  if (auto* noise = as<op::Noise>()) {
    return {{"seed", &noise->seed, 0, std::numeric_limits<std::uint32_t>::max()}};
  }
  if (auto* crush = as<op::Crush>()) return {{"bits", &crush->bits, 1, max_crush_bits}};
  if (auto* pattern = as<op::Pattern>()) return {{"rows", &pattern->rows, 1, max_rows}};
  if (auto* play = as<op::Play>()) {
    // Rows count from 0, so the last one to start at is `max_rows - 1`, while the number of times
    // starts at 1.
    return {{"at row", &play->at, 0, max_rows - 1}, {"times", &play->times, 1, max_rows}};
  }
  return {};
}

// The pointers lead into this op, so writing through one edits it. No limit is applied until clamp
// is called.
std::vector<DecimalField> Op::decimal_fields() {
  std::vector<DecimalField> shown;
  for (const Field& field : fields_of(*this)) {
    if (!field.label.empty()) shown.push_back({field.label, field.value});
  }
  return shown;
}

// Covers the unlabelled fields too, so a value stays in range even while the op's present form
// hides it. A noise rate of 0.2, for example, becomes 1.
void Op::clamp() {
  for (const Field& field : fields_of(*this)) {
    float& value = *field.value;
    value =
        field.nan_is_lowest && std::isnan(value) ? field.range.lowest : field.range.clamp(value);
  }
}

}  // namespace sxops
