#pragma once
// The plots of the supersonic method, drawn through the common painter: plot frames, curves, the
// free-stream arrow, the pressure curves, and the complete picture of each canvas.

#include <cmath>
#include <vector>

#include "common/core/PlotPainter.h"
#include "supersonic/core/SupersonicProfile.h"

// Origin (x0, y0) in pixels, pixels per tick (xs, zs), value per tick (xv, zv), tick counts (nx,
// nu above and nd below the axis) and label steps (xl, zl). A point (x, z) lies at
// X = x0 + xs*x/xv, Y = y0 - zs*z/zv.
struct SupersonicPlotParameters {
    double x0, xs, nx, xv, xl;
    double y0, zs, nd, nu, zv, zl;
};

inline constexpr SupersonicPlotParameters kSupersonicCamberPlot{50, 38, 10, 0.1,  5, 140,
                                                                25, 1,  4,  0.01, 2};
inline constexpr SupersonicPlotParameters kSupersonicThicknessPlot{50, 38, 10, 0.1,  5, 100,
                                                                   20, 3,  3,  0.02, 2};
inline constexpr SupersonicPlotParameters kSupersonicResultPlot = kSupersonicThicknessPlot;
inline constexpr SupersonicPlotParameters kSupersonicContourPlot = kSupersonicThicknessPlot;
inline constexpr SupersonicPlotParameters kSupersonicPressurePlot{50, 38, 10, 0.1,  5, 100,
                                                                  20, 3,  3,  -0.1, 2};
// Where a press picks the support points of an editable plot: chord positions 0 to 1 and heights
// zLow to zHigh, a point within the tolerances (bounds included) of the press.
struct SupersonicPickRules {
    double zLow, zHigh;
    double toleranceX, toleranceZ;
};

inline constexpr SupersonicPickRules kSupersonicCamberPick{-0.04, 0.07, 0.25 * 0.1, 0.25 * 0.01};
inline constexpr SupersonicPickRules kSupersonicThicknessPick{-0.04, 0.1, 0.25 * 0.1, 0.25 * 0.02};
// One tick beyond the outermost ticks.
inline constexpr SupersonicPickRules kSupersonicContourPick{
    -(kSupersonicContourPlot.nd + 1) * kSupersonicContourPlot.zv,
    (kSupersonicContourPlot.nu + 1) * kSupersonicContourPlot.zv, 0.25 * kSupersonicContourPlot.xv,
    0.25 * kSupersonicContourPlot.zv};

// cp per tick of the result plot's right axis.
inline constexpr double kSupersonicResultCpPerTick = -0.1;

// The curves of the six display options: linearised upper, lower, difference, then the same of
// the shock-expansion theory.
struct SupersonicPressureOptions {
    bool show[6] = {true, true, false, false, false, false};
};

// The colours of the plots: the colour name "blue" and the green of the shock-expansion theory.
inline constexpr luvo::PlotColour kSupersonicBlue{0, 0, 255};
inline constexpr luvo::PlotColour kSupersonicGreen{0, 158, 0};

// The frames write the numbers of the x axis under it, a row that the placing painter moves off
// the axis where a curve comes near.
void DrawPlotFrame(luvo::PlotPainter& painter, const SupersonicPlotParameters& p, const char* title,
                   bool cp);
void DrawResultFrame(luvo::PlotPainter& painter, const SupersonicPlotParameters& p, double zPerTick,
                     double cpPerTick, double labelStep, const char* title);
// A polyline through the first `count` points; sorted by x when the count equals a support count
// of the profile, with (0, 0) and (1, 0) added when closed, and drawn again mirrored.
void DrawCurve(luvo::PlotPainter& painter, const SupersonicProfile& profile, int count,
               const std::vector<SupersonicPoint>& points, double x0, double y0, double xs,
               double zs, double xv, double zv, bool mirrored, bool closed);
// The free-stream arrow ending 5 pixels left of the tip; its slope is ten times the true one.
// Its shaft rises or falls at most `reach` pixels from the tip (shortened along its own line), so
// that it stays clear of the numbers of the ticks next to the axis.
void DrawFlowArrow(luvo::PlotPainter& painter, double tipX, double tipY, double alphaDegrees,
                   double reach = HUGE_VAL);
// One cp curve from the result rows: type 0-2 linearised upper, lower, difference; 3-5 the same
// of the shock-expansion theory. Other types draw nothing.
void DrawPressure(luvo::PlotPainter& painter, const SupersonicProfile& profile, int type, double x0,
                  double y0, double xs, double zs, double xv, double zv);

// The points of the cp curve of that type: chord position and cp of each result row that the
// profile's point count covers; none for another type.
std::vector<SupersonicPoint> SupersonicPressurePoints(const SupersonicProfile& profile, int type);

