#include "etl/core/EtlPlotPaint.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/core/CirculationLiftPlot.h"
#include "common/core/NumberText.h"
#include "common/core/PlotTextLayout.h"

using luvo::PlaceText;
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
    void SlopedDashes(double x0, double y0, double slope, double length) {
        if (!Drawable(length) || !Drawable(slope)) return;
        for (double off = 0; off < length; off += 8) {
            Line(x0 + off, y0 + off * slope, x0 + off + 4, y0 + (off + 4) * slope);
        }
    }
};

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

// The lines of the wing that no caption may cover: the leading and trailing edges and the
// quarter-chord line of each trapezoid of positive length, and the tip chord.
void KeepWingLines(luvo::PlotTextLayout& layout, const PlanformWing& w) {
    int outer = 0;
    for (int m = 1; m <= 3; ++m) {
        if (!(w.t.length[m] > 0.0)) continue;
        const double f0 = w.t.bound[m - 1];
        const double f1 = w.t.bound[m];
        const double c0 = w.chords[m - 1];
        const double c1 = w.chords[m];
        layout.KeepSegment(f0 * 200.0, w.Le(f0, c0), f1 * 200.0, w.Le(f1, c1));
        layout.KeepSegment(f0 * 200.0, w.Te(f0, c0), f1 * 200.0, w.Te(f1, c1));
        layout.KeepSegment(f0 * 200.0, w.t.X25(f0) * w.scale, f1 * 200.0, w.t.X25(f1) * w.scale);
        outer = m;
    }
    if (outer != 0) {
        const double tip = w.t.bound[outer];
        const double c = w.chords[outer];
        layout.KeepSegment(tip * 200.0, w.Le(tip, c), tip * 200.0, w.Te(tip, c));
    }
}

// The plan form's texts that stay where they are: the labels of the chord axis, for a root chord
// that reaches q pixels ahead of the quarter-chord point, and the chord axis's caption at the
// canvas's top (`shift`: rows by which the origin moved down). Labels of the chord axis that a
// short root chord would put on each other are left out, "0" and the root chord's last.
std::vector<PlotText> PlanformFixedTexts(Plot& p, double cA, double q, int shift) {
    // The chord axis reads the distance from the root leading edge: "0" at its tick, then a
    // quarter of the root chord per tick.
    std::vector<PlotText> chord = {{"0", -28, -q - 7}};
    for (int k = 0; k < 4; ++k) {
        chord.push_back({luvo::FormatResult("%2.2f", cA * (k + 1) / 4.0), -32, k * q - 7});
    }
    bool shown[5] = {false, false, false, false, false};
    luvo::PlotTextLayout fit(p.Area());
    for (int k : {0, 4, 2, 1, 3}) {
        if (!p.Drawable(chord[k].y)) continue;
        const luvo::PlotSize size = p.TextSize(chord[k].text);
        const luvo::PlotRect box{static_cast<int>(chord[k].x), static_cast<int>(chord[k].y),
                                 size.width, size.height};
        if (!fit.Free({box.x, box.y - 1, box.width, box.height + 2})) continue;
        fit.Keep(box);
        shown[k] = true;
    }
    std::vector<PlotText> t;
    for (int k = 0; k < 5; ++k) {
        if (shown[k]) t.push_back(chord[k]);
    }
    t.push_back({"Profiltiefe [m]", -40, -55.0 - shift});
    return t;
}

// Where the plan form's movable texts went: the span axis's labels (b/4, b/2, "y"), the flow
// direction's name and the sweep labels of the swept trapezoids (1..3).
struct PlanformLabels {
    luvo::PlotRect span[3];
    bool spanShown = false;
    luvo::PlotRect flow;
    luvo::PlotRect sweep[4] = {};
    bool shown[4] = {false, false, false, false};
};

// The lower end of the chord axis: 90 below the origin, or above the canvas's bottom where the
// origin moved down.
double ChordAxisBottom(int shift) { return std::fmin(90.0, kEtlPlanformBottom - shift); }

