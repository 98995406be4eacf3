// The grid-file run through its window: the progress window and its guarded pause, the results
// window it opens, the boxes of a failed run and of unwritten files, and the bar on the screen
// in the middle of the run.

#include <wx/app.h>
#include <wx/statusbr.h>
#include <wx/weakref.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/core/CpPlot.h"
#include "common/gui/WxNumber.h"
#include "panel3d/core/Panel3dEvaluationRecord.h"
#include "panel3d/gui/Panel3dGridInputFrame.h"
#include "panel3d/gui/Panel3dModule.h"
#include "panel3d/gui/Panel3dPolarResultsFrame.h"
#include "panel3d/gui/Panel3dResultsFrame.h"
#include "panel3d/gui/Panel3dRunWindows.h"
#include "tests/panel3d/core/Panel3dSolverFixtures.h"
#include "tests/panel3d/core/Panel3dTestGrids.h"
#include "tests/panel3d/gui/Panel3dInputWindows.h"

namespace {

using namespace luvo::test;

// The filled width of a bar read from the screen: the filled rectangle has a one-pixel black
// border, so its blue ends one pixel before its right edge.
int FilledWidth(const wxImage& bar) {
    // Scans only the row y = 12 and keeps the last column whose pixel is pure blue (blue 255, red
    // 0); a bar with no such pixel, as at 0 %, gives 0.
    int lastBlue = -1;
    for (int x = 0; x < bar.GetWidth(); ++x) {
        if (bar.GetBlue(x, 12) == 255 && bar.GetRed(x, 12) == 0) lastBlue = x;
    }
    // The result is the last blue column minus 3. For example, the 50 % case expects 90 pixels, so
    // its last blue column is x = 93.
    return lastBlue < 0 ? 0 : lastBlue - 5 + 2;
}
using panel3d_test::Panel3dInputTest;

// The body of the read-error box. FileBoxText combines it with the grid file's path before it is
// compared with the shown message.
const wchar_t* const kFileErrorText =
    L"Fehler beim Einlesen der Datei!\nDateiformat falsch oder Datei nicht vorhanden.\n";

// Each test starts from a small run: task mode 0 at alpha 4 with one angle and one point, on a 2 ×
// 2 test wing written to grid.fdp in the test directory.
class Panel3dGridRunTest : public Panel3dInputTest {
  protected:
    void SetUp() override {
        Panel3dInputTest::SetUp();
        panel3d::Panel3dCurrentFlowState.taskMode = 0;
        panel3d::Panel3dCurrentFlowState.alphaStar = 4;
        panel3d::Panel3dCurrentFlowState.angleCount = 1;
        panel3d::Panel3dCurrentFlowState.pointCount = 1;
        std::vector<std::string> header = panel3d_test::GridHeaderTokens(2, 2);
        header[10] = "3";  // three free-wake rows keep the run short
        gridText_ = panel3d_test::GridText(header, panel3d_test::TestWing{}.Points());
        WriteGrid(gridText_);
    }
    // Storing the frame in Panel3dGridInputWindow makes the module treat it as its one grid-input
    // window, as the chooser's opening would.
    static Panel3dGridInputFrame* OpenWindow() {
        auto* f = new Panel3dGridInputFrame(wxS("Daten über eine Datei einlesen"),
                                            wxDefaultPosition, wxSize(420, 450));
        panel3d::Panel3dGridInputWindow = f;
        f->Centre(wxBOTH);
        f->Show(true);
        return f;
    }
    // Binary mode keeps the file byte for byte equal to the text, so the broken variants differ
    // from the good file only where they are cut or edited.
    void WriteGrid(const std::string& text) {
        std::ofstream(dir().file("grid.fdp"), std::ios::binary) << text;
    }
    // Destroy only schedules deletion until the app is idle, so frames already scheduled are
    // skipped. Without this, a just-closed window would still be counted.
    static std::vector<wxFrame*> FramesTitled(const wxString& title) {
        std::vector<wxFrame*> found;
        for (wxFrame* f : OpenFrames()) {
            if (f->GetTitle() == title && !wxTheApp->IsScheduledForDestruction(f)) {
                found.push_back(f);
            }
        }
        return found;
    }

