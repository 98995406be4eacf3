#include "camber/core/CamberPlot.h"

#include <cmath>
#include <iterator>

#include "camber/core/CamberPlotGeometry.h"
#include "common/core/PlotTextLayout.h"

using luvo::PlotBrush;
using luvo::PlotColour;
using luvo::PlotPainter;
using luvo::PlotPen;
using luvo::PlotPenStyle;
using luvo::PlotSize;
using luvo::PlotTextKind;

namespace {

void DrawSegments(PlotPainter& p, const CamberSegments& segments) {
    for (const CamberSegment& s : segments) p.Line(s.from.x, s.from.y, s.to.x, s.to.y);
}

// The box of a number at its tick (tickX, tickY), 3 pixels clear of the tick's end:
// centred under a tick of the x axis, or ending left of a tick of the vertical axis with its
// middle at the tick's height. Both axes' ticks reach 3 pixels to either side.
luvo::PlotRect TickNumberBox(PlotPainter& p, const char* text, int tickX, int tickY, bool alongX) {
    const PlotSize size = p.TextSize(text);
    const int x = alongX ? tickX - size.width / 2 : tickX - 6 - size.width;
    const int y = alongX ? tickY + 7 : tickY - size.height / 2;
    return {x, y, size.width, size.height};
}

void TickNumber(PlotPainter& p, const char* text, int tickX, int tickY, bool alongX) {
    const luvo::PlotRect box = TickNumberBox(p, text, tickX, tickY, alongX);
    p.SetTextRole({PlotTextKind::Tick, {tickX, tickY, 1, 1}, alongX, {}});
    p.Text(text, box.x, box.y);
}

// The numbers of the x axis and their ticks.
struct XNumber {
    const char* text;
    int tickX;
};
constexpr XNumber kXNumbers[] = {{"0.5", 160}, {"1.0", 260}};

// Frame, arrow heads, ticks and x labels shared by both plots, drawn with the current pen.
void DrawAxisFrame(PlotPainter& p) {
    p.Line(60, 60, 60, 200);
    p.Line(57, 160, 280, 160);
    p.Line(60, 60, 55, 65);
    p.Line(60, 60, 65, 65);
    p.Line(280, 160, 275, 155);
    p.Line(280, 160, 275, 165);
    for (int y : {80, 100, 120, 140, 180}) p.Line(57, y, 63, y);
    for (int x = 80; x <= 260; x += 20) p.Line(x, 157, x, 163);
    // The plots are laid out with the toolkit's own small font, not the other plots' face.
    p.UseStockSmallFont();
    for (const XNumber& n : kXNumbers) TickNumber(p, n.text, n.tickX, 160, true);
}

// x/t, written as "x" over a bar.
void DrawChordName(PlotPainter& p) {
    p.Text("x", 292, 153);
    p.TextLine(292, 155, 297, 155);
}

}  // namespace

void DrawPressureAxes(PlotPainter& p) {
    p.SetPen(PlotPen::StockBlack());
    DrawAxisFrame(p);
    TickNumber(p, "-1.0", 60, 120, false);
    TickNumber(p, "-2.0", 60, 80, false);
    TickNumber(p, "+0.5", 60, 180, false);
    p.Text("c", 55, 38);
    p.TextOver("p", 61, 41);  // a lowered index
    DrawChordName(p);
    p.Text("Druckverteilung auf Ober- und Unterseite", 80, 15);
}

void DrawCamberAxes(PlotPainter& p) {
    // Drawn with the painter's pen: every caller starts on a fresh context, whose pen is black.
    DrawAxisFrame(p);
    TickNumber(p, "0.04", 60, 120, false);
    TickNumber(p, "0.08", 60, 80, false);
    TickNumber(p, "-0.02", 60, 180, false);
    p.Text("z", 59, 42);
    p.TextLine(59, 44, 64, 44);
    DrawChordName(p);
    p.Text("Skelettlinie", 140, 15);
}

void DrawExactPressure(PlotPainter& p, double A0, double A1, double m, double p0) {
    DrawExactPressure(p, CamberExactPressureSegments(A0, A1, m, p0));
}

