#include "app/App.h"

#include <wx/translation.h>

#include <cstdio>

#include "app/MainFrame.h"
#include "common/gui/Platform.h"

bool App::OnInit() {
    luvo::ApplyUiStyle();
    UseGermanToolkitTexts();
    mainFrame_ = ShowMainWindow();
    return true;
}

bool UseGermanToolkitTexts() {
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
