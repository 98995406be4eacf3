// The plots of the extended lifting-line method, checked step by step against values computed
// here from the wing's geometry. The circulation-lift curves are tested with the simple lifting
// line's in tests/common/core/WingCirculationLiftPlot_test.cpp.

#include "etl/core/EtlPlotPaint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "common/core/PlotTextLayout.h"
#include "etl/core/EtlRuns.h"
#include "tests/etl/core/EtlTestWings.h"
#include "tests/support/PlotSteps.h"
#include "tests/support/RecordingPainter.h"

namespace {

using luvo::test::DrawStep;
using luvo::test::ExpectLettersAtTheirHandles;
using luvo::test::ExpectText;
using luvo::test::RecordingPainter;

using Corner = std::tuple<int, int>;

std::vector<Corner> Boxes(const RecordingPainter& p) {
    std::vector<Corner> out;
    for (const DrawStep& r : p.Of(DrawStep::Rect)) {
        EXPECT_EQ(r.x2, 4);
        EXPECT_EQ(r.y2, 4);
        out.emplace_back(r.x1, r.y1);
    }
    return out;
}

std::vector<std::tuple<std::string, int, int>> Labels(const RecordingPainter& p) {
    std::vector<std::tuple<std::string, int, int>> out;
    for (const DrawStep& s : p.Of(DrawStep::Text)) out.emplace_back(s.text, s.x1, s.y1);
    return out;
}

void ExpectNearTheCanvas(const RecordingPainter& p) {
    for (const DrawStep& s : p.steps) {
        if (s.kind == DrawStep::Clip) continue;  // the recorder's drawing area is far larger
        for (int v : {s.x1, s.y1, s.x2, s.y2, s.xc, s.yc}) EXPECT_LT(std::abs(v), 1000);
    }
}

EtlAnalysisInputs Straight() {
    EtlAnalysisInputs in = etl_test::AnalysisWindowInputs();
    in.sweep1 = in.sweep2 = in.sweep3 = 0.0;
    return in;
}

double TanDeg(double deg) { return std::tan(deg * std::acos(-1.0) / 180.0); }

TEST(EtlPlotPaint, StraightWingWithoutSideslip) {
    const auto s = EtlSolveAnalysis(Straight());
    // The lines whole, as drawn without the breaks around the texts beside them (the label check
    // judges those); the texts are placed alike.
    RecordingPainter p;
    EtlPaintPlanform(p, *s);
    // The quarter-chord line: dashes of 4 pixels every 8 on the span axis of the root chord,
    // 13 + 10 + 3 of them over the 100, 80 and 20 pixels of the trapezoids. The other lines of
    // that pen close A-B at B on the leading and trailing edges.
    int dashes = 0;
    for (const DrawStep& d : p.LinesIn(luvo::PlotPen::Axis())) {
        EXPECT_EQ(d.y1, d.y2);
        if (d.y1 == 0) {
            EXPECT_EQ(d.x2 - d.x1, 4);
            EXPECT_EQ(d.x1 % 8 == 0 || (d.x1 - 100) % 8 == 0 || (d.x1 - 180) % 8 == 0, true);
            ++dashes;
        } else {
            EXPECT_TRUE(d.y1 == -20 || d.y1 == 60) << d.y1;
            EXPECT_TRUE(d.x1 >= 95 && d.x2 == 100) << d.x1 << " " << d.x2;
        }
    }
    EXPECT_EQ(dashes, 26);
    EXPECT_TRUE(p.Of(DrawStep::Arc).empty());
    for (const char* label : {"phi_VK1", "phi_VK2", "phi_VK3"}) {
        EXPECT_EQ(p.FindText(label), nullptr) << label;
    }
    // The flow arrow points straight down the chord axis.
    const auto red = p.LinesIn(luvo::PlotPen::StockRed());
    EXPECT_NE(std::find_if(red.begin(), red.end(),
                           [](const DrawStep& l) {
                               return l.x1 == 210 && l.y1 == -55 && l.x2 == 210 && l.y2 == -40;
                           }),
              red.end());
    // Leading and trailing edge of a constant chord 2 on b/2 = 5: 20 pixels ahead, 60 behind.
    const auto grey = p.LinesIn(luvo::PlotPen::Grey());
    ASSERT_FALSE(grey.empty());
    for (const DrawStep& l : grey) {
        if (l.y1 != l.y2) {
            // The tip chord at D.
            EXPECT_EQ(std::make_tuple(l.x1, l.y1, l.x2, l.y2), std::make_tuple(200, -20, 200, 60));
            continue;
        }
        EXPECT_TRUE((l.y1 == -20 && l.y2 == -20) || (l.y1 == 60 && l.y2 == 60));
    }
    // The flow's name ends left of the arrow's head, a gap under the canvas's top row; the chord
    // axis's numbers end a gap before its ticks, centred on their rows (6 rows above them).
    ExpectText(p, "Str\xc3\xb6mungsrichtung", 94, -52);
    ExpectText(p, "2.00", -32, 3 * 20 - 6);
    ExpectText(p, "0", -14, -26);
    ExpectNearTheCanvas(p);
}

TEST(EtlPlotPaint, SideslipTiltsTheArrowTipToSmallerX) {
    for (double beta : {5.0, 20.0}) {
        EtlAnalysisInputs in = Straight();
        in.sideslip = beta;
        const auto s = EtlSolveAnalysis(in);
        RecordingPainter p;
        EtlPaintPlanform(p, *s);
        const auto red = p.LinesIn(luvo::PlotPen::StockRed());
        const auto shaft = std::find_if(red.begin(), red.end(), [](const DrawStep& l) {
            return l.x1 == 210 && l.y1 == -55 && l.y2 > -50;
        });
        ASSERT_NE(shaft, red.end());
        EXPECT_EQ(shaft->x2, static_cast<int>(210 - 15 * std::sin(beta * std::acos(-1.0) / 180)));
        EXPECT_LT(shaft->x2, 210);
    }
}

TEST(EtlPlotPaint, SweepAnglesOfTheInitialWing) {
    // Equal chords: the quarter-chord sweep equals the leading-edge sweep of 15 degrees.
    const auto s = EtlSolveAnalysis(etl_test::AnalysisWindowInputs());
    RecordingPainter p;
    p.measure = RecordingPainter::NoRoom;  // the places the plot gives
    EtlPaintPlanform(p, *s);
    const auto arcs = p.Of(DrawStep::Arc);
    ASSERT_EQ(arcs.size(), 3u);
    const double t = TanDeg(15);
    // Vertices: leading edges at the inner end of each trapezoid (40 pixels per metre).
    const std::vector<Corner> centres = {Corner{0, -20}, Corner{100, int(2.5 * t * 40 - 20)},
                                         Corner{180, int(4.5 * t * 40 - 20)}};
    const double radius[3] = {50, 40, 10};
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(Corner(arcs[m].xc, arcs[m].yc), centres[m]);
        EXPECT_EQ(arcs[m].pen, luvo::PlotPen::Red());
        // From 20 degrees (towards +y) back to -5 degrees.
        const double xc = std::get<0>(centres[m]);
        const double yc = 2.5 * t * 40 * (m == 0 ? 0 : 1);
        (void)yc;
        EXPECT_EQ(arcs[m].x1, int(xc + radius[m] * std::cos(20.0 / 180 * std::acos(-1.0))));
        EXPECT_EQ(arcs[m].x2, int(xc + radius[m] * std::cos(-5.0 / 180 * std::acos(-1.0))));
        EXPECT_GT(arcs[m].y1, arcs[m].yc);
        EXPECT_LT(arcs[m].y2, arcs[m].yc);
    }
    // Each label beside its arc where the arc meets its reference line, above it (a sweep back):
    // a gap right of the arc's rightmost pixel (a pixel beyond its end, with the pixels the
    // device smooths a sloped line into), its bottom a gap above the vertex's row.
    for (int m = 0; m < 3; ++m) {
        const std::string label = "phi_VK" + std::to_string(m + 1);
        const DrawStep* text = p.FindText(label);
        ASSERT_NE(text, nullptr) << label;
        EXPECT_NEAR(text->x1, arcs[m].x2 + 4, 1) << label;
        EXPECT_EQ(text->y1, arcs[m].yc - 3) << label;
        EXPECT_EQ(text->role.kind, luvo::PlotTextKind::Beside) << label;
    }
    // A negative sweep turns its arc the other way.
    EtlAnalysisInputs in = etl_test::AnalysisWindowInputs();
    in.sweep1 = -10;
    const auto n = EtlSolveAnalysis(in);
    RecordingPainter q;
    EtlPaintPlanform(q, *n);
    const DrawStep first = q.Of(DrawStep::Arc).front();
    // From +5 degrees to -15 degrees on the radius 50 about the root leading edge (0, -20).
    EXPECT_EQ(std::make_tuple(first.x1, first.y1, first.x2, first.y2),
              std::make_tuple(49, -15, 48, -32));
}

