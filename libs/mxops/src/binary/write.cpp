/*
 * Turns a document into the bytes of a .mxob. The document must build without problems; its
 * exported text is then parsed again, which gives the lines that a Writer encodes. The Writer goes
 * over them twice: first to collect the names of materials, groups and regions into tables, then
 * to write the ops, which refer to those names by position. The bytes are read back before they
 * are returned, so a document that the reader would refuse ends as an error.
 */
#include <mxops/binary.h>
#include <mxops/build.h>
#include <optext/problems.h>

#include <map>

#include "binary/decimal.h"
#include "binary/format.h"
#include "language/export.h"

namespace mxops {
namespace binary {
namespace {

// Names in the order of a table, as slices of the document being written.
class NameTable {
 public:
  void add(std::string_view name) {
    // For a repeated name emplace keeps the first position, while the list still grows: a, b, a
    // gives a = 0, b = 1 and three entries. Positions so stay in step with the list as written.
    positions_.emplace(name, static_cast<std::uint32_t>(names_.size()));
    names_.push_back(name);
  }
  void add_once(std::string_view name) {
    if (!positions_.contains(name)) add(name);
  }

  std::optional<std::uint32_t> find(std::string_view name) const {
    const auto found = positions_.find(name);
    return found == positions_.end() ? std::nullopt : std::optional(found->second);
  }
  const std::vector<std::string_view>& names() const { return names_; }
  bool empty() const { return names_.empty(); }

 private:
  // Views, not copies: the document must outlive the table.
  std::vector<std::string_view> names_;
  std::map<std::string_view, std::uint32_t> positions_;
};

const UvMap* map_of(const Op& op) {
  if (const auto* shape = op.as<Shape>(); shape && shape->uv) return &*shape->uv;
  if (const auto* lathe = op.as<Lathe>(); lathe && lathe->uv) return &*lathe->uv;
  const auto* uv = op.as<Uv>();
  return uv ? &uv->map : nullptr;
}

class Writer : optext::FirstError {
 public:
  // Every line of the document holds an op that is on.
  optext::Result<optext::Bytes> write(const Document& document) {
    // The tables come before the ops in the output, so every name has to be known before the first
    // op is written.
    for (const Line& line : document.lines) collect_names(*line.op());
    optext::push_text(out_, magic);
    if (!regions_.empty()) put(Opcode::region_names, regions_);
    // Both tables share one opcode, so if either has names the other is written too, as a count of
    // 0.
    if (!materials_.empty() || !groups_.empty()) put(Opcode::names, materials_, groups_);

    for (const Line& line : document.lines) {
      if (line.op()->is<Mxop>()) continue;
      // put_op writes plain numbers, which would lose how a line depends on its params, so such a
      // line is kept as text. Its names are in the tables all the same.
      if (uses_params(line)) {
        put(Opcode::text_line, *op_text(line));
      } else {
        std::visit([this](const auto& op) { put_op(op); }, *line.op());
      }
    }
    return result(std::move(out_));
  }

 private:
  // A flags byte that is already in the output, and gains a bit for each item written after it.
  struct Flags {
    // An index, because a pointer into the output would dangle once the output grows.
    std::size_t position;
  };

  void collect_names(const Op& op) {
    if (const auto* mat = op.as<Mat>()) materials_.add(mat->name);
    if (const auto* group = op.as<GroupOp>()) groups_.add(group->name);
    if (const UvMap* map = map_of(op)) {
      // Many maps may name the same region, which gets one entry, at the place of its first use.
      if (map->region) regions_.add_once(*map->region);
      for (const PartRegion& entry : map->parts) regions_.add_once(entry.region);
    }
  }

  std::uint32_t position_in(const NameTable& table, std::string_view what, std::string_view name) {
    const auto position = table.find(name);
    require(position.has_value(), "no {} named \"{}\"", what, name);
    // The 0 only lets writing go on after a missing name; the recorded error is what counts in the
    // end.
    return position.value_or(0);
  }

  std::uint32_t material(std::string_view name) {
    // A document without `mat` lines has no table, yet may name the default material, which then
    // stands at position 0. With a table, that name is looked up like the others.
    if (materials_.empty() && name == default_material_name) return 0;
    return position_in(materials_, "material", name);
  }

