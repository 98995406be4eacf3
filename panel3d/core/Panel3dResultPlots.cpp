#include "panel3d/core/Panel3dResultPlots.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/core/NumberFit.h"
#include "common/core/PlotTextLayout.h"  // LabelPlacingPainter
#include "panel3d/core/Panel3dModel.h"

using luvo::PlotPen;
using luvo::PlotPixels;

namespace {

// Anything further out does not fit the device's 16-bit coordinates.
constexpr double kLimit = 32767;
const double kPi = std::acos(-1.0);

using Series = std::vector<double>;

// The largest magnitude of the finite values, from `start`.
double MaxAbs(double start, std::initializer_list<const Series*> series) {
    double m = start;
    for (const Series* s : series) {
        for (double v : *s) {
            if (std::isfinite(v)) m = std::max(m, std::fabs(v));
        }
    }
    return m;
}

// Element-wise sum, as long as the shorter of the two.
Series Sum(const Series& a, const Series& b) {
    Series out(std::min(a.size(), b.size()));
    for (size_t i = 0; i < out.size(); ++i) out[i] = a[i] + b[i];
    return out;
}

// Segments from point `first` to point `last` (inclusive) at (x * fx, y * fy); nothing on an
// axis without extent, whose scale is not finite.
void Polyline(PlotPixels& px, const Series& x, const Series& y, double fx, double fy, int first,
              int last) {
    if (!std::isfinite(fx) || !std::isfinite(fy)) return;
    last = std::min<int>(last, static_cast<int>(std::min(x.size(), y.size())) - 1);
    for (int i = std::max(first, 0); i < last; ++i) {
        px.Line(x[i] * fx, y[i] * fy, x[i + 1] * fx, y[i + 1] * fy);
    }
}

// A polar: its segments, and a small cross on every point between two failed ones (or at an end
// next to one), which no segment would show.
void PolarLine(PlotPixels& px, const Series& x, const Series& y, double fx, double fy, int last) {
    Polyline(px, x, y, fx, fy, 0, last);
    if (!std::isfinite(fx) || !std::isfinite(fy)) return;
    last = std::min<int>(last, static_cast<int>(std::min(x.size(), y.size())) - 1);
    auto valid = [&](int i) {
        return i >= 0 && i <= last && std::isfinite(x[i]) && std::isfinite(y[i]);
    };
    // A polar of one point has no failed neighbour either.
    if (last < 1) return;
    for (int i = 0; i <= last; ++i) {
        if (!valid(i) || valid(i - 1) || valid(i + 1)) continue;
        const double px0 = x[i] * fx;
        const double py0 = y[i] * fy;
        px.Line(px0 - 2, py0, px0 + 3, py0);
        px.Line(px0, py0 - 2, px0, py0 + 3);
    }
}

// ---- the centred layout: origin (160, 110), x from -120 to 120, value axes at +-120 ----

// The columns the centred plots' numbers keep clear of: the left value axis's ticks start at
// -125, the right axis's end at 125.
constexpr int kLeftTicks = -125;
constexpr int kRightTicks = 125;
constexpr int kGap = luvo::LabelPlacingPainter::kLineGap;

void StartCentred(PlotPixels& px, const char* title) {
    px.SmallFont();
    px.Pen(PlotPen::StockBlack());
    px.Text(title, 70, 10);
    px.Origin(160, 110);
    px.Line(-120, 0, 140, 0);
    px.Line(140, 0, 135, 5);
    px.Line(140, 0, 135, -5);
    px.Line(0, 5, 0, -5);
    px.Line(120, 5, 120, -5);
    px.Line(-120, 80, -120, -80);
    px.Line(-120, -80, -115, -75);
    px.Line(-120, -80, -125, -75);
    for (int y : {-60, 60}) px.Line(-115, y, -125, y);
    for (int y : {-30, 30}) px.Line(-117, y, -123, y);
}

// The x axis of the span plots, labelled as the fraction 2y/b from -1 to 1; its numbers come
// with the curves (luvo::CentredAxisNumbers), clear of the fraction.
void SpanFraction(PlotPixels& px, luvo::PlotPainter& painter) {
    // The fraction as one text: "2y", its bar and "b" under it.
    px.Text("2y", 146, -13);
    painter.TextLine(145, 2, 155, 2);
    px.TextOver("b", 148, 2);
}

// The places of a centred plot's legend, each entry a row: below the x axis from the middle on,
// above it, and the same at the left and right of the middle.
std::vector<luvo::LegendPlace> CentredLegendPlaces(int below, int step) {
    const int above = -78, stepAbove = std::min(step, 16);
    std::vector<luvo::LegendPlace> out;
    for (int left : {-20, -100, 0}) {
        out.push_back({left, below, step});
        out.push_back({left, above, stepAbove});
    }
    // Two columns at the bottom or the top, where one would cross the curves.
    out.push_back({-100, 62, 16, 112});
    out.push_back({-100, above, 16, 112});
    return out;
}

void RightAxis(PlotPixels& px, const char* name) {
    px.Pen(PlotPen::StockBlack());
    px.Line(120, 80, 120, -80);
    px.Line(120, -80, 115, -75);
    px.Line(120, -80, 125, -75);
    for (int y : {-60, 60}) px.Line(115, y, 125, y);
    for (int y : {-30, 30}) px.Line(117, y, 123, y);
    px.Text(name, 102, -100);
}

void RightFrame(PlotPixels& px) {
    px.Pen(PlotPen::StockBlack());
    px.Line(120, 80, 120, -80);
}

// The format "%1.<d>f" of a value axis's numbers; they take more decimals or the exponent form
// where these would not tell them apart (luvo::FitAxisNumbers).
std::string AxisFormat(int decimals) { return "%1." + std::to_string(decimals) + "f"; }

// The numbers left of the centred plots' value axis, each ending before its ticks.
void LeftLabels(PlotPixels& px, int decimals, double max) {
    luvo::NumbersLeftOf(px, AxisFormat(decimals).c_str(),
                        {{max, -152, -69, -120, -60},
                         {0.5 * max, -152, -36, -120, -30},
                         {-max, -152, 55, -120, 60},
                         {-0.5 * max, -152, 22, -120, 30}},
                        kLeftTicks);
}

// The numbers right of the right axis: a circulation of rounding noise against its floor reads
// "1e-5".
void RightLabels(PlotPixels& px, int decimals, double max) {
    luvo::NumbersRightOf(px, AxisFormat(decimals).c_str(),
                         {{max, 132, -69, 120, -60},
                          {0.5 * max, 132, -36, 120, -30},
                          {-max, 135, 55, 120, 60},
                          {-0.5 * max, 135, 22, 120, 30}},
                         kRightTicks);
}

// ---- the speed and power layouts: origin at the left, vh from 0 to 240 ----

// The value axis's ticks reach 5 pixels left of it.
constexpr int kSpeedTicks = -5;

void SpeedXAxis(PlotPixels& px, int unitY) {
    px.Line(0, 0, 260, 0);
    px.Line(260, 0, 255, 5);
    px.Line(260, 0, 255, -5);
    px.Text("vh", 266, -13);
    px.Text("[m/s]", 260, unitY);
    px.Line(120, 5, 120, -5);
    px.Line(240, 5, 240, -5);
}

// The horizontal speeds at their ticks, at height y.
void SpeedXNumbers(PlotPixels& px, double vhMax, double y) {
    luvo::NumbersAlong(px, "%1.2f", {{vhMax, 213, y, 240, 0}, {0.5 * vhMax, 100, y, 120, 0}},
                       kGap + 1, px.Area().Right() - kGap, 60);
}

const char* const kSpeedNames[4] = {"ep", "int", "indu", "xf"};
const PlotPen kModelPens[4] = {PlotPen::StockRed(), PlotPen::StockGreen(), PlotPen::StockCyan(),
                               PlotPen::LightGrey()};

// The legend of the speed, power and thrust polars' first `curves` curves.
std::vector<luvo::LegendLine> ModelLegend(int curves) {
    std::vector<luvo::LegendLine> out;
    for (int c = 0; c < curves; ++c) out.push_back({kModelPens[c], kSpeedNames[c]});
    return out;
}

}  // namespace

