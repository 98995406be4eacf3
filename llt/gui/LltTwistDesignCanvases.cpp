#include "llt/gui/LltTwistDesignCanvases.h"

#include <cmath>
#include <limits>

namespace {

// Device origin of the chord plot: the pointer's logical coordinates are relative to it.
const wxPoint kChordOrigin(50, 75);

// The chord plot's factor for the fields' chords.
double ChordFactorOf(const LltTwistDesignInputs& in) {
    return LltChordPlotFactor(in.span, in.chordA, in.chordB, in.chordC, in.chordD);
}

}  // namespace

void LltTwistDesignCirculationCanvas::OnMouse(wxMouseEvent& event) {
    CirculationMouse(event, LltTwistDesignCirculationDrag, LltTwistDesignSeries);
}

luvo::DragHandles LltTwistDesignChordCanvas::PickHandles(wxPoint at) {
    const LltTwistDesignInputs in = frame_.ReadInputs();
    const wxPoint p = at - kChordOrigin;
    const double factor = ChordFactorOf(in);
    return LltPickSectionHandles(
        in.s1, in.s2, in.s3, kLltChordRows, p.x, p.y,
        {LltChordMarkRow(in.span, in.chordB, factor), LltChordMarkRow(in.span, in.chordC, factor),
         LltChordMarkRow(in.span, in.chordD, factor)});
}

void LltTwistDesignChordCanvas::OnMouse(wxMouseEvent& event) {
    double& held = frame_.heldChordFactor;
    if (event.ButtonDown()) EndDrag();
    if (DragStep(event, wxS("Eingabe der Tiefenverteilung"))) {
        const LltTwistDesignInputs in = frame_.ReadInputs();
        // The first step takes the scale of the fields, after whatever the press set off.
        if (!std::isfinite(held)) held = ChordFactorOf(in);
        const wxPoint at = event.GetPosition() - kChordOrigin;
        // Handles that share a column were picked, and move, together.
        MoveHandles(LltTwistDesignChordDrag(in.span, in.s1, in.s2, in.s3, Held(), at.y, held),
                    kChordOrigin, wxPen(wxColour(wxS("grey")), 0, wxPENSTYLE_SOLID),
                    *wxWHITE_BRUSH);
    }
    if (event.ButtonUp() || Stopped()) EndDrag();
}

void LltTwistDesignChordCanvas::EndDrag() {
    double& held = frame_.heldChordFactor;
    if (!std::isfinite(held)) return;
    // The plot takes the scale of the chords that the drag left.
    held = std::numeric_limits<double>::quiet_NaN();
    frame_.RedrawLastAccepted();
}

wxBEGIN_EVENT_TABLE(LltTwistDesignCirculationCanvas, luvo::PlotCanvas)
    EVT_PAINT(LltTwistDesignCirculationCanvas::OnPaint)
    EVT_MOUSE_EVENTS(LltTwistDesignCirculationCanvas::OnMouse)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(LltTwistDesignChordCanvas, luvo::PlotCanvas)
    EVT_PAINT(LltTwistDesignChordCanvas::OnPaint)
    EVT_MOUSE_EVENTS(LltTwistDesignChordCanvas::OnMouse)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(LltTwistDesignTwistCanvas, luvo::PlotCanvas)
    EVT_PAINT(LltTwistDesignTwistCanvas::OnPaint)
wxEND_EVENT_TABLE()
