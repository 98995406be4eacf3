#include "supersonic/core/SupersonicPlots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/core/PlotTextLayout.h"
#include "supersonic/core/SupersonicSettings.h"
#include "tests/support/RecordingPainter.h"

namespace {

using luvo::test::DrawStep;
using luvo::test::RecordingPainter;

// The tick numbers of the axis through `axis` (x for a vertical axis, y for the x axis), from
// the top down or from the left, each with the tick it labels.
struct TickNumber {
    std::string text;
    int tick;  // the tick's y on a vertical axis, its x on the x axis
    DrawStep step;
};
std::vector<TickNumber> TicksOf(const RecordingPainter& p, int axis, bool alongX) {
    std::vector<TickNumber> out;
    for (const DrawStep& s : p.Of(DrawStep::Text)) {
        const luvo::PlotTextRole& r = s.role;
        if (r.kind != luvo::PlotTextKind::Tick || r.axisAlongX != alongX) continue;
        if ((alongX ? r.anchor.y : r.anchor.x) != axis) continue;
        out.push_back({s.text, alongX ? r.anchor.x : r.anchor.y, s});
    }
    std::sort(out.begin(), out.end(),
              [](const TickNumber& a, const TickNumber& b) { return a.tick < b.tick; });
    return out;
}
std::vector<std::string> Texts(const std::vector<TickNumber>& ticks) {
    std::vector<std::string> out;
    for (const TickNumber& t : ticks) out.push_back(t.text);
    return out;
}
int Width(const std::string& text) { return RecordingPainter::EstimatedTextSize(text).width; }

// An axis letter with its bar: the bar drawn right after the letter as a part of it, over it.
void ExpectBarredLetter(const RecordingPainter& p, const std::string& letter) {
    for (size_t i = 0; i + 1 < p.steps.size(); ++i) {
        const DrawStep& s = p.steps[i];
        if (s.kind != DrawStep::Text || s.text != letter) continue;
        const DrawStep& bar = p.steps[i + 1];
        ASSERT_EQ(bar.kind, DrawStep::TextLine) << letter;
        EXPECT_EQ(bar.x1, s.x1);
        EXPECT_EQ(bar.x2, s.x1 + 5);
        EXPECT_EQ(bar.y1, bar.y2);
        EXPECT_GT(bar.y1, s.y1);
        EXPECT_LT(bar.y1, s.y1 + 4);
        return;
    }
    ADD_FAILURE() << "no " << letter;
}

// A letter right of the arrow head at the top (axis, top) of a vertical axis, its middle at the
// tip's height, clear of the head's strokes, which reach 6 pixels to either side.
void ExpectLetterBesideTip(const RecordingPainter& p, const std::string& letter, int axis,
                           int top) {
    const DrawStep* s = p.FindText(letter);
    ASSERT_NE(s, nullptr) << letter;
    EXPECT_EQ(s->x1, axis + 9) << letter;
    EXPECT_EQ(s->y1, top - 13 / 2) << letter;
}

TEST(SupersonicPlotFrame, LabelsTicksAndLetters) {
    RecordingPainter p;
    DrawPlotFrame(p, kSupersonicCamberPlot, "Skelettlinie", false);
    // x labels at ticks 5 and 10 only, centred under them and 3 pixels below their ends.
    const std::vector<TickNumber> x = TicksOf(p, 140, true);
    EXPECT_EQ(Texts(x), (std::vector<std::string>{"0.5", "1.0"}));
    ASSERT_EQ(x.size(), 2u);
    EXPECT_EQ(x[0].tick, 50 + 5 * 38);
    EXPECT_EQ(x[1].tick, 50 + 10 * 38);
    for (const TickNumber& t : x) {
        EXPECT_EQ(t.step.x1, t.tick - Width(t.text) / 2);
        EXPECT_EQ(t.step.y1, 140 + 3 + 4);
    }
    // z labels at every second tick above the axis, 0.01 and 0.03, and -0.01 below it; each
    // ends 3 pixels before its tick's end, its middle at the tick's height.
    const std::vector<TickNumber> z = TicksOf(p, 50, false);
    EXPECT_EQ(Texts(z), (std::vector<std::string>{"0.03", "0.01", "-0.01"}));
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0].tick, 140 - 3 * 25);
    EXPECT_EQ(z[2].tick, 140 + 25);
    for (const TickNumber& t : z) {
        EXPECT_EQ(t.step.x1 + Width(t.text), 50 - 3 - 3);
        EXPECT_EQ(t.step.y1, t.tick - 6);
    }
    const DrawStep* title = p.FindText("Skelettlinie");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x1, 50 + 190 - 40);
    EXPECT_EQ(title->y1, 15);
    ExpectLetterBesideTip(p, "z", 50, 140 - 100 - 20);
    ExpectBarredLetter(p, "z");
    ExpectBarredLetter(p, "x");
    EXPECT_EQ(p.FindText("cp"), nullptr);

    RecordingPainter cp;
    DrawPlotFrame(cp, kSupersonicPressurePlot, "cp Verlauf", true);
    EXPECT_EQ(Texts(TicksOf(cp, 50, false)),
              (std::vector<std::string>{"-0.30", "-0.10", "0.10", "0.30"}));
    ExpectLetterBesideTip(cp, "cp", 50, 100 - 60 - 20);
    // Each legend text 5 pixels after the end of its line sample, at the sample's height.
    const DrawStep* legend = cp.FindText("cp (Stoß/Exp.)");
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->role.kind, luvo::PlotTextKind::Legend);
    const auto green = cp.LinesIn(luvo::PlotPen{kSupersonicGreen, 2, luvo::PlotPenStyle::Solid});
    ASSERT_EQ(green.size(), 1u);
    EXPECT_EQ(green[0].x1, 330);
    EXPECT_EQ(green[0].y1, 177);
    EXPECT_EQ(legend->x1, green[0].x2 + 5);
}

