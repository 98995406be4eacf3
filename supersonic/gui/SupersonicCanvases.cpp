/*
 * Draws the design windows' plots and turns mouse input on the editable ones into support-point
 * drags. Each canvas finds its window through ControlHostOf and paints through a
 * luvo::WxPlotPainter, either in a paint event or at once from Redraw. It takes its scale from
 * CurrentPlot, which the editable canvases fit to the profile through EditPlot. HandleMouse
 * converts the pointer to plot units, picks a point on a press, moves the held points and asks the
 * window to recalculate on each drag motion, and restores the fitted scale on release. heldStep_
 * links the press to the release: it freezes the vertical step for as long as a drag lasts.
 */
#include "supersonic/gui/SupersonicCanvases.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/core/NumberText.h"
#include "common/gui/MouseEventTable.h"
#include "common/gui/NumericField.h"
#include "common/gui/WxPlotPainter.h"
#include "supersonic/core/SupersonicSettings.h"

namespace {

// Status-line text: the prefix, then x and z, each formatted with "%f" through luvo::FormatShown
// and joined by a comma and a space.
wxString PositionText(const char* prefix, double x, double z) {
    return wxString::FromUTF8(std::string(prefix) + luvo::FormatShown("%f", x) + ", " +
                              luvo::FormatShown("%f", z));
}

}  // namespace

// Only the base class handles paint. Mouse entries exist only for the three editable canvases; the
// result and pressure canvases have none in these tables.
wxBEGIN_EVENT_TABLE(SupersonicPlotCanvas, wxWindow)
    EVT_PAINT(SupersonicPlotCanvas::OnPaint)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(SupersonicCamberCanvas, SupersonicPlotCanvas)
    LUVO_EVT_MOUSE_BUTTONS_AND_MOTION(SupersonicCamberCanvas::OnMouse)
wxEND_EVENT_TABLE()
wxBEGIN_EVENT_TABLE(SupersonicThicknessCanvas, SupersonicPlotCanvas)
    LUVO_EVT_MOUSE_BUTTONS_AND_MOTION(SupersonicThicknessCanvas::OnMouse)
wxEND_EVENT_TABLE()
wxBEGIN_EVENT_TABLE(SupersonicContourCanvas, SupersonicPlotCanvas)
    LUVO_EVT_MOUSE_BUTTONS_AND_MOTION(SupersonicContourCanvas::OnMouse)
wxEND_EVENT_TABLE()

SupersonicPlotCanvas::SupersonicPlotCanvas(wxWindow* parent, const wxPoint& pos, const wxSize& size,
                                           const SupersonicPlotParameters& parameters)
    : wxWindow(parent, wxID_ANY, pos, size, wxSUNKEN_BORDER),
      plotParameters(parameters),
      heldStep_(std::numeric_limits<double>::quiet_NaN()) {
    // White matches the brush that Redraw clears with, so a paint event and a direct redraw start
    // from the same background.
    SetBackgroundColour(*wxWHITE);
}

// A canvas without an override always draws with the parameters it was built with; the host is not
// read here.
SupersonicPlotParameters SupersonicPlotCanvas::CurrentPlot(SupersonicControlHost&) const {
    return plotParameters;
}

SupersonicPlotParameters SupersonicPlotCanvas::EditPlot(SupersonicEditPlot which,
                                                        SupersonicControlHost& window) const {
    // A finite heldStep_ replaces only zv. Every other parameter still comes from
    // SupersonicEditPlotFor for the profile as it stands now.
    SupersonicPlotParameters p = SupersonicEditPlotFor(which, window.Profile());
    if (std::isfinite(heldStep_)) p.zv = heldStep_;
    return p;
}

void SupersonicPlotCanvas::OnPaint(wxPaintEvent&) {
    // The wxPaintDC is made before the host check so the damaged area is validated even when
    // nothing is drawn; without it wx can keep sending paint events.
    wxPaintDC dc(this);
    SupersonicControlHost* window = ControlHostOf(this);
    if (window == nullptr) return;
    luvo::WxPlotPainter painter(dc);
    Paint(painter, *window);
}

void SupersonicPlotCanvas::Redraw() {
    SupersonicControlHost* window = ControlHostOf(this);
    if (window == nullptr) return;
    // A canvas not on screen is not drawn through a client DC; Refresh leaves the drawing to the
    // paint event once the canvas shows.
    if (!IsShownOnScreen()) {
        Refresh();
        return;
    }
    wxClientDC dc(this);
    dc.SetDeviceOrigin(0, 0);
    dc.SetBackground(*wxWHITE_BRUSH);
    // A client DC draws over the old picture, unlike a paint event, so the canvas is cleared
    // first.
    dc.Clear();
    luvo::WxPlotPainter painter(dc);
    Paint(painter, *window);
}

