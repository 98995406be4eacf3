/*
 * The discretisation window of the 3D panel method collects chordwise and spanwise panel counts,
 * the iteration count, the wake choice, the clustering slider value and three result file names.
 * The shared layout builds its controls, and the constructor picks them out of the returned set by
 * position. PassChecks gates both ShowFlaps and OnStart. BuildWingModel builds a new model from
 * the open geometry window's inputs on every call. The global run flag Panel3dRunActive makes the
 * close command, the flap button and the start button do nothing while a run is active, and a run
 * closes the window through the callback it is handed.
 */
#include "panel3d/gui/Panel3dDiscretisationFrame.h"

#include <wx/filename.h>

#include <cmath>
#include <utility>

#include "common/core/NumberText.h"
#include "common/gui/DiscretisationLayout.h"
#include "common/gui/FileBoxes.h"
#include "common/gui/RangeCheckBox.h"
#include "common/gui/SingleWindow.h"
#include "common/gui/WxFileName.h"
#include "panel3d/core/Panel3dDiscretisation.h"
#include "panel3d/core/Panel3dFlowState.h"
#include "panel3d/core/Panel3dModel.h"
#include "panel3d/gui/Panel3dFlapFrame.h"
#include "panel3d/gui/Panel3dInputModule.h"
#include "panel3d/gui/Panel3dModule.h"
#include "panel3d/gui/Panel3dRunWindows.h"
#include "panel3d/gui/Panel3dWingSource.h"

namespace {

// The embedded "\n" set the line breaks of the info box; the text is shown unchanged by OnInfo.
const wxString kInfo =
    wxS("Mit Hilfe des Schiebereglers kann die \nNetzauflösung im Bereich der Vorderkante "
        "bzw. der Endkante \neingestellt werden.\n\nMit der Panelzahl in x-Richtung bzw. in "
        "y-Richtung wird die \nGesamtauflösung vorgegeben.\n\nnx: Zahl der Panels in "
        "Flugrichtung je Ober-/bzw. Unterseite\nny: Zahl der Panels in Spannweitenrichtung "
        "je Flügelhälfte\n\nGesamtzahl aller Panels = 4*nx*ny");

const wxString kStatus = wxS("Rechnung starten");

// Factory handed to the shared layout so it creates this module's clustering canvas, tied to the
// slider; the constructor's static_cast of controls.canvas to Panel3dClusteringCanvas is sound
// only because this factory made it.
luvo::ChordwiseSpacingCanvas* MakeCanvas(wxWindow* panel, wxSlider* slider, const wxPoint& at,
                                         const wxSize& size) {
    return new Panel3dClusteringCanvas(panel, slider, at, size);
}

}  // namespace

