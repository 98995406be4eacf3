// The vortex-lattice runs through the windows: the interactive run of the discretisation window
// and the grid-file run of the grid-input window, with their progress, status texts, boxes,
// result files and results windows.

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/filename.h>
#include <wx/statusbr.h>

#include <fstream>
#include <sstream>

#include "common/gui/ProgressFrame.h"
#include "common/gui/WxNumber.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"
#include "tests/vlm/core/VlmTestWings.h"
#include "tests/vlm/gui/VlmWindowFixture.h"
#include "vlm/gui/VlmResultsFrame.h"

namespace {

using namespace luvo::test;
using namespace vlm_test;

// Every text written into the two status fields, in order; kept after the window is gone.
struct StatusTexts {
    // Index 0 holds the texts of status field 0 and index 1 those of field 1. The sink is owned by
    // the caller of RecordStatus, so the texts can still be read after the frame and its bar are
    // destroyed.
    std::vector<wxString> texts[2];
};

// A status bar that copies each text shown in its first two fields into a StatusTexts sink, then
// lets the base class display it.
class RecordingStatusBar : public wxStatusBar {
  public:
    RecordingStatusBar(wxWindow* parent, StatusTexts* sink)
        : wxStatusBar(parent, wxID_ANY), sink_(sink) {}

  protected:
    // Reads the field's current text and records it before handing on to the base class, so the
    // bar still shows what the frame set; fields beyond the second are passed through unrecorded.
    void DoUpdateStatusText(int number) override {
        if (number < 2) sink_->texts[number].push_back(GetStatusText(number));
        wxStatusBar::DoUpdateStatusText(number);
    }

  private:
    StatusTexts* sink_;
};

// Swaps the frame's own status bar for a recording one with two fields. Call it before the run
// starts, or the early phase texts are missed; keep the returned sink alive for as long as the
// texts are checked.
std::unique_ptr<StatusTexts> RecordStatus(wxFrame* frame) {
    auto sink = std::make_unique<StatusTexts>();
    frame->GetStatusBar()->Destroy();
    auto* bar = new RecordingStatusBar(frame, sink.get());
    bar->SetFieldsCount(2);
    frame->SetStatusBar(bar);
    return sink;
}

// The width of each progress bar at each of its paints, repeated widths merged.
class BarWidths : public wxEventFilter {
  public:
    // Registers this object as a global event filter for its lifetime, so every window's events
    // pass through FilterEvent.
    BarWidths() { wxEvtHandler::AddFilter(this); }
    // Unregisters the filter, so no event reaches an object that is gone once the test's scope
    // ends.
    ~BarWidths() override { wxEvtHandler::RemoveFilter(this); }
    // Only paint events of progress canvases are looked at. A width is appended only when it
    // differs from the last one recorded, so paints at 9, 9, 27 leave {9, 27}. Returning
    // Event_Skip lets every event, the paint included, be handled as usual.
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_PAINT) {
            if (auto* bar = dynamic_cast<luvo::ProgressCanvas*>(event.GetEventObject())) {
                if (widths.empty() || widths.back() != bar->Width()) widths.push_back(bar->Width());
            }
        }
        return Event_Skip;
    }
    std::vector<int> widths;
};

// True when `part` appears in `all` as one contiguous run in the same order, e.g. {27, 36} is in
// {9, 27, 36} but {9, 36} is not; an empty `part` always matches.
bool Contains(const std::vector<int>& all, const std::vector<int>& part) {
    return std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
}

// The texts of the results window's value labels, in the window's order.
std::vector<wxString> Labels(VlmResultsFrame* f) {
    std::vector<wxString> out;
    for (wxStaticText* label : f->valueLabels) out.push_back(label->GetLabel());
    return out;
}

// The same eight values in the order of the window's labels, formatted with "%1.3f", so a window's
// labels can be compared with a run computed without windows.
std::vector<wxString> LabelsOf(const VlmResults& r) {
    std::vector<wxString> out;
    for (double v : {r.ca, r.cwi, r.cmx, r.cmy, r.cmz, r.refArea, r.refChord, r.kFactor}) {
        out.push_back(luvo::FormatLabel("%1.3f", v));
    }
    return out;
}

