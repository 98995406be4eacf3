// The grid-file run of the grid-input window.

#include <cmath>

#include "common/gui/FileBoxes.h"
#include "common/gui/WxFileName.h"
#include "vlm/core/VlmRun.h"
#include "vlm/gui/VlmGridInputFrame.h"
#include "vlm/gui/VlmModule.h"
#include "vlm/gui/VlmResultsFrame.h"
#include "vlm/gui/VlmRunWindows.h"

// Clears readError first so a failed check never shows an earlier reason in the box; headerError
// is only ever set here, never cleared, so the caller must reset it before each check.
void VlmGridInputFrame::CheckGridHeader() {
    readError = luvo::ReadError();
    checkedGrid = ReadVlmGridFile(luvo::FileSystemName(gridFileLabel->GetLabel()), &readError);
    if (!checkedGrid) headerError = 1;
}

void VlmGridInputFrame::RunFromGridFile() {
    VlmRunScreen screen;
    SetStatusText(wxS("Rechnung läuft"), 0);

    VlmGridRunInputs in;
    in.alpha = alphaField->Number();
    in.beta = betaField->Number();
    // The counts are truncated toward zero, so 12.9 iterations become 12 and -0.5 becomes 0.
    in.iterationCount = static_cast<int>(std::trunc(iterationsField->Number()));
    in.dampingFactor = dampingFactorField->Number();
    in.birnbaumCount = static_cast<int>(std::trunc(birnbaumCountField->Number()));
    in.wakeModel = wakeRadioBox->GetSelection();
    in.result3dFileName = luvo::FileSystemName(result3dFileLabel->GetLabel());
    in.resultCpFileName = luvo::FileSystemName(cpFileLabel->GetLabel());
    in.resultCaFileName = luvo::FileSystemName(caFileLabel->GetLabel());

    // CheckGridHeader only sets the flag, so without this reset one failed check would block every
    // later run.
    headerError = 0;
    CheckGridHeader();
    VlmRunOutcome outcome;
    if (headerError == 0) {
        // The module-wide file names are copied only after the grid file passed, so a failed check
        // leaves the names of the last good run in place.
        vlm::VlmGridFileName = gridFileLabel->GetLabel();
        vlm::VlmResult3dFileName = result3dFileLabel->GetLabel();
        vlm::VlmResultCpFileName = cpFileLabel->GetLabel();
        vlm::VlmResultCaFileName = caFileLabel->GetLabel();
        luvo::WindowRunReporter reporter(this, screen.progress()->progressCanvas);
        outcome = RunVlmGrid(VlmGridRunValues(in, *checkedGrid), *checkedGrid, &reporter);
    }
    // The parsed grid is dropped on every path once the run has used it, so the next start reads
    // the file again.
    checkedGrid.reset();
    if (headerError != 0 || outcome.error != VlmRunError::kNone) {
        // Whatever stopped the run, the file's box; only a lack of memory says so.
        screen.progress()->Hide();
        SetStatusText(wxS("Fehler!"), 0);
        screen.End();
        if (outcome.error == VlmRunError::kOutOfMemory) {
            luvo::ShowErrorBox(this, VlmRunFailureText(outcome.error),
                               luvo::GridReadErrorCaption());
        } else {
            // A file that passed every check of the reader stopped the run itself: its reason.
            const std::string reason =
                headerError != 0 ? readError.message
                                 : std::string(VlmRunFailureText(outcome.error).Trim().utf8_str());
            luvo::ShowGridReadErrorBox(this, gridFileLabel->GetLabel(), reason);
        }
        SetStatusText(wxS("Rechnung starten"), 0);
        return;
    }
    // The results window opens before this window closes, so the box about unwritten files has a
    // parent to sit over.
    VlmResultsFrame* results = VlmOpenResultsWindow(outcome.results);
    screen.End();
    CloseWindow();
    VlmReportUnwrittenFiles(results, outcome.unwrittenFiles);
}
