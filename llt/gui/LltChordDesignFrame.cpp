/*
 * Builds the chord design window. A circulation, given by total lift coefficient or by Fourier
 * coefficients, and a twist distribution yield a chord distribution. A static table of fourteen
 * fields drives their creation, tool tips, reading and declaration. Two radio boxes set the
 * circulation mode and the chord plot's scaling in members that ReadInputs and ComputeAccepted
 * read. Each recomputation runs LltRunChordDesign and shows its numbers. It holds a complaint text
 * that overrides the input status while it lasts, and returns the record, a closure drawing the
 * three plots with that run's inputs and scaling, and the writer for tiefe.dat.
 */
#include "llt/gui/LltChordDesignFrame.h"

#include <wx/statbox.h>
#include <wx/statline.h>

#include "common/gui/FieldSubscript.h"
#include "common/gui/SingleWindow.h"
#include "llt/gui/LltDesignPlots.h"
#include "llt/gui/LltModule.h"

namespace {

// The prompt during input; ComputeAccepted puts it back once a complaint has gone.
const wxString kInputStatus = wxS("Eingabe der Parameter");

// The texts that say the wing shown is no sound result.
bool IsComplaint(const wxString& status) {
    // Compares against all three complaint texts, so a complaint left in the status line can be
    // told apart from other statuses.
    return status == wxString::FromUTF8(kLltAreaMissedStatus) ||
           status == wxString::FromUTF8(kLltNegativeChordStatus) ||
           status == wxString::FromUTF8(kLltNoWingStatus);
}

// `self`: the window being built, which the module's reference may name.
LltTaskFrameSetup Setup(const LltChordDesignFrame* self) {
    LltTaskFrameSetup s;
    s.window = LltTaskWindow::ChordDesign;
    // Two status fields, where the analysis window uses one.
    s.statusFields = 2;
    s.status = kInputStatus;
    // A module-wide string of its own, apart from the analysis window's file name.
    s.fileName = &llt::chordFileName;
    s.writeFile = &LltSolver::WriteChordFile;
    s.dialogFile = wxS("tiefe.dat");
    s.infoText =
        wxS("Die 2. Entwurfsaufgabe: \n\n"
            "Durch Eingabe der Zirkulation über die Fourierkoeffizienten oder \n"
            "durch Ziehen der roten Kästen und durch Veränderung der Schrän-\n"
            "kung über die Halbspannweite errechnet das Programm die Tiefen- \n"
            "verteilung.\n"
            "Außerdem werden die geometrischen Daten, die Kraftbeiwerte und\n"
            "der k-Faktor angezeigt. All diese werden auch in die Datei ge-\n"
            "schrieben.\n\n"
            "Hinweis:\n"
            "Auch hier werden durch Ziehen der Zirkulation alle drei Fourier-\n"
            "koeffizienten gleichzeitig verändert. Eine zu große Veränderung\n"
            "führt daher zu Werten, die zu groß und somit nicht zulässig sind.\n\n");
    s.infoCaption = wxS("INFO 2. Entwurfsaufgabe");
    s.statusAfterInfo = wxS("Info: 2. Entwurfsaufgabe");
    // The same release as in the analysis window, against this window's module reference.
    s.forget = [self] { luvo::ReleaseIfHeld(llt::chordDesignFrame, self); };
    return s;
}

using F = LltChordDesignFrame;
using In = LltChordDesignInputs;

// The fields in the order of their creation.
// clang-format off
const LltFieldRow<F, LltChordDesignField, In> kFields[] = {
    {&F::spanField,            wxS("15.0"),  {500, 60},  LltInput::Span,        &In::span,
     wxS("0 < Spannweite <= 15")},
    {&F::liftCoefficientField, wxS("0.3"),   {500, 100}, LltInput::TotalLift, &In::liftCoefficient,
     wxS("-1 < Gesamtauftriebsbeiwert <= 3")},
    {&F::liftSlopeField,       wxS("1"),     {760, 60},  LltInput::LiftSlope,   &In::liftSlope,
     wxS("Gradient für den Auftriebsbeiwert \n 1 <= Multiplikator für PI <= 3")},
    {&F::aspectRatioField,     wxS("6.0"),   {760, 100}, LltInput::AspectRatio, &In::aspectRatio,
     wxS("0 < Streckung <= 50")},
    {&F::a1Field,              wxS("0.03"),  {500, 145}, LltInput::A1,          &In::a1,
     wxS("-1 < 1. Fourier-Koeffizient <= 1")},
    {&F::a3Field,              wxS("0.00"),  {760, 145}, LltInput::A3,          &In::a3,
     wxS("-1 <= 3. Fourier-Koeffizient <= 1")},
    {&F::a5Field,              wxS("0.00"),  {500, 170}, LltInput::A5,          &In::a5,
     wxS("-1 <= 5. Fourier-Koeffizient <= 1")},
    {&F::segmentABField,       wxS("50"),    {550, 220}, LltInput::SegmentAB,   &In::s1,
     wxS("0 < Länge des Abschnitts AB [%] <= 100")},
    {&F::rootAngleField,       wxS("5.0"),   {760, 220}, LltInput::AngleA,      &In::rootAngle,
     wxS("-5 <= Geom. Anstellwinkel des Profils in A [°] <= 10")},
    {&F::angleBField,          wxS("-0.4"),  {760, 245}, LltInput::AngleB,      &In::angleB,
     wxS("-5 <= rel. Geom. Anstellwinkel des Profils in B [°]<= 5")},
    {&F::segmentBCField,       wxS("25"),    {550, 270}, LltInput::SegmentBC,   &In::s2,
     wxS("0 <= Länge des Abschnitts BC [%] < 100")},
    {&F::angleCField,          wxS("-0.75"), {760, 270}, LltInput::AngleC,      &In::angleC,
     wxS("-5 <= rel. Geom. Anstellwinkel des Profils in C [°]<= 5")},
    {&F::segmentCDField,       wxS("25"),    {550, 295}, LltInput::SegmentCD,   &In::s3,
     wxS("0 <= Länge des Abschnitts CD [%] < 100")},
    {&F::angleDField,          wxS("-1.5"),  {760, 295}, LltInput::AngleD,      &In::angleD,
     wxS("-5 <= rel. Geom. Anstellwinkel des Profils in D [°]<= 5")},
};
// clang-format on

}  // namespace

