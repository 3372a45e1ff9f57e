/*
 * Decodes the bytes of a .mxob into a Document. After the magic, a loop takes one opcode byte at a
 * time; the matching reader consumes that entry's arguments in stored order and returns an op,
 * which is appended as a line. Tables of region names, materials and groups are kept along the
 * way, and later entries refer to them by position, so the order of entries matters. A failed
 * check does not return at once: it is noted, and the status is tested after the loop, before the
 * document is handed out.
 */
#include <mxops/binary.h>

#include <algorithm>
#include <limits>

#include "binary/format.h"
#include "binary/values.h"
#include "language/limits.h"

namespace mxops {
namespace binary {
namespace {

// The materials or the groups of a file, which its ops refer to by position.
struct Definitions {
  // With the letter m and two stored names, position 1 gives the second name and position 2 gives
  // "m2".
  char letter;  // begins a name that the file does not carry
  std::vector<std::string> names{};
  // Counts definitions met so far, not names, so it may be below or above the size of `names`.
  std::size_t count = 0;

  std::string name(std::size_t position) const {
    return position < names.size() ? names[position] : optext::format("{}{}", letter, position);
  }
  // Takes the next position. The name is looked up now, so a names table read later does not
  // rename this definition.
  std::string define() { return name(count++); }
};

class Reader : ValueReader {
 public:
  explicit Reader(optext::ByteView data) : ValueReader(data) {}

  // Call it once for each Reader, since it moves the document out.
  optext::Result<Document> read() {
    require(accept(magic), "not a .mxob (no MXO header)");
    // The format has no opcode for the version line, so it is supplied here with the current
    // version.
    add(Mxop{});
    while (!done()) read_entry(static_cast<Opcode>(byte()));
    OPTEXT_CHECK(status());
    document_.reindent();
    return std::move(document_);
  }

 private:
  void add(Op op) { document_.lines.push_back(Line::from_op(std::move(op), false, {}, 0)); }

  // Calls inside braces run left to right, which C++ guarantees for a braced list, so members are
  // read in stored order. As arguments in parentheses they could run in another order and mix up
  // the values.
  void read_entry(Opcode opcode) {
    switch (opcode) {
      case Opcode::mat: return add(mat());
      case Opcode::material: return add(UseMaterial{material()});
      case Opcode::smooth: return add(Smooth{smooth_angle()});
      case Opcode::box: return add(shape<Box>());
      case Opcode::sphere: return add(shape<Sphere>());
      case Opcode::cylinder: return add(shape<Cylinder>());
      case Opcode::cone: return add(shape<Cone>());
      case Opcode::plane: return add(shape<Plane>());
      case Opcode::torus: return add(shape<Torus>());
      case Opcode::subdivide: return add(Subdivide{count()});
      case Opcode::noise: return add(noise());
      case Opcode::jitter: return add(Jitter{number(), seed()});
      case Opcode::move: return add(Move{three_numbers()});
      case Opcode::rotate: return add(Rotate{three_numbers()});
      case Opcode::scale: return add(Scale{three_numbers()});
      case Opcode::mirror: return add(Mirror{axis()});
      case Opcode::group: return add(GroupOp{groups_.define()});
      case Opcode::end: return add(End{});
      case Opcode::place: return add(place());
      case Opcode::tint: return add(Tint{colour()});
      case Opcode::gradient: return add(gradient());
      case Opcode::facing: return add(facing());
      // This entry and `names` only fill tables; the other opcodes add a line each.
      case Opcode::region_names: return name_list(regions_, max_region_names, "region name");
      case Opcode::texture: return add(texture());
      case Opcode::uv: return add(Uv{choice("projection", Projection::planar), axis(), uv_map()});
      case Opcode::lathe: return add(lathe(false));
      case Opcode::loft: return add(lathe(true));
      case Opcode::ring: return add(ring());
      case Opcode::slice: return add(Slice{axis(), count(1)});
      case Opcode::taper: return add(Taper{axis(), number(), number()});
      case Opcode::twist: return add(Twist{axis(), number()});
      case Opcode::bend: return add(bend());
      case Opcode::array: return add(array());
      case Opcode::inflate: return add(Inflate{number()});
      case Opcode::text_line: return read_text_line();
      case Opcode::param: return add(param());
      case Opcode::names: return read_names();
    }
    // Every case returns, so only a byte that matches none, such as 37, gets here. The opcode is
    // already consumed, hence the position less one.
    fail("unknown opcode {} at byte {}", static_cast<int>(opcode), position() - 1);
  }

