// The wing-file window and its results windows, driven as the user drives them: files written
// into the test's working directory, "&Starten" clicked, boxes and file dialogs answered. What
// the window shares with the extended lifting line's is tested for both in
// tests/common/gui/WingFileInputFrame_gui_test.cpp.

#include <wx/app.h>
#include <wx/display.h>
#include <wx/statbox.h>
#include <wx/statusbr.h>
#include <wx/weakref.h>

#include <cmath>
#include <filesystem>
#include <tuple>
#include <utility>

#include "common/core/NumberText.h"
#include "llt/gui/LltAnalysisFrame.h"
#include "llt/gui/LltGridInputFrame.h"
#include "llt/gui/LltModule.h"
#include "llt/gui/LltPlots.h"
#include "llt/gui/LltResultsFrame.h"
#include "tests/common/gui/WingFileRoutes.h"
#include "tests/llt/core/LltFileLines.h"
#include "tests/llt/core/LltTestWings.h"
#include "tests/llt/core/LltWingFileText.h"
#include "tests/llt/gui/LltGridModule.h"
#include "tests/support/GuiHarness.h"
#include "tests/support/InfoBox.h"

namespace {

using namespace luvo::test;
using llt_test::EllipticWing;
using llt_test::Lines;
using llt_test::RectangularWing;
using llt_test::Row;
using llt_test::WingFileParts;
using llt_test::WriteText;

// The wing-file start harness is reused for the lifting-line module: Route hands it route_, and
// the ExpectRun and ExpectReadError calls below are made on each window that Open returns.
class LltGridInputTest : public wing_routes::WingFileStartTest<LltResultsFrame> {
  protected:
    const wing_routes::WingFileRoute& Route() const override { return route_; }

    // Opens the window as the method window does.
    static LltGridInputFrame* Open() {
        // Each call builds a new input window and overwrites llt::gridInputFrame with it, so the
        // global always points at the most recently opened window, even while earlier ones are
        // still open.
        auto* f = new LltGridInputFrame(wxS("Daten über eine Datei einlesen"), wxDefaultPosition,
                                        wxSize(420, 250), wxDEFAULT_FRAME_STYLE);
        llt::gridInputFrame = f;
        f->Centre(wxBOTH);
        f->Show(true);
        return f;
    }

    // Two runs, of an elliptic and of a rectangular wing, each with its results window.
    std::pair<LltResultsFrame*, LltResultsFrame*> TwoRuns() {
        // Both runs read the same file name, so grid.fdt is rewritten between them; the first
        // run's results window stays open while the second run opens its own.
        WriteText(dir().file("grid.fdt"), EllipticWing(10, 1, 5).Text());
        LltResultsFrame* first = ExpectRun(Open());
        WriteText(dir().file("grid.fdt"), RectangularWing(10, 1, 5).Text());
        return {first, ExpectRun(Open())};
    }