  // std::visit needs an overload for each kind of op, even this one, which write() skips.
  void put_op(const Mxop&) {}
  void put_op(const Mat& op) { put(Opcode::mat, op.colour, op.rough, op.metal, op.cull); }
  void put_op(const UseMaterial& op) { put(Opcode::material, material(op.name)); }
  void put_op(const Smooth& op) { put(Opcode::smooth, op.angle); }
  void put_op(const Subdivide& op) { put(Opcode::subdivide, op.levels); }
  void put_op(const Noise& op) { put(Opcode::noise, op.amplitude, op.scale, op.seed, op.octaves); }
  void put_op(const Jitter& op) { put(Opcode::jitter, op.sigma, op.seed); }
  void put_op(const Move& op) { put(Opcode::move, op.by); }
  void put_op(const Rotate& op) { put(Opcode::rotate, op.degrees); }
  void put_op(const Scale& op) { put(Opcode::scale, op.by); }
  void put_op(const Mirror& op) { put(Opcode::mirror, op.axis); }
  void put_op(const GroupOp&) { put(Opcode::group); }
  void put_op(const End&) { put(Opcode::end); }
  void put_op(const Tint& op) { put(Opcode::tint, op.colour); }
  void put_op(const Facing& op) {
    put(Opcode::facing, op.direction, op.colour, op.away, op.falloff);
  }
  void put_op(const Texture& op) { put(Opcode::texture, op.path); }
  void put_op(const Uv& op) { put(Opcode::uv, op.projection, op.axis, op.map); }
  void put_op(const Slice& op) { put(Opcode::slice, op.axis, op.pieces); }
  void put_op(const Taper& op) { put(Opcode::taper, op.axis, op.from, op.to); }
  void put_op(const Twist& op) { put(Opcode::twist, op.axis, op.degrees); }
  void put_op(const Bend& op) { put(Opcode::bend, op.axis, op.degrees, op.toward); }
  void put_op(const Inflate& op) { put(Opcode::inflate, op.amount); }

  void put_op(const ParamOp& op) {
    put(Opcode::param, op.name, op.default_value);
    // The form tells the reader how many numbers follow: none, the two ends of the range, or the
    // ends and a step. A step without a range is not written.
    if (!op.range) return put(ParamForm::plain);
    put(op.step ? ParamForm::range_and_step : ParamForm::range, op.range->min, op.range->max);
    if (op.step) put(*op.step);
  }

  void put_op(const Gradient& op) {
    put(Opcode::gradient);
    // The marker comes only before three components, to tell them from the other form of
    // direction.
    if (std::holds_alternative<Float3>(op.direction)) put(vector_direction);
    std::visit([this](const auto& direction) { put(direction); }, op.direction);
    // Made a byte explicitly: a bare bool would fit the byte, count and float overloads of `add`
    // equally well.
    put(op.from, op.to, std::uint8_t{op.range.has_value()});
    if (op.range) put(op.range->from, op.range->to);
  }

  void put_op(const Shape& op) {
    // The shape opcodes must follow one another in the order of the alternatives of `kind`: index
    // 2 gives the opcode two past box. Reordering either one changes the format.
    put(static_cast<Opcode>(static_cast<std::size_t>(Opcode::box) + op.kind.index()));
    const Flags flags = begin_flags();
    std::visit(
        [&](const auto& kind) {
          // Sizes have no bits of their own and are written even at their defaults. The optional
          // items follow in a fixed order, since a bit says that an item is there but not where.
          put_sizes(kind);
          put_surface_items(flags, op);
          put_own_items(flags, kind);
        },
        op.kind);
  }

  void put_sizes(const Box& box) {
    put(box.width, box.height, box.depth, box.chamfer, box.segments);
  }
  void put_sizes(const Sphere& sphere) { put(sphere.radius, sphere.segments); }
  void put_sizes(const Cylinder& tube) { put(tube.radius, tube.height, tube.segments, tube.caps); }
  void put_sizes(const Cone& cone) { put(cone.radius, cone.height, cone.segments, cone.caps); }
  void put_sizes(const Plane& plane) { put(plane.width, plane.depth, plane.segments); }
  void put_sizes(const Torus& torus) { put(torus.radius, torus.tube, torus.segments, torus.sides); }

  void put_op(const Lathe& op) {
    put(op.loft ? Opcode::loft : Opcode::lathe);
    const Flags flags = begin_flags();
    // A loft has a fixed rectangular outline, so close_sweep has no use for its segments.
    if (!op.loft) put(op.segments);
    put(op.caps);
    put_surface_items(flags, op);
    put_own_items(flags, op);
  }

  void put_surface_items(Flags flags, const auto& op) {
    item(flags, shape_flag::at, op.at, {});
    item(flags, shape_flag::smooth, op.smooth, {});
    item(flags, shape_flag::uv, op.uv, {});
  }

  void put_own_items([[maybe_unused]] Flags flags, const auto& kind) {
    // Tested at compile time, so that one function serves every kind and a kind without the member
    // writes nothing for it. A kind with an arc must have an axis too.
    if constexpr (requires { kind.arc; }) {
      item(flags, shape_flag::arc, kind.arc, {});
      item(flags, shape_flag::axis, kind.axis, Axis::y);
    }
    if constexpr (requires { kind.hole; }) item(flags, shape_flag::hole, kind.hole, {});
    if constexpr (requires { kind.tip; }) item(flags, shape_flag::tip, kind.tip, {});
  }

