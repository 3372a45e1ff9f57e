/*
 * Decodes the bytes of a .pxob into a Document, one op to a line, in a single forward pass. The
 * header comes first, in a fixed order: magic, canvas size, palette, region names; ops follow
 * until the input is used up. Version, canvas and palette become ordinary ops as well. A failed
 * check does not leave the function it is in: it marks the reader as failed, after which no more
 * lines are added, and the final result is made from that state.
 */
#include <optext/utf8.h>
#include <pxops/binary.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "pxob_format.h"

namespace pxops {
namespace {

using pxob::Code;

// Many ops here are built straight from calls that read the input, such as the four number() calls
// of a Rect. This relies on braces, which evaluate their items from left to right. The same calls
// as arguments in parentheses could run in another order and mix up the fields.
class Reader : private optext::ByteReader {
 public:
  explicit Reader(optext::ByteView file) : ByteReader(file), name_bytes_left_(file.size()) {}

  // Works on a temporary only, because it moves the document out. The steps follow the order in
  // which Writer's constructor puts out the header.
  Result<Document> read() && {
    require(accept(pxob_magic), "not a .pxob (no PXO header)");
    add(VersionOp{});
    read_canvas();
    read_palette();
    read_strings();
    while (!done()) add(op());
    return result(std::move(document_));
  }

 private:
  // Drops the op after a failure, since its fields may then not be real data. The depth is worked
  // out before the op is moved into its line.
  void add(Op op) {
    if (failed()) return;
    const size_t depth = depth_.step(Language::nesting(op));
    document_.lines.push_back(Line::from_op(std::move(op), false, std::nullopt, depth));
  }

  void read_canvas() {
    const uint32_t w = varint32();
    const uint32_t h = varint32();
    require(w >= 1 && w <= max_side && h >= 1 && h <= max_side, "a {}×{} canvas", w, h);
    add(CanvasOp{static_cast<int32_t>(w), static_cast<int32_t>(h)});
  }

  void read_palette() {
    // An entry takes at least three bytes, so a count of 10 needs 30 bytes still unread.
    const uint32_t entries = count(3);
    require(entries <= max_colours, "{} palette entries (at most {})", entries, max_colours);
    const size_t channels = byte() == 0 ? 3 : 4;
    for (uint32_t index = 0; index < entries && !failed(); ++index) {
      // With three channels the copy leaves the last item alone, so the 255 makes the colour
      // opaque.
      std::array<uint8_t, 4> rgba{0, 0, 0, 255};
      std::ranges::copy(bytes(channels), rgba.begin());
      add(PalOp{optext::format("c{}", index), packed_colour(rgba)});
    }
  }

  void read_strings() {
    // The views point into the input bytes, which must outlive the reader; region_name() makes a
    // copy when an op needs the name.
    strings_ = list(1, [this] {
      const std::string_view name = optext::as_text(bytes(count(1)));
      require(optext::is_utf8(name), "a region name is not UTF-8");
      require(optext::is_name(name), "\"{}\" is not a name", name);
      return name;
    });
  }

  Op op() {
    const size_t start = position();
    const uint8_t opcode = byte();
    // number() depends on this flag, so it has to be set before any field of the op is decoded.
    signed_ = (opcode & pxob::signed_flag) != 0;
    switch (static_cast<Code>(opcode & ~pxob::signed_flag)) {
      case Code::color: return ColorOp{colour()};
      case Code::pattern: return PatternOp{Pattern{colour(), colour(), mask()}};
      case Code::pattern_off: return PatternOp{};
      case Code::clear: return ClearOp{};
      case Code::pixel: return PixelOp{points()};
      case Code::line: return LineOp{number(), number(), number(), number()};
      case Code::poly: return PolyOp{points(), false};
      case Code::poly_closed: return PolyOp{points(), true};
      case Code::rect: return RectOp{rect(), false};
      case Code::fill_rect: return RectOp{rect(), true};
      case Code::ellipse: return EllipseOp{rect(), false};
      case Code::fill_ellipse: return EllipseOp{rect(), true};
      case Code::flood: return FloodOp{number(), number()};
      case Code::mirror_x: return MirrorOp{Axis::x, std::nullopt};
      case Code::mirror_y: return MirrorOp{Axis::y, std::nullopt};
      case Code::mirror_x_area: return MirrorOp{Axis::x, rect()};
      case Code::mirror_y_area: return MirrorOp{Axis::y, rect()};
      case Code::copy: return CopyOp{rect(), number(), number(), pxob::transform_from_bits(byte())};
      // Names of groups are not stored. They are numbered from g0 in the order of their ops, and
      // place() builds the same names from its index.
      case Code::group: return GroupOp{group_name(groups_++), number(), number()};
      case Code::end: return EndOp{};
      case Code::place: return place();
      case Code::region: return RegionOp{region_name(), rect()};
      case Code::run: return RunOp{number(), number(), colours()};
      case Code::gradient: return gradient();
      case Code::gradient_off: return GradientOp{};
      case Code::noise: return noise();
      case Code::noise_off: return NoiseOp{};
      case Code::thickness: return ThicknessOp{number()};
      case Code::sdf: return SdfOp{settings()};
    }
    fail("unknown opcode {} at byte {}", opcode, start);
    // Reached only after the failure above, so add() drops this empty op.
    return {};
  }

  // The op's flag decides how a code is read: with it, code 5 is the zigzag form of -3; without
  // it, 5 is simply 5.
  int32_t number() {
    const uint32_t code = varint32();
    const int32_t value = signed_ ? optext::unzigzag(code) : static_cast<int32_t>(code);
    require(value >= -max_number && value <= max_number, "{} is out of range (byte {})", value,
            position());
    return value;
  }

