// "Diskretisierung" of both 3D methods, one suite over the methods that build it with the shared
// layout: the controls they share and their defaults, the slider's texts, the wake choice and the
// info box, the three file choosers, and closing it while the geometry window stays.

#include <wx/app.h>
#include <wx/radiobox.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/statusbr.h>
#include <wx/weakref.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "panel3d/gui/Panel3dDiscretisationFrame.h"
#include "panel3d/gui/Panel3dGeometryFrame.h"
#include "panel3d/gui/Panel3dModule.h"
#include "tests/panel3d/gui/Panel3dInputWindows.h"
#include "tests/support/TempDir.h"
#include "tests/vlm/gui/VlmWindowFixture.h"

namespace {

using namespace luvo::test;

// The shared controls of one method's window, as its geometry window's "&Weiter" opens it.
struct DiscretisationView {
    wxFrame* frame = nullptr;
    wxButton* next = nullptr;  // "&Weiter" of the geometry window
    wxSlider* slider = nullptr;
    wxWindow* canvas = nullptr;
    wxTextCtrl* iterations = nullptr;
    wxRadioBox* wake = nullptr;
    wxButton* choose[3] = {};
    wxStaticText* labels[3] = {};
    wxButton* start = nullptr;
};

struct DiscretisationRoute {
    const char* id;
    std::function<void()> reset;  // the method's module as at program start
    std::function<DiscretisationView()> open;
    std::function<bool()> discretisationOpen;
    std::function<bool()> geometryOpen;
    std::function<wxFrame*()> discretisationWindow;
    std::vector<const wchar_t*> countTexts;  // the texts of the count rows
    size_t buttons;                          // every button of the window
    wxString infoText;
};

// Lets gtest print a parameter as its id alone in failure messages and test listings, instead of
// dumping the struct's bytes.
void PrintTo(const DiscretisationRoute& route, std::ostream* os) { *os << route.id; }

// Each window on the way (method window 4, geometry, discretisation) is checked before it is used.
// If one does not appear, the all-null view comes back, and SetUp's assertion on frame stops the
// test instead of a null dereference.
DiscretisationView VlmView() {
    auto* method = dynamic_cast<VlmMethodFrame*>(OpenMethodWindow(4));
    DiscretisationView v;
    if (method == nullptr) return v;
    // Task option 1 is the choice that leads to the geometry window whose "&Weiter" opens the
    // discretisation window.
    SelectRadio(method->taskRadio, 1);
    Click(method->okButton);
    VlmGeometryFrame* g = vlm::VlmGeometryWindow;
    if (g == nullptr) return v;
    Click(g->nextButton);
    VlmDiscretisationFrame* d = vlm::VlmDiscretisationWindow;
    if (d == nullptr) return v;
    // The braces follow DiscretisationView's field order, so reordering those fields silently
    // swaps controls here and in PanelView.
    v = {d,
         g->nextButton,
         d->distributionSlider,
         d->distributionCanvas,
         d->iterationsField,
         d->wakeRadioBox,
         {d->choose3dButton, d->chooseCpButton, d->chooseCaButton},
         {d->result3dFileLabel, d->cpFileLabel, d->caFileLabel},
         d->startButton};
    return v;
}

DiscretisationView PanelView() {
    panel3d::Panel3dCurrentFlowState.alphaStar = 2.5;
    // Unlike the VLM route, the geometry frame is built directly and stored in the module's global
    // before "&Weiter" is clicked.
    auto* g = new Panel3dGeometryFrame(wxS("Interaktives Erstellen einer Flügelkonfiguration"),
                                       wxDefaultPosition, wxSize(760, 730));
    panel3d::Panel3dGeometryWindow = g;
    g->Show(true);
    Click(g->nextButton);
    Panel3dDiscretisationFrame* d = panel3d::Panel3dDiscretisationWindow;
    DiscretisationView v;
    if (d == nullptr) return v;
    v = {d,
         g->nextButton,
         d->spacingSlider,
         d->clusteringCanvas,
         d->iterationsField,
         d->wakeRadioBox,
         {d->choose3dButton, d->chooseCpButton, d->chooseCaButton},
         {d->result3dFileLabel, d->cpFileLabel, d->caFileLabel},
         d->startButton};
    return v;
}

// Two routes, VLM first. Their ids become the test-name suffixes through RouteName.
std::vector<DiscretisationRoute> Routes() {
    DiscretisationRoute vlm;
    vlm.id = "Vlm";
    vlm.reset = vlm_test::ResetModule;
    vlm.open = VlmView;
    vlm.discretisationOpen = [] { return vlm::VlmDiscretisationOpen(); };
    vlm.geometryOpen = [] { return vlm::VlmGeometryOpen(); };
    // Reads the module's global at call time, so after a reopen it yields the new frame, not the
    // one held in the view.
    vlm.discretisationWindow = []() -> wxFrame* { return vlm::VlmDiscretisationWindow; };
    vlm.countTexts = {L"Wirbelzahl in x-Richtung:", L"Wirbelzahl in y-Richtung pro Halbspannweite:",
                      L"Anzahl an Birnbaumkoeffizienten:", L"Anzahl der Iterationen:"};
    // Compared with the count of every wxButton in the frame, so a button added to the window must
    // be counted here.
    vlm.buttons = 4;
    // Compared exactly with the info box's message, line breaks included; the two methods differ
    // in wording and in the total (2*nx*ny vs 4*nx*ny).
    vlm.infoText =
        wxS("Mit Hilfe des Schiebereglers kann die \nNetzauflösung im Bereich der Vorderkante "
            "bzw. der Endkante \neingestellt werden.\n\nMit der Wirbelzahl in x-Richtung bzw. in "
            "y-Richtung wird die \nGesamtauflösung vorgegeben.\n\nnx: Zahl der Wirbel in "
            "Flugrichtung\nny: Zahl der Wirbel in Spannweitenrichtung je Flügelhälfte\n\n"
            "Gesamtzahl aller Wirbel = 2*nx*ny");

    DiscretisationRoute panel;
    panel.id = "Panel3d";
    panel.reset = panel3d_test::ResetInputModule;
    panel.open = PanelView;
    panel.discretisationOpen = [] { return panel3d::Panel3dDiscretisationOpen(); };
    panel.geometryOpen = [] { return panel3d::Panel3dGeometryOpen(); };
    panel.discretisationWindow = []() -> wxFrame* { return panel3d::Panel3dDiscretisationWindow; };
    panel.countTexts = {L"Panelzahl in x-Richtung pro Flügelseite:",
                        L"Panelzahl in y-Richtung pro Halbspannweite:", L"Anzahl der Iterationen:",
                        L"Visualisierung des Klappenausschlages:"};
    panel.buttons = 5;
    panel.infoText =
        wxS("Mit Hilfe des Schiebereglers kann die \nNetzauflösung im Bereich der "
            "Vorderkante bzw. der Endkante \neingestellt werden.\n\nMit der Panelzahl in "
            "x-Richtung bzw. in y-Richtung wird die \nGesamtauflösung vorgegeben.\n\nnx: "
            "Zahl der Panels in Flugrichtung je Ober-/bzw. Unterseite\nny: Zahl der Panels "
            "in Spannweitenrichtung je Flügelhälfte\n\nGesamtzahl aller Panels = 4*nx*ny");
    return {vlm, panel};
}

class DiscretisationWindow : public GuiTest,
                             public ::testing::WithParamInterface<DiscretisationRoute> {
  protected:
    // The module is reset and the shared evaluator installed before the window opens, so the
    // window shows its defaults. An assertion failure here ends SetUp and gtest skips the test
    // body.
    void SetUp() override {
        GuiTest::SetUp();
        GetParam().reset();
        panel3d::Panel3dSharedEvaluator = std::make_shared<Panel3dPolarEvaluator>();
        v = GetParam().open();
        ASSERT_NE(v.frame, nullptr);
        Pump(100);
    }
    // Resetting again after the base teardown leaves the module fresh for the next parameter's
    // run.
    void TearDown() override {
        GuiTest::TearDown();
        GetParam().reset();
        panel3d::Panel3dSharedEvaluator.reset();
    }
    // wxWidgets destroys closed top-level frames during idle processing. The repeated rounds let a
    // closed frame actually go away before its weak reference is checked.
    static void Settle() {
        for (int i = 0; i < 5; ++i) wxTheApp->ProcessIdle();
    }
    // Field 0 is the message field; SharedControlsAndDefaults expects the bar to have two fields.
    wxString Status() const { return v.frame->GetStatusBar()->GetStatusText(0); }
    DiscretisationView v;
};

TEST_P(DiscretisationWindow, SharedControlsAndDefaults) {
    const DiscretisationRoute& route = GetParam();
    EXPECT_EQ(v.frame->GetStatusBar()->GetFieldsCount(), 2);
    EXPECT_EQ(Status(), wxS("Rechnung starten"));
    const std::vector<wxString> texts = StaticTexts(v.frame);
    std::vector<const wchar_t*> expected = {L"1:     vorne fein, hinten fein",
                                            L"100: vorne fein, hinten grob"};
    // The route's count texts are appended to the two slider end texts. Each text only has to be
    // present somewhere in the window; order and position are not checked.
    expected.insert(expected.end(), route.countTexts.begin(), route.countTexts.end());
    for (const wchar_t* t : expected) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), wxString(t)), texts.end()) << t;
    }
    const std::vector<wxStaticBox*> boxes = FindAll<wxStaticBox>(v.frame);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front()->GetLabel(), wxS("Verteilung der Stützststellen in Tiefenrichtung:"));
    // Default 4 within the range 1 to 100, the ends the two explaining texts describe.
    EXPECT_EQ(v.slider->GetValue(), 4);
    EXPECT_EQ(v.slider->GetMin(), 1);
    EXPECT_EQ(v.slider->GetMax(), 100);
    EXPECT_EQ(v.canvas->GetToolTipText(), wxS("Verteilung der Stützstellen in Tiefenrichtung:"));
    EXPECT_EQ(v.iterations->GetValue(), wxS("0"));
    // With wake option 0 the iteration count is fixed at 0 and cannot be edited.
    EXPECT_FALSE(v.iterations->IsEnabled());
    EXPECT_EQ(v.wake->GetSelection(), 0);
    const wchar_t* names[] = {L"3D.dat", L"cp-x.dat", L"ca-y.dat"};
    // Index k pairs each label with choose[k]: 3D, cp and ca in that order.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(v.labels[k]->GetLabel(), wxString(names[k]));
    EXPECT_EQ(v.start->GetLabel(), wxS("Starte&n"));
    // No cancel button: the menu and the title bar close the window.
    EXPECT_EQ(FindAll<wxButton>(v.frame).size(), route.buttons);
}