// As in the analysis window, Setup(this) runs before the base. The body lays out the controls,
// then sets the initial state for mode 0: a1 and the root angle disabled. DeclareFields comes
// last.
LltChordDesignFrame::LltChordDesignFrame(const wxString& title, const wxPoint& pos,
                                         const wxSize& size, long style)
    : LltChordDesignHost(title, pos, size, style, Setup(this)) {
    // Kept in the member panel, not a local as in the analysis window.
    panel = panel_;

    new wxStaticBox(panel, wxID_ANY, wxS("Eingabe:"), wxPoint(25, 5), wxSize(290, 325));
    new wxStaticBox(panel, wxID_ANY, wxS("Eingabe:"), wxPoint(340, 5), wxSize(470, 325));
    new wxStaticBox(panel, wxID_ANY, wxS("Ergebnisse:"), wxPoint(25, 345), wxSize(290, 230));
    new wxStaticBox(panel, wxID_ANY, wxS("Ergebnisse:"), wxPoint(340, 345), wxSize(470, 230));
    // The Fourier box holds the a1, a3 and a5 rows; the angle box holds the segment lengths beside
    // the angles.
    new wxStaticBox(panel, wxID_ANY, wxS("dimensionslose Zirkulation:"), wxPoint(350, 130),
                    wxSize(450, 67));
    new wxStaticBox(panel, wxID_ANY, wxS("Geometrische Anstellwinkel:"), wxPoint(350, 205),
                    wxSize(450, 120));
    new wxStaticLine(panel, wxID_ANY, wxPoint(15, 339), wxSize(805, -1));
    new wxStaticLine(panel, wxID_ANY, wxPoint(15, 341), wxSize(805, -1));

    // Created before the fields, so it comes earlier in the panel's child order.
    closeButton = new wxButton(panel, kIdClose, wxS("&Schließen"), wxPoint(360, 580));

    AddFields(kFields);

    auto text = [&](const wxString& label, int x, int y) { return AddText(label, x, y); };
    text(wxS("Spannweite [m]:"), 350, 64);
    text(wxS("Gesamtauftriebsbeiwert [-]:"), 350, 104);
    text(wxS("Auftriebsgradient [-]:"), 595, 64);
    text(wxS("Multiplikator von 2PI"), 595, 79);
    text(wxS("Flügelstreckung [-]:"), 595, 104);
    // The blanks leave room for the subscripts.
    text(wxS("Fourier-Koeffizient a   [-]:"), 355, 149);
    // The caption text and origin passed here are those of the caption drawn just before at the
    // same point, so the subscript lands in its blanks.
    luvo::AddSubscript(panel, wxS("Fourier-Koeffizient a"), wxS("1"), {355, 149});
    text(wxS("Fourier-Koeffizient a   [-]:"), 595, 149);
    luvo::AddSubscript(panel, wxS("Fourier-Koeffizient a"), wxS("3"), {595, 149});
    text(wxS("Fourier-Koeffizient a    [-]:"), 355, 174);
    luvo::AddSubscript(panel, wxS("Fourier-Koeffizient a"), wxS("5"), {355, 174});
    text(wxS("Länge des Abschnitts AB [% von b/2]:"), 355, 224);
    text(wxS("Geom. Anstellwinkel in A [°]:"), 595, 224);
    text(wxS("rel. Geom. Anstellwinkel in B [°]:"), 595, 249);
    text(wxS("Länge des Abschnitts BC [% von b/2]:"), 355, 274);
    text(wxS("rel. Geom. Anstellwinkel in C [°]:"), 595, 274);
    text(wxS("Länge des Abschnitts CD [% von b/2]:"), 355, 299);
    text(wxS("rel. Geom. Anstellwinkel in D [°]:"), 595, 299);

    text(wxS("Bezugsflügelfläche S [m²]:"), 400, 366);
    text(wxS("Bezugsflügeltiefe [m]:"), 400, 391);
    text(wxS("Flügelstreckung Lambda [-]:"), 400, 416);
    text(wxS("Auftriebsbeiwert c                 [-]:"), 400, 466);
    // Here the subscript goes through AddSubscript, where the analysis window places its A_gesamt
    // text by hand.
    luvo::AddSubscript(panel, wxS("Auftriebsbeiwert c"), wxS("A_gesamt"), {400, 466});
    text(wxS("induzierter Widerstandsbeiwert c                   [-]:"), 400, 491);
    luvo::AddSubscript(panel, wxS("induzierter Widerstandsbeiwert c"), wxS("Wi_gesamt"),
                       {400, 491});
    text(wxS("k-Faktor [-]:"), 400, 516);

    // The six value rows leave a gap at y 440, which the root angle row below fills.
    CreateResultLabels(panel, 655, {365, 390, 415, 465, 490, 515}, wxS("3"), wxS("16.0"));
    // Kept in members, unlike the other labels, so OnRadioBox can hide the whole row in Fourier
    // mode.
    rootAngleCaption = text(wxS("Geom. Anstellwinkel a.d. Wurzel [°]:"), 400, 441);
    rootAngleLabel = text(wxS("16.0"), 655, 440);

    // Equals signs at x 490 and 540 for the left column, 750 for the right, 635 for the results.
    for (int y : {64, 104, 149, 174}) text(wxS("="), 490, y);
    for (int y : {64, 104, 149, 224, 249, 274, 299}) text(wxS("="), 750, y);
    for (int y : {224, 274, 299}) text(wxS("="), 540, y);
    for (int y : {366, 391, 416, 466, 491, 516}) text(wxS("="), 635, y);
    rootAngleEquals = text(wxS("="), 635, 441);

    // Selection 0 takes the circulation from the total lift coefficient and 1 from the first
    // Fourier coefficient; OnRadioBox reads it into circulationMode.
    const wxString modes[] = {wxS("Gesamtauftriebsbeiwert"), wxS("1. Fourierkoeffizienten")};
    circulationModeRadio =
        new wxRadioBox(panel, kIdRadio, wxS("Berechnung der Zirkulation mit dem"), wxPoint(350, 20),
                       wxSize(450, 38), 2, modes, 2, wxRA_SPECIFY_COLS);
    circulationModeRadio->SetSelection(0);
    // These match selection 0 as OnRadioBox would set it, since OnRadioBox does not run at start.
    a1Field->Enable(false);
    rootAngleField->Enable(false);
    const wxString scalings[] = {wxS("Tiefenverteilung maßstäblich"), wxS("nicht maßstäblich")};
    // Shares kIdRadio with the mode box, so a change in either one lands in OnRadioBox; selection
    // 0 draws the chord to scale.
    chordScalingRadio = new wxRadioBox(panel, kIdRadio, wxString(), wxPoint(25, 535),
                                       wxSize(290, 40), 2, scalings, 2, wxRA_SPECIFY_COLS);
    chordScalingRadio->SetSelection(0);

    // The circulation canvas sits on top, then the twist canvas; the chord canvas fills the
    // results box above the scaling radio.
    circulationCanvas = new LltChordDesignCirculationCanvas(panel, *this, wxID_ANY, wxPoint(30, 20),
                                                            wxSize(280, 135));
    twistCanvas =
        new LltChordDesignTwistCanvas(panel, *this, wxID_ANY, wxPoint(30, 165), wxSize(280, 160));
    chordCanvas =
        new LltChordDesignChordCanvas(panel, *this, wxID_ANY, wxPoint(30, 360), wxSize(280, 180));
    AddFileControls(wxS(" tiefe.dat "), wxPoint(440, 540), kIdChooseFile, wxPoint(347, 534));

    SetFieldToolTips(kFields);
    circulationCanvas->SetToolTip(wxS("Zirkulationsverteilung vorgeben"));
    twistCanvas->SetToolTip(wxS("Schränkungsverteilung vorgeben"));
    chordCanvas->SetToolTip(wxS("Ausgabe der Tiefenverteilung"));
    chooseFileButton->SetToolTip(wxS("Werte abspeichern"));
    closeButton->SetToolTip(wxS("Abbrechen"));

    // Last step, after every control and canvas exists.
    DeclareFields(kFields);
}