// The value per tick of an axis whose fixed value per tick is `step` (negative: values grow
// downwards) with `ticksAbove` and `ticksBelow` ticks, fitted to values from `lowest` to `highest`:
// the fixed step while they stay within the outermost ticks, else the next larger 1, 2 or 5 times
// a power of ten that holds them, with the sign of `step`.
double SupersonicFittedStep(double step, double ticksAbove, double ticksBelow, double lowest,
                            double highest);

// The heights that a plot shows, from its lowest to its highest tick, where its curves are drawn.
struct SupersonicHeights {
    double low, high;
};
SupersonicHeights SupersonicShownHeights(const SupersonicPlotParameters& p);

// The lowest and highest height, from the chord's 0 on, of what a plot draws of a curve part: its
// handles (none while the camber line comes from its coefficients) and its curve as drawn, the
// built points of a curved part or of the coefficients, else the straight lines through the
// support points and the ends; `mirrored` adds the mirror image. A value that is no finite number
// counts as infinitely far out.
SupersonicHeights SupersonicDrawnHeights(const SupersonicCurve& part, bool mirrored);

// The plots with handles: the camber and thickness parts' and the contour window's.
enum class SupersonicEditPlot { Camber, Thickness, Contour };
// Such a plot as it shows `profile`: its fixed parameters, with the value per tick grown
// (SupersonicFittedStep) until the plot holds every handle and curve it draws, which a file or a
// typed end value may put beyond the fixed range; a drag never grows it.
SupersonicPlotParameters SupersonicEditPlotFor(SupersonicEditPlot which,
                                               const SupersonicProfile& profile);
// The pick rules of that plot drawn with `p`: its fixed rules, the heights scaled with the value
// per tick.
SupersonicPickRules SupersonicEditPickFor(SupersonicEditPlot which,
                                          const SupersonicPlotParameters& p);

// The complete canvases; the editable ones with the plot they are given, or with the plot fitted
// to the profile; the result and pressure plots fit their value axes to the curves they draw;
// alphaDegrees is what the window's alpha* field reads.
void PaintCamberCanvas(luvo::PlotPainter& painter, const SupersonicProfile& profile,
                       double alphaDegrees);
void PaintCamberCanvas(luvo::PlotPainter& painter, const SupersonicProfile& profile,
                       double alphaDegrees, const SupersonicPlotParameters& p);
void PaintThicknessCanvas(luvo::PlotPainter& painter, const SupersonicProfile& profile);
void PaintThicknessCanvas(luvo::PlotPainter& painter, const SupersonicProfile& profile,
                          const SupersonicPlotParameters& p);
void PaintResultCanvas(luvo::PlotPainter& painter, const SupersonicProfile& profile, bool showParts,
                       const SupersonicPressureOptions& options);
void PaintContourCanvas(luvo::PlotPainter& painter, const SupersonicProfile& profile,
                        double alphaDegrees);
void PaintContourCanvas(luvo::PlotPainter& painter, const SupersonicProfile& profile,
                        double alphaDegrees, const SupersonicPlotParameters& p);
void PaintPressureCanvas(luvo::PlotPainter& painter, const SupersonicProfile& profile,
                         const SupersonicPressureOptions& options);

// Where the handle of a support point stands on a plot drawn into `area` (pixels, plot origin at
// (0, 0) of the device): the point itself, or, for a point beyond what the area shows or what a
// press accepts or the plot shows, the nearest place that is all three, so that its handle is
// drawn whole and picked there. The plots with handles grow to hold their points
// (SupersonicEditPlotFor), so only a canvas smaller than its plot or a value that is no number
// gets there.
SupersonicPoint SupersonicHandlePlace(const SupersonicPoint& point,
                                      const SupersonicPlotParameters& p,
                                      const SupersonicPickRules& rules, const luvo::PlotRect& area);

// The support point a press at (x, z) picks: the first of the first `supportCount` slots whose
// handle place lies within the tolerances (bounds included), -1 when none.
int PickSupportPoint(const SupersonicCurve& curve, double x, double z,
                     const SupersonicPlotParameters& p, const SupersonicPickRules& rules,
                     const luvo::PlotRect& area);

// Where support point `slot` of `part`, dragged from where it stands towards the pointer at
// `pointer` (chord units), stops on a plot that shows `shown`: x held to the chord (for the
// thickness part from 0.001 on, and z not below 0) and z to the shown heights; then, where its
// handle or the curve through it as the plot draws it (mirrored for the thickness part) would
// leave them, at the last place that keeps them inside (luvo::KeptDragPlace). A part drawn
// beyond them already does not hold the point back.
SupersonicPoint SupersonicDragPlace(const SupersonicCurve& part, int slot, SupersonicPoint pointer,
                                    bool thickness, SupersonicHeights shown);
