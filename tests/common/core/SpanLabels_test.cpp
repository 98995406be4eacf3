// The span axis of the lifting lines' circulation and lift plots and of the extended lifting
// line's plan form: 200 pixels stand for the half span, so the tick at the tip reads b/2 and the
// one in the middle b/4, wherever the placer moves the numbers along their axis.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/core/NumberFit.h"
#include "common/core/NumberText.h"
#include "common/core/PlotPainter.h"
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

// The texts of the recording that stand at the tick at x (the plot's own coordinates) of an axis
// along x: centred on it within half their width and 4 pixels.
std::vector<std::string> TextsAtTick(const RecordingPainter& rec, int x) {
    std::vector<std::string> out;
    for (const DrawStep& s : rec.steps) {
        if (s.kind != DrawStep::Text) continue;
        const int width = rec.measure(s.text).width;
        const int centre = s.x1 + width / 2;
        if (centre - x <= width / 2 + 4 && x - centre <= width / 2 + 4) out.push_back(s.text);
    }
    return out;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& t : texts) {
        if (t == text) return true;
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
    const struct {
        const char* name;
        std::function<void(luvo::PlotPainter&)> paint;
    } plots[] = {
        {"lifting line, circulation and lift",
         [&](luvo::PlotPainter& p) { PaintCirculationLiftPlot(p, *LltSolveAnalysis(llt)); }},
        {"lifting line results, circulation and lift",
         [&](luvo::PlotPainter& p) { PaintResultsCirculationLiftPlot(p, *LltSolveAnalysis(llt)); }},
        {"extended lifting line, circulation and lift",
         [&](luvo::PlotPainter& p) { EtlPaintCirculationLiftPlot(p, *EtlSolveAnalysis(etl)); }},
        {"extended lifting line results, circulation and lift",
         [&](luvo::PlotPainter& p) {
             EtlPaintResultsCirculationLiftPlot(p, *EtlSolveAnalysis(etl));
         }},
        {"extended lifting line, plan form",
         [&](luvo::PlotPainter& p) { EtlPaintPlanform(p, *EtlSolveAnalysis(etl)); }},
    };
    for (const auto& plot : plots) {
        SCOPED_TRACE(plot.name);
        RecordingPainter rec;
        rec.canvas = {0, 0, 330, 330};
        plot.paint(rec);
        EXPECT_TRUE(Has(TextsAtTick(rec, 200), half))
            << ::testing::PrintToString(TextsAtTick(rec, 200));
        EXPECT_FALSE(Has(TextsAtTick(rec, 200), quarter));
        EXPECT_TRUE(Has(TextsAtTick(rec, 100), quarter))
            << ::testing::PrintToString(TextsAtTick(rec, 100));
        EXPECT_FALSE(Has(TextsAtTick(rec, 100), half));
    }
}

// b/2 centred on the tip's tick, where no axis stands there (the circulation plot): a form too
// wide to end a line gap before the span arrow head's end (x = 210) drops the decimals that read
// as zeros, so the head stays whole; one that would read another value keeps its decimals.
TEST(SpanLabels, HalfSpanCentredOnTheTipKeepsClearOfTheArrowHead) {
    const struct {
        double span;
        const char* half;
        const char* quarter;
    } cases[] = {{80.0, "40", "20"}, {kSpan, "6.2", "3.1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        LltAnalysisInputs llt = llt_test::AnalysisWindowInputs();
        llt.span = c.span;
        RecordingPainter rec;
        rec.canvas = {0, 0, 330, 330};
        PaintCirculationPlot(rec, *LltSolveAnalysis(llt), 1.0, std::nan(""));
        EXPECT_TRUE(Has(TextsAtTick(rec, 200), c.half))
            << ::testing::PrintToString(TextsAtTick(rec, 200));
        EXPECT_TRUE(Has(TextsAtTick(rec, 100), c.quarter))
            << ::testing::PrintToString(TextsAtTick(rec, 100));
    }
}

// The span labels keep a gap from the ends and turns of curves that a routine names (a
// curve's end in a label's break reads as cut off): b/2 takes the first row under or over the
// axis, a pixel farther off at each step, that keeps it clear; b/4, which b/2 does not need to
// read the scale, is left out where it is still not clear. The span axis lies on row 0, b/2
// ("6.2") centred on x = 200, b/4 ("3.1") on x = 100, both 13 pixels high.
TEST(SpanLabels, LabelsKeepClearOfTheEndsOfCurves) {
    auto point = [](int x, int y) { return luvo::PlotRect{x, y, 1, 1}; };
    const struct {
        const char* name;
        std::vector<luvo::PlotRect> ends;
        double row;        // the labels' top row
        bool withQuarter;  // whether b/4 is drawn
    } cases[] = {
        {"none", {}, 6, true},
        // At the end of the usual row, near neither label: they stay.
        {"far from both", {point(150, 12)}, 6, true},
        // Under b/2: both over the axis, 6 rows off it.
        {"under b/2", {point(200, 12)}, -6 - 13, true},
        // Under and over b/2 at 6 rows and at 7: the first clear row, two farther under.
        {"both sides of b/2", {point(200, 5), point(200, -12)}, 8, true},
        // In b/4's place under and over the axis: b/4 left out, b/2 where it was.
        {"both sides of b/4", {point(100, 12), point(100, -12)}, 6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPainter rec;
        rec.canvas = {-50, -60, 300, 200};
        luvo::PlotPixels px(rec, 1.0e6);
        luvo::DrawSpanLabels(px, kSpan, 0, 100, 200, {}, true, false, c.ends);
        const DrawStep* half = rec.FindText("6.2");
        ASSERT_NE(half, nullptr);
        EXPECT_EQ(half->y1, c.row);
        const DrawStep* quarter = rec.FindText("3.1");
        EXPECT_EQ(quarter != nullptr, c.withQuarter);
        if (quarter != nullptr) {
            EXPECT_EQ(quarter->y1, c.row);
        }
    }
}

}  // namespace
