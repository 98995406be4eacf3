#pragma once
// The plot routines of the extended lifting-line method on the window library's device contexts
// (see etl/core/EtlPlotPaint.h for what each one draws). They change nothing but the context's
// origin, pen, font and text background.

#include <wx/dc.h>

#include "etl/core/EtlPlotPaint.h"
#include "etl/core/EtlSolver.h"

// `title`: the window's title over the plot (canvas pixels).
void EtlDrawCirculationLiftPlot(wxDC& dc, const EtlSolver& s, const luvo::PlotText& title = {});
void EtlDrawResultsCirculationLiftPlot(wxDC& dc, const EtlSolver& s,
                                       const luvo::PlotText& title = {});
