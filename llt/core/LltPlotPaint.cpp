#include "llt/core/LltPlotPaint.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/core/CirculationLiftPlot.h"
#include "common/core/DragSteps.h"
#include "common/core/LiftingLinePlots.h"
#include "common/core/NumberFit.h"
#include "common/core/NumberText.h"
#include "common/core/PlotTextLayout.h"
#include "llt/core/LltDesignTasks.h"

using luvo::PlotPen;
using luvo::PlotText;

namespace {

// Far outside any canvas, still well inside the range of an int.
constexpr double kFarAway = 1.0e6;

// The plot painter with the axis helpers that several plots share.
class Plot : public luvo::PlotPixels {
  public:
    explicit Plot(luvo::PlotPainter& painter) : luvo::PlotPixels(painter, kFarAway) {}

    // The pixels a text keeps from the canvas's edge and from any line.
    static constexpr int kGap = 2;

    // The labels of an axis whose top value stands 80 pixels above the axis: the top value, its
    // three quarters, half and quarter, 20 pixels apart, and "0" at the axis.
    void QuarterLabels(const char* fmt, double top) {
        const std::vector<std::string> t =
            LeftNumbers(fmt, {top, 0.75 * top, 0.5 * top, 0.25 * top});
        for (size_t k = 0; k < t.size(); ++k) LeftNumber(t[k], -80.0 + 20.0 * k);
        LeftNumber("0", 0);
    }
    // The texts of a vertical axis's labels, in one form that fits between the canvas's left
    // edge and the axis's ticks (LeftNumber).
    std::vector<std::string> LeftNumbers(const char* fmt, const std::vector<double>& values) {
        return luvo::FitAxisNumbers(fmt, values, kLeftEnd - (Area().x + kGap),
                                    luvo::PlotTextWidth(*this));
    }
    // A number of the left axis at its tick (row h): ending a gap before the tick (x = -3) and the
    // arrow head (x = -5), centred on the tick's row.
    void LeftNumber(const std::string& text, double h) {
        const luvo::PlotSize size = TextSize(text);
        TickText(text, kLeftEnd - size.width, h - (size.height + 1) / 2, 0, h, false);
    }

    // The numbers right of the right axis's ticks at x = 209 (2 pixels clear of the arrow head's
    // smoothed edge), from the row -60 down 20 pixels apart, in one form that ends inside the
    // canvas.
    void RightNumbers(const std::vector<double>& values) {
        const std::vector<std::string> t = luvo::FitAxisNumbers(
            "%2.1f", values, Area().Right() - kGap - 209, luvo::PlotTextWidth(*this));
        for (size_t k = 0; k < t.size(); ++k) {
            const double row = -60.0 + 20.0 * k;
            TickText(t[k], 209, row - (TextSize(t[k]).height + 1) / 2, 200, row, false);
        }
    }
    // The span labels under their ticks at quarterX and halfX on the span axis at row h, with
    // "y" right of the arrow head where `withY`.
    void SpanLabels(double span, double h, double quarterX = 100, double halfX = 200,
                    bool withY = false) {
        luvo::DrawSpanLabels(*this, span, h, quarterX, halfX);
        if (withY) luvo::DrawSpanAxisName(*this, h);
    }

    // Where the left axis's numbers end: a gap before the ticks and the arrow head.
    static constexpr int kLeftEnd = -8;

