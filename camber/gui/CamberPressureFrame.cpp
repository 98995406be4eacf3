/*
 * Runs the design-task window: the three shared pressure points are solved into Birnbaum
 * coefficients, which feed the result texts and both plots. There are two states. DraggedState
 * takes the coefficients straight from the points, and ShiftedState adds to A0 the change of angle
 * since pointsAngle was recorded. An angle edit moves the points onto the shifted distribution and
 * then records the new angle, so the points and the angle agree again. A drag on the upper canvas
 * moves one point and redraws from DraggedState without touching the angle, and the paint handlers
 * redraw from the same two states.
 */
#include "camber/gui/CamberPressureFrame.h"

#include <wx/dcclient.h>

#include "camber/core/CamberPlot.h"
#include "camber/core/CamberPlotGeometry.h"
#include "camber/gui/CamberButtons.h"
#include "camber/gui/CamberFields.h"
#include "common/gui/MouseEventTable.h"
#include "common/gui/WxPlotPainter.h"

CamberPointSet CamberPressureFrame::pressurePoints = kDefaultPressurePoints;
double CamberPressureFrame::pointsAngle = kDefaultPointsAngle;

namespace {

const wxString kInfoText =
    wxS("Entwurfsaufgabe\n\n"
        "Hier ist die Druckverteilung an drei diskreten Punkten gege-\n"
        "ben und die Form der entsprechenden Skelettlinie gesucht.\n\n"
        "Analog zur Variation der Skelettlinie können die drei Punkte\n"
        "der Druckverteilung mittels Maus variiert sowie der Winkel\n"
        "alpha* verändert werden.\n\n");

}  // namespace

wxBEGIN_EVENT_TABLE(CamberPressureFrame, luvo::LuvoFrame)
    EVT_MENU(luvo::kIdMenuQuit, CamberPressureFrame::OnQuit)
    EVT_MENU(luvo::kIdMenuInfo, CamberPressureFrame::OnInfo)
wxEND_EVENT_TABLE()

CamberPressureFrame::CamberPressureFrame(const wxString& title, const wxPoint& pos,
                                         const wxSize& size)
    : luvo::LuvoFrame(title, pos, size, luvo::FileMenu::CloseAsId1) {
    SetStatusText(wxS("Eingabe des Winkels"));
    wxPanel* panel = GetPanel();
    valueTexts_ = CreateInteractiveTaskTexts(panel);
    angleField_ = new CamberPressureAngleField(panel, wxPoint(496, 60), wxSize(34, -1));
    closeButton_ = new CamberPressureCloseButton(panel, wxPoint(450, 505));
    pressureCanvas_ = new CamberPressureEditCanvas(panel, wxPoint(10, 0), wxSize(330, 260));
    camberCanvas_ = new CamberPressureLineCanvas(panel, wxPoint(10, 270), wxSize(330, 260));
    // The reset comes before MarkBuilt: until then CamberWindowOf returns nullptr, so no paint or
    // mouse handler reads the points while the window is half built.
    pressurePoints = kDefaultPressurePoints;
    pointsAngle = kDefaultPointsAngle;
    MarkBuilt();
}

CamberState CamberPressureFrame::DraggedState() const {
    CamberState s = CamberAngleState(angleField_->SettledText());
    const CamberPressureSolution solution = CamberSolvePressurePoints(pressurePoints);
    s.A0 = solution.A0;
    s.A1 = solution.A1;
    s.A2 = solution.A2;
    return s;
}

CamberState CamberPressureFrame::ShiftedState() const {
    CamberState s = DraggedState();
    // With the points recorded at pointsAngle 0.08 rad and the field now at 0.10 rad, A0 grows by
    // 0.02 while A1 and A2, and with them the camber line, stay as solved.
    s.A0 = s.A0 + (s.alpha - pointsAngle);
    return s;
}

void CamberPressureFrame::Recalculate() {
    const CamberState s = ShiftedState();
    // The points move onto the distribution of the new angle, at their x.
    for (CamberPoint& point : pressurePoints) {
        // Each point keeps its x and takes the upper-side value of the shifted coefficients, so
        // the markers lie on the curve that is drawn next.
        point.v = CamberUpperPressure(point.x, s.A0, s.A1, s.A2);
    }
    ShowAndDraw(s);
    // Recorded only after the points have moved: from here on ShiftedState adds nothing to A0
    // until the angle changes again, because the points already carry this angle.
    pointsAngle = s.alpha;
}

