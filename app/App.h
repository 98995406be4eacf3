#pragma once

#include <wx/app.h>

class MainFrame;

class App : public wxApp {
  public:
    bool OnInit() override;

  private:
    MainFrame* mainFrame_ = nullptr;
};

// The window library's own texts (stock buttons, the boxes of its dialogs) in German, whatever
// the user's language, from its German catalogue. Only the texts change: the C library's numeric
// locale, and with it the decimal point of every number, stays as it is. False when the catalogue
// is not installed; the library's texts then stay English. GTK's texts follow where the machine has
// a German locale.
bool UseGermanToolkitTexts();

// What the program does with a failed check of the window library: it writes the check's
// place and message to standard error and goes on. The library's own debug box would let a
// student end the whole program with every open window through its "Stop".
void ReportAssertionOnStderr(const wxString& file, int line, const wxString& function,
                             const wxString& condition, const wxString& message);