    void LeftTick(double h) { Line(-3, h, 3, h); }
    void RightTick(double h) { Line(197, h, 203, h); }
    void SpanTicks(double h = 0) {
        for (int x = 50; x <= 200; x += 50) Line(x, h - 3, x, h + 3);
    }
    // The horizontal axis from -3 to 215 with its arrow head.
    void SpanAxisWithArrow() {
        Line(-3, 0, 215, 0);
        Line(215, 0, 210, -5);
        Line(215, 0, 210, 5);
    }
    // A vertical axis from (x, top) to (x, bottom) with the arrow at its top end.
    void UpAxis(double x, double top, double bottom) {
        Line(x, top, x, bottom);
        Line(x, top, x - 5, top + 5);
        Line(x, top, x + 5, top + 5);
    }
};

// x of station i: 200 pixels for the half span.
double StationX(const LltSolver& s, int i) { return 200.0 * s.y[i] / (s.span / 2.0); }

bool UsableScale(double scale) { return std::isfinite(scale) && scale != 0.0; }

// The curve of v from station `from` to station 51, the value `scale` standing `pixels` above
// the axis at the row `axis`; nothing when the scale is 0 or not finite.
void ScaledCurve(Plot& p, const LltSolver& s, const LltSolver::StationArray& v, int from,
                 double pixels, double scale, double axis = 0.0) {
    if (!UsableScale(scale)) return;
    for (int i = from; i <= 50; ++i) {
        p.Line(StationX(s, i), axis - pixels * v[i] / scale, StationX(s, i + 1),
               axis - pixels * v[i + 1] / scale);
    }
}

double FirstCoefficient(const LltSolver& s, double inputMode, double heldScale) {
    if (std::isfinite(heldScale)) return heldScale;
    return inputMode == 1.0 ? s.a1 : s.a1FromCl;
}

// The caption of the chord plot's axis: its row in each window.
double ChordCaptionRow(LltChordPlotLayout layout) {
    return layout == LltChordPlotLayout::Analysis ? -55.0 : -60.0;
}

// The chord axis's ticks (quarters of the root chord, 50 cA / (b/2) pixels apart) that lie on
// the axis, from -40 to 90.
bool OnChordAxis(double tick) { return std::isfinite(tick) && tick >= -40.0 && tick <= 90.0; }

// The centres of the marks of the chord handles B, C and D: columns for the segment lengths s1,
// s2, s3 [%], rows for the chords.
// With them the rows of the outline's tip line, which closes the plan form at x = 200 with the
// chord of the first section at the tip.
struct ChordMarks {
    double x[3];
    double y[3];
    double tipTop;
    double tipBottom;
    double trailingEdge[4];  // rows of the outline's trailing edge at A, B, C and D
};
ChordMarks ChordMarksOf(double b, double s1, double s2, double s3, double cB, double cC, double cD,
                        double factor) {
    const std::array<double, 3> columns = LltSectionColumns(s1, s2, s3);
    const double tip = s1 >= 100.0 ? cB : s1 + s2 >= 100.0 ? cC : cD;
    const double h = b / (2.0 * factor);
    return {{columns[0], columns[1], columns[2]},
            {LltChordMarkRow(b, cB, factor), LltChordMarkRow(b, cC, factor),
             LltChordMarkRow(b, cD, factor)},
            std::fmax(-50.0 * tip / h, -40.0),
            std::fmin(150.0 * tip / h, 90.0),
            {0.0, 150.0 * cB / h, 150.0 * cC / h, 150.0 * cD / h}};
}

// The chord plot's texts for the span b and the root chord cA: the chord axis's caption, its
// numbers (quarters of the root chord, one form) at their ticks, each where it keeps a gap from
// the one drawn before, "0" and the largest chord first, and the span labels.
void ChordPlotTexts(Plot& p, double b, double cA, double captionRow, double factor) {
    const double h = b / (2.0 * factor);
    // The ticks' rows as the plot draws them and its outline reaches them.
    const double s50 = cA * 50.0 / h;
    p.Text("Profiltiefe [m]", -30, captionRow);
    const double ticks[5] = {0.0, cA * 150.0 / h, s50, -s50, cA * 100.0 / h};
    const std::vector<std::string> texts =
        p.LeftNumbers("%2.2f", {0.75 * cA, 0.25 * cA, -0.25 * cA, 0.5 * cA});
    const double height = p.TextSize("0").height;
    std::vector<double> drawn;
    for (int k = 0; k < 5; ++k) {
        if (!OnChordAxis(ticks[k])) continue;
        bool clear = std::fabs(ticks[k] - (captionRow + height / 2)) >= height + 2;
        for (double row : drawn) clear = clear && std::fabs(ticks[k] - row) >= height + 2;
        if (!clear) continue;
        drawn.push_back(ticks[k]);
        p.LeftNumber(k == 0 ? "0" : texts[k - 1], ticks[k]);
    }
    p.SpanLabels(b, 0, 100, 200, true);
}

// The chord result plot's vertical axis reaches from 25 pixels below the span axis to 90 above
// it, clear of the window's title above. Not to scale the largest chord stands 80 pixels high; in
// true scale a chord takes the span's 200 pixels per half span, unless the largest chord would
// then rise above the axis: then both directions take the scale at which it reaches the axis's
// top, and the wing keeps its proportion with a shorter span.
constexpr double kChordResultBottom = 25.0;
constexpr double kChordResultTop = -90.0;

// Pixels per metre of the true-scale plot, along the span and the chord alike. A largest chord
// that is not finite keeps the span's scale; its chords are drawn at the axis's end.
double ChordResultTrueScale(const LltSolver& s) {
    const double perMetre = 200.0 / (s.span / 2.0);
    const double m = s.chordMax;
    if (!(std::isfinite(m) && m > 0.0)) return perMetre;
    return std::fmin(perMetre, -kChordResultTop / m);
}

// The chord curve from the tip to the root, `perMetre` pixels upwards per metre of chord and
// `halfSpan` pixels for the half span. A chord beyond the axis (a negative one, or an infinite
// one) is drawn at its end; a chord that is not finite leaves its two segments out.
void ChordResultCurve(Plot& p, const LltSolver& s, double perMetre, double halfSpan) {
    if (!UsableScale(perMetre)) return;
    const auto row = [&](int i) {
        const double r = -perMetre * s.chord[i];
        return std::isfinite(r) ? std::fmin(std::fmax(r, kChordResultTop), kChordResultBottom) : r;
    };
    const auto x = [&](int i) { return StationX(s, i) * halfSpan / 200.0; };
    for (int i = 0; i <= 50; ++i) p.Line(x(i), row(i), x(i + 1), row(i + 1));
}

// Where the circulation plot's root and the chord plot's root quarter-chord point stand on their
// canvases: the plots and their handles draw from there.
constexpr luvo::PlotPoint kCirculationOrigin{50, 110};
luvo::PlotPoint ChordOrigin(LltChordPlotLayout layout) {
    return layout == LltChordPlotLayout::Analysis ? luvo::PlotPoint{45, 55}
                                                  : luvo::PlotPoint{50, 75};
}

}  // namespace

