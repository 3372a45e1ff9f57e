// The canonical text of an op.
#include <mxops/op.h>
#include <optext/numbers.h>

namespace mxops {
namespace {

// Builds an op's line word by word: std::visit picks the overload for the op, the overload calls
// put, and put has add append each value to text_ after a space. Many values equal to their
// defaults are left out, so the text means the same only while those defaults stay. Numbers
// without a keyword are told apart by position alone, which is why the order of the calls matters.
class OpText {
 public:
  std::string take() { return std::move(text_); }

  void operator()(const Mxop& op) { put("mxop", op.version); }

  void operator()(const ParamOp& op) {
    put("param", op.name, op.default_value);
    if (op.range) put(op.range->min, op.range->max);
    // A step without a range is left out, as its number would stand where the minimum does.
    if (op.range && op.step) put(*op.step);
  }

  void operator()(const Mat& op) {
    put("mat", op.name, op.colour);
    option("rough", op, &Mat::rough);
    option("metal", op, &Mat::metal);
    option("cull", op, &Mat::cull);
  }

  void operator()(const Tint& op) { put("tint", op.colour); }

  void operator()(const Gradient& op) {
    // Takes either form of the direction, since add has an overload for each: a Float3 becomes
    // three numbers.
    std::visit([&](const auto& direction) { put("gradient", direction); }, op.direction);
    put(op.from, op.to);
    if (op.range) put("from", op.range->from, "to", op.range->to);
  }

  void operator()(const Facing& op) {
    put("facing", op.direction, op.colour);
    if (op.away != white) put(op.away);
    option("falloff", op, &Facing::falloff);
  }

  void operator()(const UseMaterial& op) { put("material", op.name); }

  void operator()(const Smooth& op) {
    // One angle has three spellings: 0 is "flat", the maximum or more is a bare "smooth", and a
    // value between them follows the word.
    if (op.angle == 0.0f) return put("flat");
    if (op.angle >= max_smooth_angle) return put("smooth");
    put("smooth", op.angle);
  }

  void operator()(const Shape& op) {
    put(op.shape_kind());
    // The same visitor writes the kind's dimensions straight after its name.
    std::visit(*this, op.kind);
    surface_options(op);
  }

  void operator()(const Box& box) {
    put(box.width, box.height, box.depth);
    if (box.chamfer > 0.0f) put("chamfer", box.chamfer);
    option("segments", box, &Box::segments);
    tip_option(box.tip);
  }

  void operator()(const Sphere& sphere) {
    put(sphere.radius);
    option("segments", sphere, &Sphere::segments);
  }

  void operator()(const Cylinder& cylinder) {
    put(cylinder.radius, cylinder.height);
    option("segments", cylinder, &Cylinder::segments);
    option("caps", cylinder, &Cylinder::caps);
    if (cylinder.hole > 0.0f) put("hole", cylinder.hole);
    arc_and_axis(cylinder);
    tip_option(cylinder.tip);
  }

  void operator()(const Cone& cone) {
    put(cone.radius, cone.height);
    option("segments", cone, &Cone::segments);
    option("caps", cone, &Cone::caps);
    arc_and_axis(cone);
  }

  void operator()(const Plane& plane) {
    put(plane.width, plane.depth);
    option("segments", plane, &Plane::segments);
  }

  void operator()(const Torus& torus) {
    put(torus.radius, torus.tube);
    option("segments", torus, &Torus::segments);
    option("sides", torus, &Torus::sides);
    arc_and_axis(torus);
  }

  void operator()(const Texture& op) { put("texture", op.path); }

  void operator()(const Uv& op) {
    put("uv", op.projection);
    if (op.map.region) put(*op.map.region);
    parts(op.map);
    // The default axis depends on the projection, so option, which compares with a default-built
    // op, cannot decide this.
    if (op.axis != Uv::default_axis(op.projection)) put("axis", op.axis);
    turn_option(op.map);
  }

  void operator()(const Subdivide& op) {
    put("subdivide");
    if (op != Subdivide{}) put(op.levels);
  }

  void operator()(const Noise& op) {
    put("noise", op.amplitude, op.scale);
    option("seed", op, &Noise::seed);
    option("octaves", op, &Noise::octaves);
  }

  void operator()(const Jitter& op) {
    put("jitter", op.sigma);
    option("seed", op, &Jitter::seed);
  }

  void operator()(const Move& op) { put("move", op.by); }
  void operator()(const Rotate& op) { put("rotate", op.degrees); }
  void operator()(const Scale& op) { scale(op.by); }
  void operator()(const Mirror& op) { put("mirror", op.axis); }
  void operator()(const Slice& op) { put("slice", op.axis, op.pieces); }
  void operator()(const Taper& op) { put("taper", op.axis, op.from, op.to); }
  void operator()(const Twist& op) { put("twist", op.axis, op.degrees); }