TEST(EtlPlotPaint, ResultsPlotIsTheAnalysisPlotMoved) {
    const auto s = EtlSolveAnalysis(etl_test::AnalysisWindowInputs());
    RecordingPainter a;
    RecordingPainter r;
    EtlPaintCirculationLiftPlot(a, *s);
    EtlPaintResultsCirculationLiftPlot(r, *s);
    ASSERT_EQ(a.steps.size(), r.steps.size());
    EXPECT_EQ(std::make_tuple(r.steps[0].x1 - a.steps[0].x1, r.steps[0].y1 - a.steps[0].y1),
              std::make_tuple(20, 23));
    for (size_t k = 1; k < a.steps.size(); ++k) {
        const DrawStep& moved = a.steps[k];
        EXPECT_EQ(std::tie(moved.kind, moved.x1, moved.y1, moved.x2, moved.y2, moved.text),
                  std::tie(r.steps[k].kind, r.steps[k].x1, r.steps[k].y1, r.steps[k].x2,
                           r.steps[k].y2, r.steps[k].text))
            << k;
        EXPECT_EQ(moved.pen, r.steps[k].pen) << k;
    }
}

TEST(EtlPlotPaint, WingWithoutLift) {
    EtlAnalysisInputs in = etl_test::AnalysisWindowInputs();
    in.liftSlopeFactor = 0;  // no section lift
    const auto s = EtlSolveAnalysis(in);
    RecordingPainter p;
    EtlPaintCirculationLiftPlot(p, *s);
    const auto gammaLabels = p.TextsAtX(-44);  // a gap before the ticks and the arrow head
    ASSERT_EQ(gammaLabels.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(gammaLabels[k].text, "0.0000");
        EXPECT_EQ(gammaLabels[k].y1, -86 + 20 * k);  // centred on the tick's row
    }
    // Only the legend lines, no curve.
    EXPECT_EQ(p.LinesIn(luvo::PlotPen::Red()).size(), 1u);
    EXPECT_EQ(p.LinesIn(luvo::PlotPen::Green()).size(), 1u);
    ExpectNearTheCanvas(p);
    RecordingPainter q;
    EtlPaintPlanform(q, *s);
    EtlPaintTwistPlot(q, *s);
    ExpectNearTheCanvas(q);
}