void PaintCirculationPlot(luvo::PlotPainter& painter, const LltSolver& s, double inputMode,
                          double heldScale) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::LltCirculation);
    Plot p(placing);
    const double a = FirstCoefficient(s, inputMode, heldScale);
    p.Origin(kCirculationOrigin.x, kCirculationOrigin.y);
    p.Pen(PlotPen::StockBlack());
    // The arrow head stands above the number of the top tick, and the caption above it, so that
    // neither the number nor the caption comes near the arrow's lines.
    p.UpAxis(0, -75, 15);
    p.SpanAxisWithArrow();
    for (int h = -60; h <= 0; h += 15) p.LeftTick(h);
    p.SpanTicks();

    p.SmallFont();
    p.SpanLabels(s.span, 0, 100, 200, true);
    const char* const kRows[4] = {"1.00", "0.75", "0.50", "0.25"};
    for (int k = 0; k < 4; ++k) p.LeftNumber(kRows[k], -60.0 + 15.0 * k);
    p.LeftNumber("0", 0);
    // The caption stands clear above the arrow's tip (row -75).
    p.Text("gamma/a  [-]", -30, -94);
    // The subscript of a_1 in the gap left for it, a pixel after the "a" as the font writes it.
    p.TextOver("1", -30 + p.TextSize("gamma/a").width + 1, -90);

    // 60 pixels per unit of gamma/A, upwards. A series that overshoots the fixed scale (a held
    // one after a drag) stays between the axes, below the caption, where its handles stop, and
    // above the lower end of the axis.
    p.Pen(PlotPen::Red());
    p.ClipTo(0, kLltCirculationCurveRows.top, 200, kLltCirculationCurveRows.bottom);
    ScaledCurve(p, s, s.seriesGamma, 1, 60.0, a);
    p.Unclip();
}