  private:
    // Route returns a reference to this member, which lives as long as the fixture.
    const wing_routes::WingFileRoute route_ = wing_routes::LltRoute();
};

TEST_F(LltGridInputTest, HeadersAndBodiesThatRunAndThoseThatFail) {
    struct Case {
        const char* what;
        void (*change)(WingFileParts&);
        bool runs;
    };
    // Every case starts from the elliptic wing of span 10, root chord 1 and angle 5 and changes
    // one thing. The "chords 1e300" case writes every odd body index, the same parity as the
    // negative chord at 41, so the cases treat odd body entries as chords.
    const Case cases[] = {
        {"plain tags", [](WingFileParts&) {}, true},
        {"suffixes after both tags",
         [](WingFileParts& p) {
             p.spanTag = "#bSpannweite";
             p.factorTag = "#dc_Faktor";
         },
         true},
        {"long suffix after #b",
         [](WingFileParts& p) { p.spanTag = "#b" + std::string(10000, 's'); }, true},
        {"free word of 10000 characters",
         [](WingFileParts& p) { p.words[0] = std::string(10000, 'W'); }, true},
        {"capital B", [](WingFileParts& p) { p.spanTag = "#Bspan"; }, false},
        {"no # before b", [](WingFileParts& p) { p.spanTag = "b"; }, false},
        {"only #d", [](WingFileParts& p) { p.factorTag = "#d"; }, false},
        {"span no number", [](WingFileParts& p) { p.span = "zehn"; }, false},
        {"span with unit", [](WingFileParts& p) { p.span = "10m"; }, false},
        {"span 0", [](WingFileParts& p) { p.span = "0"; }, false},
        {"lift-slope factor 0", [](WingFileParts& p) { p.factor = "0"; }, false},
        {"truncated body", [](WingFileParts& p) { p.body.resize(80); }, false},
        {"word in the body", [](WingFileParts& p) { p.body[33] = "Tiefe"; }, false},
        {"body word of 10000 characters",
         [](WingFileParts& p) { p.body[60] = std::string(10000, 'x'); }, false},
        {"negative chord", [](WingFileParts& p) { p.body[41] = "-0.5"; }, false},
        // Wings whose numbers overflow or vanish have nothing to show but "---" and 0.
        {"span 1e150", [](WingFileParts& p) { p.span = "1e150"; }, false},
        {"span 1e300", [](WingFileParts& p) { p.span = "1e300"; }, false},
        {"span 1e-300", [](WingFileParts& p) { p.span = "1e-300"; }, false},
        {"chords 1e300",
         [](WingFileParts& p) {
             // k = 1, 3, 5, … up to the last index of the body.
             for (size_t k = 1; k < p.body.size(); k += 2) p.body[k] = "1e300";
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy per case, so no change leaks into the next case.
        WingFileParts parts = EllipticWing(10, 1, 5);
        c.change(parts);
        WriteText(dir().file("grid.fdt"), parts.Text());
        LltGridInputFrame* f = Open();
        if (c.runs) {
            LltResultsFrame* results = ExpectRun(f);
            ASSERT_NE(results, nullptr);
            // A successful run hands its results window the same record that the module publishes
            // in llt::currentSolver.
            EXPECT_EQ(results->GetRecord(), llt::currentSolver);
            // Exact equality holds because none of the running cases changes span or factor, so
            // they stay at the 10 and 1 written by EllipticWing(10, 1, 5).
            EXPECT_EQ(llt::gridSpan, 10.0);
            EXPECT_EQ(llt::gridLiftSlopeFactor, 1.0);
            EXPECT_TRUE(std::filesystem::exists(dir().file("zirkulation.dat")));
        } else {
            // A failing file must produce the read error and no results.
            ExpectReadError(f);
        }
        // The names are taken at every Start, whether it runs or not.
        EXPECT_EQ(llt::gridFileName, wxS("grid.fdt"));
        EXPECT_EQ(llt::circulationFileName, wxS("zirkulation.dat"));
        // Destroy only schedules deletion, so ProcessIdle is needed for the frames to go.
        // Resetting the solver and removing zirkulation.dat makes the next running case's exists
        // check prove that this case's own run wrote the file.
        for (wxFrame* open : OpenFrames()) open->Destroy();
        wxTheApp->ProcessIdle();
        llt::currentSolver.reset();
        std::filesystem::remove(dir().file("zirkulation.dat"));
    }
}

TEST_F(LltGridInputTest, EllipticWingRunsToUnitKFactorAndWritesItsCirculation) {
    const double span = 10, rootChord = 1.2, angle = 5;
    WriteText(dir().file("grid.fdt"), EllipticWing(span, rootChord, angle).Text());
    LltGridInputFrame* f = Open();
    LltResultsFrame* r = ExpectRun(f);
    ASSERT_NE(r, nullptr);
    const std::shared_ptr<const LltSolver> rec = r->GetRecord();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec, llt::currentSolver);

    EXPECT_EQ(r->GetTitle(), wxS("Ergebnisse"));
    // The results window opens at 640 by 390 pixels, centred on the display's client area. The
    // tolerance of 1 allows for integer halving of odd widths.
    EXPECT_EQ(r->GetSize(), wxSize(640, 390));
    EXPECT_TRUE(r->IsShown());
    const wxRect screen = wxDisplay(r).GetClientArea();
    EXPECT_NEAR(r->GetRect().x + r->GetRect().width / 2, screen.x + screen.width / 2, 1);
    EXPECT_NEAR(r->GetRect().y + r->GetRect().height / 2, screen.y + screen.height / 2, 1);

    // Closed form of the elliptic wing with the section lift slope 6.28 f (f = 1):
    // gamma = A sin(theta), A = alpha / (1/2 + 2 b / (6.28 c0)), cA = pi lambda A / 2, k = 1.
    const double a = angle * LltPi / 180 / (0.5 + 2 * span / (6.28 * rootChord));
    // The elliptic wing is the reference case, so its k-factor prints as exactly 1.000.
    EXPECT_EQ(r->kFactorLabel->GetLabel(), wxS("1.000"));
    EXPECT_EQ(r->liftLabel->GetLabel(),
              luvo::FormatNumber("%.3f", LltPi * rec->aspectRatio * a / 2));
    // The closed-form area is π·10·1.2/4 ≈ 9.425. The 0.03 tolerance lets the record's area differ
    // from it, while the next line checks that the label shows exactly the record's value.
    EXPECT_NEAR(luvo::ParseLeadingNumber(r->areaLabel->GetLabel().utf8_string()),
                LltPi * span * rootChord / 4, 0.03);
    EXPECT_EQ(r->areaLabel->GetLabel(), luvo::FormatNumber("%.3f", rec->area));
    EXPECT_EQ(r->meanChordLabel->GetLabel(), luvo::FormatNumber("%.3f", rec->meanChord));
    // The aspect-ratio label must equal span squared over the record's area, b²/S.
    EXPECT_EQ(r->aspectRatioLabel->GetLabel(), luvo::FormatNumber("%.3f", span * span / rec->area));
    EXPECT_EQ(r->inducedDragLabel->GetLabel(), luvo::FormatNumber("%.3f", rec->cdi));

    // zirkulation.dat: title, VARIABLES line, empty line, note, then stations 1 to 51 with
    // chord, twist, circulation and local lift, each followed by two blanks.
    const std::vector<std::string> lines = Lines(ReadFileBytes(dir().file("zirkulation.dat")));
    // 4 header lines plus 51 station lines make 55.
    ASSERT_EQ(lines.size(), 55u);
    EXPECT_EQ(lines[0], "TITLE = \" Verteilung der Tiefe\"");
    EXPECT_EQ(lines[1],
              " VARIABLES = \"depth\" , \"geom. angle\" , \"Zirkulation\" , \"Auftriebsbeiwert\" ");
    EXPECT_EQ(lines[2], "");
    // The note is compared byte for byte with the single byte \xFC rather than a UTF-8 sequence.
    EXPECT_EQ(lines[3], "1.Zeile ist an der Fl\xFCgelspitze, letzte Zeile an der Wurzel");
    for (int i = 1; i <= 51; ++i) {
        SCOPED_TRACE(i);
        const std::string& row = lines[3 + i];
        ASSERT_GE(row.size(), 2u);
        EXPECT_EQ(row.substr(row.size() - 2), "  ");
        const std::vector<double> v = Row(row);
        ASSERT_EQ(v.size(), 4u);
        // theta = i·π/102 runs from near 0 at station 1 to π/2 at station 51. There sin is 1 and
        // the chord equals the root chord, in keeping with the note that the last line is at the
        // root.
        const double sinTheta = std::sin(i * LltPi / 102);
        EXPECT_NEAR(v[0], rootChord * sinTheta, 1e-7 * rootChord);
        EXPECT_EQ(v[1], angle);
        EXPECT_NEAR(v[2], a * sinTheta, 1e-7 * a);
        // For the elliptic wing the local lift is constant: 2·10·0.02767/1.2 ≈ 0.461. This equals
        // the overall cA, since π·(4b/(π c0))·a/2 = 2ba/c0.
        EXPECT_NEAR(v[3], 2 * span * a / rootChord, 1e-7);
    }
}

// The same wing parts are written with three different separator sets, and every run must write
// byte-identical zirkulation.dat files and the same k-factor.
TEST_F(LltGridInputTest, LineBreaksAnywhereGiveTheSameResultFile) {
    const WingFileParts parts = EllipticWing(14, 0.9, 3);
    std::string reference;
    const std::vector<std::vector<std::string>> layouts = {{"\n"}, {" "}, {"\r\n", "\t", "  "}};
    for (const auto& separators : layouts) {
        SCOPED_TRACE(separators.size());
        WriteText(dir().file("grid.fdt"), parts.Text(separators));
        LltResultsFrame* r = ExpectRun(Open());
        ASSERT_NE(r, nullptr);
        const std::string bytes = ReadFileBytes(dir().file("zirkulation.dat"));
        // Only the first layout sets the reference; the later layouts are compared against it.
        if (reference.empty()) reference = bytes;
        EXPECT_EQ(bytes, reference);
        EXPECT_EQ(r->kFactorLabel->GetLabel(), wxS("1.000"));
    }
}

// A solved record with hand-set values, for the results window on its own.
std::shared_ptr<LltSolver> HandRecord() {
    // A real analysis run supplies a complete record, and the summary values shown in the window
    // are then overwritten by hand.
    auto s = llt_test::RunAnalysis(llt_test::AnalysisWindowInputs());
    auto shared = std::shared_ptr<LltSolver>(std::move(s));
    shared->area = 12.3456;
    shared->meanChord = 2.5;
    shared->aspectRatio = 5.2;
    shared->clSolved = -0.25;
    shared->cdi = 0.0;
    // NaN is there to check the window's "---" for a k-factor that cannot be shown.
    shared->kFactor = std::nan("");
    return shared;
}

// Opens the results window on its own, without a run and without touching any module global.
class LltResultsFrameTest : public GuiTest {
  protected:
    LltResultsFrame* Open() {
        auto* r = new LltResultsFrame(wxS("Ergebnisse"), wxDefaultPosition, wxSize(640, 390));
        r->Centre(wxBOTH);
        r->Show(true);
        return r;
    }
};

TEST_F(LltResultsFrameTest, ControlsTextsAndTheSixValues) {
    LltResultsFrame* r = Open();
    EXPECT_EQ(r->GetStatusBar()->GetFieldsCount(), 1);
    EXPECT_EQ(r->GetStatusBar()->GetStatusText(), wxS("Ergebnisse"));
    EXPECT_EQ(r->closeButton->GetId(), 5101);
    EXPECT_EQ(r->closeButton->GetLabel(), wxS("S&chließen"));
    EXPECT_EQ(r->closeButton->GetPosition(), wxPoint(520, 265));
    EXPECT_EQ(r->closeButton->GetToolTipText(), wxS("Schließen"));
    EXPECT_EQ(r->plotCanvas->GetRect(), wxRect(10, 50, 330, 205));
    EXPECT_EQ(r->plotCanvas->GetToolTipText(), wxS("gamma und ca über y"));
    EXPECT_TRUE(r->plotCanvas->HasFlag(wxSUNKEN_BORDER));
    EXPECT_EQ(r->plotCanvas->GetBackgroundColour(), *wxWHITE);

    // The three boxes are found in creation order: the heading, the geometry box and the
    // aerodynamic box.
    const std::vector<wxStaticBox*> boxes = FindAll<wxStaticBox>(r->panel);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0]->GetLabel(), wxS("Ergebnisse:"));
    EXPECT_EQ(boxes[1]->GetLabel(), wxS("Geometrische Ergebnisse:"));
    EXPECT_EQ(boxes[1]->GetRect(), wxRect(350, 28, 270, 102));  // below the heading's line
    EXPECT_EQ(boxes[2]->GetLabel(), wxS("Aerodynamische Beiwerte:"));
    EXPECT_EQ(boxes[2]->GetRect(), wxRect(350, 150, 270, 105));

