/*
 * Runs the camber-line task window. Dragging on the upper canvas moves one of three shared points,
 * and the window then solves them for the Birnbaum coefficients, shows the results and redraws
 * both plots. CurrentState combines the angle field with the solved coefficients, so every paint
 * and every recalculation works from the same numbers. Each wxDC overload wraps its DC in a
 * WxPlotPainter and hands it to the PlotPainter overload, which does the drawing.
 */
#include "camber/gui/CamberLineFrame.h"

#include <wx/dcclient.h>

#include "camber/core/CamberPlot.h"
#include "camber/gui/CamberButtons.h"
#include "camber/gui/CamberFields.h"
#include "common/gui/MouseEventTable.h"
#include "common/gui/WxPlotPainter.h"

// Shared by every CamberLineFrame and by the static pick lambda in OnMouse, which has no window to
// ask for the points.
CamberPointSet CamberLineFrame::camberPoints = kDefaultCamberPoints;

namespace {

// Text of the info box that the Info menu opens.
const wxString kInfoText =
    wxS("Nachrechenaufgabe\n\n"
        "Ist die Skelettlinie nicht analytisch gegeben, so müssen\n"
        "die Koordinaten der exakten Skelettlinie mit den Koordina-\n"
        "ten des durch die Birnbaum-Ackermann\u00b4schen Normalver-\n"
        "teilungen approximierten Skeletts in drei diskreten Punk-\n"
        "ten übereinstimmen.\n\n"
        "Diese drei Punktproben bestimmen die drei Koeffizienten\n"
        "A0, A1 und A2.\n\n"
        "Die drei Punkte können mittels Maus verschoben sowie der\n"
        "Winkel alpha* verändert werden. Auch hier ist alpha* auf\n"
        "maximal 15° begrenzt.\n\n");

}  // namespace

wxBEGIN_EVENT_TABLE(CamberLineFrame, luvo::LuvoFrame)
    EVT_MENU(luvo::kIdMenuQuit, CamberLineFrame::OnQuit)
    EVT_MENU(luvo::kIdMenuInfo, CamberLineFrame::OnInfo)
wxEND_EVENT_TABLE()

CamberLineFrame::CamberLineFrame(const wxString& title, const wxPoint& pos, const wxSize& size)
    : luvo::LuvoFrame(title, pos, size, luvo::FileMenu::CloseAsId1) {
    SetStatusText(wxS("Eingabe des Winkels"));
    wxPanel* panel = GetPanel();
    valueTexts_ = CreateInteractiveTaskTexts(panel);
    angleField_ = new CamberLineAngleField(panel, wxPoint(496, 60), wxSize(34, -1));
    closeButton_ = new CamberLineCloseButton(panel, wxPoint(450, 505));
    camberCanvas_ = new CamberLineEditCanvas(panel, wxPoint(10, 0), wxSize(330, 260));
    pressureCanvas_ = new CamberLinePressureCanvas(panel, wxPoint(10, 270), wxSize(330, 260));
    // A new window resets the shared points, which also moves the points of any window already
    // open.
    camberPoints = kDefaultCamberPoints;
    MarkBuilt();
}

CamberState CamberLineFrame::CurrentState() const {
    // The line solution gives c0, not A0, so the angle is added to it. Points on the chord axis
    // solve to c0 = 0, which makes A0 equal to alpha.
    CamberState s = CamberAngleState(angleField_->SettledText());
    const CamberLineSolution line = CamberSolveLinePoints(camberPoints);
    s.A0 = line.c0 + s.alpha;
    s.A1 = line.A1;
    s.A2 = line.A2;
    return s;
}

void CamberLineFrame::Recalculate() {
    // The state is computed once so that the result texts and both plots show the same
    // coefficients.
    const CamberState s = CurrentState();
    ShowCamberResults(valueTexts_, CamberComputeResults(s));
    CamberRedrawCanvas(camberCanvas_, [&](wxDC& dc) { DrawCamberPlot(dc, s); });
    CamberRedrawCanvas(pressureCanvas_, [&](wxDC& dc) { DrawPressurePlot(dc, s); });
}

