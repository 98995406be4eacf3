/*
 * Builds and runs the contour design window: an upper and a lower contour, each with a
 * support-point count, a linear or spline mode and two end curvatures, plus the shared flow
 * inputs, result rows, display options and two plots. The constructor either reads the contour
 * from a coordinate file or the settings from a configuration file. It builds the controls in a
 * fixed order and then marks the window built, after which IsLive lets the handlers act.
 * Recalculate reads the controls into the shared profile, computes it, and refreshes the results
 * and both canvases. The window counts as current only while g_contourFrame holds it and no parts
 * window is open.
 */
#include "supersonic/gui/SupersonicContourFrame.h"

#include <wx/button.h>
#include <wx/statbox.h>

#include "common/gui/SingleWindow.h"
#include "common/gui/WxFileName.h"
#include "supersonic/gui/SupersonicCanvases.h"
#include "supersonic/gui/SupersonicControls.h"
#include "supersonic/gui/SupersonicModule.h"

namespace {

// Ids of the two buttons; the menu entries use luvo's own ids instead.
enum { kIdClose = 3, kIdSave = 5 };

wxString Text(const std::string& s) { return wxString::FromUTF8(s); }

}  // namespace

wxBEGIN_EVENT_TABLE(SupersonicContourFrame, luvo::LuvoFrame)
    EVT_MENU(luvo::kIdMenuClose, SupersonicContourFrame::OnClose)
    EVT_MENU(luvo::kIdMenuInfo, SupersonicContourFrame::OnInfo)
    EVT_BUTTON(kIdClose, SupersonicContourFrame::OnClose)
    EVT_CLOSE(SupersonicContourFrame::OnCloseRequest)
    EVT_BUTTON(kIdSave, SupersonicContourFrame::OnSave)
wxEND_EVENT_TABLE()

SupersonicContourFrame::SupersonicContourFrame(const wxString& title, const wxPoint& pos,
                                               const wxSize& size, long style,
                                               const wxString& fileName)
    : SupersonicDesignFrame(title, pos, size, style, SupersonicWindow::Contour) {
    // Cleared first. A note queued by StartSettings through CallAfter is set after this
    // constructor returns, so it is not lost here.
    SetStatusText(wxEmptyString, 0);
    SupersonicContour contour;
    // Only a nonempty name whose open type is Coordinates is read as a contour. Any other name
    // goes to StartSettings as a configuration file.
    const bool coordinates =
        !fileName.empty() &&
        SupersonicOpenFileType(std::string(fileName.utf8_str())) == SupersonicFileType::Coordinates;
    if (coordinates) {
        // The reader's reason is kept in unreadableReason_ for the later report box.
        fileContour_ =
            ReadSupersonicContourFile(luvo::FileSystemName(fileName), contour, &unreadableReason_);
        // A file that holds no contour opens the defaults, and says so.
        if (!fileContour_) unreadableFile_ = fileName;
    }
    // A coordinate file gives the contour; the other inputs keep their defaults.
    const SupersonicSettings s = StartSettings(coordinates ? wxString() : fileName);
    // The profile starts from the settings and, if the file was read, from its contour. The
    // module's g_profile points at it until Detach clears it.
    profile_ = std::make_unique<SupersonicProfile>(
        SupersonicStartProfile(window_, s, fileContour_ ? &contour : nullptr));
    supersonic::g_profile = profile_.get();

    contourCanvas = new SupersonicContourCanvas(panel, wxPoint(10, 10), wxSize(480, 200));
    pressureCanvas = new SupersonicPressureCanvas(panel, wxPoint(10, 230), wxSize(480, 200));
    CreateFlowFields(500, 0, 515, 680, 715, 20, s);
    // The order of pairs_ matters: index 0 is the upper side and part1, index 1 the lower side and
    // part2. ReadInputs and CurrentSettings index it that way.
    pairs_.push_back(CreateSide(wxS("Oberseite"), 100, s.part1, upperCountField, upperLinearRadio,
                                upperSplineRadio));
    // The curvature fields are also kept in named members so that FieldForKey can map
    // configuration keys to them.
    upperCurvatureStartField = pairs_.back().start;
    upperCurvatureEndField = pairs_.back().end;
    pairs_.push_back(CreateSide(wxS("Unterseite"), 240, s.part2, lowerCountField, lowerLinearRadio,
                                lowerSplineRadio));
    lowerCurvatureStartField = pairs_.back().start;
    lowerCurvatureEndField = pairs_.back().end;
    CreateResultRows(500, 380, 220, 680, 730, 770, false);
    CreateOptions(450, 80, 472, 473, 498, 498);
    CreateWarning(wxPoint(30, 545));
    new wxButton(panel, kIdClose, wxS("&Schließen"), wxPoint(400, 543));
    new wxButton(panel, kIdSave, wxS("S&peichern"), wxPoint(300, 543));

    // A contour read from a file fixes its points, so the count, mode and curvature controls of
    // both sides are disabled; the flow fields stay editable.
    if (fileContour_) {
        for (wxWindow* control :
             std::initializer_list<wxWindow*>{upperCountField, lowerCountField}) {
            control->Disable();
        }
        for (const SupersonicModePair& pair : pairs_) {
            for (wxWindow* control :
                 std::initializer_list<wxWindow*>{pair.linear, pair.spline, pair.start, pair.end}) {
                control->Disable();
            }
        }
    }
    // IsLive is false until this call, so events raised while the controls were being made do no
    // work.
    MarkBuilt();
}

