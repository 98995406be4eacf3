/*
 * GUI tests of the supersonic method window: its texts, its three radio choices and their status
 * lines, and its info box. "&OK" opens the parts or the contour design window for the chosen
 * interactive entry, and later clicks only raise the window that is already open; on the file
 * entry, the chosen file decides which window opens, or an error box appears. "&Abbrechen" closes
 * the design window, and the tests call ProcessIdle before checking, because the window is only
 * deleted at idle time. The globals g_partsFrame, g_contourFrame, g_profile and CurrentDesignFrame
 * are the shared state that each test inspects after its clicks.
 */
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/supersonic/gui/SupersonicGuiFixture.h"

namespace {

using namespace luvo::test;
using namespace supersonic_test;

// Adds nothing to the fixture, so every test here gets the setup and helpers of SupersonicGuiTest.
class SupersonicMethodTest : public SupersonicGuiTest {};

TEST_F(SupersonicMethodTest, OpensWithItsChoicesTextsAndInfo) {
    SupersonicMethodFrame* m = OpenMethod();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetTitle(), wxS(" Luvo - Überschallverfahren"));
    EXPECT_EQ(m->GetSize(), wxSize(420, 380));
    EXPECT_EQ(Status(m), wxS("Überschallberechnung"));
    EXPECT_EQ(m->choiceBox->GetLabel(), wxS("Möglichkeiten"));
    EXPECT_EQ(m->choiceBox->GetId(), 1);
    EXPECT_EQ(m->choiceBox->GetSelection(), 0);
    EXPECT_EQ(m->choiceBox->GetString(1), wxS("Erzeugung eines Profils durch antim./sym. Anteil"));
    EXPECT_EQ(m->okButton->GetId(), 5100);
    EXPECT_EQ(m->cancelButton->GetLabel(), wxS("&Abbrechen"));
    EXPECT_EQ(StaticTexts(m).front(), wxS("Es stehen folgende Möglichkeiten zur Berechnung\nvon "
                                          "Profilumströmungen im Überschall zur Verfügung.\n\n"));
    const wxChar* statuses[] = {
        wxS("Gewählt: Einlesen der Daten aus Datei"),
        wxS("Gewählt: Interaktive Erzeugung eines Profils mit Hilfe antim./sym. Anteile"),
        wxS("Gewählt: Interaktive Erzeugung durch direkte Modellierung der Profilkontur")};
    // The selection starts at 0, so going 2, 1, 0 makes every step pick an entry other than the
    // one before it, and each status comes from an actual change.
    for (int i = 2; i >= 0; --i) {
        SelectRadio(m->choiceBox, i);
        EXPECT_EQ(Status(m), statuses[i]);
    }
    // After the loop entry 0 is selected, so entry 2 is chosen again to check that its status
    // comes back once the info box closes.
    SelectRadio(m->choiceBox, 2);
    ShownBox seen;
    wxString whileShown;
    // The menu command runs under wxTEST_DIALOG, whose expectation answers the modal box and
    // records both the box and the status text shown while it is up.
    wxTEST_DIALOG(SendMenu(m, luvo::kIdMenuInfo), ExpectBoxNotingStatus(&seen, &whileShown, m));
    EXPECT_EQ(seen.caption, wxS("Info Überschallberechnung"));
    EXPECT_TRUE(seen.HasIcon(wxICON_INFORMATION));
    EXPECT_TRUE(seen.message.StartsWith(wxS("Es werden Widerstands- und Auftriebsbeiwerte")));
    // "Gewählt: Info" is shown only while the box is open; afterwards the chosen entry's status is
    // restored.
    EXPECT_EQ(whileShown, wxS("Gewählt: Info"));
    EXPECT_EQ(Status(m), statuses[2]);
}