    // The lift and drag labels end in "c" followed by spaces, and their subscripts "A_gesamt" and
    // "Wi_gesamt" are separate texts placed into that gap.
    const std::vector<wxString> texts = StaticTexts(r);
    const std::vector<wxString> expected = {
        wxS("="),
        wxS("="),
        wxS("="),
        wxS("="),
        wxS("="),
        wxS("="),
        wxS("3"),
        wxS("16.0"),
        wxS("16.0"),
        wxS("16.0"),
        wxS("16.0"),
        wxS("16.0"),
        wxS("Bezugsflügelfläche [m²]:"),
        wxS("Bezugsflügeltiefe [m]:"),
        wxS("Flügelstreckung [-]:"),
        wxS("Auftriebsbeiwert c                  [-]:"),
        wxS("A_gesamt"),
        wxS("Widerstandsbeiwert c                    [-]:"),
        wxS("Wi_gesamt"),
        wxS("k-Faktor [-]:"),
    };
    EXPECT_EQ(texts, expected);
    const wxStaticText* labels[] = {r->areaLabel, r->meanChordLabel,   r->aspectRatioLabel,
                                    r->liftLabel, r->inducedDragLabel, r->kFactorLabel};
    // The rows 50, 75 and 100 fall inside the geometry box (y 28 to 130), and the rows 173, 198
    // and 223 fall inside the aerodynamic box (y 150 to 255).
    const int rows[] = {50, 75, 100, 173, 198, 223};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(labels[k]->GetPosition(), wxPoint(555, rows[k]));

