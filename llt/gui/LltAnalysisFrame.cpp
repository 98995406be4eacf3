/*
 * Builds the analysis window of the lifting-line method. A static table of thirteen input fields
 * drives their creation, tool tips, reading and declaration, while the constructor places boxes,
 * labels, three canvases and file controls at fixed pixel positions. On each recomputation
 * ComputeAccepted reads the fields, solves the wing and shows its numbers. It returns the record
 * with a closure that draws all three plots from that same record and a copy of the inputs. The
 * module-wide frame reference is handed back through the setup's forget callback, and analysisOpen
 * asks whether it still names a live window.
 */
#include "llt/gui/LltAnalysisFrame.h"

#include <wx/statbox.h>
#include <wx/statline.h>

#include "common/gui/SingleWindow.h"
#include "llt/gui/LltAnalysisPlots.h"
#include "llt/gui/LltModule.h"

namespace {

// The event table binds these ids; kIdCancel goes to OnClose, like the Close menu entry.
enum { kIdCancel = 5, kIdChooseFile = 15 };

// `self`: the window being built, which the module's reference may name.
LltTaskFrameSetup Setup(const LltAnalysisFrame* self) {
    // Setup(this) is evaluated before the base class exists, so self is only captured here and
    // never dereferenced.
    LltTaskFrameSetup s;
    s.window = LltTaskWindow::Analysis;
    // One status field, where the chord design window uses two.
    s.statusFields = 1;
    s.status = wxS("Eingabe geometrischer Daten");
    // The chosen file name is kept in a module-wide string, so it outlives this window.
    s.fileName = &llt::analysisFileName;
    // The writer the base uses for the result file; dialogFile is the name offered when none has
    // been chosen yet.
    s.writeFile = &LltSolver::WriteCirculationDistributionFile;
    s.dialogFile = wxS("GammaUndCa.dat");
    s.infoText =
        wxS("Durch Ziehen und Verschieben der grauen bzw. blauen Kästchen \n"
            "per Maus, bzw. durch alfanumerische Eingabe über die Tastatur,\n"
            "werden die Flügelgeometrie oder Anstellwinkelverteilung einge-\n"
            "geben.\n\n"
            "Als Ausgabe entstehen somit die Verteilungen der Zirkulation\n"
            "und des lokalen Auftriebsbeiwertes. Außerdem werden die geo-\n"
            "metrischen Daten, die Beiwerte und der k-Faktor angezeigt.\n"
            "All diese werden auch in die Datei geschrieben.\n\n");
    s.infoCaption = wxS("Info Nachrechenaufgabe");
    s.statusAfterInfo = wxS("INFO: Nachrechenaufgabe");
    // Hands ReleaseIfHeld the module's reference together with this frame when the window is
    // forgotten.
    s.forget = [self] { luvo::ReleaseIfHeld(llt::analysisFrame, self); };
    return s;
}

using F = LltAnalysisFrame;
using In = LltAnalysisInputs;

// The fields in the order of their creation; no check reads the lift-slope factor.
// clang-format off
const LltFieldRow<F, LltAnalysisField, In> kFields[] = {
    {&F::spanField,      wxS("8"),    {550, 30},  LltInput::Span,      &In::span,
     wxS("1 < Spannweite <= 100")},
    {&F::liftSlopeField, wxS("1"),    {550, 55},  std::nullopt,        &In::liftSlope,
     wxS("Gradient für den Auftriebsbeiwert \n 1 <= Multiplikator für PI <= 3")},
    {&F::segmentABField, wxS("50"),   {550, 135}, LltInput::SegmentAB, &In::s1,
     wxS("0 < Länge des Abschnitts AB [%] <= 100")},
    {&F::segmentBCField, wxS("25"),   {550, 160}, LltInput::SegmentBC, &In::s2,
     wxS("0 <= Länge des Abschnitts BC [%] < 100")},
    {&F::segmentCDField, wxS("25"),   {550, 185}, LltInput::SegmentCD, &In::s3,
     wxS("0 <= Länge des Abschnitts CD [%] < 100")},
    {&F::chordAField,    wxS("2.00"), {440, 240}, LltInput::ChordA,    &In::chordA,
     wxS("0 < Tiefe an der Flügelwurzel <= 50")},
    {&F::chordBField,    wxS("1.70"), {440, 265}, LltInput::ChordB,    &In::chordB,
     wxS("0 < Tiefe am Punkt B <= 50")},
    {&F::chordCField,    wxS("1.30"), {440, 290}, LltInput::ChordC,    &In::chordC,
     wxS("0 < Tiefe am Punkt C <= 50")},
    {&F::chordDField,    wxS("0.6"),  {440, 315}, LltInput::ChordD,    &In::chordD,
     wxS("0 < Tiefe am Flügelende <= 50")},
    {&F::rootAngleField, wxS("5.0"),  {665, 240}, LltInput::AngleA,    &In::angleA,
     wxS("-5 <= Geom. Anstellwinkel des Profils in A [°] <= 10")},
    {&F::angleBField,    wxS("-0.5"), {665, 265}, LltInput::AngleB,    &In::angleB,
     wxS("-5 <= rel. Geom. Anstellwinkel des Profils in B [°] <= 5")},
    {&F::angleCField,    wxS("-0.8"), {665, 290}, LltInput::AngleC,    &In::angleC,
     wxS("-5 <= rel. Geom. Anstellwinkel des Profils in C [°] <= 5")},
    {&F::angleDField,    wxS("-1.5"), {665, 315}, LltInput::AngleD,    &In::angleD,
     wxS("-5 <= rel. Geom. Anstellwinkel des Profils in D [°] <= 5")},
};
// clang-format on

}  // namespace

