/*
 * The interactive route's discretisation window holds the vortex counts, the spacing slider with
 * its canvas, the wake choice and the three result-file rows. A shared layout builds these
 * controls, and the constructor stores them by their order in the layout. Start checks the
 * window's own fields first, then checks the geometry window again, and only then calls Run. While
 * vlm::VlmRunActive is set, closes that can be refused are vetoed and the menu close does nothing.
 */
#include "vlm/gui/VlmDiscretisationFrame.h"

#include <cmath>

#include "common/gui/DiscretisationLayout.h"
#include "common/gui/RangeCheckBox.h"
#include "common/gui/SingleWindow.h"
#include "vlm/core/VlmInputChecks.h"
#include "vlm/gui/VlmModule.h"
#include "vlm/gui/VlmWingSource.h"

namespace {

const wxString kInfo =
    wxS("Mit Hilfe des Schiebereglers kann die \nNetzauflösung im Bereich der Vorderkante "
        "bzw. der Endkante \neingestellt werden.\n\nMit der Wirbelzahl in x-Richtung bzw. in "
        "y-Richtung wird die \nGesamtauflösung vorgegeben.\n\nnx: Zahl der Wirbel in "
        "Flugrichtung\nny: Zahl der Wirbel in Spannweitenrichtung je Flügelhälfte\n\n"
        "Gesamtzahl aller Wirbel = 2*nx*ny");

const wxString kStatus = wxS("Rechnung starten");

// The shared layout calls this factory, so the canvas it creates is always a
// VlmDistributionCanvas; the static_cast below relies on that.
luvo::ChordwiseSpacingCanvas* MakeCanvas(wxWindow* panel, wxSlider* slider, const wxPoint& at,
                                         const wxSize& size) {
    return new VlmDistributionCanvas(panel, slider, at, size);
}

}  // namespace

VlmDiscretisationFrame::VlmDiscretisationFrame(const wxString& title, const wxPoint& pos,
                                               const wxSize& size, long style)
    : luvo::LuvoFrame(title, pos, size, luvo::FileMenu::Close, 2, style) {
    panel = GetPanel();
    SetStatusText(kStatus, 0);

    luvo::DiscretisationLayout layout;
    layout.sliderId = kIdSlider;
    layout.sliderTop = 90;
    layout.makeCanvas = MakeCanvas;
    // The order of these rows fixes the indices of controls.counts read below; the defaults are
    // 30, 15, 21 and 0.
    layout.counts = {
        {wxS("Wirbelzahl in x-Richtung:"), wxS("30")},
        {wxS("Wirbelzahl in y-Richtung pro Halbspannweite:"), wxS("15")},
        {wxS("Anzahl an Birnbaumkoeffizienten:"), wxS("21")},
        {wxS("Anzahl der Iterationen:"), wxS("0"), wxS("Anzahl der Iterationen eingeben"), false},
    };
    layout.wakeId = kIdWakeRadio;
    layout.wakeTop = 240;
    layout.firstFileId = kIdChoose3d;
    layout.fileRowDrop = 1;
    const luvo::DiscretisationControls controls = luvo::BuildDiscretisationWindow(panel, layout);

    distributionSlider = controls.slider;
    distributionCanvas = static_cast<VlmDistributionCanvas*>(controls.canvas);
    chordwiseCountField = controls.counts[0];
    spanwiseCountField = controls.counts[1];
    birnbaumCountField = controls.counts[2];
    iterationsField = controls.counts[3];
    wakeRadioBox = controls.wake;
    // The unpacked order 3d, Cp, Ca must match the order of the file rows the layout builds from
    // firstFileId.
    luvo::Unpack(controls.files, choose3dButton, result3dFileLabel, chooseCpButton, cpFileLabel,
                 chooseCaButton, caFileLabel);
    startButton = controls.start;
}

void VlmDiscretisationFrame::CloseWindow() {
    // The module's pointer is cleared only while it still refers to this window, before the window
    // is destroyed.
    luvo::ReleaseIfHeld(vlm::VlmDiscretisationWindow, this);
    Destroy();
}

void VlmDiscretisationFrame::OnClose(wxCloseEvent& event) {
    // A close that cannot be vetoed goes ahead even during a run; Run then finds no geometry
    // source or stops.
    if (vlm::VlmRunActive && event.CanVeto()) {
        event.Veto();
        return;
    }
    CloseWindow();
}

