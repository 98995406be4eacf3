// Where texts meet curves: whether a curve passes through a text, whether the break around the
// text would hide its end or turn, and the row of an x axis's numbers against the curves that end
// near the axis.

#include "common/core/CurveRoom.h"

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

TEST(CurveRoom, RowMovesOutTheFewestPixelsThatKeepEveryCurveEndOutOfIt) {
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
        const XNumberRow row = luvo::XNumbersRow(Number, luvo::CurveRoom(c.curves), 17);
        EXPECT_EQ(row.above, c.row.above);
        EXPECT_EQ(row.beyond, c.row.beyond);
    }
}

// A text 20 x 13 pixels at (90, 57): a curve within 2 pixels of it passes through it, its end or
// turn within 4 pixels would be hidden by the break.
TEST(CurveRoom, MeetSeesCurvesThroughATextAndTheEndsAndTurnsItsBreakWouldHide) {
    struct Case {
        const char* name;
        CurvePixels curves;
        bool passes, hidesEnd, hidesEndOnly;
    };
    const Case cases[] = {
        // Segments whose ends lie far from the text still pass through it.
        {"a long level line through it", {{{-500, 63}, {700, 63}}}, true, false, false},
        {"a long sloped line through it", {{{0, 0}, {200, 130}}}, true, false, false},
        {"a line 2 px above it", {{{0, 55}, {200, 55}}}, true, false, false},
        {"a line 3 px above it", {{{0, 54}, {200, 54}}}, false, false, false},
        {"a corner in it", {{{0, 63}, {100, 63}, {100, 200}}}, true, true, false},
        {"a gentle bend in it", {{{0, 63}, {100, 63}, {200, 73}}}, true, false, false},
        {"an end in it", {{{0, 63}, {100, 63}}}, true, true, true},
        {"a single point in it", {{{100, 63}}}, true, true, true},
        // Within the halo but not the gap: the line is not broken, so nothing is hidden.
        {"an end 3 px above it", {{{0, 54}, {100, 54}}}, false, false, false},
        // Joined pieces count on their own: the end of one beside the other passing through.
        {"a line through it and an end far from it",
         {{{-500, 63}, {700, 63}}, {{0, 20}, {300, 20}}},
         true,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const luvo::CurveRoom::Meeting m = luvo::CurveRoom(c.curves).Meet({{90, 57, 20, 13}});
        EXPECT_EQ(m.passes, c.passes);
        EXPECT_EQ(m.hidesEnd, c.hidesEnd);
        EXPECT_EQ(m.hidesEndOnly, c.hidesEndOnly);
    }
}

// A place's cost to the curves: the pixels its break hides, an end or a turn there more than any
// run of them, and only what the curve's clip lets be seen.
TEST(CurveRoom, FreestPlaceHidesTheLeastOfTheCurvesAndNoEndOrTurn) {
    const PlotRect onTheLine{-10, -6, 20, 13};
    const PlotRect atTheCorner{90, -6, 20, 13};
    const PlotRect besideTheLine{-10, 20, 20, 13};
    const PlotRect overTheClippedPart{150, -6, 20, 13};
    luvo::CurveRoom room;
    // Level from x = -200 to a corner at x = 100, up to y = -100, then on to the right beyond
    // its clip, which ends at x = 140.
    room.AddCurve({-200.0, 100.0, 100.0, 300.0}, {0.5, 0.5, -100.0, -100.0},
                  {-200, -120, 340, 240});
    room.AddCurve({140.0, 400.0}, {0.5, 0.5}, {-200, -120, 340, 240});
    // The level line through the text, within its halo, and nothing else.
    EXPECT_EQ(room.Covered({onTheLine}), 28);
    EXPECT_EQ(room.Covered({besideTheLine}), 0);
    EXPECT_EQ(room.Covered({overTheClippedPart}), 0);
    EXPECT_GE(room.Covered({atTheCorner}), 100000);
    EXPECT_EQ(room.Freest({{atTheCorner}, {onTheLine}, {besideTheLine}}), 2u);
    EXPECT_EQ(room.Freest({{atTheCorner}, {onTheLine}}), 1u);
    // A box kept in the room costs as much as an end.
    room.AddBox({-20, 18, 40, 20});
    EXPECT_EQ(room.Freest({{besideTheLine}, {onTheLine}}), 1u);
}

}  // namespace
