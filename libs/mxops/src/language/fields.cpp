// The inspector's tables: which values of each op can be edited in place, and under which labels.
#include <mxops/op.h>

#include <limits>

namespace mxops {
namespace {

// These bounds keep a drag responsive. A typed line may go up to `max_count`.
constexpr std::uint32_t most_grid_segments = 32;
constexpr std::uint32_t most_round_segments = 128;
constexpr std::uint32_t most_sides = 64;
constexpr std::uint32_t most_levels = 6;
constexpr std::uint32_t most_pieces = 64;

using Counts = std::vector<CountField>;

CountField grid_segments(std::uint32_t& value) {
  return {"segments", &value, 1, most_grid_segments};
}
// Round shapes share min_round_segments as their lower bound, and a torus uses it for its sides as
// well.
CountField round_segments(std::uint32_t& value) {
  return {"segments", &value, min_round_segments, most_round_segments};
}
// Covers the whole range of the type, so a seed has no narrower bound here.
CountField seed(std::uint32_t& value) {
  return {"seed", &value, 0, std::numeric_limits<std::uint32_t>::max()};
}

// A visitor that std::visit calls with the op's actual type. The fields it returns point into that
// op, so they hold only as long as the op stays where it is and keeps its type.
struct CountsOf {
  Counts operator()(Box& op) const { return {grid_segments(op.segments)}; }
  Counts operator()(Sphere& op) const { return {grid_segments(op.segments)}; }
  Counts operator()(Plane& op) const { return {grid_segments(op.segments)}; }
  Counts operator()(Cylinder& op) const { return {round_segments(op.segments)}; }
  Counts operator()(Cone& op) const { return {round_segments(op.segments)}; }
  Counts operator()(Torus& op) const {
    return {round_segments(op.segments), {"sides", &op.sides, min_round_segments, most_sides}};
  }
  // A Shape wraps its kind, so the same visitor runs again on the kind, and the overload for the
  // box, sphere or other solid answers.
  Counts operator()(Shape& op) const { return std::visit(*this, op.kind); }
  Counts operator()(Subdivide& op) const { return {{"levels", &op.levels, 0, most_levels}}; }
  Counts operator()(Noise& op) const {
    return {seed(op.seed), {"octaves", &op.octaves, 1, max_octaves}};
  }
  Counts operator()(Jitter& op) const { return {seed(op.seed)}; }
  Counts operator()(Slice& op) const { return {{"pieces", &op.pieces, 1, most_pieces}}; }
  Counts operator()(Array& op) const { return {{"copies", &op.count, 1, max_count}}; }
  Counts operator()(Lathe& op) const {
    // A loft offers no segment count, just as OpText writes none for it.
    return op.loft ? Counts{} : Counts{round_segments(op.segments)};
  }
  // An exact overload above wins over this template, so it takes just the ops without one. A new
  // op that has counts lands here silently, with no fields, until it gets its own overload.
  Counts operator()(auto&) const { return {}; }
};

// Appends pointers into the op to a vector that the caller owns, in the order of the add calls. An
// optional value gets a field only when it is set, since otherwise there is no float to point to.
// A gradient without a range, for example, shows no "from" and "to" numbers.
class NumberTable {
 public:
  explicit NumberTable(std::vector<NumberField>& fields) : fields_(fields) {}

