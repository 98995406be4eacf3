#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "panel3d/core/Panel3dConstants.h"
#include "panel3d/core/Panel3dModel.h"
#include "tests/panel3d/core/Panel3dTestGrids.h"

namespace {

struct Point2 {
    double x, z;
};

// A wing of N chordwise and M spanwise panels from one section, 2N+1 points from the upper
// trailing edge around the leading edge (x, z), at the 2M+1 stations y (the first at the tip).
std::shared_ptr<Panel3dModel> HandWing(int n, int m, const std::vector<Point2>& section,
                                       const std::vector<double>& stations) {
    Panel3dModelSizes sizes;
    sizes.chordPanels = n;
    sizes.spanPanels = m;
    sizes.wakeRows = 1;
    sizes.symmetric = 0;
    sizes.trailingEdgeWakeFactor = 0.1;
    sizes.wakeLengthFactor = 5.0;
    auto w = Panel3dModel::Create(sizes);
    auto point = [&](int i, int s) {
        return Panel3dVector{section[i].x, stations[s], section[i].z};
    };
    panel3d_test::SetWingCorners(*w, point);
    for (Panel3dPanel& p : w->wingPanels) p.ComputeGeometry();
    w->halfSpan = 0.5 * (stations.front() - stations.back());
    return w;
}

void SetFlow(Panel3dModel& w, double alpha, double sideslip) {
    w.operatingPoint.alpha = alpha;
    w.operatingPoint.sideslip = sideslip;
}

Panel3dVector FreeStream(const Panel3dModel& w) {
    const double a = w.operatingPoint.alpha * panel3d::Panel3dPi / 180,
                 b = w.operatingPoint.sideslip * panel3d::Panel3dPi / 180;
    return {std::cos(a) * std::cos(b), std::cos(a) * std::sin(b), std::sin(a)};
}

Panel3dVector Vec(const std::array<double, 3>& a) { return {a[0], a[1], a[2]}; }

TEST(Panel3dSurfaceVelocity, ZeroStrengthsGiveTheFreeStream) {
    auto w =
        HandWing(2, 2, {{1, 0}, {0.5, 0.06}, {0, 0}, {0.5, -0.05}, {1, 0}}, {2, 1.2, 0, -1.2, -2});
    SetFlow(*w, 5, -3);
    w->ComputeSurfaceVelocity();
    const Panel3dVector v = FreeStream(*w);
    for (const Panel3dPanel& p : w->wingPanels) {
        EXPECT_NEAR(p.velocity[0], v.x, 1e-15);
        EXPECT_NEAR(p.velocity[1], v.y, 1e-15);
        EXPECT_NEAR(p.velocity[2], v.z, 1e-15);
        EXPECT_NEAR(p.velocityMagnitude, 1.0, 1e-15);
        EXPECT_NEAR(p.pressureCoefficient, 0.0, 1e-15);
    }
}

TEST(Panel3dSurfaceVelocity, OneSidedGradientsOfALinearDoubletOnTheSmallestGrid) {
    // N = M = 1: two panels per strip, two strips, every derivative one-sided, which is exact
    // for a strength linear in the position. With mu = -Vinf . C and sigma = -Vinf . n' the
    // surface velocity vanishes: |V| = 0 and cp = 1.
    auto w = HandWing(1, 1, {{1, 0.04}, {0, 0}, {1, -0.03}}, {1.5, 0.2, -1.0});
    SetFlow(*w, 7, 4);
    const Panel3dVector g{0.3, -0.7, 0.2};
    for (Panel3dPanel& p : w->wingPanels) {
        p.doubletStrength = Dot(g, p.Centroid());
        p.sourceStrength = 0;
    }
    w->ComputeSurfaceVelocity();
    for (const Panel3dPanel& p : w->wingPanels) {
        const Panel3dVector induced = Vec(p.velocity) - FreeStream(*w);
        EXPECT_NEAR(Dot(induced, Vec(p.chordTangent)), Dot(g, Vec(p.chordTangent)), 1e-14);
        EXPECT_NEAR(Dot(induced, Vec(p.spanTangent)), Dot(g, Vec(p.spanTangent)), 1e-14);
        EXPECT_NEAR(Dot(induced, Vec(p.surfaceNormal)), 0.0, 1e-14);
    }

    const Panel3dVector vinf = FreeStream(*w);
    for (Panel3dPanel& p : w->wingPanels) {
        p.doubletStrength = -Dot(vinf, p.Centroid());
        p.sourceStrength = -Dot(vinf, Vec(p.surfaceNormal));
    }
    w->ComputeSurfaceVelocity();
    for (const Panel3dPanel& p : w->wingPanels) {
        EXPECT_NEAR(p.velocityMagnitude, 0.0, 1e-14);
        EXPECT_NEAR(p.pressureCoefficient, 1.0, 1e-14);
    }
}

// A swept, tapered wing with dihedral and a thick, cambered section (N = 3, M = 3): its chordwise
// and spanwise centroid lines cross at angles far from 90 degrees, and its panels lie off the
// x-y plane.
std::shared_ptr<Panel3dModel> SweptWing() {
    const std::vector<Point2> section = {{1, 0.0},      {0.6, 0.07},  {0.25, 0.08}, {0, 0},
                                         {0.25, -0.04}, {0.6, -0.03}, {1, -0.005}};
    const std::vector<double> stations = {2.0, 1.3, 0.6, 0.0, -0.6, -1.3, -2.0};
    auto w = Panel3dModel::Create(panel3d_test::SizesOf(3, 3, {1, 0.1, 5.0}));
    const double sweep = std::tan(35 * panel3d::Panel3dPi / 180);
    const double dihedral = std::tan(7 * panel3d::Panel3dPi / 180);
    panel3d_test::SetWingCorners(*w, [&](int i, int s) {
        const double y = stations[s];
        const double chord = 1.2 - 0.3 * std::fabs(y);
        return Panel3dVector{sweep * std::fabs(y) + chord * section[i].x, y,
                             dihedral * std::fabs(y) + chord * section[i].z};
    });
    for (Panel3dPanel& p : w->wingPanels) p.ComputeGeometry();
    w->halfSpan = 2.0;
    return w;
}

// Derivative of mu at `here` towards `previous` from the Lagrange parabola through the three
// strengths placed at their distances along the line (previous at +a, next at -b).
struct LineSlope {
    double slope;
    Panel3dVector tangent;
};

LineSlope ParabolaSlope(const Panel3dPanel& previous, const Panel3dPanel& here,
                        const Panel3dPanel& next) {
    const double a = Length(previous.Centroid() - here.Centroid());
    const double b = Length(next.Centroid() - here.Centroid());
    const double slope = previous.doubletStrength * b / (a * (a + b)) -
                         next.doubletStrength * a / (b * (a + b)) +
                         here.doubletStrength * (a - b) / (a * b);
    const Panel3dVector d = previous.Centroid() - next.Centroid();
    return {slope, (1 / Length(d)) * d};
}

LineSlope EndSlope(const Panel3dPanel& from, const Panel3dPanel& to) {
    const Panel3dVector d = from.Centroid() - to.Centroid();
    return {(from.doubletStrength - to.doubletStrength) / Length(d), (1 / Length(d)) * d};
}

// On tangents that are not perpendicular the tangential velocity w is the vector of the surface
// plane whose components along both tangents are the two slopes: w = u t_l + v t_m with the
// Gram system [1 c; c 1] (u, v) = (q_l, q_m), c = t_l . t_m.
TEST(Panel3dSurfaceVelocity, TangentialVelocityMeetsBothSlopesOnASweptWing) {
    auto w = SweptWing();
    SetFlow(*w, 6, -4);
    for (Panel3dPanel& p : w->wingPanels) {
        const Panel3dVector c = p.Centroid();
        p.doubletStrength = 0.3 * c.x - 0.2 * c.y + 0.5 * c.z + 0.1 * c.x * c.y + 0.05 * c.y * c.y;
        p.sourceStrength = 0.1 + 0.02 * c.x - 0.03 * c.y;
    }
    w->ComputeSurfaceVelocity();
    const int chord = 2 * w->ChordPanels(), strips = w->StripCount();
    const auto& panels = w->wingPanels;
    double mostOblique = 0;
    for (int j = 0; j < strips; ++j) {
        for (int k = 0; k < chord; ++k) {
            const int p = chord * j + k;
            SCOPED_TRACE(p);
            const LineSlope along = k == 0 ? EndSlope(panels[p], panels[p + 1])
                                    : k == chord - 1
                                        ? EndSlope(panels[p - 1], panels[p])
                                        : ParabolaSlope(panels[p - 1], panels[p], panels[p + 1]);
            const LineSlope across =
                j == 0            ? EndSlope(panels[p], panels[p + chord])
                : j == strips - 1 ? EndSlope(panels[p - chord], panels[p])
                                  : ParabolaSlope(panels[p - chord], panels[p], panels[p + chord]);
            const double c = Dot(along.tangent, across.tangent);
            mostOblique = std::max(mostOblique, std::fabs(c));
            const double u = (along.slope - c * across.slope) / (1 - c * c);
            const double v = (across.slope - c * along.slope) / (1 - c * c);
            const Panel3dVector normal = Cross(along.tangent, across.tangent);
            const Panel3dVector expected = FreeStream(*w) + u * along.tangent + v * across.tangent +
                                           (panels[p].sourceStrength / Length(normal)) * normal;
            const Panel3dVector actual = Vec(panels[p].velocity);
            EXPECT_NEAR(actual.x, expected.x, 1e-13);
            EXPECT_NEAR(actual.y, expected.y, 1e-13);
            EXPECT_NEAR(actual.z, expected.z, 1e-13);
            EXPECT_NEAR(panels[p].velocityMagnitude, Length(expected), 1e-13);
            EXPECT_NEAR(panels[p].pressureCoefficient, 1 - Dot(expected, expected), 1e-13);
        }
    }
    // The grid makes the cross-tangent part matter: some pairs of tangents are far from
    // perpendicular.
    EXPECT_GT(mostOblique, 0.3);
}

// A flat plate of chord 1 in the x-y plane, strips 0.6 and 1.4 wide (stations 1, 0.4, -1);
// panel 2s is the upper, 2s + 1 the lower panel of strip s.
std::shared_ptr<Panel3dModel> FlatPlate() {
    return HandWing(1, 1, {{1, 0}, {0, 0}, {1, 0}}, {1.0, 0.4, -1.0});
}

void SetLoads(Panel3dModel& w, const double (&cp)[4]) {
    for (int p = 0; p < 4; ++p) w.wingPanels[p].pressureCoefficient = cp[p];
}

TEST(Panel3dCoefficients, FlatPlateWithGivenPressures) {
    for (double alpha : {0.0, 10.0}) {
        auto w = FlatPlate();
        SetFlow(*w, alpha, 0);
        SetLoads(*w, {-1.0, 0.5, -0.5, 0.3});
        w->ComputeCoefficients();
        const double ca = std::cos(alpha * panel3d::Panel3dPi / 180);
        const double cw = std::sin(alpha * panel3d::Panel3dPi / 180);
        const double jump[2] = {1.5, 0.8};  // cp lower minus cp upper
        const double width[2] = {0.6, 1.4};
        const double y[2] = {0.7, -0.3};
        EXPECT_NEAR(w->referenceArea, 2.0, 1e-14);
        EXPECT_NEAR(w->referenceChord, 1.0, 1e-14);
        double lift = 0, drag = 0, roll = 0, circulation = 0;
        for (int s = 0; s < 2; ++s) {
            EXPECT_NEAR(w->stripArea[s], width[s], 1e-14);
            EXPECT_NEAR(w->stripChord[s], 1.0, 1e-14);
            EXPECT_NEAR(w->stripNormalZ[s], 1.0, 1e-15);
            EXPECT_NEAR(w->stripLift[s], ca * jump[s], 1e-14);
            EXPECT_NEAR(w->stripInducedDrag[s], cw * jump[s], 1e-14);
            EXPECT_NEAR(w->stripCirculation[s], 0.5 * ca * jump[s], 1e-14);
            EXPECT_NEAR(w->stripLiftDirectionZ[s], ca, 1e-15);
            lift += ca * jump[s] * width[s] / 2;
            drag += cw * jump[s] * width[s] / 2;
            roll += y[s] * jump[s] * width[s] / 2;
            circulation += 0.5 * ca * jump[s] * ca * width[s];
        }
        // The area-weighted mean of the strips.
        EXPECT_NEAR(w->totalLift, lift, 1e-14);
        EXPECT_NEAR(w->totalInducedDrag, drag, 1e-14);
        EXPECT_NEAR(w->totalLiftCirculation, circulation, 1e-14);
        EXPECT_NEAR(w->momentX, roll, 1e-14);
        EXPECT_NEAR(w->momentY, -0.5 * (lift / ca), 1e-14);  // all loads at x = 0.5
        EXPECT_EQ(w->momentZ, 0.0);
        const double k = 4.0 / 2.0 * panel3d::Panel3dPi * drag / (lift * lift);  // b = 2
        EXPECT_NEAR(w->kFactor, k, 1e-12);
    }
}

// A flat plate with a straight trailing edge and a swept leading edge, chord 1 at the root and
// 0.5 at the tips (stations 2, 1, 0, -1, -2): every strip is a right trapezoid, a quadrilateral
// without a circumcircle, so Bretschneider's formula needs its cosine term for the area.
TEST(Panel3dCoefficients, StripAreasOfATaperedPlateAreTheAreasOfTheirQuadrilaterals) {
    const double stations[5] = {2, 1, 0, -1, -2};
    auto chordAt = [](double y) { return 1 - 0.25 * std::fabs(y); };
    for (double alpha : {0.0, 8.0}) {
        SCOPED_TRACE(alpha);
        Panel3dModelSizes sizes;
        sizes.chordPanels = 1;
        sizes.spanPanels = 2;
        sizes.wakeRows = 1;
        sizes.trailingEdgeWakeFactor = 0.1;
        sizes.wakeLengthFactor = 5.0;
        auto w = Panel3dModel::Create(sizes);
        // Points 0 and 2 on the trailing edge at x = 1, point 1 on the leading edge.
        panel3d_test::SetWingCorners(*w, [&](int i, int s) {
            const double y = stations[s];
            return Panel3dVector{i == 1 ? 1 - chordAt(y) : 1.0, y, 0.0};
        });
        for (Panel3dPanel& p : w->wingPanels) p.ComputeGeometry();
        w->halfSpan = 2;
        SetFlow(*w, alpha, 0);
        const double jump[4] = {0.4, 1.1, 0.9, 0.2};  // cp lower minus cp upper
        for (int s = 0; s < 4; ++s) {
            w->wingPanels[2 * s].pressureCoefficient = -0.5 * jump[s];
            w->wingPanels[2 * s + 1].pressureCoefficient = 0.5 * jump[s];
        }
        w->ComputeCoefficients();

        // Each strip's area as half the cross product of the diagonals of its corners.
        double area = 0, loaded = 0, chordSquares = 0;
        for (int s = 0; s < 4; ++s) {
            const double y0 = stations[s], y1 = stations[s + 1];
            const Panel3dVector le0{1 - chordAt(y0), y0, 0}, le1{1 - chordAt(y1), y1, 0};
            const Panel3dVector te0{1, y0, 0}, te1{1, y1, 0};
            const double quad = 0.5 * Length(Cross(te0 - le1, te1 - le0));
            EXPECT_NEAR(w->stripArea[s], quad, 1e-14) << s;
            EXPECT_NEAR(w->wingPanels[2 * s].area, quad, 1e-14) << s;
            EXPECT_NEAR(w->wingPanels[2 * s + 1].area, quad, 1e-14) << s;
            const double chord = 0.5 * (chordAt(y0) + chordAt(y1));
            EXPECT_NEAR(w->stripChord[s], chord, 1e-14) << s;
            area += quad;
            loaded += jump[s] * quad;
            chordSquares += chord * chord * (y0 - y1);
        }
        const double a = alpha * panel3d::Panel3dPi / 180;
        EXPECT_NEAR(area, 3.0, 1e-14);
        EXPECT_NEAR(w->referenceArea, area, 1e-14);
        EXPECT_NEAR(w->referenceChord, chordSquares / area, 1e-14);
        EXPECT_NEAR(w->totalLift, std::cos(a) * loaded / area, 1e-14);
        EXPECT_NEAR(w->totalInducedDrag, std::sin(a) * loaded / area, 1e-14);
    }
}

// Off the x-y plane every moment arm has three components: the moments about the origin from the
// panels' pressure forces F = -cp A n as the sum of r x F over the centroids, on the swept wing
// with dihedral and loads that differ between the halves.
TEST(Panel3dCoefficients, MomentsAreTheSumOfRCrossFOffThePlane) {
    auto w = SweptWing();
    for (const double sideslip : {0.0, 7.0}) {
        SCOPED_TRACE(sideslip);
        SetFlow(*w, 5, sideslip);
        const int chord = 2 * w->ChordPanels();
        for (size_t p = 0; p < w->wingPanels.size(); ++p) {
            const int k = static_cast<int>(p) % chord, j = static_cast<int>(p) / chord;
            // Suction that falls from one tip to the other: a pressure the same all round a
            // section would give no force.
            w->wingPanels[p].pressureCoefficient =
                k < chord / 2 ? -0.9 + 0.15 * k + 0.11 * j - 0.01 * j * j : 0.4 - 0.05 * k;
        }
        w->ComputeCoefficients();
        Panel3dVector moment{0, 0, 0};
        double sideArm = 0;  // the part of the rolling moment from the side forces
        for (const Panel3dPanel& p : w->wingPanels) {
            const Panel3dVector force = (-p.pressureCoefficient * p.area) * p.Normal();
            moment = moment + Cross(p.Centroid(), force);
            sideArm += p.Centroid().z * force.y;
        }
        const double scale = w->referenceChord * w->referenceArea;
        EXPECT_NEAR(w->momentX, moment.x / scale, 1e-13);
        EXPECT_NEAR(w->momentY, moment.y / scale, 1e-13);
        EXPECT_NEAR(w->momentZ, moment.z / scale, 1e-13);
        // Moments and the side forces' arm large enough that a wrong term shows.
        EXPECT_GT(std::fabs(moment.x), 0.05);
        EXPECT_GT(std::fabs(moment.z), 1e-3);
        EXPECT_GT(std::fabs(sideArm), 1e-3);
    }
}

TEST(Panel3dCoefficients, SmallMomentsAreDroppedBelowOneTenMillionth) {
    auto w = FlatPlate();
    SetFlow(*w, 0, 0);
    // A load on strip 0 alone gives cMx = 0.7 * 0.6 / 2 * jump = 0.21 * jump.
    struct Case {
        double moment;
        double stored;
    };
    const Case cases[] = {
        {9.9e-8, 0.0}, {1.0000001e-7, 1.0000001e-7}, {-9.9e-8, 0.0}, {-2e-7, -2e-7}};
    for (const Case& c : cases) {
        SetLoads(*w, {0, c.moment / 0.21, 0, 0});
        w->ComputeCoefficients();
        EXPECT_NEAR(w->momentX, c.stored, 1e-20) << c.moment;
    }
}

TEST(Panel3dCoefficients, KFactorCappedAbove9999AndKeptWhenNegative) {
    // The lower surface falls to the trailing edge, so its pressure has a drag component.
    auto w = HandWing(1, 1, {{1, 0}, {0, 0}, {1, -0.2}}, {1.0, 0.0, -1.0});
    SetFlow(*w, 0, 0);
    for (double lower : {1.0, -1.0}) {
        // Upper pressures that cancel the lift of the lower surface in every strip.
        for (int s = 0; s < 2; ++s) {
            const Panel3dPanel& up = w->wingPanels[2 * s];
            Panel3dPanel& lo = w->wingPanels[2 * s + 1];
            lo.pressureCoefficient = lower;
            w->wingPanels[2 * s].pressureCoefficient =
                -lo.Normal().z * lo.area * lower / (up.Normal().z * up.area);
        }
        w->ComputeCoefficients();
        EXPECT_NEAR(w->totalLift, 0.0, 1e-15);
        if (lower > 0) {
            EXPECT_GT(w->totalInducedDrag, 0.0);
            EXPECT_EQ(w->kFactor, 9999.0);
        } else {
            EXPECT_LT(w->totalInducedDrag, 0.0);
            EXPECT_LT(w->kFactor, 0.0);
        }
    }
}

}  // namespace