    // The good grid text, kept so the failure test can build its damaged copies from it.
    std::string gridText_;
};

TEST_F(Panel3dGridRunTest, ARunOpensItsResultsWindowAndClosesProgressAndInputWindows) {
    struct Case {
        int taskMode;
        const wchar_t* title;
    };
    // Mode 0 opens the single-point window titled "Ergebnisse". Modes 1 and 2 both open a window
    // titled "Polaren".
    for (const Case& c : {Case{0, L"Ergebnisse"}, Case{1, L"Polaren"}, Case{2, L"Polaren"}}) {
        SCOPED_TRACE(c.taskMode);
        Panel3dFlowState& flow = panel3d::Panel3dCurrentFlowState;
        flow.taskMode = c.taskMode;
        // Mode 2 runs the two angles -10 and 10 (start -10, step 20). Mode 1 runs 4 and 6.
        flow.alphaStar = c.taskMode == 2 ? -10 : 4;
        flow.alphaStep = c.taskMode == 2 ? 20 : 2;
        flow.angleCount = c.taskMode == 0 ? 1 : 2;
        flow.pointCount = flow.angleCount;  // two speeds in mode 2
        flow.speed = 30;
        flow.viscosity = 1.5e-5;
        flow.speedMin = 30;
        flow.speedMax = 60;
        flow.speedCount = 2;
        flow.wingLoading = 300;
        // Removing the file first means the later existence check proves this case's run wrote it.
        std::filesystem::remove("ca-y.dat");
        Panel3dGridInputFrame* f = OpenWindow();
        // The weak reference becomes null only once the frame is really deleted, which is checked
        // after ProcessIdle.
        wxWeakRef<wxFrame> input(f);
        Click(f->startButton);
        // The run is finished when the click returns: the input window counts as closed, no
        // progress window is left and no run is active.
        EXPECT_FALSE(panel3d::Panel3dGridInputOpen());
        EXPECT_EQ(panel3d::Panel3dProgressWindow, nullptr);
        EXPECT_FALSE(panel3d::Panel3dRunActive);
        EXPECT_TRUE(std::filesystem::exists("ca-y.dat"));
        ASSERT_TRUE(panel3d::Panel3dPanelModel);
        // The file's counts and wake rows are the module's now, for the next interactive run.
        EXPECT_EQ(panel3d::Panel3dChordPanelCount, 2);
        EXPECT_EQ(panel3d::Panel3dSpanPanelCount, 2);
        EXPECT_EQ(panel3d::Panel3dWakeRowCount, 3);
        // Carries out the pending destructions, so the input and progress frames are really gone
        // before the checks below.
        wxTheApp->ProcessIdle();
        EXPECT_FALSE(input);
        EXPECT_TRUE(FramesTitled(wxS("Rechnung läuft!")).empty());
        const std::vector<wxFrame*> results = FramesTitled(c.title);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0]->GetSize(), wxSize(640, 565));
        EXPECT_EQ(results[0]->GetWindowStyle(), wxDEFAULT_FRAME_STYLE);
        EXPECT_EQ(results[0]->GetStatusBar()->GetStatusText(0), wxS("Ergebnisse"));
        // The task's window, on this run's model and evaluation.
        auto* shown = dynamic_cast<Panel3dResultsWindow*>(results[0]);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Run().model, panel3d::Panel3dPanelModel);
        ASSERT_TRUE(shown->Run().record);
        // Only mode 0 yields a Panel3dResultsFrame, and the next line asserts that.
        if (auto* single = dynamic_cast<Panel3dResultsFrame*>(shown)) {
            EXPECT_EQ(c.taskMode, 0);
            const Panel3dModel& m = *panel3d::Panel3dPanelModel;
            // A drag or k below zero (this coarse grid gives one) shows as no number.
            const double values[9] = {m.totalLift,
                                      luvo::ShownInducedDrag(m.totalInducedDrag),
                                      m.momentX,
                                      m.momentY,
                                      m.momentZ,
                                      m.referenceArea,
                                      m.referenceChord,
                                      luvo::ShownInducedDrag(m.kFactor),
                                      shown->Run().record->GetTotalCoefficient(1)};
            // Each of the nine labels must read like its value formatted with "%1.3f".
            for (int i = 0; i < 9; ++i) {
                EXPECT_EQ(single->valueTexts[i]->GetLabel(), luvo::FormatLabel("%1.3f", values[i]))
                    << i;
            }
        } else if (c.taskMode == 1) {
            EXPECT_NE(dynamic_cast<Panel3dPolarResultsFrame*>(shown), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<Panel3dSpeedPolarResultsFrame*>(shown), nullptr);
        }
        // Centred on the screen.
        const wxRect screen = wxGetClientDisplayRect();
        const wxRect r = results[0]->GetRect();
        // Compares only the horizontal centres and allows 2 pixels for the integer halving on both
        // sides.
        EXPECT_NEAR(r.x + r.width / 2, screen.x + screen.width / 2, 2);
        // Destroyed before the next case, so FramesTitled finds only that case's window.
        results[0]->Destroy();
        wxTheApp->ProcessIdle();
    }
}

