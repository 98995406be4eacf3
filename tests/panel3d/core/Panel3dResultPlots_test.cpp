// The plots of the panel method's results windows, recorded step by step from a small
// hand-made run.

#include "panel3d/core/Panel3dResultPlots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "panel3d/core/Panel3dModel.h"
#include "tests/support/RecordingPainter.h"

namespace {

using luvo::PlotPen;
using luvo::test::DrawStep;
using luvo::test::RecordingPainter;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kPi = std::acos(-1.0);

// Four panels per half span (eight strips) of a wing of span 4, strip centres at y = 1.75 down
// to -1.75; ca peaks at 0.5, Gamma at 0.4.
Panel3dSpanSeries SpanRun() {
    Panel3dSpanSeries s;
    s.halfSpan = 2.0;
    s.totalLiftCirculation = 1.2;
    s.stripY = {1.75, 1.25, 0.75, 0.25, -0.25, -0.75, -1.25, -1.75};
    s.stripLift = {0.2, 0.4, 0.5, 0.5, 0.5, 0.5, 0.4, 0.2};
    s.stripCirculation = {0.1, 0.3, 0.4, 0.4, 0.4, 0.4, 0.3, 0.1};
    s.eta = {0.875, 0.625, 0.375, 0.125, -0.125, -0.375, -0.625, -0.875};
    s.cwi = {0.01, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.01};
    s.cfEp = std::vector<double>(8, 0.004);
    s.cfInt = std::vector<double>(8, 0.006);
    s.cdfXfoil = std::vector<double>(8, 0.005);
    return s;
}

// Lines that are neither axis, tick nor legend: drawn in `pen` with both ends inside the plot
// and not on the legend rows.
std::vector<DrawStep> CurveLines(const RecordingPainter& p, const PlotPen& pen, int legendX) {
    std::vector<DrawStep> out;
    for (const DrawStep& s : p.LinesIn(pen)) {
        if (s.x1 != legendX) out.push_back(s);
    }
    return out;
}

// Whether a text stands centred on its tick: on the row `tick` of a value axis (alongX false) or
// the column `tick` of an x axis, as the placer centres it in the recording's estimated size.
bool CentredOn(const DrawStep* t, int tick, bool alongX) {
    if (t == nullptr) return false;
    const luvo::PlotSize size = RecordingPainter::EstimatedTextSize(t->text);
    return alongX ? t->x1 + (size.width - 1) / 2 == tick : t->y1 + (size.height - 1) / 2 == tick;
}

// With texts that take no room, the numbers of the centred plots' value axes stand 2 pixels off
// their ticks, which reach from -125 to 125: those left of the left axis end at -127, those right
// of the right axis start at 128.
constexpr int kLeftNumbers = -125 - 2;
constexpr int kRightNumbers = 125 + 1 + 2;

// The texts drawn at column x, in drawing order.
std::vector<std::string> TextsAt(const RecordingPainter& p, int x) {
    std::vector<std::string> out;
    for (const DrawStep& s : p.TextsAtX(x)) out.push_back(s.text);
    return out;
}

std::vector<DrawStep> Ticks(const RecordingPainter& p, int x1, int x2) {
    std::vector<DrawStep> out;
    for (const DrawStep& s : p.Of(DrawStep::Line)) {
        if (s.x1 == x1 && s.x2 == x2 && s.y1 == s.y2) out.push_back(s);
    }
    return out;
}

TEST(Panel3dSpanLoadPlot, CurvesScalesAndTheEllipse) {
    const Panel3dSpanSeries s = SpanRun();
    RecordingPainter p;
    p.measure = RecordingPainter::NoRoom;
    DrawPanel3dSpanLoad(p, s);
    // The outermost strip at each tip is left out of ca and Gamma: 2M-3 segments; cw runs over
    // every section: 2M-1.
    const auto ca = CurveLines(p, PlotPen::StockRed(), -20);
    const auto gamma = CurveLines(p, PlotPen::StockGreen(), -20);
    const auto cw = CurveLines(p, PlotPen::StockCyan(), -20);
    ASSERT_EQ(ca.size(), 5u);
    ASSERT_EQ(gamma.size(), 5u);
    ASSERT_EQ(cw.size(), 7u);
    // Strip 1 at y 1.25 of 2 -> 75 pixels, ca 0.4 of 0.5 -> 48 pixels up.
    EXPECT_EQ(ca[0].x1, 75);
    EXPECT_EQ(ca[0].y1, -48);
    EXPECT_EQ(ca[4].x2, -75);
    // Gamma 0.3 of 0.4 -> 45 up; cw = cwi + cwr_int on the ca scale: 0.016 -> -1.92.
    EXPECT_EQ(gamma[0].y1, -45);
    EXPECT_EQ(cw[0].x1, 105);
    EXPECT_EQ(cw[0].y1, static_cast<int>(0.016 * -120));
    EXPECT_EQ(cw[6].x2, -105);
    // Top, half, bottom and half below, each at its tick's row.
    EXPECT_EQ(TextsAt(p, kLeftNumbers),
              (std::vector<std::string>{"0.50", "0.25", "-0.50", "-0.25"}));
    EXPECT_EQ(TextsAt(p, kRightNumbers),
              (std::vector<std::string>{"0.40", "0.20", "-0.40", "-0.20"}));
    std::vector<int> rows;
    for (const DrawStep& t : p.TextsAtX(kLeftNumbers)) rows.push_back(t.y1);
    EXPECT_EQ(rows, (std::vector<int>{-69, -36, 55, 22}));

    // The ellipse's peak 2 I / (pi s) = 0.382 lies 57 pixels up on the Gamma scale of 0.4.
    const auto ellipse = p.Of(DrawStep::EllipticArc);
    ASSERT_EQ(ellipse.size(), 1u);
    const double peak = 2 * 1.2 / (kPi * 2.0);
    EXPECT_NEAR(ellipse[0].y1, -60 * peak / 0.4, 1.0);
    EXPECT_NEAR(ellipse[0].y2, 120 * peak / 0.4, 1.0);
    EXPECT_EQ(ellipse[0].x1, -120);
    EXPECT_EQ(ellipse[0].x2, 240);
    EXPECT_EQ(ellipse[0].start, 0);
    EXPECT_EQ(ellipse[0].end, 180);
    EXPECT_EQ(ellipse[0].pen, PlotPen::LightGrey());
    EXPECT_TRUE(ellipse[0].brush.transparent);
}

// Negative lift: the loads and the elliptic comparison below the axis, the ellipse the mirror
// image of the one of the opposite lift; without lift (a symmetric wing at zero incidence,
// rounding noise) there is no ellipse to draw.
TEST(Panel3dSpanLoadPlot, EllipseOfNegativeLiftIsMirroredAndOfNoLiftLeftOut) {
    const Panel3dSpanSeries up = SpanRun();
    Panel3dSpanSeries down = up;
    for (auto* v : {&down.stripLift, &down.stripCirculation}) {
        for (double& x : *v) x = -x;
    }
    down.totalLiftCirculation = -up.totalLiftCirculation;
    RecordingPainter above, below;
    DrawPanel3dSpanLoad(above, up);
    DrawPanel3dSpanLoad(below, down);
    const auto a = above.Of(DrawStep::EllipticArc);
    const auto b = below.Of(DrawStep::EllipticArc);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(std::make_tuple(b[0].x1, b[0].y1, b[0].x2, b[0].y2),
              std::make_tuple(a[0].x1, a[0].y1, a[0].x2, a[0].y2));
    EXPECT_EQ(std::make_pair(b[0].start, b[0].end), std::make_pair(180.0, 360.0));
    const auto gamma = CurveLines(below, PlotPen::StockGreen(), -20);
    ASSERT_EQ(gamma.size(), 5u);
    EXPECT_EQ(gamma[0].y1, 45);

    for (double lift : {0.0, -0.0, 1e-17, -1e-17}) {
        Panel3dSpanSeries none = SpanRun();
        for (auto* v : {&none.stripLift, &none.stripCirculation}) {
            for (double& x : *v) x = lift;
        }
        none.totalLiftCirculation = lift;
        RecordingPainter p;
        p.measure = RecordingPainter::NoRoom;
        DrawPanel3dSpanLoad(p, none);
        EXPECT_TRUE(p.Of(DrawStep::EllipticArc).empty()) << lift;
        EXPECT_NE(p.FindText("Gamma_elliptisch"), nullptr);
        // ca and Gamma lie on the axis, against their floors.
        for (const PlotPen& pen : {PlotPen::StockRed(), PlotPen::StockGreen()}) {
            const auto lines = CurveLines(p, pen, -20);
            ASSERT_EQ(lines.size(), 5u) << lift;
            for (const DrawStep& l : lines)
                EXPECT_EQ(std::make_pair(l.y1, l.y2), std::make_pair(0, 0));
        }
    }
}

TEST(Panel3dSpanLoadPlot, SmallMaximaAreDrawnAgainstTheFloors) {
    Panel3dSpanSeries s = SpanRun();
    for (double& v : s.stripLift) v *= 0.01;  // largest 0.005 < 0.01
    for (double& v : s.cwi) v *= 0.01;        // cw, on the same axis, even smaller
    for (double& v : s.cfInt) v *= 0.01;
    for (double& v : s.stripCirculation) v *= 1e-5;  // largest 4e-6 < 1e-5
    RecordingPainter p;
    p.measure = RecordingPainter::NoRoom;
    DrawPanel3dSpanLoad(p, s);
    // The half of the floor needs a third decimal to read apart from it.
    EXPECT_EQ(TextsAt(p, kLeftNumbers),
              (std::vector<std::string>{"0.010", "0.005", "-0.010", "-0.005"}));
    const auto ca = CurveLines(p, PlotPen::StockRed(), -20);
    ASSERT_EQ(ca.size(), 5u);
    EXPECT_NEAR(ca[1].y1, -30, 1);  // not -60
    const auto gamma = CurveLines(p, PlotPen::StockGreen(), -20);
    ASSERT_EQ(gamma.size(), 5u);
    EXPECT_NEAR(gamma[1].y1, -24, 1);  // not -60
}

// Without lift cw alone sets the scale of the ca and cw axis: its curve stays between the ticks
// at +-60, below the title, and the tick labels of both axes read apart.
TEST(Panel3dSpanLoadPlot, ZeroLiftScalesTheAxisToTheDragWithDistinctLabels) {
    Panel3dSpanSeries s = SpanRun();
    for (auto* v : {&s.stripLift, &s.stripCirculation}) v->assign(v->size(), 0.0);
    s.totalLiftCirculation = 0;
    RecordingPainter p;
    p.measure = RecordingPainter::NoRoom;
    DrawPanel3dSpanLoad(p, s);
    const auto cw = CurveLines(p, PlotPen::StockCyan(), -20);
    ASSERT_EQ(cw.size(), 7u);
    int top = 0;
    for (const DrawStep& l : cw) top = std::min({top, l.y1, l.y2});
    EXPECT_EQ(top, -60);
    for (int x : {kLeftNumbers, kRightNumbers}) {
        const std::vector<std::string> labels = TextsAt(p, x);
        ASSERT_EQ(labels.size(), 4u) << x;
        EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), 4u) << x;
    }
}

