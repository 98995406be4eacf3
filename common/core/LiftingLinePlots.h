#pragma once
// What the plots of both lifting-line methods draw alike: the twist plot with its handles (the
// angle relative to the root over the half span, 200 pixels wide and 20 pixels a tick, between a
// left axis and a right axis at x = 200, the span axis at y = 0 and the window's title above the
// top tick's row), and the letters A, B, C, D of the section handles of the twist and chord
// plots. Each text is drawn as what it labels (a tick's number, a handle's letter) at a place
// that keeps 2 pixels from every line by design; the placing painter moves it only where
// something drawn there after all (another handle, a text) takes that place.

#include <array>
#include <string>
#include <vector>

#include "common/core/DragSteps.h"
#include "common/core/PlotPainter.h"
#include "common/core/PlotTextLayout.h"

namespace luvo {

// The rows in which the twist line and its handles are drawn: from three ticks above the span
// axis, below the window's title, down to two ticks below it, so that a drag reaches 3 and -2
// degrees at one degree a tick. A handle dragged beyond them stops at their edge; a plot whose
// angles need more room takes a larger step a tick.
inline constexpr int kTwistPlotTop = -60;
inline constexpr int kTwistPlotBottom = 40;

// Degrees a tick (20 pixels) for the angles relative to the root of B, C and D: 1 while they lie
// within the drawn rows, else the first of 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 12, 15, 20 at which
// they do. Values that are not finite are left out.
double TwistPlotStep(double deltaB, double deltaC, double deltaD);
// The row of a handle's centre for an angle relative to the root at this step: 20 pixels a step,
// upwards, held within the drawn rows, where a handle beyond them stands (and can be picked).
double TwistHandleRow(double relativeAngle, double step);
// The angle relative to the root at a row of the plot: 20 pixels a step, upwards.
double TwistAngleAtRow(int y, double step);

// Where a window draws its twist plot: the one record from which the plot, its handles and the
// drags take the plot's origin on the canvas and the window's title over it.
struct TwistPlotLayout {
    PlotRoutine plot;     // the routine names of the plot and of its handles
    PlotRoutine handles;  //
    PlotText title;       // in canvas pixels
    // The root's point on the span axis, in canvas pixels: 100 rows down, so that the top
    // tick's row (60 above) stands below a title written 22 or 23 rows down, and 41 columns in,
    // so that the right axis's numbers of a root angle below -8 degrees ("-11.5") end inside the
    // canvas.
    int originX = 41;
    int originY = 100;
    int captionX = -30;  // where the left axis's caption starts
    // The row of the captions' tops on the canvas, above the title.
    int captionTop = 4;
    bool rootHandle = true;        // a box at the root too (else A labels the root's point)
    bool spanLabelsFirst = false;  // the span labels placed before the angles' numbers
};

// The twist line as the plot draws it: the span [m], the root angle that the right axis reads
// the absolute angles from (not finite: "---"), the angles of B, C and D relative to the root
// [deg] and the fractions of the half span at which B and C lie.
struct TwistLine {
    double span = 0;
    double rootAngle = 0;
    double deltaB = 0, deltaC = 0, deltaD = 0;
    double f1 = 0, f2 = 0;
};
// The handles' inputs as the window's fields hold them: the root angle (not finite where a
// design finds no wing), the angles relative to it [deg] and the segment lengths [% of b/2].
struct TwistHandles {
    double rootAngle = 0;
    double deltaB = 0, deltaC = 0, deltaD = 0;
    double s1 = 0, s2 = 0, s3 = 0;
};

// The centres of the handles of B, C and D on a plot of this step: the columns of their sections
// (D's at the column its lengths give, where a press picks it) and their rows.
struct TwistHandleCentres {
    double x[3];
    double y[3];
};
TwistHandleCentres TwistHandleCentresOf(const TwistHandles& handles, double step);
// The handles B, C, D (0, 1, 2) that a press at (x, y) of the plot (logical pixels) picks: each
// whose column lies within two pixels of x, where y lies within the drawn rows or within the
// reach of the handle's mark wherever that stands; handles sharing a column are picked together.
DragHandles PickTwistHandles(const TwistHandles& handles, double step, int x, int y);
// One step of a drag of the held handles to the pointer's row y, at the step of the drag's press:
// the row held within the drawn rows (a drag that leaves them stops at their edge), and for each
// held handle the text for its field ("%2.2f" of the angle relative to the root) and the top-left
// corner of its 4 x 4 mark at the pointer, D's at the tip.
struct TwistMove {
    int handle = 0;  // 0, 1, 2: B, C, D
    std::string text;
    int markX = 0, markY = 0;
};
std::vector<TwistMove> TwistDragMoves(const TwistHandles& handles, DragHandles held, int y,
                                      double step);

// `step`: degrees a tick; where not finite, the one the angles drawn need (a drag holds the step
// of its press until the release).
void PaintLiftingLineTwist(PlotPainter& painter, const TwistPlotLayout& layout,
                           const TwistLine& line, double step);
// The handles of B, C and D (and the root's where the layout asks for it), in blue, with their
// letters; returns the boxes drawn, the root's first (empty where nothing is drawn).
std::array<PlotRect, 4> PaintLiftingLineTwistHandles(PlotPainter& painter,
                                                     const TwistPlotLayout& layout,
                                                     const TwistHandles& handles, double step);

// The captions of a twist plot's axes: left "alfa_rel [°] = alfa_g_y - alfa_g_y=0" from (leftX,
// leftTop), its subscripts written in its gaps, and right "alfa_g [°]" from (188, rightTop), its
// unit in the row of its letters.
void DrawTwistCaptions(PlotPixels& p, double leftX, double leftTop, double rightTop);
// The tick numbers: the angles relative to the root, 3 to -2 times `step` degrees, left of the
// left axis's ticks, and the absolute angles about the root angle alphaA right of the right
// axis's ticks (x = 209), each axis in one form that fits between its ticks and the canvas's edge.
void DrawTwistAngleLabels(PlotPixels& p, double alphaA, double step);

// A 4 x 4 handle with its top-left corner at (x, y), in the current pen; returns its box, empty
// where it is not drawn (a coordinate that is not finite).
PlotRect DrawHandle(PlotPixels& p, double x, double y);

// A point of a plot's line through its handles.
struct TwistPoint {
    double x = 0, y = 0;
};
// The letters A, B, C, D of a plot's section handles: A at the root (`handles[0]`, its box or the
// spot it labels), B, C, D at theirs, on the line through `points` (A..D, the handles' centres).
struct SectionLetters {
    PlotRect handles[4];
    bool rootHandle = false;  // a handle drawn at A (else A labels the spot as a point's label)
    TwistPoint points[4];
    int shown = 3;          // the letters of B.. shown: 1 (B), 2 (B, C) or 3
    bool together = false;  // B and C in one column: their letters left and right of it
    bool tipBeside = true;  // a letter at the tip left of the right axis (the twist plots')
    bool below = false;     // every letter asked for under its handle
};
// Each letter drawn as its handle's, asked for above or below it; the placing painter moves it
// to the rings around its handle where that place is taken, or leaves it out.
void DrawSectionLetters(PlotPixels& p, const SectionLetters& letters);

}  // namespace luvo