TEST_F(Panel3dGridRunTest, AFailedRunShowsTheFileBoxAndLeavesModuleAndModelAsTheyWere) {
    // A model of an earlier run.
    Click(OpenWindow()->startButton);
    // Kept to show that a failed run neither replaces nor clears the module's model.
    const std::shared_ptr<Panel3dModel> before = panel3d::Panel3dPanelModel;
    ASSERT_TRUE(before);
    for (wxFrame* r : FramesTitled(wxS("Ergebnisse"))) r->Destroy();

    std::string wrongTag = gridText_;
    // Changes the first "#e" tag to "#f". The second variant cuts the last 40 bytes so the body
    // ends early. The empty text stands for a missing file.
    wrongTag.replace(wrongTag.find("#e"), 2, "#f");
    const std::string shortBody = gridText_.substr(0, gridText_.size() - 40);
    for (const std::string& text : {wrongTag, shortBody, std::string()}) {
        if (text.empty()) {
            std::filesystem::remove("grid.fdp");
        } else {
            WriteGrid(text);
        }
        Panel3dGridInputFrame* f = OpenWindow();
        SetText(f->sideslipField, wxS("5"));
        ShownBox seen;
        wxString statusWhileShown;
        // The click runs inside wxTEST_DIALOG, which expects exactly the one message box.
        // ExpectBoxNotingStatus also records f's status text while the box is up.
        wxTEST_DIALOG(Click(f->startButton), ExpectBoxNotingStatus(&seen, &statusWhileShown, f));
        EXPECT_EQ(seen.caption, wxS("Fehler beim Einlesen der Datei"));
        EXPECT_EQ(seen.message, FileBoxText(kFileErrorText, dir().file("grid.fdp")));
        EXPECT_TRUE(seen.HasIcon(wxICON_ERROR));
        // The status reads "Fehler!" only while the box is shown. Afterwards it is back to
        // "Rechnung starten", as the next check shows.
        EXPECT_EQ(statusWhileShown, wxS("Fehler!"));
        EXPECT_EQ(f->GetStatusBar()->GetStatusText(0), wxS("Rechnung starten"));
        EXPECT_TRUE(panel3d::Panel3dGridInputOpen());
        EXPECT_FALSE(panel3d::Panel3dRunActive);
        EXPECT_EQ(panel3d::Panel3dProgressWindow, nullptr);
        wxTheApp->ProcessIdle();
        EXPECT_TRUE(FramesTitled(wxS("Rechnung läuft!")).empty());
        EXPECT_TRUE(FramesTitled(wxS("Ergebnisse")).empty());
        // The same shared pointer as before. The wake rows stay at the 3 taken from the earlier
        // good file, and the symmetry flag stays 1.
        EXPECT_EQ(panel3d::Panel3dPanelModel, before);
        EXPECT_EQ(panel3d::Panel3dWakeRowCount, 3);
        EXPECT_EQ(panel3d::Panel3dSymmetryFlag, 1);
        f->Destroy();
    }
}

