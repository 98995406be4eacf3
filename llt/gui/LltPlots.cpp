/*
 * Forwards each call unchanged: the four drawing functions hand their solver and arguments to the
 * matching core paint routine through luvo::DrawOn, and LltStartPlot passes its title and position
 * to luvo::StartPlot.
 */
#include "llt/gui/LltPlots.h"

#include "common/gui/WxPlotPainter.h"

void LltStartPlot(wxDC& dc, const wxString& title, int x, int y) {
    luvo::StartPlot(dc, title, x, y);
}

void DrawTwistResultPlot(wxDC& dc, const LltSolver& s, double twistScaling,
                         const luvo::PlotText& title) {
    luvo::DrawOn(dc, PaintTwistResultPlot, s, twistScaling, title);
}

void DrawChordResultPlot(wxDC& dc, const LltSolver& s, double chordScaling, bool wing,
                         const luvo::PlotText& title) {
    luvo::DrawOn(dc, PaintChordResultPlot, s, chordScaling, wing, title);
}

void DrawCirculationLiftPlot(wxDC& dc, const LltSolver& s, const luvo::PlotText& title) {
    luvo::DrawOn(dc, PaintCirculationLiftPlot, s, title);
}

// Paints with the results window's routine, which is a different one from
// DrawCirculationLiftPlot's.
void DrawResultsCirculationLiftPlot(wxDC& dc, const LltSolver& s, const luvo::PlotText& title) {
    luvo::DrawOn(dc, PaintResultsCirculationLiftPlot, s, title);
}