    // Values are printed with three decimals: 12.3456 becomes "12.346", 0.0 becomes "0.000", and
    // NaN becomes "---".
    r->ShowResults(HandRecord());
    EXPECT_EQ(r->areaLabel->GetLabel(), wxS("12.346"));
    EXPECT_EQ(r->meanChordLabel->GetLabel(), wxS("2.500"));
    EXPECT_EQ(r->aspectRatioLabel->GetLabel(), wxS("5.200"));
    EXPECT_EQ(r->liftLabel->GetLabel(), wxS("-0.250"));
    EXPECT_EQ(r->inducedDragLabel->GetLabel(), wxS("0.000"));
    EXPECT_EQ(r->kFactorLabel->GetLabel(), wxS("---"));
}

TEST_F(LltResultsFrameTest, InfoBoxAndClosing) {
    LltResultsFrame* r = Open();
    wxString statusWhileOpen;
    const ShownBox seen = luvo::test::ShowInfoBox(r, &statusWhileOpen);
    EXPECT_EQ(seen.caption, wxS("INFO Ausgabe der Ergebnisse"));
    EXPECT_TRUE(
        seen.message.StartsWith(wxS("Durch die Eingabe der Datei wurden die "
                                    "Flügelgeometrie \nund Anstellwinkelverteilung "
                                    "eingegeben.")));
    EXPECT_TRUE(seen.message.Contains(wxS("k-Faktor")));
    EXPECT_TRUE(seen.HasIcon(wxICON_INFORMATION));
    // The status bar reads "Info" while the box is open and goes back to "Ergebnisse" once it
    // closes.
    EXPECT_EQ(statusWhileOpen, wxS("Info"));
    EXPECT_EQ(r->GetStatusBar()->GetStatusText(), wxS("Ergebnisse"));

    // Way 0 closes with the button and way 1 with the menu command. Each must destroy the window,
    // which the weak reference shows once idle processing has run the deferred deletion.
    for (int way = 0; way < 2; ++way) {
        LltResultsFrame* w = Open();
        wxWeakRef<wxFrame> ref(w);
        if (way == 0) {
            Click(w->closeButton);
        } else {
            SendMenu(w, luvo::kIdMenuClose);
        }
        wxTheApp->ProcessIdle();
        EXPECT_FALSE(ref);
    }
    EXPECT_TRUE(r->IsShown());  // the other results window stays
}

