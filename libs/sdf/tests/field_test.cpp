/*
 * Pins numbers along the path from pixels to pictures: coverage is read from bytes, `generate`
 * turns it into signed distances, and these become greys, bit planes or a magnified preview.
 * Distances are positive inside the shape and count output texels. A disc with a known formula
 * supplies both a source and the distances expected back from it, so the two cannot drift apart.
 * The tests share no changing state and can run in any order.
 */
#include <gtest/gtest.h>
#include <sdf/field.h>
#include <sdf/output.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace sdf {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Floats = std::vector<float>;

constexpr std::uint32_t disc_side = 32;

// Signed distance to a circle in source pixels: positive inside, 0 on the rim, negative outside.
double disc_distance(double x, double y) {
  return 10.3 - std::sqrt((x - 15.2) * (x - 15.2) + (y - 16.6) * (y - 16.6));
}

Floats antialiased_disc() {
  Floats coverage;
  for (std::uint32_t i = 0; i < disc_side * disc_side; ++i) {
    // Pixel centres lie at half coordinates. A centre 0.2 inside the rim gets coverage 0.7, and
    // one 0.5 or more outside gets 0.
    const double distance = disc_distance(i % disc_side + 0.5, i / disc_side + 0.5);
    coverage.push_back(static_cast<float>(std::clamp(distance + 0.5, 0.0, 1.0)));
  }
  return coverage;
}

// Works on the bits of each float in order, so a change in the last place, a swap of two values or
// -0 for 0 alters the input. The arithmetic wraps modulo 2^32.
std::uint32_t hash_of(const Floats& values) {
  std::uint32_t hash = 2166136261;
  for (const float value : values)
    hash = (std::rotl(hash, 5) ^ std::bit_cast<std::uint32_t>(value)) * 16777619;
  return hash;
}

TEST(Field, CoverageReadsTheChosenChannel) {
  // One RGBA pixel and a stray fifth byte, which must not yield a second value. Green is 51 / 255
  // = 0.2 and alpha 102 / 255 = 0.4.
  const Bytes pixels{255, 51, 0, 102, 9};
  EXPECT_EQ(coverage_rgba(pixels, Channel::Alpha, false), Floats{0.4f});
  EXPECT_EQ(coverage_rgba(pixels, Channel::Red, true), Floats{0});
  EXPECT_EQ(coverage_rgba(pixels, Channel::Green, false), Floats{0.2f});
  EXPECT_EQ(coverage_rgba(pixels, Channel::Blue, true), Floats{1});
  EXPECT_NEAR(coverage_rgba(pixels, Channel::Luma, false)[0], 0.2126 + 0.7152 * 0.2, 1e-6);
  EXPECT_EQ(coverage_grey(Bytes{0, 255}, true), (Floats{1, 0}));
}

// The hashes freeze the bits: stored pictures and atlases depend on them on every platform.
TEST(Field, EveryPathMeasuresADisc) {
  const struct {
    SdfSettings settings;
    double tolerance;
    std::uint32_t hash;
  } cases[] = {
      {{}, 0.15, 0x00725B4D},
      {{.mask = Mask::Hard}, 0.6, 0xFEE70B06},
      {{.method = Method::Antialiased}, 0.1, 0x66FA037A},
      {{.upscale = 3, .downscale = Downscale::Box}, 0.15, 0xF661182E},
      {{.method = Method::Antialiased, .downscale = Downscale::Tent}, 0.15, 0xF941399E},
  };
  constexpr std::uint32_t output = 24, padding = 3;
  // Source pixels a texel: 32 / 24, or 4/3.
  constexpr double scale = double{disc_side} / output;
  for (const auto& [settings, tolerance, hash] : cases) {
    const SdfField field =
        generate(antialiased_disc(), disc_side, disc_side, output, output, padding, settings);
    ASSERT_EQ(field.width, output + 2 * padding);
    ASSERT_EQ(field.values.size(), field.width * field.height);
    for (std::uint32_t i = 0; i < field.values.size(); ++i) {
      // Removes the padding, scales the texel's centre to source pixels, and divides the distance
      // back into texels. Texel 3, the first after the padding, has its centre at 0.5 × 4/3 = 0.67
      // source pixels. The 0.5 makes the sum a double before the subtraction, so padding texels
      // get negative coordinates instead of wrapping.
      const double expected = disc_distance((i % field.width + 0.5 - padding) * scale,
                                            (i / field.width + 0.5 - padding) * scale) /
                              scale;
      // The tolerance applies only near the rim; the hash covers the whole field.
      if (std::fabs(expected) < 4) {
        ASSERT_NEAR(field.values[i], expected, tolerance) << i;
      }
    }
    EXPECT_EQ(hash_of(field.values), hash);
  }
}

TEST(Field, PaddingIsOutsideAndAFullSourceHasNoEdge) {
  const SdfSettings hard{.mask = Mask::Hard, .upscale = 1};
  // An output size of 0 takes the source's here. With no outside pixel to measure to, 1.5 matches
  // the fallback in the transform tests: width + height = 2, less half a pixel.
  EXPECT_EQ(generate(Floats{1}, 1, 1, 0, 0, 0, hard).values, Floats{1.5f});
  for (const SdfSettings& settings : {hard, SdfSettings{.upscale = 1}}) {
    const Floats values = generate(Floats{1}, 1, 1, 1, 1, 1, settings).values;
    // The middle row of the padded 3 × 3 field. Neighbouring centres are 1 apart and the edge lies
    // halfway, hence 0.5 on either side.
    EXPECT_EQ(Floats(&values[3], &values[6]), (Floats{-0.5f, 0.5f, -0.5f}));
  }
}