// Counts the open frames whose title equals `title` exactly; used to find leftover progress
// windows or to count results windows.
int OpenFramesTitled(const wxString& title) {
    int n = 0;
    for (wxFrame* f : OpenFrames()) n += f->GetTitle() == title;
    return n;
}

class VlmRunTest : public VlmWindowTest {
  protected:
    // Looks for `name` only inside the fixture's temporary folder, where the runs write their
    // result files.
    bool Exists(const char* name) const { return wxFileName::FileExists(dir().file(name)); }
    static const wxString kReadError;
};

// The message every rejected grid file shows; FileBoxText combines it with the file's path for the
// comparison.
const wxString VlmRunTest::kReadError =
    wxS("Fehler beim Einlesen der Datei!\nDateiformat falsch oder Datei nicht vorhanden.\n");

// Starts a run of the default inputs and checks its files, its results window, which windows are
// left open, the progress bar's widths and the phase texts.
TEST_F(VlmRunTest, InteractiveDefaultsWriteTheFilesAndShowTheResults) {
    VlmDiscretisationFrame* d = OpenDiscretisation();
    const std::unique_ptr<StatusTexts> status = RecordStatus(d);
    wxWeakRef<wxFrame> dRef(d);
    BarWidths bar;
    Click(d->startButton);
    Settle();

    EXPECT_TRUE(Exists("3D.dat"));
    EXPECT_TRUE(Exists("cp-x.dat"));
    EXPECT_TRUE(Exists("ca-y.dat"));
    VlmResultsFrame* r = vlm::VlmResultsWindow;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetTitle(), wxS("Ergebnisse"));
    EXPECT_EQ(r->GetSize(), wxSize(640, 510));
    EXPECT_TRUE(r->GetWindowStyle() & wxSTAY_ON_TOP);
    EXPECT_TRUE(r->IsShown());
    // The core's results of the same inputs, computed without any window.
    const VlmRunOutcome expected =
        RunVlmInteractive(VlmInteractiveRunValues(DefaultInputs()), nullptr);
    ASSERT_TRUE(expected.results);
    EXPECT_EQ(Labels(r), LabelsOf(*expected.results));
    // The warning canvas exists exactly when kFactor is not at least 1, which includes a NaN
    // factor, since !(NaN >= 1.0) is true.
    EXPECT_EQ(r->warningCanvas != nullptr, !(expected.results->kFactor >= 1.0));

    EXPECT_FALSE(dRef);
    EXPECT_FALSE(vlm::VlmDiscretisationOpen());
    EXPECT_TRUE(vlm::VlmGeometryOpen());
    EXPECT_EQ(vlm::VlmProgressWindow, nullptr);
    EXPECT_EQ(OpenFramesTitled(wxS("Rechnung läuft!")), 0);
    EXPECT_FALSE(vlm::VlmRunActive);
    EXPECT_TRUE(vlm::VlmGeometryWindow->IsEnabled());

    // Each list must occur as adjacent entries, so the bar's early and late steps are checked in
    // order, and the whole record must never shrink.
    EXPECT_TRUE(Contains(bar.widths, {9, 27, 36, 72, 108})) << ::testing::PrintToString(bar.widths);
    EXPECT_TRUE(Contains(bar.widths, {171, 176, 178, 180})) << ::testing::PrintToString(bar.widths);
    EXPECT_TRUE(std::is_sorted(bar.widths.begin(), bar.widths.end()));
    const std::vector<wxString> phases = {
        wxS("Rechnung läuft"), wxS("Einflusskoeffizienten bestimmen..."),
        wxS("Rechte Seite des Gls. bestimmen..."), wxS("Gleichungssystem lösen..."),
        wxS("Berechnung Kräfte und Momente...")};
    // Field 0 receives these five texts in this order, with nothing else between them.
    EXPECT_EQ(status->texts[0], phases);
}

