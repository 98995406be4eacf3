#pragma once
// The plots of the two design windows, each cleared and drawn with its title in the canvas's own
// pixels: the prescribed circulation with its red handles (both windows), the twist design's
// chord planform with its grey handles and its computed twist, the chord design's twist with its
// blue handles and its computed chord.

#include <wx/dc.h>

#include <limits>

#include "llt/core/LltDesignTasks.h"

// Mode 1.0: the circulation is scaled by a1; any other value: by a1FromCl; a finite `heldScale`
// takes their place while a circulation drag runs.
void LltPaintDesignCirculation(wxDC& dc, const LltSolver& s, double circulationMode,
                               double heldScale);

// The handles take the field values as read, not the record.
// `chordFactor`: the chord plot's chordwise factor a drag holds; not finite: the chords' own.
void LltPaintTwistDesignChord(wxDC& dc, const LltSolver& s, const LltTwistDesignInputs& in,
                              double chordFactor);
void LltPaintTwistDesignTwist(wxDC& dc, const LltSolver& s, double twistScaling);

// rootAngle: the field's in the a1 mode, the one searched in the lift mode. `twistStep`: degrees
// per tick of the twist plot (LltTwistStep); not finite: the step that the fields' angles need.
void LltPaintChordDesignTwist(wxDC& dc, const LltSolver& s, double rootAngle,
                              const LltChordDesignInputs& in,
                              double twistStep = std::numeric_limits<double>::quiet_NaN());
// wing: false where the chords found are no wing; the plot then shows its axes only.
void LltPaintChordDesignChord(wxDC& dc, const LltSolver& s, double chordScaling, bool wing);