// The x numbers stand below the axis (7 pixels down, past the ticks' ends and 3 pixels of gap),
// centred on their ticks; where a curve comes near one, the whole row moves down as one, the
// fewest pixels that keep it 2 pixels clear, and the curve stays whole. Curves here are level runs
// of the pressure plot (axis row 100, "1.0" centred on 430).
TEST(SupersonicPlotFrame, XNumbersAreARowThatMovesOffTheCurves) {
    const int y0 = 100;
    struct Run {
        int y, toX;
    };
    const struct {
        const char* name;
        std::vector<Run> curves;
        int beyond;
    } cases[] = {
        {"no curves", {}, 0},
        {"a curve above only", {{y0 - 12, 430}}, 0},
        {"a curve far below", {{y0 + 40, 460}}, 0},
        {"a curve through the numbers", {{y0 + 12, 460}}, 8},
        {"curves ending in \"1.0\" on both sides", {{y0 + 12, 430}, {y0 - 12, 430}}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPainter p;
        p.canvas = {0, 0, 500, 330};
        {
            luvo::LabelPlacingPainter placing(p, luvo::PlotRoutine::SupersonicPressure);
            DrawPlotFrame(placing, kSupersonicPressurePlot, "cp Verlauf", true);
            placing.SetPen(luvo::PlotPen::StockRed());
            for (const Run& r : c.curves) placing.Line(50, r.y, r.toX, r.y);
        }
        const std::vector<TickNumber> x = TicksOf(p, y0, true);
        ASSERT_EQ(Texts(x), (std::vector<std::string>{"0.5", "1.0"}));
        for (const TickNumber& t : x) {
            EXPECT_EQ(t.step.y1, y0 + 7 + c.beyond) << t.text;
            EXPECT_EQ(t.step.x1, t.tick - (Width(t.text) - 1) / 2) << t.text;
        }
        EXPECT_EQ(p.LinesIn(luvo::PlotPen::StockRed()).size(), c.curves.size());
    }
}

TEST(SupersonicPlotFrame, ResultFrameHasTwoAxesTenTicksAndItsLegend) {
    RecordingPainter p;
    DrawResultFrame(p, kSupersonicResultPlot, 0.02, -0.1, 2, "Profil / cp Verlauf");
    const int xr = 50 + 380;
    // Right of the right axis, 3 pixels after its ticks' ends, every number at that distance
    // whether it has a minus sign or not.
    const std::vector<TickNumber> right = TicksOf(p, xr, false);
    EXPECT_EQ(Texts(right), (std::vector<std::string>{"-0.30", "-0.10", "0.10", "0.30"}));
    for (const TickNumber& t : right) EXPECT_EQ(t.step.x1, xr + 3 + 4) << t.text;
    EXPECT_EQ(Texts(TicksOf(p, 50, false)),
              (std::vector<std::string>{"0.06", "0.02", "-0.02", "-0.06"}));
    EXPECT_EQ(Texts(TicksOf(p, 100, true)), std::vector<std::string>{"0.5"});
    EXPECT_EQ(p.FindText("1.0"), nullptr);
    int xTicks = 0;
    for (const DrawStep& s : p.Of(DrawStep::Line)) {
        if (s.x1 == s.x2 && s.y1 == 103 && s.y2 == 97) ++xTicks;
    }
    EXPECT_EQ(xTicks, 10);
    ExpectLetterBesideTip(p, "z", 50, 20);
    ExpectLetterBesideTip(p, "cp", xr, 20);
    ExpectBarredLetter(p, "z");
    const auto red =
        p.LinesIn(luvo::PlotPen{luvo::PlotColour::Red(), 2, luvo::PlotPenStyle::Solid});
    ASSERT_EQ(red.size(), 1u);
    ASSERT_NE(p.FindText("Profil"), nullptr);
    EXPECT_EQ(p.FindText("Profil")->x1, 100);
    EXPECT_EQ(p.FindText("Profil")->x1, red[0].x2 + 5);
}

TEST(SupersonicPlotCurve, SortsSupportPointsAndClosesMirrors) {
    SupersonicProfile profile(true);
    profile.part2.supportCount = 3;
    const std::vector<SupersonicPoint> pts = {{0.6, 0.02}, {0.2, 0.02}, {0.4, 0.04}};
    RecordingPainter p;
    DrawCurve(p, profile, 3, pts, 50, 100, 38, 20, 0.1, 0.02, true, true);
    const auto lines = p.Of(DrawStep::Line);
    ASSERT_EQ(lines.size(), 8u);  // (0,0), three points, (1,0); twice
    EXPECT_EQ(lines[0].x1, 50);
    EXPECT_EQ(lines[0].x2, 50 + 76);   // x = 0.2 first
    EXPECT_EQ(lines[1].x2, 50 + 152);  // then 0.4
    EXPECT_EQ(lines[1].y2, 60);
    EXPECT_EQ(lines[3].x2, 430);
    EXPECT_EQ(lines[5].y2, 140);  // the mirror image
    // A count that is no support count keeps the given order.
    RecordingPainter q;
    DrawCurve(q, profile, 2, pts, 50, 100, 38, 20, 0.1, 0.02, false, false);
    ASSERT_EQ(q.Of(DrawStep::Line).size(), 1u);
    EXPECT_EQ(q.Of(DrawStep::Line)[0].x1, 50 + 228);
}

TEST(SupersonicPlotCurve, PointsBeyondThePixelRangeAreLeftOut) {
    SupersonicProfile profile(true);
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<SupersonicPoint> pts = {
        {0.1, 0.0}, {0.2, 1e300}, {0.3, inf}, {0.4, 0.0}, {0.5, 0.0}};
    RecordingPainter p;
    DrawCurve(p, profile, 5, pts, 50, 100, 38, 20, 0.1, 0.02, false, false);
    ASSERT_EQ(p.Of(DrawStep::Line).size(), 1u);
    EXPECT_EQ(p.Of(DrawStep::Line)[0].x1, 50 + 152);
}

TEST(SupersonicPlotArrow, HeadIsHorizontalAtThreeDegrees) {
    RecordingPainter p;
    DrawFlowArrow(p, 50, 140, 3.0);
    const auto lines = p.LinesIn(luvo::PlotPen{kSupersonicBlue, 1, luvo::PlotPenStyle::Solid});
    ASSERT_EQ(lines.size(), 3u);
    // Shaft 25 pixels long ending at T = (45, 140).
    EXPECT_EQ(lines[0].x2, 45);
    EXPECT_EQ(lines[0].y2, 140);
    EXPECT_NEAR(std::hypot(lines[0].x2 - lines[0].x1, lines[0].y2 - lines[0].y1), 25, 1.5);
    EXPECT_EQ(lines[1].x1, 35);
    EXPECT_EQ(lines[1].y1, 140);
}

// On both canvases with the arrow, a steep shaft ends 3 pixels or more short of the numbers of
// the ticks next to the axis, whose rows it points at, so that no number hides its end.
TEST(SupersonicPlotArrow, SteepShaftStopsShortOfTheNextTicksNumbers) {
    const SupersonicProfile parts = SupersonicStartProfile(
        SupersonicWindow::Parts, SupersonicDefaultSettings(SupersonicWindow::Parts));
    const SupersonicProfile contour = SupersonicStartProfile(
        SupersonicWindow::Contour, SupersonicDefaultSettings(SupersonicWindow::Contour));
    for (const double alpha : {-10.0, -5.0, 8.0, 10.0}) {
        for (const bool camber : {true, false}) {
            SCOPED_TRACE(std::string(camber ? "camber " : "contour ") + std::to_string(alpha));
            RecordingPainter p;
            if (camber) {
                PaintCamberCanvas(p, parts, alpha);
            } else {
                PaintContourCanvas(p, contour, alpha);
            }
            const auto blue =
                p.LinesIn(luvo::PlotPen{kSupersonicBlue, 1, luvo::PlotPenStyle::Solid});
            ASSERT_EQ(blue.size(), 3u);
            const DrawStep& shaft = blue[0];
            const int y0 = shaft.y2;
            // The shaft still points the way of the flow.
            EXPECT_LT(shaft.x1, shaft.x2 - 5);
            EXPECT_EQ(shaft.y1 < y0, alpha < 0);
            for (const TickNumber& t : TicksOf(p, 50, false)) {
                const int top = t.step.y1, bottom = t.step.y1 + 13 - 1;
                if (std::abs(t.tick - y0) > 30) continue;  // the first ticks' rows only
                EXPECT_TRUE(shaft.y1 > bottom + 3 || shaft.y1 < top - 3)
                    << t.text << " rows " << top << " to " << bottom << ", shaft ends at row "
                    << shaft.y1;
            }
        }
    }
}

TEST(SupersonicPlotCanvases, CanvasesDrawWhatTheirOptionsAsk) {
    SupersonicProfile profile = SupersonicStartProfile(
        SupersonicWindow::Parts, SupersonicDefaultSettings(SupersonicWindow::Parts));
    SupersonicPressureOptions none;
    for (bool& b : none.show) b = false;
    RecordingPainter frameOnly;
    PaintResultCanvas(frameOnly, profile, false, none);
    RecordingPainter all;
    SupersonicPressureOptions every;
    for (bool& b : every.show) b = true;
    PaintResultCanvas(all, profile, true, every);
    const size_t curve = 190;
    EXPECT_EQ(all.Of(DrawStep::Line).size(), frameOnly.Of(DrawStep::Line).size() + 8 * curve);
    EXPECT_EQ(all.LinesIn(luvo::PlotPen{kSupersonicGreen, 1, luvo::PlotPenStyle::Dot}).size(),
              curve);
    EXPECT_EQ(all.LinesIn(luvo::PlotPen{kSupersonicBlue, 1, luvo::PlotPenStyle::ShortDash}).size(),
              curve);

    // Marks: one support point on the camber canvas; none in coefficient mode; none for a
    // contour read from a file.
    RecordingPainter camber;
    PaintCamberCanvas(camber, profile, 3.0);
    ASSERT_EQ(camber.Of(DrawStep::Rect).size(), 1u);
    EXPECT_EQ(camber.Of(DrawStep::Rect)[0].x1, 50 - 2 + 190);
    EXPECT_EQ(camber.Of(DrawStep::Rect)[0].y1, 140 - 2 - 50);
    profile.part1.coefficientMode = true;
    RecordingPainter coefficients;
    PaintCamberCanvas(coefficients, profile, 3.0);
    EXPECT_TRUE(coefficients.Of(DrawStep::Rect).empty());

    SupersonicContour contour;
    contour.upper = {{0, 0}, {0.5, 0.05}, {1, 0}};
    contour.lower = {{0, 0}, {0.5, -0.05}, {1, 0}};
    SupersonicProfile file = SupersonicStartProfile(
        SupersonicWindow::Contour, SupersonicDefaultSettings(SupersonicWindow::Contour), &contour);
    RecordingPainter drawn;
    PaintContourCanvas(drawn, file, 4.0);
    EXPECT_TRUE(drawn.Of(DrawStep::Rect).empty());
    EXPECT_EQ(drawn.LinesIn(luvo::PlotPen::StockRed()).size(), 4u);
}

// Both pressure plots hold every cp value they draw, and the labels of their cp axis name the
// values at their ticks: a 6 % hexagon at Mach 1.6 reaches cp +0.345 behind the front shock, past
// the fixed axis's 0.30. Read back from the drawing: the outermost label and the pixel rows of
// the curves give cp values that must match the theory's extremes to a pixel.
TEST(SupersonicPlotCanvases, PressureAxesHoldEveryCpTheyDraw) {
    SupersonicProfile hexagon(true);
    hexagon.mach = 1.6;
    hexagon.alpha = 3.0;
    hexagon.kappa = 1.4;
    hexagon.part1.supportCount = 0;
    hexagon.part2.supportCount = 2;
    hexagon.part2.supportPoints[0] = {0.25, 0.03};
    hexagon.part2.supportPoints[1] = {0.75, 0.03};
    hexagon.Compute();
    SupersonicPressureOptions every;
    for (bool& b : every.show) b = true;
    double lowest = 0.0;
    double highest = 0.0;
    for (int type = 0; type < 6; ++type) {
        for (const SupersonicPoint& q : SupersonicPressurePoints(hexagon, type)) {
            lowest = std::min(lowest, q.z);
            highest = std::max(highest, q.z);
        }
    }
    ASSERT_GT(highest, 0.34);

    struct Case {
        const char* plot;
        std::function<void(RecordingPainter&)> paint;
        int axisX;  // the axis whose labels are read
    };
    const std::vector<Case> cases = {
        {"pressure canvas", [&](RecordingPainter& p) { PaintPressureCanvas(p, hexagon, every); },
         50},
        {"result canvas", [&](RecordingPainter& p) { PaintResultCanvas(p, hexagon, true, every); },
         430},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plot);
        RecordingPainter p;
        c.paint(p);
        // Labels at ticks 1 and 3 below the axis (origin y 100, 20 pixels per tick).
        std::vector<double> labels;
        for (const TickNumber& t : TicksOf(p, c.axisX, false)) {
            if (t.tick > 100) labels.push_back(std::stod(t.text));
        }
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_NEAR(labels[1], 3 * labels[0], 1e-9);
        const double cpPerPixel = labels[0] / 20;
        int top = 100;
        int bottom = 100;
        size_t lines = 0;
        for (const luvo::PlotColour colour : {kSupersonicBlue, kSupersonicGreen}) {
            for (const luvo::PlotPenStyle style :
                 {luvo::PlotPenStyle::Dot, luvo::PlotPenStyle::ShortDash,
                  luvo::PlotPenStyle::Solid}) {
                for (const DrawStep& s : p.LinesIn(luvo::PlotPen{colour, 1, style})) {
                    top = std::min({top, s.y1, s.y2});
                    bottom = std::max({bottom, s.y1, s.y2});
                    ++lines;
                }
            }
        }
        EXPECT_EQ(lines, 6u * 190u);
        // Inside the ticks, from 3 above the axis to 3 below it.
        EXPECT_GE(top, 100 - 3 * 20);
        EXPECT_LE(bottom, 100 + 3 * 20);
        EXPECT_NEAR((bottom - 100) * cpPerPixel, highest, cpPerPixel);
        EXPECT_NEAR((top - 100) * cpPerPixel, lowest, cpPerPixel);
    }
}