// The plan form's canvas with its axes, ticks, fixed texts, flow arrow and the window's title
// kept, then the span axis's labels, the flow direction's name and the sweep labels placed, each
// at the free place nearest to its own and clear of the wing's lines and the sweep angles;
// `shift`: rows by which the origin moved down from 55, which the texts that belong to the
// canvas (title, flow direction, chord axis caption) undo.
luvo::PlotTextLayout PlanformLayout(Plot& p, double span, const PlanformWing& wing,
                                    const PlotText& title, PlanformLabels& out, int shift) {
    const double cA = wing.chords[0];
    const double q = wing.scale * cA / 4.0;
    luvo::PlotTextLayout layout(p.Area());
    const double bottom = ChordAxisBottom(shift);
    layout.KeepLine(0, -40, 0, static_cast<int>(bottom));
    layout.Keep({-5, static_cast<int>(bottom) - 5, 11, 6});
    if (p.Drawable(q) && std::fabs(q) < 1000) {
        const int axis = static_cast<int>(-q);
        layout.KeepLine(-3, axis, 215, axis);
        layout.Keep({210, axis - 5, 6, 11});
        for (int k = -1; k <= 3; ++k) {
            const int tick = static_cast<int>(k * q);
            layout.KeepLine(-3, tick, 3, tick);
        }
        for (int x = 50; x <= 200; x += 50) layout.KeepLine(x, axis - 3, x, axis + 3);
    }
    luvo::KeepTexts(p, layout, PlanformFixedTexts(p, cA, q, shift));
    if (!title.text.empty()) {
        luvo::KeepTexts(p, layout, {{title.text, title.x - 50, title.y - 55 - shift}});
    }
    // The flow arrow with its dashed reference, turned by up to 30 degrees of sideslip.
    layout.Keep({194, -55 - shift, 33, 17});

    // The captions keep clear of the wing's lines and of the sweep angles with their dashed
    // references as well; the handles' letters, placed later beside their marks on the outline,
    // only of the captions.
    luvo::PlotTextLayout captions = layout;
    KeepWingLines(captions, wing);
    for (int m = 1; m <= 3; ++m) {
        if (!wing.ShowsSweep(m)) continue;
        const SweepSlice a = SliceOf(wing, m);
        captions.KeepSegment(a.xv, a.yv, a.X(a.low), a.Y(a.low));
        captions.KeepSegment(a.xv, a.yv, a.X(a.high), a.Y(a.high));
        constexpr int kPieces = 12;
        for (int i = 0; i < kPieces; ++i) {
            const double from = a.low + (a.high - a.low) * i / kPieces;
            const double to = a.low + (a.high - a.low) * (i + 1) / kPieces;
            captions.KeepSegment(a.X(from), a.Y(from), a.X(to), a.Y(to));
        }
    }
    for (int m = 2; m <= 3; ++m) {
        if (!wing.Swept(m) || wing.t.length[m] == 0.0) continue;
        const double xv = wing.t.bound[m - 1] * 200.0;
        const double yv = wing.Le(wing.t.bound[m - 1], wing.chords[m - 1]);
        const double reach =
            (m == 2 ? wing.t.length[2] : 1.0 - wing.t.length[1] - wing.t.length[2]) * 200.0;
        captions.KeepSegment(xv, yv, xv + 0.75 * reach, yv);
    }
    // A caption stands at the free place nearest to its own; where a wing fills the canvas around
    // it, at the free place nearest to the canvas's lower right corner, which a wing that rises
    // towards its tip leaves free.
    auto place = [&](const std::string& text, double x, double y) {
        if (!p.Drawable(x) || !p.Drawable(y)) return luvo::PlotRect{};
        const luvo::PlotSize size = p.TextSize(text);
        const luvo::PlotRect area = luvo::PlotTextLayout::Inner(p.Area());
        const int spots[2][2] = {{static_cast<int>(x), static_cast<int>(y)},
                                 {area.Right() - size.width, area.Bottom() - size.height}};
        luvo::PlotRect box{};
        for (int k = 0; k < 2; ++k) {
            luvo::PlotTextLayout trial = captions;
            const luvo::PlotRect found = trial.Place(size, spots[k][0], spots[k][1]);
            const bool free =
                area.Contains(found) && captions.Free(luvo::PlotTextLayout::Widened(found));
            if (k == 0 || free) box = found;
            if (free) break;
        }
        captions.Keep(luvo::PlotTextLayout::Spaced(box));
        layout.Keep(luvo::PlotTextLayout::Spaced(box));
        return box;
    };
    out.spanShown = p.Drawable(q);
    out.span[0] = place(luvo::FormatResult("%2.1f", span * 0.25), 93, 4 - q);
    out.span[1] = place(luvo::FormatResult("%2.1f", span * 0.5), 185, 4 - q);
    out.span[2] = place("y", 215, 4 - q);
    out.flow = place(kFlowText, 150, -70 - shift);
    static const char* const kLabels[4] = {"", "phi_VK1", "phi_VK2", "phi_VK3"};
    for (int m = 1; m <= 3; ++m) {
        out.shown[m] = wing.ShowsSweep(m);
        if (out.shown[m]) {
            out.sweep[m] =
                place(kLabels[m],
                      static_cast<int>(wing.t.bound[m - 1] * 200.0 + 10.0 * std::cos(5.0 * kDeg)),
                      static_cast<int>(-25.0 * std::sin(5.0 * kDeg) - 35.0));
        }
    }
    return layout;
}

