#include "etl/core/EtlPlotPaint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/core/CirculationLiftPlot.h"
#include "common/core/DragSteps.h"
#include "common/core/NumberFit.h"
#include "common/core/NumberText.h"
#include "common/core/PlotTextLayout.h"

using luvo::PlotPen;
using luvo::PlotText;

namespace {

// Far outside any canvas, still well inside the range of an int.
constexpr double kFarAway = 1.0e6;
constexpr double kDeg = 0.017453292519943295;  // one degree in radians

class Plot : public luvo::PlotPixels {
  public:
    explicit Plot(luvo::PlotPainter& painter) : luvo::PlotPixels(painter, kFarAway) {}

    // A vertical axis from (x, top) to (x, bottom) with its arrow head at the top.
    void UpAxis(double x, double top, double bottom) {
        Line(x, top, x, bottom);
        Line(x, top, x - 5, top + 5);
        Line(x, top, x + 5, top + 5);
    }
    void LeftTick(double h) { Line(-3, h, 3, h); }
    void RightTick(double h) { Line(197, h, 203, h); }
    void SpanTicks(double h) {
        for (int x = 50; x <= 200; x += 50) Line(x, h - 3, x, h + 3);
    }
    // 4-pixel pieces every 8 pixels from (x0, y0) while the offset along x stays below `length`.
    void SlopedDashes(double x0, double y0, double slope, double length);
};

// The pieces of a dashed line as Plot::SlopedDashes draws them, each as visit(x1, y1, x2, y2).
template <class Visit>
void ForEachDash(const Plot& p, double x0, double y0, double slope, double length,
                 const Visit& visit) {
    if (!p.Drawable(length) || !p.Drawable(slope)) return;
    for (double off = 0; off < length; off += 8) {
        visit(x0 + off, y0 + off * slope, x0 + off + 4, y0 + (off + 4) * slope);
    }
}

void Plot::SlopedDashes(double x0, double y0, double slope, double length) {
    ForEachDash(*this, x0, y0, slope, length,
                [&](double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2); });
}

double Fraction(double percent) { return percent * 0.01; }

// The trapezoids of a wing as the plots see them: outer bounds in fractions of b/2 and the
// quarter-chord line x25 [m] over the span.
struct Trapezoids {
    double length[4] = {0, 0, 0, 0};  // 1..3, fractions of b/2
    double bound[4] = {0, 0, 0, 0};   // 0..3
    double slope[4] = {0, 0, 0, 0};   // tan of the quarter-chord sweeps, 1..3
    double halfSpan = 0;

    Trapezoids(const double* lengths, const double* quarterChordSweep, double b) : halfSpan(b / 2) {
        for (int m = 1; m <= 3; ++m) {
            length[m] = lengths[m];
            bound[m] = bound[m - 1] + lengths[m];
            slope[m] = std::tan(quarterChordSweep[m]);
        }
    }
    // Quarter-chord position [m] at the fraction f of b/2.
    double X25(double f) const {
        double x = 0;
        for (int m = 1; m <= 3; ++m) {
            const double along = std::fmin(std::fmax(f - bound[m - 1], 0.0), length[m]);
            x += along * halfSpan * slope[m];
        }
        return x;
    }
    // The trapezoid of positive length that holds the fraction f (as the solver assigns its
    // stations); 0 when none has a length.
    int Of(double f) const {
        int last = 0;
        for (int m = 1; m <= 3; ++m) {
            if (!(length[m] > 0.0)) continue;
            if (f <= bound[m]) return m;
            last = m;
        }
        return last;
    }
};

constexpr const char* kFlowText = "Str\xc3\xb6mungsrichtung";

// The wing of the plan form as its lines see it: the trapezoids, the section chords (A..D), the
// chordwise factor, the pixels per metre along the chord (the span's 200 per b/2 times that
// factor) and the leading-edge sweeps of the trapezoids (1..3, radians).
struct PlanformWing {
    const Trapezoids& t;
    double chords[4];
    double fit;
    double scale;
    double sweep[4];

    double Le(double f, double c) const { return (t.X25(f) - c / 4.0) * scale; }
    double Te(double f, double c) const { return (t.X25(f) + 0.75 * c) * scale; }
    bool Swept(int m) const { return sweep[m] > 0.0 || sweep[m] < 0.0; }
    // Whether trapezoid m shows its sweep angle: swept, and for BC and CD of positive length.
    bool ShowsSweep(int m) const { return Swept(m) && (m == 1 || t.length[m] != 0.0); }
};

// The slice that shows a trapezoid's leading-edge sweep: centred at the leading edge of its inner
// section, of half its span length as radius, from 5 degrees before the horizontal to 5 degrees
// beyond the leading edge as drawn, which the chordwise factor flattens. Angles are measured from
// +x towards +y.
struct SweepSlice {
    double xv, yv, r, low, high;