// The fixed step stays while the values fit; else the next 1, 2 or 5 times a power of ten, whose
// two-decimal labels name their ticks exactly.
// Camber coefficients typed large (A0 3000, A1 1000 at Mach 3): the fitted axes carry labels of
// six and more characters, which still end before the left axis instead of running through it.
TEST(SupersonicPlotCanvases, WideLabelsLeftOfTheAxisEndBeforeIt) {
    SupersonicProfile large(true);
    large.mach = 3.0;
    large.alpha = 3.0;
    large.kappa = 1.4;
    large.part1.coefficientMode = true;
    large.part1.coefficients[0] = 3000;
    large.part1.coefficients[1] = 1000;
    large.part2.supportCount = 0;
    large.Compute();
    SupersonicPressureOptions every;
    for (bool& b : every.show) b = true;
    struct Case {
        const char* plot;
        std::function<void(RecordingPainter&)> paint;
        int axisX;
    };
    const std::vector<Case> cases = {
        {"pressure canvas", [&](RecordingPainter& p) { PaintPressureCanvas(p, large, every); },
         static_cast<int>(kSupersonicPressurePlot.x0)},
        {"result canvas", [&](RecordingPainter& p) { PaintResultCanvas(p, large, true, every); },
         static_cast<int>(kSupersonicResultPlot.x0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plot);
        RecordingPainter p;
        c.paint(p);
        size_t wide = 0;
        for (const DrawStep& s : p.Of(DrawStep::Text)) {
            if (s.x1 >= c.axisX || s.text.find('.') == std::string::npos) continue;
            SCOPED_TRACE(s.text);
            const int width = RecordingPainter::EstimatedTextSize(s.text).width;
            EXPECT_LE(s.x1 + width, c.axisX - 1);
            wide += s.text.size() >= 6;
        }
        EXPECT_GE(wide, 2u);
    }
}

// In coefficient mode the camber plot has no handles to drag and fits its height to the camber
// line: small coefficients keep its fixed step, large ones get a step that holds the whole line,
// and the label of the first tick reads the height at which the line's top is drawn.
TEST(SupersonicPlotCanvases, CamberLineFromCoefficientsStaysInsideItsPlot) {
    const SupersonicPlotParameters& p = kSupersonicCamberPlot;
    const struct {
        double a0, a1;
        bool fixedStep;
    } cases[] = {{0.01, 0.005, true}, {0.3, 0.4, false}, {3000, 1000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a0);
        SupersonicProfile profile(true);
        profile.mach = 3.0;
        profile.alpha = 3.0;
        profile.kappa = 1.4;
        profile.part1.coefficientMode = true;
        profile.part1.coefficients[0] = c.a0;
        profile.part1.coefficients[1] = c.a1;
        profile.part2.supportCount = 0;
        profile.Compute();
        double top = 0.0;
        for (int i = 0; i < profile.part1.pointCount; ++i) {
            top = std::max(top, profile.part1.points[i].z);
        }
        RecordingPainter rec;
        rec.measure = RecordingPainter::NoRoom;  // the step label at its own place
        PaintCamberCanvas(rec, profile, profile.alpha);
        const auto curve = rec.LinesIn(luvo::PlotPen::StockRed());
        ASSERT_GT(curve.size(), 100u);
        int topRow = 100000;
        for (const DrawStep& s : curve) {
            EXPECT_GE(std::min(s.y1, s.y2), p.y0 - p.nu * p.zs - 1);
            EXPECT_LE(std::max(s.y1, s.y2), p.y0 + p.nd * p.zs + 1);
            topRow = std::min({topRow, s.y1, s.y2});
        }
        double step = 0.0;
        for (const TickNumber& t : TicksOf(rec, static_cast<int>(p.x0), false)) {
            if (t.tick == p.y0 - p.zs) step = std::stod(t.text);
        }
        ASSERT_GT(step, 0.0);
        EXPECT_EQ(step == p.zv, c.fixedStep) << step;
        EXPECT_NEAR(topRow, p.y0 - top / step * p.zs, 1.0) << top << " at step " << step;
    }
}

TEST(SupersonicPlotCanvases, FittedStepsAreRoundAndHoldTheValues) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double step, lowest, highest, fitted;
    };
    const std::vector<Case> cases = {
        {-0.1, -0.3, 0.3, -0.1},   {-0.1, -0.2, 0.345, -0.2},  {-0.1, -0.61, 0.0, -0.5},
        {-0.1, -1.6, 0.1, -1.0},   {0.02, -0.05, 0.061, 0.05}, {0.02, -0.3, 0.0, 0.1},
        {0.02, 0.0, 1e300, 5e299}, {-0.1, -inf, 0.0, -0.1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SupersonicFittedStep(c.step, 3, 3, c.lowest, c.highest), c.fitted,
                    1e-12 * std::fabs(c.fitted))
            << c.lowest << " .. " << c.highest;
    }
}

