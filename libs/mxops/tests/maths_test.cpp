/*
 * Checks the number functions that the mesh code builds on: powers, sines and cosines in degrees,
 * turns, rotations, bounds and noise. Where a result has to be repeatable the comparison is exact,
 * down to the sign of zero; elsewhere the standard library serves as the reference within a
 * tolerance.
 */
#include <bit>
#include <limits>
#include <numbers>

#include "built.h"
#include "mesh/noise.h"

namespace mxops {
namespace {

// Comparing floats directly would treat 0 and -0 as equal; their bits differ.
std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

TEST(Maths, PowerIsFarCloserThanAFloatCanTell) {
  for (const double base : {0.0, 1e-30, 0.003, 0.5, 0.9999, 1.0}) {
    for (const double exponent : {0.05, 2.4, 63.5}) {
      const double expected = std::pow(base, exponent);
      // The tolerance is relative, so where the expected power is 0 the result must be exactly 0.
      // That holds for base 0 and also for 1e-30 to the 63.5, which is too small for a double.
      EXPECT_NEAR(power(base, exponent), expected, expected * 1e-13) << base << ' ' << exponent;
    }
  }
}

TEST(Maths, SpecialAnglesAreExactToTheSignOfZero) {
  // Each row gives degrees, sine and cosine. Whole turns must not matter: 450 matches 90 and -90
  // matches 270, signs of zero included. The tiny negative angle gives a sine of plain 0.
  const Float3 cases[] = {{0, 0, 1},
                          {90, 1, -0.0f},
                          {180, -0.0f, -1},
                          {270, -1, 0},
                          {360, 0, 1},
                          {-90, -1, 0},
                          {450, 1, -0.0f},
                          {-1e-20f, 0, 1},
                          {45, 0.70710677f, 0.70710677f},
                          {30, 0.5f, 0.8660254f},
                          {60, 0.8660254f, 0.5f}};
  for (const auto& [degrees, sin, cos] : cases) {
    EXPECT_EQ(bits(sin_cos_deg(degrees).sin), bits(sin)) << degrees;
    EXPECT_EQ(bits(sin_cos_deg(degrees).cos), bits(cos)) << degrees;
  }
}

TEST(Maths, AgreesWithThePlatformAllRound) {
  // Starting at 0.25 in steps of 1.5 never lands on a whole degree, so no expected value is zero.
  // Quarter degrees are exact in a float, so taking off two turns loses nothing.
  for (float degrees = 0.25f; degrees < 360.0f; degrees += 1.5f) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const auto [sin, cos] = sin_cos_deg(degrees - 720.0f);
    EXPECT_FLOAT_EQ(sin, static_cast<float>(std::sin(radians))) << degrees;
    EXPECT_FLOAT_EQ(cos, static_cast<float>(std::cos(radians))) << degrees;
    EXPECT_FLOAT_EQ(turn_of(sin, cos), degrees / 360.0f) << degrees;
  }
}

TEST(Maths, ATurnStaysBelowOne) {
  // Rows are y, x and the turn. The last angle lies just below a full turn and would round to 1 as
  // a float, so it has to come out as 0. The origin has no direction and gives 0 too.
  const Float3 cases[] = {{0, 0, 0},      {0, 1, 0},      {1, 0, 0.25f}, {0, -1, 0.5f},
                          {-1, 0, 0.75f}, {1, 1, 0.125f}, {-1e-9f, 1, 0}};
  for (const auto& [y, x, turn] : cases) EXPECT_EQ(turn_of(y, x), turn) << y << ' ' << x;
}

TEST(Maths, RotatesAboutXThenYThenZ) {
  EXPECT_EQ(rotated(rotation_deg({0, 90, 0}), {1, 0, 0}), (Float3{0, 0, -1}));
  EXPECT_EQ(rotated(rotation_deg({0, 90, 0}), {0, 0, 1}), (Float3{1, 0, 0}));
  Float3 in_steps{0.1f, 0.2f, 0.3f};
  // Turning about one axis after another must match the single rotation, which fixes the order,
  // since another order would end elsewhere.
  for (const Float3& step : {Float3{20, 0, 0}, Float3{0, 50, 0}, Float3{0, 0, 110}}) {
    in_steps = rotated(rotation_deg(step), in_steps);
  }
  EXPECT_THAT(rotated(rotation_deg({20, 50, 110}), {0.1f, 0.2f, 0.3f}), is_near(in_steps));
}

TEST(Maths, BoundsPassOverNaN) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each coordinate is judged by itself: a point with NaN in x still counts for y and z.
  const Float3 points[] = {{nan, 1, 2}, {3, nan, -2}, {-1, 5, nan}};
  EXPECT_EQ(bounds_of(points)->min, (Float3{-1, 1, -2}));
  EXPECT_EQ(bounds_of(points)->max, (Float3{3, 5, 2}));
  EXPECT_FALSE(bounds_of({}));
}

// Stored models depend on these bits.
TEST(Noise, KeepsItsValues) {
  EXPECT_EQ(gradient_noise({0.3f, -1.7f, 2.4f}, 7), -0.167061061f);
  EXPECT_EQ(gradient_noise({-100.25f, 0.6f, 9.9f}, 0xffffffff), -0.123396993f);
  // Gradient noise is 0 at whole coordinates, and a float as large as 3e30 is always whole.
  EXPECT_EQ(gradient_noise({3, -4, 3e30f}, 9), 0.0f);
  EXPECT_EQ(jitter_value({1, 2, 3}, 4, 0), -0.4383398f);
  EXPECT_EQ(jitter_value({1, 2, 3}, 4, 2), -0.455238253f);
}

}  // namespace
}  // namespace mxops
