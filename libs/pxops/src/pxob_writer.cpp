/*
 * Encodes a document that rendered without problems as .pxob bytes. The render supplies the
 * header, with the final canvas size, the palette and the region names, and its order of colours,
 * groups and regions gives the indexes that ops use in place of names. The entry function checks
 * the render and the live ops first, then hands the ops one by one to a writer, which appends an
 * opcode and its fields. Nothing in the bytes names a field, so the field order and the presence
 * flags must stay in step with the reader.
 */
#include <optext/live_lines.h>
#include <optext/problems.h>
#include <pxops/binary.h>
#include <pxops/render.h>

#include <algorithm>
#include <unordered_map>

#include "numbers.h"
#include "op_text.h"
#include "pxob_format.h"
#include "render_state.h"

namespace pxops {
namespace {

using pxob::Code;

// Writes a document that rendered without problems, so every name in it is defined, once.
class Writer {
 public:
  // The palette, the groups and the regions are stored in the order in which the render met them.
  explicit Writer(const Render& render) {
    optext::push_text(out_, pxob_magic);
    optext::push_varint(out_, render.image.width);
    optext::push_varint(out_, render.image.height);
    write_palette(render.image.palette);
    optext::push_varint(out_, render.regions.size());
    for (const Region& region : render.regions) {
      optext::push_string(out_, region.name);
      // The size is taken before the name goes in, so the indexes run 0, 1, 2 in the order in
      // which the names were just written.
      regions_.emplace(region.name, regions_.size());
    }
    for (const std::string& name : render.names) colours_.emplace(name, colours_.size());
    for (const Group& group : render.groups) groups_.emplace(group.name, groups_.size());
  }

  void write(const Op& op) {
    signed_ = false;
    // The opcode comes first and carries the sign flag, so the op's numbers are looked through
    // before any of them is encoded. Plain codes are kept where possible because they are shorter:
    // 100 fits one varint byte, while its zigzag code, 200, takes two.
    for_each_number(op, [this](std::string_view, int32_t number) { signed_ |= number < 0; });
    std::visit([this](const auto& kind) { encode(kind); }, op);
  }

  optext::Bytes take() { return std::move(out_); }

 private:
  using Indexes = std::unordered_map<std::string, size_t>;

  // A count or an index: unlike a number, never a zigzag code.
  struct Plain {
    // Being a type of its own, it picks the add() that writes a bare varint. An int32_t would go
    // through the sign handling instead.
    size_t value;
  };

  void write_palette(std::vector<uint32_t> palette) {
    if (palette.empty()) {
      for (const PalOp& entry : default_palette()) palette.push_back(entry.colour);
    }
    // A single entry with an alpha other than 255 makes every entry four bytes long. Otherwise
    // alpha is left out, and the reader fills in 255.
    const bool has_alpha = std::ranges::any_of(
        palette, [](uint32_t colour) { return colour_bytes(colour)[3] != 255; });
    put(Plain{palette.size()}, static_cast<uint8_t>(has_alpha));
    for (const uint32_t colour : palette) {
      const auto rgba = colour_bytes(colour);
      optext::push_bytes(out_, optext::ByteView(rgba).first(has_alpha ? 4 : 3));
    }
  }

  // The header stands for these three.
  void encode(const VersionOp&) {}
  void encode(const CanvasOp&) {}
  void encode(const PalOp&) {}

  void encode(const ColorOp& op) { put(Code::color, op.colour); }
  void encode(const ThicknessOp& op) { put(Code::thickness, op.n); }
  void encode(const ClearOp&) { put(Code::clear); }
  void encode(const PixelOp& op) { put(Code::pixel, op.points); }
  void encode(const LineOp& op) { put(Code::line, op.x0, op.y0, op.x1, op.y1); }
  void encode(const PolyOp& op) { put(op.close ? Code::poly_closed : Code::poly, op.points); }
  void encode(const RectOp& op) { put(op.fill ? Code::fill_rect : Code::rect, op.rect); }
  void encode(const EllipseOp& op) { put(op.fill ? Code::fill_ellipse : Code::ellipse, op.rect); }
  void encode(const FloodOp& op) { put(Code::flood, op.x, op.y); }
  // The name is not stored, as a group is known by its position among the group ops. The render
  // lists groups as they close, which is also the order in which they open, because they do not
  // nest.
  void encode(const GroupOp& op) { put(Code::group, op.w, op.h); }
  void encode(const EndOp&) { put(Code::end); }
  void encode(const RegionOp& op) { put(Code::region, Plain{regions_.at(op.name)}, op.rect); }
  void encode(const RunOp& op) { put(Code::run, op.x, op.y, op.colours); }