    double X(double angle) const { return xv + r * std::cos(angle); }
    double Y(double angle) const { return yv + r * std::sin(angle); }
};

SweepSlice SliceOf(const PlanformWing& w, int m) {
    const double start = w.t.bound[m - 1];
    const double sweep = w.sweep[m];
    const double drawn = std::atan(w.fit * std::tan(sweep));
    const bool back = sweep > 0;
    return {start * 200.0, w.Le(start, w.chords[m - 1]), w.t.length[m] * 100.0,
            back ? -5.0 * kDeg : drawn - 5.0 * kDeg, back ? drawn + 5.0 * kDeg : 5.0 * kDeg};
}

// The pixels a text keeps from the canvas's edge and from any line.
constexpr int kGap = 2;
// Where the chord axis's numbers end: a gap before its ticks (x = -3) and arrow head (x = -5).
constexpr int kLeftEnd = -8;

// Where the marks of the plan form's handles stay: the canvas's rows below the unshifted origin
// (55 below its top), with room for the mark.
constexpr double kChordMarkTop = -53.0;
constexpr double kChordMarkBottom = 113.0;

double Within(double row, double top, double bottom) {
    if (std::isnan(row)) return row;
    return std::fmin(std::fmax(row, top), bottom);
}

// Which of the chord handles of B, C and D the plan form has: C none where B is the tip, D none
// where CD has no length.
std::array<bool, 3> ChordMarksDrawn(const Trapezoids& t) {
    const bool onlyB = t.length[1] == 1.0;
    return {true, !onlyB, !onlyB && t.length[3] != 0.0};
}

struct MarkCorner {
    double x = 0.0;
    double y = 0.0;
};

// The top left corners of the 4 x 4 marks of the chord handles at the trailing edges of B, C and
// D, on their rows `te` (kept on the canvas), B's a row higher than the others'; NaN for a handle
// the plan form has not.
std::array<MarkCorner, 3> ChordMarks(const Trapezoids& t, const std::array<double, 3>& te) {
    const double none = std::numeric_limits<double>::quiet_NaN();
    const std::array<bool, 3> drawn = ChordMarksDrawn(t);
    std::array<MarkCorner, 3> marks{};
    for (size_t k = 0; k < 3; ++k) {
        marks[k] = drawn[k] ? MarkCorner{200.0 * t.bound[k + 1] - 2, te[k] - (k == 0 ? 1 : 2)}
                            : MarkCorner{none, none};
    }
    return marks;
}

// The lower end of the chord axis: 90 below the origin, or above the canvas's bottom where the
// origin moved down.
double ChordAxisBottom(int shift) { return std::fmin(90.0, kEtlPlanformBottom - shift); }

// The rows of the chord axis's ticks, in the order in which they claim a number: "0" at the root
// leading edge (-q), the root chord's (3 q), then q, 0 and 2 q.
std::array<double, 5> ChordTicks(double q) { return {-q, 3 * q, q, 0, 2 * q}; }

// Which of the chord axis's ticks carry a number: each that keeps a gap from the one drawn
// before, below the caption at the canvas's top and above the axis's arrow head.
std::array<bool, 5> ChordNumbersShown(Plot& p, double q, int shift) {
    const std::array<double, 5> ticks = ChordTicks(q);
    const double height = p.TextSize("0").height;
    const double caption = -55.0 - shift;
    std::array<bool, 5> shown{};
    std::vector<double> drawn;
    for (int k = 0; k < 5; ++k) {
        if (!p.Drawable(ticks[k]) || std::fabs(ticks[k]) > 1000.0) continue;
        bool clear = ticks[k] - height / 2 >= caption + height + kGap &&
                     ticks[k] + height / 2 <= ChordAxisBottom(shift) - 5;
        for (double row : drawn) clear = clear && std::fabs(ticks[k] - row) >= height + kGap;
        if (!clear) continue;
        drawn.push_back(ticks[k]);
        shown[static_cast<size_t>(k)] = true;
    }
    return shown;
}

