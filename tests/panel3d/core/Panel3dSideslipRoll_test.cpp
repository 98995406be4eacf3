// A rectangle in sideslip (span 8 m, chord 1 m, no sweep, dihedral or twist, alpha 5 deg) rolls
// one way in the vortex lattice and the other way in the panel method. Both wakes leave along
// the free stream and drift downwind, which shifts the circulation to the downwind half. The
// panel method's pressures also carry the force of the side flow on the chordwise vortices of
// the wing surface, which lifts the upwind half and outweighs the shift; the lattice takes each
// element's two trailing legs together at their common midpoint, where on an unswept element
// they cancel, so it has no such force. Each part is checked here against a sum of its own.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "panel3d/core/Panel3dModel.h"
#include "panel3d/core/Panel3dRun.h"
#include "tests/panel3d/core/Panel3dSolverFixtures.h"
#include "tests/vlm/core/VlmTestWings.h"
#include "vlm/core/VlmRun.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kAlpha = 5.0;
constexpr double kSpan = 8.0;
constexpr double kChord = 1.0;
constexpr int kPanelN = 10;
constexpr int kPanelM = 15;

// The geometry window's wing of the rectangle, NACA 0012, at sideslip `beta` as entered.
std::shared_ptr<Panel3dModel> PanelRectangle(double beta) {
    Panel3dInteractiveRunSettings s = panel3d_test::DefaultRunSettings();
    s.flow = panel3d_test::AnglePolar(kAlpha, 1);
    Panel3dGeometryInputs& w = s.wing;
    w.span = kSpan;
    w.sweep = w.dihedral = 0;
    w.rootChord = w.tipChord = kChord;
    w.rootIncidence = w.tipIncidence = 0;
    w.rootThickness = w.tipThickness = 12;
    w.rootCamber = w.tipCamber = 0;
    w.beta = beta;
    s.chordPanels = kPanelN;
    s.spanPanels = kPanelM;
    const Panel3dRunOutcome out = RunPanel3dInteractive(s, nullptr, nullptr);
    EXPECT_EQ(out.error, Panel3dRunError::kNone);
    return out.model;
}

std::unique_ptr<VlmSolver> LatticeRectangle(double beta) {
    VlmInteractiveInputs in = vlm_test::FlatRectangle(kSpan, kChord, kAlpha, 6, 8);
    in.beta = beta;
    const VlmRunValues v = VlmInteractiveRunValues(in);
    auto s = vlm_test::BuildInteractive(v);
    EXPECT_EQ(s->Solve(), VlmRunError::kNone);
    return s;
}

// Side component of the free stream for sideslip `beta` as entered: the flow comes from +y.
double SideFlow(double beta) { return -std::cos(kAlpha * kPi / 180) * std::sin(beta * kPi / 180); }

// Strip lifts of the half at y > 0 minus those at y < 0.
double UpwindExcess(const std::vector<double>& ca, const std::vector<double>& y) {
    double excess = 0;
    for (size_t s = 0; s < ca.size(); ++s) excess += y[s] > 0 ? ca[s] : -ca[s];
    return excess;
}

std::vector<double> PanelStripY(const Panel3dModel& m) {
    std::vector<double> y;
    for (int s = 0; s < m.StripCount(); ++s) {
        y.push_back(m.wingPanels[static_cast<size_t>(2 * m.ChordPanels() * s)].Centroid().y);
    }
    return y;
}

TEST(SideslipRoll, TheTwoMethodsRollOppositeWaysAndMirrorWithTheSideslip) {
    const auto panel = PanelRectangle(5), panelMirror = PanelRectangle(-5);
    const auto lattice = LatticeRectangle(5), latticeMirror = LatticeRectangle(-5);
    ASSERT_TRUE(panel && panelMirror && lattice && latticeMirror);

    // Entered as +5 deg, both wakes drift towards -y: the upwind half lies at y > 0.
    const int strips = panel->StripCount();
    const size_t lastRow = static_cast<size_t>(strips * (panel->WakeRows() - 1));
    for (int j = 0; j < strips; ++j) {
        EXPECT_LT(panel->freeWake[lastRow + j].Corner(2).y + 1.0,
                  panel->trailingEdgeWake[j].PlanarCorner(2).y);
    }
    const VlmWakeRow& far = lattice->wakeRows.back();
    for (int p = 0; p <= lattice->spanwiseCount(); ++p) {
        EXPECT_LT(far.y[p] + 1.0, lattice->wakeRows[0].y[p]);
    }

    // The lattice lifts the downwind half more, the panel method the upwind half.
    const VlmResults& r = lattice->results;
    EXPECT_LT(r.cmx, 0);
    EXPECT_LT(UpwindExcess(r.spanCa, r.spanY), 0);
    EXPECT_GT(panel->momentX, 0);
    EXPECT_GT(UpwindExcess(panel->stripLift, PanelStripY(*panel)), 0);

    // -beta gives the mirror image: mirrored strips, rolling and yawing moments reversed.
    auto mirrored = [](const std::vector<double>& a, const std::vector<double>& b,
                       const std::string& what) {
        ASSERT_EQ(a.size(), b.size());
        for (size_t s = 0; s < a.size(); ++s) {
            EXPECT_NEAR(a[s], b[b.size() - 1 - s], 1e-10 * std::fabs(a[s])) << what << " " << s;
        }
    };
    mirrored(panel->stripLift, panelMirror->stripLift, "panel ca");
    mirrored(r.spanCa, latticeMirror->results.spanCa, "lattice ca");
    EXPECT_NEAR(panelMirror->momentX, -panel->momentX, 1e-10);
    EXPECT_NEAR(panelMirror->momentZ, -panel->momentZ, 1e-10);
    EXPECT_NEAR(panelMirror->totalLift, panel->totalLift, 1e-10);
    EXPECT_NEAR(latticeMirror->results.cmx, -r.cmx, 1e-12);
    EXPECT_NEAR(latticeMirror->results.cmz, -r.cmz, 1e-12);
    EXPECT_NEAR(latticeMirror->results.ca, r.ca, 1e-12);
}