// A run outside the windows (a script's, a benchmark's) hands its model back and leaves what the
// windows hold alone: the next interactive run still gets the start wake, and no window's model
// changes.
TEST_F(Panel3dGridRunTest, AHeadlessRunLeavesTheWindowsStateAlone) {
    // Settings filled in directly, with no window involved. The flow state comes from the
    // fixture's single-point setup.
    Panel3dGridRunSettings s;
    s.flow = panel3d::Panel3dCurrentFlowState;
    s.gridFileName = "grid.fdp";
    s.result3dFileName = "3D.dat";
    s.resultCpFileName = "cp-x.dat";
    s.resultCaFileName = "ca-y.dat";
    // Called with null for both trailing arguments.
    const Panel3dRunOutcome out = RunPanel3dGridFile(s, nullptr, nullptr);
    ASSERT_EQ(out.error, Panel3dRunError::kNone);
    ASSERT_TRUE(out.model);
    // The model still has the 3 wake rows from the grid file's header.
    EXPECT_EQ(out.model->WakeRows(), 3);
    // Module state as ResetInputModule left it: no model, start wake rows and zero panel counts.
    EXPECT_FALSE(panel3d::Panel3dPanelModel);
    EXPECT_EQ(panel3d::Panel3dWakeRowCount, panel3d::kPanel3dStartWakeRows);
    EXPECT_EQ(panel3d::Panel3dChordPanelCount, 0);
    EXPECT_EQ(panel3d::Panel3dSpanPanelCount, 0);
}

// Inside the run's pause, a second start and every way of closing the progress or input window are
// all ignored.
TEST_F(Panel3dGridRunTest, StartAndCloseDuringThePauseDoNothing) {
    Panel3dGridInputFrame* f = OpenWindow();
    bool sawRun = false;
    bool progressStayed = false;
    // Handled in the one-second pause, while the run holds the progress window.
    f->CallAfter([&] {
        // True only if the queued call runs while the run is active and its progress window
        // exists.
        sawRun = panel3d::Panel3dRunActive && panel3d::Panel3dProgressWindow != nullptr;
        Click(f->startButton);
        panel3d::Panel3dProgressWindow->Close();
        f->Close();
        SendMenu(f, luvo::kIdMenuClose);
        // Close and the menu's close item must not have scheduled either window for destruction.
        progressStayed = !wxTheApp->IsScheduledForDestruction(panel3d::Panel3dProgressWindow) &&
                         !wxTheApp->IsScheduledForDestruction(f);
    });
    // The queued call from CallAfter is handled while this click's run pumps events.
    Click(f->startButton);
    EXPECT_TRUE(sawRun);
    EXPECT_TRUE(progressStayed);
    wxTheApp->ProcessIdle();
    // One run, one results window.
    EXPECT_EQ(FramesTitled(wxS("Ergebnisse")).size(), 1u);
    EXPECT_TRUE(FramesTitled(wxS("Rechnung läuft!")).empty());
}

TEST_F(Panel3dGridRunTest, UnwrittenFilesGiveOneBoxOverTheOpenResultsWindow) {
    // A polar run over three angles, 2 degrees apart.
    panel3d::Panel3dCurrentFlowState.taskMode = 1;
    panel3d::Panel3dCurrentFlowState.alphaStep = 2;
    panel3d::Panel3dCurrentFlowState.angleCount = 3;
    // A directory in the working directory. Naming the Cp result file after it makes that one file
    // unwritable.
    std::filesystem::create_directory("ordner");
    Panel3dGridInputFrame* f = OpenWindow();
    f->resultCpFileLabel->SetLabel(wxS("ordner"));
    ShownBox seen;
    size_t resultsWhileShown = 0;
    // The callback counts the "Polaren" windows while the box is shown. That is how the test shows
    // the box comes after the results window has opened.
    wxTEST_DIALOG(Click(f->startButton), ExpectBox(&seen, [&] {
                      resultsWhileShown = FramesTitled(wxS("Polaren")).size();
                  }));
    EXPECT_EQ(seen.caption, wxS("Fehler beim Schreiben der Datei"));
    // The point's other files are not replaced either: the three are one set.
    EXPECT_EQ(
        seen.message,
        wxS("Folgende Ergebnisdateien konnten nicht geschrieben werden:\n\n"
            "ordner: Der Name ist ein Ordner\n"
            "3D.dat: Nicht ersetzt, da eine zugehörige Datei nicht geschrieben werden konnte\n"
            "ca-y.dat: Nicht ersetzt, da eine zugehörige Datei nicht geschrieben werden konnte\n"));
    EXPECT_TRUE(seen.HasIcon(wxICON_ERROR));
    EXPECT_EQ(resultsWhileShown, 1u);
    // The input window is closed even though files were not written.
    EXPECT_FALSE(panel3d::Panel3dGridInputOpen());
}

