/*
 * Base frame of the results windows. It keeps the run, a titled box at the top right and a close
 * button, and remembers its status text so an info box can put it back. AddNeutralPointBox adds a
 * boxed neutral-point value for windows that need one.
 */
#include "panel3d/gui/Panel3dResultsWindow.h"

#include <wx/statbox.h>

#include <limits>
#include <utility>

#include "common/gui/WxNumber.h"
#include "panel3d/core/Panel3dEvaluationRecord.h"

namespace {

const wxString kStatus = wxS("Ergebnisse");

}  // namespace

Panel3dResultsWindow::Panel3dResultsWindow(const wxString& title, const wxPoint& pos,
                                           const wxSize& size, long style, Panel3dRun run,
                                           const wxString& box)
    : luvo::LuvoFrame(title, pos, size, luvo::FileMenu::Close, 1, style), run_(std::move(run)) {
    // Derived windows place their controls on this panel.
    panel = GetPanel();
    SetResultsStatus(kStatus);
    new wxStaticBox(panel, wxID_ANY, box, wxPoint(350, 10));
    closeButton = new wxButton(panel, luvo::kIdButtonClose, wxS("S&chließen"), wxPoint(520, 410));
    closeButton->SetToolTip(wxS("Schließen"));
}

// Adds the boxed neutral-point value and returns its label, set from this window's run record, or
// NaN without one.
wxStaticText* Panel3dResultsWindow::AddNeutralPointBox() {
    // Below the line of "Ergebnisse:", which GTK's font makes taller than 10 pixels.
    new wxStaticBox(panel, wxID_ANY, wxS("Neutralpunkt:"), wxPoint(350, 28), wxSize(270, 80));
    new wxStaticText(panel, wxID_ANY, wxS("Lage desNeutralpunkts l_NP [m]:"), wxPoint(370, 50));
    new wxStaticText(panel, wxID_ANY, wxS("(relativ zum Ursprung des Koordinatensystems)"),
                     wxPoint(370, 70));
    new wxStaticText(panel, wxID_ANY, wxS("="), wxPoint(545, 50));
    wxStaticText* value = new wxStaticText(panel, wxID_ANY, wxString(), wxPoint(570, 50));
    // Of this run's record, once: later runs do not change it.
    const double lnp =
        run_.record ? run_.record->NeutralPoint() : std::numeric_limits<double>::quiet_NaN();
    luvo::SetNumberLabel(value, "%1.3f", lnp, 616);  // inside the box
    return value;
}

void Panel3dResultsWindow::ShowInfo(const wxString& text) {
    // The status shows "Info" only while the box is open, then returns to status_. Status changes
    // must go through SetResultsStatus, or this would undo them.
    SetStatusText(wxS("Info"));
    luvo::ShowInfoBox(this, text, wxS("INFO Ausgabe der Ergebnisse"));
    SetStatusText(status_);
}

void Panel3dResultsWindow::SetResultsStatus(const wxString& text) {
    // Kept so ShowInfo can restore it.
    status_ = text;
    SetStatusText(status_);
}

// Menu and button close both use the base frame's close handler.
wxBEGIN_EVENT_TABLE(Panel3dResultsWindow, luvo::LuvoFrame)
    EVT_MENU(luvo::kIdMenuClose, luvo::LuvoFrame::OnClose)
    EVT_BUTTON(luvo::kIdButtonClose, luvo::LuvoFrame::OnClose)
wxEND_EVENT_TABLE()