TEST_F(LltGridInputTest, TwoRunsKeepTwoResultsWindowsWithTheirOwnRecords) {
    // Plain variables, not a structured binding: the lambdas below capture them.
    LltResultsFrame* first = nullptr;
    LltResultsFrame* second = nullptr;
    std::tie(first, second) = TwoRuns();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The test keeps only a weak_ptr so that it holds no share of the record itself; whether the
    // record has expired then shows whether the first window still holds it.
    std::weak_ptr<const LltSolver> firstRecord = first->GetRecord();
    EXPECT_EQ(second->GetRecord(), llt::currentSolver);

    // The analysis window recomputes in between and installs its own record.
    auto* analysis =
        new LltAnalysisFrame(wxS("Nachrechenaufgabe"), wxDefaultPosition, wxSize(755, 690));
    // Recompute replaces llt::currentSolver, so from here on neither results window's record is
    // the current one.
    analysis->Recompute();
    ASSERT_NE(llt::currentSolver, nullptr);
    EXPECT_NE(llt::currentSolver, second->GetRecord());
    EXPECT_EQ(analysis->kFactorLabel->GetLabel(), wxS("1.005"));
    EXPECT_FALSE(firstRecord.expired());

    // Every repaint rewrites the values from the window's own run.
    struct Expect {
        LltResultsFrame* window;
        const wchar_t* k;
        const wchar_t* lift;
    };
    // Each label is overwritten with "?" and a repaint is forced; waiting for the label to come
    // back proves that painting rewrites it from that window's own record. The first window's lift
    // is not checked.
    for (const Expect& e : {Expect{first, L"1.000", nullptr}, Expect{second, L"1.086", L"0.440"}}) {
        e.window->kFactorLabel->SetLabel(wxS("?"));
        e.window->liftLabel->SetLabel(wxS("?"));
        e.window->plotCanvas->Refresh();
        EXPECT_TRUE(WaitFor([&] { return e.window->kFactorLabel->GetLabel() == wxString(e.k); }));
        if (e.lift) {
            EXPECT_EQ(e.window->liftLabel->GetLabel(), wxString(e.lift));
        }
    }
    EXPECT_NE(first->liftLabel->GetLabel(), second->liftLabel->GetLabel());

    // Each window draws its own run: the plots of the two differ, and each is the plot of its
    // own record.
    const auto render = [](const std::function<void(wxDC&)>& paint) {
        return RenderToImage(330, 205, paint);
    };
    const wxImage firstPlot = render([&](wxDC& dc) { first->PaintPlot(dc); });
    const wxImage secondPlot = render([&](wxDC& dc) { second->PaintPlot(dc); });
    // This is the first record drawn directly with the same plot start; equal bytes show that
    // PaintPlot draws the window's own record.
    const wxImage firstOwn = render([&](wxDC& dc) {
        LltStartPlot(dc, wxS("Zirkulationsverteilung"), 100, 20);
        DrawResultsCirculationLiftPlot(dc, *firstRecord.lock());
    });
    const auto bytes = [](const wxImage& im) {
        // The image data holds 3 bytes (RGB) per pixel.
        return std::string(reinterpret_cast<const char*>(im.GetData()),
                           static_cast<size_t>(im.GetWidth() * im.GetHeight() * 3));
    };
    EXPECT_EQ(bytes(firstPlot), bytes(firstOwn));
    EXPECT_NE(bytes(firstPlot), bytes(secondPlot));

    // Closing one window releases its record and leaves the other working.
    Click(first->closeButton);
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(firstRecord.expired());
    second->kFactorLabel->SetLabel(wxS("?"));
    second->plotCanvas->Refresh();
    EXPECT_TRUE(WaitFor([&] { return second->kFactorLabel->GetLabel() == wxS("1.086"); }));
}

