/*
 * Builds the twist design window: boxes, thirteen input fields made from one table, captions,
 * three plot canvases, two radio boxes and file controls, and finally it registers the table's
 * fields for their checks. A recomputation merges the fields with the held circulation mode, runs
 * the twist design and sets the six result labels. It then returns a redraw closure that keeps the
 * scaling in force at that moment. The radio handler swaps which of the lift coefficient and a1 is
 * editable, then repaints the twist plot, and that repaint recomputes. The setup ties the window
 * to the module's file name, the record's twist-file writer and the module's reference to this
 * window.
 */
#include "llt/gui/LltTwistDesignFrame.h"

#include <wx/statbox.h>
#include <wx/statline.h>

#include "common/gui/FieldSubscript.h"
#include "common/gui/SingleWindow.h"
#include "llt/gui/LltDesignPlots.h"
#include "llt/gui/LltModule.h"

namespace {

// Shared by the file dialog in the setup and by the label beside the file controls, so both start
// with the same name.
const wxString kDefaultFileLabel = wxS("alfaGeom.dat");

// `self`: the window being built, which the module's reference may name.
LltTaskFrameSetup Setup(const LltTwistDesignFrame* self) {
    LltTaskFrameSetup s;
    s.window = LltTaskWindow::TwistDesign;
    s.statusFields = 2;
    s.status = wxS("Eingabe der Parameter");
    // Points at the module's twist file name instead of holding a copy, so the window and the
    // module see the same name.
    s.fileName = &llt::twistFileName;
    // The writer that the common recomputation binds to each record, unless an accepted result
    // names another.
    s.writeFile = &LltSolver::WriteTwistFile;
    s.dialogFile = kDefaultFileLabel;
    s.infoText =
        wxS("Die 1. Entwurfsaufgabe: \n\n"
            "Durch Eingabe der Zirkulation über die Fourierkoeffizienten oder\n"
            "durch Ziehen der roten Kästen und durch Veränderung der Tiefen-\n"
            "verteilung über die Halbspannweite errechnet das Programm die \n"
            "Schränkungsverteilung. Von Interesse ist dabei vor allem die rela-\n"
            "tive Schränkung, also die Differenz zwischen den Anstellwinkeln an\n"
            "der Flügelwurzel und an der Flügelspitze.\n"
            "Außerdem werden die geometrischen Daten, die Beiwerte und der\n"
            "k-Faktor angezeigt. All diese werden auch in die Datei geschrieben.\n\n"
            "Hinweis:\n"
            "Durch Ziehen der Zirkulation werden alle drei Fourierkoeffizienten\n"
            "gleichzeitig verändert. Eine zu große Veränderung führt daher zu\n"
            "Werten außerhalb der zulässigen Bereiche.\n\n");
    s.infoCaption = wxS("INFO 1. Entwurfsaufgabe");
    s.statusAfterInfo = wxS("Info: 1. Entwurfsaufgabe");
    // Only the pointer is captured: Setup runs inside the base constructor, before this window is
    // fully built, and the lambda hands it to ReleaseIfHeld together with the module's reference.
    s.forget = [self] { luvo::ReleaseIfHeld(llt::twistDesignFrame, self); };
    return s;
}

using F = LltTwistDesignFrame;
using In = LltTwistDesignInputs;

// The fields in the order of their creation.
// clang-format off
const LltFieldRow<F, LltTwistDesignField, In> kFields[] = {
    {&F::spanField,            wxS("8.0"),  {500, 65},  LltInput::Span,      &In::span,
     wxS("1 < Spannweite <= 100")},
    {&F::liftCoefficientField, wxS("0.3"),  {500, 90},  LltInput::TotalLift, &In::liftCoefficient,
     wxS("-1 < Gesamtauftriebsbeiwert <= 3")},
    {&F::liftSlopeField,       wxS("1"),    {500, 115}, LltInput::LiftSlope, &In::liftSlope,
     wxS("Gradient für den Auftriebsbeiwert \n 1 <= Multiplikator für PI <= 3")},
    {&F::a1Field,              wxS("0.03"), {500, 175}, LltInput::A1,        &In::a1,
     wxS("-1 <= 1. Fourier-Koeffizient <= 1")},
    {&F::a3Field,              wxS("0.00"), {690, 175}, LltInput::A3,        &In::a3,
     wxS("-1 <= 3. Fourier-Koeffizient <= 1")},
    {&F::a5Field,              wxS("0.00"), {500, 200}, LltInput::A5,        &In::a5,
     wxS("-1 <= 5. Fourier-Koeffizient <= 1")},
    {&F::segmentABField,       wxS("50"),   {550, 240}, LltInput::SegmentAB, &In::s1,
     wxS("0 < Länge des Abschnitts AB [%] <= 100")},
    {&F::segmentBCField,       wxS("25"),   {550, 290}, LltInput::SegmentBC, &In::s2,
     wxS("0 <= Länge des Abschnitts BC [%] < 100")},
    {&F::segmentCDField,       wxS("25"),   {550, 315}, LltInput::SegmentCD, &In::s3,
     wxS("0 <= Länge des Abschnitts CD [%] < 100")},
    {&F::chordAField,          wxS("2.00"), {690, 240}, LltInput::ChordA,    &In::chordA,
     wxS("0 < Tiefe an der Flügelwurzel <= 50")},
    {&F::chordBField,          wxS("1.70"), {690, 265}, LltInput::ChordB,    &In::chordB,
     wxS("0 < Tiefe des Flügelschnitts in B <= 50")},
    {&F::chordCField,          wxS("1.30"), {690, 290}, LltInput::ChordC,    &In::chordC,
     wxS("0 < Tiefe des Flügelschnitts in C <= 50")},
    {&F::chordDField,          wxS("0.60"), {690, 315}, LltInput::ChordD,    &In::chordD,
     wxS("0 < Tiefe an der Flügelspitze <= 50")},
};
// clang-format on

}  // namespace