void DrawPanel3dSpanLoad(luvo::PlotPainter& painter, const Panel3dSpanSeries& s) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::Panel3dSpanLoad);
    PlotPixels px(placing, kLimit);
    StartCentred(px, "ca, cw und Gamma über Spannweite:");
    px.Text("ca, cw", -140, -100);
    SpanFraction(px, placing);

    const int strips = static_cast<int>(s.stripLift.size());
    // ca and cw share the left axis, whose scale covers both: at zero lift cw sets it.
    const Series cw = Sum(s.cwi, s.cfInt);
    const double caMax = MaxAbs(0.01, {&s.stripLift, &cw});
    const double caScale = -60 / caMax;
    // The strips' centres on the span axis; the outermost strip at each tip is left out. The
    // curves stay between the value axes.
    Series x(s.stripY.size());
    for (size_t j = 0; j < x.size(); ++j) x[j] = s.stripY[j] / s.halfSpan * 120;
    px.ClipTo(-120, -80, 120, 80);
    px.Pen(PlotPen::StockRed());
    Polyline(px, x, s.stripLift, 1.0, caScale, 1, strips - 2);
    px.Pen(PlotPen::StockCyan());
    Polyline(px, s.eta, cw, 120, caScale, 0, static_cast<int>(cw.size()) - 1);
    px.Unclip();
    LeftLabels(px, 2, caMax);

    RightAxis(px, "Gamma");
    const double gammaMax = MaxAbs(0.00001, {&s.stripCirculation});
    px.ClipTo(-120, -80, 120, 80);
    px.Pen(PlotPen::StockGreen());
    Polyline(px, x, s.stripCirculation, 1.0, -60 / gammaMax, 1,
             static_cast<int>(s.stripCirculation.size()) - 2);
    px.Unclip();

    // Gamma_0 = 2 I / (pi s): the peak of the elliptic loading with the same integral I, below
    // the axis for a wing with negative lift.
    px.Brush(luvo::PlotBrush::Transparent());
    px.Pen(PlotPen::LightGrey());
    const double i = s.totalLiftCirculation;
    const double peak = 120 / gammaMax * 2 / kPi * i / s.halfSpan * 0.5;
    px.HalfEllipseOverAxis(-120, 240, peak);

    luvo::CentredAxisNumbers(px, "%1.0f", 1.0);
    // Below the span axis, where a wing's lift leaves room; else the next free place of its list.
    px.Legend({{PlotPen::StockCyan(), "cw_lokal"},
               {PlotPen::StockRed(), "ca_lokal"},
               {PlotPen::StockGreen(), "Gamma_lokal"},
               {PlotPen::LightGrey(), "Gamma_elliptisch"}},
              CentredLegendPlaces(30, 16));
    RightLabels(px, 2, gammaMax);
}

