// "Daten über eine Datei einlesen" of both lifting-line methods, one suite over the methods that
// build it: the controls and the status line, the info box, a read that fails and the start
// after it, the file dialogs, a result file that cannot be written, every way of closing, and
// the screenshot tour.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/statbox.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "common/gui/LuvoFrame.h"
#include "tests/common/gui/WingFileRoutes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/InfoBox.h"
#include "tests/support/TempDir.h"
#include "tests/support/WriteProtectedFile.h"

namespace {

using namespace luvo::test;
using wing_routes::Routes;
using wing_routes::WingFileRoute;

size_t LineCount(const std::string& bytes) {
    std::istringstream in(bytes);
    size_t n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
}

class WingFileInput : public wing_routes::WingFileStartTest<luvo::WingResultsFrame>,
                      public ::testing::WithParamInterface<WingFileRoute> {
  protected:
    const WingFileRoute& Route() const override { return GetParam(); }

    // Opens the window as the method window does.
    luvo::WingFileInputFrame* Open() {
        luvo::WingFileInputFrame* f = GetParam().open();
        f->Centre(wxBOTH);
        f->Show(true);
        return f;
    }

    void WriteWing(const std::string& path) { llt_test::WriteText(path, GetParam().wing); }
};

TEST_P(WingFileInput, WindowHoldsItsControlsAndStatusLine) {
    const WingFileRoute& route = GetParam();
    luvo::WingFileInputFrame* f = Open();
    EXPECT_EQ(f->GetTitle(), wxS("Daten über eine Datei einlesen"));
    EXPECT_EQ(f->GetSize(), route.size);
    EXPECT_EQ(f->GetParent(), nullptr);
    ASSERT_EQ(f->GetStatusBar()->GetFieldsCount(), 2);
    EXPECT_EQ(f->GetStatusBar()->GetStatusText(0), wxS("Rechnung starten"));
    EXPECT_EQ(f->errorFlag, 0);

    struct ButtonRow {
        wxButton* button;
        int id;
        const wchar_t* label;
        wxPoint pos;
        const wchar_t* tip;
    };
    const ButtonRow buttons[] = {
        {f->chooseGridButton, 6, L"&Datei wählen", {20, 26}, L"Netzdatei auswählen"},
        {f->chooseResultButton,
         7,
         L"D&atei wählen",
         {20, 76},
         L"Festlegen des Dateinamens für die Ergebnisse"},
        {f->startButton, 5100, L"&Starten", {100, route.buttonRow}, nullptr},
        {f->cancelButton, 5101, L"A&bbrechen", {220, route.buttonRow}, L"Abbrechen"},
    };
    for (const ButtonRow& b : buttons) {
        SCOPED_TRACE(wxString(b.label).utf8_string());
        EXPECT_EQ(b.button->GetParent(), f->panel);
        EXPECT_EQ(b.button->GetId(), b.id);
        EXPECT_EQ(b.button->GetLabel(), wxString(b.label));
        EXPECT_EQ(b.button->GetPosition(), b.pos);
        EXPECT_EQ(b.button->GetToolTipText(), b.tip ? wxString(b.tip) : wxString());
    }
    EXPECT_EQ(f->gridFileLabel->GetLabel(), wxString(route.fileName));
    EXPECT_EQ(f->gridFileLabel->GetPosition(), wxPoint(120, 31));
    EXPECT_EQ(f->resultFileLabel->GetLabel(), wxString(route.resultName));
    EXPECT_EQ(f->resultFileLabel->GetPosition(), wxPoint(120, 81));

    // The two file rows' boxes, after the empty parameter box where the method has one.
    std::vector<wxStaticBox*> boxes = FindAll<wxStaticBox>(f->panel);
    ASSERT_EQ(boxes.size(), route.emptyParameterBox ? 3u : 2u);
    if (route.emptyParameterBox) {
        EXPECT_EQ(boxes[0]->GetLabel(), wxS("Eingabe weiterer Parameter:"));
        EXPECT_EQ(boxes[0]->GetRect(), wxRect(10, 210, 390, 150));
        boxes.erase(boxes.begin());
    }
    EXPECT_EQ(boxes[0]->GetLabel(), wxS("Auswahl der Flügelnetzdatei:"));
    EXPECT_EQ(boxes[0]->GetRect(), wxRect(10, 10, 390, 45));
    EXPECT_EQ(boxes[1]->GetLabel(), wxS("Auswahl der Ergebnisdatei 'GammaUndCa':"));
    EXPECT_EQ(boxes[1]->GetRect(), wxRect(10, 60, 390, 45));
}

TEST_P(WingFileInput, InfoBoxAndItsStatusTexts) {
    luvo::WingFileInputFrame* f = Open();
    wxString statusWhileOpen;
    const ShownBox seen = ShowInfoBox(f, &statusWhileOpen);
    EXPECT_EQ(seen.caption, wxS("Info Datei einlesen"));
    EXPECT_EQ(seen.message, GetParam().infoText);
    EXPECT_TRUE(seen.HasIcon(wxICON_INFORMATION));
    EXPECT_EQ(statusWhileOpen, wxS("Gewählt: Info"));
    EXPECT_EQ(f->GetStatusBar()->GetStatusText(0), wxS("Auswahl der Dateinamen"));
}

TEST_P(WingFileInput, ErrorLeavesTheWindowReadyForAnotherStart) {
    const WingFileRoute& route = GetParam();
    luvo::WingFileInputFrame* f = Open();
    // The untouched label names the default wing file in the working directory, not there yet.
    ExpectReadError(f);
    EXPECT_FALSE(std::filesystem::exists(dir().file(route.fileName)));
    EXPECT_EQ(f->gridFileLabel->GetLabel(), wxString(route.fileName));
    WriteWing(dir().file(route.fileName));
    luvo::WingResultsFrame* results = ExpectRun(f);
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(route.hasRecord());
    EXPECT_EQ(results->valueLabels[5]->GetLabel(), route.kFactorOfWing);
    EXPECT_TRUE(std::filesystem::exists(dir().file(route.resultName)));
}

TEST_P(WingFileInput, FileDialogsSetTheLabelsAndCancelKeepsThem) {
    const WingFileRoute& route = GetParam();
    const std::string extension = std::filesystem::path(route.fileName).extension().string();
    std::filesystem::create_directory(dir().file("fluegel"));
    const std::string wing = dir().file("fluegel/fluegel" + extension);
    const std::string result = dir().file("fluegel/ergebnis.dat");
    WriteWing(wing);
    luvo::WingFileInputFrame* f = Open();

    wxTEST_DIALOG(Click(f->chooseGridButton), ExpectFile(wxString::FromUTF8(wing)));
    EXPECT_EQ(f->gridFileLabel->GetLabel(), wxString::FromUTF8(wing));
    wxTEST_DIALOG(Click(f->chooseGridButton),
                  ExpectFile(dir().file("anders" + extension), wxID_CANCEL));
    EXPECT_EQ(f->gridFileLabel->GetLabel(), wxString::FromUTF8(wing));

    wxTEST_DIALOG(Click(f->chooseResultButton), ExpectFile(wxString::FromUTF8(result)));
    EXPECT_EQ(f->resultFileLabel->GetLabel(), wxString::FromUTF8(result));
    wxTEST_DIALOG(Click(f->chooseResultButton), ExpectFile(dir().file("x.dat"), wxID_CANCEL));
    EXPECT_EQ(f->resultFileLabel->GetLabel(), wxString::FromUTF8(result));

    ASSERT_NE(ExpectRun(f), nullptr);
    EXPECT_EQ(route.gridFileName(), wxString::FromUTF8(wing));
    EXPECT_EQ(route.resultFileName(), wxString::FromUTF8(result));
    // Title, variables, an empty line, a note and the 51 stations of the first half.
    EXPECT_EQ(LineCount(ReadFileBytes(result)), 55u);
    EXPECT_FALSE(std::filesystem::exists(dir().file(route.resultName)));
}

// Each way a result file fails names its reason after the file: a folder in the way, a full disk
// (a size limit stands in for it), a write-protected file.
TEST_P(WingFileInput, UnwritableResultFileGivesOneBoxOverTheResultsWindow) {
    WriteWing(dir().file(GetParam().fileName));
    std::filesystem::create_directory(dir().file("ordner"));
    const WriteProtectedFile locked(dir().file("fest.dat"), "fest\n");
    const struct {
        const char* name;
        rlim_t sizeLimit;  // 0: none
        const char* reason;
    } cases[] = {
        {"ordner", 0, "Der Name ist ein Ordner"},
        {"voll.dat", 12, "Kein Platz mehr auf dem Datenträger"},
        {"fest.dat", 0, "Keine Berechtigung"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.name == std::string("fest.dat") && !locked.Protected()) continue;
        luvo::WingFileInputFrame* f = Open();
        f->resultFileLabel->SetLabel(c.name);
        ShownBox seen;
        bool resultsShown = false;
        {
            std::optional<ScopedFileSizeLimit> limit;
            if (c.sizeLimit > 0) limit.emplace(c.sizeLimit);
            wxTEST_DIALOG(Click(f->startButton), ExpectBox(&seen, [&] {
                              for (luvo::WingResultsFrame* r : ResultsWindows()) {
                                  resultsShown |= r->IsShown();
                              }
                          }));
        }
        EXPECT_EQ(seen.caption, wxS("Fehler beim Schreiben der Datei"));
        EXPECT_EQ(seen.message,
                  wxS("Folgende Ergebnisdateien konnten nicht geschrieben werden:\n\n") +
                      wxString::FromUTF8(dir().file(c.name)) + wxS(": ") +
                      wxString::FromUTF8(c.reason) + wxS("\n"));
        EXPECT_TRUE(seen.HasIcon(wxICON_ERROR));
        EXPECT_TRUE(resultsShown);
        wxTheApp->ProcessIdle();
        EXPECT_FALSE(GetParam().inputOpen());
        for (luvo::WingResultsFrame* r : ResultsWindows()) r->Destroy();
        wxTheApp->ProcessIdle();
    }
    // Nothing was written: the folder and the protected file are as they were, the full disk
    // left no file.
    EXPECT_TRUE(std::filesystem::is_directory(dir().file("ordner")));
    EXPECT_EQ(ReadFileBytes(dir().file("fest.dat")), "fest\n");
    EXPECT_FALSE(std::filesystem::exists(dir().file("voll.dat")));
}

TEST_P(WingFileInput, EveryWayOfClosingEmptiesTheModuleReference) {
    const std::function<void(luvo::WingFileInputFrame*)> ways[] = {
        [](luvo::WingFileInputFrame* f) { SendMenu(f, luvo::kIdMenuClose); },
        [](luvo::WingFileInputFrame* f) { Click(f->cancelButton); },
        [](luvo::WingFileInputFrame* f) { f->Close(); },  // the title bar's close box
    };
    for (const auto& close : ways) {
        luvo::WingFileInputFrame* f = Open();
        wxWeakRef<wxFrame> ref(f);
        close(f);
        EXPECT_FALSE(GetParam().inputOpen());
        wxTheApp->ProcessIdle();
        EXPECT_FALSE(ref);
    }
    EXPECT_FALSE(GetParam().hasRecord());
    EXPECT_TRUE(GetParam().gridFileName().empty());
}

// A wing file that is a pipe whose writer sends nothing, or a word a second, is refused within
// the time bound with its own reason, and the window goes on handling its events meanwhile (a
// timer of the window thread keeps ticking while the read waits).
TEST_P(WingFileInput, AStalledPipeIsRefusedInTimeWhileTheWindowAnswers) {
    const std::string pipe = dir().file("zaeh.fd");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const bool trickles : {false, true}) {
        SCOPED_TRACE(trickles ? "a word a second" : "nothing");
        // A reader of our own lets the writer's open return; it never reads.
        const int holder = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        const int writer = open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(holder, 0);
        ASSERT_GE(writer, 0);
        std::atomic<bool> stop{false};
        std::thread trickle([&] {
            while (trickles && !stop) {
                if (write(writer, "Wort ", 5) < 0) break;
                for (int k = 0; k < 20 && !stop; ++k) wxMilliSleep(50);
            }
        });
        luvo::WingFileInputFrame* f = Open();
        f->gridFileLabel->SetLabel(pipe);
        int ticks = 0;
        int ticksAtBox = -1;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&ticks](wxTimerEvent&) { ++ticks; });
        timer.Start(50);
        ShownBox seen;
        const auto start = std::chrono::steady_clock::now();
        wxTEST_DIALOG(Click(f->startButton), ExpectBox(&seen, [&] { ticksAtBox = ticks; }));
        const auto took = std::chrono::steady_clock::now() - start;
        timer.Stop();
        stop = true;
        trickle.join();
        close(writer);
        close(holder);
        EXPECT_EQ(ReadReason(seen.message,
                             wxS("Fehler beim Einlesen der Datei!\nDateiformat falsch oder "
                                 "Datei nicht vorhanden.\n"),
                             pipe),
                  "Die Datei ist nach 5 s noch nicht ganz gelesen (eine Pipe, ein Gerät oder ein "
                  "Netzlaufwerk, das nichts mehr liefert?): Luvo wartet höchstens 5 s auf eine "
                  "Datei.")
            << seen.message;
        // The bound is 5 s; a busy machine may add some, never this much.
        EXPECT_LT(took, std::chrono::seconds(60));
        // Nothing but the read ran between the click and the box: the ticks came while it
        // waited (5 s at 50 ms give about 100; a busy machine gives fewer).
        EXPECT_GE(ticksAtBox, 10);
        EXPECT_TRUE(GetParam().inputOpen());
        SendMenu(f, luvo::kIdMenuClose);
        wxTheApp->ProcessIdle();
    }
}