TEST(EtlPlotPaint, ChordHandles) {
    const double t = TanDeg(15);
    // b = 10: 40 pixels per metre; trailing edges three quarters of a chord of 2 behind x25.
    const int teB = int((2.5 * t + 1.5) * 40);
    const int teC = int((4.5 * t + 1.5) * 40);
    const int teD = int((5.0 * t + 1.5) * 40);
    using L = std::tuple<std::string, int, int>;
    struct Case {
        double ab, bc, cd;
        std::vector<Corner> boxes;
        std::vector<L> labels;
    };
    const double yB = (2.5 * t + 1.5) * 40;
    const Case cases[] = {
        {50,
         40,
         10,
         {Corner{98, int(yB - 1)}, Corner{178, int((4.5 * t + 1.5) * 40 - 2)},
          Corner{198, int((5.0 * t + 1.5) * 40 - 2)}},
         {L{" A ", 4, 63}, L{" B ", 98, int(yB + 1 + 0.4)}, L{" C ", 178, teC + 3},
          L{" D ", 198, teD + 3}}},
        {100,
         0,
         0,
         {Corner{198, int((5.0 * t + 1.5) * 40 - 1)}},
         {L{" A ", 4, 63}, L{" B ", 198, int((5.0 * t + 1.5) * 40 + 1.4)}}},
        {50,
         0,
         50,
         {Corner{98, int(yB - 1)}, Corner{98, int(yB - 2)},
          Corner{198, int((5.0 * t + 1.5) * 40 - 2)}},
         {L{" A ", 4, 63}, L{" B ", 80, int(yB + 1.4)}, L{" C ", 110, int(yB + 3)},
          L{" D ", 198, teD + 3}}},
        {50,
         50,
         0,
         {Corner{98, int(yB - 1)}, Corner{198, int((5.0 * t + 1.5) * 40 - 2)}},
         {L{" A ", 4, 63}, L{" B ", 98, int(yB + 1.4)}, L{" C ", 198, teD + 3}}},
    };
    (void)teB;
    for (const Case& c : cases) {
        RecordingPainter p;
        p.measure = RecordingPainter::NoRoom;  // the places the plot gives
        EtlPaintChordHandles(p, 10, c.ab, c.bc, c.cd, 2, 2, 2, 2, 15, 15, 15);
        EXPECT_EQ(Boxes(p), c.boxes) << c.ab << "/" << c.bc << "/" << c.cd;
        std::vector<std::string> letters;
        for (const auto& [text, x, y] : Labels(p)) letters.push_back(text);
        std::vector<std::string> expected;
        for (const auto& [text, x, y] : c.labels) expected.push_back(text);
        EXPECT_EQ(letters, expected) << c.ab << "/" << c.bc << "/" << c.cd;
        // Every step in that pen, after the origin the routine sets.
        for (const DrawStep& s : p.steps) {
            if (s.kind == DrawStep::Origin) continue;
            EXPECT_EQ(s.pen, luvo::PlotPen::Grey());
        }
        RecordingPainter sized;  // in the estimated font: under their marks
        EtlPaintChordHandles(sized, 10, c.ab, c.bc, c.cd, 2, 2, 2, 2, 15, 15, 15);
        ExpectLettersAtTheirHandles(sized, true);
    }
}

