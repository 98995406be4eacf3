// The row of an x axis's numbers against the curves that end near the axis.

#include "common/core/AxisNumberSide.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using luvo::CurvePixels;
using luvo::PlotRect;
using luvo::XNumberRow;

// One number 20 x 13 pixels at the tick x = 100 of an axis at y = 50: its nearest row 7 pixels
// below the axis or above it, `beyond` pixels farther out.
std::vector<PlotRect> Number(bool above, int beyond) {
    return {{90, above ? 31 - beyond : 57 + beyond, 20, 13}};
}

// Level curves from the left that end at the tick's column at these rows.
CurvePixels EndingAt(const std::vector<int>& rows) {
    CurvePixels curves;
    for (int y : rows) curves.push_back({{0, y}, {50, y}, {100, y}});
    return curves;
}

TEST(AxisNumberSide, RowMovesOutTheFewestPixelsThatKeepEveryCurveEndOutOfIt) {
    struct Case {
        const char* name;
        CurvePixels curves;
        XNumberRow row;
    };
    const Case cases[] = {
        // Nothing ends in it: the nearest row, below unless a curve passes there and not above.
        {"no curve", {}, {false, 0}},
        {"a curve ending far below", EndingAt({90}), {false, 0}},
        {"a curve through the row below", {{{0, 62}, {200, 62}}}, {true, 0}},
        // Ends in both nearest rows: the row that clears its end with the fewer pixels, until
        // the curve no longer comes within the placer's gap (2 px) of it.
        {"ends 12 px below and 16 px above", EndingAt({62, 34}), {false, 8}},
        {"ends 18 px below and 10 px above", EndingAt({68, 40}), {true, 6}},
        // No row within reach clears them all: the nearest row stays.
        {"ends in every row", EndingAt({62, 70, 78, 34, 26, 18}), {false, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XNumberRow row = luvo::XNumbersRow(Number, c.curves, 17);
        EXPECT_EQ(row.above, c.row.above);
        EXPECT_EQ(row.beyond, c.row.beyond);
    }
}

}  // namespace
