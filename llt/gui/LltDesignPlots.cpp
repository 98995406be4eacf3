#include "llt/gui/LltDesignPlots.h"

#include <cmath>

#include "common/gui/WxPlotPainter.h"
#include "llt/gui/LltPlots.h"

void LltPaintDesignCirculation(wxDC& dc, const LltSolver& s, double circulationMode,
                               double heldScale) {
    LltStartPlot(dc, wxS("Zirkulationsverteilung"), 100, 10);
    luvo::DrawOn(dc, PaintCirculationPlotWithHandles, s, circulationMode, heldScale);
}

void LltPaintTwistDesignChord(wxDC& dc, const LltSolver& s, const LltTwistDesignInputs& in,
                              double chordFactor) {
    LltStartPlot(dc, wxS("Tiefenverteilung"), 115, 10);
    luvo::DrawOn(
        dc, PaintChordPlotWithHandles, s, LltChordPlotLayout::TwistDesign,
        LltSectionValues{in.span, in.s1, in.s2, in.s3, in.chordA, in.chordB, in.chordC, in.chordD},
        chordFactor);
}

void LltPaintTwistDesignTwist(wxDC& dc, const LltSolver& s, double twistScaling) {
    LltStartPlot(dc, wxS("Schränkungsverteilung"), 85, 17);
    DrawTwistResultPlot(dc, s, twistScaling);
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
    LltStartPlot(dc, wxS("Tiefenverteilung"), 115, 20);
    DrawChordResultPlot(dc, s, chordScaling, wing);
}