// The plan form's texts of its axes: the chord axis's numbers at their ticks (the distance from
// the root leading edge, for a root chord that reaches q pixels ahead of the quarter-chord point:
// "0" at -q, then a quarter of the root chord a tick, one form), each where it keeps a gap from
// the one drawn before, "0" and the root chord's first; the chord axis's caption at the canvas's
// top (`shift`: rows by which the origin moved down), and the span axis's labels under its ticks.
void PlanformAxisTexts(Plot& p, double span, double cA, double q, int shift) {
    const std::array<double, 5> ticks = ChordTicks(q);
    std::vector<double> values;
    for (int k = 1; k <= 4; ++k) values.push_back(cA * k / 4.0);
    const luvo::PlotRect area = p.Area();
    const luvo::TextWidth width = luvo::PlotTextWidth(p);
    const std::vector<std::string> texts =
        luvo::FitAxisNumbers("%2.2f", values, kLeftEnd - (area.x + kGap), width);
    const std::string* labels[5] = {nullptr, &texts[3], &texts[1], &texts[0], &texts[2]};
    const double caption = -55.0 - shift;
    const std::array<bool, 5> shown = ChordNumbersShown(p, q, shift);
    for (int k = 0; k < 5; ++k) {
        if (!shown[static_cast<size_t>(k)]) continue;
        const std::string& text = labels[k] != nullptr ? *labels[k] : std::string("0");
        const luvo::PlotSize size = p.TextSize(text);
        p.TickText(text, kLeftEnd - size.width, ticks[k] - (size.height + 1) / 2, 0, ticks[k],
                   false);
    }
    p.Text("Profiltiefe [m]", -40, caption);
    if (!p.Drawable(q) || std::fabs(q) > 1000.0) return;
    luvo::DrawSpanLabels(p, span, -q, 100, 200);
    luvo::DrawSpanAxisName(p, -q);
}

// The rows of a wing's leading and trailing edges at the chordwise factor 1, relative to the
// root's quarter-chord point: the highest leading edge (0 or above) and the trailing edges of the
// sections A..D. The outline is straight between the sections, so its extremes lie at sections.
struct WingRows {
    double top = 0.0;
    double le[4] = {0.0, 0.0, 0.0, 0.0};
    double te[4] = {0.0, 0.0, 0.0, 0.0};
    double column[4] = {0.0, 0.0, 0.0, 0.0};
};

// The highest row a leading edge may take in a column: under the title, and under the flow
// direction's name in the columns that name stands over (the outer half of the span).
double TopAt(double column) {
    return column >= kEtlFlowTextLeft ? kEtlFlowTextClear : kEtlPlanformTop;
}

// Pixels the origin must move down for the leading edges at this chordwise factor to keep below
// their columns' tops (0 or less: none).
double ShiftNeeded(const WingRows& r, double k) {
    double shift = 0.0;
    for (int i = 0; i <= 3; ++i) shift = std::fmax(shift, TopAt(r.column[i]) - k * r.le[i]);
    return shift;
}

WingRows RowsOf(const Trapezoids& t, const double (&chords)[4]) {
    const double perMetre = 200.0 / t.halfSpan;
    WingRows r;
    for (int k = 0; k <= 3; ++k) {
        const double x25 = t.X25(t.bound[k]);
        r.le[k] = (x25 - 0.25 * chords[k]) * perMetre;
        r.top = std::fmin(r.top, r.le[k]);
        r.te[k] = (x25 + 0.75 * chords[k]) * perMetre;
        r.column[k] = t.bound[k] * 200.0;
    }
    return r;
}

// The lowest row of a section's trailing edge: the plan form's bottom, and for the root a few
// rows above it, where the chord axis's label of the root chord, centred on it, still fits.
double BottomOf(int section) { return kEtlPlanformBottom - (section == 0 ? 7.0 : 0.0); }

WingRows RowsOf(const EtlAnalysisInputs& in) {
    const EtlSolver::TrapezoidArray sweeps = EtlSolver::TrapezoidQuarterChordSweeps(
        in.span, in.sweep1, in.sweep2, in.sweep3, in.lengthAB, in.lengthBC, in.lengthCD, in.chordA,
        in.chordB, in.chordC, in.chordD);
    const double lengths[4] = {0.0, Fraction(in.lengthAB), Fraction(in.lengthBC),
                               Fraction(in.lengthCD)};
    const double chords[4] = {in.chordA, in.chordB, in.chordC, in.chordD};
    return RowsOf(Trapezoids(lengths, sweeps.data(), in.span), chords);
}

// The chordwise factor of a wing with these rows: 1 where it fits between the title and the
// canvas's bottom as it is. A trailing edge below the bottom shrinks the chord direction until it
// fits; a leading edge swept forward above the title moves the origin down (EtlPlanformShift),
// and the chord direction shrinks only as far as the whole wing needs to fit between the two.
double ChordwiseFactor(const WingRows& r) {
    double k = 1.0;
    for (int i = 0; i <= 3; ++i) {
        if (r.te[i] > BottomOf(i)) k = std::fmin(k, BottomOf(i) / r.te[i]);
    }
    if (ShiftNeeded(r, k) > 0.0) {
        // Moved down until the leading edge that needs it most stands at its column's top: each
        // trailing edge then lies k (te - le) below that top.
        k = 1.0;
        for (int j = 0; j <= 3; ++j) {
            for (int i = 0; i <= 3; ++i) {
                const double below = r.te[i] - r.le[j];
                const double room = BottomOf(i) - TopAt(r.column[j]);
                if (below > room) k = std::fmin(k, room / below);
            }
        }
    }
    return std::isfinite(k) && k > 0.0 ? k : 1.0;
}