TEST(SideslipRoll, TheLatticeRollsWithTheShiftOfItsCirculationAlone) {
    const auto s = LatticeRectangle(5);
    ASSERT_TRUE(s);
    const VlmResults& r = s->results;
    const double qsl = 0.5 * r.refArea * r.refChord;  // rho = V = 1

    // The two legs of an unswept element, taken together, cancel: no force from the side flow.
    double legs = 0, boundMoment = 0, leftOut = 0;
    const double vx = std::cos(kAlpha * kPi / 180) * std::cos(5 * kPi / 180);
    for (int e = 0; e < s->elementCount(); ++e) {
        const VlmPoint f = s->legForce.At(e);
        legs = std::max(legs, std::fabs(f[0]) + std::fabs(f[1]) + std::fabs(f[2]));
        const VlmPoint a = s->boundA.At(e), b = s->boundB.At(e);
        const double g = s->gamma[e];
        // Kutta-Joukowski on the bound vortex with the free stream's component across it.
        boundMoment += g * vx * (b[1] - a[1]) * 0.5 * (a[1] + b[1]);
        // The side flow on each leg on its own, from the bound vortex back to the trailing edge:
        // the force the lattice leaves out.
        const double legA = a[0] - s->trailingEdgeA.At(e)[0];
        const double legB = s->trailingEdgeB.At(e)[0] - b[0];
        leftOut += -g * SideFlow(5) * (a[1] * legA + b[1] * legB);
    }
    EXPECT_EQ(legs, 0.0);
    // So the rolling moment is that of the circulation, larger on the downwind half.
    EXPECT_NEAR(r.cmx / (boundMoment / qsl), 1.0, 0.005) << r.cmx << " " << boundMoment / qsl;
    double upwind = 0, downwind = 0;
    for (size_t j = 0; j < r.spanY.size(); ++j) {
        (r.spanY[j] > 0 ? upwind : downwind) += r.spanCirculation[j];
    }
    EXPECT_LT(upwind, downwind);

    // The legs apart would turn the roll round, by about a flat plate's crossflow moment, whose
    // vortices lie three quarters of the chord ahead of the trailing edge on average:
    // 0.75 cA sin(beta).
    const double plate = 0.75 * r.ca * std::sin(5 * kPi / 180);
    EXPECT_NEAR(leftOut / qsl / plate, 1.0, 0.03) << leftOut / qsl << " " << plate;
    EXPECT_GT(r.cmx + leftOut / qsl, -r.cmx);
}

TEST(SideslipRoll, ThePanelMethodLiftsTheUpwindHalfThroughTheSideFlowOnItsChordwiseVortices) {
    const auto m = PanelRectangle(5);
    const auto lattice = LatticeRectangle(5);
    ASSERT_TRUE(m && lattice);
    const double sl = m->referenceArea * m->referenceChord;
    const double vy = SideFlow(5);

    // The rolling moment without the side flow's part of cp = 1 - |V|^2 (2 vy (V_y - vy)).
    double withoutSideFlow = 0;
    for (const Panel3dPanel& p : m->wingPanels) {
        const Panel3dVector c = p.Centroid(), n = p.Normal();
        const double cp = p.pressureCoefficient + 2 * vy * (p.velocity[1] - vy);
        withoutSideFlow -= cp * p.area * (c.y * n.z - c.z * n.y);
    }
    withoutSideFlow /= sl;
    const double sideFlowPart = m->momentX - withoutSideFlow;

    // Without it the panel method rolls as the lattice does, by about as much.
    EXPECT_LT(withoutSideFlow, 0);
    EXPECT_NEAR(withoutSideFlow / lattice->results.cmx, 1.0, 0.25)
        << withoutSideFlow << " " << lattice->results.cmx;

    // The side flow's part is the Kutta-Joukowski force on the chordwise vortices,
    // 2 |vy| times the circulation mu_upper - mu_lower integrated over the plan form, less the
    // jump at the open tips, which the surface velocities do not see.
    double circulation = 0, tips = 0;
    const int n = m->ChordPanels();
    for (int j = 0; j < m->StripCount(); ++j) {
        for (int k = 0; k < n; ++k) {
            const Panel3dPanel& up = m->wingPanels[static_cast<size_t>(2 * n * j + k)];
            const Panel3dPanel& lo = m->wingPanels[static_cast<size_t>(2 * n * j + 2 * n - 1 - k)];
            const double g = up.doubletStrength - lo.doubletStrength;
            const double dx = up.cornerX[2] - up.cornerX[1];
            circulation += g * dx * (up.cornerY[1] - up.cornerY[0]);
            if (j == 0) tips += g * dx * up.cornerY[1];
            if (j == m->StripCount() - 1) tips -= g * dx * up.cornerY[0];
        }
    }
    const double expected = -2 * vy * (circulation - tips) / sl;
    EXPECT_NEAR(sideFlowPart / expected, 1.0, 0.1) << sideFlowPart << " " << expected;
    EXPECT_GT(sideFlowPart, -withoutSideFlow);
}

}  // namespace
