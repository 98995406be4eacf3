#pragma once
// The plots of the simple lifting-line method as sequences of drawing steps: the prescribed
// circulation, the chord planform, the twist, the two design results and the circulation with
// the local lift coefficient, and the coloured 4 x 4 handles that the canvases let the user drag.
//
// The routines draw into a `PlotPainter` (common/core/PlotPainter.h); llt/gui/LltPlots.h runs them
// on the window library's device contexts. Coordinates are logical pixels after the routine has set
// the device origin: the half span is 200 pixels wide (root at x = 0, tip at x = 200), y grows
// downwards. Every coordinate is computed in floating point and truncated toward zero; one that is
// not finite never reaches the painter, and a plot whose scale is 0 or not finite draws its axes
// and labels only.

#include <array>
#include <limits>
#include <optional>
#include <string>

#include "common/core/LiftingLinePlots.h"
#include "common/core/PlotPainter.h"
#include "llt/core/LltSolver.h"

// Which window draws the chord planform: the two place it differently.
enum class LltChordPlotLayout { Analysis, TwistDesign };

// Input mode of the design windows: 1.0 means a1 given, any other value the lift coefficient.
// The plot shows gamma divided by the series' first coefficient, or by `heldScale` when that is
// finite (the scale at the press of a circulation drag, kept until its release).
void PaintCirculationPlot(luvo::PlotPainter& p, const LltSolver& s, double inputMode,
                          double heldScale = std::numeric_limits<double>::quiet_NaN());
// Returns the boxes of the handles drawn (the root's, station 41's, station 30's), empty where
// one is not drawn; so do the other handle routines, in the order B, C, D.
std::array<luvo::PlotRect, 3> PaintCirculationHandles(
    luvo::PlotPainter& p, const LltSolver& s, double inputMode,
    double heldScale = std::numeric_limits<double>::quiet_NaN());
// `factor`: the chordwise factor of the plot (LltChordPlotFactor, a drag's from its press); not
// finite: the chords' own.
void PaintChordPlot(luvo::PlotPainter& p, const LltSolver& s, LltChordPlotLayout layout,
                    double factor = std::numeric_limits<double>::quiet_NaN());
// Field values as read by the caller: span [m], segment lengths [%], chords [m].
// `plot`: the window whose chord plot the handles are drawn on.
std::array<luvo::PlotRect, 3> PaintChordHandles(
    luvo::PlotPainter& p, double b, double s1, double s2, double s3, double cA, double cB,
    double cC, double cD, LltChordPlotLayout plot = LltChordPlotLayout::Analysis,
    double factor = std::numeric_limits<double>::quiet_NaN());
// Where the analysis and the chord design window draw their twist plot under the title they
// write on the canvas (canvas pixels): the record that the plot, its handles and the drags read
// its origin and the title from.
luvo::TwistPlotLayout LltTwistPlotLayout(const luvo::PlotText& title);
// `title`: what the window writes on the canvas above the plot (canvas pixels), which the plot's
// movable texts keep clear of. `step`: degrees per tick (LltTwistStep); when it is not finite,
// the step that the angles drawn need (a drag holds the step of its press until the release).
// `rootAngle`: the root angle [deg] that the right axis reads the absolute angles from, the
// record's when not given; not finite (a design without a wing) for "---".
void PaintTwistPlot(luvo::PlotPainter& p, const LltSolver& s, const luvo::PlotText& title = {},
                    double step = std::numeric_limits<double>::quiet_NaN(),
                    std::optional<double> rootAngle = std::nullopt);
// The root angle (not finite where a design finds no wing) and the angles relative to it [deg],
// segment lengths [%], the step as above. The root's handle, then B, C and D.
std::array<luvo::PlotRect, 4> PaintTwistHandles(
    luvo::PlotPainter& p, double alphaA, double deltaB, double deltaC, double deltaD, double s1,
    double s2, double s3, const luvo::PlotText& title = {},
    double step = std::numeric_limits<double>::quiet_NaN());
// The handles' inputs of a plot of the sections B, C and D: span [m], segment lengths [%], and
// the values at A..D (chords [m], or the root angle and the angles relative to it [deg]).
struct LltSectionValues {
    double b, s1, s2, s3, a, bValue, c, d;
};
// Each plot with its handles on one canvas, as the windows draw them: the plot's texts and the
// handles' letters each keep clear of what the other draws.
// `title`: the window's title over the plot (canvas pixels), which no text of the plot enters.
std::array<luvo::PlotRect, 3> PaintCirculationPlotWithHandles(
    luvo::PlotPainter& p, const LltSolver& s, double inputMode,
    double heldScale = std::numeric_limits<double>::quiet_NaN(), const luvo::PlotText& title = {});
std::array<luvo::PlotRect, 3> PaintChordPlotWithHandles(
    luvo::PlotPainter& p, const LltSolver& s, LltChordPlotLayout layout,
    const LltSectionValues& handles, double factor = std::numeric_limits<double>::quiet_NaN(),
    const luvo::PlotText& title = {});
std::array<luvo::PlotRect, 4> PaintTwistPlotWithHandles(
    luvo::PlotPainter& p, const LltSolver& s, const LltSectionValues& handles,
    const luvo::PlotText& title = {}, double step = std::numeric_limits<double>::quiet_NaN(),
    std::optional<double> rootAngle = std::nullopt);
// Scaling 1.0: fixed axis ("nicht skaliert"); any other value: the axis follows the range.
void PaintTwistResultPlot(luvo::PlotPainter& p, const LltSolver& s, double twistScaling,
                          const luvo::PlotText& title = {});
// Scaling 1.0: "nicht maßstäblich"; any other value: true scale. wing: false where the chords of
// the record are no wing (a design that found none); then the axes only, over the whole half span,
// with nothing to read but their "0".
void PaintChordResultPlot(luvo::PlotPainter& p, const LltSolver& s, double chordScaling,
                          bool wing = true, const luvo::PlotText& title = {});
void PaintCirculationLiftPlot(luvo::PlotPainter& p, const LltSolver& s,
                              const luvo::PlotText& title = {});
void PaintResultsCirculationLiftPlot(luvo::PlotPainter& p, const LltSolver& s,
                                     const luvo::PlotText& title = {});
