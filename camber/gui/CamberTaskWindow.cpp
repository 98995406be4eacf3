/*
 * Holds the pieces that the thin-airfoil task windows share: the output block at fixed pixel
 * positions and its number formatting, the parsing of field texts, immediate canvas redraws, and
 * the plot canvas with its mouse-drag handling. It also draws the markers, places the note rows
 * and wraps each paint in a label-placing painter. The output block's three groups sit 70 pixels
 * apart, each inside one of the frames that CreateInteractiveTaskTexts draws. DragMotion converts
 * mouse pixels to plot values and uses the canvas's DragSteps to turn press, motion and release
 * into drag steps, and HeldPoint reports which point the current press holds.
 */
#include "camber/gui/CamberTaskWindow.h"

#include <wx/dcclient.h>
#include <wx/statbox.h>

#include <algorithm>
#include <cmath>

#include "camber/core/CamberPlot.h"
#include "camber/core/CamberPlotGeometry.h"
#include "common/core/PlotTextLayout.h"
#include "common/gui/NumericField.h"
#include "common/gui/WxNumber.h"

void CamberShowStatus(wxWindow* control, const wxString& text) {
    auto* frame = dynamic_cast<wxFrame*>(wxGetTopLevelParent(control));
    // A control in a frame without a status bar, or outside any frame, shows nothing.
    if (frame != nullptr && frame->GetStatusBar() != nullptr) frame->SetStatusText(text, 0);
}

CamberResultTexts CreateCamberResultTexts(wxWindow* panel, int top) {
    // With the top of 180 that CreateInteractiveTaskTexts passes, the groups start at 180, 250 and
    // 320, each 10 pixels inside the frames drawn at 170, 240 and 310.
    const int groups[3] = {top, top + 70, top + 140};
    new wxStaticText(panel, wxID_ANY, wxS("Birnbaumkoeffizienten:"), wxPoint(370, groups[0]));
    new wxStaticText(panel, wxID_ANY, wxS("Anstellung [°]:\nWölbung [-]:\nS-Schlag [°]:"),
                     wxPoint(370, groups[1]));
    // The blank fourth line keeps the name column at six rows beside the six symbols, so the Cm025
    // row gets no name of its own.
    new wxStaticText(panel, wxID_ANY,
                     wxS("Winkel [°]:\nAuftriebsbeiwert [-]:\nMomentenbeiwert [-]:\n\n"
                         "Nullauftriebswinkel [°]:\nDruckpunktlage [-]:"),
                     wxPoint(370, groups[2]));
    new wxStaticText(panel, wxID_ANY, wxS("A0\nA1\nA2"), wxPoint(490, groups[0]));
    new wxStaticText(panel, wxID_ANY, wxS("alpha_0\nf/t\nalpha_2"), wxPoint(490, groups[1]));
    new wxStaticText(panel, wxID_ANY, wxS("alpha*\nCa\nCm\nCm025\nalpha0\nxA/t"),
                     wxPoint(490, groups[2]));
    new wxStaticText(panel, wxID_ANY, wxS("=\n=\n="), wxPoint(540, groups[0]));
    new wxStaticText(panel, wxID_ANY, wxS("=\n=\n="), wxPoint(540, groups[1]));
    new wxStaticText(panel, wxID_ANY, wxS("=\n=\n=\n=\n=\n="), wxPoint(540, groups[2]));

    static const wchar_t* const kInitial[kResultCount] = {
        L"0.083", L"0.081", L"-0.014", L"-0.257", L"0.020",  L"0.265",
        L"5.000", L"0.776", L"-0.247", L"-0.053", L"-2.077", L"0.318"};
    // Rows of 13 pixels: three coefficients, three parts, six lift and moment values.
    static const int kRowInGroup[kResultCount][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0},
                                                     {1, 1}, {1, 2}, {2, 0}, {2, 1},
                                                     {2, 2}, {2, 3}, {2, 4}, {2, 5}};
    CamberResultTexts texts{};
    for (int i = 0; i < kResultCount; ++i) {
        // For example, i 9 (Cm025) is group 2, row 3, so with a top of 180 its text stands at y
        // 320 + 39 = 359.
        const int y = groups[kRowInGroup[i][0]] + 13 * kRowInGroup[i][1];
        texts[i] = new wxStaticText(panel, wxID_ANY, kInitial[i], wxPoint(560, y));
    }
    return texts;
}

void ShowCamberResults(const CamberResultTexts& texts, const CamberResults& results) {
    // Each ends inside the frames of its group, which end at x 610.
    for (int i = 0; i < kResultCount; ++i) luvo::SetNumberLabel(texts[i], "%.3f", results[i], 606);
}

double CamberFieldNumber(const wxString& text) { return luvo::ToNumber(text); }

long CamberFieldInteger(const wxString& text) {
    // The leading integer: the fractional part of the leading number does not count.
    const double v = luvo::ToNumber(text);
    // Values that are not finite or are huge give 0 before the cast, because converting them to
    // long would overflow; the cast truncates toward zero, so -2.5 reads as -2.
    if (!std::isfinite(v) || std::fabs(v) > 1e9) return 0;
    return static_cast<long>(v);
}

