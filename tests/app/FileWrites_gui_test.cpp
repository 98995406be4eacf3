// Every action that writes a file says so when the file cannot be written, naming the file with
// its folder and the reason, and writes it once its place is free again. The windows that rewrite
// their file at every accepted change say it in the status line while it fails, with one box at
// the first failure only.

#include <wx/app.h>
#include <wx/statusbr.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "etl/gui/EtlAnalysisFrame.h"
#include "etl/gui/EtlMethodFrame.h"
#include "etl/gui/EtlModule.h"
#include "llt/gui/LltAnalysisFrame.h"
#include "llt/gui/LltChordDesignFrame.h"
#include "llt/gui/LltMethodFrame.h"
#include "llt/gui/LltModule.h"
#include "llt/gui/LltTwistDesignFrame.h"
#include "panel3d/core/Panel3dPolarEvaluator.h"
#include "panel3d/gui/Panel3dDiscretisationFrame.h"
#include "panel3d/gui/Panel3dGeometryFrame.h"
#include "panel3d/gui/Panel3dGridInputFrame.h"
#include "panel3d/gui/Panel3dModule.h"
#include "panel3d/gui/XfoilFilesFrame.h"
#include "panel3d/gui/XfoilRunFrame.h"
#include "supersonic/gui/SupersonicMethodFrame.h"
#include "supersonic/gui/SupersonicPartsFrame.h"
#include "tests/app/EveryMethodFixture.h"
#include "tests/common/gui/WingFileRoutes.h"
#include "tests/panel3d/core/Panel3dSolverFixtures.h"
#include "tests/panel3d/core/Panel3dTestGrids.h"
#include "tests/panel3d/gui/XfoilSolvedRuns.h"
#include "tests/support/GuiHarness.h"
#include "tests/support/TempDir.h"
#include "tests/vlm/core/VlmTestWings.h"
#include "tests/vlm/gui/VlmWindowFixture.h"
#include "vlm/gui/VlmDiscretisationFrame.h"
#include "vlm/gui/VlmGeometryFrame.h"
#include "vlm/gui/VlmGridInputFrame.h"