void DrawPanel3dSpanDrag(luvo::PlotPainter& painter, const Panel3dSpanSeries& s) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::Panel3dSpanDrag);
    PlotPixels px(placing, kLimit);
    StartCentred(px, "Widerstandsbeiwerte über Spannweite:");
    px.Text("cw", -130, -100);
    SpanFraction(px, placing);
    RightFrame(px);

    const double max = MaxAbs(0.0, {&s.cdfXfoil, &s.cwi, &s.cfInt, &s.cfEp});
    const double scale = -60 / max;
    const Series* curves[4] = {&s.cwi, &s.cfEp, &s.cdfXfoil, &s.cfInt};
    const PlotPen pens[4] = {PlotPen::StockRed(), PlotPen::StockGreen(), PlotPen::StockCyan(),
                             PlotPen::LightGrey()};
    for (int c = 0; c < 4; ++c) {
        px.Pen(pens[c]);
        Polyline(px, s.eta, *curves[c], 120, scale, 0, static_cast<int>(curves[c]->size()) - 1);
    }
    LeftLabels(px, 3, max);

    luvo::CentredAxisNumbers(px, "%1.0f", 1.0);
    const char* names[4] = {"cwi_lokal", "cwr_ep_lokal", "cwr_xf_lokal", "cwr_int_lokal"};
    std::vector<luvo::LegendLine> legend;
    for (int c = 0; c < 4; ++c) legend.push_back({pens[c], names[c]});
    px.Legend(legend, CentredLegendPlaces(30, 16));
}

