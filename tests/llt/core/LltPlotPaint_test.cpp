// The plots of the lifting-line method, checked step by step: handle positions, labels of the
// scaled twist plot, and plots whose scale is 0 or not finite. The circulation-lift curves are
// tested with the extended lifting line's in tests/common/core/WingCirculationLiftPlot_test.cpp.

#include "llt/core/LltPlotPaint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "common/core/NumberText.h"
#include "common/core/PlotTextLayout.h"
#include "llt/core/LltDesignTasks.h"
#include "tests/support/PlotSteps.h"
#include "tests/support/RecordingPainter.h"

namespace {

using luvo::PlotPen;
using luvo::test::DrawStep;
using luvo::test::ExpectLettersAtTheirHandles;
using luvo::test::ExpectText;
using luvo::test::RecordingPainter;

std::vector<std::tuple<int, int>> Corners(const std::vector<DrawStep>& rects) {
    std::vector<std::tuple<int, int>> out;
    for (const DrawStep& r : rects) {
        EXPECT_EQ(r.x2, 4);
        EXPECT_EQ(r.y2, 4);
        out.emplace_back(r.x1, r.y1);
    }
    return out;
}

// Every coordinate that reached the painter lies near the canvas.
void ExpectNearTheCanvas(const RecordingPainter& p) {
    for (const DrawStep& s : p.steps) {
        for (int v : {s.x1, s.y1, s.x2, s.y2}) EXPECT_LT(std::abs(v), 1000);
    }
}

// Every text drawn, with its top-left corner, sorted.
using PlacedText = std::tuple<std::string, int, int>;
std::vector<PlacedText> Texts(const RecordingPainter& p) {
    std::vector<PlacedText> out;
    for (const DrawStep& s : p.Of(DrawStep::Text)) out.emplace_back(s.text, s.x1, s.y1);
    std::sort(out.begin(), out.end());
    return out;
}
std::vector<PlacedText> Sorted(std::vector<PlacedText> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

// The lines drawn with this pen, as (x1, y1, x2, y2), sorted or in drawing order.
using Segment = std::tuple<int, int, int, int>;
std::vector<Segment> Segments(const RecordingPainter& p, const PlotPen& pen, bool sorted = true) {
    std::vector<Segment> out;
    for (const DrawStep& s : p.LinesIn(pen)) out.emplace_back(s.x1, s.y1, s.x2, s.y2);
    if (sorted) std::sort(out.begin(), out.end());
    return out;
}

TEST(LltPlotPaint, ChordHandlesOfTheDefaultSegments) {
    // Span 8 (h = 4): a chord c lies 150 c / 4 pixels below the axis.
    RecordingPainter p;
    PaintChordHandles(p, 8, 50, 25, 25, 2.00, 1.70, 1.30, 0.6);
    using C = std::tuple<int, int>;
    // 63.75 - 2, 48.75 - 2 and 22.5 - 2, truncated.
    EXPECT_EQ(Corners(p.Of(DrawStep::Rect)), (std::vector<C>{C{98, 61}, C{148, 46}, C{198, 20}}));
    // Every step in that pen, after the origin the routine sets.
    for (const DrawStep& s : p.steps) {
        if (s.kind == DrawStep::Origin) continue;
        EXPECT_EQ(s.pen, PlotPen::Grey());
    }
    // Under the trailing edge, outside the wing: A right of the chord axis and its arrow head
    // (x = 6), 4 pixels below the root's trailing edge (row 75) and clear of the edge falling
    // towards it; B, C and D centred under their marks, 4 pixels below them.
    ExpectText(p, " A ", 6, 81);
    ExpectText(p, " B ", 91, 69);
    ExpectText(p, " C ", 141, 54);
    ExpectText(p, " D ", 191, 28);
    ExpectLettersAtTheirHandles(p, true);
}

TEST(LltPlotPaint, TwistHandlesOfTheDefaultSegments) {
    // 20 pixels per degree relative to the root, upwards; D always at the tip. The angle at C
    // is formed as (5 + -0.8) - 5 = -0.7999999999999998, so its handle truncates to 13, not 14.
    RecordingPainter p;
    PaintTwistHandles(p, 5.0, -0.5, -0.8, -1.5, 50, 25, 25);
    using C = std::tuple<int, int>;
    const std::vector<C> expected = {C{-2, -2}, C{98, 8}, C{148, 13}, C{198, 28}};
    EXPECT_EQ(Corners(p.Of(DrawStep::Rect)), expected);
    // Every step in that pen, after the origin the routine sets.
    for (const DrawStep& s : p.steps) {
        if (s.kind == DrawStep::Origin) continue;
        EXPECT_EQ(s.pen, PlotPen::Blue());
    }
    // The line falls from the root to the tip: A's letter above it, right of the left axis;
    // B's, C's and D's below their handles, where the line keeps above them, D's left of the
    // right axis.
    for (const char* letter : {" A ", " B ", " C ", " D "}) {
        const DrawStep* t = p.FindText(letter);
        ASSERT_NE(t, nullptr) << letter;
        if (std::string(letter) == " A ") {
            EXPECT_LT(t->y1 + 13, t->role.anchor.y) << letter;
        } else {
            EXPECT_GT(t->y1, t->role.anchor.Bottom()) << letter;
        }
    }
    EXPECT_EQ(p.FindText(" A ")->x1, 6);  // 4 pixels right of the root's handle
    EXPECT_LE(p.FindText(" D ")->x1 + 18, 195);
    ExpectLettersAtTheirHandles(p, false);
}

// A chord or angle beyond the rows where the handles move (chords 0 to 90 pixels below the
// axis, angles 3 to -2 steps of the twist plot) has its mark at the edge of those rows, on the
// canvas, where a press picks it: span 8, chords of 50 m, and angles of 20 and -3.5 degrees on a
// twist plot held at a degree a tick (as a drag that began at smaller angles holds it).
TEST(LltPlotPaint, HandlesBeyondTheirRowsAreDrawnAtTheEdge) {
    using C = std::tuple<int, int>;
    // The chord plot's scale as a drag holds it from a press at smaller chords.
    RecordingPainter chord;
    PaintChordHandles(chord, 8, 50, 25, 25, 2.0, 50, 1.3, 50, LltChordPlotLayout::Analysis, 1.0);
    const std::vector<C> chordMarks = Corners(chord.Of(DrawStep::Rect));
    ASSERT_GE(chordMarks.size(), 3u);
    EXPECT_EQ(chordMarks[0], C(98, 88));   // B at row 90
    EXPECT_EQ(chordMarks[1], C(148, 46));  // C as it is
    EXPECT_EQ(chordMarks[2], C(198, 88));  // D at row 90
    RecordingPainter twist;
    twist.measure = RecordingPainter::NoRoom;
    PaintTwistHandles(twist, 5.0, 20, -0.5, -3.5, 50, 25, 25, {}, 1.0);
    const std::vector<C> twistMarks = Corners(twist.Of(DrawStep::Rect));
    ASSERT_GE(twistMarks.size(), 3u);
    // After the root's: B at row -60 (3 degrees, below the window's title), C as it is, D at
    // row 40 (-2 degrees).
    EXPECT_EQ(twistMarks[1], C(98, -62));
    EXPECT_EQ(twistMarks[2], C(148, 8));
    EXPECT_EQ(twistMarks[3], C(198, 38));
}

// Chords typed larger than the chord plot's rows hold (span 3 m, chords of 2.5 m: 250 rows at
// 150 c / (b/2)) shrink the plot's chord direction until the largest ends at the axis's end (row
// 90): the trailing edge, the handles and the number of the tick they stand at read the chord
// typed, where an outline cut at the edge would stand beside the tick of 0.62.
TEST(LltPlotPaint, ChordsTypedBeyondTheRowsGrowTheChordPlot) {
    LltSolver s;
    s.SetStations(3);
    s.SetTrapezoidChord(3, 50, 25, 25, 2.5, 2.5, 2.5, 1.0);
    RecordingPainter p;
    PaintChordPlotWithHandles(p, s, LltChordPlotLayout::Analysis,
                              LltSectionValues{3, 50, 25, 25, 2.5, 2.5, 2.5, 1.0});
    int lowest = -1000;
    for (const DrawStep& l : p.LinesIn(PlotPen::Grey())) lowest = std::max({lowest, l.y1, l.y2});
    EXPECT_EQ(lowest, 90);  // the root's trailing edge, 0.75 x 2.5 behind the axis
    // The tick at the trailing edge reads its distance from the quarter-chord line.
    const DrawStep* edge = p.FindText("1.88");
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->role.anchor.y, 90);
    // B and C at the trailing edge's row, D (1 m) at 0.4 of it.
    using C = std::tuple<int, int>;
    EXPECT_EQ(Corners(p.Of(DrawStep::Rect)), (std::vector<C>{C{98, 88}, C{148, 88}, C{198, 34}}));
    // A drag holds the plot's factor: the pointer at row 90 gives the chord typed.
    const std::vector<LltHandleMove> moves = LltChordDrag(
        3, 50, 25, 25, luvo::DragHandle(0), 90, LltChordPlotFactor(3, 2.5, 2.5, 2.5, 1.0));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].write.text, "2.50");
}

