/*
 * Fills in the chord design window's canvases. The circulation canvas passes its mouse events to
 * the shared circulation drag, together with this window's drag and series functions. The twist
 * canvas supplies handle values, target fields, layout and colours to the shared twist drag. Its
 * repaint only asks the frame to redraw the last accepted result.
 */
#include "llt/gui/LltChordDesignCanvases.h"

#include <wx/dcclient.h>

#include "llt/gui/LltPlots.h"

// The window's own drag rule and series function are handed over, so the shared code needs nothing
// more from this canvas.
void LltChordDesignCirculationCanvas::OnMouse(wxMouseEvent& event) {
    CirculationMouse(event, LltChordDesignCirculationDrag, LltChordDesignSeries);
}

// Binding paint to RedrawLastAccepted keeps a plain repaint of this canvas from writing the chord
// file.
void LltChordDesignTwistCanvas::OnPaint(wxPaintEvent&) {
    // The recomputations of the other two plots draw this one; its own repaint draws the last
    // accepted result again, without recomputing or writing the file.
    Paint([this] { frame_.RedrawLastAccepted(); });
}

// This window's inputs call the angle at A rootAngle; it fills the same first slot as angleA does
// in the analysis window.
luvo::TwistHandles LltChordDesignTwistCanvas::TwistInputs() {
    const LltChordDesignInputs in = frame_.ReadInputs();
    return {in.rootAngle, in.angleB, in.angleC, in.angleD, in.s1, in.s2, in.s3};
}

// handle must be 0, 1 or 2, for B, C and D, the only twist handles that can be dragged.
wxTextCtrl* LltChordDesignTwistCanvas::TwistField(int handle) {
    static const LltInput kFields[3] = {LltInput::AngleB, LltInput::AngleC, LltInput::AngleD};
    return frame_.Field(kFields[handle]);
}

const luvo::TwistPlotLayout& LltChordDesignTwistCanvas::TwistLayout() {
    return kLltChordDesignTwistLayout;
}

// Black outline with blue fill, unlike the analysis window's blue outline with white fill.
void LltChordDesignTwistCanvas::OnMouse(wxMouseEvent& event) {
    TwistMouse(event, *wxBLACK_PEN, wxBrush(wxColour(wxS("blue"))));
}

// The chord canvas binds only paint, so the computed chord cannot be dragged.
wxBEGIN_EVENT_TABLE(LltChordDesignCirculationCanvas, luvo::PlotCanvas)
    EVT_PAINT(LltChordDesignCirculationCanvas::OnPaint)
    EVT_MOUSE_EVENTS(LltChordDesignCirculationCanvas::OnMouse)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(LltChordDesignTwistCanvas, luvo::PlotCanvas)
    EVT_PAINT(LltChordDesignTwistCanvas::OnPaint)
    EVT_MOUSE_EVENTS(LltChordDesignTwistCanvas::OnMouse)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(LltChordDesignChordCanvas, luvo::PlotCanvas)
    EVT_PAINT(LltChordDesignChordCanvas::OnPaint)
wxEND_EVENT_TABLE()