  // How many items follow, of which the file could hold that many at `least_size` bytes each.
  uint32_t count(uint64_t least_size) {
    const uint32_t items = varint32();
    // The product is 64 bits wide, so a very large count cannot wrap around to a small one and
    // pass.
    require(items * least_size <= left(), "a count of {} at byte {} is more than the file holds",
            items, position());
    // Zero after a failure keeps list() from allocating room for a count that was refused.
    return failed() ? 0 : items;
  }

  template <class ReadItem>
  auto list(uint64_t least_size, ReadItem read_item) -> std::vector<decltype(read_item())> {
    std::vector<decltype(read_item())> items(count(least_size));
    std::ranges::generate(items, read_item);
    return items;
  }

  Rect rect() { return {number(), number(), number(), number()}; }
  ColourRef colour() { return ColourRef::indexed(byte()); }

  std::vector<Point> points() {
    return list(2, [this] { return Point{number(), number()}; });
  }

  std::vector<ColourRef> colours() {
    return list(1, [this] { return colour(); });
  }

  // `value`, which was just read, as an enumerator up to `last`.
  template <class Enum>
  Enum known(int value, Enum last, std::string_view what) {
    // Callers pass a byte or masked bits, so the value is not negative and only the upper end
    // needs a check.
    require(value <= static_cast<int>(last), "unknown {} {} at byte {}", what, value, position());
    return static_cast<Enum>(value);
  }

  Mask mask() {
    Mask tile{known(byte(), MaskKind::bits, "mask")};
    // Only these two kinds carry data. A bayer value above max_bayer is lowered to it, not
    // refused.
    if (tile.kind == MaskKind::bayer) tile.value = std::min<uint16_t>(byte(), max_bayer);
    if (tile.kind == MaskKind::bits) tile.value = le<uint16_t>();
    return tile;
  }

  Ramp ramp(uint8_t kind) { return {colours(), (kind & pxob::stepped_flag) != 0}; }

  GradientOp gradient() {
    // One byte holds the shape and the stepped flag, so the flag is masked off before the shape is
    // checked. The ramp's colours are stored last, after the numbers.
    const uint8_t kind = byte();
    const auto shape = known(kind & pxob::kind_bits, GradientShape::square, "gradient shape");
    return {Gradient{shape, {number(), number(), number(), number()}}, ramp(kind)};
  }

  NoiseOp noise() {
    const uint8_t kind = byte();
    const auto lattice = known(kind & pxob::kind_bits, NoiseKind::simplex, "noise");
    return {Noise{lattice, number(), number(), number()}, ramp(kind)};
  }

  static std::string group_name(uint32_t index) { return optext::format("g{}", index); }

  // A file that renders names each region once, so the copies never add up to its length.
  std::string region_name() {
    const uint32_t index = varint32();
    require(index < strings_.size(), "no string {}", index);
    // The check above does not return by itself, so this must stand before strings_ is indexed.
    if (failed()) return {};
    const std::string_view name = strings_[index];
    // A short index can ask for a long name many times over. In a file of 100 bytes, a name of 40
    // can be copied twice; the third time only 20 are left and the read fails.
    require(name.size() <= name_bytes_left_,
            "the region names at byte {} are more than the file holds", position());
    if (failed()) return {};
    name_bytes_left_ -= name.size();
    return std::string(name);
  }

  PlaceOp place() {
    // An index without a group is not caught here. It turns into a name that the render reports.
    PlaceOp placed{group_name(varint32()), number(), number()};
    const uint8_t flags = byte();
    placed.transform = pxob::transform_from_bits(flags);
    if (flags & pxob::recolours_flag) {
      placed.recolours = list(2, [this] { return Recolour{colour(), colour()}; });
    }
    if (flags & pxob::region_flag) placed.region = region_name();
    return placed;
  }

  sdf::SdfSettings settings() {
    const uint32_t present = varint32();
    require(present <= pxob::all_settings, "sdf: unknown fields {:#x}", present);
    // A setting whose bit is clear keeps its default, and the writer leaves defaults out. Changing
    // a default in SdfSettings therefore changes what existing files mean.
    sdf::SdfSettings values;
    pxob::for_each_setting([&](uint32_t bit, const auto& field) {
      if (present & bit) values.*field.value = setting(field);
    });
    return values;
  }

  bool setting(const sdf::FlagField&) { return true; }

  template <class Int>
  Int setting(const sdf::WholeField<Int>&) {
    // Too large a value becomes the field's maximum: a uint16_t field would read 70000 as 65535.
    return static_cast<Int>(std::min<uint32_t>(varint32(), std::numeric_limits<Int>::max()));
  }

  double setting(const sdf::RealField&) {
    const double real = f64();
    require(std::isfinite(real), "sdf: a setting is not a finite number");
    return real;
  }

  template <class Enum>
  Enum setting(const sdf::ChoiceField<Enum>& field) {
    const uint8_t choice = byte();
    require(choice < field.words.size(), "sdf: unknown {} {}", field.name, choice);
    return static_cast<Enum>(choice);
  }

  Document document_;
  optext::Depth depth_;
  std::vector<std::string_view> strings_;
  size_t name_bytes_left_;
  uint32_t groups_ = 0;
  bool signed_ = false;
};

}  // namespace

Result<Document> read_pxob(optext::ByteView bytes) { return Reader(bytes).read(); }

}  // namespace pxops
