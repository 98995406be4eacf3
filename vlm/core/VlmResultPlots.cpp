#include "vlm/core/VlmResultPlots.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/core/CpPlot.h"
#include "common/core/NumberFit.h"
#include "common/core/PlotTextLayout.h"  // LabelPlacingPainter

namespace {

// Anything further out is not a pixel of these 330 by 200 canvases.
constexpr double kLimit = 1e4;

// The largest magnitude among the finite values, at least `floor`.
double ScaleOf(const std::vector<double>& values, double floor) {
    double m = floor;
    for (double v : values) {
        if (std::isfinite(v)) m = std::max(m, std::fabs(v));
    }
    return m;
}

// A value axis at x with its arrow head at the top, long ticks at y = +-60 and short ones at
// +-30.
void ValueAxis(luvo::PlotPixels& px, int x, int longHalf, int shortHalf) {
    px.Line(x, 80, x, -80);
    px.Line(x, -80, x + 5, -75);
    px.Line(x, -80, x - 5, -75);
    for (int y : {-60, 60}) px.Line(x + longHalf, y, x - longHalf, y);
    for (int y : {-30, 30}) px.Line(x + shortHalf, y, x - shortHalf, y);
}

// A span polyline with this pen on the scale f (pixels per unit).
void SpanCurve(luvo::PlotPixels& px, const VlmResults& r, const std::vector<double>& v, double f,
               const luvo::PlotPen& pen) {
    px.Pen(pen);
    const int ny = std::min<int>(r.spanwiseCount, std::min(r.spanY.size(), v.size()));
    std::vector<double> x, y;
    for (int j = 0; j < ny; ++j) {
        x.push_back(r.spanY[j] / r.span * 240);
        y.push_back(v[j] * f);
    }
    for (int j = 0; j + 1 < ny; ++j) px.Line(x[j], y[j], x[j + 1], y[j + 1]);
}

// The tip strip (red) or the root strip (green) in chord fractions.
luvo::CpPlotStrip VlmCpStrip(const VlmResults& r, bool tip) {
    luvo::CpPlotStrip s;
    const std::vector<double>& x = tip ? r.cpTipX : r.cpRootX;
    s.cp = tip ? r.cpTip : r.cpRoot;
    const double leadingX = tip ? r.cpTipLeadingX : r.cpRootLeadingX;
    const double chord = (tip ? r.cpTipTrailingX : r.cpRootTrailingX) - leadingX;
    for (double xi : x) s.chordFraction.push_back((xi - leadingX) / chord);
    s.sidePoints = r.chordwiseCount;
    s.pen = tip ? luvo::PlotPen::Red() : luvo::PlotPen::Green();
    return s;
}

}  // namespace

bool VlmNeedsKFactorWarning(const VlmResults& results) {
    return luvo::NeedsKFactorWarning(results.kFactor);
}

int VlmScaledCpSteps(const VlmResults& r) {
    return luvo::CpPlotScaledSteps(VlmCpStrip(r, true), VlmCpStrip(r, false));
}

void DrawVlmSpanLoad(luvo::PlotPainter& painter, const VlmResults& r) {
    luvo::LabelPlacingPainter placing(painter, luvo::PlotRoutine::VlmSpanLoad);
    luvo::PlotPixels px(placing, kLimit);
    px.SmallFont();
    px.Pen(luvo::PlotPen::StockBlack());
    px.Text("ca und Gamma über Spannweite:", 70, 10);
    px.Origin(160, 110);

    px.Line(-120, 0, 140, 0);
    px.Line(140, 0, 135, 5);
    px.Line(140, 0, 135, -5);
    // The fraction as one text: "2y", its bar and "b" under it.
    px.Text("2y", 146, -13);
    placing.TextLine(145, 2, 155, 2);
    px.TextOver("b", 148, 2);
    px.Line(0, 5, 0, -5);
    px.Line(120, 5, 120, -5);

    px.Text("ca", -130, -100);
    ValueAxis(px, -120, 5, 3);
    const double mCa = ScaleOf(r.spanCa, 0.01);
    px.ClipTo(-120, -80, 120, 80);
    SpanCurve(px, r, r.spanCa, -60 / mCa, luvo::PlotPen::Red());
    px.Unclip();
    luvo::NumbersLeftOf(px, "%1.2f",
                        {{mCa, -152, -69, -120, -60},
                         {mCa / 2, -152, -36, -120, -30},
                         {-mCa, -155, 55, -120, 60},
                         {-mCa / 2, -155, 22, -120, 30}},
                        -125);

    px.Text("Gamma", 102, -100);
    px.Pen(luvo::PlotPen::Axis());
    ValueAxis(px, 120, 5, 3);
    const double mGamma = ScaleOf(r.spanCirculation, 0.00001);
    px.ClipTo(-120, -80, 120, 80);
    SpanCurve(px, r, r.spanCirculation, -60 / mGamma, luvo::PlotPen::Green());

    // Gamma0 * sqrt(1 - (2y/b)^2) with Gamma0 = 4 L / (pi b) per unit of L/b, on the Gamma scale;
    // below the axis for a wing with negative lift.
    px.Brush(luvo::PlotBrush::Transparent());
    px.Pen(luvo::PlotPen::LightGrey());
    const double peak = 240 * r.liftPerSpan / (VlmPi * mGamma);
    px.HalfEllipseOverAxis(-120, 240, peak);
    px.Unclip();

    // -1, 0 and 1 in one form.
    luvo::CentredAxisNumbers(px, "%1.0f", 1.0);

    // The legend below the span axis, on the side away from the lift's curves; where they run
    // below it (negative lift), at the same place above it; else the next free place of its list.
    px.Legend({{luvo::PlotPen::Red(), "ca_lokal"},
               {luvo::PlotPen::Green(), "Gamma_lokal"},
               {luvo::PlotPen::LightGrey(), "Gamma_elliptisch"}},
              {{-20, 35, 20}, {-20, -74, 20}, {-100, 35, 20}, {-100, -74, 20}});

    px.Pen(luvo::PlotPen::Axis());
    luvo::NumbersRightOf(px, "%1.2f",
                         {{mGamma, 132, -69, 120, -60},
                          {mGamma / 2, 132, -36, 120, -30},
                          {-mGamma, 135, 55, 120, 60},
                          {-mGamma / 2, 135, 22, 120, 30}},
                         125);
}

void DrawVlmPressure(luvo::PlotPainter& painter, const VlmResults& r, bool scaled) {
    luvo::DrawCpPlot(painter, VlmCpStrip(r, true), VlmCpStrip(r, false), scaled);
}

void DrawVlmWarning(luvo::PlotPainter& painter) {
    luvo::DrawWarningText(painter, luvo::KFactorWarningLines());
}