// A close that comes while the read waits (the window manager's, or a key) is carried out once
// the read is over: the window is never deleted under the handler that waits, and opens no box
// afterwards.
TEST_P(WingFileInput, ACloseWhileAFileIsReadWaitsForTheRead) {
    const std::string pipe = dir().file("still.fd");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // A reader of our own lets the writer's open return; the writer sends nothing.
    const int holder = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int writer = open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_GE(writer, 0);
    luvo::WingFileInputFrame* f = Open();
    f->gridFileLabel->SetLabel(pipe);
    wxWeakRef<wxFrame> ref(f);
    int ticks = 0;
    bool goneWhileRead = false;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (++ticks == 5) {
            f->Close();
        } else if (ticks > 5) {
            // Whatever the toolkit does at idle time may run now.
            wxWakeUpIdle();
            goneWhileRead |= !ref;
        }
    });
    timer.Start(50);
    Click(f->startButton);
    timer.Stop();
    close(writer);
    close(holder);
    EXPECT_GT(ticks, 10);
    EXPECT_FALSE(goneWhileRead);
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(GetParam().inputOpen());
}

// The screenshot tour: the input window and the results window of a run.
class ScreenWingFileInput : public WingFileInput {};

TEST_P(ScreenWingFileInput, Tour) {
    const WingFileRoute& route = GetParam();
    WriteWing(dir().file(route.fileName));
    luvo::WingFileInputFrame* f = Open();
    SaveTourShot(f, std::string(route.tourName) + "_grid_input");
    luvo::WingResultsFrame* r = ExpectRun(f);
    ASSERT_NE(r, nullptr);
    SaveTourShot(r, std::string(route.tourName) + "_results");
}

std::string RouteName(const ::testing::TestParamInfo<WingFileRoute>& info) { return info.param.id; }

INSTANTIATE_TEST_SUITE_P(Methods, WingFileInput, ::testing::ValuesIn(Routes()), RouteName);
// The prefix keeps the tour among the suites that start with "Screen".
INSTANTIATE_TEST_SUITE_P(Screen, ScreenWingFileInput, ::testing::ValuesIn(Routes()), RouteName);

}  // namespace
