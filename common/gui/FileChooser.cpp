#include "common/gui/FileChooser.h"

#include <gtk/gtk.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/statbox.h>

#include <memory>

#include "common/gui/FileLine.h"
#include "common/gui/LuvoFrame.h"
#include "common/gui/ModalLoop.h"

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

// GTK's file chooser pastes Ctrl+V as a location: it asks for the clipboard's text and, when the
// text comes, uses the chooser, which it does not hold. A dialog closed before the clipboard's
// owner answers (Escape right after Ctrl+V, or a slow owner) is used after it is gone. The paste
// is made here instead, as GTK makes it, with the chooser known only weakly while the text is
// awaited: a chooser held until then would outlive its dialog, with all it has loaded. A chooser
// that is gone when the text comes is left alone.
void OnChooserPasteText(GtkClipboard*, const gchar* text, gpointer data) {
    auto* weak = static_cast<GWeakRef*>(data);
    auto* chooser = static_cast<GtkWidget*>(g_weak_ref_get(weak));
    if (chooser != nullptr) {
        if (text != nullptr) {
            // A pasted file is selected; any other text goes into the location entry.
            GFile* file = g_file_new_for_uri(text);
            if (!gtk_file_chooser_select_file(GTK_FILE_CHOOSER(chooser), file, nullptr)) {
                g_signal_emit_by_name(chooser, "location-popup", text);
            }
            g_object_unref(file);
        }
        g_object_unref(chooser);
    }
    g_weak_ref_clear(weak);
    delete weak;
}

GtkWidget* FindChooserWidget(GtkWidget* widget) {
    if (GTK_IS_FILE_CHOOSER_WIDGET(widget)) return widget;
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget* found = nullptr;
    for (GList* child = children; child != nullptr && found == nullptr; child = child->next) {
        found = FindChooserWidget(static_cast<GtkWidget*>(child->data));
    }
    g_list_free(children);
    return found;
}

gboolean OnChooserKey(GtkWidget* dialog, GdkEventKey* event, gpointer) {
    const guint modifiers = event->state & gtk_accelerator_get_default_mod_mask();
    if (modifiers != GDK_CONTROL_MASK ||
        (event->keyval != GDK_KEY_v && event->keyval != GDK_KEY_V)) {
        return FALSE;
    }
    // Entries paste for themselves, and hold themselves while they wait.
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog));
    if (focus != nullptr && GTK_IS_EDITABLE(focus)) return FALSE;
    GtkWidget* chooser = FindChooserWidget(dialog);
    if (chooser == nullptr) return FALSE;
    auto* weak = new GWeakRef;
    g_weak_ref_init(weak, chooser);
    gtk_clipboard_request_text(gtk_widget_get_clipboard(chooser, GDK_SELECTION_CLIPBOARD),
                               OnChooserPasteText, weak);
    return TRUE;
}

// GTK goes on loading a dialog's folder after the dialog has closed and, half a second after the
// load began and again once the folder is in, puts it into the chooser's list. GTK's own file
// queries may hold the chooser a moment longer than its dialog: destroyed with the dialog, it
// would get the list all the same, into parts already destroyed. So the chooser is taken out of
// the dialog before the dialog goes, whole, and is destroyed only when the last holder lets go.
struct DestroyKeepingChooser {
    void operator()(wxFileDialog* dialog) const {
        GtkWidget* window = dialog->GetHandle();
        GtkWidget* chooser = FindChooserWidget(window);
        if (chooser != nullptr) {
            g_object_ref(chooser);
            // The dialog's handlers on its chooser would outlive the dialog.
            g_signal_handlers_disconnect_matched(chooser, G_SIGNAL_MATCH_DATA, 0, 0, nullptr,
                                                 nullptr, window);
            gtk_container_remove(GTK_CONTAINER(gtk_widget_get_parent(chooser)), chooser);
        }
        delete dialog;
        if (chooser != nullptr) g_object_unref(chooser);
    }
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
    // A window on its way out opens no chooser; no window is deleted while it is open.
    const ModalLoop loop(parent);
    if (loop.Refused()) return false;
    const DialogOpen open;
    const long style =
        (choice.kind == FileChoice::Open ? wxFD_OPEN : wxFD_SAVE) | choice.extraStyle;
    const std::unique_ptr<wxFileDialog, DestroyKeepingChooser> owned(new wxFileDialog(
        parent, choice.message, wxString(), choice.defaultName, choice.wildcard, style));
    wxFileDialog& dialog = *owned;
    // Before GTK's own handling of the keys.
    g_signal_connect(dialog.GetHandle(), "key-press-event", G_CALLBACK(OnChooserKey), nullptr);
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

void ShowFileErrorBox(wxWindow* parent, const wxString& text, const wxString& caption,
                      const wxString& fileName, const wxString& afterName) {
    wxString message = text;
    if (!message.EndsWith(wxS("\n"))) message += wxS("\n");
    ShowErrorBox(parent, message + FileLine(fileName) + afterName, caption);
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
