#include "llt/gui/LltPlots.h"

#include "common/gui/WxPlotPainter.h"

void LltStartPlot(wxDC& dc, const wxString& title, int x, int y) {
    luvo::StartPlot(dc, title, x, y);
}

void DrawTwistResultPlot(wxDC& dc, const LltSolver& s, double twistScaling) {
    luvo::DrawOn(dc, PaintTwistResultPlot, s, twistScaling);
}

void DrawChordResultPlot(wxDC& dc, const LltSolver& s, double chordScaling, bool wing) {
    luvo::DrawOn(dc, PaintChordResultPlot, s, chordScaling, wing);
}

void DrawCirculationLiftPlot(wxDC& dc, const LltSolver& s) {
    luvo::DrawOn(dc, PaintCirculationLiftPlot, s);
}

void DrawResultsCirculationLiftPlot(wxDC& dc, const LltSolver& s) {
    luvo::DrawOn(dc, PaintResultsCirculationLiftPlot, s);
}
