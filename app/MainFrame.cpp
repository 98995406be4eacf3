/*
 * Builds the start window and routes the user's choice to a method window. The radio box lists the
 * `choice` texts of `LuvoMethods()` in table order, so the box's selection index is also the index
 * into that table: `StatusTextFor` reads the method's status line from it, and `OpenMethodWindow`
 * uses it to create and show that method's window. The constructor also creates the panel method's
 * shared evaluator, which `OnQuit` releases.
 */
#include "app/MainFrame.h"

#include <wx/stattext.h>

#include "app/MethodTable.h"
#include "panel3d/core/Panel3dPolarEvaluator.h"
#include "panel3d/gui/Panel3dModule.h"

namespace {

enum { kIdMethodBox = 10 };

// The credit lines thank the modules as the course names them, which is not the method table:
// the vortex-lattice module appears twice, the flaps of the panel method on a line of their own.
const wxString kAboutText =
    wxS("Dieses Programm hilft Ihnen, die Theorien der Vorlesung\n"
        "Aerodynamik auf die Bestimmung der Strömungsverhältnisse\n"
        "um Profile und Tragflügel anzuwenden: Sie geben Geometrie\n"
        "und Anströmung vor und sehen sofort, wie sich Auftrieb,\n"
        "Widerstand, Momente und Druckverteilung ändern.\n"
        "\n"
        "Modul Skelett-Theorie\n"
        "Modul 3D Panelverfahren\n"
        "Modul Wirbelleiterverfahren\n"
        "Modul Erweitertes Traglinienverfahren\n"
        "Modul Wirbelleiterverfahren\n"
        "Modul Klappen des 3D Panelverfahrens\n"
        "Modul Überschallberechnung");

}  // namespace

// Routes the Quit and Info menu items, the method box's changes and the OK button to the handlers
// below.
wxBEGIN_EVENT_TABLE(MainFrame, luvo::LuvoFrame)
    EVT_MENU(luvo::kIdMenuQuit, MainFrame::OnQuit)
    EVT_MENU(luvo::kIdMenuInfo, MainFrame::OnInfo)
    EVT_RADIOBOX(kIdMethodBox, MainFrame::OnRadioBox)
    EVT_BUTTON(luvo::kIdButtonStart, MainFrame::OnStart)
wxEND_EVENT_TABLE()

MainFrame::MainFrame(const wxString& title, const wxPoint& pos, const wxSize& size)
    : luvo::LuvoFrame(title, pos, size, luvo::FileMenu::Quit) {
    // Index 0 matches the selection set on the box further down, so the status line and the box
    // agree from the start.
    SetStatusText(StatusTextFor(0));
    new wxStaticText(panel_, wxID_ANY, wxS("Willkommen bei Luvo 4.1!"), wxPoint(50, 50),
                     wxDefaultSize, 0, wxS("message"));
    new wxStaticText(panel_, wxID_ANY, wxS("Bitte wählen Sie das gewünschte Verfahren aus:"),
                     wxPoint(50, 100), wxDefaultSize, 0, wxS("message"));
    startButton_ = new wxButton(panel_, luvo::kIdButtonStart, wxS("&OK"), wxPoint(160, 280),
                                wxDefaultSize, 0, wxDefaultValidator, wxS("button"));
    wxArrayString choices;
    // Keeping the table's order here is what lets a selection index address `LuvoMethods()`
    // directly.
    for (const LuvoMethod& method : LuvoMethods()) choices.Add(method.choice);
    methodBox_ = new wxRadioBox(panel_, kIdMethodBox, wxS("Luvo"), wxPoint(50, 130), wxDefaultSize,
                                choices, 1, wxRA_SPECIFY_COLS, wxDefaultValidator, wxS("radioBox"));
    methodBox_->SetSelection(0);
    // Created once per main frame; panel-method windows share this evaluator through their own
    // references.
    panel3d::Panel3dSharedEvaluator = std::make_shared<Panel3dPolarEvaluator>();
}

wxString MainFrame::StatusTextFor(int index) {
    const std::vector<LuvoMethod>& methods = LuvoMethods();
    // An index outside the table, such as a box with no selection, gives an empty status text
    // rather than an out-of-range read.
    if (index < 0 || index >= static_cast<int>(methods.size())) return wxString();
    return methods[index].status;
}

void MainFrame::ShowSelectionStatus() { SetStatusText(StatusTextFor(methodBox_->GetSelection())); }

void MainFrame::OnRadioBox(wxCommandEvent&) { ShowSelectionStatus(); }

void MainFrame::OnInfo(wxCommandEvent&) {
    SetStatusText(wxS("Gewählt: Info"));
    luvo::ShowInfoBox(this, kAboutText, wxS("Info Luvo 1.0"));
    // Puts back the selected method's status, which the "Gewählt: Info" text replaced while the
    // box was open.
    ShowSelectionStatus();
}

void MainFrame::OnStart(wxCommandEvent&) { OpenMethodWindow(methodBox_->GetSelection()); }

void MainFrame::OnQuit(wxCommandEvent&) {
    // Open panel-method windows hold their own reference and keep the evaluator alive.
    panel3d::Panel3dSharedEvaluator.reset();
    Close(true);
}

MainFrame* ShowMainWindow() {
    auto* frame = new MainFrame(wxS(" Luvo 4.1"), wxDefaultPosition, wxSize(420, 380));
    frame->Centre(wxBOTH);
    frame->Show(true);
    return frame;
}

wxFrame* OpenMethodWindow(int index) {
    const std::vector<LuvoMethod>& methods = LuvoMethods();
    // An invalid index opens nothing and gives nullptr; `OnStart` ignores the result.
    if (index < 0 || index >= static_cast<int>(methods.size())) return nullptr;
    const LuvoMethod& method = methods[index];
    // The table entry's factory builds the frame with that method's own title and size.
    wxFrame* frame = method.create(method.title, method.size);
    frame->Centre(wxBOTH);
    frame->Show(true);
    return frame;
}