  void operator()(ParamOp& op) {
    add({{"default", &op.default_value}});
    if (op.range) add({{"min", &op.range->min}, {"max", &op.range->max}});
    add("step", op.step);
  }
  void operator()(Mat& op) { add({{"rough", &op.rough}, {"metal", &op.metal}}); }
  void operator()(Gradient& op) {
    // The direction is a variant, and only its Float3 form has components to edit.
    if (auto* vector = std::get_if<Float3>(&op.direction)) add(direction_labels, *vector);
    if (op.range) add({{"from", &op.range->from}, {"to", &op.range->to}});
  }
  void operator()(Facing& op) {
    add(direction_labels, op.direction);
    add({{"falloff", &op.falloff}});
  }
  void operator()(Smooth& op) { add({{"degrees", &op.angle}}); }
  void operator()(Box& op) {
    add({{"width", &op.width},
         {"height", &op.height},
         {"depth", &op.depth},
         {"chamfer", &op.chamfer}});
    add(op.tip);
  }
  void operator()(Sphere& op) { add({{"radius", &op.radius}}); }
  void operator()(Cylinder& op) {
    add({{"radius", &op.radius}, {"height", &op.height}, {"hole", &op.hole}});
    add(op.arc);
    add(op.tip);
  }
  void operator()(Cone& op) {
    add({{"radius", &op.radius}, {"height", &op.height}});
    add(op.arc);
  }
  void operator()(Plane& op) { add({{"width", &op.width}, {"depth", &op.depth}}); }
  void operator()(Torus& op) {
    add({{"radius", &op.radius}, {"tube", &op.tube}});
    add(op.arc);
  }
  void operator()(Shape& op) {
    // The kind's own dimensions come first, then the position and smoothing that the Shape holds
    // for any kind.
    std::visit(*this, op.kind);
    add_finish(op.at, op.smooth);
  }
  void operator()(Noise& op) { add({{"amplitude", &op.amplitude}, {"scale", &op.scale}}); }
  void operator()(Jitter& op) { add({{"sigma", &op.sigma}}); }
  void operator()(Move& op) { add(axis_words, op.by); }
  void operator()(Rotate& op) { add(axis_words, op.degrees); }
  void operator()(Scale& op) { add(axis_words, op.by); }
  void operator()(Taper& op) { add({{"from", &op.from}, {"to", &op.to}}); }
  void operator()(Twist& op) { add({{"degrees", &op.degrees}}); }
  void operator()(Bend& op) { add({{"degrees", &op.degrees}}); }
  void operator()(Array& op) { add_transform(op.offset, op.rotate, op.scale); }
  void operator()(Inflate& op) { add({{"amount", &op.amount}}); }
  void operator()(Place& op) { add_transform(op.at, op.rotate, op.scale); }
  void operator()(Lathe& op) {
    // A loft lists no arc, but its position and smoothing are still listed.
    if (!op.loft) add(op.arc);
    add_finish(op.at, op.smooth);
  }
  void operator()(Ring& op) {
    add({{"y", &op.y}, {"size", &op.size}});
    add("depth", op.depth);
    // Both pairs hold x at 0 and z at 1, the same order in which OpText writes them.
    add({{"offset x", &op.offset[0]}, {"offset z", &op.offset[1]}});
    add({{"tilt x", &op.tilt[0]}, {"tilt z", &op.tilt[1]}, {"twist", &op.twist}});
  }
  void operator()(auto&) {}

 private:
  using Labels = std::array<std::string_view, 3>;
  static constexpr Labels direction_labels{"dir x", "dir y", "dir z"};

  void add(std::initializer_list<NumberField> fields) { fields_.insert(fields_.end(), fields); }
  void add(std::string_view label, std::optional<float>& value) {
    // Points at the float inside the optional, so the field is dead once the optional is reset.
    if (value) fields_.push_back({label, &*value});
  }
  void add(const Labels& labels, Float3& values) {
    for (std::size_t i = 0; i < values.size(); ++i) fields_.push_back({labels[i], &values[i]});
  }
  void add(Arc& arc) { add({{"arc from", &arc.from}, {"arc to", &arc.to}}); }
  void add(Tip& tip) { add({{"tip top", &tip.top}, {"tip bottom", &tip.bottom}}); }
  void add_finish(Float3& at, std::optional<float>& smooth) {
    add(Labels{"at x", "at y", "at z"}, at);
    add("smooth°", smooth);
  }
  void add_transform(Float3& offset, Float3& rotate, Float3& scale) {
    add(axis_words, offset);
    add(Labels{"rotate x", "rotate y", "rotate z"}, rotate);
    add(Labels{"scale x", "scale y", "scale z"}, scale);
  }

  std::vector<NumberField>& fields_;
};

}  // namespace

// At most one of these tests matches, because an op holds a single type at a time. An op without
// colours gives an empty list.
std::vector<ColourField> Op::colour_fields() {
  if (auto* op = as<Mat>()) return {{"colour", &op->colour}};
  if (auto* op = as<Tint>()) return {{"tint", &op->colour}};
  if (auto* op = as<Gradient>()) return {{"from", &op->from}, {"to", &op->to}};
  if (auto* op = as<Facing>()) return {{"facing", &op->colour}, {"away", &op->away}};
  return {};
}

std::vector<CountField> Op::count_fields() { return std::visit(CountsOf{}, *this); }

std::vector<NumberField> Op::number_fields() {
  std::vector<NumberField> fields;
  // The table is a temporary, but it fills `fields` by reference, so the results outlast it.
  std::visit(NumberTable(fields), *this);
  return fields;
}

}  // namespace mxops
