// The lifting lines' plots with their handles in the cases that students reach by dragging and
// typing, recorded on their canvases in the real small font: every text clear of what is drawn,
// each handle's letter beside its own handle and each span label under its own tick, no line cut
// beside a digit, and nothing of the plot on the window's title.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/gui/WxPlotPainter.h"
#include "etl/core/EtlPlotPaint.h"
#include "etl/core/EtlRuns.h"
#include "etl/gui/EtlAnalysisFrame.h"
#include "etl/gui/EtlAnalysisPlots.h"
#include "llt/core/LltDesignTasks.h"
#include "llt/core/LltPlotPaint.h"
#include "llt/gui/LltAnalysisFrame.h"
#include "llt/gui/LltChordDesignFrame.h"
#include "llt/gui/LltPlots.h"
#include "tests/etl/core/EtlTestWings.h"
#include "tests/support/GuiHarness.h"
#include "tests/support/LabelClearance.h"
#include "tests/support/PlotTexts.h"

namespace {

using namespace luvo::test;

struct Case {
    std::string name;
    wxSize canvas;
    luvo::PlotText title;
    std::function<void(luvo::PlotPainter&)> paint;
};

luvo::PlotRect TitleRect(const luvo::PlotText& title) {
    const luvo::PlotSize size = SmallFontTextSize(title.text);
    return {static_cast<int>(title.x), static_cast<int>(title.y), size.width, size.height};
}

// The gap between two boxes along each axis (0 where they overlap along it).
int Apart(const luvo::PlotRect& a, const luvo::PlotRect& b) {
    const int dx = std::max({0, a.x - b.Right(), b.x - a.Right()});
    const int dy = std::max({0, a.y - b.Bottom(), b.y - a.Bottom()});
    return std::max(dx, dy);
}

void ExpectPlotReadsWell(const Case& c) {
    SCOPED_TRACE(c.name);
    RecordingPainter rec = MeasuringPainter(c.canvas);
    c.paint(rec);
    LabelClearanceOptions options;
    if (!c.title.text.empty()) options.windowTexts.push_back({"title", TitleRect(c.title)});
    // The axes' captions stand where the window puts them, whatever they touch.
    std::vector<std::string> clashes;
    for (const std::string& clash : LabelClashes(c.paint, {c.canvas.x, c.canvas.y}, options)) {
        bool caption = false;
        for (const char* text : {"alfa", "g", "[", "gamma/a", "Profiltiefe"}) {
            caption = caption || clash.rfind(text, 0) == 0;
        }
        if (!caption) clashes.push_back(clash);
    }
    EXPECT_EQ(clashes, std::vector<std::string>());
    // Each letter within a letter's height of its handle, each tick number beside its tick; the
    // plot's lines and handles off the title (2 pixels clear).
    for (const DrawStep& s : rec.steps) {
        if (s.kind == DrawStep::Text && s.role.kind != luvo::PlotTextKind::Caption) {
            const luvo::PlotSize size = SmallFontTextSize(s.text);
            const luvo::PlotRect box{s.x1, s.y1, size.width, size.height};
            // A tick's number a gap beside the tick's end (3 pixels from the axis), moved along it
            // or off it by a few pixels at most; a letter within a letter's height.
            const int reach = s.role.kind == luvo::PlotTextKind::Tick ? 10 : size.height;
            EXPECT_LE(Apart(box, s.role.anchor), reach) << s.text << " at " << s.x1 << ", " << s.y1;
        }
    }
    EXPECT_EQ(MarksOnTitle(rec, c.title), std::vector<std::string>());
    SaveTourImage(RenderToImage(c.canvas.x, c.canvas.y,
                                [&](wxDC& dc) {
                                    luvo::StartPlot(dc, wxString::FromUTF8(c.title.text),
                                                    static_cast<int>(c.title.x),
                                                    static_cast<int>(c.title.y));
                                    luvo::WxPlotPainter painter(dc);
                                    c.paint(painter);
                                }),
                  "lifting_line_cases_" + c.name);
}

class LiftingLinePlotCases : public GuiTest {};

// The extended lifting line's plan form swept back and forward by 45 degrees, and at its
// defaults.
TEST_F(LiftingLinePlotCases, PlanformSweptBothWays) {
    auto* etl = new EtlAnalysisFrame(wxS("Probe"), wxDefaultPosition, wxSize(860, 680),
                                     wxDEFAULT_FRAME_STYLE);
    const wxSize canvas = etl->chordCanvas->GetClientSize();
    std::vector<Case> cases;
    for (double sweep : {0.0, -45.0, 45.0}) {
        EtlAnalysisInputs in = etl_test::AnalysisWindowInputs();
        if (sweep != 0.0) in.sweep1 = in.sweep2 = in.sweep3 = sweep;
        cases.push_back({"planform_" + std::to_string(static_cast<int>(sweep)), canvas,
                         kEtlChordTitle, [in](luvo::PlotPainter& p) {
                             const auto s = EtlSolveAnalysis(in);
                             EtlPaintPlanformWithHandles(p, *s, in, kEtlChordTitle);
                         }});
    }
    for (const Case& c : cases) ExpectPlotReadsWell(c);
}

// The chord design's circulation plot with each handle's circulation far above the plot (the
// third one dragged to the canvas's top): the curve and the handles stay below the title.
TEST_F(LiftingLinePlotCases, CirculationHandlesAboveThePlot) {
    auto* design = new LltChordDesignFrame(wxS("Probe"), wxDefaultPosition, wxSize(845, 700),
                                           wxDEFAULT_FRAME_STYLE);
    const wxSize canvas = design->circulationCanvas->GetClientSize();
    const luvo::PlotText title{"Zirkulationsverteilung", 100, 10};
    std::vector<Case> cases;
    for (LltCirculationHandle held : {LltCirculationHandle::Root, LltCirculationHandle::Station41,
                                      LltCirculationHandle::Station30}) {
        cases.push_back({"circulation_" + std::to_string(static_cast<int>(held)), canvas, title,
                         [held](luvo::PlotPainter& p) {
                             LltSolver s;
                             s.SetStations(15);
                             // A series fitted through the held handle at the canvas's top.
                             for (int i = 0; i <= 51; ++i) s.seriesGamma[i] = 0.0;
                             s.FitFourierCoefficients(0.05, 0.04, 0.03, 1.0);
                             const double scale = s.a1;
                             LltSolver dragged = s;
                             dragged.FitFourierCoefficients(
                                 held == LltCirculationHandle::Root ? 0.5 : s.seriesGamma[51],
                                 held == LltCirculationHandle::Station41 ? 0.5 : s.seriesGamma[41],
                                 held == LltCirculationHandle::Station30 ? 0.5 : s.seriesGamma[30],
                                 1.0);
                             PaintCirculationPlotWithHandles(p, dragged, 1.0, scale);
                         }});
    }
    for (const Case& c : cases) ExpectPlotReadsWell(c);
}

}  // namespace
