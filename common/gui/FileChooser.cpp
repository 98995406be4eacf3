#include "common/gui/FileChooser.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/statbox.h>

#include "common/gui/LuvoFrame.h"

namespace luvo {

namespace {

// Set while a file dialog of the program is open or closing.
bool g_dialogOpen = false;

class DialogOpen {
  public:
    DialogOpen() { g_dialogOpen = true; }
    ~DialogOpen() { g_dialogOpen = false; }
    DialogOpen(const DialogOpen&) = delete;
    DialogOpen& operator=(const DialogOpen&) = delete;
};

}  // namespace

FileChoice GridFileChoice(const wxString& defaultName, const wxString& wildcard) {
    return {wxS("Datei wählen"), defaultName, wildcard, FileChoice::Open};
}

FileChoice ResultFileChoice(const wxString& defaultName) {
    return {wxS("Dateiname wählen"), defaultName, wxS("*.dat"), FileChoice::Save};
}

bool ChooseFile(wxWindow* parent, const FileChoice& choice, wxString* path) {
    // A key or event handled while a dialog runs its modal loop starts no second dialog.
    if (g_dialogOpen) return false;
    const DialogOpen open;
    const long style =
        (choice.kind == FileChoice::Open ? wxFD_OPEN : wxFD_SAVE) | choice.extraStyle;
    wxFileDialog dialog(parent, choice.message, wxString(), choice.defaultName, choice.wildcard,
                        style);
    for (;;) {
        if (dialog.ShowModal() != wxID_OK) return false;
        const wxString typed = dialog.GetPath();
        if (choice.kind == FileChoice::Open) {
            *path = typed;
            return true;
        }
        // The type chosen in the dialog gives a bare name its extension.
        const wxString full = WithDefaultExtension(
            typed, WildcardExtension(choice.wildcard, dialog.GetFilterIndex()));
        // The dialog asked only about the name as typed: an existing file of the full name is
        // asked about in the dialog once more.
        if (full != typed && (style & wxFD_OVERWRITE_PROMPT) != 0 && wxFileExists(full)) {
            dialog.SetPath(full);
            continue;
        }
        *path = full;
        return true;
    }
}

bool ChooseFileInto(wxWindow* parent, wxStaticText* label, const FileChoice& choice) {
    wxString path;
    if (!ChooseFile(parent, choice, &path)) return false;
    label->SetLabel(path);
    return true;
}

wxString WildcardExtension(const wxString& wildcard, int index) {
    wxArrayString descriptions;
    wxArrayString filters;
    const int count = wxParseCommonDialogsFilter(wildcard, descriptions, filters);
    if (index < 0 || index >= count) return wxString();
    const wxString first = filters[index].BeforeFirst(wxS(';')).Trim(false).Trim(true);
    if (!first.StartsWith(wxS("*."))) return wxString();
    const wxString extension = first.Mid(2);
    if (extension.empty() || extension.find_first_of(wxS("*?")) != wxString::npos) {
        return wxString();
    }
    return extension;
}

wxString WithDefaultExtension(const wxString& path, const wxString& extension) {
    if (extension.empty()) return path;
    wxFileName name(path);
    if (name.GetName().empty() || !name.GetExt().empty()) return path;
    name.SetExt(extension);
    return name.GetFullPath();
}

wxString WildcardTypes(const wxString& wildcard) {
    wxArrayString descriptions;
    wxArrayString filters;
    wxParseCommonDialogsFilter(wildcard, descriptions, filters);
    return wxJoin(descriptions, wxS('\n'), 0);
}

wxString AbsoluteFileName(const wxString& name) {
    wxFileName file(name);
    // Only what the file system does with the name itself: no "~" or variables expanded.
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return file.GetFullPath();
}

void ShowFileErrorBox(wxWindow* parent, const wxString& text, const wxString& caption,
                      const wxString& fileName, const wxString& afterName) {
    wxString message = text;
    if (!message.EndsWith(wxS("\n"))) message += wxS("\n");
    ShowErrorBox(parent, message + AbsoluteFileName(fileName) + afterName, caption);
}

FileChooserRow AddFileChooserRow(wxWindow* panel, int top, wxWindowID buttonId,
                                 const wxString& boxTitle, const wxString& buttonLabel,
                                 const wxString& toolTip, const wxString& initialName,
                                 int boxHeight) {
    new wxStaticBox(panel, wxID_ANY, boxTitle, wxPoint(10, top), wxSize(390, boxHeight));
    FileChooserRow row;
    row.button = new wxButton(panel, buttonId, buttonLabel, wxPoint(20, top + 16));
    row.button->SetToolTip(toolTip);
    // A chosen file comes as its full path: the label keeps to the box and shows the path's end.
    row.label = new wxStaticText(panel, wxID_ANY, initialName, wxPoint(120, top + 21),
                                 wxSize(270, -1), wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_START);
    return row;
}

}  // namespace luvo
