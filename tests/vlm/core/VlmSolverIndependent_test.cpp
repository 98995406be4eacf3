// The vortex lattice against numbers that do not come from its code: four wings whose loads
// vlm_expected_values.py (beside this file) computes from the method's equations with a lattice
// and a solve of its own, and relations the results must obey whatever the wing: the pressure
// differences add up to the lift, a strip's lift coefficient is its circulation over half its
// chord, the k-factor follows from cWi, cA and the aspect ratio, and a flat plate of one
// chordwise element of very large span lifts 2 pi alpha at its middle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/RecordingPainter.h"
#include "tests/vlm/core/VlmTestWings.h"
#include "vlm/core/VlmResultPlots.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The script's values carry 13 digits; the two calculations agree far below that.
constexpr double kPrintPrecision = 1e-10;

void ExpectPinned(double actual, double expected, const std::string& what) {
    // Values that are 0 by definition (the half system's cMx and cMz) are 0 exactly.
    if (expected == 0.0) {
        EXPECT_EQ(actual, 0.0) << what;
    } else {
        EXPECT_NEAR(actual / expected, 1.0, kPrintPrecision) << what << ": " << actual;
    }
}

void ExpectPinned(const std::vector<double>& actual, const std::vector<double>& expected,
                  const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        ExpectPinned(actual[i], expected[i], what + " " + std::to_string(i));
    }
}

// The script's BASE wing: swept, tapered, with dihedral, washed out, NACA 4430 at the root and
// 2320 at the tip, at 4 degrees; three chordwise elements and three strips per half.
VlmInteractiveInputs Base() {
    VlmInteractiveInputs in;
    in.span = 4.0;
    in.rootChord = 1.0;
    in.tipChord = 0.4;
    in.sweep = 25.0;
    in.dihedral = 6.0;
    in.rootIncidence = 3.0;
    in.tipIncidence = -1.0;
    in.rootCamber = 4.0;
    in.rootCamberPosition = 40.0;
    in.tipCamber = 2.0;
    in.tipCamberPosition = 30.0;
    in.alpha = 4.0;
    in.beta = 0.0;
    in.chordwiseCount = 3;
    in.spanwiseCountPerHalf = 3;
    in.distributionParameter = 4;
    in.birnbaumCount = 21;
    in.wakeModel = 0;
    return in;
}

VlmInteractiveInputs InSideslip() {
    VlmInteractiveInputs in = Base();
    in.beta = 5.0;
    in.distributionParameter = 30;
    in.birnbaumCount = 6;
    return in;
}

VlmInteractiveInputs OneChordwiseElement() {
    VlmInteractiveInputs in = Base();
    in.span = 6.0;
    in.tipChord = 1.0;
    in.sweep = in.dihedral = 0.0;
    in.rootIncidence = in.tipIncidence = 0.0;
    in.rootCamber = in.tipCamber = 0.0;
    in.rootCamberPosition = in.tipCamberPosition = 50.0;
    in.chordwiseCount = 1;
    in.spanwiseCountPerHalf = 4;
    return in;
}

// The flat rectangle of span 8 m and chord 1 m at 5 degrees, in 5 degrees of sideslip: its wake
// drifts towards -y, and the half it drifts to lifts more.
VlmInteractiveInputs RectangleInSideslip() {
    VlmInteractiveInputs in = OneChordwiseElement();
    in.span = 8.0;
    in.alpha = 5.0;
    in.beta = 5.0;
    in.chordwiseCount = 3;
    return in;
}

struct IndependentCase {
    const char* name;
    VlmInteractiveInputs in;
    // area, refChord, ca, cwi, k, cmx, cmy, cmz, liftPerSpan, as the script prints them
    double totals[9];
    std::vector<double> spanY, stripGamma, stripCa, dp;
};