LltTwistDesignFrame::LltTwistDesignFrame(const wxString& title, const wxPoint& pos,
                                         const wxSize& size, long style)
    : LltTwistDesignHost(title, pos, size, style, Setup(this)) {
    panel = panel_;

    new wxStaticBox(panel, wxID_ANY, wxS("Eingabe:"), wxPoint(25, 5), wxSize(290, 350));
    new wxStaticBox(panel, wxID_ANY, wxS("Eingabe:"), wxPoint(340, 5), wxSize(400, 350));
    // Wider than the plot's place on the original platform by what its right-axis labels need
    // in GTK's fonts.
    new wxStaticBox(panel, wxID_ANY, wxS("Ergebnisse:"), wxPoint(25, 370), wxSize(310, 210));
    // Ends above the status line, below the close button (310 high it would run under it).
    new wxStaticBox(panel, wxID_ANY, wxS("Ergebnisse:"), wxPoint(340, 370), wxSize(400, 250));
    // Encloses the a1, a3 and a5 fields (y 175 to 200) and their captions.
    new wxStaticBox(panel, wxID_ANY, wxS("dimensionslose Zirkulation:"), wxPoint(350, 160),
                    wxSize(380, 65));
    // Encloses the segment and chord fields (y 240 to 315) and their captions.
    new wxStaticBox(panel, wxID_ANY, wxS("Tiefenverteilung:"), wxPoint(350, 225), wxSize(380, 115));
    // Two lines two pixels apart divide the input boxes, which end at y 355, from the result
    // boxes, which start at y 370.
    new wxStaticLine(panel, wxID_ANY, wxPoint(15, 364), wxSize(735, -1));
    new wxStaticLine(panel, wxID_ANY, wxPoint(15, 366), wxSize(735, -1));

    // Sits inside the right result box, which runs down to y 620.
    closeButton = new wxButton(panel, kIdClose, wxS("&Schließen"), wxPoint(360, 580));

    // Creates the fields in table order. It must come before a1Field is disabled and before the
    // tooltips are set further down, since both use the fields it creates.
    AddFields(kFields);

    // Shortens the many AddText calls below.
    auto text = [&](const wxString& label, int x, int y) { return AddText(label, x, y); };
    // Six result rows from y 400 down to y 525, 25 apart. The captions at x 400 and the "=" signs
    // at x 635 are placed one pixel lower on the same rows.
    CreateResultLabels(panel, 655, {400, 425, 450, 475, 500, 525}, wxS("9.0"), wxS("9.0"));

    text(wxS("Spannweite [m]:"), 355, 69);
    text(wxS("Gesamtauftriebsbeiwert [-]:"), 355, 94);
    text(wxS("Auftriebsgradient [-]:"), 355, 119);
    text(wxS("als Multiplikator von 2*PI"), 355, 134);
    // The blanks leave room for the subscripts.
    text(wxS("Fourier-Koeffizient a   [-]:"), 355, 179);
    // Given the caption's start and the text that precedes the subscript, so the "1" lands in the
    // blanks left in the caption.
    luvo::AddSubscript(panel, wxS("Fourier-Koeffizient a"), wxS("1"), {355, 179});
    text(wxS("Fourier-Koeffizient a    [-]:"), 550, 179);
    luvo::AddSubscript(panel, wxS("Fourier-Koeffizient a"), wxS("3"), {550, 179});
    text(wxS("Fourier-Koeffizient a    [-]:"), 355, 204);
    luvo::AddSubscript(panel, wxS("Fourier-Koeffizient a"), wxS("5"), {355, 204});
    text(wxS("Länge des Abschnitts AB [% von b/2]:"), 355, 244);
    text(wxS("Länge des Abschnitts BC [% von b/2]:"), 355, 294);
    text(wxS("Länge des Abschnitts CD [% von b/2]:"), 355, 319);
    text(wxS("Tiefe in A [m]:"), 605, 244);
    text(wxS("Tiefe in B [m]:"), 605, 269);
    text(wxS("Tiefe in C [m]:"), 605, 294);
    text(wxS("Tiefe in D [m]:"), 605, 319);

    // The span, lift, slope, a1 and a5 rows share the left "=" column; a3 sits in the right
    // column, so its "=" is at x 680.
    for (int y : {69, 94, 119, 179, 204}) text(wxS("="), 490, y);
    text(wxS("="), 680, 179);
    // The segment rows AB, BC and CD, whose fields are at x 550. The chord rows A to D follow at x
    // 680.
    for (int y : {244, 294, 319}) text(wxS("="), 540, y);
    for (int y : {244, 269, 294, 319}) text(wxS("="), 680, y);
    // One pixel below the result labels' rows, to match the captions.
    for (int y : {401, 426, 451, 476, 501, 526}) text(wxS("="), 635, y);

    text(wxS("Bezugsflügelfläche [m²]:"), 400, 401);
    text(wxS("Bezugsflügeltiefe [m]:"), 400, 426);
    text(wxS("Flügelstreckung Lambda [-]:"), 400, 451);
    // Blanks again leave room for the subscript that follows.
    text(wxS("Auftriebsbeiwert c                 [-]:"), 400, 476);
    luvo::AddSubscript(panel, wxS("Auftriebsbeiwert c"), wxS("A_gesamt"), {400, 476});
    text(wxS("induzierter Widerstandsbeiwert c                    [-]:"), 400, 501);
    luvo::AddSubscript(panel, wxS("induzierter Widerstandsbeiwert c"), wxS("Wi_gesamt"),
                       {400, 501});
    text(wxS("k-Faktor [-]:"), 400, 526);

    // Each canvas gets this window as its host, through which it reads the inputs and writes
    // dragged values into the fields.
    circulationCanvas = new LltTwistDesignCirculationCanvas(panel, *this, wxID_ANY, wxPoint(30, 20),
                                                            wxSize(280, 135));
    chordCanvas =
        new LltTwistDesignChordCanvas(panel, *this, wxID_ANY, wxPoint(30, 165), wxSize(280, 185));
    twistCanvas =
        new LltTwistDesignTwistCanvas(panel, *this, wxID_ANY, wxPoint(30, 385), wxSize(300, 180));

    // Index 0 means the circulation comes from the total lift coefficient, index 1 from the first
    // Fourier coefficient; OnRadioBox maps selection 1 to an editable a1.
    const wxString modes[] = {wxS("Gesamtauftriebsbeiwert"), wxS("1. Fourierkoeffizienten")};
    circulationModeRadio =
        new wxRadioBox(panel, kIdRadio, wxS("Berechnung der Zirkulation mit dem:"),
                       wxPoint(350, 20), wxSize(380, 38), 2, modes, 2, wxRA_SPECIFY_COLS);
    // Starts in mode 0, which matches the else branch of OnRadioBox: the lift coefficient field is
    // editable and a1 is locked.
    circulationModeRadio->SetSelection(0);
    a1Field->Enable(false);
    // Selection 0 is scaled and 1 is not; OnRadioBox copies the selection into twistScaling.
    const wxString scalings[] = {wxS("Alfa-Verteilung skaliert   "), wxS("nicht skaliert")};
    // Below the results box, which GTK draws down to its full height.
    twistScalingRadio = new wxRadioBox(panel, kIdRadio, wxString(), wxPoint(25, 583),
                                       wxSize(290, 36), 2, scalings, 2, wxRA_SPECIFY_COLS);
    twistScalingRadio->SetSelection(0);
    AddFileControls(kDefaultFileLabel, wxPoint(440, 555), kIdChooseFile, wxPoint(347, 549));

    // Each tooltip is the range text in the last column of the table.
    SetFieldToolTips(kFields);
    circulationCanvas->SetToolTip(wxS("Zirkulationsverteilung vorgeben"));
    chordCanvas->SetToolTip(wxS("Tiefenverteilung vorgeben"));
    twistCanvas->SetToolTip(wxS("Ausgabe der Schränkungsverteilung"));
    chooseFileButton->SetToolTip(wxS("Werte abspeichern"));
    closeButton->SetToolTip(wxS("Abbrechen"));

    // Comes last, once every control built above exists.
    DeclareFields(kFields);
}

