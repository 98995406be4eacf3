#pragma once
// The plots of the extended lifting-line method as sequences of drawing steps: the plan form of
// the wing of three trapezoids with its quarter-chord line, flow arrow and sweep angles, the
// twist, the circulation with the local lift coefficient (for the analysis window and, moved, for
// the results window), and the handles that the analysis canvases let the user drag.
//
// The routines draw into a `PlotPainter` (common/core/PlotPainter.h); etl/gui/EtlPlots.h runs them
// on the window library's device contexts. Coordinates are logical pixels after the routine has set
// the device origin (the handle routines draw in the origin of the plot drawn just before them):
// the half span is 200 pixels wide, y grows downwards. A coordinate that is not finite never
// reaches the painter, and a curve whose scale is 0 or not finite is left out.

#include <array>
#include <limits>

#include "common/core/DragSteps.h"
#include "common/core/LiftingLinePlots.h"
#include "common/core/PlotPainter.h"
#include "etl/core/EtlRuns.h"
#include "etl/core/EtlSolver.h"

// Where the root's quarter-chord point of the plan form stands on its canvas, unless the wing
// moves down (EtlPlanformShift): the plan form, its handles and the drags' pointer all start from
// there.
inline constexpr luvo::PlotPoint kEtlPlanformOrigin{50, 55};
// The rows between which the plan form's wing stays, relative to that point: below the window's
// title and above the canvas's bottom (175 pixels high). A chord handle takes the pointer down to
// the bottom.
inline constexpr double kEtlPlanformTop = -36.0;
inline constexpr double kEtlPlanformBottom = 115.0;
// The flow direction's name stands in the row under the title over the outer half of the span
// (from this column on): a leading edge swept forward keeps below it there.
inline constexpr double kEtlFlowTextLeft = 100.0;
inline constexpr double kEtlFlowTextClear = -21.0;

// The plan form's chordwise factor: the chord direction at `factor` times the span's 200 pixels
// per b/2, 1 unless the wing would leave the rows above; then the factor that fits it. A
// trailing edge below the bottom shrinks the chord direction until it fits; a leading edge swept
// forward above the top moves the origin down (EtlPlanformShift) and shrinks the chord direction
// only as far as the whole wing needs. The plan form, its handles and their drags take the factor
// given, or where that is not finite the wing's own (a drag holds the one of its press).
double EtlPlanformChordwiseFactor(const EtlAnalysisInputs& in);
// Pixels by which the plan form's origin moves down from 50, 55 for this wing at this chordwise
// factor (not finite: the wing's own): none unless a leading edge would stand above the top row.
// A chord drag keeps it, since chords move no leading edge.
int EtlPlanformShift(const EtlAnalysisInputs& in, double chordwise);

// `title`: what the window writes on the canvas above the plot (canvas pixels), which the
// plot's movable texts keep clear of.
void EtlPaintPlanform(luvo::PlotPainter& p, const EtlSolver& s, const luvo::PlotText& title = {},
                      double chordwise = std::numeric_limits<double>::quiet_NaN());
// Field values as read by the caller: span [m], lengths [% of b/2], chords [m], leading-edge
// sweeps [deg].
// Returns the boxes of the handles drawn (B, C, D), empty where one is not drawn.
std::array<luvo::PlotRect, 3> EtlPaintChordHandles(
    luvo::PlotPainter& p, double b, double lAB, double lBC, double lCD, double cA, double cB,
    double cC, double cD, double phiVK1, double phiVK2, double phiVK3,
    double chordwise = std::numeric_limits<double>::quiet_NaN());
// The plan form with its handles on one canvas, as the window draws them: the plan form's texts
// and the handles' letters keep clear of what the other draws. The inputs are the window's.
std::array<luvo::PlotRect, 3> EtlPaintPlanformWithHandles(
    luvo::PlotPainter& p, const EtlSolver& s, const EtlAnalysisInputs& in,
    const luvo::PlotText& title = {}, double chordwise = std::numeric_limits<double>::quiet_NaN());
// The rows of the centres of the chord handles' marks of B, C and D on the plan form (relative
// to its origin, moved down by EtlPlanformShift): the trailing edges of the sections, or the edge
// of the canvas for one beyond it, where the mark can still be picked. Arguments as above.
std::array<double, 3> EtlChordMarkRows(double b, double lAB, double lBC, double lCD, double cA,
                                       double cB, double cC, double cD, double phiVK1,
                                       double phiVK2, double phiVK3, double chordwise = 1.0);
// The chords that a drag of the held chord handles (DragHandle(0..2): B, C, D) to the row y of
// the plan form writes: for each held section the chord whose trailing edge then stands at y,
// every held section taking that chord and the rest of the wing as `in` gives it (the inputs at
// the drag's press). A section's leading edge does not move with its chord, so the chord is the
// distance from it to the pointer. NaN for a handle not held or a wing where no chord does it.
std::array<double, 3> EtlChordsForRow(const EtlAnalysisInputs& in, luvo::DragHandles held, double y,
                                      double chordwise = 1.0);
// The row of the centre of a twist handle's mark: 20 pixels per tick of `step` degrees relative to
// the root, upwards, or the edge of the drawn rows (2.5 to -2 ticks, below the window's title) for
// an angle beyond them.
double EtlTwistMarkRow(double relativeAngle, double step = 1.0);
// Degrees a tick of the twist plot: 1 while the angles of B, C and D relative to the root lie
// within the drawn rows, else the first larger step at which they do (luvo::TwistPlotStep), so
// that a typed angle beyond them stands at its height with its line whole, and every tick's
// numbers read the angles at its row.
double EtlTwistStep(double deltaB, double deltaC, double deltaD);

// Where the analysis window draws its twist plot under the title it writes on the canvas
// (canvas pixels): the record that the plot, its handles and the drags read its origin and the
// title from.
luvo::TwistPlotLayout EtlTwistPlotLayout(const luvo::PlotText& title);
// `title`: what the window writes on the canvas above the plot (canvas pixels), whose row the
// handles' letters keep out of. `step`: degrees a tick, where not finite the one the angles
// need (EtlTwistStep; a drag holds the one of its press).
void EtlPaintTwistPlot(luvo::PlotPainter& p, const EtlSolver& s, const luvo::PlotText& title = {},
                       double step = std::numeric_limits<double>::quiet_NaN());
// The root angle and the angles relative to it [deg], the lengths [% of b/2]; the rest as above.
// Returns the boxes drawn: none at the root, then B, C and D.
std::array<luvo::PlotRect, 4> EtlPaintTwistHandles(
    luvo::PlotPainter& p, double alphaA, double deltaB, double deltaC, double deltaD, double lAB,
    double lBC, double lCD, const luvo::PlotText& title = {},
    double step = std::numeric_limits<double>::quiet_NaN());
// The twist plot with its handles on one canvas, as the window draws them: the plot's texts and
// the handles' letters keep clear of what the other draws. The inputs are the window's.
std::array<luvo::PlotRect, 4> EtlPaintTwistPlotWithHandles(
    luvo::PlotPainter& p, const EtlSolver& s, const EtlAnalysisInputs& in,
    const luvo::PlotText& title = {}, double step = std::numeric_limits<double>::quiet_NaN());
// `title`: the window's title over the plot (canvas pixels), which no text of the plot enters.
void EtlPaintCirculationLiftPlot(luvo::PlotPainter& p, const EtlSolver& s,
                                 const luvo::PlotText& title = {});
void EtlPaintResultsCirculationLiftPlot(luvo::PlotPainter& p, const EtlSolver& s,
                                        const luvo::PlotText& title = {});