TEST(Panel3dSpanLoadPlot, ValuesWithoutNumberStayOutOfScaleAndCurve) {
    Panel3dSpanSeries s = SpanRun();
    s.stripLift[3] = kNaN;
    s.stripCirculation[2] = std::numeric_limits<double>::infinity();
    s.cwi.assign(8, kNaN);
    s.totalLiftCirculation = kNaN;
    RecordingPainter p;
    p.measure = RecordingPainter::NoRoom;
    DrawPanel3dSpanLoad(p, s);
    EXPECT_EQ(TextsAt(p, kLeftNumbers).at(0), "0.50");
    EXPECT_EQ(TextsAt(p, kRightNumbers).at(0), "0.40");
    EXPECT_EQ(CurveLines(p, PlotPen::StockRed(), -20).size(), 3u);
    EXPECT_EQ(CurveLines(p, PlotPen::StockGreen(), -20).size(), 3u);
    EXPECT_EQ(CurveLines(p, PlotPen::StockCyan(), -20).size(), 0u);
    EXPECT_TRUE(p.Of(DrawStep::EllipticArc).empty());
    EXPECT_NE(p.FindText("Gamma_elliptisch"), nullptr);
}

// The circulation labels at the right axis stay inside a results window's canvas (326 pixels
// wide inside its border, the origin 160 from its left) and clear of the axis's ticks, and still
// read their values: of a usual wing, of a small lift whose labels need a third decimal, and of a
// wing without lift (a symmetric one at zero incidence), whose rounding noise is drawn against
// the floor 1e-05.
TEST(Panel3dSpanLoadPlot, CirculationLabelsStayInsideTheCanvas) {
    struct Case {
        const char* name;
        double factor;  // of SpanRun()'s circulation, whose peak is 0.4
        double max;     // the label at the top
    };
    const Case cases[] = {
        {"usual", 1.0, 0.4}, {"small lift", 0.065, 0.026}, {"no lift", 0.0, 1e-5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel3dSpanSeries s = SpanRun();
        for (double& g : s.stripCirculation) g *= c.factor;
        s.totalLiftCirculation *= c.factor;
        RecordingPainter p;
        p.canvas = {0, 0, 326, 196};
        DrawPanel3dSpanLoad(p, s);
        const int right = 326 - 160;
        // Each centred on its tick's row.
        const std::pair<int, double> rows[4] = {
            {-60, c.max}, {-30, 0.5 * c.max}, {60, -c.max}, {30, -0.5 * c.max}};
        for (const auto& [y, value] : rows) {
            const std::vector<DrawStep> texts = p.Of(DrawStep::Text);
            const DrawStep* label = nullptr;
            for (const DrawStep& t : texts) {
                if (t.x1 > 120 && CentredOn(&t, y, false)) label = &t;
            }
            ASSERT_NE(label, nullptr) << y;
            const int width = RecordingPainter::EstimatedTextSize(label->text).width;
            EXPECT_GE(label->x1, 126) << label->text;
            EXPECT_LE(label->x1 + width, right) << label->text;
            EXPECT_NEAR(std::strtod(label->text.c_str(), nullptr), value, 0.05 * c.max)
                << label->text;
        }
    }
}

TEST(Panel3dSpanDragPlot, FourCurvesOnOneScale) {
    RecordingPainter p;
    p.measure = RecordingPainter::NoRoom;
    DrawPanel3dSpanDrag(p, SpanRun());
    EXPECT_EQ(TextsAt(p, kLeftNumbers),
              (std::vector<std::string>{"0.020", "0.010", "-0.020", "-0.010"}));
    const PlotPen pens[4] = {PlotPen::StockRed(), PlotPen::StockGreen(), PlotPen::StockCyan(),
                             PlotPen::LightGrey()};
    const double firstValue[4] = {0.01, 0.004, 0.005, 0.006};
    for (int c = 0; c < 4; ++c) {
        const auto lines = CurveLines(p, pens[c], -20);
        ASSERT_EQ(lines.size(), 7u) << c;
        EXPECT_EQ(lines[0].y1, static_cast<int>(firstValue[c] * (-60 / 0.02))) << c;
    }
    // The drags run above the span axis: the legend stands below it, in the curves' order, each
    // name beside its sample.
    const char* names[4] = {"cwi_lokal", "cwr_ep_lokal", "cwr_xf_lokal", "cwr_int_lokal"};
    int last = 0;
    for (int c = 0; c < 4; ++c) {
        const DrawStep* name = p.FindText(names[c]);
        ASSERT_NE(name, nullptr);
        EXPECT_GT(name->y1, last) << names[c];
        last = name->y1;
        bool sample = false;
        for (const DrawStep& l : p.LinesIn(pens[c], DrawStep::TextLine)) {
            sample = sample || (l.x1 == -20 && l.x2 == 0 && l.y1 == name->y1 + 7 && l.y2 == l.y1);
        }
        EXPECT_TRUE(sample) << names[c];
    }
}

// Four operating points of a lift polar and of a speed polar.
Panel3dPolarSeries PolarRun() {
    Panel3dPolarSeries s;
    s.alpha = {-4, -2, 0, 2};
    s.ca = {-0.2, 0.0, 0.2, 0.4};
    s.cwi = {0.002, 0.0, 0.002, 0.008};
    s.cwrEp = std::vector<double>(4, 0.006);
    s.cwrInt = std::vector<double>(4, 0.008);
    s.cwrXfoil = std::vector<double>(4, 0.012);
    s.ldp = {0.5, kNaN, 0.3, 0.25};
    for (int c = 0; c < 4; ++c) {
        s.speed[c].vh = {30.0 - c, 45.0 - c, 60.0 - c, 75.0 - c};
        s.speed[c].vv = {-1.0 - 0.1 * c, -1.2, -1.8, -2.5};
        s.speed[c].power = {300.0 + c, 400, 600, 900};
        s.speed[c].thrust = {10.0, 9, 10, 12.0 + c};
    }
    return s;
}

Panel3dPolarSeries Truncated(Panel3dPolarSeries s, size_t n) {
    for (auto* v : {&s.alpha, &s.ca, &s.cwi, &s.cwrEp, &s.cwrInt, &s.cwrXfoil, &s.ldp}) {
        v->resize(n);
    }
    for (auto& k : s.speed) {
        for (auto* v : {&k.vh, &k.vv, &k.power, &k.thrust}) v->resize(n);
    }
    return s;
}

// Every polar plot, as the windows draw them.
void DrawEveryPolar(RecordingPainter* p, const Panel3dPolarSeries& s) {
    DrawPanel3dLiftAlpha(p[0], s);
    DrawPanel3dDragPolar(p[1], s, false);
    DrawPanel3dDragPolar(p[2], s, true);
    DrawPanel3dSpeedPolar(p[3], s, false);
    DrawPanel3dSpeedPolar(p[4], s, true);
    DrawPanel3dPowerPolar(p[5], s, false, false);
    DrawPanel3dPowerPolar(p[6], s, true, true);
}

TEST(Panel3dPolarPlots, LiftCurveAndPressurePointOnTheirAxes) {
    RecordingPainter p;
    p.measure = RecordingPainter::NoRoom;
    DrawPanel3dLiftAlpha(p, PolarRun());
    // alpha -4..2 on a symmetric axis of 4 -> 30 px per degree; cA 0.4 -> 60 px.
    const auto ca = CurveLines(p, PlotPen::StockRed(), -20);
    ASSERT_EQ(ca.size(), 3u);
    EXPECT_EQ(ca[0].x1, -120);
    EXPECT_EQ(ca[0].y1, 30);
    EXPECT_EQ(ca[2].x2, 60);
    EXPECT_EQ(ca[2].y2, -60);
    // l_DP: the point without number leaves out both its segments; the first point, left
    // without a neighbour, is marked by a cross instead.
    const auto ldp = CurveLines(p, PlotPen::StockGreen(), -20);
    ASSERT_EQ(ldp.size(), 3u);
    EXPECT_EQ(ldp[0].y1, static_cast<int>(0.3 * (-60 / 0.5)));
    EXPECT_EQ(ldp[1].x1, -122);
    EXPECT_EQ(ldp[1].y1, -60);
    EXPECT_EQ(ldp[2].x1, -120);
    EXPECT_EQ(ldp[2].y1, -62);
    // The x axis's end numbers (taking no room here) 2 pixels clear of the value axes.
    ASSERT_NE(p.FindText("4.000"), nullptr);
    ASSERT_NE(p.FindText("-4.000"), nullptr);
    EXPECT_EQ(p.FindText("4.000")->x1, 120 - 2);
    EXPECT_EQ(p.FindText("-4.000")->x1, -120 + 1 + 2);
    EXPECT_EQ(TextsAt(p, kRightNumbers).at(0), "0.50");
    EXPECT_EQ(TextsAt(p, kLeftNumbers).at(2), "-0.400");
}

TEST(Panel3dPolarPlots, DragPolarSumsOnASymmetricAxis) {
    RecordingPainter p;
    p.measure = RecordingPainter::NoRoom;
    DrawPanel3dDragPolar(p, PolarRun(), true);
    // Largest drag sum 0.008 + 0.012 = 0.02: 120 px; both ends labelled, -max on the left.
    ASSERT_NE(p.FindText("0.020"), nullptr);
    ASSERT_NE(p.FindText("-0.020"), nullptr);
    EXPECT_EQ(p.FindText("0.020")->x1, 118);
    EXPECT_EQ(p.FindText("-0.020")->x1, -117);
    const auto xf = CurveLines(p, PlotPen::LightGrey(), -90);
    ASSERT_EQ(xf.size(), 3u);
    EXPECT_EQ(xf[2].x2, 120);
    EXPECT_EQ(xf[2].y2, -60);
    const auto ep = CurveLines(p, PlotPen::StockGreen(), -90);
    ASSERT_EQ(ep.size(), 3u);
    EXPECT_NEAR(ep[0].x1, 48, 1);
    // Without XFOIL the largest sum is 0.016 and there is no grey curve.
    RecordingPainter q;
    q.measure = RecordingPainter::NoRoom;
    DrawPanel3dDragPolar(q, PolarRun(), false);
    EXPECT_NE(q.FindText("0.016"), nullptr);
    EXPECT_TRUE(q.LinesIn(PlotPen::LightGrey()).empty());
    EXPECT_EQ(q.FindText("cWi + cWr_xf"), nullptr);
}

// The small cross that marks a point whose neighbours failed, centred at (x, y).
bool HasCross(const std::vector<DrawStep>& lines, int x, int y) {
    bool across = false, down = false;
    for (const DrawStep& s : lines) {
        across = across || (s.x1 == x - 2 && s.x2 == x + 3 && s.y1 == y && s.y2 == y);
        down = down || (s.x1 == x && s.x2 == x && s.y1 == y - 2 && s.y2 == y + 3);
    }
    return across && down;
}

// Points of a failed XFOIL section have no drag: a valid point between two of them, or at an end
// next to one, is drawn as a cross; points with a valid neighbour keep their segments only.
TEST(Panel3dPolarPlots, PointsBetweenFailedXfoilPointsAreMarked) {
    struct Case {
        const char* name;
        std::vector<double> cwrXfoil;
        std::vector<int> marked;  // points with a cross
        size_t segments;
    };
    const Case cases[] = {
        {"every other point failed", {kNaN, 0.012, kNaN, 0.012}, {1, 3}, 0},
        {"first point alone", {0.012, kNaN, 0.012, 0.012}, {0}, 1},
        {"none failed", {0.012, 0.012, 0.012, 0.012}, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel3dPolarSeries s = PolarRun();
        s.cwrXfoil = c.cwrXfoil;
        RecordingPainter p;
        p.measure = RecordingPainter::NoRoom;
        DrawPanel3dDragPolar(p, s, true);
        const auto xf = CurveLines(p, PlotPen::LightGrey(), -90);
        EXPECT_EQ(xf.size(), c.segments + 2 * c.marked.size());
        // The largest sum is 0.008 + 0.012 = 0.02 (120 px); cA 0.4 is 60 px up.
        for (int i : c.marked) {
            const double cw = s.cwi[i] + s.cwrXfoil[i];
            EXPECT_TRUE(HasCross(xf, static_cast<int>(cw * 120 / 0.02),
                                 static_cast<int>(s.ca[i] * -60 / 0.4)))
                << i;
        }
    }
    // The speed polar's XFOIL curve the same way: sink speed 2.5 is 120 px down, vh 75 is 240 px.
    Panel3dPolarSeries s = PolarRun();
    s.speed[3].vv = {kNaN, -1.2, kNaN, kNaN};
    RecordingPainter speed;
    speed.measure = RecordingPainter::NoRoom;
    DrawPanel3dSpeedPolar(speed, s, true);
    const auto xf = CurveLines(speed, PlotPen::LightGrey(), 10);
    ASSERT_EQ(xf.size(), 2u);
    EXPECT_TRUE(
        HasCross(xf, static_cast<int>(42.0 * 240 / 75), static_cast<int>(-1.2 * -120 / 2.5)));
}

TEST(Panel3dPolarPlots, SinkSpeedsBelowTheAxisPowerAndThrustAbove) {
    RecordingPainter speed, power, thrust;
    DrawPanel3dSpeedPolar(speed, PolarRun(), false);
    DrawPanel3dPowerPolar(power, PolarRun(), false, false);
    DrawPanel3dPowerPolar(thrust, PolarRun(), true, false);
    // Largest |vv| 2.5 lies 120 px below the axis; vh 75 -> 240 px.
    const auto ep = CurveLines(speed, PlotPen::StockRed(), 10);
    ASSERT_EQ(ep.size(), 3u);
    for (const DrawStep& s : ep) EXPECT_GT(s.y1, 0);
    EXPECT_EQ(ep[2].x2, 240);
    EXPECT_EQ(ep[2].y2, 120);
    // Each number centred on its tick.
    EXPECT_TRUE(CentredOn(speed.FindText("-2.50"), 120, false));
    EXPECT_TRUE(CentredOn(speed.FindText("-0.62"), 30, false));  // -0.625 rounded to even
    EXPECT_TRUE(CentredOn(speed.FindText("75.00"), 240, true));
    // Above the axis, moved off as one row by a pixel or two where a line would meet it.
    EXPECT_NEAR(speed.FindText("37.50")->y1, -20, 2);
    EXPECT_NE(speed.FindText("Geschwindigkeitspolare "), nullptr);

    const auto p = CurveLines(power, PlotPen::StockRed(), 10);
    ASSERT_EQ(p.size(), 3u);
    for (const DrawStep& s : p) EXPECT_LT(s.y1, 0);
    EXPECT_EQ(p[2].y2, -120);
    EXPECT_TRUE(CentredOn(power.FindText("900"), -120, false));
    EXPECT_TRUE(CentredOn(power.FindText("675"), -90, false));
    EXPECT_NEAR(power.FindText("75.00")->y1, 8, 2);
    EXPECT_NE(power.FindText("P [W]"), nullptr);
    EXPECT_NE(thrust.FindText("Schubpolare"), nullptr);
    // The largest thrust without "xf" (15), its ticks 3.5 apart in one decimal: "14" beside
    // "10" and "4" would read them out of step.
    ASSERT_NE(thrust.FindText("14.0"), nullptr);
    EXPECT_TRUE(CentredOn(thrust.FindText("14.0"), -120, false));
    EXPECT_NE(thrust.FindText("10.5"), nullptr);
}

// The power axis reads in even steps at the powers of a wing loading of 20000 N/m^2 (1.4 MW at
// the fastest point, where "1.4e6, 1.0e6, 0.7e6, 0.3e6" was read), of the usual figures and of
// a few watts: each shown step within 15 % of the others, none alike.
TEST(Panel3dPolarPlots, PowerAxisReadsInEvenSteps) {
    for (double top : {1.39e6, 1.4e6, 2546.0, 7.3}) {
        SCOPED_TRACE(top);
        Panel3dPolarSeries s = PolarRun();
        for (auto& k : s.speed) k.power = {0.2 * top, 0.35 * top, 0.6 * top, top};
        RecordingPainter p;
        p.canvas = {0, 0, 326, 196};
        DrawPanel3dPowerPolar(p, s, false, false);
        std::vector<std::pair<int, double>> numbers;  // tick row, value read
        for (const DrawStep& t : p.Of(DrawStep::Text)) {
            if (t.role.kind != luvo::PlotTextKind::Tick || t.role.axisAlongX) continue;
            numbers.push_back({t.role.anchor.y, std::strtod(t.text.c_str(), nullptr)});
        }
        ASSERT_EQ(numbers.size(), 5u);
        std::sort(numbers.begin(), numbers.end());
        double low = 1e300, high = 0;
        for (size_t i = 1; i < numbers.size(); ++i) {
            const double step = numbers[i - 1].second - numbers[i].second;
            low = std::min(low, step);
            high = std::max(high, step);
        }
        EXPECT_GT(low, 0);
        EXPECT_LE(high, 1.15 * low);
    }
}

// The labels left of the value axis of the speed, power and thrust polars, in a results window's
// canvas (326 x 196 inside its border): every label ends before the axis's ticks, stays inside
// the canvas, overlaps no other text (the legend, the axis titles) and reads the value of the tick
// beside it, of the usual figures, of a speed polar up to 900 m/s and of small values.
TEST(Panel3dPolarPlots, ValueLabelsFitLeftOfTheirAxis) {
    struct Case {
        const char* name;
        double vvMax, powerMax, thrustMax;  // the largest magnitudes over all four curves
    };
    const Case cases[] = {
        {"usual", 19.48, 2546.0, 38.2},
        {"900 m/s", 512.37, 15441408.0, 17157.0},
        {"small values", 0.123, 0.0154, 0.0404},
    };
    using Plot = std::function<void(RecordingPainter&, const Panel3dPolarSeries&)>;
    const struct {
        const char* name;
        Plot draw;
        int originX, originY;
        double Case::*max;  // at the top tick, 120 px from the speed axis
    } plots[] = {
        {"speed",
         [](RecordingPainter& p, const Panel3dPolarSeries& s) {
             DrawPanel3dSpeedPolar(p, s, true);
         },
         40, 50, &Case::vvMax},
        {"power",
         [](RecordingPainter& p, const Panel3dPolarSeries& s) {
             DrawPanel3dPowerPolar(p, s, false, true);
         },
         40, 170, &Case::powerMax},
        {"thrust",
         [](RecordingPainter& p, const Panel3dPolarSeries& s) {
             DrawPanel3dPowerPolar(p, s, true, true);
         },
         40, 170, &Case::thrustMax},
    };
    for (const Case& c : cases) {
        // PolarRun()'s largest magnitudes: sink speed 2.5, power 900, thrust 15.
        Panel3dPolarSeries s = PolarRun();
        for (auto& k : s.speed) {
            for (double& v : k.vv) v *= c.vvMax / 2.5;
            for (double& v : k.power) v *= c.powerMax / 900;
            for (double& v : k.thrust) v *= c.thrustMax / 15;
        }
        for (const auto& plot : plots) {
            SCOPED_TRACE(std::string(c.name) + ", " + plot.name);
            RecordingPainter p;
            p.canvas = {0, 0, 326, 196};
            plot.draw(p, s);
            const double max = c.*plot.max;
            const std::vector<DrawStep> texts = p.Of(DrawStep::Text);
            // The power of ten the caption names, where the numbers are written in one.
            double unit = 1.0;
            for (const DrawStep& t : texts) {
                const size_t power = t.text.find("[1e");
                if (power != std::string::npos)
                    unit = std::pow(10.0, std::stoi(t.text.substr(power + 3)));
            }
            // The value axis's ticks: short horizontal lines across x = 0 off the speed axis.
            std::vector<DrawStep> ticks;
            for (const DrawStep& l : p.Of(DrawStep::Line)) {
                if (l.y1 == l.y2 && l.y1 != 0 && l.x1 > 0 && l.x1 <= 5 && l.x2 < 0) {
                    ticks.push_back(l);
                }
            }
            ASSERT_EQ(ticks.size(), 4u);
            int ticksLeft = 0;
            for (const DrawStep& tick : ticks) ticksLeft = std::min(ticksLeft, tick.x2);
            for (const DrawStep& tick : ticks) {
                // The label beside the tick: left of the axis, its middle within half a line.
                const DrawStep* label = nullptr;
                for (const DrawStep& t : texts) {
                    if (t.x1 < 0 && std::abs(t.y1 + 6 - tick.y1) <= 6) label = &t;
                }
                ASSERT_NE(label, nullptr) << tick.y1;
                const luvo::PlotSize size = RecordingPainter::EstimatedTextSize(label->text);
                EXPECT_LE(label->x1 + size.width, ticksLeft) << label->text;
                EXPECT_GE(label->x1 + plot.originX, 0) << label->text;
                EXPECT_GE(label->y1 + plot.originY, 0) << label->text;
                EXPECT_LE(label->y1 + plot.originY + size.height, 196) << label->text;
                // Sink speeds lie below the axis, power and thrust above: downwards is negative.
                const double value = -tick.y1 / 120.0 * max;
                char* end = nullptr;
                const double read = std::strtod(label->text.c_str(), &end);
                EXPECT_EQ(*end, '\0') << label->text;
                EXPECT_NEAR(read * unit, value, 0.05 * max) << label->text;
                for (const DrawStep& t : texts) {
                    if (&t == label) continue;
                    const luvo::PlotSize other = RecordingPainter::EstimatedTextSize(t.text);
                    const bool apart =
                        t.x1 >= label->x1 + size.width || label->x1 >= t.x1 + other.width ||
                        t.y1 >= label->y1 + size.height || label->y1 >= t.y1 + other.height;
                    EXPECT_TRUE(apart) << label->text << " / " << t.text;
                }
            }
        }
    }
}

TEST(Panel3dPolarPlots, LegendEntriesAtTheirPlaces) {
    RecordingPainter p[7];
    DrawEveryPolar(p, PolarRun());
    const struct {
        int plot;
        const char* name;
        int x, y;           // of the name
        int lineX1, lineY;  // of its line
        PlotPen pen;
    } cases[] = {
        {1, "cWi", -62, 13, -90, 20, PlotPen::StockRed()},
        {1, "cWi + cWr_ep", -62, 31, -90, 38, PlotPen::StockGreen()},
        {1, "cWi + cWr_int", -62, 49, -90, 56, PlotPen::StockCyan()},
        {2, "cWi + cWr_xf", -62, 67, -90, 74, PlotPen::LightGrey()},
        {3, "ep", 38, 73, 10, 80, PlotPen::StockRed()},
        {3, "int", 38, 91, 10, 98, PlotPen::StockGreen()},
        {3, "indu", 38, 109, 10, 116, PlotPen::StockCyan()},
        {4, "xf", 38, 127, 10, 134, PlotPen::LightGrey()},
        {5, "ep", 38, -127, 10, -120, PlotPen::StockRed()},
        {5, "indu", 38, -91, 10, -84, PlotPen::StockCyan()},
        {6, "xf", 38, -73, 10, -66, PlotPen::LightGrey()},
    };
    // Where its first place is taken (the drag polar's, by its curves in the estimated font), a
    // legend takes a further place of its list, which may space its entries otherwise: each name
    // still beside its sample, the entries of a plot in their order down the column.
    std::map<int, int> below;  // the row of the plot's last name so far
    for (const auto& c : cases) {
        const DrawStep* name = p[c.plot].FindText(c.name);
        ASSERT_NE(name, nullptr) << c.plot << " " << c.name;
        EXPECT_EQ(name->textColour, luvo::PlotColour::Black());
        const std::pair<int, int> offset{name->x1 - c.x, name->y1 - c.y};
        if (below.count(c.plot) > 0) {
            EXPECT_GT(name->y1, below[c.plot]) << c.plot << " " << c.name;
        }
        below[c.plot] = name->y1;
        bool line = false;
        for (const DrawStep& s : p[c.plot].LinesIn(c.pen, DrawStep::TextLine)) {
            line = line || (s.x1 == c.lineX1 + offset.first && s.y1 == c.lineY + offset.second &&
                            s.y2 == s.y1 && s.x2 == s.x1 + 20);
        }
        EXPECT_TRUE(line) << c.plot << " " << c.name;
    }
    EXPECT_EQ(p[3].FindText("xf"), nullptr);
    EXPECT_EQ(p[5].FindText("xf"), nullptr);
    // The lift polar's legend takes the place its curves and numbers leave it: each name beside
    // its sample.
    const PlotPen pens[2] = {PlotPen::StockRed(), PlotPen::StockGreen()};
    const char* names[2] = {"alpha", "l_DP"};  // also the captions of the x and the right axis
    for (int c = 0; c < 2; ++c) {
        bool entry = false;
        for (const DrawStep& l : p[0].LinesIn(pens[c], DrawStep::TextLine)) {
            if (l.x2 != l.x1 + 20 || l.y1 != l.y2) continue;
            for (const DrawStep& t : p[0].TextsAtX(l.x1 + 28)) {
                entry = entry || (t.text == names[c] && t.y1 == l.y1 - 7);
            }
        }
        EXPECT_TRUE(entry) << names[c];
    }
}
TEST(Panel3dPolarPlots, OnePointZerosAndValuesWithoutNumberDrawOnlyTheFrame) {
    Panel3dPolarSeries zero = PolarRun();
    for (auto* v :
         {&zero.alpha, &zero.ca, &zero.cwi, &zero.cwrEp, &zero.cwrInt, &zero.cwrXfoil, &zero.ldp}) {
        v->assign(4, 0.0);
    }
    Panel3dPolarSeries none = zero;
    for (auto* v : {&none.alpha, &none.ca, &none.cwi, &none.ldp}) v->assign(4, kNaN);
    for (auto& k : zero.speed) {
        for (auto* v : {&k.vh, &k.vv, &k.power, &k.thrust}) v->assign(4, 0.0);
    }
    for (auto& k : none.speed) {
        for (auto* v : {&k.vh, &k.vv, &k.power, &k.thrust}) v->assign(4, kNaN);
    }
    const Panel3dPolarSeries one = Truncated(PolarRun(), 1);
    const Panel3dPolarSeries empty = Truncated(PolarRun(), 0);
    for (const Panel3dPolarSeries* s :
         std::vector<const Panel3dPolarSeries*>{&one, &zero, &none, &empty}) {
        RecordingPainter p[7];
        for (RecordingPainter& each : p) each.measure = RecordingPainter::NoRoom;
        DrawEveryPolar(p, *s);
        for (int k = 0; k < 7; ++k) {
            // Only the legend lines are drawn in the curves' pens.
            for (const PlotPen& pen : {PlotPen::StockRed(), PlotPen::StockGreen(),
                                       PlotPen::StockCyan(), PlotPen::LightGrey()}) {
                EXPECT_LE(p[k].LinesIn(pen).size(), 1u) << k;
            }
            EXPECT_GE(p[k].Of(DrawStep::Text).size(), 8u) << k;
        }
        // An axis without extent or without numbers is labelled from 0 (its right end number
        // 2 pixels before the right frame, taking no room here).
        if (s != &one) {
            ASSERT_FALSE(p[1].TextsAtX(118).empty());
            EXPECT_EQ(p[1].TextsAtX(118).front().text, "0.000");
        }
    }
    RecordingPainter p;
    p.measure = RecordingPainter::NoRoom;
    DrawPanel3dLiftAlpha(p, zero);
    EXPECT_EQ(p.FindText("0.000")->y1, -69);
}

// A model of N = 2 chordwise panels per side and the given M, every strip a unit chord from
// x = 0 to 1 with its panels' centroids at x = 0.75, 0.25 (upper) and 0.25, 0.75 (lower), the
// strips 1 m wide from the right tip at y = M to the left one.
std::shared_ptr<Panel3dModel> PressureModel(int m) {
    Panel3dModelSizes sizes;
    sizes.chordPanels = 2;
    sizes.spanPanels = m;
    sizes.wakeRows = 1;
    sizes.symmetric = 1;
    sizes.trailingEdgeWakeFactor = 0.1;
    sizes.wakeLengthFactor = 5;
    auto model = Panel3dModel::Create(sizes);
    const double cx[4] = {0.75, 0.25, 0.25, 0.75};
    const double x0[4] = {0.5, 0.0, 0.0, 0.5};  // leading corners 0, 1 of the panel
    const double x1[4] = {1.0, 0.5, 0.5, 1.0};  // trailing corners 2, 3
    for (int j = 0; j < 2 * m; ++j) {
        for (int i = 0; i < 4; ++i) {
            Panel3dPanel& p = model->wingPanels[4 * j + i];
            p.centroid[0] = cx[i];
            p.centroid[1] = m - j - 0.5;
            p.planarX = {x0[i], x0[i], x1[i], x1[i]};
            p.pressureCoefficient = 0.1 * j;
        }
    }
    return model;
}

void SetCp(Panel3dModel& m, int strip, std::array<double, 4> cp) {
    for (int i = 0; i < 4; ++i) m.wingPanels[4 * strip + i].pressureCoefficient = cp[i];
}

TEST(Panel3dPressurePlot, FittedAxisFollowsTheLowestCp) {
    const struct {
        double cpMin;
        int axisY;
        std::vector<int> longTicks, shortTicks;
        const char* top;
        const char* zeroLabel;
        int zeroLabelY;
    } cases[] = {
        {-0.5, 0, {60, 0, -60}, {30, -30}, "-1.00", "0.00", -5},
        {-2.3, 30, {60, 30, 0, -30, -60}, {45, 15, -15, -45}, "-3.00", "0.00", 25},
        {-5.0, 43, {60, 43, 26, 9, -8, -25, -42, -60}, {}, "-6.00", "0.00", 38},
    };
    for (const auto& c : cases) {
        auto model = PressureModel(4);
        SetCp(*model, 0, {-0.2, c.cpMin, 0.5, 0.2});
        SetCp(*model, 3, {-0.1, -0.3, 0.3, 0.1});
        RecordingPainter p;
        p.measure = RecordingPainter::NoRoom;  // the places the plot gives
        DrawPanel3dPressure(p, *model, true);
        EXPECT_EQ(p.Of(DrawStep::Line)[0].y1, c.axisY) << c.cpMin;
        EXPECT_EQ(p.Of(DrawStep::Line)[0].x1, -120);
        std::vector<int> longY, shortY;
        for (const DrawStep& s : Ticks(p, -115, -125)) longY.push_back(s.y1);
        for (const DrawStep& s : Ticks(p, -118, -122)) shortY.push_back(s.y1);
        EXPECT_EQ(longY, c.longTicks) << c.cpMin;
        if (!c.shortTicks.empty()) {
            EXPECT_EQ(shortY, c.shortTicks) << c.cpMin;
        }
        ASSERT_NE(p.FindText(c.top), nullptr) << c.cpMin;
        EXPECT_EQ(p.FindText(c.top)->x1, kLeftNumbers);
        EXPECT_EQ(p.FindText(c.top)->y1, -69);
        EXPECT_EQ(p.FindText("1.00")->y1, 55);
        EXPECT_EQ(p.FindText(c.zeroLabel)->y1, c.zeroLabelY) << c.cpMin;
    }
}

TEST(Panel3dPressurePlot, CurvesOfTipAndRootStrip) {
    auto model = PressureModel(4);
    SetCp(*model, 0, {-0.4, -0.5, 0.5, 0.25});  // upper TE, upper LE, lower LE, lower TE
    SetCp(*model, 3, {0.0, -0.25, 0.25, 0.0});
    RecordingPainter p;
    p.measure = RecordingPainter::NoRoom;
    DrawPanel3dPressure(p, *model, false);
    // One segment per side and strip, from the leading edge (x 0.25 -> -60) backward.
    const auto tip = CurveLines(p, PlotPen::StockRed(), 20);
    ASSERT_EQ(tip.size(), 2u);
    EXPECT_EQ(tip[0].x1, -60);
    EXPECT_EQ(tip[0].y1, 30);  // lower side cp 0.5
    EXPECT_EQ(tip[0].x2, 60);
    EXPECT_EQ(tip[0].y2, 15);
    EXPECT_EQ(tip[1].y1, -30);  // upper side cp -0.5
    EXPECT_EQ(tip[1].y2, -24);
    const auto root = CurveLines(p, PlotPen::StockGreen(), 20);
    ASSERT_EQ(root.size(), 2u);
    EXPECT_EQ(root[1].y1, -15);
    // The fixed axis.
    EXPECT_EQ(p.Of(DrawStep::Line)[0].y1, 0);
    std::vector<int> longY;
    for (const DrawStep& s : Ticks(p, -115, -125)) longY.push_back(s.y1);
    EXPECT_EQ(longY, (std::vector<int>{-60, 60, 0}));
    EXPECT_EQ(Ticks(p, -118, -122).size(), 2u);
    EXPECT_EQ(p.FindText("-1.00")->y1, -69);
    EXPECT_EQ(p.FindText("0.00")->y1, -5);
    EXPECT_EQ(p.FindText("1.00")->y1, 55);
    EXPECT_EQ(p.FindText("cp Randbogen rechts")->y1, 68);
    EXPECT_EQ(p.FindText("cp Wurzel")->y1, 51);
}

TEST(Panel3dPressurePlot, SevenStepsPutCpZeroOnePixelAboveTheAxis) {
    auto model = PressureModel(4);
    SetCp(*model, 0, {0.0, -5.0, 0.0, 0.0});
    SetCp(*model, 3, {0.0, 0.0, 0.0, 0.0});
    RecordingPainter p;
    p.measure = RecordingPainter::NoRoom;
    DrawPanel3dPressure(p, *model, true);
    EXPECT_EQ(p.Of(DrawStep::Line)[0].y1, 43);
    const auto root = CurveLines(p, PlotPen::StockGreen(), 20);
    ASSERT_EQ(root.size(), 2u);
    EXPECT_EQ(root[0].y1, 42);
}

// The red curve is the strip nearest the right tip that can be drawn; the green one strip M-1.
TEST(Panel3dPressurePlot, TipCurveIsTheDrawableStripNearestTheRightTip) {
    const struct {
        const char* name;
        int m;
        void (*change)(Panel3dModel&);
        int tip;
    } cases[] = {
        {"eight strips", 4, nullptr, 0},
        {"M = 1: the right half is tip and root", 1, nullptr, 0},
        {"stations from the left tip", 4,
         [](Panel3dModel& m) {
             for (Panel3dPanel& p : m.wingPanels) p.centroid[1] = -p.centroid[1];
         },
         7},
        {"a cp without number at the tip", 4,
         [](Panel3dModel& m) { m.wingPanels[1].pressureCoefficient = kNaN; }, 1},
        {"no chord at the tip", 4,
         [](Panel3dModel& m) {
             for (int i = 0; i < 4; ++i) m.wingPanels[i].planarX = {0.5, 0.5, 0.5, 0.5};
         },
         1},
    };
    for (const auto& c : cases) {
        auto model = PressureModel(c.m);
        for (int j = 0; j < 2 * c.m; ++j) SetCp(*model, j, {0.0, -0.05 * j, 0.1, 0.0});
        if (c.change) c.change(*model);
        RecordingPainter p;
        p.measure = RecordingPainter::NoRoom;
        DrawPanel3dPressure(p, *model, false);
        const auto tip = CurveLines(p, PlotPen::StockRed(), 20);
        ASSERT_EQ(tip.size(), 2u) << c.name;
        // The upper side's leading-edge panel: cp -0.05 j at 60 pixels per unit.
        EXPECT_EQ(tip[1].y1, static_cast<int>(-0.05 * c.tip * 60)) << c.name;
        const auto root = CurveLines(p, PlotPen::StockGreen(), 20);
        ASSERT_EQ(root.size(), 2u) << c.name;
        EXPECT_EQ(root[1].y1, static_cast<int>(-0.05 * (c.m - 1) * 60)) << c.name;
    }
    // Nothing to draw: no red curve.
    auto none = PressureModel(1);
    for (Panel3dPanel& p : none->wingPanels) p.pressureCoefficient = kNaN;
    RecordingPainter q;
    q.measure = RecordingPainter::NoRoom;
    DrawPanel3dPressure(q, *none, true);
    EXPECT_TRUE(CurveLines(q, PlotPen::StockRed(), 20).empty());
}

TEST(Panel3dWarnings, RedLinesSeventeenPixelsApart) {
    const struct {
        const std::vector<std::string>* lines;
        std::vector<std::string> texts;
    } cases[] = {
        {&luvo::KFactorWarningLines(),
         {"ACHTUNG: Der k-Faktor ist wegen zu", "grober  Diskretisierung sehr ungenau"}},
        {&Panel3dXfoilWarningLines(),
         {"ACHTUNG: Die XFOIL Rechnung war ", "nicht in allen Punkten erfolgreich. ",
          "Vgl. XFOIL-Logfile"}},
    };
    for (const auto& c : cases) {
        RecordingPainter p;
        p.measure = RecordingPainter::NoRoom;
        luvo::DrawWarningText(p, *c.lines);
        const auto texts = p.Of(DrawStep::Text);
        ASSERT_EQ(texts.size(), c.texts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, c.texts[i]);
            EXPECT_EQ(texts[i].x1, 5);
            EXPECT_EQ(texts[i].y1, 5 + 17 * static_cast<int>(i));
            EXPECT_EQ(texts[i].textColour, luvo::PlotColour::Red());
        }
    }
    const struct {
        double k;
        bool warn;
    } ks[] = {{0.999, true}, {1.0, false}, {9999, false}, {kNaN, true}};
    for (const auto& c : ks) EXPECT_EQ(luvo::NeedsKFactorWarning(c.k), c.warn) << c.k;
}

}  // namespace