// The mode is no field, so it is added from the member that the radio box sets; the table fills
// the rest.
LltChordDesignInputs LltChordDesignFrame::ReadInputs() const {
    LltChordDesignInputs in = ReadFields(kFields);
    in.circulationMode = circulationMode;
    return in;
}

// While a complaint is held it replaces any status asked for, so a field check's status cannot
// hide it.
void LltChordDesignFrame::SetInputStatus(const wxString& text) {
    LltTaskFrame::SetInputStatus(complaint_.empty() ? text : complaint_);
}

// complaint_ must be set before any status is written, because this class's SetInputStatus reads
// it.
LltTaskFrame::Accepted LltChordDesignFrame::ComputeAccepted() {
    const LltChordDesignInputs in = ReadInputs();
    const LltChordDesignResult r = LltRunChordDesign(in);
    // A null complaint leaves complaint_ empty, which lets input statuses through again.
    complaint_ = r.Complaint() != nullptr ? wxString::FromUTF8(r.Complaint()) : wxString();

    // The values end inside their box (x 340, 470 wide).
    SetResultForms(r.area, r.meanChord, r.aspectRatio, r.lift, r.inducedDrag, r.kFactor, 806);
    // Only a lift-mode run sets the root angle text; otherwise the label keeps its old text, which
    // OnRadioBox hides in Fourier mode.
    if (r.liftMode) rootAngleLabel->SetLabel(wxString::FromUTF8(r.rootAngleText));
    // A wing with a negative chord, or one that misses its area, is never shown without saying
    // so.
    if (!complaint_.empty()) {
        LltTaskFrame::SetInputStatus(complaint_);
    } else if (IsComplaint(InputStatus())) {
        LltTaskFrame::SetInputStatus(kInputStatus);
    }

    // The plots of this result keep the scaling it was computed with.
    const double scaling = chordScaling;
    // rootAngle and wing are copied out of r, since the closure keeps only these and the record,
    // not the whole result.
    const double rootAngle = r.rootAngle;
    const bool wing = r.WingFound();
    // The record is captured by value, so the plots draw from this run's record even after a newer
    // run.
    return {r.record,
            [this, record = r.record, in, rootAngle, scaling, wing] {
                DrawPlots(*record, in, rootAngle, scaling, wing);
            },
            // No rows of a wing that does not exist, nor an earlier wing's left in the file.
            r.ChordFileWriter()};
}