TEST_F(SupersonicMethodTest, InteractiveChoicesOpenOneDesignWindowAndThenOnlyRaiseIt) {
    struct Row {
        int choice;
        wxSize size;
        bool parts;
    };
    // Choice 1 leads to the parts window at 830x810 and choice 2 to the contour window at 830x670;
    // parts tells which global holds it.
    for (const Row& row : {Row{1, wxSize(830, 810), true}, Row{2, wxSize(830, 670), false}}) {
        SCOPED_TRACE(row.choice);
        SupersonicMethodFrame* m = OpenMethod();
        SelectRadio(m->choiceBox, row.choice);
        Click(m->okButton);
        wxFrame* design = row.parts ? static_cast<wxFrame*>(supersonic::g_partsFrame.get())
                                    : static_cast<wxFrame*>(supersonic::g_contourFrame.get());
        // Only the window for the chosen entry may be open; the other global must stay closed.
        ASSERT_TRUE(row.parts ? supersonic::g_partsFrameOpen() : supersonic::g_contourFrameOpen());
        EXPECT_FALSE(row.parts ? supersonic::g_contourFrameOpen() : supersonic::g_partsFrameOpen());
        EXPECT_EQ(design->GetTitle(), wxS("Interaktives Erstellen eines Profils"));
        EXPECT_EQ(design->GetSize(), row.size);
        EXPECT_TRUE(design->IsShown());
        auto* d = dynamic_cast<SupersonicDesignFrame*>(design);
        // g_profile points into the open design window's own profile.
        EXPECT_EQ(supersonic::g_profile, &d->Profile());
        // The opener fills the labels.
        EXPECT_NE(d->liftLinearText->GetLabel(), wxS("0"));
        // The frame count is kept so the later OK clicks, with either choice, can be shown to add
        // no window.
        const size_t frames = OpenFrames().size();
        for (int other : {1, 2}) {
            SelectRadio(m->choiceBox, other);
            Click(m->okButton);
        }
        EXPECT_EQ(OpenFrames().size(), frames);
        // Even the other choice reuses the open window instead of opening its own.
        EXPECT_EQ(supersonic::CurrentDesignFrame(), d);
        Click(m->cancelButton);
        // The close takes effect at idle time; only then are both open flags false and g_profile
        // null, which also leaves a clean state for the next row.
        wxTheApp->ProcessIdle();
        EXPECT_FALSE(supersonic::g_partsFrameOpen() || supersonic::g_contourFrameOpen());
        EXPECT_EQ(supersonic::g_profile, nullptr);
    }
}

// Two method windows share one design window slot; cancelling in the first must not disable the
// second.
TEST_F(SupersonicMethodTest, CancelInOneMethodWindowLeavesTheOtherWorking) {
    SupersonicMethodFrame* first = OpenMethod();
    SupersonicMethodFrame* second = OpenMethod();
    SelectRadio(first->choiceBox, 1);
    Click(first->okButton);
    ASSERT_TRUE(supersonic::g_partsFrameOpen());
    Click(first->cancelButton);
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(supersonic::g_partsFrameOpen());
    SelectRadio(second->choiceBox, 2);
    Click(second->okButton);
    ASSERT_TRUE(supersonic::g_contourFrameOpen());
    // Typing into the Mach field recomputes the profile and its result labels at once.
    SetText(supersonic::g_contourFrame->machField, wxS("2"));
    EXPECT_DOUBLE_EQ(supersonic::g_contourFrame->Profile().mach, 2.0);
    EXPECT_NE(supersonic::g_contourFrame->waveDragLinearText->GetLabel(), wxS("0"));
}

