#pragma once
// The two design tasks of the simple lifting-line method without their windows: the
// recomputation of each task from the values of its fields, the texts of its result labels, and
// what a drag on one of its plots writes into which field.
//
// Twist design: the circulation series and the chord are given, the twist follows.
// Chord design: the circulation series and the twist are given, the chord follows; when the
// series is given through the lift coefficient, the root angle is searched so that the wing's
// area matches the prescribed aspect ratio.
//
// Both windows keep the choice of their circulation radio box as a number: 1.0 means a1 given,
// any other value the lift coefficient.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/core/DragSteps.h"
#include "common/core/LiftingLinePlots.h"
#include "llt/core/LltInputChecks.h"
#include "llt/core/LltRootAngleResult.h"
#include "llt/core/LltSolver.h"

// ---- twist design ----

struct LltTwistDesignInputs {
    double span = 0;             // b [m]
    double liftCoefficient = 0;  // CL (lift mode)
    double liftSlope = 0;        // f: the section lift slope is 2 pi f
    double a1 = 0;               // first coefficient (a1 mode)
    double a3 = 0, a5 = 0;
    double s1 = 0, s2 = 0, s3 = 0;                          // segment lengths [% of b/2]
    double chordA = 0, chordB = 0, chordC = 0, chordD = 0;  // [m]
    double circulationMode = 0;
};

// A new record from the stations to the mean chord.
std::shared_ptr<LltSolver> LltRunTwistDesign(const LltTwistDesignInputs& in);

// The texts of a result label, from its format to the shortest form (luvo::NumberForms): the
// window shows the first that fits.
using LltLabelForms = std::vector<std::string>;

// The six result labels; a value that is not finite (first coefficient 0) shows "---".

struct LltTwistDesignTexts {
    LltLabelForms area, meanChord, aspectRatio, lift, inducedDrag, kFactor;
};
LltTwistDesignTexts LltTwistDesignResultTexts(const LltSolver& s);

// ---- chord design ----

struct LltChordDesignInputs {
    double span = 0;             // b [m]
    double liftCoefficient = 0;  // CL (lift mode)
    double liftSlope = 0;        // f
    double aspectRatio = 0;      // prescribed Lambda (lift mode)
    double a1 = 0;               // first coefficient (a1 mode)
    double a3 = 0, a5 = 0;
    double rootAngle = 0;                       // [deg] (a1 mode; searched in the lift mode)
    double angleB = 0, angleC = 0, angleD = 0;  // relative to the root [deg]
    double s1 = 0, s2 = 0, s3 = 0;              // segment lengths [% of b/2]
    double circulationMode = 0;
};

struct LltChordDesignResult {
    std::shared_ptr<LltSolver> record;
    bool liftMode = true;
    // The root angle of the wing [deg]: the field's in the a1 mode, the one searched in the lift
    // mode.
    double rootAngle = 0;
    LltRootAngleResult search;  // lift mode only
    // Texts of the result labels; `rootAngleText` is written in the lift mode only.
    std::string rootAngleText;
    LltLabelForms area, meanChord, aspectRatio, lift, inducedDrag, kFactor;

    // True when the wing found has a chord below zero somewhere: it is no wing, whatever area
    // its chords add up to, and the window must say so.
    bool negativeChord = false;

    // True when no chord of the wing found is above zero (a series without its first coefficient,
    // a lift coefficient of 0): there is no wing, and no root angle to show.
    bool noWing = false;

    // False when the chords found are no wing (a negative chord, or none above zero): then every
    // result text reads "---", the root angle of the lift mode is not finite, and the chord file
    // holds no rows (LltSolver::WriteChordFileWithoutWing).
    bool WingFound() const { return !negativeChord && !noWing; }

    // The record's writer of the chord file for this result: the wing's rows, or none.
    using FileWriter = luvo::WriteStatus (LltSolver::*)(const std::string&) const;
    FileWriter ChordFileWriter() const {
        return WingFound() ? &LltSolver::WriteChordFile : &LltSolver::WriteChordFileWithoutWing;
    }

    // True when in the lift mode no root angle gives the twist the area b²/Lambda: the area label
    // then shows the wing's own area, and the window must say so.
    bool AreaMissed() const { return liftMode && !search.reached; }

    // What the chord design's first status field says about this wing, or nullptr when the wing
    // is sound. A negative chord goes first, then a wing without chord: both make the area
    // meaningless.
    const char* Complaint() const;
};

LltChordDesignResult LltRunChordDesign(const LltChordDesignInputs& in);