int ShiftFor(const WingRows& r, double chordwise) {
    const double shift = std::ceil(ShiftNeeded(r, chordwise));
    if (!std::isfinite(shift) || shift <= 0.0) return 0;
    return static_cast<int>(std::fmin(shift, kEtlPlanformBottom - kEtlPlanformTop));
}

// A sweep angle's label beside its arc: its own place and a short ranked list of further ones,
// which the placer tries in turn (each as given or moved by half a letter or a letter, within a
// letter's height of the arc); where none is free the label is left out, as any place would
// stand on the wing's lines, a number or another label and name the wrong thing.
// A sweep back (the arc runs below the reference, in front of the wing): over the reference
// right of the arc, over it inside the arc's span, under the leading edge left of the arc's far
// end, under the reference right of the arc, left of the vertex over the reference.
// A sweep forward (the arc runs above the reference): under the reference inside the wing,
// ending a gap before the tip's chord line (column `tip`); over the leading edge left of the
// arc's far end, outside the wing; over the reference right of the arc; left of the vertex over
// the reference (for the root, left of the chord axis, where its numbers leave room).
void SweepLabel(Plot& p, const std::string& text, const SweepSlice& a, int m, bool back,
                double tip) {
    const luvo::PlotSize size = p.TextSize(text);
    double left = a.xv, top = a.yv, right = a.xv, bottom = a.yv;
    // The arc passes the reference's direction (angle 0), its rightmost point.
    for (double angle : {a.low, a.high, 0.5 * (a.low + a.high), 0.0}) {
        left = std::fmin(left, a.X(angle));
        right = std::fmax(right, a.X(angle));
        top = std::fmin(top, a.Y(angle));
        bottom = std::fmax(bottom, a.Y(angle));
    }
    if (!p.Drawable(left) || !p.Drawable(top) || !p.Drawable(right) || !p.Drawable(bottom)) {
        return;
    }
    // Every pixel the arc's slice may take, above the origin too.
    const int arcLeft = static_cast<int>(std::floor(left));
    const int arcTop = static_cast<int>(std::floor(top));
    const luvo::PlotRect arc{arcLeft, arcTop, static_cast<int>(std::ceil(right)) - arcLeft + 1,
                             static_cast<int>(std::ceil(bottom)) - arcTop + 1};
    const double near = 1 + kGap;  // from a line to a text beside it
    const double w = size.width, h = size.height;
    // Moved in from the canvas's right edge.
    const double rightmost = luvo::PlotTextLayout::Inner(p.Area()).Right() - w;
    // The arc's end at the reference and its end beyond the leading edge.
    const double refEnd = back ? a.low : a.high;
    const double farEnd = back ? a.high : a.low;
    const double overReference = a.yv - near - h;
    // The rows a text keeps from the reference: for the root, the span axis, beyond its ticks (3
    // pixels).
    const double tick = m == 1 ? 3.0 : 1.0;
    std::vector<std::pair<double, double>> ranked;
    // Its own place a pixel farther off the arc: the device smooths the arc's sloped pieces into
    // the pixels beside them.
    double x = std::fmin(right + near + 1, rightmost);
    if (back) {
        ranked.push_back({x, overReference});
        // Over the reference inside the arc's span: over the slice's radius, which rises to the
        // arc's end, and for the root over the span axis's ticks.
        ranked.push_back(
            {a.X(refEnd) - near - w, std::fmin(a.Y(refEnd) - near, a.yv - tick - kGap) - h});
        // Under the leading edge, left of the arc's far end.
        ranked.push_back({a.X(farEnd) - near - w, a.Y(farEnd) + near});
    } else {
        x = std::fmin(x, tip - 2 - kGap - w);
        if (x >= a.xv) ranked.push_back({x, a.yv + 3 + near});
        // Over the leading edge, left of the arc's far end.
        ranked.push_back({a.X(farEnd) - near - w, a.Y(farEnd) - near - h});
    }
    // Right of the arc in the wedge's opening, between the reference (and for the root the span
    // axis's ticks) and the leading edge.
    ranked.push_back({a.X(refEnd) + near, back ? a.yv + tick + kGap : a.yv - tick - kGap - h});
    ranked.push_back({a.xv - near - w, overReference});
    std::vector<luvo::PlotPoint> places;
    for (const auto& [px, py] : ranked) {
        const double atX = std::fmin(px, rightmost);
        if (!p.Drawable(atX) || !p.Drawable(py)) continue;
        places.push_back({static_cast<int>(atX), static_cast<int>(py)});
    }
    if (places.empty()) return;
    const luvo::PlotPoint own = places.front();
    places.erase(places.begin());
    p.BesideText(text, own.x, own.y, arc, places);
}

}  // namespace

