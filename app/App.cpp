#include "app/App.h"

#include <wx/translation.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "app/MainFrame.h"
#include "common/gui/Platform.h"

bool App::OnInit() {
    luvo::ApplyUiStyle();
    UseGermanToolkitTexts();
    mainFrame_ = ShowMainWindow();
    return true;
}

bool UseGermanToolkitTexts() {
    // The file dialogs' own buttons and columns come from GTK, which takes its texts from the C
    // library's message locale: only that part is German, numbers keep their point; a language
    // list of the user's would still come first. A machine without a German locale keeps them
    // English.
    setenv("LANGUAGE", "de", 1);
    for (const char* german : {"de_DE.UTF-8", "de_DE.utf8", "de_DE@euro", "de_DE"}) {
        if (std::setlocale(LC_MESSAGES, german) != nullptr) break;
    }
    // Translations alone, without a wxLocale or wxUILocale, which would set the C locale too.
    auto* translations = new wxTranslations;
    translations->SetLanguage(wxLANGUAGE_GERMAN);
    wxTranslations::Set(translations);
    return translations->AddStdCatalog();
}

void ReportAssertionOnStderr(const wxString& file, int line, const wxString& function,
                             const wxString& condition, const wxString& message) {
    std::fprintf(stderr, "luvo: failed check \"%s\" in %s (%s:%d): %s\n",
                 condition.utf8_str().data(), function.utf8_str().data(), file.utf8_str().data(),
                 line, message.utf8_str().data());
    std::fflush(stderr);
}