void CamberRedrawCanvas(wxWindow* canvas, const std::function<void(wxDC&)>& draw) {
    if (!canvas->IsShownOnScreen()) return;
    wxClientDC dc(canvas);
    dc.SetDeviceOrigin(0, 0);
    dc.SetBackground(*wxWHITE_BRUSH);
    // Clearing is needed here because the draw functions paint without clearing; without it each
    // drag step would leave the previous curves on the canvas.
    dc.Clear();
    draw(dc);
}

CamberCanvas::CamberCanvas(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, wxID_ANY, pos, size, wxSUNKEN_BORDER) {
    SetBackgroundColour(*wxWHITE);
}

CamberResultTexts CreateInteractiveTaskTexts(wxWindow* panel) {
    new wxStaticBox(panel, wxID_ANY, wxS("Eingabe"), wxPoint(350, 30), wxSize(270, 60));
    new wxStaticBox(panel, wxID_ANY, wxS("Ausgabe"), wxPoint(350, 150), wxSize(270, 280));
    new wxStaticBox(panel, wxID_ANY, wxString(), wxPoint(360, 170), wxSize(250, 60));
    new wxStaticBox(panel, wxID_ANY, wxString(), wxPoint(360, 240), wxSize(250, 60));
    // The third frame is 100 pixels high to hold six rows, the last of which starts at 320 + 5 *
    // 13 = 385.
    new wxStaticBox(panel, wxID_ANY, wxString(), wxPoint(360, 310), wxSize(250, 100));
    new wxStaticText(panel, wxID_ANY, wxS("Winkel [°]:"), wxPoint(360, 63));
    new wxStaticText(panel, wxID_ANY, wxS("alpha*"), wxPoint(425, 63));
    new wxStaticText(panel, wxID_ANY, wxS("="), wxPoint(470, 63));
    return CreateCamberResultTexts(panel, 180);
}

void CamberDrawMarkers(luvo::PlotPainter& p, const CamberPointSet& points, bool pressure) {
    p.SetPen(luvo::PlotPen::StockRed());
    for (const CamberPoint& point : points) {
        const auto corner = pressure ? CamberPressureMarker(point) : CamberLineMarker(point);
        // A point for which the marker function gives no corner is left undrawn.
        if (corner) p.Rectangle(corner->x, corner->y, 4, 4);
    }
}

int CamberNoteRow(luvo::PlotPainter& p, int row) {
    // With a font 13 pixels high, rows 1 and 2 start at 218 and 233.
    return 203 + row * (p.TextSize("Ag").height + 2);
}

void CamberPaint(luvo::PlotPainter& device, CamberPlotKind kind,
                 const std::function<void(luvo::PlotPainter&)>& paint) {
    // All drawing goes through this wrapper so that the routine's label placement applies; the
    // wrapper lives only for this one paint.
    luvo::LabelPlacingPainter painter(device, kind == CamberPlotKind::Pressure
                                                  ? luvo::PlotRoutine::CamberPressurePlot
                                                  : luvo::PlotRoutine::CamberPlot);
    paint(painter);
}

std::optional<CamberPoint> CamberCanvas::DragMotion(wxFrame& window, wxMouseEvent& event,
                                                    double valuePerPixel,
                                                    const std::function<int(CamberPoint)>& pick) {
    // Pixel (160, 200) gives x/t 0.5 and, at 0.025 per pixel, a value of 1.0.
    const CamberPoint at{(event.GetX() - 60) * 0.005, (event.GetY() - 160) * valuePerPixel};
    if (event.ButtonDown()) {
        int k = pick(at);
        // A pending text is checked before the drag; a refused one stops it.
        if (k >= 0 && !luvo::SettlePendingText(this)) k = -1;
        // A press without a picked point passes 0 instead of a point's handle.
        steps_.Press(k < 0 ? 0 : luvo::DragHandle(k));
    }
    const bool motion = event.GetEventType() == wxEVT_MOTION;
    const bool buttonHeld = event.LeftIsDown() || event.MiddleIsDown() || event.RightIsDown();
    const bool step =
        steps_.IsStep(motion && buttonHeld, event.ButtonUp(), event.GetX(), event.GetY());
    // Presses, releases and other events go on to the toolkit; of them, only a release that
    // DragSteps counts as a step goes further.
    if (!motion) {
        event.Skip();
        if (!step) return std::nullopt;
    }
    window.SetStatusText((step ? wxS("Drag-Position: ") : wxS("Position: ")) +
                         luvo::FormatWx("%f", at.x) + wxS(", ") + luvo::FormatWx("%f", at.v));
    // A motion without a step only updates the status line.
    if (!step) return std::nullopt;
    return at;
}

int CamberCanvas::HeldPoint() const {
    // There are only three points, so handles 0 to 2 are tried.
    for (int k = 0; k < 3; ++k) {
        if (steps_.Holds(k)) return k;
    }
    return -1;
}

CamberState CamberAngleState(const wxString& fieldText) {
    // Only the angle is set here; the coefficients keep their defaults until the caller fills
    // them, as DraggedState does.
    CamberState s;
    s.alphaDeg = CamberFieldNumber(fieldText);
    s.alpha = s.alphaDeg * kCamberRadPerDeg;
    return s;
}