// Which curve a pixel belongs to: 1 circulation (red), 2 local lift (green), 0 neither.
int Curve(const wxImage& image, int x, int y) {
    // Red for circulation needs r > 160 with g and b < 110; green for lift needs g > 90 with r and
    // b < 90. Every other pixel, such as text, axes and background, counts as 0.
    const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
    if (r > 160 && g < 110 && b < 110) return 1;
    if (g > 90 && r < 90 && b < 90) return 2;
    return 0;
}

// Screen read-back.
class ScreenLltGridFile : public LltGridInputTest {};

TEST_F(ScreenLltGridFile, EachResultsWindowPaintsItsOwnRunOnScreen) {
    const auto [first, second] = TwoRuns();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    (new LltAnalysisFrame(wxS("Nachrechenaufgabe"), wxDefaultPosition, wxSize(755, 690)))
        ->Recompute();
    // The two 640-pixel-wide windows are placed side by side so that neither hides the other's
    // canvas on the screen.
    first->Move(0, 0);
    second->Move(640, 0);
    CaptureFrame(first);
    CaptureFrame(second);

    // Pixels of a plot as the window's own record draws it off-screen, against the screen.
    const wxSize area = first->plotCanvas->GetClientSize();
    // Returns the smallest number of pixels whose curve class differs, over screen offsets of 0 to
    // 4 pixels in x and y.
    const auto differing = [&](const wxImage& shot, const LltSolver& record) {
        const wxImage own = RenderToImage(area.x, area.y, [&](wxDC& dc) {
            LltStartPlot(dc, wxS("Zirkulationsverteilung"), 100, 20);
            DrawResultsCirculationLiftPlot(dc, record);
        });
        // The border around the plot area may shift the picture by a few pixels; text may be
        // smoothed differently on screen, so only the two curves are compared.
        int best = area.x * area.y;
        for (int dy = 0; dy <= 4; ++dy) {
            for (int dx = 0; dx <= 4; ++dx) {
                int count = 0;
                for (int y = 0; y + dy < shot.GetHeight() && y < area.y; ++y) {
                    for (int x = 0; x + dx < shot.GetWidth() && x < area.x; ++x) {
                        if (Curve(own, x, y) != Curve(shot, x + dx, y + dy)) ++count;
                    }
                }
                best = std::min(best, count);
            }
        }
        return best;
    };
    // Refresh and Update force both canvases to paint now, and Pump(200) gives the drawing time to
    // reach the screen before it is read back.
    for (LltResultsFrame* w : {first, second}) {
        w->plotCanvas->Refresh();
        w->plotCanvas->Update();
    }
    Pump(200);
    const wxImage firstShot = ReadScreen(first->plotCanvas);
    const wxImage secondShot = ReadScreen(second->plotCanvas);
    // A window's own record must match its screen within 20 pixels, and the other window's record
    // must differ by more than 200.
    EXPECT_LT(differing(firstShot, *first->GetRecord()), 20);
    EXPECT_LT(differing(secondShot, *second->GetRecord()), 20);
    EXPECT_GT(differing(firstShot, *second->GetRecord()), 200);
    EXPECT_GT(differing(secondShot, *first->GetRecord()), 200);
}

}  // namespace