Panel3dDiscretisationFrame::Panel3dDiscretisationFrame(
    const wxString& title, const wxPoint& pos, const wxSize& size, long style,
    std::shared_ptr<Panel3dPolarEvaluator> evaluator)
    : luvo::LuvoFrame(title, pos, size, luvo::FileMenu::Close, 2, style),
      evaluator_(std::move(evaluator)) {
    // The panel must be fetched before BuildDiscretisationWindow, which places every control on
    // it.
    panel = GetPanel();
    SetStatusText(kStatus, 0);

    luvo::DiscretisationLayout layout;
    layout.sliderId = kIdSlider;
    layout.sliderTop = 70;
    layout.makeCanvas = MakeCanvas;
    // Order matters: the constructor reads controls.counts[0], [1] and [2] as chord panels
    // (default 30), span panels (default 15) and iterations (default 0, with a prompt text).
    layout.counts = {
        {wxS("Panelzahl in x-Richtung pro Flügelseite:"), wxS("30")},
        {wxS("Panelzahl in y-Richtung pro Halbspannweite:"), wxS("15")},
        {wxS("Anzahl der Iterationen:"), wxS("0"), wxS("Anzahl der Iterationen eingeben"), false},
    };
    layout.buttonRowText = wxS("Visualisierung des Klappenausschlages:");
    layout.buttonRowId = kIdShowFlaps;
    layout.buttonRowLabel = wxS("A&nzeigen");
    layout.wakeId = kIdWakeRadio;
    layout.wakeTop = 225;
    layout.firstFileId = kIdChoose3d;
    const luvo::DiscretisationControls controls = luvo::BuildDiscretisationWindow(panel, layout);

    spacingSlider = controls.slider;
    clusteringCanvas = static_cast<Panel3dClusteringCanvas*>(controls.canvas);
    chordPanelsField = controls.counts[0];
    spanPanelsField = controls.counts[1];
    iterationsField = controls.counts[2];
    showFlapsButton = controls.rowButton;
    wakeRadioBox = controls.wake;
    // The six members are filled in the order of controls.files, as button and label pairs for the
    // 3D, Cp and Ca result files; reordering either side swaps the file rows.
    luvo::Unpack(controls.files, choose3dButton, result3dFileLabel, chooseCpButton, cpFileLabel,
                 chooseCaButton, caFileLabel);
    startButton = controls.start;
    // Left of the start button, in the width the result rows leave free there.
    wakeSourceLabel = new wxStaticText(panel, wxID_ANY, wxEmptyString, wxPoint(20, 493),
                                       wxSize(145, -1), wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
    // The label is set once here, so it shows the wake values and mesh file current when the
    // window opens.
    ShowWakeSource();
}

// Puts a short wake source text into the narrow label and all values into its tooltip:
// "Startwerte" when no mesh file name is stored, otherwise the stored file's name, with its full
// line in the tooltip.
void Panel3dDiscretisationFrame::ShowWakeSource() {
    const wxString values = wxString::Format(
        wxS("%d Nachlaufreihen, Hinterkantenreihe %s der Tiefe, Nachlauflänge %s Spannweiten"),
        panel3d::Panel3dWakeRowCount,
        wxString::FromUTF8(luvo::FormatNumber("%g", panel3d::Panel3dTrailingEdgeWakeFactor)),
        wxString::FromUTF8(luvo::FormatNumber("%g", panel3d::Panel3dWakeLengthFactor)));
    const wxString& file = panel3d::Panel3dWakeFileName;
    if (file.empty()) {
        wakeSourceLabel->SetLabel(wxS("Nachlauf: Startwerte"));
        wakeSourceLabel->SetToolTip(wxS("Nachlauf dieser Rechnung: die Startwerte (") + values +
                                    wxS("). Eine Rechnung mit Netzdatei setzt deren Werte."));
    } else {
        wakeSourceLabel->SetLabel(wxS("Nachlauf wie ") + wxFileName(file).GetFullName());
        wakeSourceLabel->SetToolTip(wxS("Nachlauf dieser Rechnung: die Werte der zuletzt "
                                        "gerechneten Netzdatei ") +
                                    luvo::FileLine(file) + wxS(" (") + values + wxS(")."));
    }
}

void Panel3dDiscretisationFrame::CloseWindow() {
    // The flap view draws this window's model: it goes with it.
    Panel3dCloseFlapView();
    luvo::ReleaseIfHeld(panel3d::Panel3dDiscretisationWindow, this);
    Destroy();
}

// Returns false when the geometry window is gone or any range check fails; forRun selects the
// checks for a run rather than for the flap view.
bool Panel3dDiscretisationFrame::PassChecks(bool forRun) {
    // The geometry window closes this one with it; this only guards a stale pointer.
    const Panel3dWingSource* source = Panel3dWingSource::Open();
    if (source == nullptr) {
        luvo::ShowGeometryMissing(this);
        return false;
    }
    std::vector<luvo::RangeCheck> checks = Panel3dDiscretisationChecks(
        chordPanelsField->CheckValue(), spanPanelsField->CheckValue(), source->CheckedInputs(),
        panel3d::Panel3dCurrentFlowState.alphaStar, forRun);
    // A relaxed wake is solved only inside its relaxation steps.
    if (forRun && wakeMode == 1) {
        checks.push_back(luvo::IterationCountCheck(iterationsField->CheckValue()));
    }
    return luvo::PassRangeChecks(this, checks);
}

// Returns nullptr when the geometry window is gone, when the model cannot be created for these
// sizes, or when the wing grid fails; ShowFlaps reports every such null as lack of memory.
std::shared_ptr<Panel3dModel> Panel3dDiscretisationFrame::BuildWingModel() const {
    const Panel3dWingSource* source = Panel3dWingSource::Open();
    if (source == nullptr) return nullptr;
    // The typed counts are truncated, e.g. 30.9 gives 30 chordwise panels.
    const int n = static_cast<int>(std::trunc(ChordPanelsTyped()));
    const int m = static_cast<int>(std::trunc(SpanPanelsTyped()));
    std::shared_ptr<Panel3dModel> model = Panel3dModel::Create(panel3d::Panel3dModuleSizes(n, m));
    if (!model) return nullptr;
    Panel3dSetWingInputs(*model, source->Inputs(), spacingSlider->GetValue());
    if (!model->GenerateWingGrid()) return nullptr;
    return model;
}

// Hands a fresh model to the flap view after the non-run checks; returns false on a failed check
// or a model that could not be built.
bool Panel3dDiscretisationFrame::ShowFlaps() {
    if (!PassChecks(false)) return false;
    std::shared_ptr<Panel3dModel> model = BuildWingModel();
    if (!model) {
        luvo::ShowErrorBox(this,
                           wxS("Das Panelnetz konnte nicht erzeugt werden:\n\n"
                               "Für diese Panelzahlen ist nicht genügend Speicher frei.\n"),
                           wxS("Fehler!"));
        return false;
    }
    // The model is kept globally before the flap view gets it, so the view is not its only holder.
    panel3d::Panel3dKeepModel(model);
    Panel3dShowFlapView(model, evaluator_);
    return true;
}

// Unlike PassChecks, the wake mode here is read straight from the radio box; the file names are
// turned from their display labels into file system names.
Panel3dDiscretisationValues Panel3dDiscretisationFrame::RunValues() const {
    Panel3dDiscretisationValues values;
    values.chordPanels = ChordPanelsTyped();
    values.spanPanels = SpanPanelsTyped();
    values.iterationCount = iterationsField->Number();
    values.wakeMode = wakeRadioBox->GetSelection();
    values.clustering = spacingSlider->GetValue();
    values.result3dFileName = luvo::FileSystemName(result3dFileLabel->GetLabel());
    values.resultCpFileName = luvo::FileSystemName(cpFileLabel->GetLabel());
    values.resultCaFileName = luvo::FileSystemName(caFileLabel->GetLabel());
    return values;
}

void Panel3dDiscretisationFrame::OnClose(wxCloseEvent& event) {
    // A run closes the window itself when it ends.
    if (!Panel3dRefuseCloseDuringRun(event)) CloseWindow();
}

// The close command is ignored while a run is active; the run closes the window when it ends.
void Panel3dDiscretisationFrame::OnCloseCommand(wxCommandEvent&) {
    if (!panel3d::Panel3dRunActive) CloseWindow();
}

void Panel3dDiscretisationFrame::OnInfo(wxCommandEvent&) {
    luvo::ShowDiscretisationInfo(this, kInfo);
}

// The canvas was built with the slider and draws from its current value, so a redraw is all a move
// needs.
void Panel3dDiscretisationFrame::OnSlider(wxCommandEvent&) { clusteringCanvas->Redraw(); }

void Panel3dDiscretisationFrame::OnShowFlaps(wxCommandEvent&) {
    // The pause of a run dispatches events: no new model while one is being solved.
    if (!panel3d::Panel3dRunActive) ShowFlaps();
}

// Stores the choice for PassChecks and lets the shared helper adjust the iteration field for it.
void Panel3dDiscretisationFrame::OnWakeRadioBox(wxCommandEvent&) {
    wakeMode = wakeRadioBox->GetSelection();
    luvo::ApplyWakeChoice(wakeMode, iterationsField);
}

void Panel3dDiscretisationFrame::OnChoose3dFile(wxCommandEvent&) {
    luvo::ChooseResultFile(this, result3dFileLabel, luvo::ResultFileKind::Wing3d);
}

void Panel3dDiscretisationFrame::OnChooseCpFile(wxCommandEvent&) {
    luvo::ChooseResultFile(this, cpFileLabel, luvo::ResultFileKind::CpOverX);
}

void Panel3dDiscretisationFrame::OnChooseCaFile(wxCommandEvent&) {
    luvo::ChooseResultFile(this, caFileLabel, luvo::ResultFileKind::CaOverY);
}

// The run flag is checked first, so a second start during a run's event dispatch does nothing; the
// lambda closes this window once the run ends.
void Panel3dDiscretisationFrame::OnStart(wxCommandEvent&) {
    if (panel3d::Panel3dRunActive) return;
    if (!PassChecks(true)) return;
    Panel3dRunInteractive(*this, RunValues(), evaluator_, [this] { CloseWindow(); });
}

// Each control id set in the layout in the constructor maps to its handler here; the start button
// uses the shared luvo id rather than one of this frame's.
wxBEGIN_EVENT_TABLE(Panel3dDiscretisationFrame, luvo::LuvoFrame)
    EVT_MENU(luvo::kIdMenuClose, Panel3dDiscretisationFrame::OnCloseCommand)
    EVT_MENU(luvo::kIdMenuInfo, Panel3dDiscretisationFrame::OnInfo)
    EVT_SLIDER(Panel3dDiscretisationFrame::kIdSlider, Panel3dDiscretisationFrame::OnSlider)
    EVT_BUTTON(Panel3dDiscretisationFrame::kIdShowFlaps, Panel3dDiscretisationFrame::OnShowFlaps)
    EVT_BUTTON(Panel3dDiscretisationFrame::kIdChoose3d, Panel3dDiscretisationFrame::OnChoose3dFile)
    EVT_BUTTON(Panel3dDiscretisationFrame::kIdChooseCp, Panel3dDiscretisationFrame::OnChooseCpFile)
    EVT_BUTTON(Panel3dDiscretisationFrame::kIdChooseCa, Panel3dDiscretisationFrame::OnChooseCaFile)
    EVT_RADIOBOX(Panel3dDiscretisationFrame::kIdWakeRadio,
                 Panel3dDiscretisationFrame::OnWakeRadioBox)
    EVT_BUTTON(luvo::kIdButtonStart, Panel3dDiscretisationFrame::OnStart)
    EVT_CLOSE(Panel3dDiscretisationFrame::OnClose)
wxEND_EVENT_TABLE()

bool panel3d::Panel3dDiscretisationOpen() {
    // True only while the global window pointer names a window that is still live; CloseWindow
    // releases it before Destroy.
    return luvo::IsLiveWindow(panel3d::Panel3dDiscretisationWindow);
}
