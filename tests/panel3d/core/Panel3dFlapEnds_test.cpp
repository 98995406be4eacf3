// The spanwise ends of a deflected flap. The flap strips are turned about their hinge and their
// neighbours are not, so the surface is open there: the flow leaks through the step, which gives
// peaks of the local lift and induced drag at the flap ends and overstates the wing's induced
// drag. The same grid with the step closed shows that the step, not the solver, makes them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "panel3d/core/Panel3dModel.h"
#include "panel3d/core/Panel3dResultPlots.h"
#include "panel3d/core/Panel3dRun.h"
#include "tests/panel3d/core/Panel3dSolverFixtures.h"
#include "tests/panel3d/core/Panel3dTestGeometry.h"
#include "tests/panel3d/core/Panel3dTestWings.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kN = 30;
constexpr int kM = 25;

bool OnFlap(const Panel3dModel& w, int strip) {
    return w.flapMarks[static_cast<std::size_t>(2 * kN * strip)] != 0;
}

// Moves the points of every flap end's station that the neighbouring fixed strip holds onto the
// flap strip's: the fixed strip then reaches the turned flap and the surface is closed. Corners 1
// and 2 of a panel lie on the outer station of its strip, 0 and 3 on the inner one.
void CloseTheSteps(Panel3dModel& w) {
    for (int s = 1; s < 2 * kM; ++s) {
        const int outer = s - 1, inner = s;
        if (OnFlap(w, outer) == OnFlap(w, inner)) continue;
        for (int p = 0; p < 2 * kN; ++p) {
            Panel3dPanel& a = w.wingPanels[static_cast<std::size_t>(2 * kN * outer + p)];
            Panel3dPanel& b = w.wingPanels[static_cast<std::size_t>(2 * kN * inner + p)];
            for (auto [ka, kb] : {std::pair{0, 1}, std::pair{3, 2}}) {
                if (OnFlap(w, outer)) {
                    b.cornerX[kb] = a.cornerX[ka];
                    b.cornerY[kb] = a.cornerY[ka];
                    b.cornerZ[kb] = a.cornerZ[ka];
                } else {
                    a.cornerX[ka] = b.cornerX[kb];
                    a.cornerY[ka] = b.cornerY[kb];
                    a.cornerZ[ka] = b.cornerZ[kb];
                }
            }
        }
    }
}

// The default wing at 10 degrees with both flaps turned down by `deflection` [deg], solved with
// the half model and a flat wake as a run solves it; the step closed when asked.
std::shared_ptr<Panel3dModel> Solved(double deflection, bool closed) {
    auto w = panel3d_test::DefaultWing(kN, kM, 25, 1);
    w->leftFlapDeflection = w->rightFlapDeflection = -deflection;
    w->operatingPoint.alpha = 10;
    if (!w->GenerateWingGrid()) return nullptr;
    if (closed) CloseTheSteps(*w);
    if (!w->PrepareWing(1.0) || !panel3d_test::SolveRun(*w, 0)) return nullptr;
    return w;
}

