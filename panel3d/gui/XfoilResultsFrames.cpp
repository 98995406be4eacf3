/*
 * Shows a run's results with XFOIL's drag, in one of three windows chosen by the record's task
 * mode: 0 single state, 1 lift polars, 2 speed polars. Each window builds on Panel3dResultsWindow
 * and places an upper and a lower plot canvas. When `failed` is set, each window also adds a
 * warning canvas beside them. The single-state window also lists seven total coefficients. The
 * speed-polar window swaps its lower canvas between power and thrust polar as its radio box
 * changes. OpenXfoilResultsWindow is the entry point that picks, records and shows the window.
 */
#include "panel3d/gui/XfoilResultsFrames.h"

#include <wx/statbox.h>

#include <limits>
#include <utility>

#include "common/core/CpPlot.h"
#include "common/gui/WxNumber.h"
#include "panel3d/core/Panel3dEvaluationRecord.h"
#include "panel3d/core/Panel3dModel.h"

namespace {

// All three windows use this size at x 349 for their warnings; only the y differs (350 in the
// single-state window, 300 in the polar windows).
const wxSize kWarningSize(272, 75);

// One info text serves all three windows' Info menu handlers.
const wxString kInfo =
    wxS("Hier wird ein Teil der errechneten Ergebnisse ausgegeben. \n\nDetailliertere Ergebnisse "
        "befinden sich in den ASCII Ausgabefiles,\ndie mit Tecplot ausgewertet werden können.");

// Returns nullptr when XFOIL did not fail, so warningCanvas stays null on success.
Panel3dXfoilWarningCanvas* Warning(wxWindow* panel, bool failed, int y) {
    return failed ? new Panel3dXfoilWarningCanvas(panel, wxPoint(349, y), kWarningSize) : nullptr;
}

}  // namespace

