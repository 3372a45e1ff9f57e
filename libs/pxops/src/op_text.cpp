/*
 * Writes an op as one line of text that parse_op can read back. Op::text visits the op with an
 * OpWriter, whose call operators pass the keyword and operands to put; put hands them one by one
 * to the add overloads, which append to a single string. check_as_text closes the circle by
 * parsing that text again, so word order here has to match the readers.
 */
#include "op_text.h"

#include <optext/colour.h>
#include <pxops/sdf_settings.h>

#include "words.h"

namespace pxops {
namespace {

// Collects the words of one op, with a blank between them.
class OpWriter {
 public:
  std::string take() { return std::move(text_); }

  void operator()(const VersionOp& op) { put("pxop", std::to_string(op.version)); }
  void operator()(const CanvasOp& op) { put("canvas", op.w, op.h); }
  void operator()(const PalOp& op) { put("pal", op.name, hex_colour_text(op.colour)); }
  void operator()(const ColorOp& op) { put("color", op.colour); }
  void operator()(const ThicknessOp& op) { put("thickness", op.n); }
  void operator()(const ClearOp&) { put("clear"); }
  void operator()(const PixelOp& op) { put("pixel", op.points); }
  void operator()(const LineOp& op) { put("line", op.x0, op.y0, op.x1, op.y1); }
  // The empty word for an open poly adds nothing, not even a blank.
  void operator()(const PolyOp& op) { put("poly", op.points, op.close ? "close" : ""); }
  void operator()(const RectOp& op) { put(op.fill ? "fillrect" : "rect", op.rect); }
  void operator()(const EllipseOp& op) { put(op.fill ? "fillellipse" : "ellipse", op.rect); }
  void operator()(const FloodOp& op) { put("flood", op.x, op.y); }
  void operator()(const CopyOp& op) { put("copy", op.rect, op.dx, op.dy, op.transform); }
  void operator()(const GroupOp& op) { put("group", op.name, op.w, op.h, "{"); }
  void operator()(const EndOp&) { put("}"); }
  void operator()(const RegionOp& op) { put("region", op.name, op.rect); }
  void operator()(const RunOp& op) { put("run", op.x, op.y, op.colours); }
  void operator()(const SdfOp& op) { put("sdf", sdf_settings_text(op.settings)); }

  void operator()(const PatternOp& op) {
    if (!op.pattern) return put("pattern", "off");
    put("pattern", op.pattern->a, op.pattern->b, op.pattern->mask.text());
  }

  void operator()(const GradientOp& op) {
    if (!op.gradient) return put("gradient", "off");
    const auto [a, b, c, d] = op.gradient->numbers;
    // The word is looked up by the enum's value, so gradient_words must keep the order of
    // GradientShape.
    put("gradient", gradient_words[static_cast<size_t>(op.gradient->shape)], a, b, c, d, op.ramp);
  }

  void operator()(const NoiseOp& op) {
    if (!op.noise) return put("noise", "off");
    const auto [kind, size, octaves, seed] = *op.noise;
    put("noise", noise_words[static_cast<size_t>(kind)], size, octaves, seed, op.ramp);
  }

  void operator()(const MirrorOp& op) {
    put("mirror", axis_words[static_cast<size_t>(op.axis)]);
    if (op.area) put(*op.area);
  }

  void operator()(const PlaceOp& op) {
    put("place", op.name, op.x, op.y, op.transform, op.recolours);
    // Stays off the line when there is no region, since the reader takes the word after "as" for a
    // name.
    if (op.region) put("as", *op.region);
  }

 private:
  template <class... Values>
  void put(const Values&... values) {
    (add(values), ...);
  }

  // An empty word is left out.
  void add(std::string_view word) {
    // The blank goes in front of a word, so the text neither starts nor ends with one.
    if (!text_.empty() && !word.empty()) text_ += ' ';
    text_ += word;
  }

  void add(int32_t number) { add(std::to_string(number)); }
  void add(const Point& point) { put(point.x, point.y); }
  void add(const Rect& rect) { put(rect.x, rect.y, rect.w, rect.h); }
  void add(const ColourRef& colour) { add(colour.text()); }
  void add(const Recolour& pair) { add(pair.from.text() + '>' + pair.to.text()); }

  template <class Item>
  void add(const std::vector<Item>& items) {
    for (const Item& item : items) add(item);
  }

  void add(const Transform& transform) {
    if (transform.flipx) add("flipx");
    if (transform.flipy) add("flipy");
    // Zero turns have no word, so turns 1 takes word 0, the reverse of the + 1 in
    // parse_transform_word.
    if (transform.turns != 0) add(turn_words[transform.turns - 1u]);
  }

  void add(const Ramp& ramp) {
    add(ramp.colours);
    if (ramp.stepped) {
      add("stepped");
    } else if (!ramp.colours.empty() && is_ramp_flag(ramp.colours.back().text())) {
      // The parser strips one flag from the end: a smooth ramp from red to a colour named stepped
      // is written "red stepped smooth" and keeps both colours.
      add("smooth");  // or the last colour would be read back as the flag
    }
  }

  std::string text_;
};

}  // namespace

std::string hex_colour_text(uint32_t colour) { return optext::colour_text(colour_bytes(colour)); }

std::string ColourRef::text() const { return name() ? *name() : std::to_string(*index()); }

std::string Mask::text() const {
  if (kind == MaskKind::bayer) return optext::format("bayer{}", value);
  // Padded to four digits: the value 5 becomes 0x0005.
  if (kind == MaskKind::bits) return optext::format("0x{:04X}", value);
  return std::string(plain_mask_words[static_cast<size_t>(kind)]);
}

std::string Op::text() const {
  OpWriter writer;
  // The writer is passed as an lvalue, so the text gathers in this object and take can fetch it
  // afterwards.
  std::visit(writer, *this);
  return writer.take();
}

Result<void> check_as_text(const Op& op) {
  const std::string text = op.text();
  // The parsed op is dropped and just the verdict counts. A group named "a b" fails here, as b
  // lands where the width belongs.
  OPTEXT_CHECK(parse_op(optext::split_words(text)));
  return {};
}

}  // namespace pxops
