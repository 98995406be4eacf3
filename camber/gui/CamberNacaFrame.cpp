/*
 * Runs the NACA four-digit task. The input fields give the camber in percent, the position of
 * maximum camber in tenths, and either an angle or a lift coefficient. From these the window
 * builds the camber-line terms and the state of Birnbaum coefficients. Recalculate reads the
 * inputs once, fills the result texts and redraws both canvases. The paint handlers instead read
 * the inputs anew on each paint through PaintCamberPlot and PaintPressurePlot. The camber plot
 * overlays the NACA line on its shifted three-coefficient approximation, with the free-stream
 * arrow. The pressure plot shows the exact and the approximate distribution together.
 */
#include "camber/gui/CamberNacaFrame.h"

#include <wx/dcclient.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "camber/core/CamberPlot.h"
#include "camber/gui/CamberButtons.h"
#include "camber/gui/CamberFields.h"
#include "camber/gui/CamberRadios.h"
#include "common/gui/WxPlotPainter.h"

namespace {

// Text of the info box that the Info menu opens.
const wxString kInfoText =
    wxS("Nachrechenaufgabe\n\n"
        "Es kann entweder der gewünschte Winkel alpha* oder der \n"
        "Auftriebsbeiwert Ca eingegeben werden.\n\n"
        "Die Skelettlinie des NACA Four-digit Profils ist analytisch\n"
        "durch zwei Parabelbögen gegeben, die im Punkt der maxima-\n"
        "len Wölbung tangential ineinander übergehen. Parameter sind\n"
        "die Wölbung und die Wölbungsrücklage.\n\n"
        "Die Skelett-Theorie gilt nur für kleine Anstellwinkel und\n"
        "schwach gewölbte Skelettlinien. Deshalb sind für alpha* ma-\n"
        "ximal 15° und für die Wölbung maximal 5 Prozent zulässig.\n\n"
        "Die ebene Platte (NACA 0000) wird berechnet, indem die Wöl-\n"
        "bung oder die Wölbungsrücklage zu 0 Prozent gesetzt wird.\n\n"
        "Die approximierte Skelettlinie und Druckverteilung verwen-\n"
        "den nur die drei Birnbaumkoeffizienten A0, A1 und A2, die\n"
        "tatsächliche Druckverteilung 100 Koeffizienten.\n\n");

// Three legend notes in consecutive note rows 0 to 2, all starting at x = 45.
void DrawCamberLegend(luvo::PlotPainter& p) {
    p.Text("- Original grau", 45, CamberNoteRow(p, 0));
    p.Text("- Approximation rot, HK auf x/t-Achse verschoben", 45, CamberNoteRow(p, 1));
    p.Text("- Ma\xc3\x9fstab f\xc3\xbcr alpha* ist 3:1", 45, CamberNoteRow(p, 2));
}

}  // namespace

wxBEGIN_EVENT_TABLE(CamberNacaFrame, luvo::LuvoFrame)
    EVT_MENU(luvo::kIdMenuQuit, CamberNacaFrame::OnQuit)
    EVT_MENU(luvo::kIdMenuInfo, CamberNacaFrame::OnInfo)
wxEND_EVENT_TABLE()

