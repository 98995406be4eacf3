/*
 * Adapts the two circulation and lift paint routines to the window library's device contexts, each
 * passing its record and title through luvo::DrawOn.
 */
#include "etl/gui/EtlPlots.h"

#include "common/gui/WxPlotPainter.h"
#include "etl/core/EtlPlotPaint.h"

void EtlDrawCirculationLiftPlot(wxDC& dc, const EtlSolver& s, const luvo::PlotText& title) {
    luvo::DrawOn(dc, EtlPaintCirculationLiftPlot, s, title);
}

void EtlDrawResultsCirculationLiftPlot(wxDC& dc, const EtlSolver& s, const luvo::PlotText& title) {
    luvo::DrawOn(dc, EtlPaintResultsCirculationLiftPlot, s, title);
}