TEST_F(VlmRunTest, RelaxedWakeCountsItsIterationsAndHalvesAreTruncated) {
    VlmDiscretisationFrame* d = OpenDiscretisation();
    SetText(d->chordwiseCountField, wxS("8"));
    // The count per half is truncated: "5.5" gives 5 per half and 10 strips, as checked below.
    SetText(d->spanwiseCountField, wxS("5.5"));  // 5 per half, 10 strips
    SelectRadio(d->wakeRadioBox, 1);
    // Choosing the second wake model fills in 8 iterations, which the status texts below count.
    ASSERT_EQ(d->iterationsField->GetValue(), wxS("8"));
    const std::unique_ptr<StatusTexts> status = RecordStatus(d);
    BarWidths bar;
    Click(d->startButton);
    Settle();

    std::vector<wxString> steps;
    for (int k = 1; k <= 8; ++k)
        steps.push_back(wxString::Format("Iterationsschritt Nummer %d", k));
    std::vector<wxString> field1 = status->texts[1];
    // Empty texts are dropped, so only the eight step messages are compared.
    field1.erase(std::remove(field1.begin(), field1.end(), wxString()), field1.end());
    EXPECT_EQ(field1, steps);
    EXPECT_TRUE(Contains(bar.widths, {9, 18, 28, 39, 50, 61, 72, 82, 93, 104}))
        << ::testing::PrintToString(bar.widths);
    ASSERT_NE(vlm::VlmResultsWindow, nullptr);
    ASSERT_NE(vlm::VlmResultsWindow->Results(), nullptr);
    EXPECT_EQ(vlm::VlmResultsWindow->Results()->spanwiseCount, 10);
    EXPECT_EQ(vlm::VlmResultsWindow->Results()->chordwiseCount, 8);
}

// A grid file written from the built default wing at alpha 2.5 must give the same labels as the
// interactive run of that wing.
TEST_F(VlmRunTest, GridFileOfTheDefaultWingShowsTheInteractiveLabels) {
    // The interactive run of the default wing at alpha 2.5, through the windows.
    VlmDiscretisationFrame* d = OpenDiscretisation();
    SetText(vlm::VlmGeometryWindow->alphaField, wxS("2.5"));
    Click(d->startButton);
    ASSERT_NE(vlm::VlmResultsWindow, nullptr);
    const std::vector<wxString> interactive = Labels(vlm::VlmResultsWindow);

    VlmInteractiveInputs in = DefaultInputs();
    in.alpha = 2.5;
    const VlmRunValues values = VlmInteractiveRunValues(in);
    // The wing is built with the same values as the interactive run, and its grid text is written
    // under the grid window's default file name.
    std::ofstream(dir().file("grid.fdw")) << GridFileText(*BuildInteractive(values), values);

    VlmMethodFrame* method = OpenMethod();
    VlmGridInputFrame* g = OpenGridInput(method);
    // The grid window starts with the alpha last entered in the geometry window.
    ASSERT_EQ(g->alphaField->GetValue(), wxS("2.5"));
    wxWeakRef<wxFrame> gRef(g);
    VlmResultsFrame* before = vlm::VlmResultsWindow;
    Click(g->startButton);
    Settle();
    // The grid run opens a new results window, and the interactive one stays open beside it, as
    // the count of two shows.
    ASSERT_NE(vlm::VlmResultsWindow, before);
    EXPECT_EQ(Labels(vlm::VlmResultsWindow), interactive);
    EXPECT_EQ(OpenFramesTitled(wxS("Ergebnisse")), 2);
    EXPECT_FALSE(gRef);
    EXPECT_FALSE(vlm::VlmGridInputOpen());
    // A successful grid run keeps the file name it read.
    EXPECT_EQ(vlm::VlmGridFileName, wxS("grid.fdw"));

    // The next "&OK" builds a new window with its defaults.
    VlmGridInputFrame* again = OpenGridInput(method);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->alphaField->GetValue(), wxS("2.5"));
    EXPECT_EQ(again->wakeRadioBox->GetSelection(), 0);
    EXPECT_EQ(Status(again), wxS("Rechnung starten"));
}