void DrawPanel3dLiftAlpha(luvo::PlotPainter& painter, const Panel3dPolarSeries& s) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::Panel3dLiftAlpha);
    PlotPixels px(placing, kLimit);
    StartCentred(px, "cA / alpha Polare:");
    px.Text("cA", -130, -100);
    px.Text("alpha", 136, -20);  // 2 pixels clear of the arrow's head
    px.Text("[°]", 148, 2);
    RightAxis(px, "l_DP");

    const int n = static_cast<int>(s.alpha.size());
    const double alphaMax = MaxAbs(0.0, {&s.alpha});
    const double caMax = MaxAbs(0.0, {&s.ca});
    const double ldpMax = MaxAbs(0.0, {&s.ldp});
    px.Pen(PlotPen::StockRed());
    PolarLine(px, s.alpha, s.ca, 120 / alphaMax, -60 / caMax, n - 1);
    px.Pen(PlotPen::StockGreen());
    PolarLine(px, s.alpha, s.ldp, 120 / alphaMax, -60 / ldpMax, n - 1);

    LeftLabels(px, 3, caMax);
    RightLabels(px, 2, ldpMax);
    luvo::CentredAxisNumbers(px, "%1.3f", alphaMax);
    px.Legend({{PlotPen::StockRed(), "alpha"}, {PlotPen::StockGreen(), "l_DP"}},
              CentredLegendPlaces(20, 18));
}

void DrawPanel3dDragPolar(luvo::PlotPainter& painter, const Panel3dPolarSeries& s, bool withXfoil) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::Panel3dDragPolar);
    PlotPixels px(placing, kLimit);
    StartCentred(px, "cA / cW Polare (Lilienthalpolare)");
    px.Text("cA", -130, -100);
    px.Text("cW", 146, -13);
    RightFrame(px);

    const Series sums[4] = {s.cwi, Sum(s.cwi, s.cwrEp), Sum(s.cwi, s.cwrInt),
                            Sum(s.cwi, s.cwrXfoil)};
    const int curves = withXfoil ? 4 : 3;
    const double cwMax = withXfoil ? MaxAbs(0.0, {&sums[0], &sums[1], &sums[2], &sums[3]})
                                   : MaxAbs(0.0, {&sums[0], &sums[1], &sums[2]});
    const double caMax = MaxAbs(0.0, {&s.ca});
    for (int c = 0; c < curves; ++c) {
        px.Pen(kModelPens[c]);
        PolarLine(px, sums[c], s.ca, 120 / cwMax, -60 / caMax, static_cast<int>(s.ca.size()) - 1);
    }

    LeftLabels(px, 3, caMax);
    luvo::CentredAxisNumbers(px, "%1.3f", cwMax);
    // The drags are positive: the legend stands left of the curves, below the axis or above it.
    const char* names[4] = {"cWi", "cWi + cWr_ep", "cWi + cWr_int", "cWi + cWr_xf"};
    std::vector<luvo::LegendLine> legend;
    for (int c = 0; c < curves; ++c) legend.push_back({kModelPens[c], names[c]});
    px.Legend(legend, {{-90, 20, 18}, {-90, -78, 16}});
}