// Every position is relative to top, so the two sides differ only by top (100 and 240). The radio
// type is left to the template argument.
template <class Radio>
SupersonicModePair SupersonicContourFrame::CreateSide(const wxString& title, int top,
                                                      const SupersonicSide& side,
                                                      SupersonicCountField*& count, Radio*& linear,
                                                      Radio*& spline) {
    new wxStaticBox(panel, wxID_ANY, title, wxPoint(500, top), wxSize(300, 130));
    new wxStaticText(panel, wxID_ANY, wxS("Anzahl der Stützpunkte:"), wxPoint(515, top + 20));
    count = new SupersonicCountField(panel, Text(side.countText), wxPoint(700, top + 17),
                                     wxSize(50, -1));
    new wxStaticBox(panel, wxID_ANY, wxS("Zeichenmodus"), wxPoint(510, top + 40), wxSize(280, 80));
    linear = new Radio(panel, wxS("Linear"), wxPoint(530, top + 60), wxRB_GROUP);
    spline = new Radio(panel, wxS("Spline"), wxPoint(600, top + 60), 0);
    new wxStaticText(panel, wxID_ANY, wxS("Krümmungen:"), wxPoint(530, top + 90));
    new wxStaticText(panel, wxID_ANY, wxS("x/t=0:"), wxPoint(615, top + 90));
    auto* start = new SupersonicValueField(panel, Text(side.curvatureStartText),
                                           wxPoint(650, top + 87), wxSize(30, -1));
    new wxStaticText(panel, wxID_ANY, wxS("x/t=1:"), wxPoint(705, top + 90));
    auto* end = new SupersonicValueField(panel, Text(side.curvatureEndText), wxPoint(740, top + 87),
                                         wxSize(30, -1));
    // The stored mode sets the radios. The curvature fields are enabled only in spline mode, the
    // same rule SwitchMode keeps later.
    linear->SetValue(!side.spline);
    spline->SetValue(side.spline);
    start->Enable(side.spline);
    end->Enable(side.spline);
    return {linear, spline, start, end};
}

void SupersonicContourFrame::ReadInputs() {
    if (!IsLive()) return;
    SupersonicProfile& p = Profile();
    SupersonicCurve* sides[2] = {&p.part1, &p.part2};
    SupersonicCountField* counts[2] = {upperCountField, lowerCountField};
    for (int i = 0; i < 2; ++i) {
        SupersonicCurve& side = *sides[i];
        // A side without its rebuild flag keeps its values, and its fields are not read. The count
        // passes through SupportCount, so a field holding 7 gives 4.
        if (!side.rebuild) continue;
        side.endCurvature0 = pairs_[i].start->Number();
        side.endCurvature1 = pairs_[i].end->Number();
        side.supportCount = SupportCount(counts[i]);
        side.curved = pairs_[i].spline->GetValue();
    }
}