  void encode(const CopyOp& op) {
    put(Code::copy, op.rect, op.dx, op.dy, pxob::transform_bits(op.transform));
  }

  void encode(const PatternOp& op) {
    if (!op.pattern) return put(Code::pattern_off);
    const auto& [a, b, mask] = *op.pattern;
    // The kind tells the reader what follows: one byte for bayer, two for bits, and nothing for
    // the others.
    put(Code::pattern, a, b, static_cast<uint8_t>(mask.kind));
    if (mask.kind == MaskKind::bayer) put(static_cast<uint8_t>(mask.value));
    if (mask.kind == MaskKind::bits) optext::push_le<uint16_t>(out_, mask.value);
  }

  template <class Enum>
  static uint8_t kind_byte(Enum kind, const Ramp& ramp) {
    // The enumerator and the stepped flag share a byte, so enumerators have to stay within the
    // bits that the reader keeps with kind_bits.
    return static_cast<uint8_t>(static_cast<int>(kind) | (ramp.stepped ? pxob::stepped_flag : 0));
  }

  void encode(const GradientOp& op) {
    if (!op.gradient) return put(Code::gradient_off);
    const auto [a, b, c, d] = op.gradient->numbers;
    put(Code::gradient, kind_byte(op.gradient->shape, op.ramp), a, b, c, d, op.ramp.colours);
  }

  void encode(const NoiseOp& op) {
    if (!op.noise) return put(Code::noise_off);
    const auto [kind, size, octaves, seed] = *op.noise;
    put(Code::noise, kind_byte(kind, op.ramp), size, octaves, seed, op.ramp.colours);
  }

  void encode(const MirrorOp& op) {
    const bool across = op.axis == Axis::x;
    if (!op.area) return put(across ? Code::mirror_x : Code::mirror_y);
    put(across ? Code::mirror_x_area : Code::mirror_y_area, *op.area);
  }

  void encode(const PlaceOp& op) {
    uint8_t flags = pxob::transform_bits(op.transform);
    if (!op.recolours.empty()) flags |= pxob::recolours_flag;
    if (op.region) flags |= pxob::region_flag;
    // The flags precede the optional parts because they tell the reader which to expect. Recolours
    // come before the region there too.
    put(Code::place, Plain{groups_.at(op.name)}, op.x, op.y, flags);
    if (!op.recolours.empty()) put(op.recolours);
    if (op.region) put(Plain{regions_.at(*op.region)});
  }

  void encode(const SdfOp& op) {
    // These are the values that the reader falls back on, so only settings that differ are stored.
    // It takes two passes, as the mask of present settings must be complete before the first value
    // is written.
    const sdf::SdfSettings defaults;
    uint32_t present = 0;
    pxob::for_each_setting([&](uint32_t bit, const auto& field) {
      if (op.settings.*field.value != defaults.*field.value) present |= bit;
    });
    put(Code::sdf, Plain{present});
    pxob::for_each_setting([&](uint32_t bit, const auto& field) {
      if (present & bit) add_setting(op.settings.*field.value);
    });
  }

  void add_setting(bool) {}  // its bit says it all
  void add_setting(double real) { optext::push_f64(out_, real); }
  // An enumerator is a byte, and small enough to be its own varint.
  void add_setting(auto whole) { add(Plain{static_cast<size_t>(whole)}); }

  template <class... Values>
  void put(const Values&... values) {
    (add(values), ...);
  }