TEST(LltPlotPaint, CoincidingSectionsKeepTheirLabelsApart) {
    // BC of length 0: B and C share x = 100; the letter of B stands left of the column, C's
    // right of it, each a gap from the marks.
    RecordingPainter chord;
    PaintChordHandles(chord, 10, 50, 0, 50, 2, 1.5, 1.5, 1);
    RecordingPainter twist;
    PaintTwistHandles(twist, 2, 1, 1, 0, 50, 0, 50);
    for (const RecordingPainter* p : {&chord, &twist}) {
        const DrawStep* b = p->FindText(" B ");
        const DrawStep* c = p->FindText(" C ");
        ASSERT_NE(b, nullptr);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(b->x1 + 18 + 4, b->role.anchor.x);  // " B " is 18 wide, 4 pixels apart
        EXPECT_EQ(c->x1, c->role.anchor.Right() + 4);
        ExpectLettersAtTheirHandles(*p, p == &chord);
    }

    // AB over the whole half span: B closes the planform at the tip.
    RecordingPainter tip;
    PaintChordHandles(tip, 10, 100, 0, 0, 2, 1, 1, 1);
    EXPECT_EQ(tip.FindText(" C "), nullptr);
    ASSERT_NE(tip.FindText(" B "), nullptr);
    ExpectLettersAtTheirHandles(tip, true);
    const std::vector<DrawStep> lines = tip.Of(DrawStep::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(std::make_tuple(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2),
              std::make_tuple(200, -10, 200, 30));
}

TEST(LltPlotPaint, ChordPlotLayoutsOfTheTwoWindows) {
    LltSolver s;
    s.SetStations(8);
    s.SetTrapezoidChord(8, 50, 25, 25, 2.00, 1.70, 1.30, 0.6);
    RecordingPainter analysis;
    analysis.measure = RecordingPainter::NoRoom;
    PaintChordPlot(analysis, s, LltChordPlotLayout::Analysis);
    const DrawStep& origin = analysis.steps.front();
    EXPECT_EQ(origin.kind, DrawStep::Origin);
    EXPECT_EQ(std::make_tuple(origin.x1, origin.y1), std::make_tuple(45, 55));
    ExpectText(analysis, "Profiltiefe [m]", -30, -55);
    // The tip chord closes the outline at x = 200: -50 * 0.6 / 4 and 150 * 0.6 / 4.
    const std::vector<DrawStep> grey = analysis.LinesIn(PlotPen::Grey());
    ASSERT_EQ(grey.size(), 101u);
    EXPECT_EQ(std::make_tuple(grey[0].x1, grey[0].y1, grey[0].x2, grey[0].y2),
              std::make_tuple(200, -7, 200, 22));
    // The root chord ends the trailing edge: 150 * 2 / 4 at x = 0.
    EXPECT_EQ(std::make_tuple(grey.back().x2, grey.back().y2), std::make_tuple(0, 75));
    // The numbers end a gap before the ticks, on their rows (no room taken here).
    ExpectText(analysis, "-0.50", -8, -25);  // -0.25 c_A above the axis, at -s_50
    ExpectText(analysis, "1.50", -8, 75);    // 0.75 c_A at s_150

    RecordingPainter twistDesign;
    twistDesign.measure = RecordingPainter::NoRoom;
    PaintChordPlot(twistDesign, s, LltChordPlotLayout::TwistDesign);
    EXPECT_EQ(std::make_tuple(twistDesign.steps.front().x1, twistDesign.steps.front().y1),
              std::make_tuple(50, 75));
    ExpectText(twistDesign, "Profiltiefe [m]", -30, -60);
}

// A record whose twist runs linearly from `tip` at station 0 to `root` at station 51.
LltSolver TwistRecord(double tip, double root) {
    LltSolver s;
    s.SetStations(8);
    for (int i = 0; i <= 51; ++i) s.twistDeg[i] = tip + (root - tip) * i / 51.0;
    s.twistMax = std::max(tip, root);
    s.twistMin = std::min(tip, root);
    return s;
}

TEST(LltPlotPaint, ScaledTwistResultLabelsFollowTheRootsHeight) {
    struct Case {
        double tip, root;
        int y0;
        size_t up, down;
    };
    // The range is 6 degrees: labels in steps of 1.0, 20 pixels apart.
    const Case cases[] = {{7, 1, 60, 6, 0}, {1, 7, -60, 0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y0);
        const LltSolver s = TwistRecord(c.tip, c.root);
        RecordingPainter p;
        PaintTwistResultPlot(p, s, 0.0);
        // Each ends a gap before the ticks: "1.0" is 18 pixels wide, "-1.0" 24.
        const std::vector<DrawStep> up = p.TextsAtX(-26);
        const std::vector<DrawStep> down = p.TextsAtX(-32);
        ASSERT_EQ(up.size(), c.up);
        ASSERT_EQ(down.size(), c.down);
        // Each centred on its tick's row: 13 rows high, 6 above it.
        for (size_t k = 1; k <= up.size(); ++k) {
            EXPECT_EQ(up[k - 1].y1, c.y0 - 20 * static_cast<int>(k) - 6);
            EXPECT_EQ(up[k - 1].text, std::to_string(k) + ".0");
        }
        for (size_t k = 1; k <= c.down; ++k) {
            EXPECT_EQ(down[k - 1].y1, c.y0 + 20 * static_cast<int>(k) - 6);
            EXPECT_EQ(down[k - 1].text, "-" + std::to_string(k) + ".0");
        }
        ExpectText(p, "0", -14, c.y0 - 6);
        // The span labels ride on the root's axis, under its ticks' ends. The right axis
        // crosses the root's axis at b/2's tick. With the root at the top it runs through every
        // row the numbers may take: b/2 stands on its row, beside that axis, 2 pixels clear of
        // it and of its ticks. With the root at the bottom the axis ends at row 70, 4 pixels into
        // the numbers' row: the row moves down as one, each number centred on its tick.
        const DrawStep* half = nullptr;
        const DrawStep* quarter = nullptr;
        const std::vector<DrawStep> texts = p.Of(DrawStep::Text);
        for (const DrawStep& t : texts) {
            if (t.role.kind == luvo::PlotTextKind::Tick && t.role.axisAlongX) {
                if (t.role.anchor.x == 200) half = &t;
                if (t.role.anchor.x == 100) quarter = &t;
            }
        }
        ASSERT_NE(half, nullptr);
        ASSERT_NE(quarter, nullptr);
        EXPECT_EQ(half->role.anchor.y, c.y0);
        EXPECT_EQ(half->text, "4.0");
        EXPECT_EQ(half->y1, quarter->y1);
        if (c.y0 < 0) {
            EXPECT_EQ(half->y1, c.y0 + 6);
            EXPECT_NEAR(half->x1, 179, 3);  // along its axis only as it must
        } else {
            EXPECT_GT(half->y1, 70);
            EXPECT_NEAR(half->x1, 192, 1);  // centred on its tick: 18 pixels wide
        }
    }

    // The root in the middle of the range: three labels each way.
    LltSolver middle = TwistRecord(4, 4);
    middle.twistDeg[0] = 7;
    middle.twistDeg[1] = 1;
    middle.twistMax = 7;
    middle.twistMin = 1;
    RecordingPainter p;
    PaintTwistResultPlot(p, middle, 0.0);
    EXPECT_EQ(p.TextsAtX(-26).size(), 3u);
    EXPECT_EQ(p.TextsAtX(-32).size(), 3u);
    // The right axis runs from twistMax at the top to twistMin at the bottom.
    const std::vector<DrawStep> right = p.TextsAtX(209);
    ASSERT_EQ(right.size(), 7u);
    EXPECT_EQ(right.front().text, "7.0");
    EXPECT_EQ(right.back().text, "1.0");
    EXPECT_EQ(right.back().y1, 54);
}

TEST(LltPlotPaint, UnscaledTwistResultIsRelativeToTheRoot) {
    const LltSolver s = TwistRecord(1, 2.5);
    // The curve whole, without the breaks around the texts it passes (the label check judges
    // those).
    RecordingPainter p;
    PaintTwistResultPlot(p, s, 1.0);
    const std::vector<DrawStep> right = p.TextsAtX(209);
    ASSERT_EQ(right.size(), 7u);
    EXPECT_EQ(right.front().text, "5.5");  // root + 3
    EXPECT_EQ(right.back().text, "-0.5");  // root - 3
    const std::vector<DrawStep> red = p.LinesIn(PlotPen::Red());
    ASSERT_EQ(red.size(), 51u);
    // The tip lies 1.5 degrees below the root: 30 pixels down at x = 200.
    EXPECT_EQ(std::make_tuple(red.front().x1, red.front().y1), std::make_tuple(200, 30));
    EXPECT_EQ(std::make_tuple(red.back().x2, red.back().y2), std::make_tuple(0, 0));
}

TEST(LltPlotPaint, EllipticCirculationReachesSixtyPixelsAtTheRoot) {
    for (double mode : {1.0, 0.0}) {
        SCOPED_TRACE(mode);
        LltSolver s;
        s.SetStations(10);
        // gamma / A = sin(theta) in both modes: A is a1 or a1FromCl.
        const double a = mode == 1.0 ? 1.0 : 0.25;
        (mode == 1.0 ? s.a1 : s.a1FromCl) = a;
        for (int i = 0; i <= 51; ++i) s.seriesGamma[i] = a * std::sin(s.theta[i]);
        RecordingPainter p;
        PaintCirculationPlot(p, s, mode);
        PaintCirculationHandles(p, s, mode);
        const std::vector<DrawStep> red = p.LinesIn(PlotPen::Red());
        ASSERT_EQ(red.size(), 50u);
        for (const DrawStep& l : red) {
            EXPECT_GE(l.y1, -60);
            EXPECT_LE(l.y1, 0);
        }
        EXPECT_EQ(std::make_tuple(red.back().x2, red.back().y2), std::make_tuple(0, -60));
        // A series beyond the fixed scale (a held one after a drag) stays between the axes, up
        // to 5 pixels above the tick of 1.00, clear of the caption, where a held handle stops
        // (row -65), and above the lower end of the axis.
        const std::vector<DrawStep> clips = p.Of(DrawStep::Clip);
        ASSERT_EQ(clips.size(), 1u);
        EXPECT_EQ(std::make_tuple(clips[0].x1, clips[0].y1, clips[0].x2, clips[0].y2),
                  std::make_tuple(0, -65, 201, 81));
        EXPECT_EQ(LltHeldCirculationRow(-1000), -65);
        EXPECT_EQ(p.Of(DrawStep::Unclip).size(), 1u);
        const std::vector<DrawStep> handles = p.Of(DrawStep::Rect);
        ASSERT_EQ(handles.size(), 3u);
        EXPECT_EQ(std::make_tuple(handles[0].x1, handles[0].y1), std::make_tuple(-2, -62));
        EXPECT_EQ(handles[1].x1, 59);
        EXPECT_EQ(handles[2].x1, 119);
    }
}

// A first coefficient near 0 (a lift coefficient dragged to about 0) makes every circulation
// of the series huge on the plot's scale: the handles then stand whole at the edge of the rows a
// press takes, above for a positive circulation and on the axis for a negative one, where a
// press on the mark picks them.
TEST(LltPlotPaint, CirculationHandlesBeyondTheRowsStandAtTheirEdge) {
    LltSolver s;
    s.SetStations(10);
    s.a1 = 1e-4;
    for (int i = 0; i <= 51; ++i) s.seriesGamma[i] = 0.0;
    s.seriesGamma[51] = 0.3;
    s.seriesGamma[41] = -0.2;
    s.seriesGamma[30] = 0.2e-4;  // 12 pixels above the axis
    RecordingPainter p;
    PaintCirculationHandles(p, s, 1.0);
    const std::vector<DrawStep> handles = p.Of(DrawStep::Rect);
    ASSERT_EQ(handles.size(), 3u);
    const struct {
        int x, top;
        LltCirculationHandle handle;
    } expected[] = {{-2, -67, LltCirculationHandle::Root},
                    {59, -2, LltCirculationHandle::Station41},
                    {119, -14, LltCirculationHandle::Station30}};
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(std::make_tuple(handles[k].x1, handles[k].y1),
                  std::make_tuple(expected[k].x, expected[k].top));
        EXPECT_EQ(LltPickCirculationHandle(handles[k].x1 + 2, handles[k].y1 + 2),
                  expected[k].handle);
    }
}

