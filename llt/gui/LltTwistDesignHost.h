#pragma once
// The twist design window of the simple lifting-line method as its canvases see it: the method's
// task window (recomputation, status line, the field of each input, into which a drag writes)
// and the inputs that its fields and radio boxes hold.

#include <limits>

#include "llt/core/LltDesignTasks.h"
#include "llt/gui/LltTaskFrame.h"

class LltTwistDesignHost : public LltTaskFrame {
  public:
    // The thirteen fields as numbers (a text without a leading number reads as 0) and the mode.
    virtual LltTwistDesignInputs ReadInputs() const = 0;

    // The circulation plot's scale while a circulation drag holds it.
    LltCirculationPlotScale circulationScale;
    // The chord plot's chordwise factor (LltChordPlotFactor) that a drag on it holds from its
    // press to its release; not finite: the plot takes the one its chords need.
    double heldChordFactor = std::numeric_limits<double>::quiet_NaN();

  protected:
    using LltTaskFrame::LltTaskFrame;
};