// What the chord design's first status field says when no root angle gives the area.
extern const char* const kLltAreaMissedStatus;
// What it says when the wing found has a negative chord somewhere.
extern const char* const kLltNegativeChordStatus;
// What it says when no chord of the wing found is above zero.
extern const char* const kLltNoWingStatus;

// ---- drags ----
// A press picks the handles by the rules below; they follow the pointer until the release.

// The three red handles of a circulation plot, in the plot's logical pixels (device origin
// (50, 110), y downwards): the root (station 51), station 41 and station 30.
enum class LltCirculationHandle { None, Root, Station41, Station30 };
// The handle whose box holds a press at (x, y): the plot's height above the axis and the mark of
// a handle on the axis, within ten pixels of the handle's column.
LltCirculationHandle LltPickCirculationHandle(int x, int y);
// The row at which a held circulation handle stands for the pointer's row: within the plot.
int LltHeldCirculationRow(int y);
// The row at which a drag of the held circulation handle stops for the pointer's row y, the plot's
// scale as below: within the plot's rows, and no further than the curve that the refit draws
// stays within the rows the plot draws (kLltCirculationCurveRows) at every station; a drag that
// would carry a point of the curve beyond them stops where that point reaches their edge.
int LltHeldCirculationRow(const LltTwistDesignInputs& in, LltCirculationHandle held, int y,
                          double plotScale = std::numeric_limits<double>::quiet_NaN());
int LltHeldCirculationRow(const LltChordDesignInputs& in, LltCirculationHandle held, int y,
                          double plotScale = std::numeric_limits<double>::quiet_NaN());

// One motion step with a button held over the circulation plot: the texts written, in this
// order, into the lift coefficient, a1, a3 and a5 fields, each with as many decimals as its field
// takes (at most six). The held handle takes the circulation -y S / 60, S the plot's scale
// (`plotScale`, or the first coefficient A of the inputs when it is not finite), with y held
// where the drag stops (LltHeldCirculationRow): a drag that leaves the plot, or that would carry
// the curve beyond the rows it is drawn in, stops at their edge. The
// series is refitted through the three handles; with no handle held the unchanged values are.
std::vector<LltWrite> LltTwistDesignCirculationDrag(
    const LltTwistDesignInputs& in, LltCirculationHandle held, int y,
    double plotScale = std::numeric_limits<double>::quiet_NaN());
// As above for the chord design. In the a1 variant the lift coefficient field is not written:
// the working record knows no aspect ratio there, and the field is neither used nor shown in
// that mode.
std::vector<LltWrite> LltChordDesignCirculationDrag(
    const LltChordDesignInputs& in, LltCirculationHandle held, int y,
    double plotScale = std::numeric_limits<double>::quiet_NaN());

// The circulation series gamma = A sin(theta) + a3 sin(3 theta) + a5 sin(5 theta) of a design
// window: its first coefficient A (a1, or the one of the lift coefficient) and a3, a5.
struct LltSeries {
    double first = 0;
    double a3 = 0;
    double a5 = 0;
};
// The series that the fields give; its first coefficient is the circulation plot's own scale.
LltSeries LltTwistDesignSeries(const LltTwistDesignInputs& in);
LltSeries LltChordDesignSeries(const LltChordDesignInputs& in);
// The series of a design window's record (mode 1.0: a1 given).
LltSeries LltSeriesOf(const LltSolver& s, double circulationMode);

// The scale of a design window's circulation plot (the value by which it divides gamma) while a
// circulation drag holds it. A drag takes the scale the plot shows at its press and keeps it
// through every step, so that the held handle stays under the pointer however the refit changes
// the first coefficient; after the release the plot keeps it as long as the series is the one
// the drag left, so that the handles stay where they were let go, through repaints and the next
// drag. Any other series is drawn in its own scale again.
class LltCirculationPlotScale {
  public:
    // A drag's first step, with the series at its press.
    void Press(const LltSeries& atPress);
    // The release, with the series that the drag left in the fields.
    void Release(const LltSeries& left);
    // The plot's scale for this series: the one held, or not finite for the series' own.
    double For(const LltSeries& series) const;

  private:
    double scale_ = std::numeric_limits<double>::quiet_NaN();
    bool dragging_ = false;
    std::optional<LltSeries> left_;
};

// A handle that a drag moved: the text for its field, and the top-left corner of the 4 x 4 mark
// that the drag draws at the pointer after the write.
struct LltHandleMove {
    LltWrite write;
    int markX = 0;
    int markY = 0;
};

