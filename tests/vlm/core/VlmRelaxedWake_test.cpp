// The relaxed wake against a velocity summed here: after each relaxation step every wake element
// points along the velocity that the wing's horseshoes, the wake's filaments (as they lay before
// the step) and the free stream induce at its old midpoint, and keeps its length. The velocity
// is a Biot-Savart sum of its own, damped within the lattice's radius.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tests/vlm/core/VlmTestWings.h"

namespace {

using Vec3 = std::array<double, 3>;

constexpr double kPi = 3.14159265358979323846;

Vec3 Minus(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

Vec3 CrossOf(const Vec3& a, const Vec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double DotOf(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

double NormOf(const Vec3& a) { return std::sqrt(DotOf(a, a)); }

// Velocity of a straight vortex segment from a to b of unit strength at p, by the Biot-Savart
// law in its angle form: (cos t1 - cos t2) / (4 pi d) across the plane of p and the segment.
// Within `radius` of the segment's line it is scaled by (d / radius)^1.4; on the line it is 0.
Vec3 DampedSegment(const Vec3& p, const Vec3& a, const Vec3& b, double radius) {
    const Vec3 along = Minus(b, a);
    const double length = NormOf(along);
    const Vec3 u = {along[0] / length, along[1] / length, along[2] / length};
    const Vec3 fromA = Minus(p, a);
    const Vec3 normal = CrossOf(u, fromA);  // |normal| = d
    const double d = NormOf(normal);
    if (d <= 1e-8) return {0, 0, 0};
    const double cos1 = DotOf(u, fromA) / NormOf(fromA);
    const double cos2 = DotOf(u, Minus(p, b)) / NormOf(Minus(p, b));
    double size = (cos1 - cos2) / (4 * kPi * d);
    if (d <= radius) size *= std::pow(d / radius, 1.4);
    return {size * normal[0] / d, size * normal[1] / d, size * normal[2] / d};
}

// The velocity at p with the solver's circulations, its wing corners and the wake `rows`.
Vec3 VelocityAt(const VlmSolver& s, const std::vector<VlmWakeRow>& rows, const Vec3& p) {
    const double r = s.dampingRadius;
    Vec3 v = {0, 0, 0};
    auto add = [&](const Vec3& a, const Vec3& b, double g) {
        const Vec3 u = DampedSegment(p, a, b, r);
        for (int c = 0; c < 3; ++c) v[c] += g * u[c];
    };
    // Each element's horseshoe: trailing edge A -> bound A -> bound B -> trailing edge B.
    for (size_t e = 0; e < s.gamma.size(); ++e) {
        for (size_t k = 0; k < 3; ++k) {
            const size_t c = 4 * e + k;
            add({s.ringX[c], s.ringY[c], s.ringZ[c]},
                {s.ringX[c + 1], s.ringY[c + 1], s.ringZ[c + 1]}, s.gamma[e]);
        }
    }
    for (size_t q = 0; q < s.trailingGamma.size(); ++q) {
        for (size_t k = 0; k + 1 < rows.size(); ++k) {
            add({rows[k].x[q], rows[k].y[q], rows[k].z[q]},
                {rows[k + 1].x[q], rows[k + 1].y[q], rows[k + 1].z[q]}, s.trailingGamma[q]);
        }
    }
    const double a = s.Values().alpha * kPi / 180, b = s.Values().beta * kPi / 180;
    const double speed = s.Values().freeStreamSpeed;
    v[0] += speed * std::cos(a) * std::cos(b);
    v[1] += speed * std::cos(a) * std::sin(b);
    v[2] += speed * std::sin(a);
    return v;
}

TEST(VlmRelaxedWake, ElementsLieAlongTheVelocityAtTheirOldMidpoints) {
    for (const bool half : {true, false}) {
        SCOPED_TRACE(half ? "half system" : "full system in sideslip");
        VlmInteractiveInputs in = vlm_test::DefaultInputs();
        in.chordwiseCount = 4;
        in.spanwiseCountPerHalf = 3;
        in.alpha = 8.0;
        in.beta = half ? 0.0 : 6.0;
        in.wakeModel = 1;
        in.iterationCount = 2;
        const auto s = vlm_test::BuildInteractive(VlmInteractiveRunValues(in));
        ASSERT_EQ(s->UsesHalfSystem(), half);
        half ? s->ComputeInfluenceSymmetric() : s->ComputeInfluenceFull();
        half ? s->ComputeRhsSymmetric() : s->ComputeRhsFull();
        s->PrepareRelaxedSystem(half);
        const int ny = s->spanwiseCount();
        const size_t nw = s->wakeElementLength.size();
        // Two steps: the second starts from a wake the first has bent.
        for (int step = 1; step <= 2; ++step) {
            SCOPED_TRACE(step);
            ASSERT_TRUE(s->SolveRelaxedIteration(half));
            s->ComputeTrailingCirculation();
            const std::vector<VlmWakeRow> before = s->wakeRows;
            vlm_test::RelaxWake(*s, half);
            double steepest = 0;
            for (int p = 0; p <= ny; ++p) {
                EXPECT_EQ(s->wakeRows[0].x[p], before[0].x[p]);
                EXPECT_EQ(s->wakeRows[0].z[p], before[0].z[p]);
                for (size_t k = 0; k < nw; ++k) {
                    const VlmWakeRow& a = before[k];
                    const VlmWakeRow& b = before[k + 1];
                    const Vec3 mid = {(a.x[p] + b.x[p]) / 2, (a.y[p] + b.y[p]) / 2,
                                      (a.z[p] + b.z[p]) / 2};
                    const Vec3 v = VelocityAt(*s, before, mid);
                    const Vec3 piece = {s->wakeRows[k + 1].x[p] - s->wakeRows[k].x[p],
                                        s->wakeRows[k + 1].y[p] - s->wakeRows[k].y[p],
                                        s->wakeRows[k + 1].z[p] - s->wakeRows[k].z[p]};
                    const double length = NormOf(piece);
                    EXPECT_NEAR(length, s->wakeElementLength[k], 1e-12 * length);
                    for (int c = 0; c < 3; ++c) {
                        EXPECT_NEAR(piece[c] / length, v[c] / NormOf(v), 1e-11)
                            << "filament " << p << ", element " << k << ", axis " << c;
                    }
                    steepest = std::max(steepest, std::fabs(v[2] / v[0] - std::tan(8 * kPi / 180)));
                }
            }
            // The wing's downwash turns the wake visibly away from the free stream.
            EXPECT_GT(steepest, 0.01);
        }
    }
}

}  // namespace