// The rows of a wing's leading and trailing edges at the chordwise factor 1, relative to the
// root's quarter-chord point: the highest leading edge (0 or above) and the trailing edges of the
// sections A..D. The outline is straight between the sections, so its extremes lie at sections.
struct WingRows {
    double top = 0.0;
    double te[4] = {0.0, 0.0, 0.0, 0.0};
};

WingRows RowsOf(const Trapezoids& t, const double (&chords)[4]) {
    const double perMetre = 200.0 / t.halfSpan;
    WingRows r;
    for (int k = 0; k <= 3; ++k) {
        const double x25 = t.X25(t.bound[k]);
        r.top = std::fmin(r.top, (x25 - 0.25 * chords[k]) * perMetre);
        r.te[k] = (x25 + 0.75 * chords[k]) * perMetre;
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
    if (k * r.top < kEtlPlanformTop) {
        // Moved down until the highest leading edge stands at the top: each trailing edge then
        // lies k (te - top) below it.
        k = 1.0;
        for (int i = 0; i <= 3; ++i) {
            const double below = r.te[i] - r.top;
            const double room = BottomOf(i) - kEtlPlanformTop;
            if (below > room) k = std::fmin(k, room / below);
        }
    }
    return std::isfinite(k) && k > 0.0 ? k : 1.0;
}

int ShiftFor(const WingRows& r, double chordwise) {
    const double shift = std::ceil(kEtlPlanformTop - chordwise * r.top);
    if (!std::isfinite(shift) || shift <= 0.0) return 0;
    return static_cast<int>(std::fmin(shift, kEtlPlanformBottom - kEtlPlanformTop));
}

double FactorOrOwn(double given, double own) {
    return std::isfinite(given) && given > 0.0 ? given : own;
}

}  // namespace

double EtlPlanformChordwiseFactor(const EtlAnalysisInputs& in) {
    return ChordwiseFactor(RowsOf(in));
}

