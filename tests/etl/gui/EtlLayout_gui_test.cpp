// The plots of the extended lifting-line analysis in the small font on their canvases: no text
// covers another, a handle, an axis or a tick, or leaves its canvas.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "etl/core/EtlPlotPaint.h"
#include "etl/core/EtlRuns.h"
#include "etl/gui/EtlAnalysisFrame.h"
#include "etl/gui/EtlAnalysisPlots.h"
#include "etl/gui/EtlPlots.h"
#include "tests/etl/core/EtlTestWings.h"
#include "tests/support/CirculationPlotChecks.h"
#include "tests/support/GuiHarness.h"
#include "tests/support/LabelClearance.h"
#include "tests/support/PlotTexts.h"
#include "tests/support/TextPixelCheck.h"

namespace {

using namespace luvo::test;

class EtlLayout : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        frame_ = new EtlAnalysisFrame(wxS("Probe"), wxDefaultPosition, wxSize(860, 680),
                                      wxDEFAULT_FRAME_STYLE);
    }
    EtlAnalysisFrame* frame_ = nullptr;
};

// The plan form with its handles as the analysis window draws them for these inputs, recorded in
// the small font on a canvas of this size.
PlotRoutinePaint PlanformPaint(const EtlAnalysisInputs& in) {
    const std::shared_ptr<EtlSolver> s = EtlSolveAnalysis(in);
    return [s, in](luvo::PlotPainter& device) {
        // One placing painter for the plot and its handles, as the window draws them.
        luvo::LabelPlacingPainter p(device, luvo::PlotRoutine::EtlPlanform);
        EtlPaintPlanform(p, *s, kEtlChordTitle);
        EtlPaintChordHandles(p, in.span, in.lengthAB, in.lengthBC, in.lengthCD, in.chordA,
                             in.chordB, in.chordC, in.chordD, in.sweep1, in.sweep2, in.sweep3);
    };
}
RecordingPainter RecordedPlanform(const EtlAnalysisInputs& in, wxSize canvas) {
    RecordingPainter rec = MeasuringPainter(canvas);
    PlanformPaint(in)(rec);
    return rec;
}

// The window's title over the plan form, on its canvas.
wxRect ChordTitleBox() {
    const luvo::PlotSize title = SmallFontTextSize(kEtlChordTitle.text);
    return wxRect(kEtlChordTitle.x, kEtlChordTitle.y, title.width, title.height);
}

// The pixel check of a plot on this canvas under the window's title; `shipped` for the
// window's defaults.
std::vector<std::string> Clashes(const PlotRoutinePaint& paint, wxSize canvas, bool shipped) {
    return luvo::test::CheckTextPixels(
               {"plan form", {canvas.x, canvas.y}, paint, kEtlChordTitle, shipped})
        .findings;
}

