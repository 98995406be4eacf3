/*
 * Fills in the analysis window's canvases with what the shared chord and twist drag code asks of
 * them: the chord plot's origin, the twist handles' values, their target fields and layout, and
 * the handle colours. It also binds each canvas's paint and mouse events.
 */
#include "llt/gui/LltAnalysisCanvases.h"

#include "llt/gui/LltPlots.h"

wxPoint LltAnalysisChordCanvas::ChordOrigin() const { return {45, 55}; }

void LltAnalysisChordCanvas::OnMouse(wxMouseEvent& event) { ChordMouse(event); }

// The values come fresh from the fields on each call, not from the solved record. Root angle A
// comes first, then B, C, D and the three segment lengths, in the member order of TwistHandles.
luvo::TwistHandles LltAnalysisTwistCanvas::TwistInputs() {
    const LltAnalysisInputs in = frame_.ReadInputs();
    return {in.angleA, in.angleB, in.angleC, in.angleD, in.s1, in.s2, in.s3};
}

// handle must be 0, 1 or 2, for the sections B, C and D. A has no entry, so its angle gets no
// draggable handle here.
wxTextCtrl* LltAnalysisTwistCanvas::TwistField(int handle) {
    static const LltInput kFields[3] = {LltInput::AngleB, LltInput::AngleC, LltInput::AngleD};
    return frame_.Field(kFields[handle]);
}

const luvo::TwistPlotLayout& LltAnalysisTwistCanvas::TwistLayout() {
    return kLltAnalysisTwistLayout;
}

// Blue outline with white fill marks this window's twist handles; the chord design window passes
// its own pen and brush.
void LltAnalysisTwistCanvas::OnMouse(wxMouseEvent& event) {
    TwistMouse(event, wxPen(wxColour(wxS("blue")), 0, wxPENSTYLE_SOLID), *wxWHITE_BRUSH);
}

// The circulation canvas binds only paint, so its plot takes no drag.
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