// Both runs take their file names by the rule of every other window: a name's trailing blanks and
// dots are dropped, so "3D.dat. " reads and writes "3D.dat".
TEST_F(VlmRunTest, FileLabelsNameTheirFilesWithoutTrailingBlanksAndDots) {
    // Trailing blanks and dots are entered in all three result labels of the interactive run, then
    // in all four labels of the grid run.
    VlmDiscretisationFrame* d = OpenDiscretisation();
    SetText(d->chordwiseCountField, wxS("4"));
    SetText(d->spanwiseCountField, wxS("3"));
    d->result3dFileLabel->SetLabel(wxS("Flügel 3D.dat. "));
    d->cpFileLabel->SetLabel(wxS("cp-x.dat.."));
    d->caFileLabel->SetLabel(wxS("ca-y.dat  "));
    Click(d->startButton);
    Settle();
    EXPECT_EQ(FileNamesIn(dir().path()),
              (std::vector<std::string>{"Flügel 3D.dat", "ca-y.dat", "cp-x.dat"}));

    // A span of 4, chord 1, alpha 2, with 4 chordwise points and 3 strips per half, keeping the
    // run small.
    const VlmRunValues values = VlmInteractiveRunValues(FlatRectangle(4, 1, 2, 4, 3));
    std::ofstream(dir().file("grid.fdw")) << GridFileText(*BuildInteractive(values), values);
    VlmGridInputFrame* g = OpenGridInput(OpenMethod());
    // "grid.fdw ." must read the grid.fdw written just above.
    g->gridFileLabel->SetLabel(wxS("grid.fdw ."));
    g->result3dFileLabel->SetLabel(wxS("Gitter 3D.dat."));
    g->cpFileLabel->SetLabel(wxS("Gitter cp-x.dat "));
    g->caFileLabel->SetLabel(wxS("Gitter ca-y.dat . "));
    VlmResultsFrame* before = vlm::VlmResultsWindow;
    Click(g->startButton);
    Settle();
    EXPECT_NE(vlm::VlmResultsWindow, before);
    // The grid run's three files sit beside the interactive run's three and the grid file, each
    // without trailing blanks or dots.
    EXPECT_EQ(FileNamesIn(dir().path()),
              (std::vector<std::string>{"Flügel 3D.dat", "Gitter 3D.dat", "Gitter ca-y.dat",
                                        "Gitter cp-x.dat", "ca-y.dat", "cp-x.dat", "grid.fdw"}));
}

TEST_F(VlmRunTest, UnreadableGridFilesStopBeforeSolving) {
    const VlmRunValues values = VlmInteractiveRunValues(FlatRectangle(4, 1, 2, 4, 3));
    const std::string good = GridFileText(*BuildInteractive(values), values);
    std::string badTag = good;
    // An unknown tag in place of the wake element count.
    badTag.replace(badTag.find("#nw"), 3, "#xx");
    std::string word = good;
    // A word where the chordwise count must be a number.
    word.replace(word.find("nx 4"), 4, "nx vier");
    const struct {
        const char* what;
        std::string text;  // empty: no file at all
    } cases[] = {
        {"missing", ""},
        {"empty", " "},
        {"tag", badTag},
        {"short body", good.substr(0, good.size() / 2)},
        {"word for a count", word},
    };
    VlmGridInputFrame* g = OpenGridInput(OpenMethod());
    for (const auto& c : cases) {
        // The file is removed before each case, so the "missing" case, whose text is empty, finds
        // no file at all.
        wxRemoveFile(dir().file("grid.fdw"));
        if (!c.text.empty()) std::ofstream(dir().file("grid.fdw")) << c.text;
        ShownBox box;
        wxString statusWhileShown;
        // While the box is open the status reads "Fehler!"; after it closes the status is back to
        // "Rechnung starten".
        wxTEST_DIALOG(Click(g->startButton), ExpectBoxNotingStatus(&box, &statusWhileShown, g));
        EXPECT_EQ(box.message, FileBoxText(kReadError, dir().file("grid.fdw"))) << c.what;
        EXPECT_EQ(box.caption, wxS("Fehler beim Einlesen der Datei"));
        EXPECT_TRUE(box.HasIcon(wxICON_ERROR));
        EXPECT_EQ(statusWhileShown, wxS("Fehler!"));
        EXPECT_EQ(Status(g), wxS("Rechnung starten"));
        Settle();
        // A rejected file leaves no result files, no results window and no progress window, and
        // the grid window stays open and enabled.
        EXPECT_FALSE(Exists("3D.dat")) << c.what;
        EXPECT_FALSE(Exists("cp-x.dat"));
        EXPECT_FALSE(Exists("ca-y.dat"));
        EXPECT_EQ(vlm::VlmResultsWindow, nullptr);
        EXPECT_EQ(OpenFramesTitled(wxS("Rechnung läuft!")), 0);
        EXPECT_TRUE(vlm::VlmGridInputOpen());
        EXPECT_TRUE(g->IsEnabled());
        EXPECT_FALSE(vlm::VlmRunActive);
    }
    // The rejections left the run's names alone.
    EXPECT_EQ(vlm::VlmGridFileName, wxString());
}