// The plan form with its handles: at the defaults the outline stays on the canvas and no text
// lies on the title, another text, a handle or an axis, or leaves the canvas ("phi_VK3" and
// "Strömungsrichtung" did); so also with sweeps of -45 and 45 degrees, sideslip, shorter root
// chords and sections in one column.
TEST_F(EtlLayout, PlanformTextsKeepClearAndTheDefaultWingFits) {
    const wxSize canvas = frame_->chordCanvas->GetClientSize();
    struct Case {
        const char* name;
        void (*change)(EtlAnalysisInputs&);
    };
    const Case cases[] = {
        {"defaults", [](EtlAnalysisInputs&) {}},
        {"swept -45 degrees, chord shrinking",
         [](EtlAnalysisInputs& in) {
             in.sweep1 = in.sweep2 = in.sweep3 = -45;
             in.chordB = 1.5;
             in.chordC = 1.0;
             in.chordD = 0.5;
         }},
        {"swept 45 degrees", [](EtlAnalysisInputs& in) { in.sweep1 = in.sweep2 = in.sweep3 = 45; }},
        {"sideslip and a short root chord",
         [](EtlAnalysisInputs& in) {
             in.sideslip = -30;
             in.chordA = 0.5;
             in.span = 40;
         }},
        {"B and C in one column",
         [](EtlAnalysisInputs& in) {
             in.lengthBC = 0;
             in.lengthCD = 50;
         }},
        {"AB over the half span",
         [](EtlAnalysisInputs& in) {
             in.lengthAB = 100;
             in.lengthBC = in.lengthCD = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EtlAnalysisInputs in = etl_test::AnalysisWindowInputs();
        c.change(in);
        EXPECT_EQ(Clashes(PlanformPaint(in), canvas, std::string(c.name) == "defaults"),
                  std::vector<std::string>())
            << TextsRead(RecordedTexts(PlanformPaint(in), {canvas.x, canvas.y}));
    }

    // The default wing's outline (grey) and handles lie on the canvas.
    const auto s = EtlSolveAnalysis(etl_test::AnalysisWindowInputs());
    const wxImage image = RenderToImage(canvas.x, canvas.y + 40, [&](wxDC& dc) {
        EtlPaintAnalysisChord(dc, *s, etl_test::AnalysisWindowInputs());
    });
    int greyBelow = 0;
    for (int y = canvas.y; y < image.GetHeight(); ++y) {
        for (int x = 0; x < canvas.x; ++x) {
            greyBelow += image.GetRed(x, y) == 128 && image.GetGreen(x, y) == 128;
        }
    }
    EXPECT_EQ(greyBelow, 0);
}

// A wing whose trailing edge would run off the canvas (span 12 m, leading edges swept by 35
// degrees: the tip's trailing edge 190 pixels behind the root's quarter-chord point) is drawn
// with the chord direction shrunk until it fits: the outline and the handles stay on the canvas,
// the chord axis's labels read the chords at the scale of the outline (the root's trailing edge
// at the label of the root chord), and D's mark sits on the tip's trailing edge.
TEST_F(EtlLayout, PlanformOfALongSweptWingFits) {
    const wxSize canvas = frame_->chordCanvas->GetClientSize();
    EtlAnalysisInputs in = etl_test::AnalysisWindowInputs();
    in.span = 12;
    in.sweep1 = in.sweep2 = in.sweep3 = 35;
    const auto s = EtlSolveAnalysis(in);
    const wxImage image = RenderToImage(canvas.x, canvas.y + 60,
                                        [&](wxDC& dc) { EtlPaintAnalysisChord(dc, *s, in); });
    SaveTourImage(image, "etl_planform_span_12_sweep_35");
    int greyBelow = 0;
    for (int y = canvas.y; y < image.GetHeight(); ++y) {
        for (int x = 0; x < canvas.x; ++x) {
            greyBelow += image.GetRed(x, y) == 128 && image.GetGreen(x, y) == 128;
        }
    }
    EXPECT_EQ(greyBelow, 0);

    const RecordingPainter rec = RecordedPlanform(in, canvas);
    const std::vector<DrawStep> grey = rec.LinesIn(luvo::PlotPen::Grey());
    ASSERT_FALSE(grey.empty());
    int rootTrailingEdge = -1000;
    int tipTrailingEdge = -1000;
    for (const DrawStep& l : grey) {
        EXPECT_LE(std::max(l.y1, l.y2) + 55, canvas.y - 1);
        if (l.x1 == 0) rootTrailingEdge = std::max(rootTrailingEdge, l.y1);
        if (l.x1 == 200 && l.x2 == 200) tipTrailingEdge = std::max({tipTrailingEdge, l.y1, l.y2});
    }
    // The outline is shrunk, not cut: the tip's trailing edge lies on the canvas's last rows.
    EXPECT_GT(tipTrailingEdge + 55, canvas.y - 10);
    const DrawStep* rootLabel = rec.FindText("2.00");
    ASSERT_NE(rootLabel, nullptr);
    EXPECT_NEAR(rootLabel->y1 + 7, rootTrailingEdge, 1);
    const std::vector<DrawStep> marks = rec.Of(DrawStep::Rect);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_NEAR(marks[2].y1 + 2, tipTrailingEdge, 2);
    EXPECT_EQ(marks[2].x1, 198);
}

// Every step of a recorded plot that draws something (lines, handle squares, texts), with its
// corners on the canvas: "what (x, y)" for each corner that lies off it.
std::vector<std::string> OffTheCanvas(const RecordingPainter& rec, wxSize canvas) {
    std::vector<std::string> out;
    const wxRect area(wxPoint(0, 0), canvas);
    wxPoint origin(0, 0);
    for (const DrawStep& s : rec.steps) {
        if (s.kind == DrawStep::Origin) origin = wxPoint(s.x1, s.y1);
        std::vector<wxPoint> corners;
        if (s.kind == DrawStep::Line) corners = {{s.x1, s.y1}, {s.x2, s.y2}};
        if (s.kind == DrawStep::Rect) corners = {{s.x1, s.y1}, {s.x1 + s.x2 - 1, s.y1 + s.y2 - 1}};
        for (const wxPoint& c : corners) {
            const wxPoint at = origin + c;
            if (!area.Contains(at)) {
                out.push_back(std::string(s.kind == DrawStep::Line ? "line" : "square") + " (" +
                              std::to_string(at.x) + ", " + std::to_string(at.y) + ")");
            }
        }
    }
    return out;
}

// Leading edges swept forward would climb out of the canvas's top (at -30 degrees the tip's
// leading edge stands 135 pixels above the root's quarter-chord point, at -45 degrees 220): the
// plan form moves down and shrinks to fit below the title. Every line, square and text lies on
// the canvas; no line runs through the title or a caption (the handles' letters stand at their
// marks on the outline by design); no text lies on another; each handle's mark lies on the
// outline, at its section's trailing edge; no text lies on a sweep angle's slice. So also for
// short and long spans and sweeps of both signs.
TEST_F(EtlLayout, ForwardSweptPlanformFitsItsCanvas) {
    const wxSize canvas = frame_->chordCanvas->GetClientSize();
    const wxRect titleBox = ChordTitleBox();
    struct Case {
        const char* name;
        void (*change)(EtlAnalysisInputs&);
    };
    const Case cases[] = {
        {"-30 degrees", [](EtlAnalysisInputs& in) { in.sweep1 = in.sweep2 = in.sweep3 = -30; }},
        {"-45 degrees", [](EtlAnalysisInputs& in) { in.sweep1 = in.sweep2 = in.sweep3 = -45; }},
        {"-45 degrees, chord shrinking",
         [](EtlAnalysisInputs& in) {
             in.sweep1 = in.sweep2 = in.sweep3 = -45;
             in.chordB = 1.5;
             in.chordC = 1.0;
             in.chordD = 0.5;
         }},
        {"-45 degrees, span 40",
         [](EtlAnalysisInputs& in) {
             in.sweep1 = in.sweep2 = in.sweep3 = -45;
             in.span = 40;
         }},
        {"-30 degrees, span 3",
         [](EtlAnalysisInputs& in) {
             in.sweep1 = in.sweep2 = in.sweep3 = -30;
             in.span = 3;
         }},
        // The middle trapezoid's angle stands at the top, where the flow direction's name is.
        {"-45, 45, -45 degrees",
         [](EtlAnalysisInputs& in) {
             in.sweep1 = in.sweep3 = -45;
             in.sweep2 = 45;
         }},
        // The flattened wing leaves the flow direction's name a place under the angle of BC.
        {"-45, -30, -45 degrees, span 1.5",
         [](EtlAnalysisInputs& in) {
             in.sweep1 = in.sweep3 = -45;
             in.sweep2 = -30;
             in.span = 1.5;
             in.chordB = 2.67;
         }},
        {"30, -45, -30 degrees",
         [](EtlAnalysisInputs& in) {
             in.sweep1 = 30;
             in.sweep2 = -45;
             in.sweep3 = -30;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EtlAnalysisInputs in = etl_test::AnalysisWindowInputs();
        c.change(in);
        const RecordingPainter rec = RecordedPlanform(in, canvas);
        EXPECT_EQ(OffTheCanvas(rec, canvas), std::vector<std::string>());
        EXPECT_EQ(Clashes(PlanformPaint(in), canvas, false), std::vector<std::string>());
        wxPoint origin(0, 0);
        std::vector<std::pair<wxPoint, wxPoint>> outline;
        for (const DrawStep& step : rec.steps) {
            if (step.kind == DrawStep::Origin) origin = wxPoint(step.x1, step.y1);
            if (step.kind != DrawStep::Line) continue;
            const wxPoint a = origin + wxPoint(step.x1, step.y1);
            const wxPoint b = origin + wxPoint(step.x2, step.y2);
            EXPECT_FALSE(LineCrosses(a, b, titleBox)) << a.x << ", " << a.y;
            if (step.pen == luvo::PlotPen::Grey()) outline.emplace_back(a, b);
        }
        const std::vector<DrawStep> marks = rec.Of(DrawStep::Rect);
        ASSERT_EQ(marks.size(), 3u);
        for (const DrawStep& m : marks) {
            const wxRect square(origin + wxPoint(m.x1, m.y1), wxSize(4, 4));
            bool onOutline = false;
            for (const auto& [a, b] : outline) onOutline = onOutline || LineCrosses(a, b, square);
            EXPECT_TRUE(onOutline) << square.x << ", " << square.y;
        }
    }
}

// Wings whose load is negative everywhere or changes sign along the span (the root at -1 degree
// and the sections B, C, D at +1, +2, +3 relative to it, and the reverse): the circulation and
// the local lift of the analysis and the results plots lie in the band between the axes' ends,
// on both sides of the span axis where the load has both signs, with negative tick labels below
// the axis and no text on another.
TEST_F(EtlLayout, LoadsOfEitherSignAreDrawnInsideTheBand) {
    EtlAnalysisInputs negative = etl_test::AnalysisWindowInputs();
    negative.angleA = -10.0;
    EtlAnalysisInputs washin = etl_test::AnalysisWindowInputs();
    washin.angleA = -1;
    washin.angleB = 1;
    washin.angleC = 2;
    washin.angleD = 3;
    EtlAnalysisInputs washout = washin;
    washout.angleA = 1;
    washout.angleB = -1;
    washout.angleC = -2;
    washout.angleD = -3;
    const struct {
        const char* name;
        const char* tour;  // the tour picture's name
        EtlAnalysisInputs in;
        bool mixed;  // whether the load changes sign along the span
    } wings[] = {{"negative lift", "negative", negative, false},
                 {"wash-in", "washin", washin, true},
                 {"washout", "washout", washout, true}};
    const wxSize canvas = frame_->circulationCanvas->GetClientSize();
    const std::vector<CirculationPlotRoute<EtlSolver>> plots = {
        {"analysis", wxPoint(40, 120), EtlDrawCirculationLiftPlot, EtlPaintCirculationLiftPlot},
        {"results", wxPoint(60, 143), EtlDrawResultsCirculationLiftPlot,
         EtlPaintResultsCirculationLiftPlot},
    };
    for (const auto& wing : wings) {
        SCOPED_TRACE(wing.name);
        ExpectEveryPlotInsideTheBand(*EtlSolveAnalysis(wing.in), wing.mixed,
                                     std::string("etl_circulation_") + wing.tour, canvas, plots);
    }
}

// Each sweep angle's label is shown beside its own arc (its box within a letter's height of the
// arc's) where a free place exists: on wings swept back by 15 to 45 degrees; on wings swept
// forward AB's and BC's, whose own places inside the wing the outline and the quarter-chord line
// take; and CD's where B and C share a column and CD reaches the tip. A label left out, or taken
// farther than a letter from its arc, reads as naming nothing or something else.
TEST_F(EtlLayout, SweepLabelsStandBesideTheirArcsWhereAPlaceIsFree) {
    const wxSize canvas = frame_->chordCanvas->GetClientSize();
    struct Case {
        const char* name;
        double sweep;
        bool bcInOneColumn;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"15 degrees", 15, false, {"phi_VK1", "phi_VK2", "phi_VK3"}},
        {"30 degrees", 30, false, {"phi_VK1", "phi_VK2", "phi_VK3"}},
        {"40 degrees", 40, false, {"phi_VK1", "phi_VK2", "phi_VK3"}},
        {"45 degrees", 45, false, {"phi_VK1", "phi_VK2", "phi_VK3"}},
        {"-10 degrees", -10, false, {"phi_VK1", "phi_VK2"}},
        {"-30 degrees", -30, false, {"phi_VK1", "phi_VK2"}},
        {"-45 degrees", -45, false, {"phi_VK1", "phi_VK2"}},
        {"-30 degrees, B and C in one column", -30, true, {"phi_VK1", "phi_VK3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EtlAnalysisInputs in = etl_test::AnalysisWindowInputs();
        in.sweep1 = in.sweep2 = in.sweep3 = c.sweep;
        if (c.bcInOneColumn) {
            in.lengthBC = 0;
            in.lengthCD = 50;
        }
        const RecordingPainter rec = RecordedPlanform(in, canvas);
        const std::vector<DrawStep> arcs = rec.Of(DrawStep::Arc);
        for (const std::string& label : c.shown) {
            SCOPED_TRACE(label);
            const DrawStep* text = rec.FindText(label);
            ASSERT_NE(text, nullptr);
            const luvo::PlotSize size = SmallFontTextSize(label);
            const wxRect box(text->x1, text->y1, size.width, size.height);
            // The arcs in order of the trapezoids shown; the label's is the one nearest it.
            int nearest = 1 << 20;
            for (const DrawStep& a : arcs) {
                const double r = std::hypot(a.x1 - a.xc, a.y1 - a.yc);
                const int left = std::min({a.x1, a.x2, a.xc});
                const int right = std::max({a.x1, a.x2, static_cast<int>(a.xc + r)});
                const int top = std::min({a.y1, a.y2, a.yc});
                const int bottom = std::max({a.y1, a.y2, a.yc});
                const int apartX = std::max({0, left - box.GetRight(), box.x - right});
                const int apartY = std::max({0, top - box.GetBottom(), box.y - bottom});
                nearest = std::min(nearest, std::max(apartX, apartY));
            }
            EXPECT_LE(nearest, size.height);
        }
        EXPECT_EQ(Clashes(PlanformPaint(in), canvas, false), std::vector<std::string>());
    }
}

}  // namespace