double EtlPlanformChordwiseFactor(const EtlAnalysisInputs& in) {
    return ChordwiseFactor(RowsOf(in));
}

int EtlPlanformShift(const EtlAnalysisInputs& in, double chordwise) {
    const WingRows rows = RowsOf(in);
    return ShiftFor(rows, luvo::HeldScaleOr(chordwise, ChordwiseFactor(rows)));
}

void EtlPaintPlanform(luvo::PlotPainter& painter, const EtlSolver& s, const PlotText& title,
                      double chordwise) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::EtlPlanform);
    Plot p(placing);
    const double h = s.span / 2.0;
    const Trapezoids t(s.sectionLength.data(), s.trapezoidQuarterChordSweep.data(), s.span);
    const double sections[4] = {s.sectionChord[0], s.sectionChord[1], s.sectionChord[2],
                                s.sectionChord[3]};
    const WingRows rows = RowsOf(t, sections);
    const double fit = luvo::HeldScaleOr(chordwise, ChordwiseFactor(rows));
    const int shift = ShiftFor(rows, fit);
    const double scale = fit * 200.0 / h;  // pixels per metre along the chord
    const double cA = s.sectionChord[0];
    const double q = fit * cA * 50.0 / h;
    const double axisBottom = ChordAxisBottom(shift);

    p.Origin(kEtlPlanformOrigin.x, kEtlPlanformOrigin.y + shift);
    const luvo::PlotRect titleBox = placing.KeepTitle(title);
    p.Pen(PlotPen::StockBlack());
    p.Line(0, -40, 0, axisBottom);
    p.Line(0, axisBottom, -5, axisBottom - 5);
    p.Line(0, axisBottom, 5, axisBottom - 5);
    p.Line(-3, -q, 215, -q);
    p.Line(215, -q, 210, -q - 5);
    p.Line(215, -q, 210, 5 - q);
    for (int k = -1; k <= 3; ++k) p.LeftTick(k * q);
    p.SpanTicks(-q);

    p.SmallFont();
    const PlanformWing wing{t,
                            {sections[0], sections[1], sections[2], sections[3]},
                            fit,
                            scale,
                            {0.0, s.trapezoidLeadingEdgeSweep[1], s.trapezoidLeadingEdgeSweep[2],
                             s.trapezoidLeadingEdgeSweep[3]}};
    // The flow arrow belongs to the canvas: it stays at its top whatever the wing's place; its
    // name left of it.
    const double arrowTop = -55.0 - shift;
    const luvo::PlotRect arrowBox{195, static_cast<int>(arrowTop), 31, 17};
    // Its name ends a gap left of the arrow's head however the sideslip turns it (30 degrees at
    // most), in the row under the window's title.
    const luvo::PlotSize flowSize = p.TextSize(kFlowText);
    const double titleBottom = titleBox.height == 0 ? arrowTop : titleBox.Bottom();
    const luvo::PlotRect flowBox{199 - 1 - kGap - flowSize.width,
                                 static_cast<int>(titleBottom) + kGap + 1, flowSize.width,
                                 flowSize.height};
    PlanformAxisTexts(p, s.span, cA, q, shift);

    // The wing's lines stay below the title row.
    const luvo::PlotRect area = p.Area();
    const double top = kEtlPlanformTop - shift;
    p.ClipTo(area.x, top, area.Right() - 1, area.Bottom() - 1);

    // Quarter-chord line, trapezoid by trapezoid.
    p.Pen(PlotPen::Axis());
    for (int m = 1; m <= 3; ++m) {
        p.SlopedDashes(t.bound[m - 1] * 200.0, t.X25(t.bound[m - 1]) * scale, fit * t.slope[m],
                       t.length[m] * 200.0);
    }

    // Outline: leading edge a quarter chord ahead of the quarter-chord line, trailing edge three
    // quarters behind it.
    auto fractionOf = [&](int k) { return s.y[k] / h; };
    auto le = [&](double f, double c) { return (t.X25(f) - c / 4.0) * scale; };
    auto te = [&](double f, double c) { return (t.X25(f) + 0.75 * c) * scale; };
    auto join = [&](double f0, double c0, double f1, double c1) {
        p.Line(f0 * 200.0, le(f0, c0), f1 * 200.0, le(f1, c1));
        p.Line(f0 * 200.0, te(f0, c0), f1 * 200.0, te(f1, c1));
    };
    p.Pen(PlotPen::Grey());
    for (int k = EtlSolver::kRoot; k >= 1; --k) {
        const int m = t.Of(fractionOf(k));
        if (m != 0 && m == t.Of(fractionOf(k - 1))) {
            join(fractionOf(k), s.chord[k], fractionOf(k - 1), s.chord[k - 1]);
        }
    }
    // At an edge between two trapezoids of positive length, their last and first stations meet
    // the edge's own section.
    int inner = 0;
    for (int m = 1; m <= 3; ++m) {
        if (!(t.length[m] > 0.0)) continue;
        if (inner != 0) {
            const double edge = t.bound[inner];
            const double c = s.sectionChord[inner];
            int outerOfInner = -1;
            int innerOfOuter = -1;
            for (int k = EtlSolver::kRoot; k >= 0; --k) {
                const int of = t.Of(fractionOf(k));
                if (of == inner) outerOfInner = k;
                if (of == m && innerOfOuter < 0) innerOfOuter = k;
            }
            if (outerOfInner >= 0) {
                if (inner == 1) p.Pen(PlotPen::Axis());
                join(fractionOf(outerOfInner), s.chord[outerOfInner], edge, c);
                p.Pen(PlotPen::Grey());
            }
            if (innerOfOuter >= 0) join(edge, c, fractionOf(innerOfOuter), s.chord[innerOfOuter]);
        }
        inner = m;
    }
    if (inner != 0) {
        const double tip = t.bound[inner];
        const double c = s.sectionChord[inner];
        p.Line(tip * 200.0, le(tip, c), tip * 200.0, te(tip, c));
    }

    p.Unclip();

    // Flow direction.
    const double beta = s.sideslip;
    p.Pen(PlotPen::StockRed());
    p.BesideText(kFlowText, flowBox.x, flowBox.y, arrowBox);
    for (double y = arrowTop; y <= arrowTop + 12.0; y += 4) p.Line(210, y, 210, y + 2);
    const double xe = 210.0 + 15.0 * std::sin(-beta);
    const double ye = arrowTop + 15.0 * std::cos(-beta);
    p.Line(210, arrowTop, xe, ye);
    p.Line(xe, ye, xe + 11.3 * std::cos(EtlPi / 4 - beta), ye - 11.3 * std::sin(EtlPi / 4 - beta));
    p.Line(xe, ye, xe - 11.3 * std::cos(EtlPi / 4 + beta), ye - 11.3 * std::sin(EtlPi / 4 + beta));

    // Sweep angles at the leading edge of each swept trapezoid, from a horizontal reference.
    static const char* const kLabels[4] = {"", "phi_VK1", "phi_VK2", "phi_VK3"};
    const double tipColumn = 200.0 * t.bound[inner];
    for (int m = 1; m <= 3; ++m) {
        if (!wing.ShowsSweep(m)) continue;
        const SweepSlice a = SliceOf(wing, m);
        p.ClipTo(area.x, top, area.Right() - 1, area.Bottom() - 1);
        if (m > 1) {
            const double reach = (m == 2 ? t.length[2] : 1.0 - t.length[1] - t.length[2]) * 200.0;
            p.SlopedDashes(a.xv, a.yv, 0.0, 0.75 * reach);
        }
        // The arc runs counter-clockwise on screen from the larger angle to the smaller.
        p.Pen(PlotPen::Red());
        p.Arc(a.X(a.high), a.Y(a.high), a.X(a.low), a.Y(a.low), a.xv, a.yv);
        p.Unclip();
        p.Pen(PlotPen::StockRed());
        SweepLabel(p, kLabels[m], a, m, wing.sweep[m] > 0.0, tipColumn);
    }
    p.Pen(PlotPen::Axis());
    p.Pen(PlotPen::StockBlack());
}