  void read_names() {
    for (Definitions* table : {&materials_, &groups_}) {
      // A second table replaces the first, while the counts of definitions carry on.
      table->names.clear();
      name_list(table->names, max_names, "name");
    }
  }

  void read_text_line() {
    std::string text = string();
    // It parses the same this way, and is still one line when the document is saved.
    std::ranges::replace(text, '\n', ' ');
    const std::vector<std::string_view> words = optext::split_words(text);
    // A definition kept as text takes up a position too. Without these counts, later definitions
    // would get the wrong positions and references to them could fail.
    if (!words.empty() && words.front() == "mat") ++materials_.count;
    if (!words.empty() && words.front() == "group") ++groups_.count;
    document_.lines.push_back(parse_line(text));
  }

  // Position 0 is allowed before any definition, as the default material needs.
  std::string reference(const Definitions& table) {
    const std::uint64_t index = varint64();
    require(index == 0 || index < table.count, "{}{} is not defined (byte {})", table.letter, index,
            position());
    return table.name(static_cast<std::size_t>(index));
  }

  std::string material() {
    // The index is read even if no material is defined, because its bytes are in the file either
    // way. The check then lets only 0 through, which means the default material.
    std::string named = reference(materials_);
    return materials_.count == 0 ? std::string(default_material_name) : named;
  }

  std::string region(std::uint64_t index) {
    require(index < regions_.size(), "region {} is not named (byte {})", index, position());
    // The reader carries on after a failed check, so this test is what prevents an index past the
    // end of the table.
    return failed() ? "" : regions_[static_cast<std::size_t>(index)];
  }

  UvMap uv_map() {
    UvMap map;
    // Stored as the index plus one, so that 0 can mean no region: 3 selects index 2. The parts
    // below store the plain index.
    if (const std::uint64_t whole = varint64(); whole != 0) map.region = region(whole - 1);
    map.parts.resize(count(0, max_map_parts));
    for (PartRegion& entry : map.parts) entry = {choice("part", UvPart::cut), region(varint64())};
    map.turn = byte();
    require(map.turn <= 3, "a turn of {} quarters at byte {}", map.turn, position());
    return map;
  }

  float smooth_angle() { return clamp_smooth_angle(number()); }
  std::uint32_t seed() { return count(0, std::numeric_limits<std::uint32_t>::max()); }
  std::uint32_t round_count() { return count(min_round_segments); }
  Caps caps() { return choice("caps", Caps::none); }

  Mat mat() {
    // The name is not among these arguments; it comes from the material's position.
    return {materials_.define(), colour(), clamp_fraction(number()), clamp_fraction(number()),
            choice("cull", Cull::none)};
  }

  ParamOp param() {
    ParamOp op{name("param name"), number()};
    // The forms are ordered so that a step comes only with a range.
    const ParamForm form = choice("param flags", ParamForm::range_and_step);
    if (form != ParamForm::plain) op.range = {number(), number()};
    if (form == ParamForm::range_and_step) op.step = number();
    return op;
  }

  Gradient gradient() {
    Gradient op;
    // Values 0 to 2 are an Axis, and 3 announces three numbers.
    const std::uint8_t direction = choice("direction", vector_direction);
    if (direction == vector_direction) {
      op.direction = three_numbers();
    } else {
      op.direction = static_cast<Axis>(direction);
    }
    op.from = colour();
    op.to = colour();
    if (byte() != 0) op.range = {number(), number()};
    return op;
  }

  Facing facing() { return {three_numbers(), colour(), colour(), clamp_falloff(number())}; }

  Texture texture() {
    Texture op{string()};
    const std::vector<std::string_view> words = optext::split_words(op.path);
    // The first word equals the whole path only when the path is a single word, as a texture line
    // needs.
    require(!words.empty() && words.front() == op.path,
            "a texture path with spaces or none (byte {})", position());
    return op;
  }

  Noise noise() {
    Noise op{number(), number()};
    require(op.scale > 0.0f, "a noise scale not above 0 (byte {})", position());
    op.seed = seed();
    op.octaves = count(1, max_octaves);
    return op;
  }

  Bend bend() {
    const Bend op{axis(), number(), axis()};
    require(op.toward != op.axis, "a bend toward its own axis (byte {})", position());
    return op;
  }