std::array<luvo::PlotRect, 3> PaintCirculationHandles(luvo::PlotPainter& painter,
                                                      const LltSolver& s, double inputMode,
                                                      double heldScale) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::LltCirculationHandles);
    Plot p(placing);
    const double a = FirstCoefficient(s, inputMode, heldScale);
    p.Origin(kCirculationOrigin.x, kCirculationOrigin.y);
    p.Pen(PlotPen::Red());
    if (!UsableScale(a)) return {};
    // A handle beyond the rows a press takes (a scale near 0 makes any circulation huge) stands
    // at their edge, where it can be picked and dragged back.
    const int top = kLltCirculationRows.top;
    const int bottom = kLltCirculationRows.bottom;
    auto row = [&](int station) {
        const double r = -60.0 * s.seriesGamma[station] / a;
        return std::isfinite(r) ? std::fmin(std::fmax(r, top), bottom) : r;
    };
    // The stations 51, 41 and 30 of the three-point fit; the left edges are fixed numbers.
    return {luvo::DrawHandle(p, -2, -2 + row(51)), luvo::DrawHandle(p, 59, -2 + row(41)),
            luvo::DrawHandle(p, 119, -2 + row(30))};
}

void PaintChordPlot(luvo::PlotPainter& painter, const LltSolver& s, LltChordPlotLayout layout,
                    double factor) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::LltChord);
    Plot p(placing);
    const double b = s.span;
    factor =
        luvo::HeldScaleOr(factor, LltChordPlotFactor(b, s.chordA, s.chordB, s.chordC, s.chordD));
    // The chords (and the span labels' places) in the plot's scale: b/2 as the chords see it.
    const double h = b / (2.0 * factor);
    const double cA = s.chordA;
    const double s50 = cA * 50.0 / h;
    const double s100 = cA * 100.0 / h;
    const double s150 = cA * 150.0 / h;

    p.Origin(ChordOrigin(layout).x, ChordOrigin(layout).y);

    // The chord axis points down: the trailing edge lies below the quarter-chord line.
    p.Pen(PlotPen::StockBlack());
    p.Line(0, -40, 0, 90);
    p.Line(0, 90, -5, 85);
    p.Line(0, 90, 5, 85);
    p.SpanAxisWithArrow();
    for (const double tick : {-s50, 0.0, s50, s100, s150}) {
        if (OnChordAxis(tick)) p.LeftTick(tick);
    }
    p.SpanTicks();

    p.SmallFont();
    ChordPlotTexts(p, b, cA, ChordCaptionRow(layout), factor);

    // A chord c spans 200 c / h pixels, a quarter ahead of the axis and three quarters behind;
    // the outline stays within the chord axis's extent, clear of the caption and the title.
    p.Pen(PlotPen::Grey());
    p.ClipTo(0, -40, 200, 90);
    p.Line(200, -50.0 * s.chord[0] / h, 200, 150.0 * s.chord[0] / h);
    for (int i = 1; i <= 50; ++i) {
        const double x0 = StationX(s, i);
        const double x1 = StationX(s, i + 1);
        p.Line(x0, -50.0 * s.chord[i] / h, x1, -50.0 * s.chord[i + 1] / h);
        p.Line(x0, 150.0 * s.chord[i] / h, x1, 150.0 * s.chord[i + 1] / h);
    }
    p.Unclip();
}

std::array<luvo::PlotRect, 3> PaintChordHandles(luvo::PlotPainter& painter, double b, double s1,
                                                double s2, double s3, double cA, double cB,
                                                double cC, double cD, LltChordPlotLayout plot,
                                                double factor) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::LltChordHandles);
    Plot p(placing);
    p.Origin(ChordOrigin(plot).x, ChordOrigin(plot).y);
    const double f1 = s1 * 0.01;
    const double f2 = s2 * 0.01;
    const double f3 = s3 * 0.01;
    factor = luvo::HeldScaleOr(factor, LltChordPlotFactor(b, cA, cB, cC, cD));
    const double h = b / (2.0 * factor);
    // A chord beyond the handle rows (a drag's held factor) has its mark at their edge, where it
    // can still be picked.
    const ChordMarks marks = ChordMarksOf(b, s1, s2, s3, cB, cC, cD, factor);
    const double yA = 150.0 * cA / h;

    p.Pen(PlotPen::Grey());
    std::array<luvo::PlotRect, 3> boxes{};
    for (int k = 0; k < 3; ++k) boxes[k] = luvo::DrawHandle(p, marks.x[k] - 2, marks.y[k] - 2);
    // B, C and D all at the tip: B closes the outline.
    if (f1 == 1.0) p.Line(200, -50.0 * cB / h, 200, 150.0 * cB / h);

    // The letters below the trailing edge, outside the wing: A beside the chord axis, B, C and D
    // under their marks, D's clear of the tip chord above it.
    p.SmallFont();
    luvo::SectionLetters letters;
    // The root's trailing edge as far as the chord axis reaches (row 90), where its outline ends.
    const double rowA = std::fmin(yA, 90.0);
    letters.handles[0] = {-2, p.Drawable(rowA) ? static_cast<int>(rowA) - 2 : 0, 4, 4};
    letters.points[0] = {0, rowA};
    for (int k = 0; k < 3; ++k) {
        letters.points[k + 1] = {marks.x[k], marks.y[k]};
        letters.handles[k + 1] = boxes[k];
    }
    letters.shown = f1 == 1.0 ? 1 : f1 != 0.0 && f2 != 0.0 && f3 == 0.0 ? 2 : 3;
    letters.together = f2 == 0.0 && f1 != 1.0;
    letters.tipBeside = false;
    letters.below = true;
    luvo::DrawSectionLetters(p, letters);
    return boxes;
}

