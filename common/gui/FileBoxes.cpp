/*
 * Holds the German texts of the file boxes and builds the boxes from them. The read-error boxes go
 * through ShowFileErrorBox with the words, the file line and an optional reason line. The box
 * about unwritten files passes the whole failure list to ShowWriteErrorBox, with a heading chosen
 * by the kind of the files.
 */
#include "common/gui/FileBoxes.h"

#include "common/gui/FileChooser.h"
#include "common/gui/LuvoFrame.h"

namespace luvo {

wxString GridReadErrorCaption() { return wxS("Fehler beim Einlesen der Datei"); }

wxString GridReadErrorWords() {
    return wxS("Fehler beim Einlesen der Datei!\nDateiformat falsch oder Datei nicht vorhanden.\n");
}

wxString FileErrorCaption() { return wxS("Datei-Fehler"); }

wxString UnreadableFileWords() { return wxS("Die Datei konnte nicht gelesen werden!\n\n"); }

wxString WriteErrorCaption() { return wxS("Fehler beim Schreiben der Datei"); }

wxString UnwritableFileWords() { return wxS("Die Datei konnte nicht geschrieben werden!\n\n"); }

namespace {

wxString ReasonLine(const std::string& reason) {
    // An empty reason adds nothing. Any other reason is converted from UTF-8 and starts with a
    // line break, so it stands on a line of its own under the file line.
    return reason.empty() ? wxString() : wxS("\n") + wxString::FromUTF8(reason);
}

}  // namespace

void ShowGridReadErrorBox(wxWindow* parent, const wxString& fileName, const std::string& reason) {
    ShowFileErrorBox(parent, GridReadErrorWords(), GridReadErrorCaption(), fileName,
                     ReasonLine(reason));
}

void ShowUnreadableFileBox(wxWindow* parent, const wxString& fileName, const std::string& reason) {
    ShowFileErrorBox(parent, UnreadableFileWords(), FileErrorCaption(), fileName,
                     ReasonLine(reason));
}

void ShowUnwrittenFilesBox(wxWindow* parent, const std::vector<WriteFailure>& files,
                           UnwrittenFiles kind) {
    // An empty list shows no box at all.
    if (files.empty()) return;
    // XfoilInput gets its own heading, so that those files are not taken for results; every other
    // kind gets the results heading.
    ShowWriteErrorBox(parent,
                      kind == UnwrittenFiles::XfoilInput
                          ? wxS("Folgende Dateien für XFOIL konnten nicht geschrieben werden:\n\n")
                          : wxS("Folgende Ergebnisdateien konnten nicht geschrieben werden:\n\n"),
                      WriteErrorCaption(), files);
}

}  // namespace luvo
