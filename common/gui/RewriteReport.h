#pragma once
// What a window that rewrites its file at every accepted change says when the rewrite fails. A
// box at every keystroke or repaint would bury the window, silence would let the student take an
// old file for the new one: so the first failure of a run of failures shows one box, the status
// line names the file and the reason for as long as the rewrites fail, and the first rewrite
// that succeeds gives the status line back its own text.

#include <wx/frame.h>
#include <wx/string.h>

#include <string>

#include "common/core/WriteError.h"

namespace luvo {

class RewriteReport {
  public:
    // Reports into `frame`'s first status field; the box is shown over `frame`.
    explicit RewriteReport(wxFrame* frame) : frame_(frame) {}

    // After each rewrite of the file `fileName` (in the file system's encoding), with its
    // outcome.
    void Rewritten(const std::string& fileName, const WriteStatus& status);

    // The window's own status text: shown at once, or, while a rewrite fails, kept until one
    // succeeds.
    void SetStatus(const wxString& text);

    // The window's own status text, also while the failure's covers it.
    wxString Status() const;

    bool Failing() const { return failing_; }

    // The status text while a rewrite fails: the file with its folder, and why.
    static wxString FailureStatus(const WriteFailure& failure);

  private:
    void ShowBox(const WriteFailure& failure);

    wxFrame* frame_;
    bool failing_ = false;
    bool boxOpen_ = false;
    wxString failureText_;  // the status text this report set
    wxString beneath_;      // the window's own text, given back at the next rewrite that succeeds
};

}  // namespace luvo
