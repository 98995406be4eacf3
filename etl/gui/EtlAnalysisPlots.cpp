#include "etl/gui/EtlAnalysisPlots.h"

#include <cmath>

#include "common/core/LiftingLinePlots.h"
#include "common/gui/WxPlotPainter.h"
#include "etl/core/EtlPlotPaint.h"
#include "etl/gui/EtlPlots.h"

void EtlPaintAnalysisChord(wxDC& dc, const EtlSolver& s, const EtlAnalysisInputs& in,
                           double chordwise) {
    const luvo::PlotText& title = kEtlChordTitle;
    luvo::StartPlot(dc, wxString::FromUTF8(title.text), static_cast<int>(title.x),
                    static_cast<int>(title.y));
    // The plan form and its handles on one scale: the wing's own, unless a drag holds the one of
    // its press.
    const double k = std::isfinite(chordwise) ? chordwise : EtlPlanformChordwiseFactor(in);
    luvo::DrawOn(dc, EtlPaintPlanformWithHandles, s, in, title, k);
}

void EtlPaintAnalysisTwist(wxDC& dc, const EtlSolver& s, const EtlAnalysisInputs& in,
                           double twistStep) {
    const luvo::PlotText& title = kEtlTwistTitle;
    luvo::StartPlot(dc, wxString::FromUTF8(title.text), static_cast<int>(title.x),
                    static_cast<int>(title.y));
    // The plot and its handles on one scale: the one the fields' angles need, unless a drag
    // holds the one of its press.
    const double step =
        luvo::HeldScaleOr(twistStep, luvo::TwistPlotStep(in.angleB, in.angleC, in.angleD));
    luvo::DrawOn(dc, EtlPaintTwistPlotWithHandles, s, in, title, step);
}

void EtlPaintAnalysisCirculation(wxDC& dc, const EtlSolver& s) {
    luvo::StartPlot(dc, kEtlCirculationTitle);
    EtlDrawCirculationLiftPlot(dc, s, kEtlCirculationTitle);
}
