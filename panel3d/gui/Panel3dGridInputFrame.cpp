/*
 * Builds and runs the window that reads a wing from a grid file. The constructor lays out the file
 * choosers, the three input fields, the wake radio box and the buttons through the shared
 * grid-input layout, then keeps a pointer to each control. The choose handlers only rewrite the
 * file labels, so the labels hold the chosen names until a run copies them. "&Starten"
 * range-checks the sideslip, and for a relaxed wake the iteration count. RunComputation then reads
 * the grid header and runs the solver. On failure it reports the error and stays open; on success
 * it keeps the model, opens the results window and destroys itself.
 */
#include "panel3d/gui/Panel3dGridInputFrame.h"

#include <vector>

#include "common/core/RangeCheck.h"
#include "common/gui/FileBoxes.h"
#include "common/gui/FileChooser.h"
#include "common/gui/GridInputLayout.h"
#include "common/gui/RangeCheckBox.h"
#include "common/gui/SingleWindow.h"
#include "common/gui/WxFileName.h"
#include "panel3d/core/Panel3dFlowState.h"
#include "panel3d/core/Panel3dRun.h"
#include "panel3d/gui/Panel3dDiscretisationFrame.h"
#include "panel3d/gui/Panel3dInputModule.h"
#include "panel3d/gui/Panel3dModule.h"
#include "panel3d/gui/Panel3dRunWindows.h"

namespace {

// Text of the Info menu item's box, shown by OnInfo.
const wxString kInfo =
    wxS("Es können Gitterdateien im ASCII Format eingelesen werden.\n"
        "Dazu ist die entsprechende Datei auszuwählen, sowie die Bezeichnungen\n"
        "der Ergebnisdateien. Die Ergebnisse werden als ASCII Dateien\n"
        "ausgegeben, die beispielsweise mit Tecplot ausgewertet werden können.\n\n"
        "Über die Eingabefelder werden die aerodynamischen Daten eingegeben,\n"
        "sowie Angaben zur Relaxation gemacht. Der Dämpfungsradius wird als\n"
        "Vielfaches der größten Paneldiagonalen des Flügels eingegeben.\n");

// Status text while the window waits for a start; a failed run puts it back so the user can retry.
const wxString kReady = wxS("Rechnung starten");

}  // namespace

Panel3dGridInputFrame::Panel3dGridInputFrame(const wxString& title, const wxPoint& pos,
                                             const wxSize& size, long style,
                                             std::shared_ptr<Panel3dPolarEvaluator> evaluator)
    : luvo::LuvoFrame(title, pos, size, luvo::FileMenu::Close, 2, style),
      evaluator_(std::move(evaluator)) {
    // The window's controls come from this layout. The constructor only reads back what
    // BuildGridInputWindow returns.
    luvo::GridInputLayout layout;
    layout.firstFileId = kIdChooseGrid;
    layout.gridFileName = wxS("grid.fdp");
    // The order here fixes the indexes read at fields[0] to fields[2]: sideslip, iteration count,
    // core-radius factor.
    layout.fields = {
        {wxS("Schiebewinkel beta [°]:"), wxS("0.0"), wxS("-30 < Schiebewinkel < 30")},
        {wxS("Anzahl der Iterationen:"), wxS("0"), wxS("Anzahl der Iterationen eingeben"), false},
        {wxS("Dämpfungsradius:"), wxS("1.0"),
         wxS("Dämpfradius als Vielfaches der größten Paneldiagonale"), false},
    };
    // Wide fields 28 pixels apart in a box that just holds them; the radio box and the buttons
    // share the row below it.
    layout.columns = {230, 28, 20, 4, 250, 140};
    // A 24-pixel caption plus one 28-pixel row per field gives 24 + 3 * 28 = 108.
    layout.boxHeight = 24 + 3 * 28;
    layout.wakeId = kIdWakeRadio;
    // The row under the field box starts 6 pixels below it: 210 + 108 + 6 = 324. The wake box sits
    // at y 324 and the two buttons at y 346.
    const int below = 210 + layout.boxHeight + 6;
    layout.wakeAt = wxPoint(10, below);
    layout.wakeSize = wxSize(190, -1);
    layout.startAt = wxPoint(215, below + 22);
    layout.cancelAt = wxPoint(310, below + 22);
    // Every control pointer of the window is taken from this result. None of them is valid before
    // this call.
    const luvo::GridInputControls controls = luvo::BuildGridInputWindow(panel_, layout);

    chooseGridButton = controls.grid.button;
    gridFileLabel = controls.grid.label;
    // The result pairs are unpacked in the order 3D, cp, ca, each as a button and then its label.
    luvo::Unpack(controls.results, choose3dButton, result3dFileLabel, chooseCpButton,
                 resultCpFileLabel, chooseCaButton, resultCaFileLabel);
    sideslipField = controls.fields[0];
    iterationField = controls.fields[1];
    coreRadiusField = controls.fields[2];
    wakeRadio = controls.wake;
    startButton = controls.start;
    cancelButton = controls.cancel;
    SetStatusText(kReady, 0);
}

