/*
 * Binds the twist design window's three plot areas to their handlers. All three bind paint, but
 * only the circulation and chord plots take mouse events, and they pass those to the shared drag
 * code of their base classes.
 */
#include "llt/gui/LltTwistDesignCanvases.h"

void LltTwistDesignCirculationCanvas::OnMouse(wxMouseEvent& event) {
    // The shared handler receives this window's own drag and series values rather than those of
    // another task window.
    CirculationMouse(event, LltTwistDesignCirculationDrag, LltTwistDesignSeries);
}

// The chord plot's origin, in pixels of this canvas, that the shared chord code draws and drags
// from.
wxPoint LltTwistDesignChordCanvas::ChordOrigin() const { return {50, 75}; }

void LltTwistDesignChordCanvas::OnMouse(wxMouseEvent& event) { ChordMouse(event); }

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