namespace {

// The inputs of the plan form as the handle routines take them: the rest of the window's fields
// plays no part in it.
EtlAnalysisInputs PlanformInputs(double b, double lAB, double lBC, double lCD, double cA, double cB,
                                 double cC, double cD, double phiVK1, double phiVK2,
                                 double phiVK3) {
    return {b, 0.0, 0.0, phiVK1, phiVK2, phiVK3, lAB, lBC, lCD, cA, cB, cC, cD, 0.0, 0.0, 0.0, 0.0};
}

}  // namespace

namespace {

// The rows of the trailing edges of B, C and D on the plan form, wherever they lie.
std::array<double, 3> TrailingEdgeRows(double b, double lAB, double lBC, double lCD, double cA,
                                       double cB, double cC, double cD, double phiVK1,
                                       double phiVK2, double phiVK3, double chordwise) {
    const double h = b / 2.0;
    const EtlSolver::TrapezoidArray sweeps = EtlSolver::TrapezoidQuarterChordSweeps(
        b, phiVK1, phiVK2, phiVK3, lAB, lBC, lCD, cA, cB, cC, cD);
    const double lengths[4] = {0.0, Fraction(lAB), Fraction(lBC), Fraction(lCD)};
    const Trapezoids t(lengths, sweeps.data(), b);
    const double chords[3] = {cB, cC, cD};
    std::array<double, 3> rows{};
    for (int k = 0; k < 3; ++k) {
        rows[static_cast<size_t>(k)] =
            chordwise * (t.X25(t.bound[k + 1]) + 0.75 * chords[k]) * 200.0 / h;
    }
    return rows;
}

}  // namespace