TEST(LltPlotPaint, TwistPlotShowsRelativeAnglesLeftAndAbsoluteAnglesRight) {
    // Angles that are exact in binary, so that every pixel follows from the formulas exactly:
    // 20 pixels per degree relative to the root, upwards; the half span 200 pixels wide.
    struct Case {
        double span;
        double alphaA, dB, dC, dD;  // root angle, angles relative to it
        double s1, s2, s3;
        std::vector<std::string> right;  // "%2.1f" of alphaA + 3 .. alphaA - 2, top to bottom
        std::string quarter, half;       // "%2.1f" of b / 4 and b / 2
        std::vector<Segment> blue;       // root -> B -> C -> tip
    };
    const std::vector<Segment> fallingToTheTip = {
        {0, 0, 100, 10}, {100, 10, 150, 15}, {150, 15, 200, 30}};
    const std::vector<Segment> risingToTheTip = {
        {0, 0, 50, -20}, {50, -20, 150, -10}, {150, -10, 200, -40}};
    // clang-format off
    const Case cases[] = {
        {8, 5.0, -0.5, -0.75, -1.5, 50, 25, 25,
         {"8.0", "7.0", "6.0", "5.0", "4.0", "3.0"}, "2.0", "4.0", fallingToTheTip},
        // A negative root angle and a wing twisted upwards towards the tip.
        {10, -1.5, 1.0, 0.5, 2.0, 25, 50, 25,
         {"1.5", "0.5", "-0.5", "-1.5", "-2.5", "-3.5"}, "2.5", "5.0", risingToTheTip},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alphaA);
        LltSolver s;
        s.SetStations(c.span);
        s.SetTrapezoidTwist(c.span, c.alphaA, c.dB, c.dC, c.dD, c.s1, c.s2, c.s3);
        RecordingPainter p;
        p.measure = RecordingPainter::NoRoom;  // the places the plot gives
        PaintTwistPlot(p, s);

        const DrawStep& origin = p.steps.front();
        EXPECT_EQ(origin.kind, DrawStep::Origin);
        EXPECT_EQ(std::make_tuple(origin.x1, origin.y1), std::make_tuple(41, 100));
        EXPECT_GE(p.smallFontSelections, 1);

        // The numbers on their tick rows, a gap beside the ticks (no room taken here); the span
        // labels under their ticks' ends, b/2 slid left just clear of the right axis.
        std::vector<PlacedText> expected = {
            {c.quarter, 100, 6},
            {c.half, 198, 6},
            // The captions at the canvas's top (4 rows down), above the window's title.
            {"alfa", -30, -96},
            {"rel              g_y          g_y=0", -12, -93},
            {"[°] = alfa       - alfa", 2, -96},
            {"alfa", 188, -96},
            {"g", 206, -93},
            {"[°]", 213, -96},
            // The left axis: only angles relative to the root, the same for every wing.
            {"3.0", -8, -60},
            {"2.0", -8, -40},
            {"1.0", -8, -20},
            {"0.0", -8, 0},
            {"-1.0", -8, 20},
            {"-2.0", -8, 40},
        };
        for (int k = 0; k < 6; ++k) expected.emplace_back(c.right[k], 209, -60 + 20 * k);
        EXPECT_EQ(Texts(p), Sorted(expected));

        // Both vertical axes with their arrows at the top, the span axis without one, the ticks.
        std::vector<Segment> axes = {
            {0, -70, 0, 45},      {0, -70, -5, -65},    {0, -70, 5, -65}, {200, -70, 200, 45},
            {200, -70, 195, -65}, {200, -70, 205, -65}, {-3, 0, 200, 0}};
        for (int h = -60; h <= 40; h += 20) axes.emplace_back(-3, h, 3, h);
        for (int h = -60; h <= 40; h += 20) axes.emplace_back(197, h, 203, h);
        for (int x = 50; x <= 200; x += 50) axes.emplace_back(x, -3, x, 3);
        std::sort(axes.begin(), axes.end());
        EXPECT_EQ(Segments(p, PlotPen::Axis()), axes);

        EXPECT_EQ(Segments(p, PlotPen::Blue(), false), c.blue);
        // The curve runs through the handles' rows, within the drawn rows: nothing to clip.
        EXPECT_TRUE(p.Of(DrawStep::Clip).empty());
        EXPECT_EQ(p.steps.size(), 1 + expected.size() + axes.size() + c.blue.size());
    }
}