luvo::TwistPlotLayout LltTwistPlotLayout(const PlotText& title) {
    luvo::TwistPlotLayout layout{luvo::PlotRoutine::LltTwist, luvo::PlotRoutine::LltTwistHandles,
                                 title};
    return layout;
}

namespace {

// The twist line of the record: the angles relative to its root angle, the right axis reading
// `rootAngle` where given.
luvo::TwistLine LineOf(const LltSolver& s, std::optional<double> rootAngle) {
    const double aA = s.twistA;
    return {s.span,        rootAngle.value_or(aA), s.twistB - aA,  s.twistC - aA,
            s.twistD - aA, s.twistSegment1,        s.twistSegment2};
}

}  // namespace

void PaintTwistPlot(luvo::PlotPainter& painter, const LltSolver& s, const PlotText& title,
                    double step, std::optional<double> rootAngle) {
    luvo::PaintLiftingLineTwist(painter, LltTwistPlotLayout(title), LineOf(s, rootAngle), step);
}

std::array<luvo::PlotRect, 4> PaintTwistHandles(luvo::PlotPainter& painter, double alphaA,
                                                double deltaB, double deltaC, double deltaD,
                                                double s1, double s2, double s3,
                                                const PlotText& title, double step) {
    return luvo::PaintLiftingLineTwistHandles(painter, LltTwistPlotLayout(title),
                                              {alphaA, deltaB, deltaC, deltaD, s1, s2, s3}, step);
}

std::array<luvo::PlotRect, 3> PaintCirculationPlotWithHandles(luvo::PlotPainter& painter,
                                                              const LltSolver& s, double inputMode,
                                                              double heldScale,
                                                              const PlotText& title) {
    // One painter holds the texts of the plot and its handles until both are drawn, so that each
    // keeps clear of the other's lines and texts.
    luvo::LabelPlacingPainter canvas(painter, luvo::PlotRoutine::LltCirculation);
    canvas.KeepTitle(title);
    PaintCirculationPlot(canvas, s, inputMode, heldScale);
    return PaintCirculationHandles(canvas, s, inputMode, heldScale);
}

std::array<luvo::PlotRect, 3> PaintChordPlotWithHandles(luvo::PlotPainter& painter,
                                                        const LltSolver& s,
                                                        LltChordPlotLayout layout,
                                                        const LltSectionValues& h, double factor,
                                                        const PlotText& title) {
    luvo::LabelPlacingPainter canvas(painter, luvo::PlotRoutine::LltChord);
    canvas.KeepTitle(title);
    // The plot and its handles in one scale: the fields' chords', unless a drag holds its own.
    factor = luvo::HeldScaleOr(factor, LltChordPlotFactor(h.b, h.a, h.bValue, h.c, h.d));
    PaintChordPlot(canvas, s, layout, factor);
    return PaintChordHandles(canvas, h.b, h.s1, h.s2, h.s3, h.a, h.bValue, h.c, h.d, layout,
                             factor);
}

std::array<luvo::PlotRect, 4> PaintTwistPlotWithHandles(luvo::PlotPainter& painter,
                                                        const LltSolver& s,
                                                        const LltSectionValues& h,
                                                        const PlotText& title, double step,
                                                        std::optional<double> rootAngle) {
    luvo::LabelPlacingPainter canvas(painter, luvo::PlotRoutine::LltTwist);
    PaintTwistPlot(canvas, s, title, step, rootAngle);
    return PaintTwistHandles(canvas, h.a, h.bValue, h.c, h.d, h.s1, h.s2, h.s3, title, step);
}

