// The span axis of the lifting lines' circulation and lift plots and of the extended lifting
// line's plan form: 200 pixels stand for the half span, so the tick at the tip reads b/2 and the
// one in the middle b/4, wherever the placer moves the numbers along their axis.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/core/NumberFit.h"
#include "common/core/NumberText.h"
#include "common/core/PlotPainter.h"
#include "common/core/PlotTextLayout.h"
#include "etl/core/EtlPlotPaint.h"
#include "etl/core/EtlRuns.h"
#include "llt/core/LltAnalysisRun.h"
#include "llt/core/LltPlotPaint.h"
#include "tests/etl/core/EtlTestWings.h"
#include "tests/llt/core/LltTestWings.h"
#include "tests/support/RecordingPainter.h"

namespace {

using luvo::test::DrawStep;
using luvo::test::RecordingPainter;

// A span whose half and quarter read apart from every other number of the plots.
constexpr double kSpan = 12.4;

// Whether `text` is drawn centred within a pixel on the tick at x (the plot's own coordinates)
// of an axis along x.
bool AtTick(const RecordingPainter& rec, const std::string& text, int x) {
    for (const DrawStep& s : rec.steps) {
        if (s.kind != DrawStep::Text || s.text != text) continue;
        const int width = rec.measure(s.text).width;
        const int centre = s.x1 + (width - 1) / 2;
        if (std::abs(centre - x) <= 1) return true;
    }
    return false;
}

TEST(SpanLabels, TheTipReadsTheHalfSpanAndTheMiddleItsQuarter) {
    const std::string half = luvo::FormatResult("%2.1f", kSpan / 2);
    const std::string quarter = luvo::FormatResult("%2.1f", kSpan / 4);
    ASSERT_EQ(half, "6.2");
    ASSERT_EQ(quarter, "3.1");

    LltAnalysisInputs llt = llt_test::AnalysisWindowInputs();
    llt.span = kSpan;
    EtlAnalysisInputs etl = etl_test::AnalysisWindowInputs();
    etl.span = kSpan;
    // `halfShown`: where the right axis reaches down through the span axis at the tip, the row
    // moves below the axis's end, as one, and b/2 stands centred on its tick (the numbers' blank
    // rows, as a real font has them, may pass the axis). On the plan form the span arrow's barb
    // takes b/2's place and the leading edge every row under b/4, so b/2 may be left out there,
    // but it is never read anywhere else.
    const struct {
        const char* name;
        std::function<void(luvo::PlotPainter&)> paint;
        bool halfShown;
    } plots[] = {
        {"lifting line, circulation and lift",
         [&](luvo::PlotPainter& p) { PaintCirculationLiftPlot(p, *LltSolveAnalysis(llt)); }, true},
        {"lifting line results, circulation and lift",
         [&](luvo::PlotPainter& p) { PaintResultsCirculationLiftPlot(p, *LltSolveAnalysis(llt)); },
         true},
        {"extended lifting line, circulation and lift",
         [&](luvo::PlotPainter& p) { EtlPaintCirculationLiftPlot(p, *EtlSolveAnalysis(etl)); },
         true},
        {"extended lifting line results, circulation and lift",
         [&](luvo::PlotPainter& p) {
             EtlPaintResultsCirculationLiftPlot(p, *EtlSolveAnalysis(etl));
         },
         true},
        {"extended lifting line, plan form",
         [&](luvo::PlotPainter& p) { EtlPaintPlanform(p, *EtlSolveAnalysis(etl)); }, false},
    };
    for (const auto& plot : plots) {
        SCOPED_TRACE(plot.name);
        RecordingPainter rec;
        rec.canvas = {0, 0, 330, 330};
        rec.blankRows = {2, 3};
        plot.paint(rec);
        EXPECT_TRUE(AtTick(rec, quarter, 100));
        EXPECT_FALSE(AtTick(rec, quarter, 200));
        EXPECT_FALSE(AtTick(rec, half, 100));
        if (plot.halfShown || rec.FindText(half) != nullptr) {
            EXPECT_TRUE(AtTick(rec, half, 200));
        }
    }
}

// Whether a line drawn comes within the placer's gap of a text's box (the estimated font).
bool LineNear(const RecordingPainter& rec, const DrawStep& text) {
    const luvo::PlotSize size = rec.measure(text.text);
    const int g = luvo::LabelPlacingPainter::kLineGap;
    const luvo::PlotRect near{text.x1 - g, text.y1 - g, size.width + 2 * g, size.height + 2 * g};
    for (const DrawStep& l : rec.Of(DrawStep::Line)) {
        const int n = std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1));
        for (int i = 0; i <= n; ++i) {
            const double f = n == 0 ? 0.0 : 1.0 * i / n;
            const int x = l.x1 + static_cast<int>(std::lround((l.x2 - l.x1) * f));
            const int y = l.y1 + static_cast<int>(std::lround((l.y2 - l.y1) * f));
            if (near.Contains({x, y, 1, 1})) return true;
        }
    }
    return false;
}