// AddFields must run before SetFieldToolTips and DeclareFields, which work on the text controls it
// creates from the same table. DeclareFields is the last step, after the canvases exist.
LltAnalysisFrame::LltAnalysisFrame(const wxString& title, const wxPoint& pos, const wxSize& size,
                                   long style)
    : LltAnalysisHost(title, pos, size, style, Setup(this)) {
    // panel_ belongs to the base; every control below is its child and is placed in its pixel
    // coordinates.
    wxPanel* panel = panel_;

    // Two input boxes sit side by side above two result boxes: the left column holds the canvases,
    // the right one the fields and values.
    new wxStaticBox(panel, wxID_ANY, wxS("Eingabe:"), wxPoint(25, 5), wxSize(290, 350));
    new wxStaticBox(panel, wxID_ANY, wxS("Eingabe:"), wxPoint(340, 5), wxSize(380, 350));
    new wxStaticBox(panel, wxID_ANY, wxS("Ergebnisse:"), wxPoint(25, 370), wxSize(290, 200));
    new wxStaticBox(panel, wxID_ANY, wxS("Ergebnisse:"), wxPoint(340, 370), wxSize(380, 200));
    // The twist box starts at x 495, inside the right part of the chord box, so the angle fields
    // share rows with the chord fields.
    new wxStaticBox(panel, wxID_ANY, wxS("Länge der Trapeze:"), wxPoint(350, 120),
                    wxSize(360, 100));
    new wxStaticBox(panel, wxID_ANY, wxS("Tiefenverteilung:"), wxPoint(350, 225), wxSize(360, 115));
    new wxStaticBox(panel, wxID_ANY, wxS("Schränkungsverteilung:"), wxPoint(495, 225),
                    wxSize(215, 115));
    // Two lines two pixels apart draw a double rule between inputs and results.
    new wxStaticLine(panel, wxID_ANY, wxPoint(15, 364), wxSize(715, -1));
    new wxStaticLine(panel, wxID_ANY, wxPoint(15, 366), wxSize(715, -1));

    // Creates the fields in table order, each at its row's position with its default text.
    AddFields(kFields);

    // AddText returns the label, which is discarded here.
    auto text = [&](const wxString& label, int x, int y) { return AddText(label, x, y); };
    text(wxS("Spannweite b [m]:"), 355, 34);
    text(wxS("Auftriebsgradient [-]:"), 355, 59);
    text(wxS("Multiplikator von 2PI"), 355, 74);
    text(wxS("Länge des Abschnitts AB [% von b/2]:"), 355, 139);
    text(wxS("Länge des Abschnitts BC [% von b/2]:"), 355, 164);
    text(wxS("Länge des Abschnitts CD [% von b/2]:"), 355, 189);
    text(wxS("Tiefe in A [m]:"), 355, 244);
    text(wxS("Tiefe in B [m]:"), 355, 269);
    text(wxS("Tiefe in C [m]:"), 355, 294);
    text(wxS("Tiefe in D [m]:"), 355, 319);
    text(wxS("Geom. Anstellwinkel in A [°]:"), 500, 244);
    text(wxS("rel. Geom. Anstellwinkel in B [°]:"), 500, 269);
    text(wxS("rel. Geom. Anstellwinkel in C [°]:"), 500, 294);
    text(wxS("rel. Geom. Anstellwinkel in D [°]:"), 500, 319);

    // The six value rows sit one pixel above the result captions added below at y 401 to 526.
    CreateResultLabels(panel, 655, {400, 425, 450, 475, 500, 525}, wxS("3"), wxS("16.0"));

    // Equals signs sit between caption and field: x 540 in the upper rows, 430 before the chords,
    // 655 before the angles, 635 before the results.
    for (int y : {34, 59, 139, 164, 189}) text(wxS("="), 540, y);
    for (int y : {244, 269, 294, 319}) text(wxS("="), 430, y);
    for (int y : {244, 269, 294, 319}) text(wxS("="), 655, y);
    for (int y : {401, 426, 451, 476, 501, 526}) text(wxS("="), 635, y);

    text(wxS("Bezugsflügelfläche S [m²]:"), 400, 401);
    text(wxS("Bezugsflügeltiefe [m]:"), 400, 426);
    text(wxS("Flügelstreckung Lambda [-]:"), 400, 451);
    // The blanks in this caption leave room for the A_gesamt text placed at x 485, four pixels
    // lower, as a subscript.
    text(wxS("Auftriebsbeiwert c                 [-]:"), 400, 476);
    text(wxS("A_gesamt"), 485, 480);
    text(wxS("induzierter Widerstandsbeiwert c                   [-]:"), 400, 501);
    text(wxS("Wi_gesamt"), 555, 505);
    text(wxS("k-Faktor [-]:"), 400, 526);

    // The chord and twist canvases fill the upper left box and the circulation canvas the lower
    // one; each gets this frame as its host.
    chordCanvas =
        new LltAnalysisChordCanvas(panel, *this, wxID_ANY, wxPoint(30, 20), wxSize(280, 155));
    twistCanvas =
        new LltAnalysisTwistCanvas(panel, *this, wxID_ANY, wxPoint(30, 185), wxSize(280, 155));
    circulationCanvas = new LltAnalysisCirculationCanvas(panel, *this, wxID_ANY, wxPoint(30, 385),
                                                         wxSize(280, 165));
    cancelButton = new wxButton(panel, kIdCancel, wxS("&Abbrechen"), wxPoint(200, 580));
    // The choose-file button gets kIdChooseFile, which the event table routes to OnChooseFile.
    AddFileControls(wxS(" GammaUndCa.dat "), wxPoint(440, 550), kIdChooseFile, wxPoint(347, 544));

    SetFieldToolTips(kFields);
    chordCanvas->SetToolTip(wxS("Tiefenverteilung vorgeben"));
    twistCanvas->SetToolTip(wxS("Schränkungsverteilung vorgeben"));
    circulationCanvas->SetToolTip(wxS("Ausgabe der Zirkulationsverteilung"));
    cancelButton->SetToolTip(wxS("Abbrechen"));

    // The rows' LltInput tags are what Field() maps back to a text control, as the twist canvas
    // does for B, C and D. The lift-slope row has none.
    DeclareFields(kFields);
}