  void put_op(const Ring& op) {
    put(Opcode::ring);
    const Flags flags = begin_flags();
    put(op.y, op.size);
    // Compared with an empty optional, so a depth of 0 is written and only a missing one is left
    // out.
    item(flags, ring_flag::depth, op.depth, {});
    item(flags, ring_flag::offset, op.offset, {});
    item(flags, ring_flag::tilt, op.tilt, {});
    item(flags, ring_flag::twist, op.twist, {});
  }

  void put_op(const Array& op) {
    put(Opcode::array, op.count);
    put_transform(op.offset, op.rotate, op.scale);
  }

  void put_op(const Place& op) {
    put(Opcode::place, position_in(groups_, "group", op.name));
    // The swaps share the flags byte of the transform and follow its items.
    item(put_transform(op.at, op.rotate, op.scale), copy_flag::swaps, op.swaps, {});
  }

  Flags put_transform(const Float3& offset, const Float3& rotate, const Float3& scale) {
    const Flags flags = begin_flags();
    item(flags, copy_flag::offset, offset, {});
    item(flags, copy_flag::rotate, rotate, {});
    // A scale of zero is a real value, so the one left out is the unit scale.
    item(flags, copy_flag::scale, scale, unit_scale);
    return flags;
  }

  Flags begin_flags() {
    out_.push_back(0);
    return {out_.size() - 1};
  }

  // Writes an optional item and sets its bit, unless it is what the reader assumes without it.
  template <class Value>
  void item(Flags flags, std::uint8_t bit, const Value& value, const Value& assumed) {
    if (value == assumed) return;
    // The bit goes into the byte written earlier, while the value goes at the end, so the order of
    // the calls to item is the order of the data.
    out_[flags.position] |= bit;
    add(value);
  }

  template <class... Values>
  void put(const Values&... values) {
    (add(values), ...);
  }

  void add(std::uint8_t byte) { out_.push_back(byte); }
  void add(std::uint32_t count) { optext::push_varint(out_, count); }
  void add(float number) { push_decimal(out_, number); }
  void add(std::string_view text) { optext::push_string(out_, text); }
  void add(Arc arc) { put(arc.from, arc.to); }
  void add(Tip tip) { put(tip.top, tip.bottom); }
  void add(const MaterialSwap& swap) { put(material(swap.from), material(swap.to)); }
  // collect_names has entered the regions of these same maps, so find must succeed. A new op with
  // a map has to be added to map_of as well.
  void add(const PartRegion& entry) { put(entry.part, *regions_.find(entry.region)); }
  void add(const NameTable& table) { add(table.names()); }
  void add(const UvMap& map) {
    // Shifted by one to leave 0 for no region: the first region is written as 1. Parts above
    // always have a region and use the plain position.
    put(map.region ? *regions_.find(*map.region) + 1 : 0, map.parts, map.turn);
  }
  template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
  void add(Enum value) {
    add(static_cast<std::uint8_t>(value));
  }
  template <class Value>
  void add(const std::optional<Value>& present) {
    // Must hold a value: callers get here through item, which drops an empty optional, or after a
    // test.
    add(*present);
  }
  template <class Value, std::size_t Size>
  void add(const std::array<Value, Size>& values) {
    for (const Value& value : values) add(value);
  }
  template <class Value>
  void add(const std::vector<Value>& counted) {
    // A vector is preceded by its length; an array is not, as its size is part of the format.
    optext::push_varint(out_, counted.size());
    for (const Value& value : counted) add(value);
  }

  optext::Bytes out_;
  NameTable materials_;
  NameTable groups_;
  NameTable regions_;
};

// Leaving out a block that is turned off can take a `param` line from under the lines that read it.
std::vector<LineError> export_problems(const Document& document, const Document& exported) {
  const std::vector<std::size_t> sources = exported_lines(document);
  std::vector<LineError> errors;
  for (std::size_t i = 0; i < exported.lines.size(); ++i) {
    if (const std::string* message = exported.lines[i].problem()) {
      errors.push_back({*message, sources[i]});
    }
  }
  return errors;
}

}  // namespace
}  // namespace binary

optext::Result<optext::Bytes> write_mxob(const Document& document) {
  OPTEXT_CHECK(optext::require_no_problems(document.build_with(document.lines.size()).errors));
  const Document exported = Document::parse(document.export_text());
  // Writer::write dereferences the op of each line, so a line with a problem must not get past
  // this check.
  OPTEXT_CHECK(optext::require_no_problems(binary::export_problems(document, exported)));

  OPTEXT_TRY(optext::Bytes bytes, binary::Writer().write(exported));
  // Applies the limits of the reader, such as max_string_bytes, without repeating them in the
  // Writer.
  if (const auto read_back = read_mxob(bytes); !read_back) {
    return optext::fail("a .mxob cannot hold this document: {}", read_back.error());
  }
  return bytes;
}

}  // namespace mxops
