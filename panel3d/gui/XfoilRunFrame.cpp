/*
 * Tells the user to run the batch file, then evaluates XFOIL's output when Start is pressed.
 * OnStart reads the results into a copy of the run's record, so the run's own record stays as it
 * was. Results left by another run's batch are refused. Otherwise the coefficient file is written,
 * and it and the error log are committed together. The results window for the record's mode then
 * opens. Unwritten files are reported over that window, or over this one when none opened.
 */
#include "panel3d/gui/XfoilRunFrame.h"

#include <wx/stattext.h>

#include <memory>
#include <utility>

#include "common/core/ReplacingFile.h"
#include "common/gui/FileChooser.h"
#include "panel3d/core/Panel3dEvaluationRecord.h"
#include "panel3d/gui/XfoilResultsFrames.h"

// Keeps the run and the names from the files window; OnStart reads both.
XfoilRunFrame::XfoilRunFrame(const wxString& title, const wxPoint& pos, const wxSize& size,
                             long style, Panel3dRun run, Panel3dXfoilNames names)
    : luvo::LuvoFrame(title, pos, size, luvo::FileMenu::Close, 2, style),
      run_(std::move(run)),
      names_(std::move(names)) {
    SetStatusText(wxS("Rechnung starten"));
    wxPanel* panel = GetPanel();
    new wxStaticText(panel, wxID_ANY, wxS("Die nötigen Files wurden erstellt."), wxPoint(70, 25));
    new wxStaticText(panel, wxID_ANY, wxS("Führen Sie jetzt das Batchfile aus."), wxPoint(70, 50));
    new wxStaticText(panel, wxID_ANY, wxS("DANACH klicken Sie bitte auf Start"), wxPoint(70, 75));
    startButton = new wxButton(panel, luvo::kIdButtonStart, wxS("&Starten"), wxPoint(100, 100));
    cancelButton = new wxButton(panel, luvo::kIdButtonClose, wxS("A&bbrechen"), wxPoint(220, 100));
    cancelButton->SetToolTip(wxS("Abbrechen"));
}

void XfoilRunFrame::OnInfo(wxCommandEvent&) {
    SetStatusText(wxS("Gewählt: Info"));
    luvo::ShowInfoBox(
        this,
        wxS("Durch doppelklicken des Commandfiles wird die XFOIL Rechnung gestartet.\n(Fenster "
            "mit schwarzem Hintergrund auf dem die Druckverteilungen und\ndas Profil dargestellt "
            "wird).\nDiese läuft automtisch durch. Nach Beendigung des Programms XFOIL\n"
            "verschwindet dieses Fenster. Danach klicken sie auf STARTEN um die \nAuswertung der "
            "XFOIL Resultate zu starten.\n"),
        wxS("Info XFOIL Rechnung"));
    SetStatusText(wxS("Starten der XFOIL Rechnung"));
}

void XfoilRunFrame::OnStart(wxCommandEvent&) {
    // Without a record there is nothing to read results into.
    if (!run_.record) return;
    // This reading belongs to the window it opens: the run's record stays as the run left it.
    auto reading = std::make_shared<Panel3dEvaluationRecord>(*run_.record);
    // The error log and the coefficient table are replaced together.
    luvo::ReplacingFileSet files;
    // The reader fills the copied record and registers the files it replaces in `files`, to be
    // committed after the coefficient file joins them.
    const Panel3dXfoilResults results = ReadXfoilResults(names_, *reading, &files);
    // The file names repeat from run to run; a later run's batch has replaced this run's files.
    if (results.otherRunFiles > 0) {
        luvo::ShowFileErrorBox(
            this,
            wxS("Die XFOIL-Ergebnisse gehören nicht zu dieser Rechnung. Bitte in XFOIL Dateien "
                "dieser Rechnung erneut Starten drücken und das Batchfile ausführen."),
            wxS("Fehler beim Einlesen der Datei"),
            wxString(results.firstOtherRunFile.c_str(), *wxConvFileName));
        return;
    }
    // Written into the same set, so Commit replaces the log and the coefficient table in one step
    // and returns each failure.
    WriteCoefficientFile(names_.coefficientFile, *reading, &files);
    const std::vector<luvo::WriteFailure> unwritten = files.Commit();
    // Model and evaluator are shared with the run; only the record is this press's own copy.
    wxFrame* window =
        OpenXfoilResultsWindow(Panel3dRun{run_.model, reading, run_.evaluator}, results.failed);
    // The failures box needs a frame; with no results window, this window stands in.
    luvo::ShowUnwrittenFilesBox(window ? window : static_cast<wxFrame*>(this), unwritten);
}

wxBEGIN_EVENT_TABLE(XfoilRunFrame, luvo::LuvoFrame)
    EVT_MENU(luvo::kIdMenuClose, luvo::LuvoFrame::OnClose)
    EVT_BUTTON(luvo::kIdButtonClose, luvo::LuvoFrame::OnClose)
    EVT_MENU(luvo::kIdMenuInfo, XfoilRunFrame::OnInfo)
    EVT_BUTTON(luvo::kIdButtonStart, XfoilRunFrame::OnStart)
wxEND_EVENT_TABLE()