  void add(uint8_t byte) { out_.push_back(byte); }
  void add(Plain plain) { optext::push_varint(out_, plain.value); }
  void add(const Point& point) { put(point.x, point.y); }
  void add(const Rect& rect) { put(rect.x, rect.y, rect.w, rect.h); }
  void add(const Recolour& pair) { put(pair.from, pair.to); }

  void add(Code code) {
    // Only opcodes get the flag. Other bytes, such as kinds and place flags, go through the
    // uint8_t overload unchanged.
    add(static_cast<uint8_t>(static_cast<int>(code) | (signed_ ? pxob::signed_flag : 0)));
  }

  void add(int32_t number) {
    // With the flag, -3 goes out as 5. Without it the cast keeps the value, provided that
    // for_each_number showed write() every number of the op: a missed -1 would become 4294967295.
    add(Plain{signed_ ? optext::zigzag(number) : static_cast<uint32_t>(number)});
  }

  void add(const ColourRef& colour) {
    // An index goes out as it is, because the palette is stored in the render's order. A name is
    // turned into its place in that same order.
    add(colour.index() ? *colour.index() : static_cast<uint8_t>(colours_.at(*colour.name())));
  }

  template <class Item>
  void add(const std::vector<Item>& items) {
    // The count goes first, as the reader's list() needs it before the items.
    add(Plain{items.size()});
    for (const Item& item : items) add(item);
  }

  optext::Bytes out_;
  Indexes colours_;
  Indexes groups_;
  Indexes regions_;
  bool signed_ = false;
};

// The ops that an editor has changed into something that no file may hold.
std::vector<LineError> unwritable_lines(const Document& document) {
  std::vector<LineError> problems;
  // Carries on after the first problem, so the caller learns of all such lines at once.
  optext::for_each_live_op(document, all_lines, [&](size_t index, const Op& op) {
    if (const auto checked = check_as_text(op); !checked) {
      problems.push_back({checked.error(), index});
    }
  });
  return problems;
}

size_t last_canvas_line(const Document& document) {
  // Without a `canvas` line this stays 0, so no line counts as above it and write_pxob() keeps
  // every op.
  size_t last = 0;
  optext::for_each_live_op(document, all_lines, [&](size_t index, const Op& op) {
    if (op.is<CanvasOp>()) last = index;
  });
  return last;
}

}  // namespace

Result<optext::Bytes> write_pxob(const Document& document) {
  return write_pxob(document, document.render());
}

// The render must come from this same document: names are looked up in its tables, and `drawn` is
// indexed by the document's lines.
Result<optext::Bytes> write_pxob(const Document& document, const Render& render) {
  // Has to come before the Writer, whose lookups use at() and would throw for a name that the
  // render did not define.
  OPTEXT_CHECK(optext::require_no_problems(render.problems));
  OPTEXT_CHECK(optext::require_no_problems(unwritable_lines(document)));

  Writer writer(render);
  // A file always has a palette, and so would start drawing in index 0.
  if (uses_default_palette(document)) writer.write(ColorOp{ColourRef::indexed(default_colour)});

  // Whatever was drawn above the `canvas` line missed the canvas of that time. A file has its
  // final size from the start, where it might hit, so only the regions of such ops are kept.
  const size_t canvas_line = last_canvas_line(document);
  bool in_group = false;
  optext::for_each_live_op(document, all_lines, [&](size_t index, const Op& op) {
    // Ops inside a group draw into the group's own cells, so they are kept even above the `canvas`
    // line. The op that ends a group clears in_group but is still written, since draws() is false
    // for it.
    if (op.is<GroupOp>() || op.is<EndOp>()) in_group = op.is<GroupOp>();
    if (index >= canvas_line || in_group || !draws(op)) {
      writer.write(op);
    } else if (const auto* place = op.as<PlaceOp>(); place && place->region) {
      // The render notes the rectangle of a placed group even if it missed the canvas, so the
      // region can be written out with that rectangle.
      writer.write(RegionOp{*place->region, *render.drawn[index]});
    }
  });
  return writer.take();
}

}  // namespace pxops