// Builds the single-state view: span load above, span drag below, and the grid of totals beside
// them.
XfoilResultsFrame::XfoilResultsFrame(const wxString& title, const wxPoint& pos, const wxSize& size,
                                     long style, Panel3dRun run, bool failed)
    : Panel3dResultsWindow(title, pos, size, style, std::move(run), wxS("Ergebnisse:")) {
    // Lower than in the other results windows.
    closeButton->Move(520, 450);
    // Canvases take the run as Run() returns it, so they plot the same reading as the totals
    // below.
    spanLoadCanvas = new Panel3dSpanLoadCanvas(panel, kPanel3dUpperSlot, Run());
    warningCanvas = Warning(panel, failed, 350);
    spanDragCanvas = new Panel3dSpanDragCanvas(panel, kPanel3dLowerSlot, Run());

    // Rows in the member order: cA, cWi, cWr_ep, cW_xf, cWr_xf, cWp_xf, cWr_int.
    const int rows[7] = {50, 75, 135, 265, 290, 315, 200};
    // The "=" signs sit at x 545 between the labels at 370 and the values at 570.
    for (int y : rows) new wxStaticText(panel, wxID_ANY, wxS("="), wxPoint(545, y));
    for (int i = 0; i < 7; ++i) {
        valueTexts[i] = new wxStaticText(panel, wxID_ANY, wxString(), wxPoint(570, rows[i]));
    }
    // Below the line of "Ergebnisse:", which GTK's font makes taller than 10 pixels.
    new wxStaticBox(panel, wxID_ANY, wxS("Beiwerte aus Panelverfahren:"), wxPoint(350, 28),
                    wxSize(270, 75));
    // Box from y 110 to 160, holding the cWr_ep row at 135.
    new wxStaticBox(panel, wxID_ANY, wxS("Beiwerte turbulent unströmte Platte:"), wxPoint(350, 110),
                    wxSize(270, 50));
    // Box from y 175 to 225, holding the cWr_int row at 200.
    new wxStaticBox(panel, wxID_ANY, wxS("Beiwerte Integralverfahren:"), wxPoint(350, 175),
                    wxSize(270, 50));
    // Box from y 240 to 345, holding the three XFOIL rows at 265, 290 and 315.
    new wxStaticBox(panel, wxID_ANY, wxS("Beiwerte aus XFOIL:"), wxPoint(350, 240),
                    wxSize(270, 105));
    const struct {
        const wchar_t* text;
        int y;
    } labels[] = {{L"cA gesamt  [-]:", 50},      {L"cWi gesamt  [-]:", 75},
                  {L"cWr_ep gesamt  [-]:", 135}, {L"cWr_int gesamt  [-]:", 200},
                  {L"cW_xf gesamt  [-]:", 265},  {L"cWr_xf gesamt  [-]:", 290},
                  {L"cWp_xf gesamt  [-]:", 315}};
    // Labels are listed by height, not in member order; only their y ties them to the values.
    for (const auto& l : labels) new wxStaticText(panel, wxID_ANY, l.text, wxPoint(370, l.y));

    spanLoadCanvas->SetToolTip(wxS("ca über y"));
    spanDragCanvas->SetToolTip(wxS("cw über y"));

    // A missing model or record gives NaN for every value that would come from it instead of
    // reading through a null pointer.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Panel3dModel* m = Run().model.get();
    const Panel3dEvaluationRecord* r = Run().record.get();
    // Order follows valueTexts: record coefficient 0 is shown as cWr_ep, record coefficient 1 as
    // cWr_int, XFOIL coefficients 0 to 2 as cW_xf, cWr_xf and cWp_xf.
    const double values[7] = {m ? m->totalLift : nan,
                              m ? luvo::ShownInducedDrag(m->totalInducedDrag) : nan,
                              r ? r->GetTotalCoefficient(0) : nan,
                              r ? r->GetXfoilTotalCoefficient(0) : nan,
                              r ? r->GetXfoilTotalCoefficient(1) : nan,
                              r ? r->GetXfoilTotalCoefficient(2) : nan,
                              r ? r->GetTotalCoefficient(1) : nan};
    // The values end inside their boxes (x 350, 270 wide).
    for (int i = 0; i < 7; ++i) luvo::SetNumberLabel(valueTexts[i], "%1.3f", values[i], 616);
}

void XfoilResultsFrame::OnInfo(wxCommandEvent&) { ShowInfo(kInfo); }

// Lift-polar view: drag polar above, lift over alpha below, plus the base class's neutral-point
// box.
XfoilPolarResultsFrame::XfoilPolarResultsFrame(const wxString& title, const wxPoint& pos,
                                               const wxSize& size, long style, Panel3dRun run,
                                               bool failed)
    : Panel3dResultsWindow(title, pos, size, style, std::move(run), wxS("Ergebnisse:")) {
    dragPolarCanvas = new Panel3dDragPolarXfoilCanvas(panel, kPanel3dUpperSlot, Run());
    liftAlphaCanvas = new Panel3dLiftAlphaCanvas(panel, kPanel3dLowerSlot, Run());
    neutralPointText = AddNeutralPointBox();
    warningCanvas = Warning(panel, failed, 300);
    dragPolarCanvas->SetToolTip(wxS("cA über cW "));
    liftAlphaCanvas->SetToolTip(wxS("cA über alpha"));
}

void XfoilPolarResultsFrame::OnInfo(wxCommandEvent&) { ShowInfo(kInfo); }

