// Layout of the lifting-line windows in GTK's fonts: boxes, labels and plot texts keep clear of
// each other and inside their canvases, also with unusual values.

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/gui/LuvoFrame.h"
#include "common/gui/WxPlotPainter.h"
#include "llt/core/LltAnalysisRun.h"
#include "llt/core/LltPlotPaint.h"
#include "llt/gui/LltAnalysisFrame.h"
#include "llt/gui/LltChordDesignFrame.h"
#include "llt/gui/LltPlots.h"
#include "llt/gui/LltResultsFrame.h"
#include "llt/gui/LltTwistDesignFrame.h"
#include "tests/llt/core/LltTestWings.h"
#include "tests/support/CirculationPlotChecks.h"
#include "tests/support/GuiHarness.h"
#include "tests/support/LabelClearance.h"
#include "tests/support/PlotTexts.h"
#include "tests/support/RecordingPainter.h"
#include "tests/support/TextPixelCheck.h"

namespace {

using namespace luvo::test;

// The boxes of a window with this label.
std::vector<wxStaticBox*> BoxesLabelled(wxWindow* root, const wxString& label) {
    std::vector<wxStaticBox*> out;
    for (wxStaticBox* box : FindAll<wxStaticBox>(root)) {
        if (box->GetLabel() == label) out.push_back(box);
    }
    return out;
}

// Where each text of a plot lands in its canvas, in the plots' small font.
std::vector<std::pair<std::string, wxRect>> TextRects(const RecordingPainter& rec) {
    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC dc(bitmap);
    dc.SetFont(luvo::PlotSmallFont());
    std::vector<std::pair<std::string, wxRect>> out;
    wxPoint origin(0, 0);
    for (const DrawStep& s : rec.steps) {
        if (s.kind == DrawStep::Origin) origin = wxPoint(s.x1, s.y1);
        if (s.kind != DrawStep::Text) continue;
        const wxSize extent = dc.GetTextExtent(wxString::FromUTF8(s.text));
        out.push_back({s.text, wxRect(origin + wxPoint(s.x1, s.y1), extent)});
    }
    return out;
}

class LltLayout : public GuiTest {};

TEST_F(LltLayout, TwistDesignResultsBoxAndScalingRadioDoNotOverlap) {
    auto* f = new LltTwistDesignFrame(wxS("Probe"), wxDefaultPosition, wxSize(775, 680),
                                      wxDEFAULT_FRAME_STYLE);
    wxStaticBox* results = nullptr;
    for (wxStaticBox* box : BoxesLabelled(f->GetPanel(), wxS("Ergebnisse:"))) {
        if (box->GetPosition().x == 25) results = box;
    }
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(results->GetRect().Intersects(f->twistScalingRadio->GetRect()));
    EXPECT_TRUE(results->GetRect().Contains(f->twistCanvas->GetRect()));
    EXPECT_LE(f->twistScalingRadio->GetRect().GetBottom(), f->GetPanel()->GetClientSize().y);
}

// The columns of a captured picture that hold ink (a pixel darker than mid grey) in the rows
// from `top` to `bottom`.
bool InkInColumn(const wxImage& image, int x, int top, int bottom) {
    for (int y = std::max(top, 0); y <= bottom && y < image.GetHeight(); ++y) {
        if (x < 0 || x >= image.GetWidth()) return false;
        const int grey = (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3;
        if (grey < 128) return true;
    }
    return false;
}

// The blank columns between a letter and its subscript as drawn: from the first inked column at
// or after the letter's start, the run of inked columns that the letter makes, then the blank
// columns up to the next ink, which must be the subscript's (at or right of `subscriptLeft`).
// Ink running on from the letter into the subscript counts as no gap at all.
int GapAfterLetter(const wxImage& image, int letterLeft, int subscriptLeft, int top, int bottom) {
    int x = letterLeft;
    while (x < subscriptLeft + 20 && !InkInColumn(image, x, top, bottom)) ++x;
    while (InkInColumn(image, x, top, bottom)) ++x;
    if (x > subscriptLeft) return 0;  // the letter's ink reaches into the subscript's place
    int gap = 0;
    while (!InkInColumn(image, x + gap, top, bottom) && gap < 40) ++gap;
    return gap;
}

// The subscripts of the field labels (a_1, a_3, a_5, c_A_gesamt, c_Wi_gesamt) and of the
// circulation plot's caption "gamma/a_1" stand clear of their letters on the screen, as the
// toolkit's fonts draw them: at least one blank column between the letter's ink and theirs.
// It reads the screen, so it runs alone on its own display (a "Screen" suite): another test's
// window over the frame would hide its pixels.
class ScreenLltLayout : public LltLayout {};

TEST_F(ScreenLltLayout, SubscriptsStandClearOfTheirLetters) {
    for (int window = 0; window < 2; ++window) {
        SCOPED_TRACE(window == 0 ? "chord design" : "twist design");
        luvo::LuvoFrame* f = nullptr;
        wxWindow* circulation = nullptr;
        if (window == 0) {
            auto* chord = new LltChordDesignFrame(wxS("Probe"), wxDefaultPosition, wxSize(845, 700),
                                                  wxDEFAULT_FRAME_STYLE);
            f = chord;
            circulation = chord->circulationCanvas;
        } else {
            auto* twist = new LltTwistDesignFrame(wxS("Probe"), wxDefaultPosition, wxSize(775, 680),
                                                  wxDEFAULT_FRAME_STYLE);
            f = twist;
            circulation = twist->circulationCanvas;
        }
        const wxImage shot = CaptureFrame(f);
        ASSERT_TRUE(shot.IsOk());
        wxWindow* panel = f->GetPanel();
        const wxPoint panelAt = panel->GetScreenPosition() - f->GetScreenPosition();
        int measured = 0;
        for (wxStaticText* sub : FindAll<wxStaticText>(panel)) {
            const wxString text = sub->GetLabel();
            wxString lead;
            if (text == wxS("1") || text == wxS("3") || text == wxS("5")) {
                lead = wxS("Fourier-Koeffizient a");
            } else if (text == wxS("A_gesamt")) {
                lead = wxS("Auftriebsbeiwert c");
            } else if (text == wxS("Wi_gesamt")) {
                lead = wxS("induzierter Widerstandsbeiwert c");
            } else {
                continue;
            }
            // Its label: the text in the same row 4 pixels higher that starts with the lead and
            // reaches over the subscript.
            wxStaticText* label = nullptr;
            for (wxStaticText* t : FindAll<wxStaticText>(panel)) {
                if (t->GetLabel().StartsWith(lead) &&
                    t->GetPosition().y == sub->GetPosition().y - 4 &&
                    t->GetPosition().x < sub->GetPosition().x &&
                    t->GetRect().GetRight() > sub->GetPosition().x) {
                    label = t;
                }
            }
            ASSERT_NE(label, nullptr) << text.utf8_string();
            const int letterLeft = panelAt.x + label->GetPosition().x +
                                   label->GetTextExtent(lead.Left(lead.length() - 1)).x;
            const int top = panelAt.y + label->GetPosition().y;
            const int bottom = panelAt.y + sub->GetRect().GetBottom();
            EXPECT_GE(
                GapAfterLetter(shot, letterLeft, panelAt.x + sub->GetPosition().x, top, bottom), 1)
                << text.utf8_string();
            ++measured;
        }
        EXPECT_EQ(measured, 5);
        // "gamma/a  [-]" of the circulation plot, its caption 30 pixels left of the plot's origin
        // (50, 110) and 85 above, the 1 4 pixels lower.
        wxMemoryDC dc;
        dc.SetFont(luvo::PlotSmallFont());
        const wxPoint canvasAt = circulation->GetScreenPosition() - f->GetScreenPosition();
        const int captionLeft = canvasAt.x + 20;
        const int captionTop = canvasAt.y + 25;
        const int letterLeft = captionLeft + dc.GetTextExtent(wxS("gamma/")).x;
        const int height = dc.GetTextExtent(wxS("1")).y;
        EXPECT_GE(GapAfterLetter(shot, letterLeft, letterLeft + dc.GetTextExtent(wxS("a")).x,
                                 captionTop, captionTop + 4 + height - 1),
                  1);
        f->Destroy();
        wxTheApp->ProcessIdle();
    }
}

TEST_F(LltLayout, ResultsWindowHeadingStandsAboveTheGeometryBox) {
    auto* f = new LltResultsFrame(wxS("Ergebnisse"), wxDefaultPosition, wxSize(640, 390),
                                  wxDEFAULT_FRAME_STYLE);
    const std::vector<wxStaticBox*> heading = BoxesLabelled(f->GetPanel(), wxS("Ergebnisse:"));
    const std::vector<wxStaticBox*> geometry =
        BoxesLabelled(f->GetPanel(), wxS("Geometrische Ergebnisse:"));
    ASSERT_EQ(heading.size(), 1u);
    ASSERT_EQ(geometry.size(), 1u);
    const int headingBottom =
        heading[0]->GetPosition().y + heading[0]->GetTextExtent(heading[0]->GetLabel()).y;
    EXPECT_LE(headingBottom, geometry[0]->GetPosition().y);
}

// The twist result plot of a large twist, both scalings: every label inside the canvas.
TEST_F(LltLayout, TwistResultLabelsOfALargeTwistFitTheirCanvas) {
    auto* f = new LltTwistDesignFrame(wxS("Probe"), wxDefaultPosition, wxSize(775, 680),
                                      wxDEFAULT_FRAME_STYLE);
    const wxSize canvas = f->twistCanvas->GetClientSize();
    LltSolver s;
    s.SetStations(8.0);
    for (int i = 0; i <= 51; ++i) s.twistDeg[i] = -123.4 + 2.5 * i;  // root 4.1, tip -123.4
    s.twistMax = s.twistDeg[51];
    s.twistMin = s.twistDeg[0];
    for (double scaling : {0.0, 1.0}) {
        SCOPED_TRACE(scaling);
        RecordingPainter rec;
        PaintTwistResultPlot(rec, s, scaling);
        for (const auto& [text, rect] : TextRects(rec)) {
            if (rect.x > canvas.x / 2) {
                EXPECT_LE(rect.GetRight(), canvas.x) << text;
            }
        }
    }
}

// The chord result plot in true scale: "Profiltiefe [m]" keeps clear of the top label as the
// largest chord grows towards half the half span, and stays inside the canvas.
TEST_F(LltLayout, ChordResultCaptionKeepsClearOfTheTopLabel) {
    auto* f = new LltChordDesignFrame(wxS("Probe"), wxDefaultPosition, wxSize(845, 700),
                                      wxDEFAULT_FRAME_STYLE);
    const wxSize canvas = f->chordCanvas->GetClientSize();
    for (double ratio : {0.3, 0.44, 0.47, 0.49, 0.52}) {
        SCOPED_TRACE(ratio);
        LltSolver s;
        s.SetStations(10.0);
        s.chordMax = ratio * 5.0;
        RecordingPainter rec;
        PaintChordResultPlot(rec, s, 0.0);
        const auto rects = TextRects(rec);
        wxRect caption;
        for (const auto& [text, rect] : rects) {
            if (text == "Profiltiefe [m]") caption = rect;
        }
        ASSERT_FALSE(caption.IsEmpty());
        EXPECT_GE(caption.GetTop(), 0);
        for (const auto& [text, rect] : rects) {
            if (text != "Profiltiefe [m]") {
                EXPECT_FALSE(caption.Intersects(rect)) << text;
            }
        }
        EXPECT_LE(caption.GetBottom(), canvas.y);
    }
}

// The twist design's result plot of a twist spread over 793 degrees (a sixth: "132.2"): its
// left labels, five and six characters wide, end before the ticks and the axis in both
// scalings, and the curve, on the fixed axis far beyond it, stays below the title.
TEST_F(LltLayout, TwistResultOfALargeTwistKeepsLabelsAndCurveInPlace) {
    auto* f = new LltTwistDesignFrame(wxS("Probe"), wxDefaultPosition, wxSize(775, 680),
                                      wxDEFAULT_FRAME_STYLE);
    const wxSize canvas = f->twistCanvas->GetClientSize();
    LltSolver s;
    s.SetStations(8.0);
    // Root -700, tip 93.2: on the fixed axis the curve climbs far above the plot.
    for (int i = 0; i <= 51; ++i) s.twistDeg[i] = -700.0 + 793.2 * (51 - i) / 51.0;
    s.twistMax = s.twistDeg[0];
    s.twistMin = s.twistDeg[51];
    for (double scaling : {0.0, 1.0}) {
        SCOPED_TRACE(scaling);
        RecordingPainter rec = MeasuringPainter(canvas);
        PaintTwistResultPlot(rec, s, scaling);
        if (scaling == 0.0) {
            ASSERT_NE(rec.FindText("132.2"), nullptr);
        }
        // As the window draws it, under its title.
        const TextPixelReport report =
            CheckTextPixels({"twist result",
                             {canvas.x, canvas.y},
                             [&](luvo::PlotPainter& p) {
                                 PaintTwistResultPlot(p, s, scaling, kLltTwistDesignTwistTitle);
                             },
                             kLltTwistDesignTwistTitle,
                             false});
        EXPECT_EQ(report.findings, std::vector<std::string>()) << report.textsRead;

        // No red above the top tick (30 pixels down the canvas), where the title stands.
        const wxImage image = RenderToImage(canvas.x, canvas.y, [&](wxDC& dc) {
            LltStartPlot(dc, wxS("Schränkungsverteilung"), 85, 17);
            DrawTwistResultPlot(dc, s, scaling);
        });
        int red = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < canvas.x; ++x) {
                red += image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 100;
            }
        }
        EXPECT_EQ(red, 0);
    }
}