// The script's rows, in its order; the test suite runs the script's check, which fails when this
// table and its own numbers differ.
const IndependentCase& Case(size_t k) {
    static const IndependentCase cases[] = {
        {"swept, tapered, twisted and cambered",
         Base(),
         {2.8, 0.7428571428571, 0.6816249272681, 0.02035107128765, 0.7863360215585, 0,
          -0.6065193660588, 0, 0.2385687245438},
         {1.866025403784, 1.366025403784, 0.5, -0.5, -1.366025403784, -1.866025403784},
         {0.115321315303, 0.1957335355472, 0.3015131720248, 0.3015131720248, 0.1957335355472,
          0.115321315303},
         {0.5239587091465, 0.6632872349988, 0.7094427577053, 0.7094427577053, 0.6632872349988,
          0.5239587091465},
         {0.1496182460565, 0.2738319000331, 0.4209396937489, 0.2154048875203, 0.3462803769339,
          0.4835679581612, 0.2577126520646, 0.3768063568278, 0.4485733415983, 0.2577126520646,
          0.3768063568278, 0.4485733415983, 0.2154048875203, 0.3462803769339, 0.4835679581612,
          0.1496182460565, 0.2738319000331, 0.4209396937489}},
        {"the same in sideslip",
         InSideslip(),
         {2.8, 0.7428571428571, 0.6808903084902, 0.02013730725971, 0.7797563414348,
          0.03920927466774, -0.6021488111328, 0.004604678912207, 0.2383116079716},
         {1.866025403784, 1.366025403784, 0.5, -0.5, -1.366025403784, -1.866025403784},
         {0.1208019843294, 0.2055473089453, 0.3122981122799, 0.2936255306383, 0.1901750329453,
          0.1131137531519},
         {0.5488599536457, 0.6965434197597, 0.7348190877174, 0.6908836015019, 0.6444509951522,
          0.5139287210906},
         {0.160035426329, 0.3235329894073, 0.5126852828714, 0.235899683031, 0.3968409031303,
          0.5833445626524, 0.2788965323661, 0.4150737663884, 0.5276475669651, 0.2596121573575,
          0.3678504438984, 0.4272665086922, 0.218413551625, 0.3458949017809, 0.4653683210327,
          0.156199848827, 0.2835059800698, 0.4066522682209}},
        {"flat rectangle of one chordwise element",
         OneChordwiseElement(),
         {6, 1, 0.3122373910033, 0.004618012553552, 0.8928662629921, 0, -0.07794973317081, 0,
          0.1561186955017},
         {2.885819298767, 2.446479470547, 1.634685320327, 0.5740251485476, -0.5740251485476,
          -1.634685320327, -2.446479470547, -2.885819298767},
         {0.08527124200403, 0.1349952718889, 0.1640254352829, 0.1757029351446, 0.1757029351446,
          0.1640254352829, 0.1349952718889, 0.08527124200403},
         {0.1705424840081, 0.2699905437779, 0.3280508705659, 0.3514058702893, 0.3514058702893,
          0.3280508705659, 0.2699905437779, 0.1705424840081},
         {0.08506352554423, 0.1346664301914, 0.1636258775665, 0.1752749316254, 0.1752749316254,
          0.1636258775665, 0.1346664301914, 0.08506352554423}},
        {"flat rectangle in sideslip",
         RectangleInSideslip(),
         {8, 1, 0.4201085116441, 0.006457463732575, 0.9195574642603, -0.008835324809409,
          -0.1026473759135, -0.0006905739667966, 0.2100542558221},
         {3.847759065023, 3.261972627396, 2.179580427103, 0.7653668647302, -0.7653668647302,
          -2.179580427103, -3.261972627396, -3.847759065023},
         {0.1184344130097, 0.18454370004, 0.2193781525445, 0.2329155036694, 0.2340130009187,
          0.222861527503, 0.190481228312, 0.1249632414763},
         {0.2368688260194, 0.3690874000799, 0.438756305089, 0.4658310073389, 0.4680260018374,
          0.4457230550059, 0.380962456624, 0.2499264829525},
         {0.03376016527094, 0.09271924903302, 0.3153168125938,  0.06525962136318, 0.1562342867702,
          0.4436741937722,  0.08406159378704, 0.1880904680658,  0.5111281558782,  0.09098834523748,
          0.2002141369408,  0.5385581597897,  0.09163457730814, 0.2011885046006,  0.5406566140141,
          0.08634135162306, 0.1911722529412,  0.5174228504831,  0.07046823262037, 0.1612531745908,
          0.4526696827779,  0.04319814132384, 0.09678733283073, 0.3221047309999}},
    };
    return cases[k];
}
constexpr size_t kCaseCount = 4;