std::array<double, 3> EtlChordMarkRows(double b, double lAB, double lBC, double lCD, double cA,
                                       double cB, double cC, double cD, double phiVK1,
                                       double phiVK2, double phiVK3, double chordwise) {
    std::array<double, 3> rows =
        TrailingEdgeRows(b, lAB, lBC, lCD, cA, cB, cC, cD, phiVK1, phiVK2, phiVK3, chordwise);
    const int shift = EtlPlanformShift(
        PlanformInputs(b, lAB, lBC, lCD, cA, cB, cC, cD, phiVK1, phiVK2, phiVK3), chordwise);
    for (double& row : rows) row = Within(row, kChordMarkTop - shift, kChordMarkBottom - shift);
    return rows;
}

std::array<double, 3> EtlChordsForRow(const EtlAnalysisInputs& in, luvo::DragHandles held, double y,
                                      double chordwise) {
    // The trailing edges move in proportion to the held chords: two wings give the rate.
    auto rowsWith = [&](double c) {
        const bool h[3] = {(held & luvo::DragHandle(0)) != 0, (held & luvo::DragHandle(1)) != 0,
                           (held & luvo::DragHandle(2)) != 0};
        return TrailingEdgeRows(in.span, in.lengthAB, in.lengthBC, in.lengthCD, in.chordA,
                                h[0] ? c : in.chordB, h[1] ? c : in.chordC, h[2] ? c : in.chordD,
                                in.sweep1, in.sweep2, in.sweep3, chordwise);
    };
    const std::array<double, 3> zero = rowsWith(0.0);
    const std::array<double, 3> one = rowsWith(1.0);
    std::array<double, 3> chords{};
    for (size_t k = 0; k < 3; ++k) {
        const double rate = one[k] - zero[k];  // pixels per metre
        const bool moves = (held & luvo::DragHandle(static_cast<int>(k))) != 0 &&
                           std::isfinite(rate) && rate > 0.0;
        chords[k] = moves ? (y - zero[k]) / rate : std::numeric_limits<double>::quiet_NaN();
    }
    return chords;
}

double EtlTwistMarkRow(double relativeAngle, double step) {
    return luvo::TwistHandleRow(relativeAngle, step);
}

std::array<luvo::PlotRect, 3> EtlPaintChordHandles(luvo::PlotPainter& painter, double b, double lAB,
                                                   double lBC, double lCD, double cA, double cB,
                                                   double cC, double cD, double phiVK1,
                                                   double phiVK2, double phiVK3, double chordwise) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::EtlChordHandles);
    Plot p(placing);
    const double h = b / 2.0;
    const EtlAnalysisInputs in =
        PlanformInputs(b, lAB, lBC, lCD, cA, cB, cC, cD, phiVK1, phiVK2, phiVK3);
    const double fit = luvo::HeldScaleOr(chordwise, EtlPlanformChordwiseFactor(in));
    p.Origin(kEtlPlanformOrigin.x, kEtlPlanformOrigin.y + EtlPlanformShift(in, fit));
    const EtlSolver::TrapezoidArray sweeps = EtlSolver::TrapezoidQuarterChordSweeps(
        b, phiVK1, phiVK2, phiVK3, lAB, lBC, lCD, cA, cB, cC, cD);
    const double lengths[4] = {0.0, Fraction(lAB), Fraction(lBC), Fraction(lCD)};
    const Trapezoids t(lengths, sweeps.data(), b);
    const double xB = 200.0 * t.bound[1];
    const double xC = 200.0 * t.bound[2];
    const double xD = 200.0 * t.bound[3];
    // The trailing edges of the sections, kept on the canvas.
    const std::array<double, 3> te =
        EtlChordMarkRows(b, lAB, lBC, lCD, cA, cB, cC, cD, phiVK1, phiVK2, phiVK3, fit);
    const double teB = te[0];
    const double teC = te[1];
    const double teD = te[2];

    p.Pen(PlotPen::Grey());
    std::array<luvo::PlotRect, 3> boxes{};
    const std::array<MarkCorner, 3> marks = ChordMarks(t, te);
    for (size_t k = 0; k < 3; ++k) boxes[k] = luvo::DrawHandle(p, marks[k].x, marks[k].y);

    // The letters below the trailing edge, outside the wing: A beside the chord axis, B, C and D
    // under their marks.
    p.SmallFont();
    const double teA = fit * cA * 150.0 / h;
    const double columns[3] = {xB, xC, xD};
    const double rows[3] = {teB, teC, teD};
    luvo::SectionLetters letters;
    // A is drawn here, not by the section letters: beside the root's trailing edge, under it
    // right of the chord axis, else left of the axis on its row.
    letters.points[0] = {0, std::numeric_limits<double>::quiet_NaN()};
    if (p.Drawable(teA)) {
        const luvo::PlotRect anchor{-2, static_cast<int>(teA) - 2, 4, 4};
        const luvo::PlotSize size = p.TextSize(" A ");
        p.BesideText(" A ", anchor.Right() + 4, anchor.Bottom() + 4, anchor,
                     {{anchor.x - 4 - size.width, static_cast<int>(teA - (size.height + 1) / 2)}});
    }
    for (int k = 0; k < 3; ++k) {
        letters.points[k + 1] = {columns[k], rows[k]};
        letters.handles[k + 1] = boxes[k];
    }
    const std::array<bool, 3> drawn = ChordMarksDrawn(t);
    letters.shown = drawn[2] ? 3 : drawn[1] ? 2 : 1;
    letters.together = lengths[2] == 0.0 && drawn[1];
    letters.tipBeside = false;
    letters.below = true;
    luvo::DrawSectionLetters(p, letters);
    return boxes;
}