TEST_F(VlmRunTest, WakeThatCannotBeDividedStopsTheInteractiveRun) {
    VlmDiscretisationFrame* d = OpenDiscretisation();
    // A span of 0.5 with a tip chord of 30 gives a wake the run cannot divide into elements, so
    // the run stops with a box.
    SetText(vlm::VlmGeometryWindow->spanField, wxS("0.5"));
    SetText(vlm::VlmGeometryWindow->tipChordField, wxS("30"));
    ShownBox box;
    wxString statusWhileShown;
    wxTEST_DIALOG(Click(d->startButton), ExpectBoxNotingStatus(&box, &statusWhileShown, d));
    EXPECT_EQ(box.message, wxS("Der Nachlauf lässt sich mit diesen Eingaben nicht aufteilen.\n"));
    EXPECT_EQ(box.caption, wxS("Die Eingaben sind nicht korrekt!"));
    EXPECT_TRUE(box.HasIcon(wxICON_ERROR));
    Settle();
    // After the box, the discretisation window is still open, still the module's window, and shows
    // its start status; no files or results exist.
    EXPECT_EQ(Status(d), wxS("Rechnung starten"));
    EXPECT_FALSE(Exists("3D.dat"));
    EXPECT_FALSE(Exists("cp-x.dat"));
    EXPECT_FALSE(Exists("ca-y.dat"));
    EXPECT_EQ(vlm::VlmResultsWindow, nullptr);
    EXPECT_EQ(OpenFramesTitled(wxS("Rechnung läuft!")), 0);
    EXPECT_TRUE(vlm::VlmDiscretisationOpen());
    EXPECT_EQ(vlm::VlmDiscretisationWindow, d);
}

TEST_F(VlmRunTest, DuringThePauseASecondStartAndClosesAreRefused) {
    VlmDiscretisationFrame* d = OpenDiscretisation();
    SetText(d->chordwiseCountField, wxS("4"));
    SetText(d->spanwiseCountField, wxS("3"));
    VlmGeometryFrame* geometry = vlm::VlmGeometryWindow;
    bool geometryTookInput = true;
    bool progressShown = false;
    // Handled during the pause: a second click, then the closes of the run's windows.
    wxCommandEvent click(wxEVT_BUTTON, d->startButton->GetId());
    click.SetEventObject(d->startButton);
    wxPostEvent(d->startButton, click);
    d->CallAfter([&] {
        // The state is recorded first, then every close is tried: the geometry window, the
        // discretisation window, its close menu and the progress window.
        geometryTookInput = geometry->IsEnabled();
        progressShown = vlm::VlmProgressWindow != nullptr && vlm::VlmProgressWindow->IsShown();
        geometry->Close();
        d->Close();
        SendMenu(d, luvo::kIdMenuClose);
        if (vlm::VlmProgressWindow != nullptr) vlm::VlmProgressWindow->Close();
    });
    // The real click starts the run, and the queued events are handled during its pause.
    Click(d->startButton);
    Settle();
    EXPECT_TRUE(progressShown);
    EXPECT_FALSE(geometryTookInput);
    // Only one results window appears, so the second click did not start another run; the geometry
    // window survives the close and is enabled again afterwards.
    EXPECT_EQ(OpenFramesTitled(wxS("Ergebnisse")), 1);
    EXPECT_TRUE(vlm::VlmGeometryOpen());
    EXPECT_EQ(vlm::VlmGeometryWindow, geometry);
    EXPECT_TRUE(geometry->IsEnabled());
    EXPECT_FALSE(vlm::VlmDiscretisationOpen());  // closed by the run that ended with results
}

