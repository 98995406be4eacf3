/*
 * Lets the user pick a grid file and a result file, then runs the whole computation at one press
 * of start. The constructor lays out both chooser rows and the two buttons; the event table sends
 * menu, button and close events to the handlers. OnStart runs the steps in order: start checks,
 * taking inputs, reading the grid header, solving, writing, opening the results window and closing
 * this one. errorFlag and readError_ carry a read failure to ShowReadError. Every way of closing
 * ends in CloseWindow.
 */
#include "common/gui/WingFileInputFrame.h"

#include <wx/statbox.h>

#include "common/gui/FileBoxes.h"
#include "common/gui/FileChooser.h"

namespace luvo {

namespace {

// Shown at start and again after a read error, so the window reads as ready for another try.
const wxString kReady = wxS("Rechnung starten");

}  // namespace

WingFileInputFrame::WingFileInputFrame(const wxString& title, const wxPoint& pos,
                                       const wxSize& size, long style,
                                       const WingFileInputLayout& layout)
    : LuvoFrame(title, pos, size, FileMenu::Close, 2, style), layout_(layout) {
    panel = GetPanel();
    if (layout.emptyParameterBox) {
        // Holds nothing and lies below the buttons: it shows only in an enlarged window.
        new wxStaticBox(panel, wxID_ANY, wxS("Eingabe weiterer Parameter:"), wxPoint(10, 210),
                        wxSize(390, 150));
    }
    const FileChooserRow grid =
        AddFileChooserRow(panel, 10, kIdChooseGrid, wxS("Auswahl der Flügelnetzdatei:"),
                          wxS("&Datei wählen"), wxS("Netzdatei auswählen"), layout.gridName);
    const FileChooserRow result =
        AddFileChooserRow(panel, 60, kIdChooseResult,
                          wxS("Auswahl der Ergebnisdatei 'GammaUndCa':"), wxS("D&atei wählen"),
                          wxS("Festlegen des Dateinamens für die Ergebnisse"), layout.resultName);
    chooseGridButton = grid.button;
    gridFileLabel = grid.label;
    chooseResultButton = result.button;
    resultFileLabel = result.label;
    startButton =
        new wxButton(panel, kIdButtonStart, wxS("&Starten"), wxPoint(100, layout.buttonRow));
    cancelButton =
        new wxButton(panel, kIdButtonClose, wxS("A&bbrechen"), wxPoint(220, layout.buttonRow));
    cancelButton->SetToolTip(wxS("Abbrechen"));
    SetStatusText(kReady, 0);
    // The flag starts cleared; only a failed read sets it.
    errorFlag = 0;
}

void WingFileInputFrame::CloseWindow() {
    // The reference is dropped before Destroy, which leaves the actual deletion to a later idle
    // time.
    ForgetWindow();
    Destroy();
}

void WingFileInputFrame::OnClose(wxCloseEvent&) { CloseWindow(); }

void WingFileInputFrame::OnCloseCommand(wxCommandEvent&) { CloseWindow(); }

void WingFileInputFrame::OnInfo(wxCommandEvent&) {
    SetStatusText(wxS("Gewählt: Info"), 0);
    // Afterwards the status returns to the file-name prompt, not to kReady.
    ShowInfoBox(this, layout_.infoText, wxS("Info Datei einlesen"));
    SetStatusText(wxS("Auswahl der Dateinamen"), 0);
}

void WingFileInputFrame::OnChooseGridFile(wxCommandEvent&) {
    ChooseFileInto(this, gridFileLabel, GridFileChoice(layout_.gridName, layout_.gridWildcard));
}

void WingFileInputFrame::OnChooseResultFile(wxCommandEvent&) {
    ChooseFileInto(this, resultFileLabel, ResultFileChoice(layout_.resultName));
}

void WingFileInputFrame::ShowReadError() {
    SetStatusText(wxS("Fehler!"), 0);
    // The message comes from readError_, which the failed read filled in.
    ShowGridReadErrorBox(this, gridFileLabel->GetLabel(), readError_.message);
    SetStatusText(kReady, 0);
}

void WingFileInputFrame::OnStart(wxCommandEvent&) {
    if (!PassStartChecks()) return;
    SetStatusText(wxS("Rechnung läuft"), 0);
    TakeInputs();
    // The name is kept for the box that reports an unwritten result file.
    runResultName_ = resultFileLabel->GetLabel();

    // Both are reset so that a failure from an earlier start cannot carry over into this run.
    errorFlag = 0;
    readError_ = ReadError();
    ReadGridHeader();
    // ReadGridHeader reports failure only through errorFlag being 1.
    if (errorFlag == 1) {
        ShowReadError();
        return;
    }
    // A table that ends early or holds a word that is no number fails like a wrong header: no
    // record is installed, no file written and no results window opened.
    if (!SolveGridFile()) {
        // Set here too, so that both failure paths leave the same state.
        errorFlag = 1;
        ShowReadError();
        return;
    }

    SetStatusText(layout_.writingStatus, layout_.writingStatusField);
    const WriteStatus written = WriteResultFile();
    SetStatusText(wxS("Rechnung beendet!"), 0);

    // The results window opens even when the result file could not be written.
    WingResultsFrame* results = CreateResultsFrame();
    results->Centre(wxBOTH);
    results->Show(true);
    // Parented to the results window, which stays on top of everything else.
    if (!written) ShowUnwrittenFilesBox(results, {{FileSystemName(runResultName_), written.error}});
    // After a successful read the window always closes, whether or not the file was written.
    CloseWindow();
}

wxBEGIN_EVENT_TABLE(WingFileInputFrame, LuvoFrame)
    EVT_MENU(kIdMenuClose, WingFileInputFrame::OnCloseCommand)
    EVT_BUTTON(kIdButtonClose, WingFileInputFrame::OnCloseCommand)
    EVT_CLOSE(WingFileInputFrame::OnClose)
    EVT_MENU(kIdMenuInfo, WingFileInputFrame::OnInfo)
    EVT_BUTTON(WingFileInputFrame::kIdChooseGrid, WingFileInputFrame::OnChooseGridFile)
    EVT_BUTTON(WingFileInputFrame::kIdChooseResult, WingFileInputFrame::OnChooseResultFile)
    EVT_BUTTON(kIdButtonStart, WingFileInputFrame::OnStart)
wxEND_EVENT_TABLE()

}  // namespace luvo