// Curves that a typed end value or a file carries beyond the fixed range of a plot with handles
// are drawn whole: the plot's step grows until its outermost ticks hold them, and the handles
// stand on them. A bent tail typed into the upper contour, a thickness spline bent by its end
// value, and a contour read from a coordinate file that rises to a fifth of the chord.
TEST(SupersonicPlotCanvases, CurvesBeyondTheFixedRangeGrowTheirPlot) {
    struct Case {
        const char* what;
        SupersonicEditPlot plot;
        std::function<SupersonicProfile()> make;
    };
    auto contour = [](double tailEnd) {
        SupersonicProfile p = SupersonicStartProfile(
            SupersonicWindow::Contour, SupersonicDefaultSettings(SupersonicWindow::Contour));
        p.part1.endCurvature1 = tailEnd;
        p.Compute();
        return p;
    };
    const Case cases[] = {
        {"upper contour's end value 10 at the trailing edge", SupersonicEditPlot::Contour,
         [&] { return contour(10.0); }},
        {"thickness spline with end value -100", SupersonicEditPlot::Thickness,
         [] {
             SupersonicProfile p = SupersonicStartProfile(
                 SupersonicWindow::Parts, SupersonicDefaultSettings(SupersonicWindow::Parts));
             p.part2.curved = true;
             p.part2.endCurvature0 = -100.0;
             p.Compute();
             return p;
         }},
        {"contour from a coordinate file", SupersonicEditPlot::Contour,
         [] {
             SupersonicContour file;
             file.upper = {{0, 0}, {0.3, 0.2}, {0.6, 0.1}, {1, 0}};
             file.lower = {{0, 0}, {0.5, -0.03}, {1, 0}};
             return SupersonicStartProfile(SupersonicWindow::Contour,
                                           SupersonicDefaultSettings(SupersonicWindow::Contour),
                                           &file);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SupersonicProfile profile = c.make();
        const bool thickness = c.plot == SupersonicEditPlot::Thickness;
        const SupersonicPlotParameters& fixed =
            thickness ? kSupersonicThicknessPlot : kSupersonicContourPlot;
        const SupersonicPlotParameters p = SupersonicEditPlotFor(c.plot, profile);
        EXPECT_GT(p.zv, fixed.zv);
        RecordingPainter drawn;
        if (thickness) {
            PaintThicknessCanvas(drawn, profile);
        } else {
            PaintContourCanvas(drawn, profile, 4.0);
        }
        const auto curve = drawn.LinesIn(luvo::PlotPen::StockRed());
        ASSERT_GE(curve.size(), 5u);
        int top = 100000;
        int bottom = -100000;
        for (const DrawStep& l : curve) {
            top = std::min({top, l.y1, l.y2});
            bottom = std::max({bottom, l.y1, l.y2});
        }
        EXPECT_GE(top, p.y0 - p.nu * p.zs);
        EXPECT_LE(bottom, p.y0 + p.nd * p.zs);
        // Beyond the fixed range: at its scale the curve would have left the plot.
        const double reach = std::max(p.y0 - top, bottom - p.y0) * p.zv / p.zs;
        EXPECT_GT(reach, fixed.nu * fixed.zv);
        for (const DrawStep& r : drawn.Of(DrawStep::Rect)) {
            EXPECT_GE(r.y1 + 2, p.y0 - p.nu * p.zs);
            EXPECT_LE(r.y1 + 2, p.y0 + p.nd * p.zs);
        }
    }
}

TEST(SupersonicPlotPick, FirstSlotWithinTheToleranceIncludingItsBounds) {
    SupersonicCurve curve(6, 191, true, false);
    curve.supportCount = 3;
    curve.supportPoints[0] = {0.5, 0.02};
    curve.supportPoints[1] = {0.52, 0.02};
    curve.supportPoints[2] = {0.2, 0.0};
    const SupersonicPlotParameters& p = kSupersonicThicknessPlot;
    const SupersonicPickRules& rules = kSupersonicThicknessPick;
    const luvo::PlotRect everywhere{-5000, -5000, 10000, 10000};
    EXPECT_EQ(PickSupportPoint(curve, 0.51, 0.02, p, rules, everywhere), 0);
    EXPECT_EQ(PickSupportPoint(curve, 0.54, 0.02, p, rules, everywhere), 1);
    EXPECT_EQ(PickSupportPoint(curve, 0.2 + 0.025, 0.0 + 0.005, p, rules, everywhere), 2);
    EXPECT_EQ(PickSupportPoint(curve, 0.2 + 0.026, 0.0, p, rules, everywhere), -1);
    curve.supportCount = 2;
    EXPECT_EQ(PickSupportPoint(curve, 0.2, 0.0, p, rules, everywhere), -1);
}

// A support point beyond the heights its plot shows at its fixed step (a file may put it there)
// is drawn at its own value, never at the edge as another one: the plot's step grows to the
// next 1, 2 or 5 times a power of ten that holds it, the tick numbers read that step, and the
// handle is picked where it is drawn. A camber point at 20 % of the chord and one below the
// plot, a contour point one chord below it, on canvases of 476 x 196 pixels.
TEST(SupersonicPlotPick, PointsBeyondTheFixedRangeGrowThePlotAndArePickedWhereDrawn) {
    struct Case {
        const char* what;
        bool contour;
        SupersonicPoint point;
        double step;  // the value per tick that holds it
    };
    const luvo::PlotRect area{0, 0, 476, 196};
    // The camber plot has 4 ticks above the chord and one below it, the contour plot 3 on
    // either side.
    const std::vector<Case> cases = {
        {"camber point at 20 %", false, {0.5, 0.2}, 0.05},
        {"camber point below the plot", false, {0.25, -0.03}, 0.05},
        {"contour point a chord below", true, {0.3, -1.0}, 0.5},
        {"contour point in the plot", true, {0.3, 0.05}, 0.02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SupersonicWindow window =
            c.contour ? SupersonicWindow::Contour : SupersonicWindow::Parts;
        SupersonicProfile profile =
            SupersonicStartProfile(window, SupersonicDefaultSettings(window));
        profile.part1.supportCount = 1;
        profile.part1.coefficientMode = false;
        profile.part1.supportPoints[0] = c.point;
        profile.part2.supportCount = 0;
        profile.Compute();
        const SupersonicEditPlot which =
            c.contour ? SupersonicEditPlot::Contour : SupersonicEditPlot::Camber;
        const SupersonicPlotParameters p = SupersonicEditPlotFor(which, profile);
        EXPECT_NEAR(p.zv, c.step, 1e-12);
        const SupersonicPickRules rules = SupersonicEditPickFor(which, p);
        const SupersonicPoint place = SupersonicHandlePlace(c.point, p, rules, area);
        EXPECT_EQ(place, c.point);
        RecordingPainter drawn;
        drawn.canvas = area;
        drawn.measure = RecordingPainter::NoRoom;  // the tick numbers at their own places
        if (c.contour) {
            PaintContourCanvas(drawn, profile, 4.0);
        } else {
            PaintCamberCanvas(drawn, profile, 3.0);
        }
        // The first tick above the axis reads the step.
        double read = 0.0;
        for (const TickNumber& t : TicksOf(drawn, static_cast<int>(p.x0), false)) {
            if (t.tick == p.y0 - p.zs) read = std::stod(t.text);
        }
        EXPECT_NEAR(read, c.step, 1e-12);
        const auto marks = drawn.Of(DrawStep::Rect);
        ASSERT_EQ(marks.size(), 1u);
        const DrawStep& m = marks[0];
        EXPECT_GE(m.x1, 0);
        EXPECT_GE(m.y1, 0);
        EXPECT_LE(m.x1 + 5, area.width);
        EXPECT_LE(m.y1 + 5, area.height);
        // Its row read against the ticks gives its own value.
        EXPECT_NEAR((p.y0 - (m.y1 + 2)) / p.zs * read, c.point.z, read / p.zs);
        // The curve through it is drawn whole: no red line beyond the outermost ticks.
        for (const DrawStep& l : drawn.LinesIn(luvo::PlotPen::StockRed())) {
            EXPECT_GE(std::min(l.y1, l.y2), p.y0 - p.nu * p.zs);
            EXPECT_LE(std::max(l.y1, l.y2), p.y0 + p.nd * p.zs);
        }
        // A press on the handle's centre, as the canvas turns its pixel into chord units.
        const double x = (m.x1 + 2 - p.x0) * p.xv / p.xs;
        const double z = -(m.y1 + 2 - p.y0) * p.zv / p.zs;
        EXPECT_EQ(PickSupportPoint(profile.part1, x, z, p, rules, area), 0);
    }
}

}  // namespace