// Both close paths end here. Releasing the module's pointer before Destroy keeps
// Panel3dGridInputOpen from reporting a window that is going away.
void Panel3dGridInputFrame::CloseWindow() {
    // Only the module's own window is the open one.
    luvo::ReleaseIfHeld(panel3d::Panel3dGridInputWindow, this);
    Destroy();
}

void Panel3dGridInputFrame::OnClose(wxCloseEvent& event) {
    // A run destroys the window itself when it ends.
    if (!Panel3dRefuseCloseDuringRun(event)) CloseWindow();
}

void Panel3dGridInputFrame::OnCloseCommand(wxCommandEvent&) {
    // A close from the menu or the button is ignored while a run is active; the run ends the
    // window itself.
    if (!panel3d::Panel3dRunActive) CloseWindow();
}

void Panel3dGridInputFrame::OnInfo(wxCommandEvent&) { luvo::ShowGridInputInfo(this, kInfo); }

void Panel3dGridInputFrame::OnChooseGridFile(wxCommandEvent&) {
    luvo::ChooseGridFile(this, gridFileLabel, wxS("grid.fdp"));
}

void Panel3dGridInputFrame::OnChoose3dFile(wxCommandEvent&) {
    luvo::ChooseResultFile(this, result3dFileLabel, luvo::ResultFileKind::Wing3d);
}

void Panel3dGridInputFrame::OnChooseCpFile(wxCommandEvent&) {
    luvo::ChooseResultFile(this, resultCpFileLabel, luvo::ResultFileKind::CpOverX);
}

void Panel3dGridInputFrame::OnChooseCaFile(wxCommandEvent&) {
    luvo::ChooseResultFile(this, resultCaFileLabel, luvo::ResultFileKind::CaOverY);
}

void Panel3dGridInputFrame::OnWakeRadioBox(wxCommandEvent&) {
    // The cached wakeMode follows the radio box. RunComputation sets it again from the selection
    // it runs with.
    wakeMode = wakeRadio->GetSelection();
    // The core-radius factor keeps its text either way.
    luvo::ApplyWakeChoice(wakeMode, iterationField, coreRadiusField);
}

void Panel3dGridInputFrame::OnStart(wxCommandEvent&) {
    if (panel3d::Panel3dRunActive) return;
    // The angle checks use alpha* from the method window's last "&OK" together with the sideslip
    // typed here.
    std::vector<luvo::RangeCheck> checks = luvo::FlowAngleChecks(
        panel3d::Panel3dCurrentFlowState.alphaStar, sideslipField->CheckValue());
    // A relaxed wake is solved only inside its relaxation steps: without one there would be no
    // solution to report.
    if (wakeRadio->GetSelection() == 1) {
        // Selection 1 is the relaxed wake, which needs an iteration count in range; a flat wake
        // skips this check.
        checks.push_back(luvo::IterationCountCheck(iterationField->CheckValue()));
    }
    // If any check fails, no settings are made and nothing runs.
    if (!luvo::PassRangeChecks(this, checks)) return;
    RunComputation();
}

// Fills gridHeader on success. On failure it sets headerError to 1 and leaves gridHeader as the
// last header that passed.
void Panel3dGridInputFrame::ReadGridHeader() {
    // Cleared first, so a failure can only show the message of this read.
    readError = luvo::ReadError();
    const std::optional<Panel3dGridHeader> header =
        ReadPanel3dGridHeader(luvo::FileSystemName(gridFileLabel->GetLabel()), &readError);
    if (!header) {
        headerError = 1;
        return;
    }
    gridHeader = *header;
}

