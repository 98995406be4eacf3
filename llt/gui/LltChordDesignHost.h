#pragma once
// The chord design window of the simple lifting-line method as its canvases see it: the method's
// task window (recomputation, the last accepted plots, status line, the field of each input, into
// which a drag writes) and the inputs that its fields and radio boxes hold.

#include <limits>

#include "llt/core/LltDesignTasks.h"
#include "llt/gui/LltTaskFrame.h"

class LltChordDesignHost : public LltTaskFrame {
  public:
    // The fourteen fields as numbers (a text without a leading number reads as 0) and the mode.
    virtual LltChordDesignInputs ReadInputs() const = 0;

    // The circulation plot's scale while a circulation drag holds it.
    LltCirculationPlotScale circulationScale;
    // Degrees per tick of the twist plot that a twist drag holds from its press to its release;
    // not finite: the plot takes the step that its angles need (LltTwistStep).
    double heldTwistStep = std::numeric_limits<double>::quiet_NaN();

  protected:
    using LltTaskFrame::LltTaskFrame;
};
