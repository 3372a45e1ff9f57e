/*
 * Checks each stage that turns strokes into TrueType contours. Strokes become polylines along
 * their centres, a grid of distances is traced into polygons where the values turn negative, and
 * each polygon is fitted with on-curve and off-curve points in whole font units. outline_strokes
 * is tested as the whole path, by area for the round pen and by sample points for the square one.
 * Positions going in are in cells with y upwards, and the tests use 100 units to a cell.
 */
#include "ttf/outline.h"

#include <gtest/gtest.h>

#include <numbers>

#include "ttf/distance_grid.h"

namespace txops::outline {
namespace {

using Strokes = std::vector<Stroke>;

// In square cells; positive when the contour runs clockwise.
double area(const Contour& contour) {
  // This is the shoelace sum, with off-curve points taken as plain corners. The square 0,0 0,100
  // 100,100 100,0 runs clockwise and sums to 20000, which is 1 square cell after both divisions.
  double sum = 0;
  for (std::size_t i = 0; i < contour.size(); ++i) {
    const OutlinePoint a = contour[i], b = contour[(i + 1) % contour.size()];
    sum += b.x * a.y - a.x * b.y;
  }
  return sum / 2 / 10000;
}

// A full ellipse gives four polylines, and index 3 is its last quarter, so the chord counts are
// for one quarter. The centre line runs through the middle of the edge cells, so a box 5 wide
// reaches x = 4.5. Neighbouring quarters must meet in exactly the same point.
TEST(Outline, ArcsBecomeChordsAQuarterAtATime) {
  for (const auto& [side, chords] : {std::pair{1, 9u}, {3, 13u}, {7, 22u}, {13, 31u}}) {
    EXPECT_EQ(stroke_polylines(Arc{quarter::all, {0, 0, side, side}})[3].size(), chords + 1);
  }
  const auto arch = stroke_polylines(Arc{quarter::top_left | quarter::top_right, {0, 0, 5, 5}});
  ASSERT_EQ(arch.size(), 2u);
  EXPECT_EQ(arch[0].front(), (CellPoint{4.5, 2.5}));
  EXPECT_EQ(arch[0].back(), arch[1].front());
}

// The pen is one cell wide, so a dot is a disc of radius 0.5. The cross is two bars of 4 less
// their shared cell, 7, plus four half discs, pi / 2. The ring's centre line has radius 2, which
// gives an outer radius of 2.5 and a hole of radius 1.5 with negative area.
TEST(Outline, TheRoundPenUnitesItsStrokes) {
  constexpr double pi = std::numbers::pi;
  const std::pair<Strokes, std::vector<double>> cases[] = {
      {{}, {}},
      {{Dot{0, 0}}, {pi / 4}},
      {{Line{3, 3, 3, 3}}, {pi / 4}},
      {{Dot{0, 6}, Line{0, 0, 0, 4}}, {4 + pi / 4, pi / 4}},
      {{Line{0, 2, 4, 2}, Line{2, 0, 2, 4}}, {7 + pi / 2}},
      {{Arc{quarter::all, {0, 0, 5, 5}}}, {pi * 2.5 * 2.5, -pi * 1.5 * 1.5}},
  };
  for (const auto& [strokes, areas] : cases) {
    const Outline outline = outline_strokes(strokes, 1, 100, false).value();
    ASSERT_EQ(outline.size(), areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) {
      // The 4 percent leaves room for chords, rounding and counting off-curve points as corners.
      EXPECT_NEAR(area(outline[i]), areas[i], 0.04 * std::fabs(areas[i]));
      EXPECT_TRUE(outline[i].front().on_curve);
    }
  }
}

// Whether the contours wind round the point, which is in cells.
bool inked(const Outline& outline, CellPoint point) {
  bool inside = false;
  for (const Contour& contour : outline) {
    for (std::size_t i = 0; i < contour.size(); ++i) {
      const OutlinePoint from = contour[i], to = contour[(i + 1) % contour.size()];
      const CellPoint a = CellPoint{from.x / 100.0, from.y / 100.0} - point;
      const CellPoint b = CellPoint{to.x / 100.0, to.y / 100.0} - point;
      // An edge counts if it crosses the point's height on one chosen side of it, and each
      // crossing flips the answer, so a hole turns it back. Testing for strictly above at both
      // ends makes a corner at exactly that height count once.
      if ((a.y > 0) != (b.y > 0) && (cross(a, b) > 0) == (b.y > 0)) inside = !inside;
    }
  }
  return inside;
}

// Every case names a point that must have ink and one that must not. A dot fills its square to the
// corners, where a round pen would stop 0.5 from the centre. At width 2 it spreads left and up but
// not below the cell. The steep end is cut level at y = 4, the diagonal one square to its stroke.
// Two ends meeting form a sharp corner, but three keep a round one, so 0.07,0.07 stays blank.
TEST(Outline, TheSquarePenClosesEachEndByWhatMeetsIt) {
  const struct {
    const char* name;
    Strokes strokes;
    CellPoint ink, blank;
    double pen = 1;
  } cases[] = {
      {"dot", {Dot{0, 0}}, {0.93, 0.93}, {1.05, 0.5}},
      {"wide dot", {Dot{0, 0}}, {-0.43, 1.93}, {0.5, -0.05}, 2},
      {"one-cell ellipse", {Arc{quarter::all, {0, 0, 1, 1}}}, {0.93, 0.93}, {1.05, 0.5}},
      {"level end", {Line{0, 0, 4, 0}}, {4.93, 0.93}, {5.05, 0.5}},
      {"steep end", {Line{0, 0, 1, 3}}, {2.05, 3.93}, {1.6, 4.05}},
      {"diagonal end", {Line{0, 0, 3, 3}}, {4.1, 3.5}, {3.9, 3.9}},
      {"mitre", {Line{0, 4, 0, 0}, Line{0, 0, 3, 0}}, {0.07, 0.07}, {-0.05, 0.07}},
      {"apex", {Line{0, 0, 2, 4}, Line{2, 4, 4, 0}}, {3.15, 4.93}, {2.5, 5.05}},
      {"corner", {Line{0, 0, 0, 4}, Line{0, 4, 3, 0}}, {0.07, 4.93}, {-0.1, 4.9}},
      {"end on a stroke",
       {Line{0, 4, 4, 4}, Line{0, 0, 2, 4}, Line{0, 2, 1, 2}},
       {2.5, 4.9},
       {2.5, 5.05}},
      {"three ends",
       {Line{0, 0, 4, 0}, Line{0, 0, 0, 4}, Line{0, 0, 4, 4}},
       {0.2, 0.2},
       {0.07, 0.07}},
      {"seam", {Arc{quarter::all, {0, 0, 5, 5}}}, {4.5, 2.5}, {2.5, 2.5}},
  };
  for (const auto& [name, strokes, ink, blank, pen] : cases) {
    const Outline outline = outline_strokes(strokes, pen, 100, true).value();
    EXPECT_TRUE(inked(outline, ink)) << name;
    EXPECT_FALSE(inked(outline, blank)) << name;
  }
}

// Values 5 and 10 are diagonal neighbours, and the other two corners between them are 1. At depth
// -2 the middle averages -0.5, which is inside, so both join in one polygon. At -1 it averages 0,
// which counts as outside, so they stay two.
TEST(Outline, ASaddleJoinsWhenItsMiddleIsInside) {
  const auto polygons = [](double depth) {
    DistanceGrid grid{{0, 0}, 1, 4, 4, std::vector<double>(16, 1)};
    grid.values[5] = grid.values[10] = depth;
    return trace_contours(grid);
  };
  EXPECT_EQ(polygons(0).size(), 0u);
  EXPECT_EQ(polygons(-2).size(), 1u);
  ASSERT_EQ(polygons(-1).size(), 2u);
  EXPECT_EQ(polygons(-1)[0], (Polygon{{1, 0.5}, {0.5, 1}, {1, 1.5}, {1.5, 1}}));
  // The inside sample lies on the grid's border, so its contour can't close and is not returned.
  EXPECT_TRUE(trace_contours({{0, 0}, 1, 2, 2, {-1, 1, 1, 1}}).empty());
}

// The point 2 units off the bottom edge is dropped, and 0.001 rounds onto the first corner. Shapes
// that round to a single point or a flat line have no area and give nothing.
TEST(Outline, FittingKeepsCornersAndDropsSpecks) {
  EXPECT_EQ(fit_contour({{0, 0}, {0.5, 0.02}, {1, 0}, {1, 1}, {0, 1}, {0.001, 0}}, 100),
            (Contour{{0, 0, true}, {100, 0, true}, {100, 100, true}, {0, 100, true}}));
  EXPECT_EQ(fit_contour({}, 100), std::nullopt);
  EXPECT_EQ(fit_contour({{0, 0}, {0.004, 0}, {0, 0.004}}, 100), std::nullopt);
  EXPECT_EQ(fit_contour({{0, 0}, {1, 0.004}, {2, 0}}, 100), std::nullopt);
}

// Twelve corners turn 30 degrees each between long edges and stay corners. With 256 the shape
// reads as a circle and keeps one written on-curve point, because TrueType implies one midway
// between two off-curve points. The start is such a midpoint: -100,-200 and -108,-238 give
// -104,-219.
TEST(Outline, GentleTurnsAreCurvesUnlessTheirEdgesAreStraight) {
  const auto fitted = [](int corners) {
    Polygon polygon;
    for (int i = 0; i < corners; ++i) {
      const double angle = 2 * std::numbers::pi * i / corners;
      polygon.push_back({std::cos(angle) - 2, std::sin(angle) - 2});
    }
    return fit_contour(polygon, 100).value();
  };
  EXPECT_EQ(std::ranges::count(fitted(12), true, &OutlinePoint::on_curve), 12);

  const Contour circle = fitted(256);
  EXPECT_EQ(std::ranges::count(circle, true, &OutlinePoint::on_curve), 1);
  EXPECT_EQ(circle[1], (OutlinePoint{-100, -200, false}));
  EXPECT_EQ(circle.back(), (OutlinePoint{-108, -238, false}));
  EXPECT_EQ(circle[0], (OutlinePoint{-104, -219, true}));
}

}  // namespace
}  // namespace txops::outline