TEST(Panel3dFlapEnds, TheOpenStepGivesPeaksAtTheFlapEndsAndOverstatesTheInducedDrag) {
    const auto plain = Solved(0, false);
    const auto open = Solved(20, false);
    const auto closed = Solved(20, true);
    ASSERT_TRUE(plain && open && closed);

    // The first flap strips from the tip: the two narrow ones at the outer flap end, then their
    // inboard neighbour; the fixed strip outboard of them.
    int first = 0;
    while (first < kM && !OnFlap(*open, first)) ++first;
    ASSERT_GT(first, 0);
    ASSERT_TRUE(OnFlap(*open, first + 2));
    const int outboard = first - 1, inboard = first + 2;

    // The step at the trailing edge: the flap's outer edge turned by 20 degrees about a hinge a
    // quarter of the local chord (0.6 m) ahead, the fixed strip's edge in place.
    const Panel3dPanel& fixedTe = open->wingPanels[static_cast<std::size_t>(2 * kN * outboard)];
    const Panel3dPanel& flapTe = open->wingPanels[static_cast<std::size_t>(2 * kN * first)];
    const double step =
        std::hypot(fixedTe.cornerX[3] - flapTe.cornerX[2], fixedTe.cornerY[3] - flapTe.cornerY[2],
                   fixedTe.cornerZ[3] - flapTe.cornerZ[2]);
    const double turned = 2 * 0.25 * 0.6 * std::sin(10 * kPi / 180);
    EXPECT_NEAR(step, turned, 0.25 * turned);

    // Open: the narrow strips lift about twice their neighbours and carry an induced drag
    // more than ten times theirs; k far above the wing's without flaps.
    for (int s : {first, first + 1}) {
        SCOPED_TRACE(s);
        EXPECT_GT(open->stripLift[s], 2.2);
        EXPECT_GT(open->stripLift[s], 1.5 * open->stripLift[inboard]);
        EXPECT_GT(open->stripLift[s], 1.5 * open->stripLift[outboard]);
        EXPECT_GT(open->stripInducedDrag[s], 1.0);
        EXPECT_LT(open->stripInducedDrag[inboard], 0.1);
    }
    EXPECT_LT(plain->kFactor, 1.0);
    EXPECT_GT(open->kFactor, 1.3);

    // Closed: no peak, k close to the wing's without flaps, and more lift from the flaps.
    for (int s : {first, first + 1}) {
        SCOPED_TRACE(s);
        EXPECT_LT(closed->stripLift[s], 1.1 * closed->stripLift[inboard]);
        EXPECT_LT(closed->stripInducedDrag[s], 0.3);
    }
    EXPECT_LT(closed->kFactor, 1.1);
    EXPECT_GT(closed->totalLift - plain->totalLift, 2 * (open->totalLift - plain->totalLift));

    // The two halves' flaps differ by millimetres (each strip turns about its own axis): the
    // narrow strips make it show in the rolling moment and in the lifts of mirrored strips.
    EXPECT_GT(std::fabs(open->momentX), 1e-3);
    EXPECT_LT(std::fabs(open->momentX), 3e-3);
    double apart = 0;
    for (int s = 0; s < kM; ++s) {
        const double a = open->stripLift[s], b = open->stripLift[2 * kM - 1 - s];
        apart = std::max(apart, std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b)));
    }
    EXPECT_GT(apart, 0.02);
    EXPECT_LT(apart, 0.06);
}

// "cp Randbogen rechts" of an 8 m wing with both flaps at 10 degrees: the span outside the flap
// is a single strip, and the strips counted next to it lie at the flap's outer end. The curve
// shows the strip at the tip, with the flaps as without.
TEST(Panel3dFlapEnds, TheTipCurveShowsTheStripAtTheTipNotTheFlapEnd) {
    for (const double deflection : {10.0, 0.0}) {
        SCOPED_TRACE(deflection);
        Panel3dInteractiveRunSettings s;
        s.flow.alphaStar = 2;
        s.flow.angleCount = s.flow.pointCount = 1;
        s.wing = panel3d_test::DefaultGeometry();
        s.wing.span = 8;
        s.wing.flapActive = deflection != 0.0;
        s.wing.leftDeflection = s.wing.rightDeflection = deflection;
        s.chordPanels = 10;
        s.spanPanels = 15;
        s.clustering = 4;
        const Panel3dRunOutcome out = RunPanel3dInteractive(s, nullptr, nullptr);
        ASSERT_TRUE(out.model);
        const Panel3dModel& m = *out.model;
        const int n = m.ChordPanels();

        // The strip nearest the right tip by its stations' y.
        auto stationY = [&](int strip) {
            const Panel3dPanel& te = m.wingPanels[static_cast<std::size_t>(2 * n * strip)];
            return std::max(te.cornerY[2], te.cornerY[3]);
        };
        int tip = 0;
        for (int j = 1; j < m.StripCount(); ++j) {
            if (stationY(j) > stationY(tip)) tip = j;
        }
        EXPECT_NEAR(stationY(tip), 4.0, 1e-9);
        if (deflection != 0.0) {
            // The case in question: the third strip from the tip lies on the flap, at 3.1 m.
            EXPECT_EQ(m.flapMarks[static_cast<std::size_t>(2 * n * 2)], 1);
            EXPECT_NEAR(stationY(2), 3.2, 0.1);
        }

        // Its pressure from the leading edge back, the lower side and then the upper one.
        std::vector<double> cp;
        for (int i = n; i < 2 * n; ++i)
            cp.push_back(m.wingPanels[2 * n * tip + i].pressureCoefficient);
        for (int i = n - 1; i >= 0; --i) {
            cp.push_back(m.wingPanels[2 * n * tip + i].pressureCoefficient);
        }
        const luvo::CpPlotStrip curve = Panel3dTipCpStrip(m);
        EXPECT_EQ(curve.sidePoints, n);
        EXPECT_EQ(curve.cp, cp);
        ASSERT_EQ(curve.chordFraction.size(), cp.size());
        for (int side = 0; side < 2; ++side) {
            for (int k = 1; k < n; ++k) {
                const double a = curve.chordFraction[side * n + k - 1];
                const double b = curve.chordFraction[side * n + k];
                EXPECT_GT(a, 0.0);
                EXPECT_LT(a, b);
                EXPECT_LT(b, 1.0);
            }
        }
    }
}

}  // namespace