CamberNacaFrame::CamberNacaFrame(const wxString& title, const wxPoint& pos, const wxSize& size)
    : luvo::LuvoFrame(title, pos, size, luvo::FileMenu::CloseAsId1) {
    // The window starts in angle mode, which matches the lift field being disabled below.
    SetStatusText(wxS("Gewählt: Eingabe des Winkels"));
    wxPanel* panel = GetPanel();
    // Static boxes and a line that only group the input and output controls; they keep no pointer.
    new wxStaticBox(panel, wxID_ANY, wxS("Eingabe"), wxPoint(350, 10), wxSize(270, 140));
    new wxStaticBox(panel, wxID_ANY, wxS("Ausgabe"), wxPoint(350, 170), wxSize(270, 300));
    new wxStaticBox(panel, wxID_ANY, wxString(), wxPoint(360, 210), wxSize(250, 60));
    new wxStaticBox(panel, wxID_ANY, wxString(), wxPoint(360, 280), wxSize(250, 60));
    new wxStaticBox(panel, wxID_ANY, wxString(), wxPoint(360, 350), wxSize(250, 100));
    new wxStaticLine(panel, wxID_ANY, wxPoint(365, 85), wxSize(240, -1), wxLI_HORIZONTAL);
    angleRadio_ = new CamberAngleRadio(panel, wxPoint(370, 30));
    liftRadio_ = new CamberLiftRadio(panel, wxPoint(370, 55));
    angleField_ = new CamberNacaAngleField(panel, wxPoint(566, 30), wxSize(34, -1));
    liftField_ = new CamberNacaLiftField(panel, wxPoint(560, 55), wxSize(40, -1));
    // Starts disabled because angle input is the initial mode.
    liftField_->Enable(false);
    camberField_ = new CamberNacaCamberField(panel, wxPoint(584, 95), wxSize(16, -1));
    positionField_ = new CamberNacaPositionField(panel, wxPoint(584, 120), wxSize(16, -1));
    new wxStaticText(panel, wxID_ANY, wxS("alpha*"), wxPoint(490, 33));
    new wxStaticText(panel, wxID_ANY, wxS("Ca"), wxPoint(490, 58));
    new wxStaticText(panel, wxID_ANY, wxS("="), wxPoint(540, 33));
    new wxStaticText(panel, wxID_ANY, wxS("="), wxPoint(540, 58));
    new wxStaticText(panel, wxID_ANY, wxS("Skelettlinie:"), wxPoint(370, 98));
    new wxStaticText(panel, wxID_ANY, wxS("Wölbung [%]:"), wxPoint(430, 98));
    new wxStaticText(panel, wxID_ANY, wxS("Wölbungsrücklage in %:10"), wxPoint(430, 123));
    new wxStaticText(panel, wxID_ANY, wxS("NACA Four-digit Profil:"), wxPoint(390, 190));
    // The designation is built from separate labels so that the two middle digits can change
    // alone; at start they read NACA 2400.
    designationPrefix_ = new wxStaticText(panel, wxID_ANY, wxS("NACA"), wxPoint(510, 190));
    camberDigit_ = new wxStaticText(panel, wxID_ANY, wxS("2"), wxPoint(544, 190));
    positionDigit_ = new wxStaticText(panel, wxID_ANY, wxS("4"), wxPoint(550, 190));
    lastDigits_[0] = new wxStaticText(panel, wxID_ANY, wxS("0"), wxPoint(556, 190));
    lastDigits_[1] = new wxStaticText(panel, wxID_ANY, wxS("0"), wxPoint(562, 190));
    results_ = CreateCamberResultTexts(panel, 220);
    closeButton_ = new CamberNacaCloseButton(panel, wxPoint(450, 505));
    lineCanvas_ = new CamberNacaLineCanvas(panel, wxPoint(10, 0), wxSize(330, 260));
    pressureCanvas_ = new CamberNacaPressureCanvas(panel, wxPoint(10, 270), wxSize(330, 260));
    MarkBuilt();
}

CamberNacaFrame::Inputs CamberNacaFrame::ReadInputs() const {
    const double alphaIn = CamberFieldNumber(angleField_->SettledText());
    const double caIn = CamberFieldNumber(liftField_->SettledText());
    const long camber = CamberFieldInteger(camberField_->SettledText());
    const long position = CamberFieldInteger(positionField_->SettledText());
    Inputs in;
    // Camber is read in percent and position in tenths of the chord; for example, camber 2 and
    // position 4 give m = 0.02 and p = 0.4.
    in.terms = CamberNacaLineTerms(camber * 0.01, position * 0.1);
    // Angle mode is chosen only when the angle radio is set and the lift radio is not; any other
    // combination uses the lift.
    const bool angleMode = angleRadio_->GetValue() && !liftRadio_->GetValue();
    in.state =
        angleMode ? CamberNacaFromAngle(in.terms, alphaIn) : CamberNacaFromLift(in.terms, caIn);
    return in;
}

void CamberNacaFrame::Recalculate() {
    // A single read of the inputs feeds the results and both redraws, so they agree even if a
    // field changes meanwhile.
    const Inputs in = ReadInputs();
    ShowCamberResults(results_, CamberComputeResults(in.state));
    // Recalculate redraws through RedrawCamberPlot, which draws the arrow first and chooses the
    // curve order from m and p. A paint goes through PaintCamberPlot, which uses a fixed order
    // with the arrow last.
    CamberRedrawCanvas(lineCanvas_, [&](wxDC& dc) {
        luvo::WxPlotPainter device(dc);
        RedrawCamberPlot(device, in);
    });
    CamberRedrawCanvas(pressureCanvas_, [&](wxDC& dc) {
        luvo::WxPlotPainter device(dc);
        DrawPressurePlot(device, in);
    });
}

