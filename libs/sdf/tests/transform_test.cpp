/*
 * Checks the distance transforms against independent answers: an exhaustive search for the exact
 * transform, sampled areas for the coverage of a straight edge, and small cases for the rest.
 * Masks hold 1 inside and 0 outside, row by row, and signed distances are positive inside. Results
 * are mostly compared bit for bit, so the search must settle ties and round just as the transform
 * does.
 */
#include <gtest/gtest.h>
#include <sdf/transform.h>

#include <cmath>
#include <random>

namespace sdf {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Tries every pixel, in the order in which ties are settled: leftmost, then uppermost.
Features search(const Bytes& mask, std::uint8_t wanted, std::uint32_t width, std::uint32_t height) {
  // These values remain when no pixel is `wanted`: width + height exceeds any distance within the
  // grid, and `no_pixel` marks the missing neighbour.
  Features found{std::vector<float>(mask.size(), static_cast<float>(width + height)),
                 std::vector<std::uint32_t>(mask.size(), no_pixel)};
  for (std::uint32_t i = 0; i < mask.size(); ++i) {
    double best = INFINITY;
    for (std::uint32_t x = 0; x < width; ++x) {
      for (std::uint32_t y = 0; y < height; ++y) {
        const double dx = static_cast<double>(i % width) - x;
        const double dy = static_cast<double>(i / width) - y;
        // With `>=`, a later pixel at an equal distance never replaces an earlier one. For pixel
        // (1, 1) with (1, 0) and (0, 1) both set, (0, 1) wins because columns are the outer loop.
        // Squared distances are whole numbers, so ties compare exactly.
        if (mask[y * width + x] != wanted || dx * dx + dy * dy >= best) continue;
        best = dx * dx + dy * dy;
        found.distances[i] = static_cast<float>(std::sqrt(best));
        found.nearest[i] = y * width + x;
      }
    }
  }
  return found;
}

TEST(Transform, AgreesWithASearchOfEveryPixel) {
  std::mt19937 random(1);
  // 0 and 100 give masks wholly clear and wholly set, which exercise the fallback for a missing
  // neighbour.
  for (const std::uint32_t percent_set : {0u, 1u, 4u, 20u, 50u, 96u, 100u}) {
    for (int round = 0; round < 40; ++round) {
      const auto width = static_cast<std::uint32_t>(1 + random() % 24);
      const auto height = static_cast<std::uint32_t>(1 + random() % 24);
      Bytes mask(width * height);
      for (std::uint8_t& pixel : mask) pixel = random() % 100 < percent_set;

      const Features to_set = search(mask, 1, width, height);
      const Features features = feature_transform(mask, width, height);
      ASSERT_EQ(features.distances, to_set.distances);
      ASSERT_EQ(features.nearest, to_set.nearest);

      std::vector<float> expected = search(mask, 0, width, height).distances;
      for (std::size_t i = 0; i < mask.size(); ++i) {
        // The edge runs half a pixel before the nearest pixel of the other kind, so two neighbours
        // across it get 0.5 and -0.5.
        expected[i] = mask[i] ? expected[i] - 0.5f : -(to_set.distances[i] - 0.5f);
      }
      ASSERT_EQ(exact_transform(mask, width, height), expected);
    }
  }
}

TEST(Transform, BoundaryLiesOnBothSidesButNotDiagonally) {
  // The set corner is marked with its right and lower neighbours; the pixel diagonal to it is not.
  EXPECT_EQ(boundary(Bytes{1, 0, 0, 0, 0, 0}, 3, 2), (Bytes{1, 1, 0, 1, 0, 0}));
}

TEST(Transform, GradientPointsInwardsAndRepeatsTheBorder) {
  // Repeating the border gives three equal rows of 0, 0, 1. Weights of 1, √2 and 1 add up to 2 +
  // √2 across, while the vertical differences cancel.
  const Gradient slope = gradient(std::vector<float>{0, 1, 0, 1}, 2, 2, 0, 0);
  EXPECT_FLOAT_EQ(slope.x, 2 + std::sqrt(2.0f));
  EXPECT_NEAR(slope.y, 0, 1e-6);
}

TEST(Transform, EdgeDistanceInvertsTheCoverageOfAStraightEdge) {
  constexpr int samples = 400;
  for (const float angle : {0.0f, 0.3f, 0.785f, 2.0f, 4.4f}) {
    const Gradient normal{std::cos(angle), std::sin(angle)};
    for (const float distance : {-0.48f, -0.2f, 0.1f, 0.45f}) {
      // Estimates the covered area of a unit pixel by counting sample points on the inner side of
      // the line. At angle 0 a distance of 0.1 covers 0.6 of the pixel. Samples are 0.0025 apart,
      // finer than the tolerance.
      int covered = 0;
      for (int i = 0; i < samples * samples; ++i) {
        const float x = (static_cast<float>(i % samples) + 0.5f) / samples - 0.5f;
        const float y = (static_cast<float>(i / samples) + 0.5f) / samples - 0.5f;
        covered += x * normal.x + y * normal.y + distance > 0;
      }
      const float coverage = static_cast<float>(covered) / (samples * samples);
      EXPECT_NEAR(edge_distance(coverage, normal, distance > 0), distance, 0.005) << angle;
    }
  }
}

TEST(Transform, EdgeDistanceKeepsToThePixelsSide) {
  // Full coverage gives half a pixel, even along a diagonal, where the corner is about 0.71 away.
  EXPECT_EQ(edge_distance(1, {1, 1}, true), 0.5f);
  EXPECT_EQ(edge_distance(0, {1, 1}, false), -0.5f);
  // A coverage of 0.25 alone would put the centre 0.25 outside, but the pixel counts as inside, so
  // the distance stops at 0.
  EXPECT_EQ(edge_distance(0.25f, {1, 0}, true), 0);
  EXPECT_EQ(edge_distance(0.25f, {NAN, 1}, false), 0);
}

TEST(Transform, EdgeTransformFindsTheNearestPointNotTheNearestPixel) {
  // The middle pixel is as near to one edge pixel as to the other, but nearer the right one's
  // point.
  const std::vector<EdgePoint> points{
      edge_point(0, 0, -0.25f, {-2, 0}), {}, {}, {}, edge_point(4, 0, 0.5f, {3, 0})};
  // The points lie at x = -0.25 and x = 3.5, since each gradient is reduced to its direction. The
  // middle pixel is 2.25 from one and 1.5 from the other. The first mask gives the signs, the
  // second says which pixels have a point.
  EXPECT_EQ(edge_transform(Bytes{0, 0, 0, 0, 1}, Bytes{1, 0, 0, 0, 1}, points, 5, 1),
            (std::vector<float>{-0.25f, -1.25f, -1.5f, -0.5f, 0.5f}));
  // Without edge pixels the size is width + height = 3, with no half pixel taken off.
  EXPECT_EQ(edge_transform(Bytes{1, 0}, Bytes{0, 0}, std::vector<EdgePoint>(2), 2, 1),
            (std::vector<float>{3, -3}));
}

}  // namespace
}  // namespace sdf
