/*
 * Computes and draws a small sketch: a 100-pixel chord, a circular arc over it, twelve rays from a
 * point on the chord to the arc at equal angle steps, verticals from each ray's end down to the
 * chord, and an outline symmetric about row 10. ChordwiseSpacingSketchFor derives the arc from k,
 * and the drawing only reads that result.
 */
#include "common/core/ChordwiseSpacingSketch.h"

#include <cmath>

#include "common/core/PlotTextLayout.h"  // LabelPlacingPainter

namespace luvo {

namespace {

constexpr int kIntervals = 12;
const double kPi = std::acos(-1.0);

}  // namespace

ChordwiseSpacingSketch ChordwiseSpacingSketchFor(int k) {
    ChordwiseSpacingSketch c;
    c.k = k;
    const double s = 0.5 * k;
    c.radius = 50.0 + s;
    const double e = 50.0 - s;
    // The height equals sqrt(200 s): for k = 4, r = 52, e = 48 and height = 20, while k = 0 gives
    // a flat arc of height 0.
    c.height = std::sqrt(c.radius * c.radius - e * e);
    // atan2 gives pi/2 for e = 0, where h / e has no value.
    c.phi0 = std::atan2(c.height, e);
    c.deltaPhi = (kPi - c.phi0) / kIntervals;
    return c;
}

void DrawChordwiseSpacingSketch(PlotPainter& painter, const ChordwiseSpacingSketch& c) {
    LabelPlacingPainter placing(painter, PlotRoutine::ChordwiseSpacingSketch);
    PlotPixels px(placing, 1e5);
    px.Origin(20, 110);
    px.Pen(PlotPen::StockBlack());
    const double r = c.radius;
    const int centre = static_cast<int>(r);
    px.Line(0, 0, 100, 0);
    px.Arc(100, static_cast<int>(-c.height), 0, 0, centre, 0);
    int x[kIntervals];
    int y[kIntervals];
    for (int j = 0; j < kIntervals; ++j) {
        const double phi = c.phi0 + j * c.deltaPhi;
        // phi0 puts ray 0's end at (r + e, -height) = (100, -height), the arc's start. Angle pi
        // would reach (0, 0), so the twelve ends stop one step short of the chord's left end.
        x[j] = static_cast<int>(r + r * std::cos(phi));
        y[j] = static_cast<int>(-r * std::sin(phi));
        px.Line(centre, 0, x[j], y[j]);
    }
    for (int j = 0; j < kIntervals; ++j) px.Line(x[j], y[j], x[j], 0);
    // f is 0 at i = 0 and at i = 100, and 5.75 at i = 25, so both lines meet at the chord's ends.
    auto f = [](int i) { return 0.23 * (100.0 * std::sqrt(0.01 * i) - i); };
    for (int i = 0; i < 100; ++i) {
        px.Line(i, static_cast<int>(10 + f(i)), i + 1, static_cast<int>(10 + f(i + 1)));
        px.Line(i, static_cast<int>(10 - f(i)), i + 1, static_cast<int>(10 - f(i + 1)));
    }
}

}  // namespace luvo
