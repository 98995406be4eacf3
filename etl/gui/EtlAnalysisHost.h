#pragma once
// The extended lifting-line analysis window as its canvases see it: the common task window
// (recomputation, status line, the boxes of the checks), the inputs that its fields hold, and the
// field of each input, into which a drag writes.

#include <limits>

#include "common/gui/TaskFrame.h"
#include "etl/core/EtlAnalysisChecks.h"
#include "etl/core/EtlRuns.h"

class EtlAnalysisHost : public luvo::TaskFrame {
  public:
    // The seventeen fields as numbers (a text without a leading number reads as 0).
    virtual EtlAnalysisInputs ReadInputs() const = 0;

    // The field that holds an input.
    wxTextCtrl* Field(EtlInput input) const { return TaskFrame::Field(EtlIndex(input)); }

    // The plan form's chordwise factor (EtlPlanformChordwiseFactor) that a chord drag holds from
    // its press to its release; not finite: the plan form takes the wing's own.
    double heldChordwise = std::numeric_limits<double>::quiet_NaN();
    // The twist plot's degrees a tick (EtlTwistStep) that a twist drag holds from its press to its
    // release, so that the handle stays under the pointer; not finite: the angles' own.
    double heldTwistStep = std::numeric_limits<double>::quiet_NaN();

  protected:
    using luvo::TaskFrame::TaskFrame;
};
