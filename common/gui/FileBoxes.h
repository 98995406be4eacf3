#pragma once
// The texts of the boxes about files, each held once, and the one rule for their file lines: a
// file is named by its path with its folder, as the program opens it, whether the window holds a
// bare name or a path.

#include <wx/string.h>
#include <wx/window.h>

#include <string>
#include <vector>

#include "common/core/WriteError.h"
#include "common/gui/FileLine.h"

namespace luvo {

// The caption of the wing and grid files' read-error box, also of the boxes that tell why the
// reading of a run's file stopped.
wxString GridReadErrorCaption();
// Its words.
wxString GridReadErrorWords();

// The caption of the supersonic method's file boxes.
wxString FileErrorCaption();
// The supersonic method's words for a file it cannot read.
wxString UnreadableFileWords();

// The caption of the boxes about files that could not be written.
wxString WriteErrorCaption();
// The words of a box about one file that could not be written.
wxString UnwritableFileWords();

// The read-error box of a wing or grid file: its words, the file line, and `reason` (which check
// failed and where) on a line of its own.
void ShowGridReadErrorBox(wxWindow* parent, const wxString& fileName, const std::string& reason);

// The supersonic method's box for a configuration or contour file it cannot read, likewise.
void ShowUnreadableFileBox(wxWindow* parent, const wxString& fileName, const std::string& reason);

// What the files of a box about unwritten files are: a run's results, or the input files a run of
// XFOIL is to read, which a student would not look for among results.
enum class UnwrittenFiles { Results, XfoilInput };

// After a run: the box naming the files that could not be written, with their reasons; nothing
// when the list is empty.
void ShowUnwrittenFilesBox(wxWindow* parent, const std::vector<WriteFailure>& files,
                           UnwrittenFiles kind = UnwrittenFiles::Results);

}  // namespace luvo
