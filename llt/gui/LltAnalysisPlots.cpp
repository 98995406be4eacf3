#include "llt/gui/LltAnalysisPlots.h"

#include <cmath>

#include "llt/core/LltDesignTasks.h"
#include "llt/gui/LltPlots.h"

// The handles take the field values as read, not the record.

void LltPaintAnalysisChord(wxDC& dc, const LltSolver& s, const LltAnalysisInputs& in) {
    LltStartPlot(dc, wxS("Tiefenverteilung"), 115, 10);
    DrawChordPlot(dc, s, LltChordPlotLayout::Analysis);
    DrawChordHandles(dc, in.span, in.s1, in.s2, in.s3, in.chordA, in.chordB, in.chordC, in.chordD,
                     LltChordPlotLayout::Analysis);
}

void LltPaintAnalysisTwist(wxDC& dc, const LltSolver& s, const LltAnalysisInputs& in,
                           double twistStep) {
    const luvo::PlotText& title = kLltAnalysisTwistTitle;
    LltStartPlot(dc, wxString::FromUTF8(title.text), static_cast<int>(title.x),
                 static_cast<int>(title.y));
    // The plot and its handles on one scale: the one the fields' angles need, unless a drag
    // holds the one of its press.
    const double step = LltTwistPlotStep(twistStep, in.angleB, in.angleC, in.angleD);
    DrawTwistPlot(dc, s, title, step);
    DrawTwistHandles(dc, in.span, in.angleA, in.angleB, in.angleC, in.angleD, in.s1, in.s2, in.s3,
                     title, step);
}

void LltPaintAnalysisCirculation(wxDC& dc, const LltSolver& s) {
    LltStartPlot(dc, wxS("Zirkulationsverteilung"), 100, 10);
    DrawCirculationLiftPlot(dc, s);
}
