/*
 * Builds the window that names the files of an XFOIL run and then writes XFOIL's input. Each entry
 * of kRows becomes a chooser row whose button fills the row's label. Names reads the labels back,
 * and OnStart turns them into working-folder names and checks them against the run's record.
 * OnStart then hands the names to the evaluator, writes the input files and opens an
 * XfoilRunFrame. A failed check or a failed write stops before the run window opens.
 */
#include "panel3d/gui/XfoilFilesFrame.h"

#include "common/gui/FileBoxes.h"
#include "common/gui/FileChooser.h"
#include "panel3d/core/Panel3dPolarEvaluator.h"
#include "panel3d/gui/XfoilRunFrame.h"

namespace {

// Layout and dialog settings of one chooser row; top and boxHeight place the row's box, so a 90
// high box at top 10 ends at 100, where the next row starts at 110.
struct FileRow {
    int top;
    int boxHeight;
    // Window id of the row's button; OnChooseFile finds the row by matching this id against the
    // event's id.
    wxWindowID id;
    const wchar_t* box;
    const wchar_t* button;
    const wchar_t* toolTip;
    const wchar_t* message;
    const wchar_t* defaultName;
    const wchar_t* wildcard;
    // Save rows ask for a new name; the program row uses Open, since the XFOIL program has to
    // exist already.
    luvo::FileChoice::Kind kind;
};

// In the window's order; the ids are those of the buttons.
const FileRow kRows[XfoilFilesFrame::kFileCount] = {
    {10, 90, 8, L"Auswahl des Namens für die Profilgeometrien:", L"&Datei wählen",
     L"Grundname der Profilgeometriefiles auswählen - erhält automatisch noch eine Laufnummer",
     L"Dateiname wählen", L"profil.pol", L"*.pol", luvo::FileChoice::Save},
    {110, 90, 9, L"Auswahl des Namens für die XFOIL Resultate:", L"D&atei wählen",
     L"Grundname der Profilpolarenfiles auswählen - erhält automatisch noch eine Laufnummer",
     L"Dateiname wählen", L"xfoil_results.dat", L"*.dat", luvo::FileChoice::Save},
    // Linux programs have no extension: "*" after "*.exe".
    {210, 90, 7, L"Pfad des Programms XFOIL:", L"Da&tei wählen",
     L"Pfad unter welchem XFOIL abgelegt ist", L"XFOIL Pfad angeben", L"xfoilP4.exe",
     L"*.exe|*.exe|*|*", luvo::FileChoice::Open},
    {310, 45, 11, L"Auswahl des Namens für Stappelverarbeitung:", L"Dat&ei wählen",
     L"Festlegen des Dateinamens für das Stapelverarbeitungsprogramm", L"Dateiname wählen",
     L"command.cmd", L"*.cmd", luvo::FileChoice::Save},
    {360, 45, 12, L"Auswahl der Ergebnisdatei (Beiwerte über y):", L"Date&i wählen",
     L"Festlegen des Dateinamens für den cW-Verlauf", L"Dateiname wählen", L"beiwerte.dat",
     L"*.dat", luvo::FileChoice::Save},
    {410, 45, 13, L"Auswahl des Namens für das XFOIL-Logfile:", L"Datei &wählen",
     L"Festlegen des Dateinamens für das XFOIL-Logfile", L"Dateiname wählen",
     L"XFOIL_abnormalties.txt", L"*.txt", luvo::FileChoice::Save},
    {460, 45, 14, L"Auswahl des Namens für das Steuerungsfile (Batchfile):", L"Datei &wählen",
     L"Festlegen des Dateinamens für das Batchfile", L"Dateiname wählen", L"batch.bat", L"*.bat",
     luvo::FileChoice::Save},
};

// Converts a label through wxString's file-name conversion into the narrow string that the core's
// file names take.
std::string InFileSystemEncoding(const wxString& text) { return std::string(text.fn_str()); }

}  // namespace

XfoilFilesFrame::XfoilFilesFrame(const wxString& title, const wxPoint& pos, const wxSize& size,
                                 long style, Panel3dRun run)
    : luvo::LuvoFrame(title, pos, size, luvo::FileMenu::Close, 2, style), run_(std::move(run)) {
    SetStatusText(wxS("Rechnung starten"));
    wxPanel* panel = GetPanel();
    // The loop index is also the slot in fileButtons and nameTexts, so rows, buttons and labels
    // share one order, the order that the k… indices in Names rely on.
    for (int i = 0; i < kFileCount; ++i) {
        const FileRow& r = kRows[i];
        const luvo::FileChooserRow row = luvo::AddFileChooserRow(
            panel, r.top, r.id, r.box, r.button, r.toolTip, r.defaultName, r.boxHeight);
        fileButtons[i] = row.button;
        nameTexts[i] = row.label;
        // All chooser buttons share one handler, bound per id; the event table below routes only
        // the fixed menu ids and the Start and Cancel button ids.
        Bind(wxEVT_BUTTON, &XfoilFilesFrame::OnChooseFile, this, r.id);
    }
    // Hint lines sit inside the boxes of their rows: y 61 and 76 fall in the first box (10 to
    // 100), 161 and 176 in the second, and 261 in the program row's box.
    const struct {
        const wchar_t* text;
        int y;
    } hints[] = {
        {L"Da jedes Profil eine Laufnummer erhält, ist es empfehlenswert", 61},
        {L"dafür einen eigenen Ordner anzulegen.", 76},
        {L"Da jedes XFOIL Resultat eine Laufnummer erhält, ist es empfehlenswert", 161},
        {L"dafür einen eigenen Ordner anzulegen.", 176},
        {L"Die Stappelverarbeitung wurde ausgelegt für XFoilP4", 261},
    };
    for (const auto& h : hints) new wxStaticText(panel, wxID_ANY, h.text, wxPoint(20, h.y));
    // Start and Cancel use the shared ids that the event table sends to OnStart and
    // LuvoFrame::OnClose.
    startButton = new wxButton(panel, luvo::kIdButtonStart, wxS("&Starten"), wxPoint(100, 520));
    cancelButton = new wxButton(panel, luvo::kIdButtonClose, wxS("A&bbrechen"), wxPoint(220, 520));
    cancelButton->SetToolTip(wxS("Abbrechen"));
}