bool SupersonicContourFrame::IsCurrent() const {
    return !supersonic::g_partsFrameOpen() && supersonic::g_contourFrame.get() == this;
}

// The redraw scope is ignored: every call reads, computes and redraws both canvases.
void SupersonicContourFrame::Recalculate(SupersonicRedraw) {
    if (!IsLive()) return;
    ReadInputs();
    Profile().Compute();
    ShowResults();
    RedrawCanvas(contourCanvas);
    RedrawCanvas(pressureCanvas);
}

// Used by ReportRefusedText. The flow keys are handled there before this is asked; any other
// unknown key gives nullptr.
luvo::NumericField* SupersonicContourFrame::FieldForKey(const std::string& key) {
    if (key == "anzahl_os") return upperCountField;
    if (key == "anzahl_us") return lowerCountField;
    if (key == "k_x0_o") return upperCurvatureStartField;
    if (key == "k_x1_o") return upperCurvatureEndField;
    if (key == "k_x0_u") return lowerCurvatureStartField;
    if (key == "k_x1_u") return lowerCurvatureEndField;
    return nullptr;
}

SupersonicSettings SupersonicContourFrame::CurrentSettings() const {
    SupersonicSettings s = FlowSettings();
    // pairs_[0] and pairs_[1] belong to the upper and lower side, in the order the constructor
    // created them.
    FillSide(s.part1, profile_->part1, upperCountField, &pairs_[0]);
    FillSide(s.part2, profile_->part2, lowerCountField, &pairs_[1]);
    return s;
}

void SupersonicContourFrame::OnClose(wxCommandEvent&) {
    if (!IsLive()) return;
    // The module's hold is released before closing, so g_contourFrameOpen and IsCurrent report
    // false from then on.
    supersonic::g_contourFrame.Release();
    CloseWindow();
}

void SupersonicContourFrame::OnCloseRequest(wxCloseEvent&) {
    // A close request can arrive when the module holds another frame, so the hold is released only
    // if it is this one. The request is never vetoed: the window always closes.
    luvo::ReleaseIfHeld(supersonic::g_contourFrame, this);
    CloseWindow();
}

void SupersonicContourFrame::OnInfo(wxCommandEvent&) {
    SetStatus(wxS("Gewählt: Info"));
    luvo::ShowInfoBox(
        this,
        wxS("Für die Ober- und Unterseite können jeweils die Stützpunktanzahl angegeben\n"
            "werden und die Punkte im Profilkonturbild verschoben werden. Bei der Art der\n"
            "Verbindung kann zwischen Linien und einer stetigen Splinekontur gewählt werden.\n"
            "Zusätzlich steht bei der Splinekontur noch die Vorgabe der Krümmung in der\n"
            "Profilvorder- und Hinterkante zur Verfügung.\n\n"
            "Es werden die Widerstands- und Auftriebsbeiwerte sowohl für die linearisierte,\n"
            "als auch für die Stoß-Expansions-Theorie ausgegeben. Die Druckverteilung wird\n"
            "graphisch angezeigt und es besteht die Möglichkeit, einzelne Graphen ein und aus\n"
            "zublenden."),
        wxS("Info Überschallberechnung"));
}

void SupersonicContourFrame::OnSave(wxCommandEvent&) {
    // Save picks the kind of file from the extension of the chosen name, not from the filter.
    Save(
        wxS("Konfiguration (*.cfg)|*.cfg|Ergebnis (*.dat)|*.dat|Profilkoordianten "
            "(*.pol)|*.pol"));
}

bool supersonic::g_contourFrameOpen() { return luvo::IsLiveWindow(supersonic::g_contourFrame); }