int EtlPlanformShift(const EtlAnalysisInputs& in, double chordwise) {
    const WingRows rows = RowsOf(in);
    return ShiftFor(rows, FactorOrOwn(chordwise, ChordwiseFactor(rows)));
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
    const double fit = FactorOrOwn(chordwise, ChordwiseFactor(rows));
    const int shift = ShiftFor(rows, fit);
    const double scale = fit * 200.0 / h;  // pixels per metre along the chord
    const double cA = s.sectionChord[0];
    const double q = fit * cA * 50.0 / h;
    const double axisBottom = ChordAxisBottom(shift);

    p.Origin(50, 55 + shift);
    if (!title.text.empty()) placing.KeepText(title.text, title.x - 50, title.y - 55 - shift);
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
    for (const PlotText& text : PlanformFixedTexts(p, cA, q, shift)) {
        p.Text(text.text, text.x, text.y);
    }
    const PlanformWing wing{t,
                            {sections[0], sections[1], sections[2], sections[3]},
                            fit,
                            scale,
                            {0.0, s.trapezoidLeadingEdgeSweep[1], s.trapezoidLeadingEdgeSweep[2],
                             s.trapezoidLeadingEdgeSweep[3]}};
    PlanformLabels labels;
    PlanformLayout(p, s.span, wing, title, labels, shift);
    const std::string spanTexts[3] = {luvo::FormatResult("%2.1f", s.span * 0.25),
                                      luvo::FormatResult("%2.1f", s.span * 0.5), "y"};
    for (int k = 0; k < 3; ++k) {
        if (labels.spanShown) p.Text(spanTexts[k], labels.span[k].x, labels.span[k].y);
    }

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
    p.Text(kFlowText, labels.flow.x, labels.flow.y);
    // The flow arrow belongs to the canvas: it stays at its top whatever the wing's place.
    const double arrowTop = -55.0 - shift;
    for (double y = arrowTop; y <= arrowTop + 12.0; y += 4) p.Line(210, y, 210, y + 2);
    const double xe = 210.0 + 15.0 * std::sin(-beta);
    const double ye = arrowTop + 15.0 * std::cos(-beta);
    p.Line(210, arrowTop, xe, ye);
    p.Line(xe, ye, xe + 11.3 * std::cos(EtlPi / 4 - beta), ye - 11.3 * std::sin(EtlPi / 4 - beta));
    p.Line(xe, ye, xe - 11.3 * std::cos(EtlPi / 4 + beta), ye - 11.3 * std::sin(EtlPi / 4 + beta));

    // Sweep angles at the leading edge of each swept trapezoid, from a horizontal reference.
    static const char* const kLabels[4] = {"", "phi_VK1", "phi_VK2", "phi_VK3"};
    for (int m = 1; m <= 3; ++m) {
        if (!labels.shown[m]) continue;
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
        p.Text(kLabels[m], labels.sweep[m].x, labels.sweep[m].y);
    }
    p.Pen(PlotPen::Axis());
    p.Pen(PlotPen::StockBlack());
}

namespace {

// Where the marks of the plan form's handles stay: the canvas's rows below the unshifted origin
// (55 below its top), with room for the mark.
constexpr double kChordMarkTop = -53.0;
constexpr double kChordMarkBottom = 113.0;

// The inputs of the plan form as the handle routines take them: the rest of the window's fields
// plays no part in it.
EtlAnalysisInputs PlanformInputs(double b, double lAB, double lBC, double lCD, double cA, double cB,
                                 double cC, double cD, double phiVK1, double phiVK2,
                                 double phiVK3) {
    return {b, 0.0, 0.0, phiVK1, phiVK2, phiVK3, lAB, lBC, lCD, cA, cB, cC, cD, 0.0, 0.0, 0.0, 0.0};
}

double Within(double row, double top, double bottom) {
    if (std::isnan(row)) return row;
    return std::fmin(std::fmax(row, top), bottom);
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

double EtlTwistMarkRow(double relativeAngle) { return Within(-20.0 * relativeAngle, -60.0, 40.0); }

void EtlPaintChordHandles(luvo::PlotPainter& painter, double b, double lAB, double lBC, double lCD,
                          double cA, double cB, double cC, double cD, double phiVK1, double phiVK2,
                          double phiVK3, const PlotText& title, double chordwise) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::EtlChordHandles);
    Plot p(placing);
    const double h = b / 2.0;
    const EtlAnalysisInputs in =
        PlanformInputs(b, lAB, lBC, lCD, cA, cB, cC, cD, phiVK1, phiVK2, phiVK3);
    const double fit = FactorOrOwn(chordwise, EtlPlanformChordwiseFactor(in));
    const int shift = EtlPlanformShift(in, fit);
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

