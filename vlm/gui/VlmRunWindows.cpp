/*
 * Screen-side helpers shared by the run drivers: the progress screen type, the text for a failed
 * run, opening the results window and reporting result files that could not be written.
 */
#include "vlm/gui/VlmRunWindows.h"

#include "common/gui/FileBoxes.h"
#include "vlm/gui/VlmModule.h"
#include "vlm/gui/VlmResultsFrame.h"

VlmRunScreen::VlmRunScreen() : luvo::RunScreen(vlm::VlmRunActive, vlm::VlmProgressWindow) {}

wxString VlmRunFailureText(VlmRunError error) {
    // Only the wake-split and out-of-memory errors have texts of their own. Every other value,
    // kNone included, falls through to the unsolvable-system message.
    switch (error) {
        case VlmRunError::kWakeFit:
            return wxS("Der Nachlauf lässt sich mit diesen Eingaben nicht aufteilen.\n");
        case VlmRunError::kOutOfMemory:
            return wxS("Für diese Wirbelzahl reicht der Arbeitsspeicher nicht aus.\n");
        case VlmRunError::kSingularSystem:
        case VlmRunError::kInvalidInput:
        case VlmRunError::kGridFile:
        case VlmRunError::kNone:
            break;
    }
    return wxS("Das Gleichungssystem ist mit diesen Eingaben nicht lösbar.\n");
}

VlmResultsFrame* VlmOpenResultsWindow(std::shared_ptr<const VlmResults> results) {
    // wxSTAY_ON_TOP keeps the results window above the others. The frame is filled before it is
    // stored in vlm::VlmResultsWindow and shown.
    auto* frame = new VlmResultsFrame(wxS("Ergebnisse"), wxDefaultPosition, wxSize(640, 510),
                                      wxDEFAULT_FRAME_STYLE | wxSTAY_ON_TOP);
    frame->ShowResults(std::move(results));
    vlm::VlmResultsWindow = frame;
    frame->Centre(wxBOTH);
    frame->Show(true);
    return frame;
}

void VlmReportUnwrittenFiles(VlmResultsFrame* results,
                             const std::vector<luvo::WriteFailure>& files) {
    luvo::ShowUnwrittenFilesBox(results, files);
}
