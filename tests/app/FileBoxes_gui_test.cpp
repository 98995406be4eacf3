// The boxes of every window that reads a file name the file it looked for, with its folder, on a
// line of their own under their unchanged words.

#include <wx/app.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "app/MainFrame.h"
#include "panel3d/gui/Panel3dGridInputFrame.h"
#include "supersonic/gui/SupersonicDesignWindows.h"
#include "supersonic/gui/SupersonicMethodFrame.h"
#include "supersonic/gui/SupersonicModule.h"
#include "tests/app/EveryMethodFixture.h"
#include "tests/common/gui/WingFileRoutes.h"
#include "tests/panel3d/gui/Panel3dInputWindows.h"
#include "tests/support/GuiHarness.h"
#include "tests/support/TempDir.h"
#include "tests/vlm/gui/VlmWindowFixture.h"
#include "vlm/gui/VlmGridInputFrame.h"
#include "vlm/gui/VlmMethodFrame.h"
#include "vlm/gui/VlmModule.h"

namespace {

using namespace luvo::test;

const wxString kGridWords =
    wxS("Fehler beim Einlesen der Datei!\nDateiformat falsch oder Datei nicht vorhanden.\n");
const wxString kGridCaption = wxS("Fehler beim Einlesen der Datei");
const wxString kSupersonicWords = wxS("Die Datei konnte nicht gelesen werden!\n\n");

// Starts a run on the grid window's file `name` and returns the box it showed.
ShownBox StartOn(wxButton* startButton, wxStaticText* gridLabel, const wxString& name) {
    gridLabel->SetLabel(name);
    ShownBox seen;
    wxTEST_DIALOG(Click(startButton), ExpectBox(&seen));
    return seen;
}

class FileBoxesTest : public EveryMethodTest {};

TEST_F(FileBoxesTest, EveryReadingWindowNamesTheFileWithItsFolder) {
    std::filesystem::create_directories(dir().file("daten"));
    // A file in a folder below the working folder, named relatively or with its whole path: the
    // box shows the whole path either way.
    struct Row {
        const char* window;
        std::string file;  // as the window is given it; relative to the working folder
        bool absolute;
        wxString words;
        wxString caption;
        std::function<ShownBox(const wxString& name)> read;
        wxString reason = wxS("Die Datei ist nicht vorhanden.");
    };
    const Row rows[] = {
        {"llt", "daten/fehlt.fdt", false, kGridWords, kGridCaption,
         [](const wxString& name) {
             luvo::WingFileInputFrame* f = wing_routes::LltRoute().open();
             return StartOn(f->startButton, f->gridFileLabel, name);
         }},
        {"etl", "daten/fehlt.fde", true, kGridWords, kGridCaption,
         [](const wxString& name) {
             luvo::WingFileInputFrame* f = wing_routes::EtlRoute().open();
             return StartOn(f->startButton, f->gridFileLabel, name);
         }},
        {"vlm", "daten/fehlt.fdw", false, kGridWords, kGridCaption,
         [](const wxString& name) {
             auto* method = dynamic_cast<VlmMethodFrame*>(OpenMethodWindow(4));
             SelectRadio(method->taskRadio, 0);
             Click(method->okButton);
             VlmGridInputFrame* f = vlm::VlmGridInputWindow;
             return StartOn(f->startButton, f->gridFileLabel, name);
         }},
        {"panel3d", "daten/fehlt.fdp", true, kGridWords, kGridCaption,
         [](const wxString& name) {
             auto* f = new Panel3dGridInputFrame(wxS("Daten über eine Datei einlesen"),
                                                 wxDefaultPosition, wxSize(420, 450));
             panel3d::Panel3dGridInputWindow = f;
             f->Show(true);
             return StartOn(f->startButton, f->gridFileLabel, name);
         }},
        // The method window's file way, on a file of no known type (its dialog returns only
        // files that exist).
        {"supersonic method", "daten/profil.txt", true, kSupersonicWords, wxS("Datei-Fehler"),
         [](const wxString& name) {
             std::ofstream(name.utf8_string()) << "1 0\n0 0\n1 0\n";
             auto* method = dynamic_cast<SupersonicMethodFrame*>(OpenMethodWindow(5));
             ShownBox seen;
             wxTEST_DIALOG(Click(method->okButton), ExpectFile(name), ExpectBox(&seen));
             return seen;
         },
         wxS("Nur Konfigurationen „*.cfg“ und Profilkoordinaten „*.pol“ lassen sich öffnen.")},
        // A design window opened with a file that is not there.
        {"supersonic parts", "daten/fehlt.cfg", false, kSupersonicWords, wxS("Datei-Fehler"),
         [](const wxString& name) {
             BoxRecorder boxes;
             OpenSupersonicPartsFrame(name);
             EXPECT_EQ(boxes.boxes().size(), 1u);
             return boxes.boxes().empty() ? ShownBox() : boxes.boxes()[0];
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        const std::string whole = dir().file(row.file);
        const ShownBox seen = row.read(wxString::FromUTF8(row.absolute ? whole : row.file));
        EXPECT_EQ(seen.caption, row.caption);
        EXPECT_TRUE(seen.HasIcon(wxICON_ERROR));
        // The words as they were, then the path alone on a line, then why on the last line.
        ASSERT_TRUE(seen.message.StartsWith(row.words)) << seen.message.utf8_string();
        EXPECT_EQ(seen.message.Mid(row.words.length()),
                  wxString::FromUTF8(whole) + wxS("\n") + row.reason);
        wxTheApp->ProcessIdle();
    }
}

// A file that is there but breaks a check of its reader: each window's box adds, on its last
// line, which check failed and where. The files are the samples with one change each.
TEST_F(FileBoxesTest, EveryReadingWindowSaysWhichCheckFailed) {
    auto sample = [](const std::string& name, const std::string& from, const std::string& to) {
        std::string text = ReadFileBytes(std::string(LUVO_SAMPLES_DIR) + "/" + name);
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    auto gridWindow = [](auto open) {
        return [open](const wxString& name) {
            auto [startButton, gridLabel] = open();
            return StartOn(startButton, gridLabel, name);
        };
    };
    // The method window's file way: its dialog returns the file.
    auto methodWindow = [](const wxString& name) {
        auto* method = dynamic_cast<SupersonicMethodFrame*>(OpenMethodWindow(5));
        ShownBox seen;
        wxTEST_DIALOG(Click(method->okButton), ExpectFile(name), ExpectBox(&seen));
        method->Destroy();
        return seen;
    };
    struct Row {
        const char* window;
        std::string file;
        std::string text;
        wxString words;
        wxString caption;
        std::function<ShownBox(const wxString& name)> read;
        wxString reason;
        std::string linkTo = std::string();  // the file is a link to this one, not `text`
    };
    const Row rows[] = {
        {"llt", "falsch.fdt", sample("grid.fdt", "8 m\n", "8 m lang\n"), kGridWords, kGridCaption,
         gridWindow([] {
             luvo::WingFileInputFrame* f = wing_routes::LltRoute().open();
             return std::pair(f->startButton, f->gridFileLabel);
         }),
         wxS("Wort 9 (Zeile 1): Kennung „#b“ erwartet, „lang“ gefunden. Die Kennung folgt erst "
             "als Wort 10: davor steht ein Wort zu viel (vor „#b“ stehen genau 8 freie Wörter).")},
        {"etl", "falsch.fde", sample("grid.fde", "#de 2.0", "#de 0"), kGridWords, kGridCaption,
         gridWindow([] {
             luvo::WingFileInputFrame* f = wing_routes::EtlRoute().open();
             return std::pair(f->startButton, f->gridFileLabel);
         }),
         wxS("Wort 16 (Zeile 4): Die Wurzeltiefe ist 0, muss größer als 0 sein.")},
        {"vlm", "falsch.fdw", sample("grid.fdw", "nx 30", "nx 0"), kGridWords, kGridCaption,
         gridWindow([] {
             auto* method = dynamic_cast<VlmMethodFrame*>(OpenMethodWindow(4));
             SelectRadio(method->taskRadio, 0);
             Click(method->okButton);
             VlmGridInputFrame* f = vlm::VlmGridInputWindow;
             return std::pair(f->startButton, f->gridFileLabel);
         }),
         wxS("Wort 17 (Zeile 5): Elementzahl nx je Streifen ist 0, erlaubt sind 1 bis 100.")},
        {"panel3d", "falsch.fdp", sample("grid.fdp", "Schnitt 61", "Schnitt 60"), kGridWords,
         kGridCaption, gridWindow([] {
             auto* f = new Panel3dGridInputFrame(wxS("Daten über eine Datei einlesen"),
                                                 wxDefaultPosition, wxSize(420, 450));
             panel3d::Panel3dGridInputWindow = f;
             f->Show(true);
             return std::pair(f->startButton, f->gridFileLabel);
         }),
         wxS("Wort 19 (Zeile 6): Punktzahl je Schnitt 2N + 1 ist 60, muss ungerade und "
             "mindestens 3 sein.")},
        // A control byte in a token shows escaped, and the line goes on after it.
        {"llt, NUL", "nul.fdt", sample("grid.fdt", "#dc", std::string("#d\0c", 4)), kGridWords,
         kGridCaption, gridWindow([] {
             luvo::WingFileInputFrame* f = wing_routes::LltRoute().open();
             return std::pair(f->startButton, f->gridFileLabel);
         }),
         wxS("Wort 11 (Zeile 3): Kennung „#dc“ erwartet, „#d\\x00c“ gefunden.")},
        // A file that never ends: the window answers with its box instead of reading on.
        {"vlm, endless", "endlos.fdw", std::string(), kGridWords, kGridCaption, gridWindow([] {
             auto* method = dynamic_cast<VlmMethodFrame*>(OpenMethodWindow(4));
             SelectRadio(method->taskRadio, 0);
             Click(method->okButton);
             VlmGridInputFrame* f = vlm::VlmGridInputWindow;
             return std::pair(f->startButton, f->gridFileLabel);
         }),
         wxS("Die Datei endet nicht nach 32 MB (ein Gerät oder eine endlose Quelle?): Luvo liest "
             "Dateien bis 32 MB, weit mehr als jede Datei dieser Art braucht."),
         "/dev/zero"},
        {"supersonic method, configuration", "falsch.cfg",
         sample("doppelkeil.cfg", "mach: 2.0", "mach: 0.5"), kSupersonicWords, wxS("Datei-Fehler"),
         methodWindow, wxS("Zeile 10: „mach“ ist 0.5, erlaubt ist 1 < mach <= 5.")},
        {"supersonic method, contour", "falsch.pol", "1 0\n0.5 0.04 x\n0 0\n0.5 -0.04\n1 0\n",
         kSupersonicWords, wxS("Datei-Fehler"), methodWindow,
         wxS("Zeile 2: zwei Zahlen „x z“ erwartet, „0.5 0.04 x“ gefunden.")},
        {"supersonic parts", "falsch2.cfg", sample("doppelkeil.cfg", "k_x1: 0\n", ""),
         kSupersonicWords, wxS("Datei-Fehler"),
         [](const wxString& name) {
             BoxRecorder boxes;
             OpenSupersonicPartsFrame(name);
             EXPECT_EQ(boxes.boxes().size(), 1u);
             return boxes.boxes().empty() ? ShownBox() : boxes.boxes()[0];
         },
         wxS("Die Zeile mit dem Schlüssel „k_x1“ fehlt.")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        const std::string whole = dir().file(row.file);
        if (row.linkTo.empty()) {
            std::ofstream(whole, std::ios::binary) << row.text;
        } else {
            std::filesystem::create_symlink(row.linkTo, whole);
        }
        const ShownBox seen = row.read(wxString::FromUTF8(whole));
        EXPECT_EQ(seen.caption, row.caption);
        EXPECT_TRUE(seen.HasIcon(wxICON_ERROR));
        // The words as they were, the path alone on a line, then the reason on the last line.
        EXPECT_EQ(seen.message, row.words + wxString::FromUTF8(whole) + wxS("\n") + row.reason);
        CloseSupersonicDesignFrame();
        wxTheApp->ProcessIdle();
    }
}

}  // namespace