// The run of the discretisation window's start, without result files.
std::unique_ptr<VlmSolver> Solved(const VlmInteractiveInputs& in) {
    const VlmRunValues v = VlmInteractiveRunValues(in);
    EXPECT_EQ(VlmCheckRunValues(v), VlmRunError::kNone);
    auto s = vlm_test::BuildInteractive(v);
    EXPECT_EQ(s->Solve(), VlmRunError::kNone);
    return s;
}

TEST(VlmSolverIndependent, WingsMatchTheSeparateCalculation) {
    for (size_t k = 0; k < kCaseCount; ++k) {
        const IndependentCase& c = Case(k);
        SCOPED_TRACE(c.name);
        const auto s = Solved(c.in);
        EXPECT_EQ(s->UsesHalfSystem(), c.in.beta == 0.0);
        const VlmResults& r = s->results;
        const double totals[9] = {r.refArea, r.refChord, r.ca,  r.cwi,        r.kFactor,
                                  r.cmx,     r.cmy,      r.cmz, r.liftPerSpan};
        const char* names[9] = {"S", "l_mue", "cA", "cWi", "k", "cMx", "cMy", "cMz", "L / b"};
        for (int t = 0; t < 9; ++t) ExpectPinned(totals[t], c.totals[t], names[t]);
        ExpectPinned(r.spanY, c.spanY, "strip position");
        ExpectPinned(s->stripCirculation, c.stripGamma, "strip circulation");
        ExpectPinned(r.spanCirculation, c.stripGamma, "plotted strip circulation");
        ExpectPinned(s->stripLiftCoefficient, c.stripCa, "strip ca");
        ExpectPinned(r.spanCa, c.stripCa, "plotted strip ca");
        ExpectPinned(s->pressureDifference, c.dp, "dp");
    }
}