luvo::TwistPlotLayout EtlTwistPlotLayout(const PlotText& title) {
    luvo::TwistPlotLayout layout{luvo::PlotRoutine::EtlTwist, luvo::PlotRoutine::EtlTwistHandles,
                                 title};
    layout.captionX = -38;  // the canvas's third column
    layout.rootHandle = false;
    layout.spanLabelsFirst = true;
    return layout;
}

namespace {

// The twist line of the solved wing: the angles of B, C and D relative to the root.
luvo::TwistLine LineOf(const EtlSolver& s) {
    const double aA = s.sectionTwist[0];
    return {s.span,
            aA,
            s.sectionTwist[1] - aA,
            s.sectionTwist[2] - aA,
            s.sectionTwist[3] - aA,
            s.sectionLength[1],
            s.sectionLength[2]};
}

}  // namespace

void EtlPaintTwistPlot(luvo::PlotPainter& painter, const EtlSolver& s, const PlotText& title,
                       double step) {
    luvo::PaintLiftingLineTwist(painter, EtlTwistPlotLayout(title), LineOf(s), step);
}

std::array<luvo::PlotRect, 4> EtlPaintTwistHandles(luvo::PlotPainter& painter, double alphaA,
                                                   double deltaB, double deltaC, double deltaD,
                                                   double lAB, double lBC, double lCD,
                                                   const PlotText& title, double step) {
    return luvo::PaintLiftingLineTwistHandles(
        painter, EtlTwistPlotLayout(title), {alphaA, deltaB, deltaC, deltaD, lAB, lBC, lCD}, step);
}

std::array<luvo::PlotRect, 3> EtlPaintPlanformWithHandles(luvo::PlotPainter& painter,
                                                          const EtlSolver& s,
                                                          const EtlAnalysisInputs& in,
                                                          const PlotText& title, double chordwise) {
    luvo::LabelPlacingPainter canvas(painter, luvo::PlotRoutine::EtlPlanform);
    EtlPaintPlanform(canvas, s, title, chordwise);
    return EtlPaintChordHandles(canvas, in.span, in.lengthAB, in.lengthBC, in.lengthCD, in.chordA,
                                in.chordB, in.chordC, in.chordD, in.sweep1, in.sweep2, in.sweep3,
                                chordwise);
}

double EtlTwistStep(double deltaB, double deltaC, double deltaD) {
    return luvo::TwistPlotStep(deltaB, deltaC, deltaD);
}

std::array<luvo::PlotRect, 4> EtlPaintTwistPlotWithHandles(luvo::PlotPainter& painter,
                                                           const EtlSolver& s,
                                                           const EtlAnalysisInputs& in,
                                                           const PlotText& title, double step) {
    luvo::LabelPlacingPainter canvas(painter, luvo::PlotRoutine::EtlTwist);
    EtlPaintTwistPlot(canvas, s, title, step);
    return EtlPaintTwistHandles(canvas, in.angleA, in.angleB, in.angleC, in.angleD, in.lengthAB,
                                in.lengthBC, in.lengthCD, title, step);
}

void EtlPaintCirculationLiftPlot(luvo::PlotPainter& painter, const EtlSolver& s,
                                 const PlotText& title) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::EtlCirculationLift);
    placing.KeepTitle(title);
    Plot p(placing);
    p.Origin(40, 120);
    luvo::PaintCirculationLift(p, s.span, s.y, s.gamma, s.ca, {"%2.4f", -37});
}

void EtlPaintResultsCirculationLiftPlot(luvo::PlotPainter& painter, const EtlSolver& s,
                                        const PlotText& title) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::EtlResultsCirculationLift);
    placing.KeepTitle(title);
    Plot p(placing);
    p.Origin(60, 143);
    luvo::PaintCirculationLift(p, s.span, s.y, s.gamma, s.ca, {"%2.4f", -36});
}