// Once the design window is gone, by its close handler or by a way that skips it, it no longer
// counts as open: the method window's "&OK" builds a fresh, shown window, also before the old one
// is deleted at the next idle time, and nothing acts on the old one.
TEST_F(SupersonicMethodTest, OkBuildsAFreshDesignWindowOnceTheOldOneIsGone) {
    struct Row {
        const char* way;
        int choice;
        bool closeHandler;  // else destroyed without it, and deleted before "&OK"
    };
    const Row rows[] = {
        {"parts window destroyed without its close handler", 1, false},
        {"contour window destroyed without its close handler", 2, false},
        {"parts window closed, reopened before the next idle time", 1, true},
        {"contour window closed, reopened before the next idle time", 2, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.way);
        SupersonicMethodFrame* m = OpenMethod();
        SelectRadio(m->choiceBox, row.choice);
        Click(m->okButton);
        SupersonicDesignFrame* old = supersonic::CurrentDesignFrame();
        ASSERT_NE(old, nullptr);
        // The weak reference becomes null when the frame is deleted, so the test can tell whether
        // the deferred deletion has happened yet.
        wxWeakRef<wxFrame> oldRef(old);
        // The lift label is kept to show later that the closed window is not recalculated.
        const wxString oldLift = old->liftLinearText->GetLabel();
        if (row.closeHandler) {
            Click(FindButton(old, wxS("&Schließen")));
        } else {
            old->Destroy();
            wxTheApp->ProcessIdle();
            // With Destroy and an idle pass the old window is already gone before the second
            // "&OK".
            ASSERT_FALSE(oldRef);
            // The freed profile is not named any longer either.
            EXPECT_EQ(supersonic::g_profile, nullptr);
        }
        EXPECT_FALSE(supersonic::g_partsFrameOpen() || supersonic::g_contourFrameOpen());
        EXPECT_EQ(supersonic::CurrentDesignFrame(), nullptr);

        Click(m->okButton);
        SupersonicDesignFrame* fresh = supersonic::CurrentDesignFrame();
        ASSERT_NE(fresh, nullptr);
        // The fresh window is a new object, not the old one still waiting for deletion.
        EXPECT_NE(static_cast<wxFrame*>(fresh), oldRef.get());
        EXPECT_EQ(supersonic::g_partsFrameOpen(), row.choice == 1);
        EXPECT_EQ(supersonic::g_contourFrameOpen(), row.choice == 2);
        EXPECT_TRUE(fresh->IsShown());
        EXPECT_EQ(supersonic::g_profile, &fresh->Profile());
        EXPECT_NE(fresh->liftLinearText->GetLabel(), wxS("0"));
        // Edits reach the fresh window's profile, not the old one's.
        SetText(fresh->alphaField, wxS("2"));
        EXPECT_DOUBLE_EQ(fresh->Profile().alpha, 2.0);
        if (row.closeHandler) {
            // The closed window waits for its deletion untouched.
            ASSERT_TRUE(oldRef);
            EXPECT_EQ(old->liftLinearText->GetLabel(), oldLift);
        }
        wxTheApp->ProcessIdle();
        // The idle pass now deletes the old window in the close-handler rows, too, and the fresh
        // one stays current.
        EXPECT_FALSE(oldRef);
        EXPECT_EQ(supersonic::CurrentDesignFrame(), fresh);
        // Cancel and an idle pass leave no design window for the next row.
        Click(m->cancelButton);
        wxTheApp->ProcessIdle();
    }
}

TEST_F(SupersonicMethodTest, TitleBarCloseLeavesTheDesignWindowUsable) {
    SupersonicMethodFrame* m = OpenMethod();
    SelectRadio(m->choiceBox, 1);
    Click(m->okButton);
    // A forced close of the method window, processed at idle, must not take the parts design
    // window with it.
    m->Close(true);
    wxTheApp->ProcessIdle();
    ASSERT_TRUE(supersonic::g_partsFrameOpen());
    const SupersonicPoint before = supersonic::g_partsFrame->Profile().part2.supportPoints[0];
    // Dragging the first thickness support point from pixel (240, 60) up to (240, 40) changes its
    // z, showing the window still handles input.
    Drag(supersonic::g_partsFrame->thicknessCanvas, wxPoint(240, 60), wxPoint(240, 40));
    EXPECT_NE(supersonic::g_partsFrame->Profile().part2.supportPoints[0].z, before.z);
}