TEST_F(Panel3dGridRunTest, AWindowLeftOpenAfterQuitFinishesItsRunWithTheEvaluatorItHolds) {
    Panel3dGridInputFrame* f = OpenWindow();
    // A weak pointer, so the test itself does not keep the evaluator alive.
    std::weak_ptr<Panel3dPolarEvaluator> evaluator = panel3d::Panel3dSharedEvaluator;
    evaluator.lock()->SetFlowState(panel3d_test::WithAir(panel3d_test::AnglePolar(4, 1)));
    // "&Beenden..." drops the module's reference.
    panel3d::Panel3dSharedEvaluator.reset();
    // The run must use the reference the window holds, because the module's own reference is gone.
    Click(f->startButton);
    ASSERT_FALSE(evaluator.expired());
    ASSERT_TRUE(evaluator.lock()->Record());
    // The evaluator's record for this run must agree with the model: coefficient 3 equals the
    // model's total lift.
    EXPECT_EQ(evaluator.lock()->Record()->GetTotalCoefficient(3),
              panel3d::Panel3dPanelModel->totalLift);
    wxTheApp->ProcessIdle();
    // The results window holds it now; with the last panel window it goes.
    const std::vector<wxFrame*> results = FramesTitled(wxS("Ergebnisse"));
    ASSERT_EQ(results.size(), 1u);
    // The input window closed at the end of the run. The still-living evaluator is therefore held
    // by the results window.
    EXPECT_FALSE(evaluator.expired());
    results[0]->Destroy();
    wxTheApp->ProcessIdle();
    // After the last holder is destroyed and the app is idle, no reference is left.
    EXPECT_TRUE(evaluator.expired());
}

// The same fixture under its own suite name.
class ScreenPanel3dGridRun : public Panel3dGridRunTest {};

TEST_F(ScreenPanel3dGridRun, TheBarShowsTheLastPercentageInTheMiddleOfTheRun) {
    Panel3dGridInputFrame* f = OpenWindow();
    wxImage bar;
    wxImage window;
    // The status line is painted right after the bar at each of the solver's points.
    f->GetStatusBar()->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) {
        // Skip lets the status bar's own painting go ahead. The handler only takes screenshots.
        e.Skip();
        // Captures once, at the first status paint during the solve step, while the progress
        // window still exists.
        if (!bar.IsOk() && panel3d::Panel3dProgressWindow != nullptr &&
            f->GetStatusBar()->GetStatusText(0) == wxS("Gleichungssystem lösen...")) {
            bar = ReadScreen(panel3d::Panel3dProgressWindow->progressCanvas);
            window = ReadScreen(panel3d::Panel3dProgressWindow);
        }
    });
    Click(f->startButton);
    ASSERT_TRUE(bar.IsOk());
    // The flat solve of the half model: the mirror wake's columns end at 80 % of 180 pixels.
    EXPECT_EQ(FilledWidth(bar), static_cast<int>(1.8 * 80));
    SaveTourImage(window, "panel3d_progress_run");
}

TEST_F(ScreenPanel3dGridRun, DrawBarFillsTruncatedPercentagesOfItsWidth) {
    // A progress window opened by itself, with no run behind it.
    Panel3dProgressFrame* progress = luvo::ShowProgressWindow();
    CaptureFrame(progress);
    // 1.8 pixels per percent, truncated. 50 → 90, 99.9 → 179.82 → 179, 100 → 180, and 0 → 0, where
    // no blue is drawn.
    for (auto [percent, pixels] :
         {std::pair{50.0, 90}, std::pair{99.9, 179}, std::pair{100.0, 180}, std::pair{0.0, 0}}) {
        progress->progressCanvas->SetProgress(percent);
        EXPECT_EQ(FilledWidth(ReadScreen(progress->progressCanvas)), pixels) << percent;
    }
    progress->Destroy();
}

}  // namespace