namespace {

using namespace luvo::test;
namespace fs = std::filesystem;

const wxString kCaption = wxS("Fehler beim Schreiben der Datei");

// The line that names a file whose place a folder takes.
wxString FolderLine(const std::string& path) {
    return wxString::FromUTF8(path) + wxS(": Der Name ist ein Ordner");
}

// Takes a file's place with a folder of its name.
void TakePlace(const std::string& path) {
    fs::remove(path);
    ASSERT_TRUE(fs::create_directory(path)) << path;
}

class FileWritesTest : public EveryMethodTest {};

// A window that rewrites its file at every accepted change, opened from its method window.
struct InteractiveRow {
    const char* action;
    std::string file;  // as the window names it at start
    std::function<luvo::TaskFrame*()> open;
    std::function<wxTextCtrl*(luvo::TaskFrame*)> field;  // a field whose change recomputes
    std::array<const wchar_t*, 4> values;                // accepted texts for it, each a new state
    std::function<void(const std::string&)> writeCurrent;  // the window's file of its record
};

// The row of the task `task` of the method `method` in the main window, kept by the module in
// `window`, typed into by `field`; `write` writes its file from the module's record `current`.
template <class Frame, class Field, class Solver>
InteractiveRow Row(const char* action, std::string file, int method, int task,
                   wxWeakRef<Frame>& window, Field* Frame::*field,
                   std::array<const wchar_t*, 4> values, std::shared_ptr<Solver>& current,
                   luvo::WriteStatus (Solver::*write)(const std::string&) const) {
    return {action,
            std::move(file),
            [method, task, &window]() -> luvo::TaskFrame* {
                auto* chooser = dynamic_cast<luvo::TaskChoiceFrame*>(OpenMethodWindow(method));
                EXPECT_NE(chooser, nullptr);
                if (chooser == nullptr) return nullptr;
                SelectRadio(chooser->taskRadio, task);
                Click(chooser->okButton);
                return window.get();
            },
            [field](luvo::TaskFrame* f) { return static_cast<Frame*>(f)->*field; },
            values,
            [&current, write](const std::string& name) { ((*current).*write)(name); }};
}

std::vector<InteractiveRow> InteractiveRows() {
    const std::array<const wchar_t*, 4> spans = {L"9", L"9.5", L"11", L"12"};
    return {
        Row("einfache Traglinie, Nachrechenaufgabe", " GammaUndCa.dat", 2, 3, llt::analysisFrame,
            &LltAnalysisFrame::rootAngleField, {L"6.5", L"7", L"7.5", L"8"}, llt::currentSolver,
            &LltSolver::WriteCirculationDistributionFile),
        Row("einfache Traglinie, 1. Entwurfsaufgabe", "alfaGeom.dat", 2, 1, llt::twistDesignFrame,
            &LltTwistDesignFrame::spanField, spans, llt::currentSolver, &LltSolver::WriteTwistFile),
        Row("einfache Traglinie, 2. Entwurfsaufgabe", " tiefe.dat", 2, 2, llt::chordDesignFrame,
            &LltChordDesignFrame::spanField, spans, llt::currentSolver, &LltSolver::WriteChordFile),
        Row("erweiterte Traglinie, Nachrechenaufgabe", "GammaUndCa.dat", 3, 1,
            etl::EtlAnalysisWindow, &EtlAnalysisFrame::spanField, spans, etl::EtlCurrentSolver,
            &EtlSolver::WriteCirculationDistributionFile),
    };
}

// As UTF-8, so that a failed comparison shows the texts.
std::string Status(wxFrame* f) { return f->GetStatusBar()->GetStatusText(0).utf8_string(); }

// With the file's place taken, keystrokes and repaints go on computing and showing; the first
// failed rewrite shows one box, the status line names the file and the reason as long as the
// rewrites fail, and the first rewrite once the place is free writes the window's newest numbers
// and gives the status line back its own text.
TEST_F(FileWritesTest, EveryInteractiveRewriteSaysItsFailureOnceInABoxAndInTheStatusLine) {
    for (const InteractiveRow& row : InteractiveRows()) {
        SCOPED_TRACE(row.action);
        const std::string path = dir().file(row.file);
        luvo::TaskFrame* f = row.open();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(WaitFor([&] { return fs::is_regular_file(path); })) << "no first painting";
        Pump(100);
        const std::string own = Status(f);
        wxTextCtrl* field = row.field(f);

        TakePlace(path);
        BoxRecorder boxes;
        for (int k = 0; k < 3; ++k) {
            SetText(field, row.values[k]);
            f->Refresh();
            f->Update();
            Pump(50);
            wxTheApp->ProcessPendingEvents();
        }
        ASSERT_EQ(boxes.boxes().size(), 1u);
        const ShownBox& box = boxes.boxes()[0];
        EXPECT_EQ(box.caption, kCaption);
        EXPECT_TRUE(box.HasIcon(wxICON_ERROR));
        EXPECT_TRUE(box.message.StartsWith(wxS("Die Datei konnte nicht geschrieben werden!\n\n") +
                                           FolderLine(path) + wxS("\n")))
            << box.message.utf8_string();
        EXPECT_EQ(Status(f), (wxS("Nicht gespeichert: ") + FolderLine(path)).utf8_string());
        EXPECT_TRUE(fs::is_directory(path));

        fs::remove(path);
        SetText(field, row.values[3]);
        Pump(50);
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(boxes.boxes().size(), 1u);
        ASSERT_TRUE(fs::is_regular_file(path));
        EXPECT_EQ(Status(f), own);
        row.writeCurrent(dir().file("erwartet.dat"));
        EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(dir().file("erwartet.dat")));

        // A later failure is a new run of failures: one box again.
        TakePlace(path);
        SetText(field, row.values[0]);
        Pump(50);
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(boxes.boxes().size(), 2u);
        fs::remove(path);
        f->Destroy();
        wxTheApp->ProcessIdle();
    }
}

