#pragma once
// The three plots of the extended lifting-line analysis window, each on a context of its canvas:
// cleared, titled and drawn from a record, with the handles at the field values as read.

#include <wx/dc.h>

#include <limits>

#include "common/core/LiftingLinePlots.h"
#include "etl/core/EtlPlotPaint.h"
#include "etl/core/EtlRuns.h"

// The titles that the window writes above its plan form, at the top where the flow direction's
// name leaves room (kept off the edge), and above its twist plot, below the captions of the angle
// axes (canvas pixels).
inline const luvo::PlotText kEtlChordTitle{"Tiefenverteilung", 115, 2};
inline const luvo::PlotText kEtlTwistTitle{"Schränkungsverteilung", 85, 22};
inline const luvo::PlotText kEtlCirculationTitle{"Zirkulationsverteilung", 100, 20};
// Where the window draws its twist plot under that title.
inline const luvo::TwistPlotLayout kEtlTwistLayout = EtlTwistPlotLayout(kEtlTwistTitle);

// `chordwise`: the plan form's chordwise factor; not finite: the wing's own.
void EtlPaintAnalysisChord(wxDC& dc, const EtlSolver& s, const EtlAnalysisInputs& in,
                           double chordwise = std::numeric_limits<double>::quiet_NaN());
// `twistStep`: degrees a tick of the twist plot; not finite: the one the angles need.
void EtlPaintAnalysisTwist(wxDC& dc, const EtlSolver& s, const EtlAnalysisInputs& in,
                           double twistStep = std::numeric_limits<double>::quiet_NaN());
void EtlPaintAnalysisCirculation(wxDC& dc, const EtlSolver& s);