  // Reads flags, then sizes, then the optional items in the order of their bits. For a box, flags
  // of 65 are 1 + 64: the sizes are followed by three numbers for `at` and two for the tip.
  template <class Kind>
  Shape shape() {
    const std::uint8_t flags = byte();
    Shape op;
    Kind& kind = op.kind.emplace<Kind>();
    read_sizes(kind);
    read_surface_items(flags, op);
    // Chosen at compile time by the members that Kind has: cylinder, cone and torus have an arc.
    if constexpr (requires { kind.arc; }) {
      read_arc_and_axis(flags, kind);
      // Any round shape may be stored with a hole, though only a cylinder keeps it.
      [[maybe_unused]] const float hole = (flags & shape_flag::hole) ? number() : 0.0f;
      if constexpr (requires { kind.hole; }) kind.hole = hole;
    }
    if (!(flags & shape_flag::tip)) return op;
    if constexpr (requires { kind.tip; }) {
      kind.tip = {number(), number()};
    } else {
      fail("a tip on a shape that takes none at byte {}", position());
    }
    return op;
  }

  void read_sizes(Box& box) {
    // A negative chamfer becomes 0 instead of failing.
    box = {number(), number(), number(), std::max(number(), 0.0f), count(1)};
  }
  void read_sizes(Sphere& sphere) { sphere = {number(), count(1)}; }
  void read_sizes(Cylinder& cylinder) { cylinder = {number(), number(), round_count(), caps()}; }
  void read_sizes(Plane& plane) { plane = {number(), number(), count(1)}; }
  void read_sizes(Torus& torus) { torus = {number(), number(), round_count(), round_count()}; }
  void read_sizes(Cone& cone) {
    cone = {number(), number(), round_count(), caps()};
    // The caps reader accepts all four values, so top and bottom are turned away here.
    if (cone.caps != Caps::both && cone.caps != Caps::none) {
      unknown("caps", static_cast<std::uint8_t>(cone.caps));
    }
  }

  // Shared by shapes and lathes, whose flags use the same bits. An item without its bit takes no
  // bytes and leaves the member at its default.
  void read_surface_items(std::uint8_t flags, auto& op) {
    if (flags & shape_flag::at) op.at = three_numbers();
    if (flags & shape_flag::smooth) op.smooth = smooth_angle();
    if (flags & shape_flag::uv) op.uv = uv_map();
  }

  void read_arc_and_axis(std::uint8_t flags, auto& op) {
    if (flags & shape_flag::arc) op.arc = {number(), number()};
    if (flags & shape_flag::axis) op.axis = axis();
  }

  Lathe lathe(bool loft) {
    const std::uint8_t flags = byte();
    Lathe op{.loft = loft};
    // A loft stores no segment count; reading one would shift everything after it.
    if (!loft) op.segments = round_count();
    op.caps = caps();
    read_surface_items(flags, op);
    read_arc_and_axis(flags, op);
    return op;
  }

  Ring ring() {
    const std::uint8_t flags = byte();
    Ring op{number(), number()};
    if (flags & ring_flag::depth) op.depth = number();
    if (flags & ring_flag::offset) op.offset = two_numbers();
    if (flags & ring_flag::tilt) op.tilt = two_numbers();
    if (flags & ring_flag::twist) op.twist = number();
    return op;
  }

  // Parts that are not flagged keep what the caller's op started with, so a missing scale stays at
  // 1, 1, 1.
  void read_transform(std::uint8_t flags, Float3& offset, Float3& rotate, Float3& scale) {
    if (flags & copy_flag::offset) offset = three_numbers();
    if (flags & copy_flag::rotate) rotate = three_numbers();
    if (flags & copy_flag::scale) scale = three_numbers();
  }

  Array array() {
    Array op{count(1)};
    read_transform(byte(), op.offset, op.rotate, op.scale);
    return op;
  }

  Place place() {
    Place op{reference(groups_)};
    const std::uint8_t flags = byte();
    read_transform(flags, op.at, op.rotate, op.scale);
    // The list is sized first, then each swap is read as two material references, from and then
    // to.
    if (flags & copy_flag::swaps) op.swaps.resize(count());
    for (MaterialSwap& swap : op.swaps) swap = {material(), material()};
    return op;
  }

  Document document_;
  std::vector<std::string> regions_;
  Definitions materials_{'m'};
  Definitions groups_{'g'};
};

}  // namespace
}  // namespace binary

optext::Result<Document> read_mxob(optext::ByteView bytes) { return binary::Reader(bytes).read(); }

}  // namespace mxops