void DrawPanel3dSpeedPolar(luvo::PlotPainter& painter, const Panel3dPolarSeries& s,
                           bool withXfoil) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::Panel3dSpeedPolar);
    PlotPixels px(placing, kLimit);
    px.SmallFont();
    px.Pen(PlotPen::StockBlack());
    px.Text("Geschwindigkeitspolare ", 90, 10);
    px.Origin(40, 50);
    px.Text("vv [m/s]", -10, -40);
    SpeedXAxis(px, 13);
    px.Line(0, 140, 0, -20);
    px.Line(0, -20, 5, -15);
    px.Line(0, -20, -5, -15);
    for (int y : {0, 60, 120}) px.Line(5, y, -5, y);
    for (int y : {30, 90}) px.Line(3, y, -3, y);

    const int curves = withXfoil ? 4 : 3;
    double vhMax = 0, vvMax = 0;
    for (int c = 0; c < curves; ++c) {
        vhMax = MaxAbs(vhMax, {&s.speed[c].vh});
        vvMax = MaxAbs(vvMax, {&s.speed[c].vv});
    }
    for (int c = 0; c < curves; ++c) {
        const Panel3dSpeedCurve& k = s.speed[c];
        px.Pen(kModelPens[c]);
        PolarLine(px, k.vh, k.vv, 240 / vhMax, -120 / vvMax, static_cast<int>(k.vh.size()) - 1);
    }

    px.Pen(PlotPen::StockBlack());
    // The axis's zero in its corner, in the form of its other numbers.
    luvo::NumbersLeftOf(px, "%1.2f",
                        {{-vvMax, -37, 115, 0, 120},
                         {-0.75 * vvMax, -37, 85, 0, 90},
                         {-0.5 * vvMax, -32, 55, 0, 60},
                         {-0.25 * vvMax, -32, 25, 0, 30},
                         {0.0, -25, -5, 0, 0}},
                        kSpeedTicks);
    SpeedXNumbers(px, vhMax, -20);
    // Below the axis at the left, where the sink speeds of a usual polar leave room, else the next
    // free place of its list; last in one row under the curves' lowest row (120).
    px.Legend(ModelLegend(curves), {{10, 80, 18},
                                    {160, 80, 18},
                                    {90, 80, 18},
                                    {10, 20, 18},
                                    {160, 20, 18},
                                    {10, 131, 0, 56, 1}});
}

void DrawPanel3dPowerPolar(luvo::PlotPainter& painter, const Panel3dPolarSeries& s, bool thrust,
                           bool withXfoil) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::Panel3dPowerPolar);
    PlotPixels px(placing, kLimit);
    px.SmallFont();
    px.Pen(PlotPen::StockBlack());
    px.Text(thrust ? "Schubpolare" : "Leistungspolare", 90, 10);
    px.Origin(40, 170);
    SpeedXAxis(px, 8);
    px.Line(0, 20, 0, -140);
    px.Line(0, -140, 5, -135);
    px.Line(0, -140, -5, -135);
    for (int y : {-120, -60}) px.Line(5, y, -5, y);
    for (int y : {-90, -30}) px.Line(3, y, -3, y);

    const int curves = withXfoil ? 4 : 3;
    auto values = [&](int c) -> const Series& {
        return thrust ? s.speed[c].thrust : s.speed[c].power;
    };
    double vhMax = 0, max = 0;
    for (int c = 0; c < curves; ++c) {
        vhMax = MaxAbs(vhMax, {&s.speed[c].vh});
        max = MaxAbs(max, {&values(c)});
    }
    for (int c = 0; c < curves; ++c) {
        px.Pen(kModelPens[c]);
        PolarLine(px, s.speed[c].vh, values(c), 240 / vhMax, -120 / max,
                  static_cast<int>(s.speed[c].vh.size()) - 1);
    }

    px.Pen(PlotPen::StockBlack());
    const int exponent = luvo::ScaledNumbersLeftOf(px, "%1.0f",
                                                   {{max, -37, -127, 0, -120},
                                                    {0.75 * max, -37, -97, 0, -90},
                                                    {0.5 * max, -37, -67, 0, -60},
                                                    {0.25 * max, -37, -37, 0, -30},
                                                    {0.0, -25, -5, 0, 0}},
                                                   kSpeedTicks);
    // The caption names the power of ten the numbers are written in, where they need one.
    px.Text(luvo::ScaledCaption(thrust ? "F" : "P", thrust ? "N" : "W", exponent), -10, -160);
    SpeedXNumbers(px, vhMax, 8);
    // At the top left, where the power or thrust of a usual polar leaves room, else the next free
    // place of its list.
    px.Legend(ModelLegend(curves), {{10, -120, 18},
                                    {90, -120, 18},
                                    {160, -66, 18},
                                    {10, -66, 18},
                                    {160, -130, 16},
                                    {90, -130, 16}});
}