// Every other action that writes files: with the place of one of its files taken, the action
// shows one box that names the file and the reason; with the place free again, the same action
// writes it.
TEST_F(FileWritesTest, EveryWritingActionNamesAFailedFileAndWritesItOnceItsPlaceIsFree) {
    struct Row {
        const char* action;
        std::string file;  // the file whose place is taken
        wxString words;    // the box's first words
        // Sets the window up to write `file` and runs the action once; the boxes it showed.
        std::function<std::vector<ShownBox>(const std::string& file, bool placeTaken)> act;
    };
    const auto wingFileRun = [](wing_routes::WingFileRoute route) {
        return [route](const std::string& file, bool) {
            llt_test::WriteText(route.fileName, route.wing);
            luvo::WingFileInputFrame* f = route.open();
            f->Show(true);
            f->resultFileLabel->SetLabel(wxString::FromUTF8(file));
            BoxRecorder boxes;
            Click(f->startButton);
            wxTheApp->ProcessIdle();
            for (wxFrame* open : OpenFrames()) open->Destroy();
            wxTheApp->ProcessIdle();
            return boxes.boxes();
        };
    };
    const wxString results = wxS("Folgende Ergebnisdateien konnten nicht geschrieben werden:\n\n");
    const wxString xfoilInput =
        wxS("Folgende Dateien für XFOIL konnten nicht geschrieben werden:\n\n");
    const wxString fileWords = wxS("Die Datei konnte nicht geschrieben werden!\n\n");
    // The parts window's save, the type taken from the name's extension.
    const auto supersonicSave = [](const std::string& file, bool placeTaken) {
        SupersonicPartsFrame* f = OpenSupersonicPartsFrame(wxS(""));
        std::vector<ShownBox> boxes(placeTaken ? 1 : 0);
        if (placeTaken) {
            wxTEST_DIALOG(Click(FindButton(f, wxS("S&peichern"))),
                          ExpectFile(wxString::FromUTF8(file)), ExpectBox(&boxes[0]));
        } else {
            wxTEST_DIALOG(Click(FindButton(f, wxS("S&peichern"))),
                          ExpectFile(wxString::FromUTF8(file)));
        }
        CloseSupersonicDesignFrame();
        wxTheApp->ProcessIdle();
        return boxes;
    };
    // The panel method's runs on a small grid, one angle and a short wake.
    const auto panelFlow = [] {
        panel3d::Panel3dCurrentFlowState.alphaStar = 4;
        panel3d::Panel3dCurrentFlowState.angleCount = 1;
        panel3d::Panel3dCurrentFlowState.pointCount = 1;
        panel3d::Panel3dWakeRowCount = 3;
    };
    const auto closeAll = [] {
        wxTheApp->ProcessIdle();
        for (wxFrame* open : OpenFrames()) open->Destroy();
        wxTheApp->ProcessIdle();
        panel3d_test::ResetInputModule();
    };
    // A lattice run started, its boxes recorded, its windows closed and the module reset.
    const auto vlmStart = [](wxButton* start) {
        BoxRecorder boxes;
        Click(start);
        for (int i = 0; i < 5; ++i) wxTheApp->ProcessIdle();
        for (wxFrame* open : OpenFrames()) open->Destroy();
        wxTheApp->ProcessIdle();
        vlm_test::ResetModule();
        return boxes.boxes();
    };
    // A small solved run for the installed XFOIL.
    const Panel3dRun xfoilRun = panel3d_test::SolvedRun({2});
    const Row rows[] = {
        {"einfache Traglinie, Einlesen aus Datei", "zirkulation.dat", results,
         wingFileRun(wing_routes::LltRoute())},
        {"erweiterte Traglinie, Einlesen aus Datei", "Zirkulation.dat", results,
         wingFileRun(wing_routes::EtlRoute())},
        {"Wirbelgitter, Einlesen aus Datei", "cp-x.dat", results,
         [&vlmStart](const std::string& file, bool) {
             const VlmRunValues values =
                 VlmInteractiveRunValues(vlm_test::FlatRectangle(4, 1, 2, 4, 3));
             llt_test::WriteText(
                 "grid.fdw", vlm_test::GridFileText(*vlm_test::BuildInteractive(values), values));
             auto* method = dynamic_cast<VlmMethodFrame*>(OpenMethodWindow(4));
             SelectRadio(method->taskRadio, 0);
             Click(method->okButton);
             VlmGridInputFrame* g = vlm::VlmGridInputWindow;
             g->cpFileLabel->SetLabel(wxString::FromUTF8(file));
             return vlmStart(g->startButton);
         }},
        {"Wirbelgitter, Rechnung aus der Diskretisierung", "cp-x.dat", results,
         [&vlmStart](const std::string& file, bool) {
             auto* method = dynamic_cast<VlmMethodFrame*>(OpenMethodWindow(4));
             SelectRadio(method->taskRadio, 1);
             Click(method->okButton);
             Click(vlm::VlmGeometryWindow->nextButton);
             VlmDiscretisationFrame* d = vlm::VlmDiscretisationWindow;
             SetText(d->chordwiseCountField, wxS("4"));
             SetText(d->spanwiseCountField, wxS("3"));
             d->cpFileLabel->SetLabel(wxString::FromUTF8(file));
             return vlmStart(d->startButton);
         }},
        {"XFOIL Dateien", "befehle.cmd", xfoilInput,
         [](const std::string& file, bool) {
             auto record = std::make_shared<Panel3dEvaluationRecord>(
                 1, 50, panel3d_test::WithAir(panel3d_test::AnglePolar(0, 1)));
             record->sectionReynolds.assign(100, 1e6);
             record->pointStripLift = {std::vector<double>(100, 0.2)};
             XfoilFilesFrame* f = OpenXfoilFilesFrame(Panel3dRun{nullptr, record, nullptr});
             f->nameTexts[XfoilFilesFrame::kCommand]->SetLabel(wxString::FromUTF8(file));
             BoxRecorder boxes;
             Click(f->startButton);
             wxTheApp->ProcessIdle();
             for (wxFrame* open : OpenFrames()) open->Destroy();
             wxTheApp->ProcessIdle();
             return boxes.boxes();
         }},
        {"Panelverfahren, Einlesen aus Datei", "cp-x.dat", results,
         [panelFlow, closeAll](const std::string& file, bool) {
             std::vector<std::string> header = panel3d_test::GridHeaderTokens(2, 2);
             header[10] = "3";  // three free-wake rows keep the run short
             llt_test::WriteText("grid.fdp",
                                 panel3d_test::GridText(header, panel3d_test::TestWing{}.Points()));
             panelFlow();
             auto* f = new Panel3dGridInputFrame(wxS("Daten über eine Datei einlesen"),
                                                 wxDefaultPosition, wxSize(420, 450));
             panel3d::Panel3dGridInputWindow = f;
             f->Show(true);
             f->resultCpFileLabel->SetLabel(wxString::FromUTF8(file));
             BoxRecorder boxes;
             Click(f->startButton);
             closeAll();
             return boxes.boxes();
         }},
        {"Panelverfahren, interaktive Rechnung", "ca-y.dat", results,
         [panelFlow, closeAll](const std::string& file, bool) {
             panelFlow();
             auto* g =
                 new Panel3dGeometryFrame(wxS("Interaktives Erstellen einer Flügelkonfiguration"),
                                          wxDefaultPosition, wxSize(760, 730));
             panel3d::Panel3dGeometryWindow = g;
             g->Show(true);
             Click(g->nextButton);
             Panel3dDiscretisationFrame* d = panel3d::Panel3dDiscretisationWindow;
             SetText(d->chordPanelsField, wxS("4"));
             SetText(d->spanPanelsField, wxS("3"));
             d->caFileLabel->SetLabel(wxString::FromUTF8(file));
             BoxRecorder boxes;
             Click(d->startButton);
             closeAll();
             return boxes.boxes();
         }},
        {"XFOIL ausfuehren", "beiwerte.dat", results,
         [&xfoilRun, closeAll](const std::string& file, bool) {
             XfoilFilesFrame* files = OpenXfoilFilesFrame(xfoilRun);
             files->nameTexts[XfoilFilesFrame::kProgram]->SetLabel(wxS("/usr/bin/xfoil"));
             files->nameTexts[XfoilFilesFrame::kCoefficients]->SetLabel(wxString::FromUTF8(file));
             panel3d::g_xfoilRunFrame.Release();
             Click(files->startButton);
             wxTheApp->ProcessIdle();
             XfoilRunFrame* run = panel3d::g_xfoilRunFrame;
             EXPECT_NE(run, nullptr);
             // The file window removes earlier results of the run's names: XFOIL on each pass.
             panel3d_test::RunBatch();
             BoxRecorder boxes;
             if (run != nullptr) Click(run->startButton);
             closeAll();
             return boxes.boxes();
         }},
        {"Überschall, Speichern einer Konfiguration", "teile.cfg", fileWords, supersonicSave},
        {"Überschall, Speichern der Ergebnisse", "teile.dat", fileWords, supersonicSave},
        {"Überschall, Speichern der Profilkoordinaten", "teile.pol", fileWords, supersonicSave},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        const std::string path = dir().file(row.file);
        TakePlace(path);
        const std::vector<ShownBox> boxes = row.act(path, true);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, kCaption);
        EXPECT_TRUE(boxes[0].HasIcon(wxICON_ERROR));
        EXPECT_TRUE(boxes[0].message.StartsWith(row.words + FolderLine(path) + wxS("\n")))
            << boxes[0].message.utf8_string();
        EXPECT_TRUE(fs::is_directory(path));

        fs::remove(path);
        EXPECT_TRUE(row.act(path, false).empty());
        EXPECT_TRUE(fs::is_regular_file(path));
    }
}

}  // namespace