  void operator()(const Bend& op) {
    put("bend", op.axis, op.degrees);
    // Here too the default depends on another field, the axis.
    if (op.toward != Bend::default_toward(op.axis)) put("toward", op.toward);
  }

  void operator()(const Array& op) {
    put("array", op.count);
    transform(op.offset, op.rotate, op.scale);
  }

  void operator()(const Inflate& op) { put("inflate", op.amount); }
  void operator()(const GroupOp& op) { put("group", op.name, "{"); }
  void operator()(const End&) { put("}"); }

  void operator()(const Place& op) {
    put("place", op.name);
    transform(op.at, op.rotate, op.scale);
    // Each swap is a single word, such as "red>blue".
    for (const MaterialSwap& swap : op.swaps) put(swap.from + '>' + swap.to);
  }

  void operator()(const Lathe& op) {
    put(op.loft ? "loft" : "lathe");
    if (!op.loft) option("segments", op, &Lathe::segments);
    option("caps", op, &Lathe::caps);
    arc_and_axis(op);
    surface_options(op);
    // Has to come last: export_line cuts the final " {" from an op that opens a block.
    put("{");
  }

  void operator()(const Ring& op) {
    put("ring", op.y, op.size);
    // A bare third number: "ring 1 2 0.5" has a depth of 0.5.
    if (op.depth) put(*op.depth);
    option("offset", op, &Ring::offset);
    option("tilt", op, &Ring::tilt);
    option("twist", op, &Ring::twist);
  }

 private:
  template <class... Values>
  void put(const Values&... values) {
    (add(values), ...);
  }

  void add(std::string_view word) {
    if (!text_.empty()) text_ += ' ';
    text_ += word;
  }
  void add(float number) { add(optext::number_text(number)); }
  void add(std::uint32_t count) { add(std::to_string(count)); }
  void add(Colour colour) { add(optext::colour_text(colour)); }
  void add(Arc arc) { put(arc.from, arc.to); }
  template <std::size_t Size>
  void add(const std::array<float, Size>& numbers) {
    for (const float number : numbers) add(number);
  }
  template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
  void add(Enum choice) {
    add(word(choice));
  }

  // Left out when the field has the value that it starts with.
  template <class Kind, class Field>
  void option(std::string_view name, const Kind& op, Field Kind::*field) {
    // Kind{} supplies the default, so changing a member's initial value also changes when its
    // option is left out.
    if (op.*field != Kind{}.*field) put(name, op.*field);
  }

  template <class Kind>
  void arc_and_axis(const Kind& op) {
    option("arc", op, &Kind::arc);
    option("axis", op, &Kind::axis);
  }

  template <class Surface>
  void surface_options(const Surface& op) {
    if (op.uv) {
      if (op.uv->region) put("uv", *op.uv->region);
      parts(*op.uv);
      turn_option(*op.uv);
    }
    option("at", op, &Surface::at);
    // Reuses the Smooth overload. No angle writes nothing, while an angle of 0 writes "flat", so
    // the two stay distinct.
    if (op.smooth) (*this)(Smooth{*op.smooth});
  }

  void parts(const UvMap& map) {
    for (const PartRegion& entry : map.parts) put(entry.part, entry.region);
  }

  void turn_option(const UvMap& map) {
    // Counts quarter turns: 3 is written as "turn 270". The unsigned 90 makes the product fit the
    // std::uint32_t overload of add.
    if (map.turn != 0) put("turn", map.turn * std::uint32_t{90});
  }

  void tip_option(Tip tip) {
    if (tip != Tip{}) put("tip", tip.top);
    // The bottom is the second number, so the top is written before it even when the top is 0.
    if (tip.bottom != 0.0f) put(tip.bottom);
  }

  void scale(const Float3& by) {
    // Three equal factors shrink to one: {2, 2, 2} is "scale 2", but {1, 2, 1} is "scale 1 2 1".
    if (by[0] == by[1] && by[1] == by[2]) return put("scale", by[0]);
    put("scale", by);
  }

  void transform(const Float3& offset, const Float3& rotate, const Float3& by) {
    // The offset has no keyword, so it stands before the rotation and scale. An array of 3 with no
    // offset, turned by 30 about y, is "array 3 rotate 0 30 0".
    if (offset != Float3{}) put(offset);
    if (rotate != Float3{}) put("rotate", rotate);
    if (by != unit_scale) scale(by);
  }

  std::string text_;
};

}  // namespace

std::string Op::fmt() const {
  OpText text;
  // Visits with `text` as an lvalue, so the words gather in this object and take finds them.
  std::visit(text, *this);
  return text.take();
}

}  // namespace mxops
