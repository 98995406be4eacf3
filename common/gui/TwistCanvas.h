#pragma once
// The twist plot of a lifting-line window as a drag canvas (common/gui/TaskCanvas.h): its blue
// handles B, C and D take the angle relative to the root at the pointer's row. The plot scales to
// the angles it draws; a drag holds the scale of its press until its release, so that the dragged
// handle stays under the pointer, and the plot then takes the scale of the angles that the drag
// left (the window draws the twist plot with its `heldTwistStep` while that is finite).

#include <wx/brush.h>
#include <wx/pen.h>

#include <cmath>
#include <limits>

#include "common/core/LiftingLinePlots.h"
#include "common/gui/TaskCanvas.h"

namespace luvo {

// `Base`: the window's TaskCanvas, whose frame holds heldTwistStep and RedrawLastAccepted().
template <class Base>
class TwistCanvas : public Base {
  public:
    using Base::Base;

  protected:
    // The handles' inputs as the window's fields hold them, the field of B, C or D (0, 1, 2), and
    // where the window draws the plot.
    virtual TwistHandles TwistInputs() = 0;
    virtual wxTextCtrl* TwistField(int handle) = 0;
    virtual const TwistPlotLayout& TwistLayout() = 0;

    DragHandles PickHandles(wxPoint at) override {
        const TwistHandles h = TwistInputs();
        return PickTwistHandles(h, std::numeric_limits<double>::quiet_NaN(),
                                at.x - TwistLayout().originX, at.y - TwistLayout().originY);
    }

    // A mouse event: a drag step writes the held handles' fields and draws their marks with this
    // pen and brush; motion without a button names the input in the status line.
    void TwistMouse(const wxMouseEvent& event, const wxPen& pen, const wxBrush& brush) {
        double& held = this->frame_.heldTwistStep;
        if (event.ButtonDown()) EndDrag();
        if (this->DragStep(event, wxS("Eingabe der Parameter"))) {
            const TwistHandles h = TwistInputs();
            // The first step takes the scale of the fields, after whatever the press set off.
            if (!std::isfinite(held)) held = TwistStepOf(h);
            const wxPoint origin(TwistLayout().originX, TwistLayout().originY);
            // Handles that share a column were picked, and move, together.
            for (const TwistMove& move :
                 TwistDragMoves(h, this->Held(), event.GetPosition().y - origin.y, held)) {
                if (!this->WriteField(TwistField(move.handle), wxString::FromUTF8(move.text))) {
                    break;
                }
                this->DrawHandleMark({move.markX, move.markY}, origin, pen, brush);
            }
        }
        if (event.ButtonUp() || this->Stopped()) EndDrag();
    }

  private:
    static double TwistStepOf(const TwistHandles& h) {
        return TwistPlotStep(h.deltaB, h.deltaC, h.deltaD);
    }
    void EndDrag() {
        double& held = this->frame_.heldTwistStep;
        if (!std::isfinite(held)) return;
        held = std::numeric_limits<double>::quiet_NaN();
        this->frame_.RedrawLastAccepted();
    }
};

}  // namespace luvo
