#pragma once
// The plot routines of the simple lifting-line method, drawing into the device context they are
// given (see llt/core/LltPlotPaint.h for what each one draws). They change nothing but the
// context's origin, pen, font and text background.

#include <wx/dc.h>

#include "llt/core/LltPlotPaint.h"

void DrawTwistResultPlot(wxDC& dc, const LltSolver& s, double twistScaling,
                         const luvo::PlotText& title = {});
void DrawChordResultPlot(wxDC& dc, const LltSolver& s, double chordScaling, bool wing,
                         const luvo::PlotText& title = {});
void DrawCirculationLiftPlot(wxDC& dc, const LltSolver& s, const luvo::PlotText& title = {});
void DrawResultsCirculationLiftPlot(wxDC& dc, const LltSolver& s, const luvo::PlotText& title = {});

// The titles that the windows write above their plots (canvas pixels), which the plots' texts
// keep clear of.
inline const luvo::PlotText kLltChordTitle{"Tiefenverteilung", 115, 10};
inline const luvo::PlotText kLltCirculationTitle{"Zirkulationsverteilung", 100, 10};
inline const luvo::PlotText kLltTwistDesignTwistTitle{"Schränkungsverteilung", 85, 17};
inline const luvo::PlotText kLltChordDesignChordTitle{"Tiefenverteilung", 115, 20};
// Those above the twist plots of the analysis and the chord design window: below the captions of
// the angle axes.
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