void PaintTwistResultPlot(luvo::PlotPainter& painter, const LltSolver& s, double twistScaling,
                          const PlotText& title) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::LltTwistResult);
    placing.KeepTitle(title);
    Plot p(placing);
    const double tau = s.twistDeg[51];  // the root
    // The plot stands kBelowTitle pixels lower than its top row would need, so that the root's
    // axis at the top of its range keeps clear of the window's title above it; the captions stay
    // in the canvas's top row.
    constexpr int kBelowTitle = 3;
    p.Origin(50, 90 + kBelowTitle);
    p.Pen(PlotPen::Axis());
    p.UpAxis(0, -70, 85);
    p.UpAxis(200, -70, 70);
    for (int h = -60; h <= 60; h += 20) p.RightTick(h);

    p.SmallFont();
    // Both captions in the canvas's top row, clear of the right axis's arrow head.
    luvo::DrawTwistCaptions(p, -30, -90 - kBelowTitle, -90 - kBelowTitle);

    if (twistScaling == 1.0) {
        p.Line(-3, 0, 200, 0);
        for (int h = -60; h <= 60; h += 20) p.LeftTick(h);
        p.SpanTicks();
        p.SpanLabels(s.span, 0);
        const std::vector<std::string> left =
            p.LeftNumbers("%2.1f", {3.0, 2.0, 1.0, 0.0, -1.0, -2.0, -3.0});
        for (int k = 0; k < 7; ++k) p.LeftNumber(k == 3 ? "0" : left[k], -60.0 + 20.0 * k);
        p.RightNumbers({tau + 3, tau + 2, tau + 1, tau, tau - 1, tau - 2, tau - 3});
        p.Pen(PlotPen::Red());
        p.ClipTo(0, -60, 200, 60);  // the labelled angles, clear of the title above
        for (int i = 0; i <= 50; ++i) {
            p.Line(StationX(s, i), -20.0 * (s.twistDeg[i] - tau), StationX(s, i + 1),
                   -20.0 * (s.twistDeg[i + 1] - tau));
        }
        p.Unclip();
        return;
    }

    // The range twistMin..twistMax fills the heights 60..-60.
    const double range = s.twistMax - s.twistMin;
    const bool scaled = std::isfinite(range) && range > 0.0;
    auto height = [&](double t) { return 60.0 - (t - s.twistMin) * 120.0 / range; };
    double y0 = scaled ? height(tau) : 0.0;
    if (!std::isfinite(y0)) y0 = 0.0;

    p.Line(-3, y0, 200, y0);
    p.LeftNumber("0", y0);
    // Labels above and below the root's axis as long as they stay inside the plot, in one form
    // that fits between the canvas's edge and the ticks.
    std::vector<double> rows, values;
    const bool up[6] = {y0 >= -50, y0 > -30, y0 > -10, y0 > 10, y0 > 30, y0 > 50};
    for (int k = 1; k <= 6 && up[k - 1]; ++k) {
        p.LeftTick(y0 - 20.0 * k);
        rows.push_back(y0 - 20.0 * k);
        values.push_back(k * range / 6.0);
    }
    const bool down[6] = {y0 <= 50, y0 < 30, y0 < 10, y0 < -10, y0 < -30, y0 < -50};
    for (int k = 1; k <= 6 && down[k - 1]; ++k) {
        p.LeftTick(y0 + 20.0 * k);
        rows.push_back(y0 + 20.0 * k);
        values.push_back(-k * range / 6.0);
    }
    const std::vector<std::string> texts = p.LeftNumbers("%2.1f", values);
    for (size_t k = 0; k < rows.size(); ++k) p.LeftNumber(texts[k], rows[k]);
    std::vector<double> right;
    for (int k = 0; k < 6; ++k) right.push_back(s.twistMax - k * range / 6.0);
    right.push_back(s.twistMin);
    p.RightNumbers(right);
    p.SpanTicks(y0);
    p.SpanLabels(s.span, y0, 100, 200);

    p.Pen(PlotPen::Red());
    if (!scaled) return;
    p.ClipTo(0, -60, 200, 60);
    for (int i = 0; i <= 50; ++i) {
        p.Line(StationX(s, i), height(s.twistDeg[i]), StationX(s, i + 1),
               height(s.twistDeg[i + 1]));
    }
    p.Unclip();
}