void DrawExactPressure(PlotPainter& p, const CamberSegments& segments) {
    p.SetPen(PlotPen::Stock(PlotColour::Grey()));
    DrawSegments(p, segments);
}

void DrawApproxPressure(PlotPainter& p, double A0, double A1, double A2) {
    p.SetPen(PlotPen::StockRed());
    DrawSegments(p, CamberApproxPressureSegments(A0, A1, A2));
}

void DrawNacaCamberLine(PlotPainter& p, double m, double p0) {
    p.SetPen(PlotPen::Stock(PlotColour::Grey()));
    DrawSegments(p, CamberNacaLineSegments(m, p0));
}

void DrawBirnbaumCamberShifted(PlotPainter& p, double A0, double A1, double A2, double alpha) {
    p.SetPen(PlotPen::StockRed());
    DrawSegments(p, CamberBirnbaumShiftedSegments(A0, A1, A2, alpha));
}

void DrawBirnbaumCamberLine(PlotPainter& p, double A0, double A1, double A2, double alpha) {
    p.SetPen(PlotPen::StockRed());
    DrawSegments(p, CamberBirnbaumLineSegments(A0, A1, A2, alpha));
}

void DrawFreeStreamArrow(PlotPainter& p, double alpha) {
    const CamberArrow a = CamberFreeStreamArrow(alpha);
    // One pixel wide: a pen of width 0 would be a hairline of a tenth of a pixel in cairo.
    p.SetPen({PlotColour::Blue(), 1, PlotPenStyle::Dot});
    p.Line(a.referenceFrom.x, a.referenceFrom.y, a.referenceTo.x, a.referenceTo.y);
    p.SetPen(PlotPen::Stock(PlotColour::Blue()));
    p.Line(a.tip.x, a.tip.y, a.tail.x, a.tail.y);
    p.SetTextColour(PlotColour::Blue());
    // "U" beside the shaft's outer end, 5 pixels off the shaft (its drawn end reaches a pixel
    // further) on the side away from the angle's arc: below it where the flow comes from below,
    // above it where it comes from above.
    const double angle = std::isfinite(alpha) ? 3.0 * alpha : 0.0;
    const PlotSize size = p.TextSize("U");
    const double ex = 50.0 - 40.0 * std::cos(angle);
    const double ey = 160.0 + 40.0 * std::sin(angle);
    const double ux = ex + 5.0 * std::fabs(std::sin(angle));
    const double uy =
        angle >= 0 ? ey + 5.0 * std::cos(angle) : ey - 5.0 * std::cos(angle) - size.height + 1;
    p.SetTextRole({PlotTextKind::Beside, {a.tail.x - 1, a.tail.y - 1, 3, 3}, true, {}});
    p.Text("U", static_cast<int>(std::lround(ux)), static_cast<int>(std::lround(uy)));
    if (a.hasArc) {
        // Drawn at a radius whose end stays clear of the number of the tick below the axis
        // ("-0.02"), which a steep arc would run into and push off its tick.
        const luvo::PlotRect number = TickNumberBox(p, "-0.02", 60, 180, false);
        const int gap = luvo::LabelPlacingPainter::kLineGap + 1;
        const luvo::PlotRect clear{number.x - gap, number.y - gap, number.width + 2 * gap,
                                   number.height + 2 * gap};
        CamberPixel from = a.arcFrom, to = a.arcTo;
        for (double r = 30.0; r >= 8.0; r -= 1.0) {
            const CamberPixel end{static_cast<int>(50.0 - r * std::cos(angle)),
                                  static_cast<int>(160.0 + r * std::sin(angle))};
            (angle >= 0 ? to : from) = end;
            (angle >= 0 ? from : to) = {static_cast<int>(50.0 - r), 160};
            if (!clear.Contains({end.x, end.y, 1, 1})) break;
        }
        // Only the outline; then the brush of the fresh context that every caller draws on.
        p.SetBrush(PlotBrush::Transparent());
        p.Arc(from.x, from.y, to.x, to.y, a.tip.x, a.tip.y);
        p.SetBrush(PlotBrush::Solid(PlotColour::White()));
    }
    p.Line(a.tip.x, a.tip.y, a.head1.x, a.head1.y);
    p.Line(a.tip.x, a.tip.y, a.head2.x, a.head2.y);
}