namespace {

// Strip j of the model: the lower side from the leading to the trailing edge (panels N to
// 2N-1), then the upper side the same way (panels N-1 down to 0). Empty for a strip the model
// lacks or one without a chord to scale it by.
luvo::CpPlotStrip CpStripOf(const Panel3dModel& m, int j, const PlotPen& pen) {
    luvo::CpPlotStrip s;
    s.pen = pen;
    const int n = m.ChordPanels();
    if (j < 0 || j >= m.StripCount() || n < 1 ||
        m.wingPanels.size() < static_cast<size_t>(2 * n * (j + 1))) {
        return s;
    }
    const Panel3dPanel& trailing = m.wingPanels[2 * n * j];
    const Panel3dPanel& leading = m.wingPanels[2 * n * j + n - 1];
    const double leadingX = 0.5 * (leading.planarX[0] + leading.planarX[1]);
    const double chord = 0.5 * (trailing.planarX[2] + trailing.planarX[3]) - leadingX;
    if (!(chord > 0.0 && std::isfinite(chord))) return s;
    auto add = [&](int i) {
        const Panel3dPanel& p = m.wingPanels[2 * n * j + i];
        s.chordFraction.push_back((p.centroid[0] - leadingX) / chord);
        s.cp.push_back(p.pressureCoefficient);
    };
    for (int i = n; i < 2 * n; ++i) add(i);
    for (int i = n - 1; i >= 0; --i) add(i);
    s.sidePoints = n;
    return s;
}

bool Drawable(const luvo::CpPlotStrip& s) {
    if (s.sidePoints < 1) return false;
    for (size_t i = 0; i < s.cp.size(); ++i) {
        if (!std::isfinite(s.cp[i]) || !std::isfinite(s.chordFraction[i])) return false;
    }
    return true;
}

// Mean y of the strip's collocation points.
double StripY(const Panel3dModel& m, int j) {
    const int panels = 2 * m.ChordPanels();
    double sum = 0.0;
    for (int i = 0; i < panels; ++i) sum += m.wingPanels[panels * j + i].centroid[1];
    return sum / panels;
}

}  // namespace

luvo::CpPlotStrip Panel3dTipCpStrip(const Panel3dModel& model) {
    // Not a strip counted from the tip: with flaps the span outside the flap may be a single
    // strip, and the next ones lie at the flap's end with the peaks of its open step.
    luvo::CpPlotStrip tip;
    tip.pen = PlotPen::StockRed();
    double tipY = 0.0;
    for (int j = 0; j < model.StripCount(); ++j) {
        luvo::CpPlotStrip s = CpStripOf(model, j, PlotPen::StockRed());
        if (!Drawable(s)) continue;
        const double y = StripY(model, j);
        if (tip.sidePoints == 0 || y > tipY) {
            tip = std::move(s);
            tipY = y;
        }
    }
    return tip;
}

luvo::CpPlotStrip Panel3dRootCpStrip(const Panel3dModel& model) {
    return CpStripOf(model, model.SpanPanels() - 1, PlotPen::StockGreen());
}

void DrawPanel3dPressure(luvo::PlotPainter& painter, const Panel3dModel& model, bool scaled) {
    luvo::DrawCpPlot(painter, Panel3dTipCpStrip(model), Panel3dRootCpStrip(model), scaled);
}

const std::vector<std::string>& Panel3dXfoilWarningLines() {
    static const std::vector<std::string> lines = {"ACHTUNG: Die XFOIL Rechnung war ",
                                                   "nicht in allen Punkten erfolgreich. ",
                                                   "Vgl. XFOIL-Logfile"};
    return lines;
}
