#include "app/App.h"

#include <wx/translation.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "app/MainFrame.h"
#include "common/gui/Platform.h"
#include "common/gui/ReadWait.h"

bool App::OnInit() {
    luvo::ApplyUiStyle();
    UseGermanToolkitTexts();
    luvo::AnswerWhileFilesAreRead();
    mainFrame_ = ShowMainWindow();
    return true;
}

bool UseGermanToolkitTexts() {
    // Translations alone, without a wxLocale or wxUILocale, which would set the C locale too.
    auto* translations = new wxTranslations;
    translations->SetLanguage(wxLANGUAGE_GERMAN);
    wxTranslations::Set(translations);
    // GTK's own texts (the file dialogs' buttons and places) follow LC_MESSAGES, which the library
    // keeps at "C", and then LANGUAGE: both German where the machine has a German locale. The
    // decimal point belongs to LC_NUMERIC and stays.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
        if (std::setlocale(LC_MESSAGES, name) != nullptr) break;
    }
    setenv("LANGUAGE", "de", 1);
    return translations->AddStdCatalog();
}

void ReportAssertionOnStderr(const wxString& file, int line, const wxString& function,
                             const wxString& condition, const wxString& message) {
    std::fprintf(stderr, "luvo: failed check \"%s\" in %s (%s:%d): %s\n",
                 condition.utf8_str().data(), function.utf8_str().data(), file.utf8_str().data(),
                 line, message.utf8_str().data());
    std::fflush(stderr);
}