void PaintChordResultPlot(luvo::PlotPainter& painter, const LltSolver& s, double chordScaling,
                          bool wing, const PlotText& title) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::LltChordResult);
    placing.KeepTitle(title);
    Plot p(placing);
    const double h = s.span / 2.0;
    const double m = s.chordMax;
    const bool trueScale = chordScaling != 1.0;
    const double perMetre = ChordResultTrueScale(s);
    // The half span in pixels: 200, unless a long chord shrinks the true scale.
    const double halfSpan = trueScale && wing ? std::fmin(200.0, perMetre * h) : 200.0;
    // The largest chord shows as a number: the axis is labelled up to it.
    const bool labelled = wing && std::isfinite(m) && m > 0.0;
    p.Origin(45, 130);
    p.Pen(PlotPen::Axis());
    p.UpAxis(0, kChordResultTop, kChordResultBottom);
    p.SpanAxisWithArrow();
    for (int j = 1; j <= 4; ++j) p.Line(j * halfSpan / 4.0, -3, j * halfSpan / 4.0, 3);

    p.SmallFont();
    // The span labels under their ticks, right of the chord axis; on a span too short for both,
    // b/2 only.
    p.SpanLabels(s.span, 0, halfSpan / 2.0, halfSpan, true);
    // The top label's row climbs with the chord in true scale; where it would run into the
    // caption, the caption stands just above it.
    const double height = trueScale ? perMetre * m : 80.0;  // of the largest chord
    const double textHeight = p.TextSize("0").height;
    const double topRow = -height - textHeight / 2;
    const bool captionInTheWay =
        trueScale && labelled && topRow < -105.0 + textHeight + 2 && topRow + textHeight > -105.0;
    p.Text("Profiltiefe [m]", -30, captionInTheWay ? topRow - textHeight - 2 : -105.0);

    if (!trueScale) {
        // Not to scale: the largest chord reaches 80 pixels.
        for (int k = -80; k <= -20; k += 20) p.LeftTick(k);
        if (labelled) {
            p.QuarterLabels("%2.1f", m);
        } else {
            p.LeftNumber("0", 0);
        }
        p.Pen(PlotPen::Grey());
        if (wing && UsableScale(m)) ChordResultCurve(p, s, 80.0 / m, 200.0);
        return;
    }

    // True scale: ticks at the quarters of the largest chord, labelled from the top down where a
    // label keeps clear of the one above it and of the "0" at the axis (a short chord crowds
    // them).
    p.LeftNumber("0", 0);
    if (labelled) {
        const std::vector<std::string> texts =
            p.LeftNumbers("%2.2f", {0.25 * m, 0.5 * m, 0.75 * m, m});
        double clearBelow = -std::numeric_limits<double>::infinity();  // the label above ends
        for (int q = 4; q >= 1; --q) {
            const double tick = -0.25 * q * height;
            p.LeftTick(tick);
            const double row = tick - textHeight / 2;
            if (row >= clearBelow && row + textHeight + 2 <= -textHeight / 2) {
                p.LeftNumber(texts[q - 1], tick);
                clearBelow = row + textHeight + 2;
            }
        }
    }
    p.Pen(PlotPen::Grey());
    if (wing) ChordResultCurve(p, s, perMetre, halfSpan);
}

void PaintCirculationLiftPlot(luvo::PlotPainter& painter, const LltSolver& s,
                              const PlotText& title) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::LltCirculationLift);
    placing.KeepTitle(title);
    Plot p(placing);
    p.Origin(40, 113);
    luvo::PaintCirculationLift(p, s.span, s.y, s.gamma, s.ca, {});
}

void PaintResultsCirculationLiftPlot(luvo::PlotPainter& painter, const LltSolver& s,
                                     const PlotText& title) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::LltResultsCirculationLift);
    placing.KeepTitle(title);
    Plot p(placing);
    p.Origin(60, 143);
    luvo::PaintCirculationLift(p, s.span, s.y, s.gamma, s.ca, {});
}