    // The labels keep clear of the plan form's texts and axes and of the handles.
    PlanformLabels planform;
    const PlanformWing wing{t,
                            {cA, cB, cC, cD},
                            fit,
                            fit * 200.0 / h,
                            {0.0, phiVK1 * kDeg, phiVK2 * kDeg, phiVK3 * kDeg}};
    luvo::PlotTextLayout layout = PlanformLayout(p, b, wing, title, planform, shift);
    KeepWingLines(layout, wing);
    const bool onlyB = lengths[1] == 1.0;
    const bool withD = !onlyB && lengths[3] != 0.0;
    auto keepHandle = [&](double x, double y) {
        if (p.Drawable(x) && p.Drawable(y)) {
            layout.Keep({static_cast<int>(x), static_cast<int>(y), 4, 4});
        }
    };
    keepHandle(xB - 2, teB - 1);
    if (!onlyB) keepHandle(xC - 2, teC - 2);
    if (withD) keepHandle(xD - 2, teD - 2);

    p.Pen(PlotPen::Grey());
    PlaceText(p, layout, " A ", 4, fit * cA * 150.0 / h + 3);
    if (onlyB) {
        PlaceText(p, layout, " B ", xB - 2, teB + 1 + 2.0 / h);
        p.Handle(xB - 2, teB - 1);
        return;
    }
    // B and C in one column: their labels move apart to stay readable.
    const bool together = lengths[2] == 0.0;
    PlaceText(p, layout, " B ", together ? xB - 20 : xB - 2, teB + 1 + 2.0 / h);
    PlaceText(p, layout, " C ", together ? xC + 10 : xC - 2, teC + 3);
    if (withD) PlaceText(p, layout, " D ", xD - 2, teD + 3);
    p.Handle(xB - 2, teB - 1);
    p.Handle(xC - 2, teC - 2);
    if (withD) p.Handle(xD - 2, teD - 2);
}

namespace {

// The twist plot's captions and tick labels, the right ones the absolute angles about the root
// angle alphaA, the handle squares B, C and D (tops yB, yC, yD; B and C in the columns xB and
// xC, D at the tip) and the window's title.
luvo::TwistPlotFrame TwistFrame(double span, double alphaA, double xB, double xC, double yB,
                                double yC, double yD, const PlotText& title) {
    luvo::TwistPlotFrame f;
    f.leftAxisBottom = 55;
    f.span = span;
    f.fixed = {{"alfa", -40, -84},
               {"rel              g_y          g_y=0", -22, -81},
               {"[\xc2\xb0] = alfa       - alfa", -8, -84},
               {"alfa", 188, -84},
               {"g", 206, -81},
               {"[\xc2\xb0]", 213, -86}};
    luvo::AddTwistAngleLabels(f, alphaA, -24);
    luvo::AddTwistTitle(f, title);
    luvo::AddTwistHandle(f, xB - 2, yB);
    luvo::AddTwistHandle(f, xC - 2, yC);
    luvo::AddTwistHandle(f, 198, yD);
    return f;
}

}  // namespace