// The circulation scale comes from circulationScale for the series of the run's mode; twist gets
// the run's root angle and the held step; chord gets the run's scaling and whether a wing was
// found.
void LltChordDesignFrame::DrawPlots(const LltSolver& s, const LltChordDesignInputs& in,
                                    double rootAngle, double scaling, bool wing) {
    circulationCanvas->DrawWith([&](wxDC& dc) {
        LltPaintDesignCirculation(dc, s, in.circulationMode,
                                  circulationScale.For(LltSeriesOf(s, in.circulationMode)));
    });
    twistCanvas->DrawWith(
        [&](wxDC& dc) { LltPaintChordDesignTwist(dc, s, rootAngle, in, heldTwistStep); });
    chordCanvas->DrawWith([&](wxDC& dc) { LltPaintChordDesignChord(dc, s, scaling, wing); });
}

// Mode 1 enables a1 and the root angle, disables lift coefficient and aspect ratio, and hides the
// computed root angle row; mode 0 does the reverse.
void LltChordDesignFrame::OnRadioBox(wxCommandEvent&) {
    // Either radio box lands here: a change of one re-reads both. No field text changes.
    circulationMode = circulationModeRadio->GetSelection();
    const bool a1Given = circulationMode == 1.0;
    liftCoefficientField->Enable(!a1Given);
    aspectRatioField->Enable(!a1Given);
    a1Field->Enable(a1Given);
    rootAngleField->Enable(a1Given);
    rootAngleCaption->Show(!a1Given);
    rootAngleEquals->Show(!a1Given);
    rootAngleLabel->Show(!a1Given);
    chordScaling = chordScalingRadio->GetSelection();
    // Its repaint recomputes the whole window with the new mode and scaling.
    chordCanvas->Refresh();
    // Update paints the invalidated canvas at once, so the recomputation runs before the handler
    // returns.
    chordCanvas->Update();
}

// The Close menu and the Schließen button share OnClose, the close box goes to OnCloseWindow, and
// both radio boxes reach OnRadioBox through kIdRadio.
wxBEGIN_EVENT_TABLE(LltChordDesignFrame, LltTaskFrame)
    EVT_MENU(luvo::kIdMenuClose, LltChordDesignFrame::OnClose)
    EVT_MENU(luvo::kIdMenuInfo, LltChordDesignFrame::OnInfo)
    EVT_BUTTON(LltChordDesignFrame::kIdChooseFile, LltChordDesignFrame::OnChooseFile)
    EVT_RADIOBOX(LltChordDesignFrame::kIdRadio, LltChordDesignFrame::OnRadioBox)
    EVT_BUTTON(LltChordDesignFrame::kIdClose, LltChordDesignFrame::OnClose)
    EVT_CLOSE(LltChordDesignFrame::OnCloseWindow)
wxEND_EVENT_TABLE()

bool llt::chordDesignOpen() { return luvo::IsLiveWindow(llt::chordDesignFrame); }