// Settings are copied from the controls and the module state before the header read, so the run
// uses exactly what the window showed at start.
void Panel3dGridInputFrame::RunComputation() {
    // The run screen lives for the whole method. Every path calls End before it changes status
    // text or opens another window.
    Panel3dRunScreen screen;
    SetStatusText(wxS("Rechnung läuft"), 0);
    Panel3dGridRunSettings settings;
    settings.flow = panel3d::Panel3dCurrentFlowState;
    settings.sideslip = sideslipField->Number();
    settings.iterationCount = iterationField->Number();
    settings.dampingFactor = coreRadiusField->Number();
    settings.wakeMode = wakeRadio->GetSelection();
    // Keeps the cached wake mode equal to the one the run used.
    wakeMode = settings.wakeMode;
    // The labels show the names; FileSystemName turns each into the path the run opens or writes.
    settings.gridFileName = luvo::FileSystemName(gridFileLabel->GetLabel());
    settings.result3dFileName = luvo::FileSystemName(result3dFileLabel->GetLabel());
    settings.resultCpFileName = luvo::FileSystemName(resultCpFileLabel->GetLabel());
    settings.resultCaFileName = luvo::FileSystemName(resultCaFileLabel->GetLabel());

    // ReadGridHeader only ever sets headerError, so it must be cleared here or one failed read
    // would block every later run.
    headerError = 0;
    ReadGridHeader();
    Panel3dRunOutcome outcome;
    // The solver runs only when the header was read. Otherwise outcome stays default-built and
    // headerError alone marks the failure.
    if (headerError == 0) {
        luvo::WindowRunReporter reporter(this, screen.progress()->progressCanvas);
        // The reporter draws the run's progress into the progress window's canvas.
        outcome = RunPanel3dGridFile(settings, evaluator_.get(), &reporter);
    }
    if (headerError != 0 || outcome.error != Panel3dRunError::kNone) {
        screen.progress()->Hide();
        SetStatusText(wxS("Fehler!"), 0);
        screen.End();
        // A file that cannot be read or built is named in the file's box, too little memory is
        // told under the file's caption; a polar point that cannot be solved names its own
        // reason.
        const bool fileError = headerError != 0 || outcome.error == Panel3dRunError::kGridFile;
        // For a header failure the message comes from readError; for a grid-file error raised by
        // the run it comes from outcome.readError.
        if (fileError) {
            luvo::ShowGridReadErrorBox(this, gridFileLabel->GetLabel(),
                                       headerError != 0 ? readError.message : outcome.readError);
        } else if (outcome.error == Panel3dRunError::kOutOfMemory) {
            luvo::ShowErrorBox(this, Panel3dRunFailureText(outcome.error),
                               luvo::GridReadErrorCaption());
        } else {
            luvo::ShowErrorBox(this, Panel3dRunFailureText(outcome.error),
                               wxString::FromUTF8(luvo::kInvalidInputCaption));
        }
        SetStatusText(kReady, 0);
        return;
    }
    // Only a run that ended well reaches here, so the module's counts and wake values now describe
    // this model.
    panel3d::Panel3dKeepModel(outcome.model);
    // The interactive task takes this file's wake from now on, and says so.
    panel3d::Panel3dWakeFileName = gridFileLabel->GetLabel();
    // An open discretisation window is told to show the new wake source.
    if (Panel3dDiscretisationFrame* d = panel3d::Panel3dDiscretisationWindow) d->ShowWakeSource();
    // The results window is opened before this window is destroyed, and it becomes the parent of
    // the unwritten-files box below.
    wxFrame* results = Panel3dOpenResultsWindow(settings.flow.taskMode, outcome, evaluator_);
    screen.End();
    // After this call the window is being destroyed, so the last step must not use it.
    CloseWindow();
    Panel3dReportUnwrittenFiles(results, outcome);
}

// The two close IDs share one handler, and EVT_CLOSE takes the window manager's close. The choose
// buttons use this class's IDs, while start and close use the shared ones.
wxBEGIN_EVENT_TABLE(Panel3dGridInputFrame, luvo::LuvoFrame)
    EVT_MENU(luvo::kIdMenuClose, Panel3dGridInputFrame::OnCloseCommand)
    EVT_BUTTON(luvo::kIdButtonClose, Panel3dGridInputFrame::OnCloseCommand)
    EVT_CLOSE(Panel3dGridInputFrame::OnClose)
    EVT_MENU(luvo::kIdMenuInfo, Panel3dGridInputFrame::OnInfo)
    EVT_BUTTON(Panel3dGridInputFrame::kIdChooseGrid, Panel3dGridInputFrame::OnChooseGridFile)
    EVT_BUTTON(Panel3dGridInputFrame::kIdChoose3d, Panel3dGridInputFrame::OnChoose3dFile)
    EVT_BUTTON(Panel3dGridInputFrame::kIdChooseCp, Panel3dGridInputFrame::OnChooseCpFile)
    EVT_BUTTON(Panel3dGridInputFrame::kIdChooseCa, Panel3dGridInputFrame::OnChooseCaFile)
    EVT_RADIOBOX(Panel3dGridInputFrame::kIdWakeRadio, Panel3dGridInputFrame::OnWakeRadioBox)
    EVT_BUTTON(luvo::kIdButtonStart, Panel3dGridInputFrame::OnStart)
wxEND_EVENT_TABLE()

bool panel3d::Panel3dGridInputOpen() { return luvo::IsLiveWindow(panel3d::Panel3dGridInputWindow); }