// The mode comes from the held member, which only OnRadioBox updates, not from the radio box
// directly.
LltTwistDesignInputs LltTwistDesignFrame::ReadInputs() const {
    LltTwistDesignInputs in = ReadFields(kFields);
    in.circulationMode = circulationMode;
    return in;
}

// Reads the inputs, runs the twist design on them, shows the six result texts and returns the
// record together with its redraw. writeFile is left null, so the setup's twist writer is used.
LltTaskFrame::Accepted LltTwistDesignFrame::ComputeAccepted() {
    const LltTwistDesignInputs in = ReadInputs();
    std::shared_ptr<LltSolver> solver = LltRunTwistDesign(in);
    const LltTwistDesignTexts t = LltTwistDesignResultTexts(*solver);
    // The values end inside their box (x 340, 400 wide).
    SetResultForms(t.area, t.meanChord, t.aspectRatio, t.lift, t.inducedDrag, t.kFactor, 736);
    // The plots of this result keep the scaling it was computed with.
    const double scaling = twistScaling;
    // Captures the record and the inputs by value, so a later redraw shows this result even after
    // the fields have changed.
    return {solver, [this, solver, in, scaling] { DrawPlots(*solver, in, scaling); }};
}

void LltTwistDesignFrame::DrawPlots(const LltSolver& s, const LltTwistDesignInputs& in,
                                    double scaling) {
    circulationCanvas->DrawWith([&](wxDC& dc) {
        // The circulation scale is picked for the series that the mode selects. While a drag holds
        // the scale, the same scale is reused.
        LltPaintDesignCirculation(dc, s, in.circulationMode,
                                  circulationScale.For(LltSeriesOf(s, in.circulationMode)));
    });
    // heldChordFactor is NaN unless a chord drag holds it, and then the plot picks the factor its
    // chords need.
    chordCanvas->DrawWith([&](wxDC& dc) { LltPaintTwistDesignChord(dc, s, in, heldChordFactor); });
    twistCanvas->DrawWith([&](wxDC& dc) { LltPaintTwistDesignTwist(dc, s, scaling); });
}

