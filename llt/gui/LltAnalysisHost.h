#pragma once
// The analysis window of the simple lifting-line method as its canvases see it: the method's task
// window (recomputation, status line, the field of each input, into which a drag writes) and the
// inputs that its fields hold.

#include <limits>

#include "llt/core/LltAnalysisRun.h"
#include "llt/gui/LltTaskFrame.h"

class LltAnalysisHost : public LltTaskFrame {
  public:
    // The thirteen fields as numbers (a text without a leading number reads as 0).
    virtual LltAnalysisInputs ReadInputs() const = 0;

    // Degrees per tick of the twist plot that a drag on it holds from its press to its release;
    // not finite: the plot takes the step that its angles need.
    double heldTwistStep = std::numeric_limits<double>::quiet_NaN();
    // The chord plot's chordwise factor (LltChordPlotFactor) that a drag on it holds from its
    // press to its release; not finite: the plot takes the one its chords need.
    double heldChordFactor = std::numeric_limits<double>::quiet_NaN();

  protected:
    using LltTaskFrame::LltTaskFrame;
};