// Reads whatever each label shows when called, not the text a dialog returned, so a label that was
// never chosen still gives its current text.
Panel3dXfoilNames XfoilFilesFrame::Names() const {
    Panel3dXfoilNames names;
    names.profileBase = InFileSystemEncoding(nameTexts[kProfile]->GetLabel());
    names.resultBase = InFileSystemEncoding(nameTexts[kResult]->GetLabel());
    names.program = InFileSystemEncoding(nameTexts[kProgram]->GetLabel());
    names.commandFile = InFileSystemEncoding(nameTexts[kCommand]->GetLabel());
    names.coefficientFile = InFileSystemEncoding(nameTexts[kCoefficients]->GetLabel());
    names.logFile = InFileSystemEncoding(nameTexts[kLog]->GetLabel());
    names.batchFile = InFileSystemEncoding(nameTexts[kBatch]->GetLabel());
    return names;
}

void XfoilFilesFrame::OnInfo(wxCommandEvent&) {
    SetStatusText(wxS("Gewählt: Info"));
    luvo::ShowInfoBox(this,
                      wxS("Hier werden die Filnamen für die Profile sowie die Ergebnisse \nund "
                          "für weitere im Prozess benötigte Files bestimmt.\nEbenso  muss der "
                          "Pfad des XFOIL Programms bestimmt werden."),
                      wxS("Info XFOIL Dateien"));
    SetStatusText(wxS("Auswahl XFOIL, Auswahl der Dateinamen"));
}

// A linear search over the rows; an id that matches no row leaves every label unchanged.
void XfoilFilesFrame::OnChooseFile(wxCommandEvent& event) {
    for (int i = 0; i < kFileCount; ++i) {
        const FileRow& r = kRows[i];
        if (r.id != event.GetId()) continue;
        luvo::ChooseFileInto(this, nameTexts[i],
                             luvo::FileChoice{r.message, r.defaultName, r.wildcard, r.kind});
        return;
    }
}

// Without a record nothing is checked or written.
void XfoilFilesFrame::OnStart(wxCommandEvent&) {
    if (!run_.record) return;
    const Panel3dXfoilNames names = XfoilNamesInWorkingFolder(Names());
    const std::string refusal = CheckXfoilInput(names, *run_.record);
    // A non-empty refusal text from CheckXfoilInput means at least one input was rejected; the
    // window stays open for corrections.
    if (!refusal.empty()) {
        luvo::ShowErrorBox(this, wxString::FromUTF8(refusal),
                           wxS("Die Eingaben sind nicht korrekt!"));
        return;
    }
    // The evaluator is optional; it receives the names before writing, so it keeps them even when
    // some file then fails to be written.
    if (run_.evaluator) run_.evaluator->SetXfoilFileNames(names);
    const std::vector<luvo::WriteFailure> unwritten = WriteXfoilFiles(names, *run_.record);
    // When any input file was not written, no run window opens, since XFOIL would lack its input.
    if (!unwritten.empty()) {
        luvo::ShowUnwrittenFilesBox(this, unwritten, luvo::UnwrittenFiles::XfoilInput);
        return;
    }
    // Each press of Start opens a further run window; the global then refers to the newest one.
    panel3d::g_xfoilRunFrame =
        new XfoilRunFrame(wxS("XFOIL ausfuehren"), wxDefaultPosition, wxSize(420, 250),
                          wxDEFAULT_FRAME_STYLE, run_, names);
    panel3d::g_xfoilRunFrame->Centre(wxBOTH);
    panel3d::g_xfoilRunFrame->Show(true);
}

// Creates the window for `run`, records it in the module's global, centres it and shows it.
XfoilFilesFrame* OpenXfoilFilesFrame(const Panel3dRun& run) {
    panel3d::g_xfoilFilesFrame = new XfoilFilesFrame(wxS("XFOIL Dateien"), wxDefaultPosition,
                                                     wxSize(420, 650), wxDEFAULT_FRAME_STYLE, run);
    panel3d::g_xfoilFilesFrame->Centre(wxBOTH);
    panel3d::g_xfoilFilesFrame->Show(true);
    return panel3d::g_xfoilFilesFrame;
}

// Both the menu Close and the Cancel button go to the base class's close handler.
wxBEGIN_EVENT_TABLE(XfoilFilesFrame, luvo::LuvoFrame)
    EVT_MENU(luvo::kIdMenuClose, luvo::LuvoFrame::OnClose)
    EVT_BUTTON(luvo::kIdButtonClose, luvo::LuvoFrame::OnClose)
    EVT_MENU(luvo::kIdMenuInfo, XfoilFilesFrame::OnInfo)
    EVT_BUTTON(luvo::kIdButtonStart, XfoilFilesFrame::OnStart)
wxEND_EVENT_TABLE()