void LltTwistDesignFrame::OnRadioBox(wxCommandEvent&) {
    // Either radio box lands here: a change of one re-reads both.
    circulationMode = circulationModeRadio->GetSelection();
    // Each branch writes the field it disables, which is a change: its checks recompute the
    // window with the new mode, but still with the previous scaling.
    if (circulationMode == 1.0) {
        // Mode 1 fixes the lift coefficient at its default 0.3 and makes a1 the typed input.
        liftCoefficientField->SetValue(wxS("0.3"));
        liftCoefficientField->Enable(false);
        a1Field->Enable(true);
    } else {
        // Mode 0 resets a1 to its default 0.03, locks it and frees the lift coefficient.
        a1Field->SetValue(wxS("0.03"));
        liftCoefficientField->Enable(true);
        a1Field->Enable(false);
    }
    twistScaling = twistScalingRadio->GetSelection();
    // Its repaint recomputes the window with the new scaling.
    twistCanvas->Refresh();
    // Refresh only marks the twist plot for repaint; Update runs that repaint now, so the
    // recomputation with the new scaling happens before the handler returns.
    twistCanvas->Update();
}

// Both radio boxes share kIdRadio, so either one reaches OnRadioBox; the close menu item and the
// close button share OnClose.
wxBEGIN_EVENT_TABLE(LltTwistDesignFrame, LltTaskFrame)
    EVT_MENU(luvo::kIdMenuClose, LltTwistDesignFrame::OnClose)
    EVT_MENU(luvo::kIdMenuInfo, LltTwistDesignFrame::OnInfo)
    EVT_BUTTON(LltTwistDesignFrame::kIdChooseFile, LltTwistDesignFrame::OnChooseFile)
    EVT_RADIOBOX(LltTwistDesignFrame::kIdRadio, LltTwistDesignFrame::OnRadioBox)
    EVT_BUTTON(LltTwistDesignFrame::kIdClose, LltTwistDesignFrame::OnClose)
    EVT_CLOSE(LltTwistDesignFrame::OnCloseWindow)
wxEND_EVENT_TABLE()

bool llt::twistDesignOpen() { return luvo::IsLiveWindow(llt::twistDesignFrame); }
