/*
 * Helpers shared by the grid-file and interactive runs of the panel method. Panel3dRunScreen ties
 * a run screen to the module's run-active flag and progress window. The close veto, results
 * opening, unwritten-file report and failure text serve both kinds of run. Panel3dRunInteractive
 * follows the same order of steps as the grid window's run for a wing from the geometry window. It
 * builds settings from the discretisation values, the open wing source and the module's state,
 * then runs the solver. It either reports the error and restores the status text, or keeps the
 * model, opens the results and closes the caller's window.
 */
#include "panel3d/gui/Panel3dRunWindows.h"

#include <wx/statusbr.h>

#include <vector>

#include "common/core/RangeCheck.h"
#include "common/gui/FileBoxes.h"
#include "common/gui/LuvoFrame.h"
#include "panel3d/core/Panel3dFlowState.h"
#include "panel3d/gui/Panel3dInputModule.h"
#include "panel3d/gui/Panel3dModule.h"
#include "panel3d/gui/Panel3dShowResultsWindow.h"
#include "panel3d/gui/Panel3dWingSource.h"

Panel3dRunScreen::Panel3dRunScreen()
    : luvo::RunScreen(panel3d::Panel3dRunActive, panel3d::Panel3dProgressWindow) {}

// Returns true only when it vetoed. A close that cannot be vetoed goes through even during a run.
bool Panel3dRefuseCloseDuringRun(wxCloseEvent& event) {
    if (!panel3d::Panel3dRunActive || !event.CanVeto()) return false;
    event.Veto();
    return true;
}

wxFrame* Panel3dOpenResultsWindow(int taskMode, const Panel3dRunOutcome& outcome,
                                  std::shared_ptr<Panel3dPolarEvaluator> evaluator) {
    return Panel3dShowResultsWindow(
        taskMode, Panel3dRun{outcome.model, outcome.evaluation, std::move(evaluator)});
}

void Panel3dReportUnwrittenFiles(wxFrame* results, const Panel3dRunOutcome& outcome) {
    luvo::ShowUnwrittenFilesBox(results, outcome.unwrittenFiles);
}

// Every error other than out-of-memory gets the unsolvable-system text.
wxString Panel3dRunFailureText(Panel3dRunError error) {
    if (error == Panel3dRunError::kOutOfMemory) {
        return wxS("Für diese Panelzahl reicht der Arbeitsspeicher nicht aus.\n");
    }
    return wxS("Das Gleichungssystem ist mit diesen Eingaben nicht lösbar.\n");
}

// The sideslip comes from the wing inputs' beta, not from a field. The wake values are the
// module's, taken from the last grid run or the start values.
Panel3dInteractiveRunSettings Panel3dInteractiveSettings(const Panel3dDiscretisationValues& values,
                                                         const Panel3dWingSource& source) {
    Panel3dInteractiveRunSettings settings;
    settings.flow = panel3d::Panel3dCurrentFlowState;
    settings.wing = source.Inputs();
    settings.sideslip = settings.wing.beta;
    settings.chordPanels = values.chordPanels;
    settings.spanPanels = values.spanPanels;
    settings.iterationCount = values.iterationCount;
    settings.wakeMode = values.wakeMode;
    settings.clustering = values.clustering;
    settings.wakeRows = panel3d::Panel3dWakeRowCount;
    settings.trailingEdgeWakeFactor = panel3d::Panel3dTrailingEdgeWakeFactor;
    settings.wakeLengthFactor = panel3d::Panel3dWakeLengthFactor;
    settings.result3dFileName = values.result3dFileName;
    settings.resultCpFileName = values.resultCpFileName;
    settings.resultCaFileName = values.resultCaFileName;
    return settings;
}

void Panel3dRunInteractive(wxFrame& window, const Panel3dDiscretisationValues& values,
                           std::shared_ptr<Panel3dPolarEvaluator> evaluator,
                           const std::function<void()>& closeWindow) {
    // Saved so every early return can put the caller's status text back.
    const wxString readyText = window.GetStatusBar()->GetStatusText(0);
    Panel3dRunScreen screen;
    window.SetStatusText(wxS("Rechnung läuft"), 0);
    // The geometry window refuses to close during the run; only a close that cannot be refused
    // gets here.
    const Panel3dWingSource* source = Panel3dWingSource::Open();
    // Without an open wing source there is nothing to run; the screen ends and the status is
    // restored.
    if (source == nullptr) {
        screen.End();
        window.SetStatusText(readyText, 0);
        return;
    }
    const Panel3dInteractiveRunSettings settings = Panel3dInteractiveSettings(values, *source);

    luvo::WindowRunReporter reporter(&window, screen.progress()->progressCanvas);
    const Panel3dRunOutcome outcome = RunPanel3dInteractive(settings, evaluator.get(), &reporter);
    if (outcome.error != Panel3dRunError::kNone) {
        screen.End();
        window.SetStatusText(wxS("Fehler!"), 0);
        luvo::ShowErrorBox(&window, Panel3dRunFailureText(outcome.error),
                           wxString::FromUTF8(luvo::kInvalidInputCaption));
        window.SetStatusText(readyText, 0);
        return;
    }
    // As in the grid run, the results window opens before the caller's window closes and then
    // becomes the parent of the unwritten-files box.
    panel3d::Panel3dKeepModel(outcome.model);
    wxFrame* results = Panel3dOpenResultsWindow(settings.flow.taskMode, outcome, evaluator);
    screen.End();
    closeWindow();
    Panel3dReportUnwrittenFiles(results, outcome);
}
