#include "common/gui/RewriteReport.h"

#include <wx/statusbr.h>

#include "common/gui/FileBoxes.h"
#include "common/gui/LuvoFrame.h"

namespace luvo {

wxString RewriteReport::FailureStatus(const WriteFailure& failure) {
    return wxS("Nicht gespeichert: ") + WriteFailureLine(failure);
}

void RewriteReport::Rewritten(const std::string& fileName, const WriteStatus& status) {
    wxStatusBar* bar = frame_->GetStatusBar();
    const wxString shown = bar != nullptr ? bar->GetStatusText(0) : wxString();
    if (status) {
        if (!failing_) return;
        failing_ = false;
        // A text the window set meanwhile stays; the failure's own goes.
        if (shown == failureText_) frame_->SetStatusText(beneath_, 0);
        return;
    }
    const WriteFailure failure{fileName, status.error};
    // What the window showed last, be it set before the failure or over it since.
    if (!failing_ || shown != failureText_) beneath_ = shown;
    failureText_ = FailureStatus(failure);
    if (!failing_) {
        failing_ = true;
        // Rewrites come from repaints too: the box waits until the painting is done.
        frame_->CallAfter([this, failure] { ShowBox(failure); });
    }
    // The status bar's update may run a pending repaint, and with it the next rewrite: the
    // report's state is complete before it.
    frame_->SetStatusText(failureText_, 0);
}

void RewriteReport::SetStatus(const wxString& text) {
    if (failing_) {
        beneath_ = text;
        // Whatever covered the failure's text meanwhile (the info box's "Info") gives way to it.
        frame_->SetStatusText(failureText_, 0);
        return;
    }
    frame_->SetStatusText(text, 0);
}

wxString RewriteReport::Status() const {
    if (failing_) return beneath_;
    const wxStatusBar* bar = frame_->GetStatusBar();
    return bar != nullptr ? bar->GetStatusText(0) : wxString();
}

void RewriteReport::ShowBox(const WriteFailure& failure) {
    // Closed meanwhile, or written after all: nothing left to say. A box already open says it.
    if (frame_->IsBeingDeleted() || !failing_ || boxOpen_) return;
    boxOpen_ = true;
    ShowWriteErrorBox(frame_, UnwritableFileWords(), WriteErrorCaption(), {failure},
                      wxS("\nDie Datei wird bei jeder Änderung neu geschrieben; solange das "
                          "misslingt,\nnennt die Statuszeile die Datei und den Grund.\n"));
    boxOpen_ = false;
}

}  // namespace luvo
