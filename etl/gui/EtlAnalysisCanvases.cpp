#include "etl/gui/EtlAnalysisCanvases.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "common/core/LiftingLinePlots.h"
#include "common/gui/WxNumber.h"
#include "etl/core/EtlPlotPaint.h"
#include "etl/gui/EtlAnalysisPlots.h"

namespace {

// Device origin of the plan form (before a wing swept forward moves it down): the pointer's
// logical coordinates are relative to it.
const wxPoint kChordOrigin(kEtlPlanformOrigin.x, kEtlPlanformOrigin.y);

// The plan form's origin for this wing at this chordwise factor.
wxPoint ChordOrigin(const EtlAnalysisInputs& in, double chordwise) {
    return kChordOrigin + wxPoint(0, EtlPlanformShift(in, chordwise));
}

// The columns of the handles B, C, D: the half span is 200 pixels.
void HandleColumns(const EtlAnalysisInputs& in, double (&x)[3]) {
    const double ab = in.lengthAB * 0.01;
    const double bc = in.lengthBC * 0.01;
    const double cd = in.lengthCD * 0.01;
    x[0] = 200.0 * ab;
    x[1] = 200.0 * (ab + bc);
    x[2] = 200.0 * (ab + bc + cd);
}

bool InColumn(double column, int x) { return column - 2 <= x && x <= column + 2; }

// The rows in which a chord handle takes the pointer: from its section's leading edge, where
// its chord would be 0, down to the plan form's bottom, where the plot draws the lowest trailing
// edge; a drag below it stops there. `origin`: the plan form's, which the bottom does not follow.
int ChordRowsBottom(wxPoint origin) {
    return static_cast<int>(kEtlPlanformBottom) - (origin.y - kChordOrigin.y);
}
bool InChordRows(double chord, int y, wxPoint origin) {
    return chord >= 0.0 && y <= ChordRowsBottom(origin);
}
int WithinChordRows(int y, wxPoint origin) { return std::min(y, ChordRowsBottom(origin)); }
// A press within the pick tolerance of a handle's drawn mark (centre row `mark`) picks it,
// wherever the mark is; the rows above still decide where a motion moves it.
bool OnMark(double mark, int y) { return std::fabs(y - mark) <= 4.0; }

// The 4 x 4 mark of a handle: D's always at the tip.
wxPoint MarkAt(int handle, double column, int y) {
    return {handle == 2 ? 198 : static_cast<int>(column - 2), y - 2};
}

}  // namespace

luvo::DragHandles EtlAnalysisChordCanvas::PickHandles(wxPoint at) {
    const EtlAnalysisInputs in = frame_.ReadInputs();
    double columns[3];
    HandleColumns(in, columns);
    const double chordwise = EtlPlanformChordwiseFactor(in);
    const std::array<double, 3> marks =
        EtlChordMarkRows(in.span, in.lengthAB, in.lengthBC, in.lengthCD, in.chordA, in.chordB,
                         in.chordC, in.chordD, in.sweep1, in.sweep2, in.sweep3, chordwise);
    const wxPoint origin = ChordOrigin(in, chordwise);
    const wxPoint p = at - origin;
    luvo::DragHandles picked = 0;
    for (int k = 0; k < 3; ++k) {
        const double chord =
            EtlChordsForRow(in, luvo::DragHandle(k), p.y, chordwise)[static_cast<size_t>(k)];
        if (InColumn(columns[k], p.x) &&
            (InChordRows(chord, p.y, origin) || OnMark(marks[static_cast<size_t>(k)], p.y))) {
            picked |= luvo::DragHandle(k);
        }
    }
    return picked;
}

void EtlAnalysisChordCanvas::OnMouse(wxMouseEvent& event) {
    if (event.ButtonDown()) EndDrag();
    const bool step = DragStep(event, wxS("Eingabe der Tiefenverteilung"));
    if (step) {
        // The first step reads the fields, after whatever the press itself set off, and the plan
        // form keeps their scale until the release.
        if (!press_) {
            press_ = frame_.ReadInputs();
            frame_.heldChordwise = EtlPlanformChordwiseFactor(*press_);
        }
        double columns[3];
        HandleColumns(*press_, columns);
        wxTextCtrl* const fields[3] = {frame_.Field(EtlInput::ChordB),
                                       frame_.Field(EtlInput::ChordC),
                                       frame_.Field(EtlInput::ChordD)};
        const wxPoint origin = ChordOrigin(*press_, frame_.heldChordwise);
        wxPoint at = event.GetPosition() - origin;
        at.y = WithinChordRows(at.y, origin);
        const std::array<double, 3> chords =
            EtlChordsForRow(*press_, Held(), at.y, frame_.heldChordwise);
        const wxPen pen(wxColour(wxS("grey")), 0, wxPENSTYLE_SOLID);
        for (int k = 0; k < 3; ++k) {
            const double chord = chords[static_cast<size_t>(k)];
            if (!Holds(k) || !InChordRows(chord, at.y, origin)) continue;
            if (!WriteField(fields[k], luvo::FormatWx("%2.2f", chord))) break;
            DrawHandleMark(MarkAt(k, columns[k], at.y), origin, pen, *wxWHITE_BRUSH);
        }
    }
    if (event.ButtonUp() || Stopped()) EndDrag();
}

void EtlAnalysisChordCanvas::EndDrag() {
    if (!press_) return;
    press_.reset();
    // The plan form takes the scale of the wing that the drag left.
    frame_.heldChordwise = std::numeric_limits<double>::quiet_NaN();
    frame_.RedrawLastAccepted();
}

luvo::TwistHandles EtlAnalysisTwistCanvas::TwistInputs() {
    const EtlAnalysisInputs in = frame_.ReadInputs();
    return {in.angleA, in.angleB, in.angleC, in.angleD, in.lengthAB, in.lengthBC, in.lengthCD};
}

wxTextCtrl* EtlAnalysisTwistCanvas::TwistField(int handle) {
    static const EtlInput kFields[3] = {EtlInput::AngleB, EtlInput::AngleC, EtlInput::AngleD};
    return frame_.Field(kFields[handle]);
}

const luvo::TwistPlotLayout& EtlAnalysisTwistCanvas::TwistLayout() { return kEtlTwistLayout; }

void EtlAnalysisTwistCanvas::OnMouse(wxMouseEvent& event) {
    TwistMouse(event, wxPen(wxColour(wxS("blue")), 0, wxPENSTYLE_SOLID), *wxWHITE_BRUSH);
}

wxBEGIN_EVENT_TABLE(EtlAnalysisChordCanvas, luvo::PlotCanvas)
    EVT_PAINT(EtlAnalysisChordCanvas::OnPaint)
    EVT_MOUSE_EVENTS(EtlAnalysisChordCanvas::OnMouse)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(EtlAnalysisTwistCanvas, luvo::PlotCanvas)
    EVT_PAINT(EtlAnalysisTwistCanvas::OnPaint)
    EVT_MOUSE_EVENTS(EtlAnalysisTwistCanvas::OnMouse)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(EtlAnalysisCirculationCanvas, luvo::PlotCanvas)
    EVT_PAINT(EtlAnalysisCirculationCanvas::OnPaint)
wxEND_EVENT_TABLE()
