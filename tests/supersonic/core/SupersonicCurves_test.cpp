// Curve construction of the supersonic method: sorting, straight lines, the Lagrange polynomial,
// the curvature spline with its solver, the Birnbaum coefficients and the resampling onto the
// chord grid.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "supersonic/core/SupersonicSolver.h"
#include "tests/supersonic/core/SupersonicCurveReference.h"

namespace {

using supersonic_test::NaturalSpline;
using supersonic_test::Points;
using S = SupersonicSolver;

// Grid points sit at x = i/190 for i = 0 .. 190, so 191 points cover the chord from 0 to 1
// inclusive.
constexpr int kGrid = 191;

TEST(SupersonicCurvatureSpline, NaturalSplineAndEndValuesOnlyBendTheEndSegments) {
    // The support is given unsorted, while the reference knots are the same points sorted by x,
    // with the chord ends (0, 0) and (1, 0) added.
    const Points support = {{0.7, 0.03}, {0.2, 0.05}, {0.45, 0.06}, {0.9, 0.01}};
    Points knots = {{0, 0}, {0.2, 0.05}, {0.45, 0.06}, {0.7, 0.03}, {0.9, 0.01}, {1, 0}};
    Points natural(kGrid);
    S::CurvatureSpline(4, support, 0.0, 0.0, kGrid, natural, true);
    for (int i = 0; i < kGrid; ++i) {
        EXPECT_EQ(natural[i].x, i / 190.0);
        EXPECT_NEAR(natural[i].z, NaturalSpline(knots, natural[i].x), 1e-12) << i;
    }
    Points bent(kGrid);
    // The end values replace only the first and last second-derivative terms after the tridiagonal
    // solve. Segments between 0.2 and 0.9 therefore match the natural curve bit for bit. The end
    // segments 0 .. 0.2 and 0.9 .. 1 bend, except at their knots.
    S::CurvatureSpline(4, support, -2.0, 1.5, kGrid, bent, true);
    for (int i = 0; i < kGrid; ++i) {
        const double x = i / 190.0;
        if (x > 0.2 && x < 0.9) {
            EXPECT_EQ(bent[i].z, natural[i].z) << i;
        } else if (x > 0.0 && x < 1.0 && x != 0.2 && x != 0.9) {
            EXPECT_NE(bent[i].z, natural[i].z) << i;
        }
    }
    // The end value is half the second derivative at the leading edge.
    const double h = 1.0 / 190.0;
    // The second difference over grid points 0, 1 and 2 is centred at x = h, not at x = 0. The
    // tolerance 0.3 absorbs that offset around the expected 2 * -2 = -4.
    EXPECT_NEAR((bent[2].z - 2 * bent[1].z + bent[0].z) / (h * h), 2 * -2.0, 0.3);
}

TEST(SupersonicCurvatureSpline, NoSupportPointsGiveTheChordLine) {
    for (bool withEnds : {true, false}) {
        Points target(kGrid, {5.0, 5.0});
        S::CurvatureSpline(0, Points(6), -2.0, 1.0, kGrid, target, withEnds);
        for (int i = 0; i < kGrid; ++i) {
            EXPECT_EQ(target[i].x, i / 190.0);
            EXPECT_EQ(target[i].z, 0.0);
        }
    }
}

// Each row holds n coefficients followed by its right-hand side. In the 3x3 case, 1, 2, 3 gives
// 0+4+3 = 7, 1+2+3 = 6 and 2+2-3 = 1. A lone pivot of 0.0009 is rejected. In the small-first-pivot
// case, choosing the larger of 0.0005 and 0.0002 still leaves a pivot that is rejected.
TEST(SupersonicGaussSolve, PivotsAndSmallPivotFailure) {
    struct Case {
        const char* name;
        int n;
        std::vector<std::vector<double>> rows;
        bool ok;
        std::vector<double> x;
    };
    const std::vector<Case> cases = {
        {"1x1", 1, {{4.0, 2.0}}, true, {0.5}},
        {"1x1 small pivot", 1, {{0.0009, 2.0}}, false, {0.0}},
        // The first column needs a row swap.
        {"3x3 pivoting", 3, {{0, 2, 1, 7}, {1, 1, 1, 6}, {2, 1, -1, 1}}, true, {1, 2, 3}},
        {"2x2 small first pivot", 2, {{0.0005, 1, 1}, {0.0002, 1, 2}}, false, {0, 0}},
        // Only the first pivot is tested: a singular 2x2 system passes and divides by zero.
        {"2x2 last pivot untested", 2, {{1, 1, 1}, {1, 1, 1}}, true, {NAN, NAN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Value-initialising the matrix leaves every entry outside the n by n+1 block at zero.
        S::GaussMatrix m{};
        for (int r = 0; r < c.n; ++r) {
            for (int j = 0; j <= c.n; ++j) m[r][j] = c.rows[r][j];
        }
        std::vector<double> x(c.n, 0.0);
        EXPECT_EQ(S::GaussSolve(m, c.n, x.data()), c.ok);
        for (int r = 0; r < c.n; ++r) {
            // A NaN in the expected solution marks the singular case, where only non-finiteness is
            // checked.
            if (std::isnan(c.x[r])) {
                EXPECT_FALSE(std::isfinite(x[r]));
            } else {
                EXPECT_NEAR(x[r], c.x[r], 1e-14);
            }
        }
    }
}

// A camber part as the parts window builds it: Lagrange through the support points.
SupersonicCurve LagrangeCamber(const Points& support) {
    SupersonicCurve c(6, kGrid, true, true);
    for (size_t i = 0; i < support.size(); ++i) c.supportPoints[i] = support[i];
    c.supportCount = static_cast<int>(support.size());
    return c;
}

TEST(SupersonicBirnbaum, ParabolaHasA0AlphaAndA1FourF) {
    for (double f : {0.02, 0.05, -0.01}) {
        for (double alpha : {3.0, 0.0, -7.5}) {
            SCOPED_TRACE(testing::Message() << "f " << f << " alpha " << alpha);
            // One support point (0.5, f) plus the chord ends gives z = 4 f x (1 - x). With x = (1
            // - cos θ) / 2 its slope is 4 f cos θ, so A1 = 4 f and the higher coefficients vanish.
            SupersonicCurve c = LagrangeCamber({{0.5, f}});
            double a = alpha;
            SupersonicCurveBuilder::Build(c, a);
            // Outside coefficient mode the angle passed by reference comes back unchanged.
            EXPECT_EQ(a, alpha);
            EXPECT_NEAR(c.coefficients[0], alpha * 3.14159265358979323846 / 180.0, 1e-12);
            EXPECT_NEAR(c.coefficients[1], 4 * f, 1e-4);
            for (int m = 2; m < 6; ++m) EXPECT_NEAR(c.coefficients[m], 0.0, 1e-4) << m;
        }
    }
}

TEST(SupersonicBirnbaum, CamberFromCoefficients) {
    struct Case {
        const char* name;
        std::vector<double> a;
        double alphaDeg;
    };
    // This is degrees per radian. The third case expects 0.04 rad, which is 0.05 - 0.03 from its
    // A0 and A2.
    const double rad = 57.29577951307855;
    const std::vector<Case> cases = {
        {"all zero: chord line", {0, 0, 0, 0, 0, 0}, 0.0},
        {"A1 alone: parabola", {0, 0.08, 0, 0, 0, 0}, 0.0},
        {"A0 and A2", {0.05, 0, 0.03, 0, 0, 0}, 0.04 * rad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SupersonicCurve camber(6, kGrid, true, true);
        camber.coefficients = c.a;
        camber.coefficientMode = true;
        // The angle starts at 12 so that the check below proves Build overwrites it in coefficient
        // mode.
        double alpha = 12.0;
        SupersonicCurveBuilder::Build(camber, alpha);
        EXPECT_NEAR(alpha, c.alphaDeg, 1e-12);
        EXPECT_EQ(camber.points[0].z, 0.0);
        EXPECT_NEAR(camber.points[190].z, 0.0, 1e-15);
        // With A2 zero the camber line is A1 x (1 - x). For A1 = 0.08 it peaks at 0.02 at
        // mid-chord.
        if (c.a[2] == 0.0) {
            for (int i = 0; i < kGrid; ++i) {
                const double x = i / 190.0;
                EXPECT_NEAR(camber.points[i].x, x, 1e-15);
                EXPECT_NEAR(camber.points[i].z, c.a[1] * x * (1 - x), 1e-12) << i;
            }
        }
    }
}

TEST(SupersonicCoincidingX, NoRuleDividesByZero) {
    // Support points dragged onto x = 0, onto x = 1 or onto each other.
    const std::vector<Points> supports = {
        {{0.0, 0.02}, {0.5, 0.04}},
        {{1.0, 0.03}, {0.5, 0.04}},
        {{0.4, 0.02}, {0.4, 0.05}, {0.7, 0.01}},
        {{0.0, 0.0}, {1.0, 0.0}, {0.0, 0.01}, {1.0, 0.01}},
    };
    for (const Points& support : supports) {
        SCOPED_TRACE(support.size());
        const int n = static_cast<int>(support.size());
        Points line(kGrid), lagrange(kGrid), spline(kGrid);
        // All three builders must keep x on the grid and z finite when support points share an x
        // with each other or with a chord end.
        S::LinearCurve(n, support, line, true);
        S::LagrangeCurve(n, support, kGrid, lagrange, true);
        S::CurvatureSpline(n, support, -2.0, 1.0, kGrid, spline, true);
        for (const Points* p : {&line, &lagrange, &spline}) {
            for (int i = 0; i < kGrid; ++i) {
                ASSERT_TRUE(std::isfinite((*p)[i].z)) << i;
                EXPECT_NEAR((*p)[i].x, i / 190.0, 1e-15);
            }
        }
    }
    // A point dropped from the polynomial: the curve is the one through the others.
    Points withDouble(kGrid), single(kGrid);
    // Of the two points at x = 0.4, the curve keeps the first (z 0.02). It matches the two-point
    // curve exactly.
    S::LagrangeCurve(3, {{0.4, 0.02}, {0.4, 0.05}, {0.7, 0.01}}, kGrid, withDouble, true);
    S::LagrangeCurve(2, {{0.4, 0.02}, {0.7, 0.01}}, kGrid, single, true);
    for (int i = 0; i < kGrid; ++i) EXPECT_EQ(withDouble[i].z, single[i].z);
}

TEST(SupersonicResampleCurve, CopiesTheGridAndInterpolatesAnythingElse) {
    // A curve on the grid (as every built part is) is copied unchanged.
    Points grid(kGrid), target(kGrid);
    // The step is 1/190 written as a literal. Grid input is copied exactly rather than
    // interpolated.
    for (int i = 0; i < kGrid; ++i) grid[i] = {i * 0.005263157894736842, std::sin(i * 0.1)};
    S::ResampleCurve(grid, kGrid, target, kGrid);
    for (int i = 0; i < kGrid; ++i) {
        EXPECT_EQ(target[i].x, grid[i].x);
        EXPECT_EQ(target[i].z, grid[i].z);
    }
    // Uneven spacing with the grid's point count: interpolated, not copied.
    Points uneven(kGrid);
    for (int i = 0; i < kGrid; ++i) {
        // The x values (i/190)² are uneven, but z = 2x + 1 is linear. Interpolation therefore
        // reproduces 2 i/190 + 1 at each grid x.
        const double x = std::pow(i / 190.0, 2.0);
        uneven[i] = {x, 2.0 * x + 1.0};
    }
    S::ResampleCurve(uneven, kGrid, target, kGrid);
    for (int i = 0; i < kGrid; ++i) {
        EXPECT_NEAR(target[i].x, i / 190.0, 1e-15);
        EXPECT_NEAR(target[i].z, 2.0 * i / 190.0 + 1.0, 1e-12) << i;
    }
    // Five points on part of the chord: grid points outside keep their z; a zero-width step
    // divides nothing.
    const Points five = {{0.2, 1.0}, {0.4, 2.0}, {0.4, 3.0}, {0.6, 3.0}, {0.8, 1.0}};
    Points kept(kGrid, {0.0, -9.0});
    S::ResampleCurve(five, 5, kept, kGrid);
    for (int i = 0; i < kGrid; ++i) {
        const double x = i / 190.0;
        SCOPED_TRACE(i);
        EXPECT_NEAR(kept[i].x, x, 1e-15);
        if (x < 0.2 - 1e-12 || x > 0.8 + 1e-12) {
            EXPECT_EQ(kept[i].z, -9.0);
        } else if (x > 0.2 + 1e-12 && x < 0.4 - 1e-12) {
            // Between 0.2 and 0.4 the slope is (2 - 1) / 0.2 = 5. So x = 0.3 gives 1.5.
            EXPECT_NEAR(kept[i].z, 1.0 + (x - 0.2) * 5.0, 1e-12);
        } else if (x >= 0.4 + 1e-12 && x <= 0.6) {
            EXPECT_NEAR(kept[i].z, 3.0, 1e-12);
        }
        // Points within 1e-12 of a knot and the stretch 0.6 .. 0.8 are only checked to be finite.
        EXPECT_TRUE(std::isfinite(kept[i].z));
    }
}

}  // namespace
