#pragma once
// The texts that both lifting-line methods' twist plots share. Both draw the angle relative to
// the root over the half span (200 pixels wide, 20 pixels a tick) between a left axis and a right
// axis at x = 200, with the span axis at y = 0, ticks from -60 to 40 and the window's title above
// the top tick's row. Each text is drawn as what it labels (a tick's number, a handle's letter) at
// a place that keeps 2 pixels from every line by design; the placing painter moves it only where
// something drawn there after all (another handle, a text) takes that place.

#include <array>
#include <string>
#include <vector>

#include "common/core/PlotPainter.h"
#include "common/core/PlotTextLayout.h"

namespace luvo {

// The rows in which the twist line and its handles are drawn: from two and a half ticks above the
// span axis, below the window's title, down to two ticks below it. A handle dragged beyond them
// stops at their edge; a plot whose angles need more room takes a larger step a tick.
inline constexpr int kTwistPlotTop = -50;
inline constexpr int kTwistPlotBottom = 40;

// Degrees a tick (20 pixels) for the angles relative to the root of B, C and D: 1 while they lie
// within the drawn rows (2.5 to -2 degrees), else the first of 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 12,
// 15, 20 at which they do. Values that are not finite are left out.
double TwistPlotStep(double deltaB, double deltaC, double deltaD);
// The step a twist plot is drawn in: `held` (a drag's, from its press) when it is a step, else
// the one its angles need.
double HeldTwistPlotStep(double held, double deltaB, double deltaC, double deltaD);
// The row of a handle's centre for an angle relative to the root at this step: 20 pixels a step,
// upwards, held within the drawn rows, where a handle beyond them stands (and can be picked).
double TwistHandleRow(double relativeAngle, double step);

// The tick numbers: the angles relative to the root, 3 to -2 times `step` degrees, left of the
// left axis's ticks, and the absolute angles about the root angle alphaA right of the right
// axis's ticks (x = 209), each axis in one form that fits between its ticks and the canvas's edge.
void DrawTwistAngleLabels(PlotPixels& p, double alphaA, double step);

// A point of the twist line.
struct TwistPoint {
    double x = 0, y = 0;
};
// The letters A, B, C, D of a plot's section handles: A at the root (`handles[0]`, its box or the
// spot it labels), B, C, D at theirs, on the line through `points` (A..D, the handles' centres).
struct SectionLetters {
    PlotRect handles[4];
    TwistPoint points[4];
    int shown = 3;          // the letters of B.. shown: 1 (B), 2 (B, C) or 3
    bool together = false;  // B and C in one column: their letters left and right of it
    bool tipBeside = true;  // a letter at the tip left of the right axis (the twist plots')
    double ceiling = -1e9;  // no letter asked for above this row (under the title)
    bool below = false;     // every letter asked for under its handle
};
// Each letter drawn as its handle's, asked for above or below it; the placing painter moves it
// around its handle where that place is taken.
void DrawSectionLetters(PlotPixels& p, const SectionLetters& letters);

// The handles of B, C and D of a twist plot, in the current pen, and the letters A (at the
// root's handle) to D: the sections at 200 f1, 200 (f1 + f2) and the tip, the handles' centres
// at `rows`; B alone where AB spans the whole half span, no D where CD has no length. No letter
// is asked for above `ceiling`.
void DrawTwistSectionHandles(PlotPixels& p, double f1, double f2, double f3,
                             const std::array<double, 3>& rows, double ceiling);

}  // namespace luvo