void EtlPaintTwistPlot(luvo::PlotPainter& painter, const EtlSolver& s, const PlotText& title) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::EtlTwist);
    Plot p(placing);
    const double aA = s.sectionTwist[0];
    const double f1 = s.sectionLength[1];
    const double f2 = s.sectionLength[2];
    // 20 pixels per degree relative to the root, upwards.
    const double yB = -20.0 * (s.sectionTwist[1] - aA);
    const double yC = -20.0 * (s.sectionTwist[2] - aA);
    const double yD = -20.0 * (s.sectionTwist[3] - aA);
    p.Origin(45, 90);
    p.Pen(PlotPen::Axis());
    p.UpAxis(0, -70, 55);
    p.UpAxis(200, -70, 45);
    p.Line(-3, 0, 200, 0);
    for (int y = -60; y <= 20; y += 20) p.LeftTick(y);
    for (int y = -60; y <= 40; y += 20) p.RightTick(y);
    p.SpanTicks(0);

    p.SmallFont();
    // The span labels make room for the handles that the handle routine draws at these angles.
    const luvo::TwistPlotFrame frame = TwistFrame(
        s.span, aA, f1 * 200.0, (f1 + f2) * 200.0, EtlTwistMarkRow(s.sectionTwist[1] - aA) - 2,
        EtlTwistMarkRow(s.sectionTwist[2] - aA) - 2, EtlTwistMarkRow(s.sectionTwist[3] - aA) - 2,
        title);
    std::vector<luvo::PlotRect> spanBoxes;
    luvo::TwistPlotLayout(p, frame, spanBoxes);
    const std::vector<std::string> spanTexts = luvo::TwistPlotSpanLabels(s.span);
    for (int k = 0; k < 2; ++k) p.Text(spanTexts[k], spanBoxes[k].x, spanBoxes[k].y);
    luvo::DrawTextPieces(p, frame.fixed);
    for (const PlotText& t : frame.window) placing.KeepText(t.text, t.x, t.y);
    for (const luvo::PlotRect& h : frame.handles) placing.Keep(h);

    // The curve stays in the range of the angle labels.
    p.Pen(PlotPen::Blue());
    p.ClipTo(0, -60, 200, 40);
    p.Line(0, 0, f1 * 200.0, yB);
    p.Line(f1 * 200.0, yB, (f1 + f2) * 200.0, yC);
    p.Line((f1 + f2) * 200.0, yC, 200, yD);
    p.Unclip();
}

void EtlPaintTwistHandles(luvo::PlotPainter& painter, double b, double alphaA, double alphaB,
                          double alphaC, double alphaD, double lAB, double lBC, double lCD,
                          const PlotText& title) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::EtlTwistHandles);
    Plot p(placing);
    const double f1 = Fraction(lAB);
    const double f2 = Fraction(lBC);
    const double f3 = Fraction(lCD);
    const double xB = 200.0 * f1;
    const double xC = 200.0 * (f1 + f2);
    // An angle beyond the handle rows has its mark at their edge, where it can still be picked.
    const double yB = -2.0 + EtlTwistMarkRow(alphaB - alphaA);
    const double yC = -2.0 + EtlTwistMarkRow(alphaC - alphaA);
    const double yD = -2.0 + EtlTwistMarkRow(alphaD - alphaA);

    p.Pen(PlotPen::Blue());
    p.Handle(xB - 2, yB);
    p.Handle(xC - 2, yC);
    p.Handle(198, yD);  // D always stands at the tip
    // Each label clear of the plot's texts, axes and handles.
    std::vector<luvo::PlotRect> spanBoxes;
    luvo::PlotTextLayout layout = luvo::TwistPlotLayout(
        p, TwistFrame(b, alphaA, xB, xC, yB, yC, yD, title), spanBoxes, &placing);
    PlaceText(p, layout, " A ", 5, -15);
    if (f1 == 1.0) {
        PlaceText(p, layout, " B ", xB - 2, yB - 13);
    } else if (f2 == 0.0) {
        PlaceText(p, layout, " B ", xB - 20, yB - 13);
        PlaceText(p, layout, " C ", xC + 10, yC - 13);
        PlaceText(p, layout, " D ", 190, yD - 13);
    } else {
        PlaceText(p, layout, " B ", xB - 2, yB - 13);
        PlaceText(p, layout, " C ", xC - 2, yC - 13);
        if (f3 != 0.0) PlaceText(p, layout, " D ", 190, yD - 13);
    }
}

void EtlPaintCirculationLiftPlot(luvo::PlotPainter& painter, const EtlSolver& s) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::EtlCirculationLift);
    Plot p(placing);
    p.Origin(40, 120);
    luvo::PaintCirculationLift(p, s.span, s.y, s.gamma, s.ca, {"%2.4f", -37});
}

void EtlPaintResultsCirculationLiftPlot(luvo::PlotPainter& painter, const EtlSolver& s) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::EtlResultsCirculationLift);
    Plot p(placing);
    p.Origin(60, 143);
    luvo::PaintCirculationLift(p, s.span, s.y, s.gamma, s.ca, {"%2.4f", -36});
}