// b/2 stands centred on the tip's tick (no axis there on the circulation plot), whatever its
// width: where it would reach the span arrow head's lower barb, both labels move down as one row
// until it keeps clear, and the head stays whole.
TEST(SpanLabels, HalfSpanCentredOnTheTipKeepsClearOfTheArrowHead) {
    const struct {
        double span;
        const char* half;
        const char* quarter;
    } cases[] = {{80.0, "40.0", "20.0"}, {kSpan, "6.2", "3.1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        LltAnalysisInputs llt = llt_test::AnalysisWindowInputs();
        llt.span = c.span;
        RecordingPainter rec;
        rec.canvas = {0, 0, 330, 330};
        PaintCirculationPlot(rec, *LltSolveAnalysis(llt), 1.0, std::nan(""));
        EXPECT_TRUE(AtTick(rec, c.half, 200));
        EXPECT_TRUE(AtTick(rec, c.quarter, 100));
        const DrawStep* half = rec.FindText(c.half);
        const DrawStep* quarter = rec.FindText(c.quarter);
        ASSERT_NE(half, nullptr);
        ASSERT_NE(quarter, nullptr);
        EXPECT_EQ(half->y1, quarter->y1);
        EXPECT_FALSE(LineNear(rec, *half));
    }
}

// The span labels are a row of the placer: where something drawn comes near one, both move away
// from the axis as one, by the fewest pixels that free them; a label that no row frees is left
// out (b/4, which b/2 does not need to read the scale). The span axis lies on row 0, b/2 ("6.2")
// centred on x = 200, b/4 ("3.1") on x = 100, both 13 pixels high, 6 rows under the axis.
TEST(SpanLabels, LabelsMoveAsOneRowOffWhatIsDrawnNearThem) {
    struct Line {
        int x1, y1, x2, y2;
    };
    const struct {
        const char* name;
        std::vector<Line> lines;
        bool blockQuarter;  // a filled mark over and under b/4's places
        int row;            // the labels' top row
        bool withQuarter;   // whether b/4 is drawn
    } cases[] = {
        {"none", {}, false, 6, true},
        {"far from both", {{140, 12, 160, 12}}, false, 6, true},
        {"a curve under b/2: both down past it", {{190, 12, 210, 12}}, false, 15, true},
        {"no row frees b/4: left out, b/2 where it was", {}, true, 6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPainter rec;
        rec.canvas = {-50, -60, 300, 200};
        {
            luvo::LabelPlacingPainter placing(rec, luvo::PlotRoutine::LltCirculation);
            luvo::PlotPixels px(placing, 1.0e6);
            px.Line(-3, 0, 215, 0);
            for (const Line& l : c.lines) px.Line(l.x1, l.y1, l.x2, l.y2);
            if (c.blockQuarter) px.Dot(100, 0, 60);
            luvo::DrawSpanLabels(px, kSpan, 0, 100, 200);
        }
        const DrawStep* half = rec.FindText("6.2");
        ASSERT_NE(half, nullptr);
        EXPECT_EQ(half->y1, c.row);
        const DrawStep* quarter = rec.FindText("3.1");
        EXPECT_EQ(quarter != nullptr, c.withQuarter);
        if (quarter != nullptr) {
            EXPECT_EQ(quarter->y1, c.row);
        }
        EXPECT_EQ(rec.Of(DrawStep::Line).size(), 1 + c.lines.size());
    }
}

}  // namespace