// Wings whose load is negative everywhere or changes sign along the span: the circulation and the
// local lift of the analysis and the results plots lie in the band between the axes' ends, on
// both sides of the span axis where the load has both signs, with negative tick labels below the
// axis and no text on another.
TEST_F(LltLayout, LoadsOfEitherSignAreDrawnInsideTheBand) {
    auto* f = new LltAnalysisFrame(wxS("Probe"), wxDefaultPosition, wxSize(755, 690),
                                   wxDEFAULT_FRAME_STYLE);
    const wxSize canvas = f->circulationCanvas->GetClientSize();
    LltAnalysisInputs negative = llt_test::AnalysisWindowInputs();
    negative.angleA = -6;
    // Washout strong enough to turn the tips' lift around, and its reverse.
    LltAnalysisInputs washout = llt_test::AnalysisWindowInputs();
    washout.angleA = 1;
    washout.angleB = -1;
    washout.angleC = -2;
    washout.angleD = -3;
    LltAnalysisInputs washin = washout;
    washin.angleA = -1;
    washin.angleB = 1;
    washin.angleC = 2;
    washin.angleD = 3;
    // Little lift at the root, the tips' turned around: both curves dip below the axis where
    // the tip's span label stands.
    LltAnalysisInputs littleLift = llt_test::AnalysisWindowInputs();
    littleLift.angleA = 0.88;
    const struct {
        const char* name;
        const char* tour;  // the tour picture's name
        LltAnalysisInputs in;
        bool mixed;  // whether the load changes sign along the span
    } wings[] = {{"negative lift", "negative", negative, false},
                 {"washout", "washout", washout, true},
                 {"wash-in", "washin", washin, true},
                 {"little lift", "little_lift", littleLift, true}};
    const std::vector<CirculationPlotRoute<LltSolver>> plots = {
        {"analysis", wxPoint(40, 113), DrawCirculationLiftPlot, PaintCirculationLiftPlot},
        {"results", wxPoint(60, 143), DrawResultsCirculationLiftPlot,
         PaintResultsCirculationLiftPlot},
    };
    for (const auto& wing : wings) {
        SCOPED_TRACE(wing.name);
        ExpectEveryPlotInsideTheBand(*LltSolveAnalysis(wing.in), wing.mixed,
                                     std::string("llt_circulation_") + wing.tour, canvas, plots);
    }
}