void CamberNacaFrame::RedrawCamberPlot(luvo::PlotPainter& device, const Inputs& in) const {
    const CamberState& s = in.state;
    // Both m and p are checked because either being zero gives the flat plate.
    const double m = in.terms.m;
    const double p = in.terms.p;
    CamberPaint(device, CamberPlotKind::CamberLine, [&](luvo::PlotPainter& painter) {
        DrawCamberAxes(painter);
        DrawCamberLegend(painter);
        DrawFreeStreamArrow(painter, s.alpha);
        // A cambered line lies on top of its approximation; the chord line of the plate
        // below it.
        if (m != 0.0 && p != 0.0) {
            DrawBirnbaumCamberShifted(painter, s.A0, s.A1, s.A2, s.alpha);
            DrawNacaCamberLine(painter, m, p);
        } else {
            DrawNacaCamberLine(painter, m, p);
            DrawBirnbaumCamberShifted(painter, s.A0, s.A1, s.A2, s.alpha);
        }
    });
}

void CamberNacaFrame::DrawPressurePlot(luvo::PlotPainter& device, const Inputs& in) const {
    const CamberState& s = in.state;
    // Drawn twice (once to learn where the curves go): the series once.
    const CamberSegments exact = CamberExactPressureSegments(s.A0, s.A1, in.terms.m, in.terms.p);
    CamberPaint(device, CamberPlotKind::Pressure, [&](luvo::PlotPainter& p) {
        DrawPressureAxes(p);
        p.Text(
            "- tats\xc3\xa4"
            "chlicher Verlauf grau",
            45, CamberNoteRow(p, 1));
        p.Text("- approximierter Verlauf rot", 45, CamberNoteRow(p, 2));
        // The exact curve is drawn after the approximation so that it lies on top.
        DrawApproxPressure(p, s.A0, s.A1, s.A2);
        DrawExactPressure(p, exact);
    });
}

void CamberNacaFrame::PaintCamberPlot(wxDC& dc) const {
    luvo::WxPlotPainter device(dc);
    PaintCamberPlot(device);
}

void CamberNacaFrame::PaintCamberPlot(luvo::PlotPainter& device) const {
    // Inputs are read again on every paint, so a repaint shows the current settled field texts
    // rather than the last Recalculate.
    const Inputs in = ReadInputs();
    const CamberState& s = in.state;
    CamberPaint(device, CamberPlotKind::CamberLine, [&](luvo::PlotPainter& p) {
        DrawCamberAxes(p);
        DrawCamberLegend(p);
        DrawBirnbaumCamberShifted(p, s.A0, s.A1, s.A2, s.alpha);
        DrawNacaCamberLine(p, in.terms.m, in.terms.p);
        // Drawn last, so the arrow lies over both curves.
        DrawFreeStreamArrow(p, s.alpha);
    });
}

void CamberNacaFrame::PaintPressurePlot(wxDC& dc) const {
    luvo::WxPlotPainter device(dc);
    PaintPressurePlot(device);
}

void CamberNacaFrame::PaintPressurePlot(luvo::PlotPainter& device) const {
    // Shares DrawPressurePlot with Recalculate, so both paths draw the same curves.
    DrawPressurePlot(device, ReadInputs());
}

// Only the two middle digits change; the prefix and the trailing 00 keep their initial labels.
void CamberNacaFrame::SetDesignationDigits(const wxString& camber, const wxString& position) {
    camberDigit_->SetLabel(camber);
    positionDigit_->SetLabel(position);
}

// Joins the labels with one space after the prefix, giving NACA 2400 for the initial labels.
wxString CamberNacaFrame::Designation() const {
    return designationPrefix_->GetLabel() + wxS(" ") + camberDigit_->GetLabel() +
           positionDigit_->GetLabel() + lastDigits_[0]->GetLabel() + lastDigits_[1]->GetLabel();
}

void CamberNacaFrame::OnQuit(wxCommandEvent&) { Close(true); }

void CamberNacaFrame::OnInfo(wxCommandEvent&) {
    luvo::ShowInfoBox(this, kInfoText,
                      wxS("Info Vorgabe der Skelettlinie eines NACA Four-digit Profils"));
}

wxBEGIN_EVENT_TABLE(CamberNacaLineCanvas, CamberCanvas)
    EVT_PAINT(CamberNacaLineCanvas::OnPaint)
wxEND_EVENT_TABLE()

void CamberNacaLineCanvas::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetDeviceOrigin(0, 0);
    // Without an owning window the paint event draws nothing on the canvas.
    if (auto* window = CamberWindowOf<CamberNacaFrame>(this)) window->PaintCamberPlot(dc);
}

wxBEGIN_EVENT_TABLE(CamberNacaPressureCanvas, CamberCanvas)
    EVT_PAINT(CamberNacaPressureCanvas::OnPaint)
wxEND_EVENT_TABLE()

void CamberNacaPressureCanvas::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetDeviceOrigin(0, 0);
    // Same as the line canvas, and this canvas handles no mouse input.
    if (auto* window = CamberWindowOf<CamberNacaFrame>(this)) window->PaintPressurePlot(dc);
}
