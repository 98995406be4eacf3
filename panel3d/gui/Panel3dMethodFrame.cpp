/*
 * Builds the panel method's main input window. It holds a radio box of three tasks and four boxed
 * groups of flow fields, laid out top-down from a field table and a group table. Changing the task
 * enables only the fields that task uses. "&OK" reads every field and checks those of the chosen
 * task. It then stores the flow state in the module and in the evaluator, and opens the
 * geometry-source chooser unless a grid-input window is already open. While a run is active, close
 * requests are vetoed or ignored.
 */
#include "panel3d/gui/Panel3dMethodFrame.h"

#include <wx/statbox.h>
#include <wx/stattext.h>

#include "common/gui/RangeCheckBox.h"
#include "panel3d/core/Panel3dPolarEvaluator.h"
#include "panel3d/gui/Panel3dInputModule.h"
#include "panel3d/gui/Panel3dModule.h"
#include "panel3d/gui/Panel3dRunWindows.h"
#include "panel3d/gui/Panel3dSourceFrame.h"

namespace {

// The radio box's ID; the event table routes its changes to OnRadioBox.
enum { kIdTaskRadio = 1 };

// Indexed by the task selection 0 to 2; OnRadioBox rejects any other value before it reads this.
const wchar_t* const kTaskStatus[] = {
    L"Gewählt: Einzelner Anströmzustand",
    L"Gewählt: CA / CW Polare, CA / alpha Polare....",
    L"Gewählt: Leistungs- / Schubpolare, Sinkflugpolare",
};

// A field's label and its initial text, at the same index as its Panel3dInputField in fields.
struct FieldRow {
    const wchar_t* label;
    const wchar_t* initial;
};

// In the order of Panel3dFlowField.
const FieldRow kFieldRows[kPanel3dFlowFieldCount] = {
    {L"Anströmwinkel alfa* [°]:", L"2.5"},
    {L"Anströmwinkel alfa*_min [°]:", L"-4.0"},
    {L"Anströmwinkelinkrement delta_alfa [°]:", L"2.0"},
    {L"Anzahl Punkte:", L"4"},
    {L"Anströmgeschwindigkeit [m/s]:", L"100"},
    {L"Kinematische Viskosität [10^-6 m²/s]:", L"17.08"},
    {L"Minimale Anströmgeschwindigkeit [m/s]:", L"30"},
    {L"Maximale Anströmgeschwindigkeit [m/s]:", L"90"},
    {L"Anzahl Punkte:", L"5"},
    {L"Flächenbelastung [N/m2]:", L"200"},
    {L"Wirkungsgrad [-]:", L"0.95"},
};

// Each group draws the consecutive rows firstField to firstField + fieldCount - 1 of kFieldRows.
struct Group {
    const wchar_t* title;
    int firstField;
    int fieldCount;
};

// The counts 1 + 3 + 5 + 2 = 11 must cover every field index exactly once. An index left out keeps
// a null pointer in fields, and OnRadioBox and OnStart dereference every entry.
const Group kGroups[] = {
    {L"Eingabe der Parameter für Einzelberechnung:", kPanel3dAlpha, 1},
    {L"Eingabe der Parameter für Polarenrechnung:", kPanel3dAlphaMin, 3},
    {L"Eingabe der Parameter für Reynoldszahl:", kPanel3dSpeed, 5},
    {L"Angaben für Leistungspolare:", kPanel3dWingLoading, 2},
};

// The vertical step between the rows of a group.
constexpr int kRowHeight = 29;

}  // namespace

Panel3dMethodFrame::Panel3dMethodFrame(const wxString& title, const wxPoint& pos,
                                       const wxSize& size)
    : luvo::LuvoFrame(title, pos, size), evaluator_(panel3d::Panel3dSharedEvaluator) {
    // During a run a vetoable close is refused; otherwise Skip lets the default close go on.
    Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
        if (!Panel3dRefuseCloseDuringRun(event)) event.Skip();
    });
    new wxStaticText(panel_, wxID_ANY,
                     wxS("Innerhalb des Panelverfahrens stehen die folgenden Möglich-\n"
                         "keiten zur Verfügung:"),
                     wxPoint(20, 12));
    const wxString choices[] = {
        wxS("Einzelner Anströmzustand"),
        wxS("CA / CW Polare, CA / alpha Polare, Druckpunktwanderung"),
        wxS("Leistungs- / Schubpolare, Sinkflugpolare"),
    };
    taskRadio = new wxRadioBox(panel_, kIdTaskRadio, wxS("3D Panelverfahren"), wxPoint(20, 50),
                               wxSize(380, -1), 3, choices, 1, wxRA_SPECIFY_COLS);
    taskRadio->SetSelection(0);

    // The group boxes start 10 pixels below the radio box, whatever height it takes.
    int y = taskRadio->GetRect().GetBottom() + 10;
    for (const Group& g : kGroups) {
        // A 24-pixel caption plus the rows; for example the Reynolds group is 24 + 5 * 29 = 169
        // high, and the next box starts 6 pixels lower.
        const int height = 24 + g.fieldCount * kRowHeight;
        new wxStaticBox(panel_, wxID_ANY, g.title, wxPoint(20, y), wxSize(380, height));
        for (int k = 0; k < g.fieldCount; ++k) {
            const int i = g.firstField + k;
            // The label sits 4 pixels lower than its row so its text lines up with the field
            // beside it.
            const int rowY = y + 22 + k * kRowHeight;
            new wxStaticText(panel_, wxID_ANY, kFieldRows[i].label, wxPoint(32, rowY + 4));
            fields[i] = new Panel3dInputField(panel_, wxID_ANY, kFieldRows[i].initial,
                                              wxPoint(280, rowY), wxSize(108, -1));
        }
        y += height + 6;
    }
    okButton = new wxButton(panel_, luvo::kIdButtonStart, wxS("&OK"), wxPoint(110, y + 6));
    cancelButton =
        new wxButton(panel_, luvo::kIdButtonClose, wxS("&Abbrechen"), wxPoint(220, y + 6));

    // A dummy event runs the radio handler once, so the status text and enabled fields match task
    // 0 from the start.
    wxCommandEvent none;
    OnRadioBox(none);
}

