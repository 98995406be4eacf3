#include "etl/gui/EtlPlots.h"

#include "common/gui/WxPlotPainter.h"
#include "etl/core/EtlPlotPaint.h"

void EtlDrawCirculationLiftPlot(wxDC& dc, const EtlSolver& s) {
    luvo::DrawOn(dc, EtlPaintCirculationLiftPlot, s);
}

void EtlDrawResultsCirculationLiftPlot(wxDC& dc, const EtlSolver& s) {
    luvo::DrawOn(dc, EtlPaintResultsCirculationLiftPlot, s);
}