// Area of the quadrilateral a, b, c, d (corners in order): half the cross product of its
// diagonals, for a plane one as for a slightly twisted one.
double QuadArea(const VlmPoint& a, const VlmPoint& b, const VlmPoint& c, const VlmPoint& d) {
    const double p[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    const double q[3] = {d[0] - b[0], d[1] - b[1], d[2] - b[2]};
    const double x = p[1] * q[2] - p[2] * q[1];
    const double y = p[2] * q[0] - p[0] * q[2];
    const double z = p[0] * q[1] - p[1] * q[0];
    return 0.5 * std::sqrt(x * x + y * y + z * z);
}

// Relations between the outputs, on wings other than the pinned ones: a rectangle, a swept
// tapered wing and one in sideslip, at a small angle of attack. The pressure jumps act on the
// free stream's component across the bound vortices, cos alpha of it on a plane wing; beyond
// that factor the pressure sum and the Kutta-Joukowski lift differ by terms of the order of
// alpha times the downwash, and in sideslip by the flow along the swept bound vortices.
TEST(VlmSolverIndependent, OutputsObeyTheirRelations) {
    struct Relations {
        const char* name;
        VlmInteractiveInputs in;
        double pressureSumTolerance;
    };
    VlmInteractiveInputs rectangle = vlm_test::FlatRectangle(8, 1, 2, 6, 5);
    VlmInteractiveInputs swept = vlm_test::FlatRectangle(6, 1.2, 2, 5, 6);
    swept.tipChord = 0.5;
    swept.sweep = 30;
    VlmInteractiveInputs sideslip = swept;
    sideslip.beta = -6;
    sideslip.dihedral = 4;
    const Relations cases[] = {
        {"rectangle", rectangle, 3e-4}, {"swept", swept, 3e-4}, {"sideslip", sideslip, 5e-3}};
    for (const Relations& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = Solved(c.in);
        const VlmResults& r = s->results;
        const int nx = s->chordwiseCount(), ny = s->spanwiseCount();
        const double b = c.in.span;
        // The plan form: two trapezoids, half the span each.
        const double area = (c.in.rootChord + c.in.tipChord) * b / 2;
        EXPECT_NEAR(r.refArea, area, 1e-13);

        // The cp jump 2 dp over each element's area adds up to the lift.
        double pressureLift = 0.0;
        for (int e = 0; e < nx * ny; ++e) {
            pressureLift +=
                2 * s->pressureDifference[e] *
                QuadArea(s->frontA.At(e), s->frontB.At(e), s->rearB.At(e), s->rearA.At(e));
        }
        EXPECT_NEAR(pressureLift / area / r.ca / std::cos(c.in.alpha * kPi / 180), 1.0,
                    c.pressureSumTolerance)
            << r.ca;

        for (int j = 0; j < ny; ++j) {
            // A strip's circulation is the sum of its elements', and its ca times half its
            // chord (taken from the strip's edges) is that circulation over the speed of 1.
            double gamma = 0.0;
            for (int i = 0; i < nx; ++i) gamma += s->gamma[j * nx + i];
            EXPECT_NEAR(s->stripCirculation[j], gamma, 1e-15) << j;
            const VlmStrip& strip = s->segments[j < ny / 2 ? 0 : 1].strips[j % (ny / 2)];
            const double chord = 0.5 * (strip.trailingEdgeA[0] - strip.leadingEdgeA[0] +
                                        strip.trailingEdgeB[0] - strip.leadingEdgeB[0]);
            EXPECT_NEAR(r.spanCa[j] * chord / 2 / gamma, 1.0, 1e-14) << j;
        }

        // k from cWi, cA and the aspect ratio; the lift per span from cA.
        EXPECT_NEAR(r.kFactor, r.cwi * kPi * (b * b / area) / (r.ca * r.ca), 1e-14);
        EXPECT_NEAR(r.liftPerSpan, r.ca * 0.5 * area / b, 1e-14);
    }
}

// A flat plate of one chordwise element has its bound vortex at a quarter and its collocation
// point at three quarters of the chord, which makes the two-dimensional plate lift 2 pi alpha
// exactly. A wing of span 2000 chords comes close at its middle: there the other strips' trailing
// filaments nearly cancel, what is left is the downwash of the large aspect ratio.
TEST(VlmSolverIndependent, SlenderFlatPlateLiftsTwoPiAlphaAtItsMiddle) {
    for (const double alpha : {1.0, 3.0}) {
        SCOPED_TRACE(alpha);
        const auto s = Solved(vlm_test::FlatRectangle(2000, 1, alpha, 1, 12));
        const int root = s->spanwiseCount() / 2 - 1;
        const double twoD = 2 * kPi * std::sin(alpha * kPi / 180);
        EXPECT_NEAR(s->results.spanCa[root] / twoD, 1.0, 1e-3) << s->results.spanCa[root];
        // The element's pressure jump over the chord is its lift coefficient.
        EXPECT_NEAR(2 * s->pressureDifference[root] / s->results.spanCa[root],
                    std::cos(alpha * kPi / 180), 1e-12);
    }
}

// The span plot of the results window draws the solver's strip positions and the elliptic
// circulation of its lift per span: its pixels from the pinned numbers of the first wing.
TEST(VlmSolverIndependent, SpanPlotDrawsThePinnedPositionsAndEllipse) {
    const IndependentCase& c = Case(0);
    const auto s = Solved(c.in);
    luvo::test::RecordingPainter p;
    DrawVlmSpanLoad(p, s->results);
    const double b = c.in.span;
    double largestCa = 0.0, largestGamma = 0.0;
    for (size_t j = 0; j < c.stripCa.size(); ++j) {
        largestCa = std::max(largestCa, std::fabs(c.stripCa[j]));
        largestGamma = std::max(largestGamma, std::fabs(c.stripGamma[j]));
    }
    const auto ca = p.LinesIn(luvo::PlotPen::Red());
    const auto gamma = p.LinesIn(luvo::PlotPen::Green());
    const size_t segments = c.spanY.size() - 1;
    ASSERT_EQ(ca.size(), segments);  // the legends' samples go with their names
    ASSERT_EQ(gamma.size(), segments);
    for (size_t j = 0; j < segments; ++j) {
        const int x1 = static_cast<int>(c.spanY[j] / b * 240);
        const int x2 = static_cast<int>(c.spanY[j + 1] / b * 240);
        EXPECT_EQ(ca[j].x1, x1) << j;
        EXPECT_EQ(ca[j].x2, x2) << j;
        EXPECT_EQ(ca[j].y1, static_cast<int>(-60 * c.stripCa[j] / largestCa)) << j;
        EXPECT_EQ(gamma[j].x1, x1) << j;
        EXPECT_EQ(gamma[j].y1, static_cast<int>(-60 * c.stripGamma[j] / largestGamma)) << j;
    }
    const double liftPerSpan = c.totals[8];
    const auto ellipse = p.Of(luvo::test::DrawStep::EllipticArc);
    ASSERT_EQ(ellipse.size(), 1u);
    EXPECT_EQ(ellipse[0].x1, -120);
    EXPECT_EQ(ellipse[0].y1, static_cast<int>(-240 * liftPerSpan / (kPi * largestGamma)));
    EXPECT_EQ(ellipse[0].x2, 240);
    EXPECT_EQ(ellipse[0].y2, static_cast<int>(480 * liftPerSpan / (kPi * largestGamma)));
}

// The pressure plot on the fixed axis draws the pinned pressure jumps of the first wing: for the
// tip strip (red, strip 0) and the root strip (green, strip ny/2 - 1) the upper side -dp from the
// trailing-edge element to the leading-edge one, then the lower side +dp back, each side a line
// through its collocation points.
TEST(VlmSolverIndependent, PressurePlotDrawsThePinnedPressures) {
    const IndependentCase& c = Case(0);
    const auto s = Solved(c.in);
    luvo::test::RecordingPainter p;
    DrawVlmPressure(p, s->results, false);
    const int nx = s->chordwiseCount(), ny = s->spanwiseCount();
    struct Strip {
        const char* name;
        int strip;
        luvo::PlotPen pen;
    };
    const Strip strips[] = {{"tip", 0, luvo::PlotPen::Red()},
                            {"root", ny / 2 - 1, luvo::PlotPen::Green()}};
    for (const Strip& strip : strips) {
        SCOPED_TRACE(strip.name);
        const int first = strip.strip * nx;
        const double leading = s->frontMid.x[first + nx - 1];
        const double trailing = s->rearMid.x[first];
        // Point k of the plot: element i of the strip, upper side for k < nx.
        auto px = [&](int k) {
            const int i = k < nx ? k : 2 * nx - 1 - k;
            return (s->colloc.x[first + i] - leading) / (trailing - leading) * 240 - 120;
        };
        auto py = [&](int k) {
            const int i = k < nx ? k : 2 * nx - 1 - k;
            return (k < nx ? -1 : 1) * c.dp[first + i] * 60;
        };
        const auto lines = p.LinesIn(strip.pen);
        ASSERT_EQ(lines.size(), static_cast<size_t>(2 * (nx - 1)));  // the legend's goes with it
        size_t line = 0;
        for (int k = 0; k + 1 < 2 * nx; ++k) {
            if (k == nx - 1) continue;  // the sides are not joined at the leading edge
            SCOPED_TRACE(k);
            EXPECT_NEAR(lines[line].x1, px(k), 1.0);
            EXPECT_NEAR(lines[line].y1, py(k), 1.0);
            EXPECT_NEAR(lines[line].x2, px(k + 1), 1.0);
            EXPECT_NEAR(lines[line].y2, py(k + 1), 1.0);
            ++line;
        }
    }
}

}  // namespace