// The chord plots of the analysis and twist design windows with their handles, in the small
// font on the canvas: at the defaults, at spans of 20 m and 100 m, where the chord axis's ticks
// stand 7.5 and 1.5 pixels apart and the handles sit on the span labels, and with every chord at
// its largest value, 50 m, on a span of 100 m: no text covers another, a handle or an axis, or
// leaves the canvas.
TEST_F(LltLayout, ChordPlotTextsKeepClear) {
    auto* analysis = new LltAnalysisFrame(wxS("Probe"), wxDefaultPosition, wxSize(755, 690),
                                          wxDEFAULT_FRAME_STYLE);
    auto* design = new LltTwistDesignFrame(wxS("Probe"), wxDefaultPosition, wxSize(775, 680),
                                           wxDEFAULT_FRAME_STYLE);
    const struct {
        const char* name;
        const char* tour;  // the tour picture's name
        double b, cA, cB, cC, cD;
    } wings[] = {
        {"defaults", "defaults", 8, 2.0, 1.7, 1.3, 0.6},
        {"span 20 m", "span_20", 20, 1.5, 1.5, 1.0, 0.5},
        {"span 100 m", "span_100", 100, 1.5, 1.5, 1.0, 0.5},
        {"chords of 50 m", "chords_50", 100, 50, 50, 50, 50},
    };
    const struct {
        const char* name;
        LltChordPlotLayout layout;
        wxSize canvas;
    } plots[] = {
        {"analysis", LltChordPlotLayout::Analysis, analysis->chordCanvas->GetClientSize()},
        {"twist design", LltChordPlotLayout::TwistDesign, design->chordCanvas->GetClientSize()},
    };
    for (const auto& plot : plots) {
        for (const auto& w : wings) {
            SCOPED_TRACE(std::string(plot.name) + ", " + w.name);
            LltSolver s;
            s.SetStations(w.b);
            s.SetTrapezoidChord(w.b, 50, 25, 25, w.cA, w.cB, w.cC, w.cD);
            RecordingPainter rec = MeasuringPainter(plot.canvas);
            {
                luvo::LabelPlacingPainter both(rec, luvo::PlotRoutine::LltChord);
                PaintChordPlot(both, s, plot.layout);
                PaintChordHandles(both, w.b, 50, 25, 25, w.cA, w.cB, w.cC, w.cD, plot.layout);
            }
            // As the window draws it, under its title.
            const TextPixelReport report =
                CheckTextPixels({std::string(plot.name) + ", " + w.name,
                                 {plot.canvas.x, plot.canvas.y},
                                 [&](luvo::PlotPainter& device) {
                                     PaintChordPlotWithHandles(
                                         device, s, plot.layout,
                                         LltSectionValues{w.b, 50, 25, 25, w.cA, w.cB, w.cC, w.cD},
                                         std::numeric_limits<double>::quiet_NaN(), kLltChordTitle);
                                 },
                                 kLltChordTitle,
                                 false});
            EXPECT_EQ(report.findings, std::vector<std::string>()) << report.textsRead;
            // The handles' labels are all there.
            for (const char* label : {" A ", " B ", " C ", " D "}) {
                EXPECT_NE(rec.FindText(label), nullptr) << label;
            }
            if (plot.layout == LltChordPlotLayout::Analysis) {
                SaveTourImage(
                    RenderToImage(plot.canvas.x, plot.canvas.y,
                                  [&](wxDC& dc) {
                                      luvo::StartPlot(dc, kLltChordTitle);
                                      luvo::DrawOn(
                                          dc, PaintChordPlotWithHandles, s, plot.layout,
                                          LltSectionValues{w.b, 50, 25, 25, w.cA, w.cB, w.cC, w.cD},
                                          std::numeric_limits<double>::quiet_NaN(), kLltChordTitle);
                                  }),
                    std::string("llt_chord_plot_") + w.tour);
            }
        }
    }
}

}  // namespace
