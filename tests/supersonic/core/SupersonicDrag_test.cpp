// Drags on the supersonic plots with handles: a support point stops where its handle or the curve
// through it, as the plot draws it, would leave the heights the plot shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "supersonic/core/SupersonicPlots.h"
#include "supersonic/core/SupersonicSettings.h"
#include "tests/supersonic/core/SupersonicCurveReference.h"

namespace {

using namespace supersonic_test;

// A point dragged far above and far below its plot, in its own column or beside it, stops where
// the curve through it first touches the edge of the heights the plot shows, and the curve
// evaluated there stays within them: upper and lower contour points at their defaults, a point of
// a spline thickness part and one of the Lagrange camber line.
TEST(SupersonicDrag, CurveStaysInsideThePlotAtBothExtremes) {
    struct Case {
        const char* what;
        SupersonicWindow window;
        SupersonicEditPlot plot;
        int slot;
        double pointerX;  // where the pointer goes along the chord
    };
    const Case cases[] = {
        {"upper contour, first slot", SupersonicWindow::Contour, SupersonicEditPlot::Contour, 0,
         0.333},
        {"upper contour, third slot moved aft", SupersonicWindow::Contour,
         SupersonicEditPlot::Contour, 2, 0.8},
        {"lower contour, second slot", SupersonicWindow::Contour, SupersonicEditPlot::Contour, 1,
         0.25},
        {"spline thickness part", SupersonicWindow::Parts, SupersonicEditPlot::Thickness, 1, 0.75},
        {"camber line near the nose", SupersonicWindow::Parts, SupersonicEditPlot::Camber, 0, 0.2},
    };
    for (const Case& c : cases) {
        for (const double pointerZ : {1.0, -1.0}) {
            SCOPED_TRACE(std::string(c.what) + (pointerZ > 0 ? ", up" : ", down"));
            SupersonicProfile profile =
                SupersonicStartProfile(c.window, SupersonicDefaultSettings(c.window));
            const bool thickness = c.plot == SupersonicEditPlot::Thickness;
            const bool lower = c.plot == SupersonicEditPlot::Contour && c.slot == 1;
            SupersonicCurve& part = thickness || lower ? profile.part2 : profile.part1;
            if (thickness) {
                part.curved = true;
                part.supportCount = 2;
            }
            if (c.plot == SupersonicEditPlot::Camber) part.supportPoints[0] = {0.2, 0.01};
            profile.Compute();
            const SupersonicPlotParameters p = SupersonicEditPlotFor(c.plot, profile);
            const SupersonicHeights shown = SupersonicShownHeights(p);

            const SupersonicPoint place =
                SupersonicDragPlace(part, c.slot, {c.pointerX, pointerZ}, thickness, shown);
            EXPECT_DOUBLE_EQ(place.x, c.pointerX);
            SupersonicCurve column = part;
            column.supportPoints[c.slot].x = c.pointerX;
            const Interval kept = KeptHeights(column, c.slot, thickness, shown.low, shown.high);
            ASSERT_LT(kept.low, kept.high);
            // The thickness part's points stay on or above the chord.
            const double expected =
                pointerZ > 0 ? kept.high : (thickness ? std::max(kept.low, 0.0) : kept.low);
            EXPECT_NEAR(place.z, expected, 1e-9);

            SupersonicCurve moved = part;
            moved.supportPoints[c.slot] = place;
            double nearest = 1.0;
            for (double v : DrawnValues(moved, thickness)) {
                EXPECT_GE(v, shown.low - 1e-9);
                EXPECT_LE(v, shown.high + 1e-9);
                nearest = std::min({nearest, v - shown.low, shown.high - v});
            }
            // Stopped at the edge, not short of it (the thickness point stops on the chord).
            if (!(thickness && pointerZ < 0)) {
                EXPECT_LT(nearest, 1e-8);
            }
        }
    }
}

}  // namespace