void CamberLineFrame::DrawCamberPlot(wxDC& dc, const CamberState& s) const {
    luvo::WxPlotPainter device(dc);
    DrawCamberPlot(device, s);
}

void CamberLineFrame::DrawCamberPlot(luvo::PlotPainter& device, const CamberState& s) const {
    CamberPaint(device, CamberPlotKind::CamberLine, [&](luvo::PlotPainter& p) {
        DrawCamberAxes(p);
        // Note placed at pixel (50, 233), near the bottom of the 260-pixel canvas.
        p.Text("Ma\xc3\x9fstab f\xc3\xbcr alpha* ist 3:1", 50, 233);
        DrawFreeStreamArrow(p, s.alpha);
        DrawBirnbaumCamberLine(p, s.A0, s.A1, s.A2, s.alpha);
        // The markers are drawn after the curve so that they stay visible on top of it.
        CamberDrawMarkers(p, camberPoints, false);
    });
}

void CamberLineFrame::DrawPressurePlot(wxDC& dc, const CamberState& s) const {
    luvo::WxPlotPainter device(dc);
    DrawPressurePlot(device, s);
}

void CamberLineFrame::DrawPressurePlot(luvo::PlotPainter& device, const CamberState& s) const {
    CamberPaint(device, CamberPlotKind::Pressure, [&](luvo::PlotPainter& p) {
        DrawPressureAxes(p);
        DrawApproxPressure(p, s.A0, s.A1, s.A2);
    });
}

void CamberLineFrame::OnQuit(wxCommandEvent&) { Close(true); }

void CamberLineFrame::OnInfo(wxCommandEvent&) {
    luvo::ShowInfoBox(this, kInfoText, wxS("Info Interaktive Variation der Skelettlinie"));
}

wxBEGIN_EVENT_TABLE(CamberLineEditCanvas, CamberCanvas)
    EVT_PAINT(CamberLineEditCanvas::OnPaint)
    LUVO_EVT_MOUSE_BUTTONS_AND_MOTION(CamberLineEditCanvas::OnMouse)
wxEND_EVENT_TABLE()

void CamberLineEditCanvas::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    // The plot geometry puts pixel (0, 0) at the canvas's top-left corner, so the device origin is
    // pinned there.
    dc.SetDeviceOrigin(0, 0);
    if (auto* window = CamberWindowOf<CamberLineFrame>(this)) {
        window->DrawCamberPlot(dc, window->CurrentState());
    }
}

void CamberLineEditCanvas::OnMouse(wxMouseEvent& event) {
    auto* window = CamberWindowOf<CamberLineFrame>(this);
    // With no owning window the event is skipped so that default mouse handling still runs.
    if (window == nullptr) {
        event.Skip();
        return;
    }
    // 1000 pixels per unit z/t, positive upwards.
    const auto pick = [](CamberPoint at) {
        return CamberPickLinePoint(CamberLineFrame::camberPoints, at.x, at.v);
    };
    // The pick lambda is captureless and reads the static points. A value is returned only for a
    // motion that has a point picked. With the -0.001 scale, 10 pixels downwards lower z by 0.01,
    // which matches CamberPixelZ (y = 160 - 1000 z).
    if (const auto at = DragMotion(*window, event, -0.001, pick)) {
        // No wholeness rule applies to the camber line, so only the chord range, the column gap
        // and the band from -0.04 to 0.1 limit the move. The plots are recalculated even when the
        // point did not move.
        CamberMoveLinePoint(CamberLineFrame::camberPoints, HeldPoint(), at->x, at->v, nullptr);
        window->Recalculate();
    }
}

wxBEGIN_EVENT_TABLE(CamberLinePressureCanvas, CamberCanvas)
    EVT_PAINT(CamberLinePressureCanvas::OnPaint)
wxEND_EVENT_TABLE()

void CamberLinePressureCanvas::OnPaint(wxPaintEvent&) {
    // This canvas has no mouse handler, so the pressure plot only displays.
    wxPaintDC dc(this);
    dc.SetDeviceOrigin(0, 0);
    if (auto* window = CamberWindowOf<CamberLineFrame>(this)) {
        window->DrawPressurePlot(dc, window->CurrentState());
    }
}
