/*
 * Checks an indexed texture and writes it as a PXTX file. `encodePxtx` first asks `check` for
 * problems with size and palette, then tests the indices and the optional plane against them,
 * sorts the palette, and only then writes. The order is essential: sorting looks entries up by
 * index, and writing narrows sizes to bytes, both without a test of their own. `check` also stands
 * alone, for callers that want its messages before they encode.
 */
#include <optext/numbers.h>
#include <optext/words.h>
#include <pxtx/pxtx.h>

#include <algorithm>
#include <numeric>

namespace pxtx {
namespace {

using optext::Bytes;
using optext::ByteView;
using optext::fail;
using optext::Result;

constexpr std::size_t entry_bytes = 4;
constexpr std::uint8_t opaque = 0xFF;
constexpr std::uint8_t max_plane_bits = 3;

// The numbers go into the file as the alpha mode byte, so their order is part of the format.
enum class AlphaMode : std::uint8_t { Opaque, OneTransparent, FromPlane };

std::size_t entry_count(ByteView palette) { return palette.size() / entry_bytes; }

// Leaves alpha out, both from the sort order and from the file.
ByteView colour_of(ByteView palette, std::size_t entry) {
  return palette.subspan(entry * entry_bytes, 3);
}

std::vector<std::size_t> entries_with_alpha(ByteView palette, std::uint8_t alpha) {
  std::vector<std::size_t> entries;
  for (std::size_t i = 0; i < entry_count(palette); ++i) {
    if (palette[i * entry_bytes + 3] == alpha) entries.push_back(i);
  }
  return entries;
}

// The position of the first value at or over `limit`, which the callers report as the pixel
// number.
std::optional<std::size_t> first_not_below(ByteView values, std::size_t limit) {
  const auto found = std::ranges::find_if(values, [&](std::uint8_t v) { return v >= limit; });
  if (found == values.end()) return std::nullopt;
  return found - values.begin();
}

Result<void> check_indices(ByteView indices, ByteView palette, std::size_t pixels) {
  // `entry_count` rounds down, so 5 bytes would otherwise pass as one entry.
  if (palette.size() % entry_bytes != 0) {
    return fail("encodePxtx: palette is {} bytes, not a whole number of RGBA entries.",
                palette.size());
  }
  // Has to precede `first(pixels)`, which requires that many values. A surplus is accepted and not
  // looked at.
  if (indices.size() < pixels) {
    return fail("encodePxtx: got {} indices, need {}.", indices.size(), pixels);
  }
  if (const auto pixel = first_not_below(indices.first(pixels), entry_count(palette))) {
    return fail("encodePxtx: pixel {} uses index {}, but the palette has {} entries.", *pixel,
                indices[*pixel], entry_count(palette));
  }
  return {};
}

// The bits are checked first because the number of levels is derived from them: 2 bits give 4
// levels, so level 4 is refused.
Result<void> check_plane(const Plane& plane, bool has_transparent_entry, std::size_t pixels) {
  if (plane.bits < 1 || plane.bits > max_plane_bits) {
    return fail("encodePxtx: an SDF plane has 1–{} bits per value, not {}.", max_plane_bits,
                plane.bits);
  }
  if (has_transparent_entry) {
    return fail(
        "encodePxtx: a texture with an SDF plane cannot also have a transparent palette entry — "
        "its coverage is the plane's.");
  }
  if (plane.levels.size() < pixels) {
    return fail("encodePxtx: got {} SDF levels, need {}.", plane.levels.size(), pixels);
  }
  const std::size_t levels = std::size_t{1} << plane.bits;
  if (const auto texel = first_not_below(plane.levels.first(pixels), levels)) {
    return fail("encodePxtx: SDF texel {} has level {}, but the plane has {} levels.", *texel,
                plane.levels[*texel], levels);
  }
  return {};
}

// Needs 1 to 256 entries and sides of 1 to 256, which `check` has established. Each is stored less
// one, so 256 fits a byte as 255.
Bytes write_file(const Indexed& image, std::uint32_t width, std::uint32_t height,
                 const std::optional<Plane>& plane) {
  const std::size_t entries = entry_count(image.palette);
  const Packed indices = pack(image.indices, entries, width);
  const AlphaMode alpha_mode = plane               ? AlphaMode::FromPlane
                               : image.transparent ? AlphaMode::OneTransparent
                                                   : AlphaMode::Opaque;
  Bytes file;
  const auto push = [&file](auto value) { file.push_back(static_cast<std::uint8_t>(value)); };
  optext::push_text(file, "PXTX");
  push(plane ? 2 : 1);
  push(width - 1);
  push(height - 1);
  push(entries - 1);
  push(alpha_mode);
  // 0 also stands for no transparent entry; the alpha mode tells the two apart.
  push(image.transparent.value_or(0));
  push(indices.packing);
  push(plane ? plane->bits : 0);
  for (std::size_t i = 0; i < entries; ++i) optext::push_bytes(file, colour_of(image.palette, i));
  optext::push_bytes(file, indices.bytes);
  if (plane) {
    // `encodePxtx` passes exactly one index a pixel, so their count is the plane's pixel count
    // too.
    const Packed levels = pack_plane(*plane, image.indices.size(), width);
    push(levels.packing);
    optext::push_bytes(file, levels.bytes);
  }
  return file;
}

}  // namespace

// Gathers every problem instead of stopping at the first, so that the user sees them together. An
// empty result means that there are none.
std::vector<std::string> check(std::uint32_t width, std::uint32_t height, ByteView palette) {
  std::vector<std::string> problems;
  if (std::min(width, height) < 1 || std::max(width, height) > max_side) {
    problems.push_back(
        optext::format("{}×{} is outside PXTX's 1–{} range in each axis — resize first.", width,
                       height, max_side));
  }
  if (palette.size() < entry_bytes || palette.size() > max_entries * entry_bytes) {
    // A fraction shows a broken palette as it is: 2 bytes are reported as 0.5 entries, not 0.
    const double entries = static_cast<double>(palette.size()) / entry_bytes;
    problems.push_back(optext::format("The palette has {} entries; PXTX allows 1–{}.",
                                      optext::number_text(entries), max_entries));
  }
  const std::size_t clear = entries_with_alpha(palette, 0).size();
  // Whatever is neither fully clear nor fully opaque is partial.
  const std::size_t partial =
      entry_count(palette) - clear - entries_with_alpha(palette, opaque).size();
  if (partial > 0) {
    problems.push_back(
        optext::format("{} palette {} partly transparent. PXTX carries exactly one bit of alpha — "
                       "switch the alpha mode to Binary and watch what it does to the edges.",
                       partial, partial == 1 ? "entry is" : "entries are"));
  }
  if (clear > 1) {
    problems.push_back(optext::format(
        "{} palette entries are fully transparent, and PXTX has room for one. Switch "
        "the alpha mode to Binary, which reserves a single transparent index.",
        clear));
  }
  return problems;
}

Indexed order_palette(ByteView palette, ByteView indices, std::optional<std::uint8_t> transparent) {
  // `order` maps new positions to old entries, and `renumbered` is its inverse. Entries (0,0,7),
  // (7,0,0), (0,0,0) give order 2, 0, 1 and renumbered 1, 2, 0, so indices 0, 1, 2 become 1, 2, 0.
  std::vector<std::size_t> order(entry_count(palette));
  std::iota(order.begin(), order.end(), 0);
  // Alpha takes no part, so clear black and opaque black compare equal. The stable sort keeps them
  // in their given order, which makes the file predictable.
  std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
    return std::ranges::lexicographical_compare(colour_of(palette, a), colour_of(palette, b));
  });

  Indexed sorted;
  Bytes renumbered(order.size());
  for (std::size_t position = 0; position < order.size(); ++position) {
    renumbered[order[position]] = static_cast<std::uint8_t>(position);
    optext::push_bytes(sorted.palette, palette.subspan(order[position] * entry_bytes, entry_bytes));
  }
  for (const std::uint8_t index : indices) sorted.indices.push_back(renumbered[index]);
  if (transparent) sorted.transparent = renumbered[*transparent];
  return sorted;
}

Result<Bytes> encodePxtx(ByteView indices, ByteView palette, std::uint32_t width,
                         std::uint32_t height, std::optional<Plane> plane) {
  // Comes first because the later steps lean on its limits: at least one entry, at most 256, and
  // no more than one of them transparent.
  if (const auto problems = check(width, height, palette); !problems.empty()) {
    return fail("{}", optext::join(problems, " "));
  }
  const std::size_t pixels = std::size_t{width} * height;
  OPTEXT_CHECK(check_indices(indices, palette, pixels));

  std::optional<std::uint8_t> transparent;
  if (const auto clear = entries_with_alpha(palette, 0); !clear.empty()) {
    // The only one, as `check` refuses more, and its number fits a byte.
    transparent = static_cast<std::uint8_t>(clear.front());
  }
  if (plane) OPTEXT_CHECK(check_plane(*plane, transparent.has_value(), pixels));
  // Surplus indices are cut off here. The plane needs no renumbering, since its levels belong to
  // pixels and not to entries.
  return write_file(order_palette(palette, indices.first(pixels), transparent), width, height,
                    plane);
}

}  // namespace pxtx
