// The interactive run as "Starte&n" hands it over: the geometry window's wing, the texts in the
// starting window, the results window, the starting window closed after a finished run and kept
// after a failed one; the geometry window stays either way.

#include <wx/app.h>
#include <wx/statusbr.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/gui/LuvoFrame.h"
#include "panel3d/core/Panel3dModel.h"
#include "panel3d/gui/Panel3dDiscretisationFrame.h"
#include "panel3d/gui/Panel3dGeometryFrame.h"
#include "panel3d/gui/Panel3dModule.h"
#include "panel3d/gui/Panel3dRunWindows.h"
#include "tests/panel3d/gui/Panel3dInputWindows.h"
#include "tests/support/TempDir.h"

namespace {

using namespace luvo::test;

class Panel3dInteractiveRunTest : public panel3d_test::Panel3dInputTest {
  protected:
    void SetUp() override {
        Panel3dInputTest::SetUp();
        panel3d::Panel3dWakeRowCount = 3;  // a short wake keeps the runs quick
        // One angle at 2.5 degrees and one point.
        panel3d::Panel3dCurrentFlowState.alphaStar = 2.5;
        panel3d::Panel3dCurrentFlowState.angleCount = 1;
        panel3d::Panel3dCurrentFlowState.pointCount = 1;
        // Registered as the module's geometry window, so the run reads its wing and
        // Panel3dGeometryOpen reports it open.
        g = new Panel3dGeometryFrame(wxS("Interaktives Erstellen einer Flügelkonfiguration"),
                                     wxDefaultPosition, wxSize(760, 730));
        panel3d::Panel3dGeometryWindow = g;
        g->Show(true);
        // Stands in for "Diskretisierung": two status fields.
        start = new luvo::LuvoFrame(wxS("Start"), wxDefaultPosition, wxSize(400, 300),
                                    luvo::FileMenu::Close, 2);
        start->SetStatusText(wxS("bereit"), 0);
        start->Show(true);
        values.chordPanels = 4;
        values.spanPanels = 3;
        values.clustering = 4;
        values.result3dFileName = "3D.dat";
        values.resultCpFileName = "cp-x.dat";
        values.resultCaFileName = "ca-y.dat";
    }
    // Counts frames with the title, skipping any already scheduled for destruction.
    static int FramesTitled(const wxString& title) {
        int count = 0;
        for (wxFrame* f : OpenFrames()) {
            if (f->GetTitle() == title && !wxTheApp->IsScheduledForDestruction(f)) ++count;
        }
        return count;
    }

    Panel3dGeometryFrame* g = nullptr;
    luvo::LuvoFrame* start = nullptr;
    // Handed to Panel3dRunInteractive as if the discretisation window had collected them.
    Panel3dDiscretisationValues values;
};

TEST_F(Panel3dInteractiveRunTest, AFinishedRunOpensItsResultsClosesTheStarterAndKeepsTheGeometry) {
    struct Case {
        const wchar_t* left;
        const wchar_t* right;
        int symmetric;
    };
    SetCheck(g->flapCheckBox, true);
    // Equal deflections give a symmetric model (1). A 5 against 0 gives an asymmetric one (0).
    for (const Case& c : {Case{L"5", L"5", 1}, Case{L"5", L"0", 0}}) {
        SetText(g->leftDeflectionField, c.left);
        SetText(g->rightDeflectionField, c.right);
        int closes = 0;
        // The callback counts closes of the starting window. A finished run must call it exactly
        // once.
        Panel3dRunInteractive(*start, values, panel3d::Panel3dSharedEvaluator, [&] { ++closes; });
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(panel3d::Panel3dRunActive);
        EXPECT_EQ(panel3d::Panel3dProgressWindow, nullptr);
        // The starting frame is only signalled to close through the callback, so its status still
        // shows the end of the run.
        EXPECT_EQ(start->GetStatusBar()->GetStatusText(0), wxS("Rechnung beendet!"));
        wxTheApp->ProcessIdle();
        EXPECT_EQ(FramesTitled(wxS("Rechnung läuft!")), 0);
        EXPECT_EQ(FramesTitled(wxS("Ergebnisse")), 1);
        EXPECT_TRUE(panel3d::Panel3dGeometryOpen());
        ASSERT_TRUE(panel3d::Panel3dPanelModel);
        EXPECT_EQ(panel3d::Panel3dPanelModel->ChordPanels(), 4);
        EXPECT_EQ(panel3d::Panel3dPanelModel->SpanPanels(), 3);
        EXPECT_EQ(panel3d::Panel3dPanelModel->Symmetric(), c.symmetric);
        // The entered 5 is stored as -5.
        EXPECT_EQ(panel3d::Panel3dPanelModel->leftFlapDeflection, -5);
        // The wake rows the module holds (a grid file's, or the start value).
        EXPECT_EQ(panel3d::Panel3dPanelModel->WakeRows(), 3);
        // With these inputs the free wake has 2 × 3 × 3 = 18 entries.
        EXPECT_EQ(panel3d::Panel3dPanelModel->freeWake.size(), 2u * 3u * 3u);
        EXPECT_TRUE(std::filesystem::exists("ca-y.dat"));
        // Removes this case's results window, so the next case again counts exactly one.
        for (wxFrame* f : OpenFrames()) {
            if (f->GetTitle() == wxS("Ergebnisse")) f->Destroy();
        }
        wxTheApp->ProcessIdle();
    }
}

TEST_F(Panel3dInteractiveRunTest, FlapsEnteredAndTheBoxClearedGiveTheRunWithoutFlaps) {
    const char* const files[] = {"3D.dat", "cp-x.dat", "ca-y.dat"};
    // Runs once, lets pending destructions happen, and returns the bytes of the three result files
    // in the order of files.
    auto run = [&] {
        Panel3dRunInteractive(*start, values, panel3d::Panel3dSharedEvaluator, [] {});
        wxTheApp->ProcessIdle();
        std::vector<std::string> texts;
        for (const char* name : files) texts.push_back(ReadFileBytes(name));
        return texts;
    };
    // The run without flaps gives the reference bytes.
    const std::vector<std::string> plain = run();
    ASSERT_FALSE(plain[0].empty());

    SetCheck(g->flapCheckBox, true);
    SetText(g->leftDeflectionField, wxS("20"));
    SetText(g->rightDeflectionField, wxS("20"));
    // Unchecking the box keeps the typed deflections in their fields, but the run must ignore
    // them.
    SetCheck(g->flapCheckBox, false);
    EXPECT_EQ(g->leftDeflectionField->GetValue(), wxS("20"));
    const std::vector<std::string> cleared = run();
    // Byte-for-byte equal to the flapless run, in all three files.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cleared[i], plain[i]) << files[i];
    EXPECT_EQ(panel3d::Panel3dPanelModel->leftFlapDeflection, 0);

    // Set again, the box brings the kept deflections back.
    SetCheck(g->flapCheckBox, true);
    const std::vector<std::string> flapped = run();
    // With the box checked again, the ca-y file changes and both stored deflections are -20.
    EXPECT_NE(flapped[2], plain[2]);
    EXPECT_EQ(panel3d::Panel3dPanelModel->leftFlapDeflection, -20);
    EXPECT_EQ(panel3d::Panel3dPanelModel->rightFlapDeflection, -20);
}

TEST_F(Panel3dInteractiveRunTest, AFailedRunShowsItsBoxAndKeepsTheStarter) {
    // One chord panel is refused, so the run stops with an input box before anything is computed.
    values.chordPanels = 1;  // what the window's checks would have refused
    int closes = 0;
    ShownBox seen;
    wxTEST_DIALOG(
        Panel3dRunInteractive(*start, values, panel3d::Panel3dSharedEvaluator, [&] { ++closes; }),
        ExpectBox(&seen));
    EXPECT_EQ(seen.caption, wxS("Die Eingaben sind nicht korrekt!"));
    EXPECT_TRUE(seen.HasIcon(wxICON_ERROR));
    // A failed run never asks for the starter to close, and its status keeps "bereit".
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(start->GetStatusBar()->GetStatusText(0), wxS("bereit"));
    // The module had no model before, and the failed run leaves it without one.
    EXPECT_FALSE(panel3d::Panel3dPanelModel);
    EXPECT_FALSE(panel3d::Panel3dRunActive);
    wxTheApp->ProcessIdle();
    EXPECT_EQ(FramesTitled(wxS("Rechnung läuft!")), 0);
    EXPECT_EQ(FramesTitled(wxS("Ergebnisse")), 0);
}

}  // namespace