// The file way: the path decides the window; a configuration is probed for its mode line.
TEST_F(SupersonicMethodTest, FileWayOpensTheWindowTheFileAsksFor) {
    struct Row {
        const char* name;
        std::string text;
        int window;  // 1 parts, 2 contour, 0 the read box
    };
    // The complete configuration of each window; mode is the exact line that the variants below
    // replace.
    const std::string parts = CompleteConfig(SupersonicWindow::Parts);
    const std::string contour = CompleteConfig(SupersonicWindow::Contour);
    const std::string mode = "mode: asym_sym\n";
    const Row rows[] = {
        {"a.cfg", parts, 1},
        {"b.cfg", ReplacedOnce(parts, mode, "mode:asym_sym\n"), 1},
        {"c.cfg", ReplacedOnce(parts, mode, "mode:    asym_sym\n"), 1},
        {"h.cfg", ReplacedOnce(parts, mode, "\tmode: asym_sym\n"), 1},
        {"bom.cfg", "\xEF\xBB\xBF" + parts + "mach: 2.5\n", 1},
        {"k.cfg", contour, 2},
        {"i.cfg.pol", "1 0\n0.5 0.04\n0 0\n0.5 -0.04\n1 0\n", 2},
        // A mode of no window, a mode line that the blank before it makes a comment, and two
        // windows' modes: no configuration of either window.
        {"d.cfg", ReplacedOnce(parts, mode, "mode: asym_sym \n"), 0},
        {"e.cfg", ReplacedOnce(parts, mode, "mode: ASYM_SYM\n"), 0},
        {"g.cfg", ReplacedOnce(parts, mode, " mode: asym_sym\n"), 0},
        {"f.cfg", contour + mode, 0},
        {"j.CFG", parts, 0},
    };
    // One method window serves every row; its choice stays at the default file entry 0.
    SupersonicMethodFrame* m = OpenMethod();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = Write(row.name, row.text);
        ShownBox seen;
        if (row.window == 0) {
            // Any design window from an earlier row is closed first, so the check below shows the
            // refused file opened none.
            CloseSupersonicDesignFrame();
            wxTEST_DIALOG(Click(m->okButton), ExpectFile(wxString::FromUTF8(path)),
                          ExpectBox(&seen));
            // ReadReason takes what follows the fixed heading and the path; a non-empty result
            // means the box gives a reason.
            EXPECT_NE(
                ReadReason(seen.message, wxS("Die Datei konnte nicht gelesen werden!\n\n"), path),
                "")
                << seen.message;
            EXPECT_EQ(seen.caption, wxS("Datei-Fehler"));
            EXPECT_TRUE(seen.HasIcon(wxICON_ERROR));
            EXPECT_FALSE(supersonic::g_partsFrameOpen() || supersonic::g_contourFrameOpen());
            continue;
        }
        wxTEST_DIALOG(Click(m->okButton), ExpectFile(wxString::FromUTF8(path)));
        EXPECT_EQ(supersonic::g_partsFrameOpen(), row.window == 1);
        EXPECT_EQ(supersonic::g_contourFrameOpen(), row.window == 2);
        // A key given twice: the window says which line it took, once it stands.
        Pump(50);
        EXPECT_EQ(supersonic::CurrentDesignFrame()->GetStatusBar()->GetStatusText(0).utf8_string(),
                  row.name == std::string("bom.cfg")
                      ? "Zeile 39: „mach“ steht schon in Zeile 10; es gilt Zeile 39."
                      : "");
        // The idle pass deletes a window that the next row's file replaces.
        wxTheApp->ProcessIdle();
    }
    // Cancel changes nothing.
    wxFrame* open = supersonic::CurrentDesignFrame();
    // Cancelling the file dialog leaves the current design window as it was.
    wxTEST_DIALOG(Click(m->okButton), ExpectFile(wxS("x.cfg"), wxID_CANCEL));
    EXPECT_EQ(supersonic::CurrentDesignFrame(), open);
}

