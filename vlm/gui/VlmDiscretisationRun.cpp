// The interactive run of the discretisation window.

#include <cmath>

#include "common/core/RangeCheck.h"
#include "common/gui/WxFileName.h"
#include "vlm/core/VlmRun.h"
#include "vlm/gui/VlmDiscretisationFrame.h"
#include "vlm/gui/VlmModule.h"
#include "vlm/gui/VlmResultsFrame.h"
#include "vlm/gui/VlmRunWindows.h"
#include "vlm/gui/VlmWingSource.h"

// Runs the solve synchronously behind a run screen. On failure the screen ends, an error box
// appears and this window stays open for corrections. On success the results window opens before
// this window closes and the screen ends.
void VlmDiscretisationFrame::Run() {
    VlmRunScreen screen;
    SetStatusText(wxS("Rechnung läuft"), 0);
    // Closing is refused during the run; only a close that cannot be refused gets here.
    const VlmWingSource* source = VlmWingSource::Open();
    if (source == nullptr) {
        screen.End();
        SetStatusText(wxS("Rechnung starten"), 0);
        return;
    }

    VlmInteractiveInputs in;
    const VlmWingInputs wing = source->Inputs();
    in.span = wing.span;
    in.rootChord = wing.rootChord;
    in.tipChord = wing.tipChord;
    in.sweep = wing.sweep;
    in.rootIncidence = wing.rootIncidence;
    in.tipIncidence = wing.tipIncidence;
    in.rootCamber = wing.rootCamber;
    in.tipCamber = wing.tipCamber;
    in.rootCamberPosition = wing.rootCamberPosition;
    in.tipCamberPosition = wing.tipCamberPosition;
    in.dihedral = wing.dihedral;
    in.alpha = wing.alpha;
    in.beta = wing.beta;
    // std::trunc matches the truncation PassStartChecks used, so the checked counts are the ones
    // run.
    in.chordwiseCount = static_cast<int>(std::trunc(chordwiseCountField->Number()));
    in.spanwiseCountPerHalf = static_cast<int>(std::trunc(spanwiseCountField->Number()));
    in.iterationCount = static_cast<int>(std::trunc(iterationsField->Number()));
    in.birnbaumCount = static_cast<int>(std::trunc(birnbaumCountField->Number()));
    in.wakeModel = wakeRadioBox->GetSelection();
    in.distributionParameter = distributionSlider->GetValue();
    // The solver gets file-system names, while the module keeps the label texts as shown.
    in.result3dFileName = luvo::FileSystemName(result3dFileLabel->GetLabel());
    in.resultCpFileName = luvo::FileSystemName(cpFileLabel->GetLabel());
    in.resultCaFileName = luvo::FileSystemName(caFileLabel->GetLabel());
    vlm::VlmResult3dFileName = result3dFileLabel->GetLabel();
    vlm::VlmResultCpFileName = cpFileLabel->GetLabel();
    vlm::VlmResultCaFileName = caFileLabel->GetLabel();

    luvo::WindowRunReporter reporter(this, screen.progress()->progressCanvas);
    // The reporter draws progress on the run screen's canvas and reports to this window.
    const VlmRunOutcome outcome = RunVlmInteractive(VlmInteractiveRunValues(in), &reporter);
    if (outcome.error != VlmRunError::kNone) {
        screen.End();
        luvo::ShowErrorBox(this, VlmRunFailureText(outcome.error),
                           wxString::FromUTF8(luvo::kInvalidInputCaption));
        SetStatusText(wxS("Rechnung starten"), 0);
        return;
    }
    // The results window opens first; this window then closes, and the unwritten files are
    // reported against the results window.
    VlmResultsFrame* results = VlmOpenResultsWindow(outcome.results);
    CloseWindow();
    screen.End();
    VlmReportUnwrittenFiles(results, outcome.unwrittenFiles);
}