namespace {

// Through the window: "Starte&n" after "A&nzeigen".
class Panel3dDiscretisationStartTest : public panel3d_test::Panel3dInputTest {};

TEST_F(Panel3dDiscretisationStartTest, TheRunClosesFlapViewAndDiscretisationAndKeepsTheGeometry) {
    panel3d::Panel3dWakeRowCount = 3;
    panel3d::Panel3dCurrentFlowState.alphaStar = 2.5;
    panel3d::Panel3dCurrentFlowState.angleCount = 1;
    panel3d::Panel3dCurrentFlowState.pointCount = 1;
    auto* g = new Panel3dGeometryFrame(wxS("Interaktives Erstellen einer Flügelkonfiguration"),
                                       wxDefaultPosition, wxSize(760, 730));
    panel3d::Panel3dGeometryWindow = g;
    g->Show(true);
    // "Weiter" opens the discretisation window for this geometry window.
    Click(g->nextButton);
    Panel3dDiscretisationFrame* d = panel3d::Panel3dDiscretisationWindow;
    ASSERT_NE(d, nullptr);
    SetText(d->chordPanelsField, wxS("4"));
    SetText(d->spanPanelsField, wxS("3"));
    // Opens the flap view, which must close along with the discretisation window when the run
    // starts.
    Click(d->showFlapsButton);
    ASSERT_TRUE(panel3d::Panel3dFlapOpen());
    // The discretisation and flap windows are closed by the time the click returns. Their deletion
    // waits for ProcessIdle.
    Click(d->startButton);
    EXPECT_FALSE(panel3d::Panel3dDiscretisationOpen());
    EXPECT_FALSE(panel3d::Panel3dFlapOpen());
    wxTheApp->ProcessIdle();
    // Frames already scheduled for destruction are skipped, so only windows that stay open are
    // counted.
    int results = 0, others = 0;
    for (wxFrame* f : OpenFrames()) {
        if (wxTheApp->IsScheduledForDestruction(f)) continue;
        if (f->GetTitle() == wxS("Ergebnisse")) ++results;
        if (f->GetTitle() == wxS("Klappenausschlag") || f->GetTitle() == wxS("Diskretisierung") ||
            f->GetTitle() == wxS("Rechnung läuft!")) {
            ++others;
        }
    }
    EXPECT_EQ(results, 1);
    EXPECT_EQ(others, 0);
    EXPECT_TRUE(panel3d::Panel3dGeometryOpen());
    ASSERT_TRUE(panel3d::Panel3dPanelModel);
    EXPECT_EQ(panel3d::Panel3dPanelModel->ChordPanels(), 4);
}

}  // namespace