// Reads the field texts anew on each call, so a canvas that asks during a drag sees the value just
// written.
LltAnalysisInputs LltAnalysisFrame::ReadInputs() const { return ReadFields(kFields); }

// Numbers are shown at once; the plots wait for the returned closure, which the base can run
// whenever it draws.
LltTaskFrame::Accepted LltAnalysisFrame::ComputeAccepted() {
    const LltAnalysisInputs in = ReadInputs();
    // A new record is solved on every recomputation, from the fields alone.
    std::shared_ptr<LltSolver> solver = LltSolveAnalysis(in);
    // The values end inside the results box (x 340, 380 wide).
    ShowSolvedResults(*solver, 716);
    // The shared_ptr and the inputs are copied into the closure, which keeps the record alive and
    // its plots matched to the numbers shown, even if the fields change first.
    return {solver, [this, solver, in] { DrawPlots(*solver, in); }};
}

// The held chord factor and twist step reach the painters so that a drag keeps its scale; the
// circulation painter takes neither, as its canvas has no drag.
void LltAnalysisFrame::DrawPlots(const LltSolver& s, const LltAnalysisInputs& in) {
    chordCanvas->DrawWith([&](wxDC& dc) { LltPaintAnalysisChord(dc, s, in, heldChordFactor); });
    twistCanvas->DrawWith([&](wxDC& dc) { LltPaintAnalysisTwist(dc, s, in, heldTwistStep); });
    circulationCanvas->DrawWith([&](wxDC& dc) { LltPaintAnalysisCirculation(dc, s); });
}

// The Close menu and the Cancel button share OnClose, the close box goes to OnCloseWindow, and
// Info and the file button go to the base's handlers.
wxBEGIN_EVENT_TABLE(LltAnalysisFrame, LltTaskFrame)
    EVT_MENU(luvo::kIdMenuClose, LltAnalysisFrame::OnClose)
    EVT_MENU(luvo::kIdMenuInfo, LltAnalysisFrame::OnInfo)
    EVT_BUTTON(kIdChooseFile, LltAnalysisFrame::OnChooseFile)
    EVT_BUTTON(kIdCancel, LltAnalysisFrame::OnClose)
    EVT_CLOSE(LltAnalysisFrame::OnCloseWindow)
wxEND_EVENT_TABLE()

bool llt::analysisOpen() { return luvo::IsLiveWindow(llt::analysisFrame); }