void SupersonicPlotCanvas::HandleMouse(wxMouseEvent& event, SupersonicEditPlot plot,
                                       SupersonicRedraw which) {
    SupersonicControlHost* window = ControlHostOf(this);
    if (window == nullptr) {
        event.Skip();
        return;
    }
    const bool contour = plot == SupersonicEditPlot::Contour;
    const bool thickness = plot == SupersonicEditPlot::Thickness;
    const SupersonicPlotParameters p = CurrentPlot(*window);
    // Logical coordinates about the plot origin, whole pixels as the device takes them.
    const double lx = event.GetX() - static_cast<int>(p.x0);
    const double ly = event.GetY() - static_cast<int>(p.y0);
    // The contour plot has nx * xs pixels per x unit, the others xs / xv. z is negated because
    // device y grows downward. Example: xs = 400, xv = 1 and a pointer 200 pixels right of x0 give
    // x = 0.5; zs / zv = 100 and a pointer 30 pixels above y0 give z = 0.3.
    const double x = contour ? lx / (p.nx * p.xs) : lx / (p.xs / p.xv);
    const double z = -ly / (p.zs / p.zv);
    SupersonicProfile& profile = window->Profile();
    // The canvas's part; on the contour canvas the upper contour, searched before the lower one.
    SupersonicCurve& part = thickness ? profile.part2 : profile.part1;
    SupersonicCurve& lowerContour = profile.part2;
    // A pick result in [0, kLowerSideHandle) becomes luvo::DragHandle(first + hit). A negative
    // result, or one at or past that bound, becomes 0, meaning no handle.
    auto handleOf = [](int hit, int first) {
        return hit >= 0 && hit < kLowerSideHandle ? luvo::DragHandle(first + hit) : 0;
    };

    if (event.ButtonDown()) {
        const SupersonicPickRules pick = SupersonicEditPickFor(plot, p);
        // A press outside x in [0, 1] or outside the pick rules' z band returns without Skip, so
        // the press is consumed and the drag state is left unchanged.
        if (x < 0 || x > 1 || z < pick.zLow || z > pick.zHigh) return;
        const wxSize size = GetClientSize();
        const luvo::PlotRect area{0, 0, size.x, size.y};
        luvo::DragHandles picked = handleOf(PickSupportPoint(part, x, z, p, pick, area), 0);
        if (picked == 0 && contour) {
            picked =
                handleOf(PickSupportPoint(lowerContour, x, z, p, pick, area), kLowerSideHandle);
        }
        // A press that picks nothing leaves the drag as it is. A pending text is checked before
        // the drag; a refused one stops it.
        if (picked != 0) {
            // Pending text is settled only after a hit, so a press on empty plot never touches it.
            // A refused text presses 0 into dragSteps, which ends any drag.
            dragSteps.Press(luvo::SettlePendingText(this) ? picked : 0);
            // The step the plot shows without a held one (CurrentPlot reads heldStep_), held
            // until the release.
            heldStep_ = std::numeric_limits<double>::quiet_NaN();
            heldStep_ = CurrentPlot(*window).zv;
        }
        return;
    }

    // Any of the three buttons counts, just as ButtonDown above reacts to any button.
    const bool buttonHeld = event.LeftIsDown() || event.MiddleIsDown() || event.RightIsDown();
    const bool dragMotion = event.GetEventType() == wxEVT_MOTION && buttonHeld;
    const bool released = event.ButtonUp();
    // dragSteps judges from the flags and the device position whether this event is a step; only
    // the release branch below reads the result.
    const bool step = dragSteps.IsStep(dragMotion, released, event.GetX(), event.GetY());
    // Moves the picked point towards (x, z) as far as its curve stays in the plot, and
    // recalculates.
    auto moveHeld = [&] {
        const SupersonicHeights shown = SupersonicShownHeights(p);
        // Handles 0 to 15 address the canvas's own part and 16 to 31 the lower contour. Example:
        // held handle 18 moves lowerContour.supportPoints[2]. A held slot at or past its curve's
        // capacity is ignored.
        for (int k = 0; k < 2 * kLowerSideHandle; ++k) {
            if (!dragSteps.Holds(k)) continue;
            SupersonicCurve& moved = k < kLowerSideHandle ? part : lowerContour;
            const int slot = k % kLowerSideHandle;
            if (slot >= moved.capacity) continue;
            moved.supportPoints[slot] = SupersonicDragPlace(moved, slot, {x, z}, thickness, shown);
        }
        // One recalculation after all held points have moved, using the redraw scope the subclass
        // passed in.
        window->Recalculate(which);
    };
    if (dragMotion) {
        // A motion with a button held but no point picked only reports this on the status line.
        if (dragSteps.Held() == 0) {
            window->SetStatus(wxS("No point found to drag!"));
            return;
        }
        window->SetStatus(PositionText("Drag-Position: ", x, z));
        moveHeld();
        return;
    }
    if (released) {
        // Motions merged while a recalculation ran would leave the point short of where the
        // pointer stopped; the release away from the last motion moves it there.
        if (step && dragSteps.Held() != 0) moveHeld();
        window->SetStatus(PositionText("Position: ", x, z));
        // The plot takes the scale of what it now shows.
        const double held = heldStep_;
        heldStep_ = std::numeric_limits<double>::quiet_NaN();
        // Redraws only if the step frozen during the drag differs from the one the plot now fits;
        // otherwise the picture from the last recalculation still stands.
        if (std::isfinite(held) && CurrentPlot(*window).zv != held) Redraw();
        return;
    }
    if (event.GetEventType() == wxEVT_MOTION) {
        window->SetStatus(PositionText("Position: ", x, z));
        return;
    }
    // Every other event routed here is passed on unhandled.
    event.Skip();
}