TEST_F(VlmRunTest, UnwritableResultFileIsNamedAfterTheResultsWindowOpens) {
    VlmDiscretisationFrame* d = OpenDiscretisation();
    SetText(d->chordwiseCountField, wxS("4"));
    SetText(d->spanwiseCountField, wxS("3"));
    // The folder "fehlt" does not exist in the temporary folder, so cp-x.dat cannot be written.
    const wxString unwritable = wxString::FromUTF8(dir().file("fehlt/cp-x.dat"));
    d->cpFileLabel->SetLabel(unwritable);
    ShownBox box;
    bool resultsShownFirst = false;
    // The callback runs while the box is shown, recording whether the results window was already
    // open and visible.
    wxTEST_DIALOG(Click(d->startButton), ExpectBox(&box, [&] {
                      resultsShownFirst =
                          vlm::VlmResultsWindow != nullptr && vlm::VlmResultsWindow->IsShown();
                  }));
    EXPECT_TRUE(resultsShownFirst);
    EXPECT_EQ(box.caption, wxS("Fehler beim Schreiben der Datei"));
    // The other two files are not replaced either: the three are one set.
    EXPECT_EQ(
        box.message,
        wxS("Folgende Ergebnisdateien konnten nicht geschrieben werden:\n\n") + unwritable +
            wxS(": Ordner nicht vorhanden\n"
                "3D.dat: Nicht ersetzt, da eine zugehörige Datei nicht geschrieben werden konnte\n"
                "ca-y.dat: Nicht ersetzt, da eine zugehörige Datei nicht geschrieben werden "
                "konnte\n"));
    EXPECT_TRUE(box.HasIcon(wxICON_ERROR));
    // Neither of the two writable files is created, since the three files are kept together as one
    // set.
    EXPECT_FALSE(Exists("3D.dat"));
    EXPECT_FALSE(Exists("ca-y.dat"));
    EXPECT_EQ(OpenFramesTitled(wxS("Ergebnisse")), 1);
}

TEST_F(VlmRunTest, FullDiskKeepsTheEarlierResultFilesWhole) {
    // A default run's three files, then a run of 40 x 20 vortices on a disk with room for only a
    // few kilobytes a file: the two large files are named in the box with the full disk as the
    // reason, the small one as not replaced; all three keep the earlier run's text byte for byte,
    // and nothing else is left in the folder.
    Click(OpenDiscretisation()->startButton);
    // The first run's files are read byte for byte so they can be compared after the failing run.
    Settle();
    const std::vector<std::string> names = FileNamesIn(dir().path());
    ASSERT_EQ(names, (std::vector<std::string>{"3D.dat", "ca-y.dat", "cp-x.dat"}));
    std::vector<std::string> earlier;
    for (const std::string& name : names) earlier.push_back(ReadFileBytes(dir().file(name)));

    ASSERT_TRUE(vlm::VlmGeometryOpen());
    // The geometry window's next button reopens the discretisation window for the second run.
    Click(vlm::VlmGeometryWindow->nextButton);
    VlmDiscretisationFrame* d = vlm::VlmDiscretisationWindow;
    ASSERT_NE(d, nullptr);
    SetText(d->chordwiseCountField, wxS("40"));
    SetText(d->spanwiseCountField, wxS("20"));
    ShownBox box;
    {
        // The size limit holds only inside this block; the run and its box both happen within it,
        // and the limit is lifted before the checks.
        ScopedFileSizeLimit disk(8192);
        wxTEST_DIALOG(Click(d->startButton), ExpectBox(&box));
    }
    EXPECT_EQ(box.caption, wxS("Fehler beim Schreiben der Datei"));
    EXPECT_EQ(
        box.message,
        wxS("Folgende Ergebnisdateien konnten nicht geschrieben werden:\n\n"
            "3D.dat: Kein Platz mehr auf dem Datenträger\n"
            "cp-x.dat: Kein Platz mehr auf dem Datenträger\n"
            "ca-y.dat: Nicht ersetzt, da eine zugehörige Datei nicht geschrieben werden konnte\n"));
    // Each file must still hold the first run's bytes; the message gives both sizes when they
    // differ.
    for (size_t k = 0; k < names.size(); ++k) {
        const std::string now = ReadFileBytes(dir().file(names[k]));
        EXPECT_TRUE(now == earlier[k]) << names[k] << ": " << now.size() << " bytes instead of the "
                                       << earlier[k].size() << " bytes of the earlier run";
    }
    // The folder holds exactly the three earlier names, so the failed writes left no other files
    // behind.
    EXPECT_EQ(FileNamesIn(dir().path()), names);
}

}  // namespace
