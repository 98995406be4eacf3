#include "llt/gui/LltAnalysisCanvases.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "common/core/NumberText.h"
#include "llt/gui/LltPlots.h"

namespace {

// Device origin of the chord plot: the pointer's logical coordinates are relative to it.
const wxPoint kChordOrigin(45, 55);

// The section handles B, C and D that a press at `at` (logical pixels) picks within `rows` or on
// their marks.
luvo::DragHandles PickSections(const LltAnalysisInputs& in, wxPoint at, LltHandleRows rows,
                               const std::array<double, 3>& markRows) {
    return LltPickSectionHandles(in.s1, in.s2, in.s3, rows, at.x, at.y, markRows);
}

// The held handles, each on its own: each takes `text` into its field, and its 4 x 4 handle is
// drawn at the pointer's height y in its column, D's at the tip when `dAtTip`.
std::vector<LltHandleMove> SectionMoves(const LltAnalysisHost& frame, luvo::DragHandles held, int y,
                                        const LltInput (&fields)[3], const std::string& text,
                                        bool dAtTip) {
    const LltAnalysisInputs in = frame.ReadInputs();
    const std::array<double, 3> columns = LltSectionColumns(in.s1, in.s2, in.s3);
    std::vector<LltHandleMove> moves;
    for (int k = 0; k < 3; ++k) {
        if ((held & luvo::DragHandle(k)) == 0) continue;
        const int markX = dAtTip && k == 2 ? 198 : static_cast<int>(columns[k] - 2);
        moves.push_back({{fields[k], text}, markX, y - 2});
    }
    return moves;
}

// The chord plot's factor for the fields' chords.
double ChordFactorOf(const LltAnalysisInputs& in) {
    return LltChordPlotFactor(in.span, in.chordA, in.chordB, in.chordC, in.chordD);
}

}  // namespace

luvo::DragHandles LltAnalysisChordCanvas::PickHandles(wxPoint at) {
    const LltAnalysisInputs in = frame_.ReadInputs();
    const double factor = ChordFactorOf(in);
    return PickSections(
        in, at - kChordOrigin, kLltChordRows,
        {LltChordMarkRow(in.span, in.chordB, factor), LltChordMarkRow(in.span, in.chordC, factor),
         LltChordMarkRow(in.span, in.chordD, factor)});
}

void LltAnalysisChordCanvas::OnMouse(wxMouseEvent& event) {
    double& held = frame_.heldChordFactor;
    if (event.ButtonDown()) EndDrag();
    if (DragStep(event, wxS("Eingabe der Tiefenverteilung"))) {
        const LltAnalysisInputs in = frame_.ReadInputs();
        // The first step takes the scale of the fields, after whatever the press set off.
        if (!std::isfinite(held)) held = ChordFactorOf(in);
        wxPoint at = event.GetPosition() - kChordOrigin;
        at.y = kLltChordRows.Hold(at.y);
        // 150 pixels (times the plot's factor) for a chord of half the span, chords downwards.
        MoveHandles(
            SectionMoves(frame_, Held(), at.y,
                         {LltInput::ChordB, LltInput::ChordC, LltInput::ChordD},
                         luvo::FormatShown("%2.2f", 0.5 * in.span * at.y / 150.0 / held), false),
            kChordOrigin, wxPen(wxColour(wxS("grey")), 0, wxPENSTYLE_SOLID), *wxWHITE_BRUSH);
    }
    if (event.ButtonUp() || Stopped()) EndDrag();
}

void LltAnalysisChordCanvas::EndDrag() {
    double& held = frame_.heldChordFactor;
    if (!std::isfinite(held)) return;
    // The plot takes the scale of the chords that the drag left.
    held = std::numeric_limits<double>::quiet_NaN();
    frame_.RedrawLastAccepted();
}

luvo::TwistHandles LltAnalysisTwistCanvas::TwistInputs() {
    const LltAnalysisInputs in = frame_.ReadInputs();
    return {in.angleA, in.angleB, in.angleC, in.angleD, in.s1, in.s2, in.s3};
}

wxTextCtrl* LltAnalysisTwistCanvas::TwistField(int handle) {
    static const LltInput kFields[3] = {LltInput::AngleB, LltInput::AngleC, LltInput::AngleD};
    return frame_.Field(kFields[handle]);
}

const luvo::TwistPlotLayout& LltAnalysisTwistCanvas::TwistLayout() {
    return kLltAnalysisTwistLayout;
}

void LltAnalysisTwistCanvas::OnMouse(wxMouseEvent& event) {
    TwistMouse(event, wxPen(wxColour(wxS("blue")), 0, wxPENSTYLE_SOLID), *wxWHITE_BRUSH);
}

wxBEGIN_EVENT_TABLE(LltAnalysisChordCanvas, luvo::PlotCanvas)
    EVT_PAINT(LltAnalysisChordCanvas::OnPaint)
    EVT_MOUSE_EVENTS(LltAnalysisChordCanvas::OnMouse)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(LltAnalysisTwistCanvas, luvo::PlotCanvas)
    EVT_PAINT(LltAnalysisTwistCanvas::OnPaint)
    EVT_MOUSE_EVENTS(LltAnalysisTwistCanvas::OnMouse)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(LltAnalysisCirculationCanvas, luvo::PlotCanvas)
    EVT_PAINT(LltAnalysisCirculationCanvas::OnPaint)
wxEND_EVENT_TABLE()
