#pragma once
// The three plots of the analysis window, each cleared and drawn with its title: the chord
// planform with its grey handles, the twist with its blue handles, and the circulation with the
// local lift coefficient.

#include <wx/dc.h>

#include <limits>

#include "llt/core/LltAnalysisRun.h"

// `chordFactor`: the chord plot's chordwise factor a drag holds; not finite: the chords' own.
void LltPaintAnalysisChord(wxDC& dc, const LltSolver& s, const LltAnalysisInputs& in,
                           double chordFactor);
// `twistStep`: degrees per tick of the twist plot; not finite: the step that its angles need.
void LltPaintAnalysisTwist(wxDC& dc, const LltSolver& s, const LltAnalysisInputs& in,
                           double twistStep = std::numeric_limits<double>::quiet_NaN());
void LltPaintAnalysisCirculation(wxDC& dc, const LltSolver& s);
