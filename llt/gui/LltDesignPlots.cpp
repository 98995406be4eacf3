#include "llt/gui/LltDesignPlots.h"

#include <cmath>

#include "common/gui/WxPlotPainter.h"
#include "llt/gui/LltPlots.h"

void LltPaintDesignCirculation(wxDC& dc, const LltSolver& s, double circulationMode,
                               double heldScale) {
    luvo::StartPlot(dc, kLltCirculationTitle);
    luvo::DrawOn(dc, PaintCirculationPlotWithHandles, s, circulationMode, heldScale,
                 kLltCirculationTitle);
}

void LltPaintTwistDesignChord(wxDC& dc, const LltSolver& s, const LltTwistDesignInputs& in,
                              double chordFactor) {
    luvo::StartPlot(dc, kLltChordTitle);
    luvo::DrawOn(
        dc, PaintChordPlotWithHandles, s, LltChordPlotLayout::TwistDesign,
        LltSectionValues{in.span, in.s1, in.s2, in.s3, in.chordA, in.chordB, in.chordC, in.chordD},
        chordFactor, kLltChordTitle);
}

void LltPaintTwistDesignTwist(wxDC& dc, const LltSolver& s, double twistScaling) {
    luvo::StartPlot(dc, kLltTwistDesignTwistTitle);
    DrawTwistResultPlot(dc, s, twistScaling, kLltTwistDesignTwistTitle);
}

void LltPaintChordDesignTwist(wxDC& dc, const LltSolver& s, double rootAngle,
                              const LltChordDesignInputs& in, double twistStep) {
    const luvo::PlotText& title = kLltChordDesignTwistTitle;
    LltStartPlot(dc, wxString::FromUTF8(title.text), static_cast<int>(title.x),
                 static_cast<int>(title.y));
    // The plot and its handles on one scale: the one the fields' angles need, unless a drag
    // holds the one of its press.
    const double step = LltTwistPlotStep(twistStep, in.angleB, in.angleC, in.angleD);
    // The right axis reads the root angle of the wing found, none where there is no wing.
    luvo::DrawOn(
        dc, PaintTwistPlotWithHandles, s,
        LltSectionValues{in.span, in.s1, in.s2, in.s3, rootAngle, in.angleB, in.angleC, in.angleD},
        title, step, std::optional<double>(rootAngle));
}

void LltPaintChordDesignChord(wxDC& dc, const LltSolver& s, double chordScaling, bool wing) {
    luvo::StartPlot(dc, kLltChordDesignChordTitle);
    DrawChordResultPlot(dc, s, chordScaling, wing, kLltChordDesignChordTitle);
}
