#include "llt/gui/LltAnalysisPlots.h"

#include <cmath>

#include "common/gui/WxPlotPainter.h"
#include "llt/core/LltDesignTasks.h"
#include "llt/gui/LltPlots.h"

// The handles take the field values as read, not the record.

void LltPaintAnalysisChord(wxDC& dc, const LltSolver& s, const LltAnalysisInputs& in,
                           double chordFactor) {
    luvo::StartPlot(dc, kLltChordTitle);
    luvo::DrawOn(
        dc, PaintChordPlotWithHandles, s, LltChordPlotLayout::Analysis,
        LltSectionValues{in.span, in.s1, in.s2, in.s3, in.chordA, in.chordB, in.chordC, in.chordD},
        chordFactor, kLltChordTitle);
}

void LltPaintAnalysisTwist(wxDC& dc, const LltSolver& s, const LltAnalysisInputs& in,
                           double twistStep) {
    const luvo::PlotText& title = kLltAnalysisTwistTitle;
    LltStartPlot(dc, wxString::FromUTF8(title.text), static_cast<int>(title.x),
                 static_cast<int>(title.y));
    // The plot and its handles on one scale: the one the fields' angles need, unless a drag
    // holds the one of its press.
    const double step = LltTwistPlotStep(twistStep, in.angleB, in.angleC, in.angleD);
    luvo::DrawOn(
        dc, PaintTwistPlotWithHandles, s,
        LltSectionValues{in.span, in.s1, in.s2, in.s3, in.angleA, in.angleB, in.angleC, in.angleD},
        title, step, std::optional<double>());
}

void LltPaintAnalysisCirculation(wxDC& dc, const LltSolver& s) {
    luvo::StartPlot(dc, kLltCirculationTitle);
    DrawCirculationLiftPlot(dc, s, kLltCirculationTitle);
}