void VlmDiscretisationFrame::OnCloseCommand(wxCommandEvent&) {
    // The menu close is ignored during a run, just as a vetoable window close is.
    if (!vlm::VlmRunActive) CloseWindow();
}

void VlmDiscretisationFrame::OnInfo(wxCommandEvent&) { luvo::ShowDiscretisationInfo(this, kInfo); }

void VlmDiscretisationFrame::OnSlider(wxCommandEvent&) { distributionCanvas->Redraw(); }

void VlmDiscretisationFrame::OnWakeRadioBox(wxCommandEvent&) {
    luvo::ApplyWakeChoice(wakeRadioBox->GetSelection(), iterationsField);
}

void VlmDiscretisationFrame::OnChoose3dFile(wxCommandEvent&) {
    luvo::ChooseResultFile(this, result3dFileLabel, luvo::ResultFileKind::Wing3d);
}

void VlmDiscretisationFrame::OnChooseCpFile(wxCommandEvent&) {
    luvo::ChooseResultFile(this, cpFileLabel, luvo::ResultFileKind::CpOverX);
}

void VlmDiscretisationFrame::OnChooseCaFile(wxCommandEvent&) {
    luvo::ChooseResultFile(this, caFileLabel, luvo::ResultFileKind::CaOverY);
}

// The vortex counts and the Birnbaum count are always checked; the iteration count only for a
// relaxed wake. The geometry window's checks come after these, and the first refusal returns
// false.
bool VlmDiscretisationFrame::PassStartChecks() {
    std::vector<luvo::RangeCheck> checks =
        VlmLatticeCountChecks(chordwiseCountField->CheckValue(), spanwiseCountField->CheckValue());
    // Truncated like Run's conversion, so 20.7 is checked as 20, the value that is used.
    checks.push_back(luvo::BirnbaumCountCheck(std::trunc(birnbaumCountField->CheckValue())));
    // A relaxed wake without iterations would report circulations that were never computed.
    if (wakeRadioBox->GetSelection() == 1) {
        checks.push_back(luvo::IterationCountCheck(std::trunc(iterationsField->CheckValue())));
    }
    if (!luvo::PassRangeChecks(this, checks)) return false;
    // The wing comes from the geometry window as it stands now, checked again: its fields may
    // have changed since "&Weiter".
    const VlmWingSource* wing = VlmWingSource::Open();
    // With the geometry window closed there is no wing to run, so the user is told and the start
    // stops.
    if (wing == nullptr) {
        luvo::ShowGeometryMissing(this);
        return false;
    }
    return wing->PassChecks(this);
}

void VlmDiscretisationFrame::OnStart(wxCommandEvent&) {
    // A start while a run is under way (its pause dispatches events) does nothing.
    if (vlm::VlmRunActive) return;
    if (!PassStartChecks()) return;
    Run();
}

wxBEGIN_EVENT_TABLE(VlmDiscretisationFrame, luvo::LuvoFrame)
    EVT_MENU(luvo::kIdMenuClose, VlmDiscretisationFrame::OnCloseCommand)
    EVT_MENU(luvo::kIdMenuInfo, VlmDiscretisationFrame::OnInfo)
    EVT_SLIDER(VlmDiscretisationFrame::kIdSlider, VlmDiscretisationFrame::OnSlider)
    EVT_BUTTON(luvo::kIdButtonStart, VlmDiscretisationFrame::OnStart)
    EVT_BUTTON(VlmDiscretisationFrame::kIdChoose3d, VlmDiscretisationFrame::OnChoose3dFile)
    EVT_BUTTON(VlmDiscretisationFrame::kIdChooseCp, VlmDiscretisationFrame::OnChooseCpFile)
    EVT_BUTTON(VlmDiscretisationFrame::kIdChooseCa, VlmDiscretisationFrame::OnChooseCaFile)
    EVT_RADIOBOX(VlmDiscretisationFrame::kIdWakeRadio, VlmDiscretisationFrame::OnWakeRadioBox)
    EVT_CLOSE(VlmDiscretisationFrame::OnClose)
wxEND_EVENT_TABLE()

bool vlm::VlmDiscretisationOpen() { return luvo::IsLiveWindow(vlm::VlmDiscretisationWindow); }