// A coordinate file that is not a whole contour, or a configuration its window's reader refuses,
// is refused: the box, and the open window stays with its profile.
TEST_F(SupersonicMethodTest, AFileTheReaderRefusesOpensNothing) {
    const std::string partsCfg = CompleteConfig(SupersonicWindow::Parts);
    const std::string contourCfg = CompleteConfig(SupersonicWindow::Contour);
    // Every byte of the configuration is followed by a zero byte, behind a two-byte lead.
    std::string utf16 = "\xFF\xFE";
    for (const char c : partsCfg) utf16 += std::string{c, '\0'};
    std::string mac = partsCfg;
    // Every line end becomes a lone carriage return.
    std::replace(mac.begin(), mac.end(), '\n', '\r');
    // The text at which abgeschnitten.cfg ends, inside the number after the bar.
    const std::string cut = "os_2: 0.05500000 | 0.0";
    const std::vector<std::pair<const char*, std::string>> files = {
        {"abgeschnitten.pol", "1 0\n0.5 0.04\n0 0\n0.25 -0.02\n0.3"},
        {"text.pol", "hello world\nfoo bar\n1 2\n"},
        {"kurz.pol", "1 0\n0.5 0.04\n0 0\n0.25 -0.02\n0.31 -0.02\n"},
        {"woelbung.cfg", partsCfg + "bbk_aktiv: 1\nbbk_A1: abc\n"},
        {"hoch.cfg", contourCfg + "os_1: 0.3 | 5.2\n"},
        {"mach.cfg", partsCfg + "mach: 7\n"},
        // Files that are no configuration at all.
        {"leer.cfg", ""},
        {"mac.cfg", mac},
        {"utf16.cfg", utf16},
        {"ohne_modus.cfg", ReplacedOnce(partsCfg, "mode: asym_sym\n", "")},
        {"modus_leerzeichen.cfg", ReplacedOnce(partsCfg, "mode: asym_sym\n", "mode: asym_sym \n")},
        {"modus.cfg", ReplacedOnce(partsCfg, "mode: asym_sym\n", "mode: asymsym\n")},
        {"nur_modus.cfg", "mode: asym_sym\n"},
        // Cut short: at a line end, and inside a number after the bar.
        {"zeilenende.cfg", contourCfg.substr(0, contourCfg.find("os_3"))},
        {"abgeschnitten.cfg", contourCfg.substr(0, contourCfg.find(cut) + cut.size())},
    };
    SupersonicMethodFrame* m = OpenMethod();
    SelectRadio(m->choiceBox, 1);
    Click(m->okButton);
    ASSERT_TRUE(supersonic::g_partsFrameOpen());
    // The window, its profile and its shock-expansion drag are kept to prove each refused file
    // changed none of them.
    SupersonicPartsFrame* parts = supersonic::g_partsFrame.get();
    const SupersonicProfile* profile = supersonic::g_profile;
    const double drag = profile->seDrag;
    // Switches to the file entry while the parts window stays open.
    SelectRadio(m->choiceBox, 0);
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        const std::string path = Write(name, text);
        ShownBox seen;
        wxTEST_DIALOG(Click(m->okButton), ExpectFile(wxString::FromUTF8(path)), ExpectBox(&seen));
        EXPECT_NE(ReadReason(seen.message, wxS("Die Datei konnte nicht gelesen werden!\n\n"), path),
                  "")
            << seen.message;
        EXPECT_EQ(seen.caption, wxS("Datei-Fehler"));
        EXPECT_TRUE(seen.HasIcon(wxICON_ERROR));
        // After idle the same window and profile remain with an unchanged drag.
        wxTheApp->ProcessIdle();
        EXPECT_TRUE(supersonic::g_partsFrameOpen());
        EXPECT_FALSE(supersonic::g_contourFrameOpen());
        EXPECT_EQ(supersonic::g_partsFrame.get(), parts);
        EXPECT_EQ(supersonic::g_profile, profile);
        EXPECT_EQ(supersonic::g_profile->seDrag, drag);
    }
}

// A parts configuration read while the contour window is open replaces that window: the weak
// reference is null after idle, and the parts window shows the file's Mach number of 2.5.
TEST_F(SupersonicMethodTest, AParametersFileReplacesAnOpenContourWindow) {
    SupersonicMethodFrame* m = OpenMethod();
    SelectRadio(m->choiceBox, 2);
    Click(m->okButton);
    ASSERT_TRUE(supersonic::g_contourFrameOpen());
    wxWeakRef<wxFrame> contour(supersonic::g_contourFrame.get());
    const std::string path =
        Write("teile.cfg", CompleteConfig(SupersonicWindow::Parts, "mach: 2.5\n"));
    SelectRadio(m->choiceBox, 0);
    wxTEST_DIALOG(Click(m->okButton), ExpectFile(wxString::FromUTF8(path)));
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(contour);
    EXPECT_TRUE(supersonic::g_partsFrameOpen());
    EXPECT_FALSE(supersonic::g_contourFrameOpen());
    EXPECT_EQ(supersonic::g_partsFrame->machField->GetValue(), wxS("2.5"));
    EXPECT_DOUBLE_EQ(supersonic::g_profile->mach, 2.5);
}

}  // namespace