// ---- parts window ----

SupersonicCamberCanvas::SupersonicCamberCanvas(wxWindow* parent, const wxPoint& pos,
                                               const wxSize& size)
    : SupersonicPlotCanvas(parent, pos, size, kSupersonicCamberPlot) {}

void SupersonicCamberCanvas::Paint(luvo::PlotPainter& painter, SupersonicControlHost& window) {
    // The camber and contour canvases also receive the alpha field's number through ArrowAlpha.
    PaintCamberCanvas(painter, window.Profile(), window.ArrowAlpha(), CurrentPlot(window));
}

SupersonicPlotParameters SupersonicCamberCanvas::CurrentPlot(SupersonicControlHost& window) const {
    return EditPlot(SupersonicEditPlot::Camber, window);
}

void SupersonicCamberCanvas::OnMouse(wxMouseEvent& event) {
    // The scope is handed to the window's Recalculate; which parts it refreshes depends on the
    // window, and the contour window ignores it.
    HandleMouse(event, SupersonicEditPlot::Camber, SupersonicRedraw::Both);
}

SupersonicThicknessCanvas::SupersonicThicknessCanvas(wxWindow* parent, const wxPoint& pos,
                                                     const wxSize& size)
    : SupersonicPlotCanvas(parent, pos, size, kSupersonicThicknessPlot) {}

void SupersonicThicknessCanvas::Paint(luvo::PlotPainter& painter, SupersonicControlHost& window) {
    PaintThicknessCanvas(painter, window.Profile(), CurrentPlot(window));
}

SupersonicPlotParameters SupersonicThicknessCanvas::CurrentPlot(
    SupersonicControlHost& window) const {
    return EditPlot(SupersonicEditPlot::Thickness, window);
}

void SupersonicThicknessCanvas::OnMouse(wxMouseEvent& event) {
    HandleMouse(event, SupersonicEditPlot::Thickness, SupersonicRedraw::Thickness);
}

SupersonicResultCanvas::SupersonicResultCanvas(wxWindow* parent, const wxPoint& pos,
                                               const wxSize& size)
    : SupersonicPlotCanvas(parent, pos, size, kSupersonicResultPlot) {}

// This canvas has no CurrentPlot override, so it keeps the fixed parameters from its constructor.
// What it shows depends on ShowsParts and the pressure options.
void SupersonicResultCanvas::Paint(luvo::PlotPainter& painter, SupersonicControlHost& window) {
    const bool showParts = window.ShowsParts();
    PaintResultCanvas(painter, window.Profile(), showParts, window.PressureOptions());
}

// ---- contour window ----

SupersonicContourCanvas::SupersonicContourCanvas(wxWindow* parent, const wxPoint& pos,
                                                 const wxSize& size)
    : SupersonicPlotCanvas(parent, pos, size, kSupersonicContourPlot) {}

void SupersonicContourCanvas::Paint(luvo::PlotPainter& painter, SupersonicControlHost& window) {
    PaintContourCanvas(painter, window.Profile(), window.ArrowAlpha(), CurrentPlot(window));
}

SupersonicPlotParameters SupersonicContourCanvas::CurrentPlot(SupersonicControlHost& window) const {
    return EditPlot(SupersonicEditPlot::Contour, window);
}

void SupersonicContourCanvas::OnMouse(wxMouseEvent& event) {
    HandleMouse(event, SupersonicEditPlot::Contour, SupersonicRedraw::Both);
}

SupersonicPressureCanvas::SupersonicPressureCanvas(wxWindow* parent, const wxPoint& pos,
                                                   const wxSize& size)
    : SupersonicPlotCanvas(parent, pos, size, kSupersonicPressurePlot) {}

void SupersonicPressureCanvas::Paint(luvo::PlotPainter& painter, SupersonicControlHost& window) {
    PaintPressureCanvas(painter, window.Profile(), window.PressureOptions());
}
