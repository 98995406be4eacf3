// The window library's own texts in German, with numbers written with a point as before.

#include <gtk/gtk.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/stockitem.h>
#include <wx/translation.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/App.h"
#include "common/core/NumberText.h"
#include "common/gui/WxNumber.h"
#include "tests/support/GuiHarness.h"
#include "tests/support/TempDir.h"

namespace {

using namespace luvo::test;

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// The program's start-up under each language a user may have: the library's texts and those of
// GTK beneath it come out German, and every way the program writes a number still gives a point.
TEST(ToolkitTexts, GermanWhateverTheUsersLanguageAndNumbersKeepTheirPoint) {
    for (const char* language : {"C", "en_US.UTF-8", "de_DE.UTF-8"}) {
        SCOPED_TRACE(language);
        const ScopedEnv lang("LANG", language);
        const ScopedEnv all("LC_ALL", language);
        const ScopedEnv messages("LANGUAGE", language);
        ASSERT_TRUE(UseGermanToolkitTexts()) << "the package wx3.2-i18n is missing";

        // The box of the open dialogs when the chosen file does not exist, and stock buttons.
        EXPECT_EQ(wxGetTranslation("Please choose an existing file."),
                  wxS("Bitte wählen Sie eine bestehende Datei."));
        EXPECT_EQ(wxGetTranslation("Error"), wxS("Fehler"));
        EXPECT_EQ(wxGetStockLabel(wxID_CANCEL), wxS("Ab&brechen"));
        EXPECT_EQ(wxGetStockLabel(wxID_CLOSE), wxS("&Schließen"));
        EXPECT_EQ(wxGetStockLabel(wxID_YES), wxS("&Ja"));
        // GTK's own texts: the open dialog's buttons and its list of places.
        EXPECT_STREQ(g_dgettext("gtk30", "_Open"), "Ö_ffnen");
        EXPECT_STREQ(g_dgettext("gtk30", "_Cancel"), "_Abbrechen");
        EXPECT_STREQ(g_dgettext("gtk30", "Other Locations"), "Andere Orte");

        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
        char printed[16];
        std::snprintf(printed, sizeof printed, "%.3f", 1.5);
        EXPECT_STREQ(printed, "1.500");
        EXPECT_EQ(wxString::Format("%.3f", 1.5), wxS("1.500"));
        EXPECT_EQ(luvo::FormatNumber("%2.2f", -0.25), "-0.25");
        EXPECT_EQ(luvo::FormatWx("%1.3f", 2.5), wxS("2.500"));
        double read = 0;
        EXPECT_TRUE(wxString("1.5").ToDouble(&read));
        EXPECT_EQ(read, 1.5);
    }
}

// The real open dialog of the library, as the supersonic method uses it: a chosen file that is
// gone when "Öffnen" is pressed gives the library's own error box, in German.
TEST(ToolkitTexts, TheOpenDialogNamesAMissingFileInGerman) {
    TempDir dir;
    const std::string path = dir.file("profil.cfg");
    std::ofstream(path) << "mach 2\n";
    auto* dialog = new wxFileDialog(nullptr, wxS("Einlesen der Daten aus Datei"), "", "",
                                    wxS("*.*"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    auto* chooser = GTK_FILE_CHOOSER(dialog->GetHandle());
    gtk_file_chooser_select_filename(chooser, path.c_str());
    // The chooser reads the folder first.
    const bool selected = WaitFor([&] {
        gchar* chosen = gtk_file_chooser_get_filename(chooser);
        const bool found = chosen != nullptr && std::string(chosen) == path;
        g_free(chosen);
        return found;
    });
    ASSERT_TRUE(selected);
    std::filesystem::remove(path);
    {
        BoxRecorder boxes;
        gtk_dialog_response(GTK_DIALOG(dialog->GetHandle()), GTK_RESPONSE_ACCEPT);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].caption, wxS("Fehler"));
        EXPECT_EQ(boxes.boxes()[0].message, wxS("Bitte wählen Sie eine bestehende Datei."));
    }
    dialog->Destroy();
}

}  // namespace
