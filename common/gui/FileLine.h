#pragma once
// The one rule for naming a file in a box: by its path with its folder, as the program opens it,
// whether the window holds a bare name or a path.

#include <wx/filename.h>
#include <wx/string.h>

namespace luvo {

// The line that names a file in a box: its absolute path (a relative name is taken from the
// working directory; no "~" or variables expanded).
inline wxString FileLine(const wxString& name) {
    wxFileName file(name);
    // Only what the file system does with the name itself.
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return file.GetFullPath();
}

}  // namespace luvo
