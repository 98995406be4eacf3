#pragma once
// The plot routines of the simple lifting-line method, drawing into the device context they are
// given (see llt/core/LltPlotPaint.h for what each one draws). They change nothing but the
// context's origin, pen, font and text background.

#include <wx/dc.h>

#include "llt/core/LltPlotPaint.h"

void DrawTwistResultPlot(wxDC& dc, const LltSolver& s, double twistScaling);
void DrawChordResultPlot(wxDC& dc, const LltSolver& s, double chordScaling, bool wing);
void DrawCirculationLiftPlot(wxDC& dc, const LltSolver& s);
void DrawResultsCirculationLiftPlot(wxDC& dc, const LltSolver& s);

// The titles that the analysis and the chord design window write above their twist plot
// (canvas pixels): below the captions of the angle axes.
inline const luvo::PlotText kLltAnalysisTwistTitle{"Schränkungsverteilung", 95, 23};
inline const luvo::PlotText kLltChordDesignTwistTitle{"Schränkungsverteilung", 85, 22};
// Where the two windows draw their twist plot under those titles.
inline const luvo::TwistPlotLayout kLltAnalysisTwistLayout =
    LltTwistPlotLayout(kLltAnalysisTwistTitle);
inline const luvo::TwistPlotLayout kLltChordDesignTwistLayout =
    LltTwistPlotLayout(kLltChordDesignTwistTitle);

// Clears the context with white, selects the small font and draws a plot's title at (x, y) in
// the canvas's own pixels: what every task window does before it calls a plot routine.
void LltStartPlot(wxDC& dc, const wxString& title, int x, int y);
