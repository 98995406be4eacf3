/*
 * Builds the results window and draws it. The constructor lays out the result boxes, the six value
 * labels with their captions, the plot canvas and the close button. Drawing happens only in the
 * canvas's paint handler, which finds its own top-level results window and has it rewrite the
 * values and paint the plot. ShowNow only starts that path by asking the canvas to repaint. The
 * Info handler changes the status text for as long as its box takes.
 */
#include "common/gui/WingResultsFrame.h"

#include <wx/dcclient.h>
#include <wx/statbox.h>

#include "common/gui/WxPlotPainter.h"

namespace luvo {

namespace {

// The status text set at construction and set back after the Info box.
const wxString kStatus = wxS("Ergebnisse");

}  // namespace

WingResultsCanvas::WingResultsCanvas(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, wxID_ANY, pos, size, wxSUNKEN_BORDER) {
    SetBackgroundColour(*wxWHITE);
}

void WingResultsCanvas::OnPaint(wxPaintEvent&) {
    // The paint context is made before any early return, as a paint handler must make one to
    // validate the damaged area.
    wxPaintDC dc(this);
    // The canvas's own window, so that two results windows never draw each other's run.
    auto* frame = dynamic_cast<WingResultsFrame*>(wxGetTopLevelParent(this));
    // A canvas outside a results window draws nothing, not even its white background.
    if (frame == nullptr) return;
    frame->WriteValues();
    frame->PaintPlot(dc);
}

WingResultsFrame::WingResultsFrame(const wxString& title, const wxPoint& pos, const wxSize& size,
                                   long style, const WingResultsLayout& layout)
    : LuvoFrame(title, pos, size, FileMenu::Close, 1, style), infoText_(layout.infoText) {
    panel = GetPanel();
    new wxStaticBox(panel, wxID_ANY, wxS("Ergebnisse:"), wxPoint(350, 10));
    // Below the line of "Ergebnisse:", which GTK's font makes taller than 10 pixels.
    new wxStaticBox(panel, wxID_ANY, wxS("Geometrische Ergebnisse:"), wxPoint(350, 28),
                    wxSize(270, 102));
    new wxStaticBox(panel, wxID_ANY, wxS("Aerodynamische Beiwerte:"), wxPoint(350, 150),
                    wxSize(270, 105));
    closeButton = new wxButton(panel, kIdButtonClose, wxS("S&chließen"), wxPoint(520, 265));
    closeButton->SetToolTip(wxS("Schließen"));
    plotCanvas = new WingResultsCanvas(panel, wxPoint(10, 50), wxSize(330, 205));
    plotCanvas->SetToolTip(wxS("gamma und ca über y"));

    // The first three rows lie in the geometry box (y 28 to 130) and the last three in the
    // aerodynamic box (y 150 to 255). Each row has "=" at x 545 and its value at layout.valueX,
    // 570 by default.
    const int rows[] = {50, 75, 100, 173, 198, 223};
    for (int y : rows) {
        new wxStaticText(panel, wxID_ANY, wxS("="), wxPoint(545, y));
    }
    // Only row 0, the area, starts with areaText; rows 1 to 5 start with otherText.
    for (int i = 0; i < 6; ++i) {
        valueLabels[i] =
            new wxStaticText(panel, wxID_ANY, i == 0 ? layout.areaText : layout.otherText,
                             wxPoint(layout.valueX, rows[i]));
    }
    new wxStaticText(panel, wxID_ANY, wxS("Bezugsflügelfläche [m²]:"), wxPoint(360, 50));
    new wxStaticText(panel, wxID_ANY, wxS("Bezugsflügeltiefe [m]:"), wxPoint(360, 75));
    new wxStaticText(panel, wxID_ANY, wxS("Flügelstreckung [-]:"), wxPoint(360, 100));
    // The blanks leave room for the subscript drawn by the next text.
    new wxStaticText(panel, wxID_ANY, wxS("Auftriebsbeiwert c") + wxString(' ', 18) + wxS("[-]:"),
                     wxPoint(360, 173));
    // Set 4 pixels below its caption's line (177 against 173), so it reads as the subscript after
    // "c".
    new wxStaticText(panel, wxID_ANY, wxS("A_gesamt"), wxPoint(444, 177));
    new wxStaticText(panel, wxID_ANY, wxS("Widerstandsbeiwert c") + wxString(' ', 20) + wxS("[-]:"),
                     wxPoint(360, 198));
    new wxStaticText(panel, wxID_ANY, wxS("Wi_gesamt"), wxPoint(464, 203));
    new wxStaticText(panel, wxID_ANY, wxS("k-Faktor [-]:"), wxPoint(360, 223));

    SetStatusText(kStatus);
}

void WingResultsFrame::ShowNow() {
    WriteValues();
    // A client context of a window that is not on screen yet draws onto the desktop.
    plotCanvas->Refresh();
}

// The title sits at canvas pixel (100, 20).
const luvo::PlotText WingResultsFrame::kPlotTitle{"Zirkulationsverteilung", 100, 20};

void WingResultsFrame::StartResultsPlot(wxDC& dc) { StartPlot(dc, kPlotTitle); }

void WingResultsFrame::OnInfo(wxCommandEvent&) {
    // The status shows "Info" until ShowInfoBox returns, and kStatus after that.
    SetStatusText(wxS("Info"));
    ShowInfoBox(this, infoText_, wxS("INFO Ausgabe der Ergebnisse"));
    SetStatusText(kStatus);
}

// The close menu item and the close button both go to LuvoFrame::OnClose.
wxBEGIN_EVENT_TABLE(WingResultsCanvas, wxWindow)
    EVT_PAINT(WingResultsCanvas::OnPaint)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(WingResultsFrame, LuvoFrame)
    EVT_MENU(kIdMenuClose, LuvoFrame::OnClose)
    EVT_BUTTON(kIdButtonClose, LuvoFrame::OnClose)
    EVT_MENU(kIdMenuInfo, WingResultsFrame::OnInfo)
wxEND_EVENT_TABLE()

}  // namespace luvo