// The rows of a plot in which the section handles B, C and D take the pointer: chords from the
// axis down to 90 pixels, relative angles from 3 steps (y = -60) down to -2 steps (y = 40).
struct LltHandleRows {
    int top;
    int bottom;
    bool Contain(int y) const { return top <= y && y <= bottom; }
    // The row at which a held handle stands for the pointer's row: a drag that leaves the rows
    // stops at their edge.
    int Hold(int y) const { return std::clamp(y, top, bottom); }
};
inline constexpr LltHandleRows kLltChordRows{0, 90};
inline constexpr LltHandleRows kLltTwistRows{luvo::kTwistPlotTop, luvo::kTwistPlotBottom};
// The circulation handles of the design windows take the pointer from the axis up to 5 pixels
// above the tick of 1.00 (gamma/A 1.083), where a handle and the curve keep clear of the caption
// "gamma/a  [-]" above them: the curve is drawn no higher.
inline constexpr LltHandleRows kLltCirculationRows{-65, 0};
// The rows in which the circulation plot draws its curve: up to the handles' top, and down to the
// lower end of its axis.
inline constexpr LltHandleRows kLltCirculationCurveRows{-65, 15};

// The columns of the section handles B, C and D (segment lengths in % of b/2): the half span is
// 200 pixels wide.
std::array<double, 3> LltSectionColumns(double s1, double s2, double s3);
// The handles B, C, D (0, 1, 2) that a press at (x, y) picks: within the rows, each whose column
// lies within two pixels of x, so that handles sharing a column are picked together.
luvo::DragHandles LltPickSectionHandles(double s1, double s2, double s3, LltHandleRows rows, int x,
                                        int y);

// The row of the centre of a section handle's 4 x 4 mark as the plots draw it: the value's row,
// or the edge of the handle rows for a value beyond them, where the mark stays on its canvas.
// Chords: 150 c / (b/2) pixels below the axis; angles relative to the root: 20 pixels per tick
// upwards (LltTwistMarkRow below).
double LltChordMarkRow(double span, double chord, double factor = 1.0);
// The chord plots of the analysis and the twist design window draw a chord c `factor` x 150 c /
// (b/2) pixels behind the span axis: the factor is 1 while every chord typed (A..D) reaches no
// farther than the plot's 90 rows, else the one at which the largest does, so that a chord typed
// beyond the drag's rows is drawn at its own row of the grown range, never on the edge as
// another chord. A drag holds the factor of its press. Chords that are not finite or not
// positive are left out.
double LltChordPlotFactor(double span, double cA, double cB, double cC, double cD);
// The twist plots of the analysis and chord design windows scale to every angle they draw: one
// tick (20 pixels) stands for `step` degrees, 1 while the angles of B, C and D relative to the
// root lie between 3 (y = -60, below the window's title) and -2 degrees (y = 40), else the
// first of 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 12, 15, 20 at which they do (luvo::TwistPlotStep;
// every allowed angle fits).
double LltTwistStep(double deltaB, double deltaC, double deltaD);
// The step a twist plot is drawn in: `held` (a drag's step from its press) when it is a step, else
// the one its angles need.
double LltTwistPlotStep(double held, double deltaB, double deltaC, double deltaD);
// The row of a mark on a plot of this step, and the angle relative to the root at a row.
double LltTwistMarkRow(double relativeAngle, double step);
double LltTwistAngleAtRow(int y, double step);
// As above, and also each handle whose mark (centre rows `markRows`) lies within the pick
// tolerance of the press, wherever the mark is drawn.
luvo::DragHandles LltPickSectionHandles(double s1, double s2, double s3, LltHandleRows rows, int x,
                                        int y, const std::array<double, 3>& markRows);

// Chord plot of the analysis and the twist design: the held grey handles of B, C and D take the
// chord (b/2) y / (150 factor) while the pointer is within the chord rows (`factor`: the plot's,
// LltChordPlotFactor, as at the press).
std::vector<LltHandleMove> LltChordDrag(double span, double s1, double s2, double s3,
                                        luvo::DragHandles held, int y, double factor = 1.0);
// Chord design, twist plot (luvo::TwistDragMoves): the held blue handles of B, C and D take the
// angle relative to the root -y / 20 ticks of `step` degrees (the plot's scale at the press),
// the pointer held within the twist rows.
std::vector<LltHandleMove> LltChordDesignTwistDrag(double s1, double s2, double s3,
                                                   luvo::DragHandles held, int y,
                                                   double step = 1.0);