// The slider's range labels "1" and "100" keep clear of the two texts that explain its ends.
TEST_P(DiscretisationWindow, SliderKeepsClearOfItsTexts) {
    wxStaticBox* box = FindBox(v.frame, wxS("Verteilung der Stützststellen in Tiefenrichtung:"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(CrowdingInBox(box), std::vector<std::string>());
}

// Option 1 proposes 8 iterations and enables the field. Going back to 0 drops the typed 12, writes
// 0 and disables the field again.
TEST_P(DiscretisationWindow, WakeChoiceAndInfo) {
    SelectRadio(v.wake, 1);
    EXPECT_EQ(v.iterations->GetValue(), wxS("8"));
    EXPECT_TRUE(v.iterations->IsEnabled());
    SetText(v.iterations, wxS("12"));
    SelectRadio(v.wake, 0);
    EXPECT_EQ(v.iterations->GetValue(), wxS("0"));
    EXPECT_FALSE(v.iterations->IsEnabled());

    ShownBox seen;
    wxString statusWhileOpen;
    // The expectation records the box and the status text while the box is shown. Afterwards the
    // status must be back to "Rechnung starten".
    wxTEST_DIALOG(SendMenu(v.frame, luvo::kIdMenuInfo),
                  ExpectBoxNotingStatus(&seen, &statusWhileOpen, v.frame));
    EXPECT_EQ(seen.caption, wxS("Info Eingabe der Diskretisierungsparameter"));
    EXPECT_EQ(seen.message, GetParam().infoText);
    EXPECT_TRUE(seen.HasIcon(wxICON_INFORMATION));
    EXPECT_EQ(statusWhileOpen, wxS("Info"));
    EXPECT_EQ(Status(), wxS("Rechnung starten"));
}

TEST_P(DiscretisationWindow, FileChoosersPutTheChosenPathIntoTheirLabel) {
    const struct {
        const wchar_t* proposed;
        const char* file;
    } rows[] = {{L"3D.dat", "flügel-3d.dat"}, {L"cp-x.dat", "cp.dat"}, {L"ca-y.dat", "ca.dat"}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // These are save dialogs, so the chosen file need not exist beforehand.
        const wxString path = wxString::FromUTF8(dir().file(rows[k].file));
        ShownFileDialog shown;
        wxTEST_DIALOG(Click(v.choose[k]), ExpectFile(path, wxID_OK, &shown));
        EXPECT_EQ(shown.message, wxS("Dateiname wählen"));
        EXPECT_EQ(shown.proposedName, wxString(rows[k].proposed));
        EXPECT_TRUE(shown.wildcard.Contains(wxS("*.dat")));
        EXPECT_TRUE(shown.style & wxFD_SAVE);
        EXPECT_FALSE(shown.style & wxFD_OVERWRITE_PROMPT);
        EXPECT_EQ(v.labels[k]->GetLabel(), path);
        // A cancelled dialog keeps the label; the next one proposes the built-in name again.
        wxTEST_DIALOG(Click(v.choose[k]),
                      ExpectFile(wxString::FromUTF8(dir().file("x.dat")), wxID_CANCEL, &shown));
        EXPECT_EQ(shown.proposedName, wxString(rows[k].proposed));
        EXPECT_EQ(v.labels[k]->GetLabel(), path);
    }
}

// The menu and the title bar's close box close the window; the geometry window stays and opens
// a new one.
TEST_P(DiscretisationWindow, ClosingKeepsTheGeometryWindow) {
    const DiscretisationRoute& route = GetParam();
    // A weak reference becomes null once the frame is destroyed, which only happens after Settle.
    wxWeakRef<wxFrame> first(v.frame);
    SendMenu(v.frame, luvo::kIdMenuClose);
    Settle();
    EXPECT_FALSE(first);
    EXPECT_FALSE(route.discretisationOpen());
    EXPECT_TRUE(route.geometryOpen());

    // v.next belongs to the geometry window, which is still open, so the same button can open a
    // second discretisation window.
    Click(v.next);
    // The route's getter is used because v.frame still refers to the destroyed first frame.
    wxWeakRef<wxFrame> second(route.discretisationWindow());
    ASSERT_TRUE(second);
    EXPECT_TRUE(route.discretisationOpen());
    // Close() takes the path the title bar's close box takes, while the first close went through
    // the menu.
    second->Close();
    Settle();
    EXPECT_FALSE(second);
    EXPECT_FALSE(route.discretisationOpen());
    EXPECT_TRUE(route.geometryOpen());
}

// The id becomes the instance name, as in Methods/DiscretisationWindow.WakeChoiceAndInfo/Vlm, so
// it may hold only letters, digits and underscores.
std::string RouteName(const ::testing::TestParamInfo<DiscretisationRoute>& info) {
    return info.param.id;
}

// Routes() runs once at registration. Its functions are called only inside each test's SetUp, body
// and TearDown.
INSTANTIATE_TEST_SUITE_P(Methods, DiscretisationWindow, ::testing::ValuesIn(Routes()), RouteName);

}  // namespace