TEST(Field, ThresholdIsInclusiveAndClamped) {
  const auto inside = [](float coverage, double threshold) {
    return generate(Floats{coverage}, 1, 1, 1, 1, 0, {.mask = Mask::Hard, .threshold = threshold})
               .values[0] > 0;
  };
  EXPECT_TRUE(inside(0.5f, 0.5));
  EXPECT_FALSE(inside(0.99f, 1));
  // A threshold of 7 acts as 1, which full coverage still reaches.
  EXPECT_TRUE(inside(1, 7));
  // Zero coverage stays outside even at threshold 0, where a plain inclusive comparison would let
  // it in.
  EXPECT_FALSE(inside(0, 0));
}

TEST(Field, UpscaleFollowsTheShrinkingAndIsLoweredToFit) {
  const Floats source(64 * 2, 1.0f);
  const auto field = [&](std::uint32_t width, std::uint32_t padding, std::uint32_t upscale) {
    return generate(source, 64, 2, width, 2, padding, {.mask = Mask::Hard, .upscale = upscale});
  };
  EXPECT_EQ(field(64, 0, 0).upscale, 1u);
  EXPECT_EQ(field(64, 0, 40).upscale, 16u);
  // The width shrinks 64 / 4 = 16 times, and 4 pixels for each output texel become 4 × 16 = 64.
  EXPECT_EQ(field(4, 0, 4).upscale, 64u);
  EXPECT_TRUE(field(4, 0, 4).warnings.empty());
  // The padded field has 2112 × 2050 = 4329600 texels. At 2× that is 17318400 pixels, just over
  // the limit, so only 1× fits.
  EXPECT_EQ(field(64, 1024, 4).warnings,
            std::vector<std::string>{"upscale lowered: 1× the output instead of 4×, to stay within "
                                     "16777216 high-resolution pixels"});
}

TEST(Output, GreysSpanTheFormat) {
  const SdfField field{{-9, -2, 0, 2, 4, NAN}, 6, 1, 1, {}};
  const struct {
    SdfSettings settings;
    std::vector<std::uint16_t> greys;
  } cases[] = {
      {{}, {0, 64, 128, 191, 255, 0}},
      {{.output = Output::Plane, .levels = 1}, {0, 64, 128, 191, 255, 0}},
      {{.levels = 1000}, {0, 64, 128, 191, 255, 0}},
      {{.levels = 2}, {0, 0, 255, 255, 255, 0}},
      {{.inside = 2, .outside = 8}, {0, 96, 128, 255, 255, 0}},
      {{.edge = 0}, {0, 0, 0, 128, 255, 0}},
      {{.output = Output::Grey16}, {0, 16384, 32768, 49151, 65535, 0}},
  };
  for (const auto& [settings, greys] : cases) EXPECT_EQ(grey(field, settings).values, greys);
  EXPECT_EQ(quantize(field.values, {.levels = 5}), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 0}));
  // Sixteen-bit greys are written high byte first.
  EXPECT_EQ(grey_bytes({{0x1234}, 1, 1, true}), (Bytes{0x12, 0x34}));
  EXPECT_EQ(grey_bytes({{0x34}, 1, 1, false}), Bytes{0x34});
}

TEST(Output, APlaneSpansOneTexelEachWay) {
  const auto levels = [](std::uint8_t bits) {
    // `inside` and `padding` are set to show that a plane ignores them. The distances are -1.5,
    // -0.5, 0.5 and 1.5; over -1 to 1 they become 0, 0.25, 0.75 and 1, which two bits scale by 3
    // and round to 0, 1, 2, 3. Zero bits act as 1, and 9 as 3.
    const SdfSettings settings{.mask = Mask::Hard, .inside = 9, .padding = 5, .planeBits = bits};
    return plane(Floats{0, 0, 1, 1}, 4, 1, settings, 4, 1).levels;
  };
  EXPECT_EQ(levels(0), (Bytes{0, 0, 1, 1}));
  EXPECT_EQ(levels(2), (Bytes{0, 1, 2, 3}));
  EXPECT_EQ(levels(9), (Bytes{0, 2, 5, 7}));
}

TEST(Output, MagnifyShadesAcrossTheThreshold) {
  // A factor of 0 acts as 1, and a value equal to the threshold takes the bright colour.
  EXPECT_EQ(magnify(Floats{0.4f, 0.5f}, 2, 1, 0, 0.5f, 0).rgba,
            (Bytes{24, 26, 32, 255, 240, 240, 240, 255}));
  const Preview soft = magnify(Floats{0, 1}, 2, 1, 3, 0.5f, 0.5f);
  ASSERT_EQ(soft.width, 6u);
  ASSERT_EQ(soft.height, 3u);
  Bytes reds;
  for (std::size_t x = 0; x < soft.width; ++x) reds.push_back(soft.rgba[4 * x]);
  // The third pixel samples a third of the way between the texels. The smooth ramp 3t² - 2t³ gives
  // 7/27 there, and 24 + 216 × 7/27 = 80.
  EXPECT_EQ(reds, (Bytes{24, 24, 80, 184, 240, 240}));
}

}  // namespace
}  // namespace sdf