// Speed-polar view; the lower slot starts with the power polar, matching the radio box's first
// entry.
XfoilSpeedPolarResultsFrame::XfoilSpeedPolarResultsFrame(const wxString& title, const wxPoint& pos,
                                                         const wxSize& size, long style,
                                                         Panel3dRun run, bool failed)
    : Panel3dResultsWindow(title, pos, size, style, std::move(run), wxS("Ergebnisse:")) {
    speedPolarCanvas = new Panel3dSpeedPolarXfoilCanvas(panel, kPanel3dUpperSlot, Run());
    lowerCanvas = new Panel3dPowerPolarXfoilCanvas(panel, kPanel3dLowerSlot, Run());
    const wxString polars[] = {wxS("Leistungspolare"), wxS("Schubpolare")};
    // One column, so the two choices stand one above the other; index 0 is the power polar and 1
    // the thrust polar, the order OnRadioBox relies on.
    polarRadioBox =
        new wxRadioBox(panel, kIdRadioBox, wxString(), wxPoint(350, 400), wxDefaultSize, 2, polars,
                       1, wxRA_SPECIFY_COLS, wxDefaultValidator, wxS("radioBox"));
    warningCanvas = Warning(panel, failed, 300);
    speedPolarCanvas->SetToolTip(wxS("Sinkflugpolare"));
    lowerCanvas->SetToolTip(wxS("Leistungspolare"));
}

void XfoilSpeedPolarResultsFrame::OnInfo(wxCommandEvent&) { ShowInfo(kInfo); }

void XfoilSpeedPolarResultsFrame::OnRadioBox(wxCommandEvent&) {
    // The chosen polar takes the lower slot; the one shown before goes.
    lowerCanvas->Destroy();
    // Choosing the entry already shown still rebuilds its canvas.
    if (polarRadioBox->GetSelection() == 0) {
        lowerCanvas = new Panel3dPowerPolarXfoilCanvas(panel, kPanel3dLowerSlot, Run());
    } else {
        lowerCanvas = new Panel3dThrustPolarXfoilCanvas(panel, kPanel3dLowerSlot, Run());
    }
}

// A missing record gives mode -1, so no window opens and nullptr returns; callers use that to pick
// another parent for messages.
wxFrame* OpenXfoilResultsWindow(const Panel3dRun& run, bool failed) {
    const int mode = run.record ? run.record->GetMode() : -1;
    const wxSize size(640, 565);
    wxFrame* frame = nullptr;
    // Each mode stores its window in its own weak global, which empties when that window closes.
    if (mode == 0) {
        frame = panel3d::g_xfoilResultsFrame = new XfoilResultsFrame(
            wxS("XFOIL Ergebnisse"), wxDefaultPosition, size, wxDEFAULT_FRAME_STYLE, run, failed);
    } else if (mode == 1) {
        frame = panel3d::g_xfoilPolarResultsFrame =
            new XfoilPolarResultsFrame(wxS("XFOIL Polaren Ergebnisse"), wxDefaultPosition, size,
                                       wxDEFAULT_FRAME_STYLE, run, failed);
    } else if (mode == 2) {
        frame = panel3d::g_xfoilSpeedPolarResultsFrame = new XfoilSpeedPolarResultsFrame(
            wxS("XFOIL Geschw.-Polaren Ergebnisse"), wxDefaultPosition, size, wxDEFAULT_FRAME_STYLE,
            run, failed);
    }
    // Only a window that was built is centred and shown.
    if (frame) {
        frame->Centre(wxBOTH);
        frame->Show(true);
    }
    return frame;
}

// The radio box event is routed only in the speed-polar window, the only one that creates a radio
// box.
wxBEGIN_EVENT_TABLE(XfoilResultsFrame, Panel3dResultsWindow)
    EVT_MENU(luvo::kIdMenuInfo, XfoilResultsFrame::OnInfo)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(XfoilPolarResultsFrame, Panel3dResultsWindow)
    EVT_MENU(luvo::kIdMenuInfo, XfoilPolarResultsFrame::OnInfo)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(XfoilSpeedPolarResultsFrame, Panel3dResultsWindow)
    EVT_MENU(luvo::kIdMenuInfo, XfoilSpeedPolarResultsFrame::OnInfo)
    EVT_RADIOBOX(Panel3dResultsWindow::kIdRadioBox, XfoilSpeedPolarResultsFrame::OnRadioBox)
wxEND_EVENT_TABLE()
