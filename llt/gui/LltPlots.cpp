#include "llt/gui/LltPlots.h"

#include <limits>

#include "common/gui/WxPlotPainter.h"

void LltStartPlot(wxDC& dc, const wxString& title, int x, int y) {
    luvo::StartPlot(dc, title, x, y);
}

void DrawCirculationPlot(wxDC& dc, const LltSolver& s, double inputMode, double heldScale) {
    luvo::DrawOn(dc, PaintCirculationPlot, s, inputMode, heldScale);
}

void DrawChordPlot(wxDC& dc, const LltSolver& s, LltChordPlotLayout layout) {
    luvo::DrawOn(dc, PaintChordPlot, s, layout, std::numeric_limits<double>::quiet_NaN());
}

void DrawChordHandles(wxDC& dc, double b, double s1, double s2, double s3, double cA, double cB,
                      double cC, double cD, LltChordPlotLayout plot) {
    luvo::DrawOn(dc, PaintChordHandles, b, s1, s2, s3, cA, cB, cC, cD, plot,
                 std::numeric_limits<double>::quiet_NaN());
}

void DrawTwistPlot(wxDC& dc, const LltSolver& s, const luvo::PlotText& title, double step,
                   std::optional<double> rootAngle) {
    luvo::DrawOn(dc, PaintTwistPlot, s, title, step, rootAngle);
}

void DrawTwistHandles(wxDC& dc, double alphaA, double deltaB, double deltaC, double deltaD,
                      double s1, double s2, double s3, const luvo::PlotText& title, double step) {
    luvo::DrawOn(dc, PaintTwistHandles, alphaA, deltaB, deltaC, deltaD, s1, s2, s3, title, step);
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