// The twist plot scales to every angle it draws: a tip at -3 degrees (an ordinary washout) is
// drawn at its own height, its line from C whole, and every tick label reads the angle at its
// row: relative to the root on the left, absolute on the right. The scale takes 1.5, 2, 2.5, 3,
// 4, 5, 6, 8 or 10 degrees a tick (20 pixels) where a degree would not hold the angles within
// 3 ticks above the axis (below the window's title) and 2 below.
TEST(LltPlotPaint, TwistPlotScalesToEveryAngle) {
    struct Case {
        const char* name;
        double alphaA, dB, dC, dD;
        double step;  // degrees a tick that the angles need
    };
    const Case cases[] = {
        {"analysis, tip at -3", 4.0, -0.5, -0.8, -3.0, 1.5},
        {"chord design, tip at -3", 6.22, -1.0, -2.0, -3.0, 1.5},
        {"wash-in to 5", 2.0, 1.0, 2.0, 5.0, 2.0},
        {"largest angles", 0.0, 20.0, -16.0, 0.0, 8.0},
        {"within a degree a tick", 5.0, 2.5, -2.0, 0.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LltSolver s;
        s.SetStations(8);
        s.SetTrapezoidTwist(8, c.alphaA, c.dB, c.dC, c.dD, 50, 25, 25);
        // The line whole, without the breaks around the texts it passes (the label check judges
        // those).
        RecordingPainter p;
        PaintTwistPlot(p, s);
        // The line from the root through B and C to the tip, every point inside the axes.
        const std::vector<DrawStep> blue = p.LinesIn(PlotPen::Blue());
        ASSERT_EQ(blue.size(), 3u);
        const double angles[4] = {0.0, c.dB, c.dC, c.dD};
        for (int k = 0; k < 3; ++k) {
            for (const auto& [row, angle] : {std::make_pair(blue[k].y1, angles[k]),
                                             std::make_pair(blue[k].y2, angles[k + 1])}) {
                EXPECT_EQ(row, static_cast<int>(-20.0 * angle / c.step)) << k;
                EXPECT_GE(row, -60) << k;
                EXPECT_LE(row, 40) << k;
            }
        }
        // Every tick's labels read the angles at its row.
        for (int row = -60; row <= 40; row += 20) {
            const double relative = -row / 20.0 * c.step;
            int found = 0;
            // The top row's numbers may give way to the captions above them by a few pixels.
            for (const DrawStep& t : p.Of(DrawStep::Text)) {
                if (std::abs(t.y1 - (row - 7)) > 3) continue;
                if (t.x1 == 209) {
                    EXPECT_EQ(t.text, luvo::FormatResult("%2.1f", c.alphaA + relative)) << row;
                    ++found;
                } else if (t.x1 < 0) {
                    EXPECT_EQ(t.text, luvo::FormatResult("%2.1f", relative)) << row;
                    ++found;
                }
            }
            EXPECT_EQ(found, 2) << row;
        }
        // The handles stand on the line: D's at the tip's row.
        RecordingPainter h;
        PaintTwistHandles(h, c.alphaA, c.dB, c.dC, c.dD, 50, 25, 25);
        const std::vector<std::tuple<int, int>> marks = Corners(h.Of(DrawStep::Rect));
        ASSERT_EQ(marks.size(), 4u);  // the root's first
        EXPECT_EQ(std::get<1>(marks[3]), static_cast<int>(-2.0 - 20.0 * c.dD / c.step));
    }
}

TEST(LltPlotPaint, ChordResultInBothScalings) {
    // b = 12.8 (h = 6.4) and the largest chord m = 3.2: m / h = 1/2 exactly. An elliptic chord
    // m sin(theta): station 0 is the tip (x = 200, chord 0), station 51 the root (chord m).
    const double b = 12.8;
    const double m = 3.2;
    LltSolver s;
    s.SetStations(b);
    for (int i = 0; i <= 51; ++i) s.chord[i] = m * std::sin(s.theta[i]);
    s.chordMax = m;

    struct Case {
        double scaling;
        std::vector<PlacedText> labels;  // of the chord axis
        std::vector<int> ticks;          // heights of its ticks
        double rootHeight;               // pixels above the axis for the chord m
        int captionY;                    // "Profiltiefe [m]"
        double halfSpan;                 // pixels for b/2
        std::vector<PlacedText> span;    // labels of b/4 and b/2
    };
    const Case cases[] = {
        // Not to scale: the largest chord 80 pixels high, labels "%2.1f" 20 pixels apart, each
        // on its tick's row a gap before the tick (texts of no extent here).
        {1.0,
         {{"3.2", -8, -80}, {"2.4", -8, -60}, {"1.6", -8, -40}, {"0.8", -8, -20}},
         {-80, -60, -40, -20},
         80,
         -105,
         200,
         {{"3.2", 100, 6}, {"6.4", 199, 6}}},
        // True scale: a chord c would be 200 c / h pixels high, as the span, and m 100 pixels,
        // above the axis's top at 90. Both directions take the scale that puts m there: 90 / 3.2
        // pixels per metre, the half span 180 pixels wide; the labels "%2.2f" at the ticks at
        // -90, -67.5, -45 and -22.5, the span labels under the ticks at 90 and 180.
        {0.0,
         {{"3.20", -8, -90}, {"2.40", -8, -67}, {"1.60", -8, -45}, {"0.80", -8, -22}},
         {-90, -67, -45, -22},
         90,
         -105,
         180,
         {{"3.2", 90, 6}, {"6.4", 179, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaling);
        RecordingPainter p;
        p.measure = RecordingPainter::NoRoom;
        PaintChordResultPlot(p, s, c.scaling);
        EXPECT_EQ(std::make_tuple(p.steps.front().x1, p.steps.front().y1),
                  std::make_tuple(45, 130));

        std::vector<PlacedText> expected = {c.span[0],
                                            c.span[1],
                                            {"y", 220, 0},  // beside the arrow head
                                            {"Profiltiefe [m]", -30, c.captionY},
                                            {"0", -8, 0}};
        expected.insert(expected.end(), c.labels.begin(), c.labels.end());
        EXPECT_EQ(Texts(p), Sorted(expected));

        std::vector<Segment> ticks;
        for (int h : c.ticks) ticks.emplace_back(-3, h, 3, h);
        std::sort(ticks.begin(), ticks.end());
        std::vector<Segment> leftTicks;
        for (const Segment& l : Segments(p, PlotPen::Axis())) {
            if (std::get<0>(l) == -3 && std::get<2>(l) == 3) leftTicks.push_back(l);
        }
        EXPECT_EQ(leftTicks, ticks);

        // The grey curve from the tip to the root, upwards: station i at x = c.halfSpan
        // cos(theta_i) and c.rootHeight sin(theta_i) above the axis, within the pixel of
        // truncation: the chord's proportion to the span is kept.
        const std::vector<Segment> grey = Segments(p, PlotPen::Grey(), false);
        ASSERT_EQ(grey.size(), 51u);
        for (int i = 0; i <= 50; ++i) {
            for (int end = 0; end < 2; ++end) {
                const double theta = (i + end) * LltPi / 102.0;
                const int x = end == 0 ? std::get<0>(grey[i]) : std::get<2>(grey[i]);
                const int y = end == 0 ? std::get<1>(grey[i]) : std::get<3>(grey[i]);
                EXPECT_NEAR(x, c.halfSpan * std::cos(theta), 1.0) << i;
                EXPECT_NEAR(y, -c.rootHeight * std::sin(theta), 1.0) << i;
            }
        }
        EXPECT_EQ(std::make_tuple(std::get<0>(grey.front()), std::get<1>(grey.front())),
                  std::make_tuple(static_cast<int>(c.halfSpan), 0));
        EXPECT_EQ(std::make_tuple(std::get<2>(grey.back()), std::get<3>(grey.back())),
                  std::make_tuple(0, -static_cast<int>(c.rootHeight)));
    }
}

// A negative chord beyond the chord plot's axis is drawn at the axis's end; chords within it at
// their own rows. The vertical axis reaches 90 pixels up; in true scale a largest chord that
// would rise above it takes a scale at which it reaches the top, along the span as well. Labels
// that a short chord would put on each other are left out.
TEST(LltPlotPaint, ChordResultStaysInsideItsAxes) {
    struct Case {
        const char* name;
        double largest;  // chord at the root [m]; the half span is 1 m
        double scaling;
        int top;  // the vertical axis's top end
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"true scale, long", 3.5, 0.0, -90, {"3.50", "2.62", "1.75", "0.88"}},
        {"true scale, above the arrow", 0.5, 0.0, -90, {"0.50", "0.38", "0.25", "0.12"}},
        // 40 pixels high: labels 10 pixels apart would overlap, every second one stays.
        {"true scale, short", 0.2, 0.0, -90, {"0.20", "0.10"}},
        {"not to scale", 3.5, 1.0, -90, {"3.5", "2.6", "1.8", "0.9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LltSolver s;
        s.SetStations(2.0);
        // Negative from the tip inwards to station 20, then rising to the largest at the root.
        for (int i = 0; i <= 51; ++i) s.chord[i] = i <= 20 ? -0.9 * i / 20.0 : c.largest * i / 51.0;
        s.chordMax = c.largest;
        // The curve whole, without the breaks around the texts it passes (the label check judges
        // those).
        RecordingPainter p;
        PaintChordResultPlot(p, s, c.scaling);

        // The vertical axis with its arrow at the top end.
        const std::vector<Segment> axes = Segments(p, PlotPen::Axis());
        EXPECT_NE(std::find(axes.begin(), axes.end(), Segment{0, c.top, 0, 25}), axes.end());
        EXPECT_NE(std::find(axes.begin(), axes.end(), Segment{0, c.top, -5, c.top + 5}),
                  axes.end());
        std::vector<std::string> labels;
        for (const DrawStep& t : p.Of(DrawStep::Text)) {
            // Left of the axis, below the caption; the top one may stand aside of the arrow.
            if (t.x1 >= -40 && t.x1 <= -21 && t.y1 > -100) labels.push_back(t.text);
        }
        EXPECT_EQ(labels, c.labels);

        // Each station's row: 200 c / h pixels up in true scale, as long as the largest chord
        // stays within 90 pixels, else 90 c / m; 80 c / m not to scale; held between the axis's
        // ends.
        const std::vector<Segment> grey = Segments(p, PlotPen::Grey(), false);
        ASSERT_EQ(grey.size(), 51u);
        for (int i = 0; i <= 50; ++i) {
            for (int end = 0; end < 2; ++end) {
                const double c0 = s.chord[i + end];
                const double row = c.scaling == 1.0 ? -80.0 * c0 / c.largest
                                                    : -std::min(200.0, 90.0 / c.largest) * c0;
                const double expected = std::min(std::max(row, double(c.top)), 25.0);
                EXPECT_NEAR(end == 0 ? std::get<1>(grey[i]) : std::get<3>(grey[i]), expected, 1.0)
                    << i + end;
            }
        }
    }
}

TEST(LltPlotPaint, ZeroOrInfiniteScalesDrawAxesAndLabelsButNoCurve) {
    LltSolver s;
    s.SetStations(8);  // no circulation, no chord: gammaMax, caMax, chordMax and a1 are 0

    // The circulation-lift plot's curves are tested with the other method's in
    // tests/common/core/WingCirculationLiftPlot_test.cpp; its gamma label reads 0.
    RecordingPainter lift;
    PaintCirculationLiftPlot(lift, s);
    // Only the two legend lines are drawn in colour.
    EXPECT_EQ(lift.LinesIn(PlotPen::Red()).size(), 1u);
    EXPECT_EQ(lift.LinesIn(PlotPen::Green()).size(), 1u);
    EXPECT_GT(lift.LinesIn(PlotPen::Axis()).size(), 10u);
    // The gamma labels end a gap before the ticks and the arrow head (6 pixels a character here).
    ExpectText(lift, "0.000", -38, -86);  // centred on the top tick's row

    RecordingPainter circulation;
    PaintCirculationPlot(circulation, s, 1.0);
    PaintCirculationHandles(circulation, s, 1.0);
    EXPECT_TRUE(circulation.LinesIn(PlotPen::Red()).empty());
    EXPECT_TRUE(circulation.Of(DrawStep::Rect).empty());
    // The caption may move as a whole, but the 1 of a_1 stays in the gap left for it in
    // "gamma/a", 43 pixels right of the caption's start and 4 pixels lower.
    const DrawStep* caption = circulation.FindText("gamma/a  [-]");
    const DrawStep* subscript = circulation.FindText("1");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(subscript, nullptr);
    EXPECT_EQ(std::make_pair(subscript->x1 - caption->x1, subscript->y1 - caption->y1),
              std::make_pair(43, 4));

    RecordingPainter chord;
    PaintChordResultPlot(chord, s, 1.0);
    EXPECT_TRUE(chord.LinesIn(PlotPen::Grey()).empty());
    ExpectText(chord, "Profiltiefe [m]", -30, -105);

    // Equal twists everywhere: the scaled plot has no range.
    LltSolver flat = TwistRecord(0.5, 0.5);
    RecordingPainter twist;
    PaintTwistResultPlot(twist, flat, 0.0);
    EXPECT_TRUE(twist.LinesIn(PlotPen::Red()).empty());
    ExpectText(twist, "0", -14, -6);

    // An infinite chord at one station (a vanishing denominator of the chord design): in true
    // scale the two segments at that station are left out, the others drawn.
    LltSolver inf;
    inf.SetStations(8);
    for (int i = 0; i <= 51; ++i) inf.chord[i] = 1.0;
    inf.chord[10] = std::numeric_limits<double>::infinity();
    inf.chordMax = std::numeric_limits<double>::infinity();
    RecordingPainter trueScale;
    PaintChordResultPlot(trueScale, inf, 0.0);
    EXPECT_EQ(trueScale.LinesIn(PlotPen::Grey()).size(), 49u);
    ExpectText(trueScale, "0", -14, -6);
    RecordingPainter notToScale;
    PaintChordResultPlot(notToScale, inf, 1.0);
    EXPECT_TRUE(notToScale.LinesIn(PlotPen::Grey()).empty());

    for (const RecordingPainter* p :
         {&lift, &circulation, &chord, &twist, &trueScale, &notToScale}) {
        ExpectNearTheCanvas(*p);
    }
}

}  // namespace