void Panel3dMethodFrame::OnRadioBox(wxCommandEvent&) {
    const int task = taskRadio->GetSelection();
    // Guards the array index, for example against a selection of -1 when nothing is chosen.
    if (task < 0 || task > 2) return;
    SetStatusText(kTaskStatus[task]);
    for (int i = 0; i < kPanel3dFlowFieldCount; ++i) {
        fields[i]->Enable(Panel3dFieldUsedByTask(task, static_cast<Panel3dFlowField>(i)));
    }
}

void Panel3dMethodFrame::OnInfo(wxCommandEvent& event) {
    SetStatusText(wxS("Gewählt: Info"));
    luvo::ShowInfoBox(this,
                      wxS("Mit Hilfe des Panelverfahrens lassen sich Polaren oder\n"
                          "einzelne Anströmzustände berechnen. \n"
                          "In diesem Fenster sind für die gewählte Variante \n"
                          "notwendigen aerodynamischen Daten einzugeben.\n"
                          "Die jeweils nicht benötigten Werte werden ausgeblendet."),
                      wxS("Info 3D-Panelverfahren"));
    // The Info box leaves "Gewählt: Info" in the status bar; this puts back the chosen task's
    // text.
    OnRadioBox(event);
}

void Panel3dMethodFrame::OnStart(wxCommandEvent&) {
    // The flow state stays as the running run read it.
    if (panel3d::Panel3dRunActive) return;
    const int task = taskRadio->GetSelection();
    if (task < 0 || task > 2) return;
    // Zero-initialised, then filled with all eleven values, disabled fields included.
    // Panel3dFlowChecks receives the task and decides which values it tests.
    Panel3dFlowInputs in{};
    for (int i = 0; i < kPanel3dFlowFieldCount; ++i) in[i] = fields[i]->Number();

    // A refused "&OK" changes and opens nothing.
    if (!luvo::PassRangeChecks(this, Panel3dFlowChecks(task, in))) return;
    // Runs take it from here; the evaluator keeps the operating parameters of every "&OK".
    panel3d::Panel3dCurrentFlowState = MakePanel3dFlowState(task, in);
    // evaluator_ is null if the shared evaluator was not set when this window was built; then only
    // the module's flow state changes.
    if (evaluator_) evaluator_->SetFlowState(panel3d::Panel3dCurrentFlowState);

    // The open grid-input window runs with the new flow state at its next "&Starten".
    if (panel3d::Panel3dGridInputOpen()) return;
    // A new chooser is made at each accepted "&OK", and the module's pointer is set to the newest
    // one.
    auto* chooser = new Panel3dSourceFrame(wxS(" Luvo - 3D Panelverfahren, Punkt"),
                                           wxDefaultPosition, wxSize(420, 380), evaluator_);
    panel3d::Panel3dSourceWindow = chooser;
    chooser->Centre(wxBOTH);
    chooser->Show(true);
}

void Panel3dMethodFrame::OnClose(wxCommandEvent&) {
    // Close(true) makes the close event not vetoable, so the run check has to happen here rather
    // than in the bound close handler.
    if (!panel3d::Panel3dRunActive) Close(true);
}

// The menu item and the button close share one handler; the task radio box and "&OK" have their
// own.
wxBEGIN_EVENT_TABLE(Panel3dMethodFrame, luvo::LuvoFrame)
    EVT_MENU(luvo::kIdMenuClose, Panel3dMethodFrame::OnClose)
    EVT_BUTTON(luvo::kIdButtonClose, Panel3dMethodFrame::OnClose)
    EVT_MENU(luvo::kIdMenuInfo, Panel3dMethodFrame::OnInfo)
    EVT_RADIOBOX(kIdTaskRadio, Panel3dMethodFrame::OnRadioBox)
    EVT_BUTTON(luvo::kIdButtonStart, Panel3dMethodFrame::OnStart)
wxEND_EVENT_TABLE()
