// The grid-input window of the panel method: its controls, wake choice, file dialogs, the checks
// of "&Starten", the grid header it reads, and its three ways of closing.

#include <wx/app.h>
#include <wx/statbox.h>
#include <wx/statusbr.h>
#include <wx/weakref.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "panel3d/gui/Panel3dGridInputFrame.h"
#include "panel3d/gui/Panel3dModule.h"
#include "tests/panel3d/core/Panel3dTestGrids.h"
#include "tests/panel3d/gui/Panel3dInputWindows.h"
#include "tests/support/InfoBox.h"

namespace {

using namespace luvo::test;
using panel3d_test::Panel3dInputTest;

// The box text expected when the flow state's alphaStar lies outside -10 to 10. The window has no
// angle field, so the tests set the angle through panel3d::Panel3dCurrentFlowState before pressing
// "&Starten".
const wchar_t* const kAngleText =
    L"Der Wert des Anströmwinkels liegt in einem unzulässigen Bereich:\n\n"
    L"-10 <= Anströmwinkel <= 10\n";
const wchar_t* const kSideslipText =
    L"Der Wert des Schiebewinkels liegt in einem unzulässigen Bereich:\n\n"
    L"-30 <= Schiebewinkel <= 30\n";
// Only a relaxed wake has its iteration count checked: a flat wake with "0" iterations passes,
// while the relaxed wake refuses "0", "", "0.5" and "100.5".
const wchar_t* const kIterationText =
    L"Die Anzahl der Iterationen liegt in einem unzulässigen Bereich:\n\n"
    L"1 <= Anzahl der Iterationen <= 100\n";
// The head of the file-read error box. FileBoxText and ReadReason combine it with the grid path,
// so the tests can compare whole messages or just pull out the reason line.
const wchar_t* const kFileErrorText =
    L"Fehler beim Einlesen der Datei!\nDateiformat falsch oder Datei nicht vorhanden.\n";

// A grid file of 9 x 5 points with the given wake-row tag and count.
std::string GridText(const std::string& wakeTag = "#nw", const std::string& wakeRows = "12") {
    // The header is built for 4 chord and 2 span panels, and tokens 9 and 10 are replaced. The
    // window reads those two as the wake tag and the wake row count, and the test of wrong headers
    // checks them after a read.
    std::vector<std::string> tokens = panel3d_test::GridHeaderTokens(4, 2);
    tokens[9] = wakeTag;
    tokens[10] = wakeRows;
    // The body comes from a TestWing of the same panel counts, so a default GridText() makes a
    // complete, readable file.
    return panel3d_test::GridText(tokens, panel3d_test::TestWing{4, 2}.Points());
}

class Panel3dGridInputTest : public Panel3dInputTest {
  protected:
    // Opens the window as the chooser does.
    static Panel3dGridInputFrame* OpenWindow() {
        auto* f = new Panel3dGridInputFrame(wxS("Daten über eine Datei einlesen"),
                                            wxDefaultPosition, wxSize(420, 450));
        // The global pointer is what panel3d::Panel3dGridInputOpen() reports. Every way of closing
        // the window must clear it.
        panel3d::Panel3dGridInputWindow = f;
        f->Centre(wxBOTH);
        f->Show(true);
        return f;
    }
    // The status bar has two fields, and the messages the tests check all sit in field 0.
    static wxString Status(wxFrame* f, int field = 0) {
        return f->GetStatusBar()->GetStatusText(field);
    }
    void WriteGrid(const std::string& text) {
        // The file goes into the test directory under the name the grid label starts with, so
        // "&Starten" reads it without any dialog. Binary mode keeps the text byte for byte.
        std::ofstream(dir().file("grid.fdp"), std::ios::binary) << text;
    }
};

TEST_F(Panel3dGridInputTest, WindowHoldsItsControls) {
    Panel3dGridInputFrame* f = OpenWindow();
    EXPECT_EQ(f->GetSize(), wxSize(420, 450));
    ASSERT_EQ(f->GetStatusBar()->GetFieldsCount(), 2);
    EXPECT_EQ(Status(f), wxS("Rechnung starten"));
    // No header has been read yet, so the error flag starts at 0.
    EXPECT_EQ(f->headerError, 0);

    struct FieldRow {
        Panel3dInputField* field;
        const wchar_t* text;
        const wchar_t* tip;
        bool enabled;
    };
    // The wake choice starts on the flat wake, so the iteration and core-radius fields start
    // disabled and only the sideslip field is editable.
    const FieldRow fields[] = {
        {f->sideslipField, L"0.0", L"-30 < Schiebewinkel < 30", true},
        {f->iterationField, L"0", L"Anzahl der Iterationen eingeben", false},
        {f->coreRadiusField, L"1.0", L"Dämpfradius als Vielfaches der größten Paneldiagonale",
         false},
    };
    for (const FieldRow& r : fields) {
        EXPECT_EQ(r.field->GetValue(), wxString(r.text));
        EXPECT_EQ(r.field->GetToolTipText(), wxString(r.tip));
        EXPECT_EQ(r.field->IsEnabled(), r.enabled);
    }
    struct ButtonRow {
        wxButton* button;
        int id;
        const wchar_t* label;
        const wchar_t* tip;
        wxStaticText* fileLabel;
        const wchar_t* fileName;
    };
    // Each "Datei wählen" label marks a different letter, giving every button its own mnemonic.
    // "&Starten" is the only button with no tool tip.
    const ButtonRow buttons[] = {
        {f->chooseGridButton, 7, L"&Datei wählen", L"Netzdatei auswählen", f->gridFileLabel,
         L"grid.fdp"},
        {f->choose3dButton, 8, L"D&atei wählen", L"Festlegen des Dateinamens für 3D-Ergebnisdaten",
         f->result3dFileLabel, L"3D.dat"},
        {f->chooseCpButton, 9, L"Da&tei wählen", L"Festlegen des Dateinamens für cp-Verlauf",
         f->resultCpFileLabel, L"cp-x.dat"},
        {f->chooseCaButton, 10, L"Dat&ei wählen", L"Festlegen des Dateinamens für ca-Verlauf",
         f->resultCaFileLabel, L"ca-y.dat"},
        {f->startButton, 5100, L"&Starten", L"", nullptr, nullptr},
        {f->cancelButton, 5101, L"A&bbrechen", L"Abbrechen", nullptr, nullptr},
    };
    for (const ButtonRow& b : buttons) {
        EXPECT_EQ(b.button->GetId(), b.id);
        EXPECT_EQ(b.button->GetLabel(), wxString(b.label));
        EXPECT_EQ(b.button->GetToolTipText(), wxString(b.tip));
        if (b.fileLabel) {
            EXPECT_EQ(b.fileLabel->GetLabel(), wxString(b.fileName));
        }
    }
    std::vector<wxString> boxes;
    // The labels are collected in the order FindAll yields the boxes, and that order must match
    // the expected list.
    for (wxStaticBox* box : FindAll<wxStaticBox>(f->GetPanel())) boxes.push_back(box->GetLabel());
    const std::vector<wxString> expected = {
        wxS("Auswahl der Flügelnetzdatei:"),         wxS("Auswahl der Ergebnisdatei 3D:"),
        wxS("Auswahl der Ergebnisdatei cp über x:"), wxS("Auswahl der Ergebnisdatei ca über y:"),
        wxS("Eingabe weiterer Parameter:"),
    };
    EXPECT_EQ(boxes, expected);
    EXPECT_EQ(f->wakeRadio->GetLabel(), wxS("Nachlauf:"));
    ASSERT_EQ(f->wakeRadio->GetCount(), 2u);
    EXPECT_EQ(f->wakeRadio->GetString(0), wxS("Nachlauf eben"));
    EXPECT_EQ(f->wakeRadio->GetString(1), wxS("Nachlauf relaxiert"));
    EXPECT_EQ(f->wakeRadio->GetSelection(), 0);

    wxString statusWhileOpen;
    // The status text is recorded while the info box is open. After the box closes, the status
    // moves on to the text checked at the end of this test.
    const ShownBox seen = ShowInfoBox(f, &statusWhileOpen);
    EXPECT_EQ(statusWhileOpen, wxS("Gewählt: Info"));
    EXPECT_EQ(seen.caption, wxS("Info Datei einlesen"));
    EXPECT_TRUE(seen.HasIcon(wxICON_INFORMATION));
    EXPECT_TRUE(seen.message.EndsWith(
        wxS("Vielfaches der größten Paneldiagonalen des Flügels eingegeben.\n")));
    EXPECT_EQ(Status(f), wxS("Festlegen der Strömung, Auswahl der Dateinamen"));
}

TEST_F(Panel3dGridInputTest, TheWakeChoiceWritesTheIterationCountAndEnablesBothFields) {
    Panel3dGridInputFrame* f = OpenWindow();
    SetText(f->coreRadiusField, wxS("2.5"));
    // Choosing the relaxed wake writes 8 into the iteration field and enables it together with the
    // core-radius field.
    SelectRadio(f->wakeRadio, 1);
    EXPECT_EQ(f->wakeMode, 1);
    EXPECT_EQ(f->iterationField->GetValue(), wxS("8"));
    EXPECT_TRUE(f->iterationField->IsEnabled());
    EXPECT_TRUE(f->coreRadiusField->IsEnabled());
    SetText(f->iterationField, wxS("3"));
    // Going back to the flat wake resets the iterations to "0" and disables both fields again. The
    // core radius keeps the 2.5 typed before.
    SelectRadio(f->wakeRadio, 0);
    EXPECT_EQ(f->wakeMode, 0);
    EXPECT_EQ(f->iterationField->GetValue(), wxS("0"));
    EXPECT_FALSE(f->iterationField->IsEnabled());
    EXPECT_FALSE(f->coreRadiusField->IsEnabled());
    EXPECT_EQ(f->coreRadiusField->GetValue(), wxS("2.5"));
}

TEST_F(Panel3dGridInputTest, FileDialogsPutTheFullPathIntoTheirLabelCancelKeepsIt) {
    Panel3dGridInputFrame* f = OpenWindow();
    const std::pair<wxButton*, wxStaticText*> rows[] = {
        {f->chooseGridButton, f->gridFileLabel},
        {f->choose3dButton, f->result3dFileLabel},
        {f->chooseCpButton, f->resultCpFileLabel},
        {f->chooseCaButton, f->resultCaFileLabel},
    };
    // The grid file must exist so that its dialog can propose a real file.
    WriteGrid(GridText());
    int k = 0;
    for (const auto& [button, label] : rows) {
        const wxString before = label->GetLabel();
        const wxString path = wxString::FromUTF8(
            k == 0 ? dir().file("grid.fdp") : dir().file("neu" + std::to_string(k) + ".dat"));
        // A cancelled dialog leaves the label as it was. The following OK then writes the full
        // path, and the test checks that the name proposed was the label's earlier text.
        wxTEST_DIALOG(Click(button), ExpectFile(path, wxID_CANCEL));
        EXPECT_EQ(label->GetLabel(), before);
        ShownFileDialog seen;
        wxTEST_DIALOG(Click(button), ExpectFile(path, wxID_OK, &seen));
        EXPECT_EQ(label->GetLabel(), path);
        EXPECT_EQ(seen.proposedName, before);  // the built-in name, here still in the label
        ++k;
    }
}

TEST_F(Panel3dGridInputTest, StartChecksTheAnglesThenTheIterationsOfARelaxedWake) {
    Panel3dGridInputFrame* f = OpenWindow();
    // No grid file: a start that passes the checks ends in the file error.
    struct Case {
        double alphaStar;
        const wchar_t* beta;
        int wake;
        const wchar_t* iterations;
        const wchar_t* message;  // the check's box, or nullptr for the file error of the run
    };
    // The cases pin the order of the checks. With angle 10.1 and sideslip 45, only the angle is
    // reported. With sideslip -31 and a relaxed wake of 0 iterations, only the sideslip is
    // reported. All bounds are inclusive.
    const Case cases[] = {
        {10.0, L"0", 0, nullptr, nullptr},
        {-10.0, L"-30", 0, nullptr, nullptr},
        {10.1, L"45", 0, nullptr, kAngleText},
        {-10.5, L"0", 0, nullptr, kAngleText},
        {2.5, L"30", 0, nullptr, nullptr},
        {2.5, L"30.5", 0, nullptr, kSideslipText},
        {2.5, L"-31", 1, L"0", kSideslipText},
        {2.5, L"0", 0, L"0", nullptr},
        {2.5, L"0", 1, L"0", kIterationText},
        {2.5, L"0", 1, L"", kIterationText},
        {2.5, L"0", 1, L"0.5", kIterationText},
        {2.5, L"0", 1, L"1", nullptr},
        {2.5, L"0", 1, L"100", nullptr},
        {2.5, L"0", 1, L"100.5", kIterationText},
        // A text without a number is no value, not 0.
        {2.5, L"-", 0, nullptr, kSideslipText},
        {2.5, L".", 0, nullptr, kSideslipText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.alphaStar << " " << wxString(c.beta).utf8_string() << " " << c.wake);
        panel3d::Panel3dCurrentFlowState.alphaStar = c.alphaStar;
        SetText(f->sideslipField, c.beta);
        SelectRadio(f->wakeRadio, c.wake);
        // A nullptr leaves the iteration field as the radio set it, so a flat wake runs with "0".
        if (c.iterations) SetText(f->iterationField, c.iterations);
        // The shared pointer is kept so the test can check afterwards that the model object was
        // not replaced.
        const std::shared_ptr<Panel3dModel> before = panel3d::Panel3dPanelModel;
        ShownBox seen;
        // Since grid.fdp is never written here, every case ends in exactly one error box: either a
        // check's box or the file error of the run.
        wxTEST_DIALOG(Click(f->startButton), ExpectBox(&seen));
        EXPECT_TRUE(seen.HasIcon(wxICON_ERROR));
        if (c.message) {
            EXPECT_EQ(seen.caption, wxS("Die Eingaben sind nicht korrekt!"));
            EXPECT_EQ(seen.message, wxString(c.message));
        } else {
            EXPECT_EQ(seen.caption, wxS("Fehler beim Einlesen der Datei"));
            EXPECT_EQ(seen.message, FileBoxText(kFileErrorText, dir().file("grid.fdp")) +
                                        wxS("\nDie Datei ist nicht vorhanden."));
        }
        // The model pointer must be the same before and after, whether the start was refused by a
        // check or the run failed on the file.
        EXPECT_EQ(panel3d::Panel3dPanelModel,
                  before);  // neither a refused nor a failed run changes it
        EXPECT_EQ(Status(f), wxS("Rechnung starten"));
        EXPECT_TRUE(panel3d::Panel3dGridInputOpen());
    }
}

TEST_F(Panel3dGridInputTest, AWrongHeaderShowsTheFileErrorAndKeepsTheWindowAndTheLastHeader) {
    Panel3dGridInputFrame* f = OpenWindow();
    // A sound header over a short body: the header is read, the run fails on the body.
    const std::string sound = GridText();
    // Cutting 40 characters off the end keeps the header whole but shortens the body. The header
    // is therefore read and stored, and the reason line reports the early end of the file.
    WriteGrid(sound.substr(0, sound.size() - 40));
    ShownBox bodyBox;
    wxTEST_DIALOG(Click(f->startButton), ExpectBox(&bodyBox));
    EXPECT_NE(ReadReason(bodyBox.message, kFileErrorText, dir().file("grid.fdp"))
                  .find("gefunden, dann endet die Datei."),
              std::string::npos)
        << bodyBox.message;
    EXPECT_EQ(f->headerError, 0);
    EXPECT_EQ(f->gridHeader.wakeRowCount, 12);
    EXPECT_EQ(f->gridHeader.chordPanelCount, 4);
    EXPECT_EQ(f->gridHeader.spanPanelCount, 2);

    // The broken variants are a wrong tag, a count of 0 outside 1 to 100, and a count written with
    // a decimal point.
    const struct {
        std::string text;
        const char* reason;  // a part of the box's reason line
    } broken[] = {
        {GridText("#nv"), "Kennung „#nw“ erwartet, „#nv“ gefunden."},
        {GridText("#nw", "0"), "ist 0, erlaubt sind 1 bis 100."},
        {GridText("#nw", "9.0"), "ist 9.0, muss eine ganze Zahl ohne Dezimalpunkt sein."}};
    for (const auto& b : broken) {
        SCOPED_TRACE(b.reason);
        WriteGrid(b.text);
        ShownBox seen;
        wxString statusWhileShown;
        // The status is recorded while the box is shown ("Fehler!"). After the box closes it
        // reverts to "Rechnung starten".
        wxTEST_DIALOG(Click(f->startButton), ExpectBoxNotingStatus(&seen, &statusWhileShown, f));
        EXPECT_EQ(seen.caption, wxS("Fehler beim Einlesen der Datei"));
        EXPECT_NE(ReadReason(seen.message, kFileErrorText, dir().file("grid.fdp")).find(b.reason),
                  std::string::npos)
            << seen.message;
        EXPECT_EQ(statusWhileShown, wxS("Fehler!"));
        EXPECT_EQ(Status(f), wxS("Rechnung starten"));
        // A wrong header sets the flag to 1 and keeps the wake count of 12 from the last sound
        // header. The window stays open and is not scheduled for destruction.
        EXPECT_EQ(f->headerError, 1);
        EXPECT_EQ(f->gridHeader.wakeRowCount, 12);
        EXPECT_TRUE(panel3d::Panel3dGridInputOpen());
        EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(f));
    }
    // A good file again clears the flag, and the run goes on to its end.
    WriteGrid(GridText("#nwake", "7"));
    Click(f->startButton);
    EXPECT_EQ(f->headerError, 0);
    EXPECT_EQ(f->gridHeader.wakeRowCount, 7);
    EXPECT_FALSE(panel3d::Panel3dGridInputOpen());
}

TEST_F(Panel3dGridInputTest, ButtonMenuAndTitleBarCloseItAndClearItsFlag) {
    // The three closers are the cancel button, the menu's close command and Close() as sent by the
    // title bar.
    const std::function<void(Panel3dGridInputFrame*)> closers[] = {
        [](Panel3dGridInputFrame* f) { Click(f->cancelButton); },
        [](Panel3dGridInputFrame* f) { SendMenu(f, luvo::kIdMenuClose); },
        [](Panel3dGridInputFrame* f) { f->Close(); },
    };
    for (const auto& close : closers) {
        Panel3dGridInputFrame* f = OpenWindow();
        wxWeakRef<wxFrame> ref(f);
        close(f);
        // The open flag is cleared as soon as the window closes. The frame itself is only deleted
        // once idle processing runs, which is why the weak reference is checked after ProcessIdle.
        EXPECT_FALSE(panel3d::Panel3dGridInputOpen());
        wxTheApp->ProcessIdle();
        EXPECT_FALSE(ref);
    }
}

}  // namespace