// A drag leaves pointsAngle alone; the points describe the distribution at the field's angle as
// they now stand.
void CamberPressureFrame::RecalculateDragged() { ShowAndDraw(DraggedState()); }

void CamberPressureFrame::ShowAndDraw(const CamberState& s) {
    ShowCamberResults(valueTexts_, CamberComputeResults(s));
    // Both plots and the result texts come from the one state s, so the numbers and the curves
    // agree.
    CamberRedrawCanvas(pressureCanvas_, [&](wxDC& dc) { DrawPressurePlot(dc, s); });
    CamberRedrawCanvas(camberCanvas_, [&](wxDC& dc) { DrawCamberPlot(dc, s); });
}

void CamberPressureFrame::DrawPressurePlot(wxDC& dc, const CamberState& s) const {
    luvo::WxPlotPainter device(dc);
    DrawPressurePlot(device, s);
}

void CamberPressureFrame::DrawPressurePlot(luvo::PlotPainter& device, const CamberState& s) const {
    CamberPaint(device, CamberPlotKind::Pressure, [&](luvo::PlotPainter& p) {
        DrawPressureAxes(p);
        DrawApproxPressure(p, s.A0, s.A1, s.A2);
        CamberDrawMarkers(p, pressurePoints, true);
    });
}

void CamberPressureFrame::DrawCamberPlot(wxDC& dc, const CamberState& s) const {
    luvo::WxPlotPainter device(dc);
    DrawCamberPlot(device, s);
}

void CamberPressureFrame::DrawCamberPlot(luvo::PlotPainter& device, const CamberState& s) const {
    CamberPaint(device, CamberPlotKind::CamberLine, [&](luvo::PlotPainter& p) {
        DrawCamberAxes(p);
        p.Text("- HK auf x/t-Achse verschoben", 45, CamberNoteRow(p, 1));
        p.Text("- Ma\xc3\x9fstab f\xc3\xbcr alpha* ist 3:1", 45, CamberNoteRow(p, 2));
        DrawFreeStreamArrow(p, s.alpha);
        DrawBirnbaumCamberShifted(p, s.A0, s.A1, s.A2, s.alpha);
    });
}

void CamberPressureFrame::OnQuit(wxCommandEvent&) { Close(true); }

void CamberPressureFrame::OnInfo(wxCommandEvent&) {
    luvo::ShowInfoBox(this, kInfoText, wxS("Info Interaktive Variation der Druckverteilung"));
}

wxBEGIN_EVENT_TABLE(CamberPressureEditCanvas, CamberCanvas)
    EVT_PAINT(CamberPressureEditCanvas::OnPaint)
    LUVO_EVT_MOUSE_BUTTONS_AND_MOTION(CamberPressureEditCanvas::OnMouse)
wxEND_EVENT_TABLE()

void CamberPressureEditCanvas::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetDeviceOrigin(0, 0);
    // The distribution of the points themselves; the angle field plays no part here.
    if (auto* window = CamberWindowOf<CamberPressureFrame>(this)) {
        window->DrawPressurePlot(dc, window->DraggedState());
    }
}

void CamberPressureEditCanvas::OnMouse(wxMouseEvent& event) {
    auto* window = CamberWindowOf<CamberPressureFrame>(this);
    if (window == nullptr) {
        event.Skip();
        return;
    }
    // 40 pixels per unit cp, positive downwards.
    const auto pick = [](CamberPoint at) {
        return CamberPickPressurePoint(CamberPressureFrame::pressurePoints, at.x, at.v);
    };
    // A step at pixel (110, 120) gives x/t 0.25 and cp -1.0, since values above the origin row are
    // negative; only drag steps return a value.
    if (const auto at = DragMotion(*window, event, 0.025, pick)) {
        CamberMovePressurePoint(CamberPressureFrame::pressurePoints, HeldPoint(), at->x, at->v,
                                CamberPressureCurveWhole);
        // Redraws from the points alone, so the angle field stays as it is.
        window->RecalculateDragged();
    }
}

wxBEGIN_EVENT_TABLE(CamberPressureLineCanvas, CamberCanvas)
    EVT_PAINT(CamberPressureLineCanvas::OnPaint)
wxEND_EVENT_TABLE()

void CamberPressureLineCanvas::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetDeviceOrigin(0, 0);
    if (auto* window = CamberWindowOf<CamberPressureFrame>(this)) {
        // The camber line repaints from ShiftedState, as Recalculate drew it.
        window->DrawCamberPlot(dc, window->ShiftedState());
    }
}