// A chord drag sets the chord whose trailing edge then stands at the pointer's row: the mark that
// the plan form draws for the new chords lies there, whatever the sweeps, and sections that share
// a column (BC = 0) move together. The leading edge of a section, which its chord does not move,
// is where the chord is 0. A plan form shrunk in the chord direction to fit its canvas (span 12,
// sweeps of 35 degrees, or leading edges swept forward) does the same at its own scale.
TEST(EtlPlotPaint, ChordsForARowPutTheTrailingEdgeThere) {
    struct Case {
        const char* name;
        double span, sweep, lengthBC, lengthCD, chordB;
        luvo::DragHandles held;
        double y;
    };
    const Case cases[] = {
        {"B", 10, 15, 40, 10, 2.0, luvo::DragHandle(0), 45},
        {"C", 10, 15, 40, 10, 2.0, luvo::DragHandle(1), 80},
        {"D swept forward", 10, -30, 40, 10, 1.2, luvo::DragHandle(2), -20},
        {"B and C in one column", 10, 15, 0, 50, 1.5, luvo::DragHandle(0) | luvo::DragHandle(1),
         60},
        {"D of a plan form shrunk to fit", 12, 35, 40, 10, 2.0, luvo::DragHandle(2), 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EtlAnalysisInputs in = etl_test::AnalysisWindowInputs();
        in.span = c.span;
        in.sweep1 = in.sweep2 = in.sweep3 = c.sweep;
        in.lengthBC = c.lengthBC;
        in.lengthCD = c.lengthCD;
        in.chordB = c.chordB;
        // The scale of the plan form at the drag's press; 1 where the wing fits as it is, not
        // the long wing nor the one whose tip's leading edge climbs 135 pixels ahead.
        const double fit = EtlPlanformChordwiseFactor(in);
        EXPECT_EQ(fit < 1.0, c.span == 12 || c.sweep < 0) << fit;
        const std::array<double, 3> chords = EtlChordsForRow(in, c.held, c.y, fit);
        double* fields[3] = {&in.chordB, &in.chordC, &in.chordD};
        for (int k = 0; k < 3; ++k) {
            if ((c.held & luvo::DragHandle(k)) == 0) {
                EXPECT_TRUE(std::isnan(chords[static_cast<size_t>(k)])) << k;
            } else {
                *fields[k] = chords[static_cast<size_t>(k)];
            }
        }
        const std::array<double, 3> marks =
            EtlChordMarkRows(in.span, in.lengthAB, in.lengthBC, in.lengthCD, in.chordA, in.chordB,
                             in.chordC, in.chordD, in.sweep1, in.sweep2, in.sweep3, fit);
        for (int k = 0; k < 3; ++k) {
            if ((c.held & luvo::DragHandle(k)) != 0) {
                EXPECT_NEAR(marks[static_cast<size_t>(k)], c.y, 1e-9) << k;
            }
        }
        // Leading edges swept from the root's, a quarter of the root chord ahead of the axis:
        // 200 pixels for b/2 along the chord, times the plan form's factor.
        const double fractions[3] = {0.5, 0.5 + 0.01 * c.lengthBC,
                                     0.5 + 0.01 * (c.lengthBC + c.lengthCD)};
        for (int k = 0; k < 3; ++k) {
            if ((c.held & luvo::DragHandle(k)) == 0) continue;
            const double h = c.span / 2.0;
            const double leadingEdge =
                (h * fractions[k] * std::tan(c.sweep * 3.141592653589793 / 180.0) - 0.5) * fit *
                200.0 / h;
            EXPECT_NEAR(EtlChordsForRow(in, c.held, leadingEdge, fit)[static_cast<size_t>(k)], 0.0,
                        1e-12)
                << k;
        }
    }
}

TEST(EtlPlotPaint, TwistHandles) {
    using L = std::tuple<std::string, int, int>;
    struct Case {
        double ab, bc, cd;
        std::vector<L> labels;
    };
    // Root 2, B 3, C 4, D 5.5 degrees: 3.5 degrees relative to the root need 1.5 degrees a tick
    // (3 ticks above the axis at most), so the boxes stand 20 / 1.5, 40 / 1.5 and 70 / 1.5 pixels
    // above the axis (their centres).
    const Case cases[] = {
        {50, 40, 10, {L{" A ", 5, -15}, L{" B ", 98, -35}, L{" C ", 178, -55}, L{" D ", 190, -75}}},
        {100, 0, 0, {L{" A ", 5, -15}, L{" B ", 198, -35}}},
        {50, 0, 50, {L{" A ", 5, -15}, L{" B ", 80, -35}, L{" C ", 110, -55}, L{" D ", 190, -75}}},
        {50, 50, 0, {L{" A ", 5, -15}, L{" B ", 98, -35}, L{" C ", 198, -55}}},
    };
    for (const Case& c : cases) {
        RecordingPainter p;
        p.measure = RecordingPainter::NoRoom;  // the places the plot gives
        EtlPaintTwistHandles(p, 2, 1, 2, 3.5, c.ab, c.bc, c.cd);
        const int xB = int(2 * c.ab) - 2;
        const int xC = int(2 * (c.ab + c.bc)) - 2;
        const auto top = [](double angle) { return int(-2.0 - 20.0 * angle / 1.5); };
        EXPECT_EQ(Boxes(p), (std::vector<Corner>{Corner{xB, top(1)}, Corner{xC, top(2)},
                                                 Corner{198, top(3.5)}}));
        std::vector<std::string> letters;
        for (const auto& [text, x, y] : Labels(p)) letters.push_back(text);
        std::vector<std::string> expected;
        for (const auto& [text, x, y] : c.labels) expected.push_back(text);
        EXPECT_EQ(letters, expected) << c.ab << "/" << c.bc << "/" << c.cd;
        // Every step in that pen, after the origin the routine sets.
        for (const DrawStep& s : p.steps) {
            if (s.kind == DrawStep::Origin) continue;
            EXPECT_EQ(s.pen, luvo::PlotPen::Blue());
        }
        RecordingPainter sized;  // in the estimated font: beside their handles
        EtlPaintTwistHandles(sized, 2, 1, 2, 3.5, c.ab, c.bc, c.cd);
        ExpectLettersAtTheirHandles(sized, false);
    }
}

TEST(EtlPlotPaint, TwistPlot) {
    EtlAnalysisInputs in = etl_test::AnalysisWindowInputs();
    in.angleA = 2;
    in.angleB = 1;
    in.angleC = 2;
    in.angleD = 3.5;
    const auto s = EtlSolveAnalysis(in);
    RecordingPainter p;
    p.measure = RecordingPainter::NoRoom;
    EtlPaintTwistPlot(p, *s);
    using S = std::tuple<int, int, int, int>;
    std::vector<S> blue;
    for (const DrawStep& l : p.LinesIn(luvo::PlotPen::Blue()))
        blue.emplace_back(l.x1, l.y1, l.x2, l.y2);
    // 3.5 degrees at the tip, beyond the 3 ticks above the axis: 1.5 degrees a tick, the line
    // whole up to D, and every tick's numbers read the angles at its row.
    EXPECT_EQ(blue,
              (std::vector<S>{S{0, 0, 100, -13}, S{100, -13, 180, -26}, S{180, -26, 200, -46}}));
    std::vector<std::string> right;
    for (const DrawStep& t : p.TextsAtX(209)) right.push_back(t.text);
    EXPECT_EQ(right, (std::vector<std::string>{"6.5", "5.0", "3.5", "2.0", "0.5", "-1.0"}));
    ExpectText(p, "-3.0", -8, 40);
    ExpectText(p, "4.5", -8, -60);
    ExpectText(p, "2.5", 100, 6);
    // The captions at the canvas's top, above the window's title.
    ExpectText(p, "[\xc2\xb0] = alfa       - alfa", -6, -96);  // 32 after the caption's start
}

}  // namespace
