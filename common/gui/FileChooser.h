#pragma once
// The file dialogs of all windows and the boxes that name a file: the choosers of the input
// windows are boxed rows with a button that opens a file dialog and a label that shows the chosen
// name. The label is the only store of the name until a run reads it.

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/stattext.h>
#include <wx/window.h>

namespace luvo {

struct FileChoice {
    enum Kind { Open, Save };
    wxString message;
    wxString defaultName;  // always proposed, whatever the label shows
    wxString wildcard;
    Kind kind;
    long extraStyle = 0;  // wxFD_FILE_MUST_EXIST, wxFD_OVERWRITE_PROMPT
};

// The grid file to read: it need not exist yet when it is chosen.
FileChoice GridFileChoice(const wxString& defaultName, const wxString& wildcard);
// A result file, overwritten without a question.
FileChoice ResultFileChoice(const wxString& defaultName);

// Runs the modal dialog from the working directory; when the user confirms, *path holds the
// chosen path and the result is true. A name saved without an extension gets the extension of
// the type chosen in the dialog. While one dialog is open no second one opens (the result is
// false).
bool ChooseFile(wxWindow* parent, const FileChoice& choice, wxString* path);

// ChooseFile into a label: when the user confirms, the label shows the path and the result is
// true. A cancelled dialog changes nothing.
bool ChooseFileInto(wxWindow* parent, wxStaticText* label, const FileChoice& choice);

// The extension ("cfg") of the type at `index` of a dialog wildcard, empty when that type names
// no single extension ("*", "*.*").
wxString WildcardExtension(const wxString& wildcard, int index);
// A path whose file name has no extension gets `extension`; any other path stays as it is.
wxString WithDefaultExtension(const wxString& path, const wxString& extension);
// The types of a dialog wildcard, one per line as the dialog names them.
wxString WildcardTypes(const wxString& wildcard);

// An error box (OK, error icon) about a file: `text`, then the file's line (FileLine, in
// common/gui/FileBoxes.h) on a line of its own, then `afterName` when given.
void ShowFileErrorBox(wxWindow* parent, const wxString& text, const wxString& caption,
                      const wxString& fileName, const wxString& afterName = wxString());

struct FileChooserRow {
    wxButton* button = nullptr;
    wxStaticText* label = nullptr;
};

// A static box of 390 x `boxHeight` pixels at (10, top) holding the button at (20, top + 16) and
// the label with the initial name at (120, top + 21), 270 pixels wide: a longer name shows its
// end.
FileChooserRow AddFileChooserRow(wxWindow* panel, int top, wxWindowID buttonId,
                                 const wxString& boxTitle, const wxString& buttonLabel,
                                 const wxString& toolTip, const wxString& initialName,
                                 int boxHeight = 45);

}  // namespace luvo
