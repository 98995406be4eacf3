#include "common/core/PlotTextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/RecordingPainter.h"

namespace {

// A bar over a letter is part of it: it keeps no text off, is drawn with the pen it was given
// and moves with its letter when that has to make way for a curve.
TEST(LabelPlacingPainter, ABarMovesWithItsLetter) {
    using luvo::test::DrawStep;
    for (bool curve : {false, true}) {
        SCOPED_TRACE(curve);
        luvo::test::RecordingPainter rec;
        rec.canvas = {0, 0, 100, 50};
        {
            luvo::LabelPlacingPainter p(rec, luvo::PlotRoutine::CamberPlot);
            p.SetPen(luvo::PlotPen::StockBlack());
            // A label beside a mark, which may move a little to keep clear of the curve.
            p.SetTextRole({luvo::PlotTextKind::Beside, {10, 12, 4, 4}, true, {}});
            p.Text("x", 20, 10);  // 6 x 13 in the estimate
            p.TextLine(20, 12, 25, 12);
            p.SetPen(luvo::PlotPen::StockRed());
            if (curve) p.Line(0, 16, 99, 16);
            p.Finish();
            p.Line(0, 40, 10, 40);
        }
        const auto texts = rec.Of(DrawStep::Text);
        const auto bars = rec.Of(DrawStep::TextLine);
        ASSERT_EQ(texts.size(), 1u);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(texts[0].x1, 20);
        // Clear of the curve by two pixels, rows 14 to 18, when there is one.
        if (curve) {
            EXPECT_TRUE(texts[0].y1 + 13 <= 14 || texts[0].y1 >= 19) << texts[0].y1;
        } else {
            EXPECT_EQ(texts[0].y1, 10);
        }
        EXPECT_EQ(std::make_tuple(bars[0].x1, bars[0].y1, bars[0].x2, bars[0].y2),
                  std::make_tuple(20, texts[0].y1 + 2, 25, texts[0].y1 + 2));
        EXPECT_EQ(bars[0].pen, luvo::PlotPen::StockBlack());
        // The pen set last is the device's again.
        EXPECT_EQ(rec.LinesIn(luvo::PlotPen::StockRed()).back().y1, 40);
    }
}

// A label beside a mark whose own place and moves a curve crosses takes the first free place of
// the routine's own; one that finds none is left out with its bar. No line is broken for it.
TEST(LabelPlacingPainter, ABesideLabelTakesTheRoutinesPlacesOrIsLeftOut) {
    using luvo::test::DrawStep;
    const struct {
        const char* name;
        std::vector<luvo::PlotPoint> places;
        int x, y;  // where it is written; x < 0: left out
    } cases[] = {
        {"a free place of the routine's", {{60, 26}, {20, 60}}, 20, 60},
        {"no free place, left out", {{60, 20}}, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        luvo::test::RecordingPainter rec;
        rec.canvas = {0, 0, 100, 100};
        {
            luvo::LabelPlacingPainter p(rec, luvo::PlotRoutine::CamberPlot);
            p.Rectangle(20, 44, 4, 4);  // the mark
            // Rows 14 to 40 are crossed by curves every 6 rows, right of column 40 too.
            for (int y = 14; y <= 40; y += 6) p.Line(0, y, 99, y);
            p.SetTextRole({luvo::PlotTextKind::Beside, {20, 44, 4, 4}, true, c.places});
            p.Text("x", 20, 20);
            p.TextLine(20, 22, 25, 22);  // a bar over it
        }
        const auto texts = rec.Of(DrawStep::Text);
        // A bar goes where its letter goes, and nowhere when the letter is left out.
        EXPECT_EQ(rec.Of(DrawStep::TextLine).size(), texts.size());
        size_t pieces = 0;
        for (const DrawStep& l : rec.Of(DrawStep::Line)) pieces += l.y1 == 20 ? 1 : 0;
        if (c.x < 0) {
            EXPECT_TRUE(texts.empty());
        } else {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(std::make_pair(texts[0].x1, texts[0].y1), std::make_pair(c.x, c.y));
        }
        EXPECT_EQ(pieces, 1u);
    }
}

}  // namespace

namespace placing {

using luvo::PlotRect;
using luvo::PlotTextKind;
using luvo::test::DrawStep;

// A plot of 200 x 100 with a horizontal axis at row 50 and a vertical one at column 100, each
// text 6 pixels a character and 13 high.
struct Axes {
    luvo::test::RecordingPainter rec;
    Axes() { rec.canvas = {0, 0, 200, 100}; }
    static void Draw(luvo::PlotPainter& p) {
        p.Line(10, 50, 190, 50);
        p.Line(100, 10, 100, 90);
    }
    const DrawStep* Text(const std::string& text) const { return rec.FindText(text); }
    // Whether every line and arc stands as drawn (none broken, none clipped around a text) and
    // the text's box keeps kLineGap from every line drawn.
    bool Clear(const std::string& text, size_t lines) const {
        if (!rec.Of(DrawStep::Clip).empty() || rec.Of(DrawStep::Line).size() != lines) return false;
        const DrawStep* t = Text(text);
        if (t == nullptr) return true;
        const int g = luvo::LabelPlacingPainter::kLineGap;
        const PlotRect near{t->x1 - g, t->y1 - g, 6 * static_cast<int>(text.size()) + 2 * g,
                            13 + 2 * g};
        for (const DrawStep& s : rec.Of(DrawStep::Line)) {
            const int n = std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1));
            for (int i = 0; i <= n; ++i) {
                const double f = n == 0 ? 0.0 : 1.0 * i / n;
                const int x = s.x1 + static_cast<int>(std::lround((s.x2 - s.x1) * f));
                const int y = s.y1 + static_cast<int>(std::lround((s.y2 - s.y1) * f));
                if (near.Contains({x, y, 1, 1})) return false;
            }
        }
        return true;
    }
};

// The tick numbers of one axis form a row: each centred on its tick at the routine's distance,
// slid along the axis only past an axis that crosses it; where a line comes near one, the whole
// row moves away from its axis by the fewest pixels that free it, up to two numbers' heights, and
// where no such row does, to the other side of the axis; a number that no row frees is left out,
// and the others keep the first row that frees them. No line is broken or hidden for them.
TEST(LabelPlacingPainter, TickNumbersMoveAsOneRowAwayFromTheirAxis) {
    struct Line {
        int x1, y1, x2, y2;
    };
    const struct {
        const char* name;
        std::vector<Line> lines;
        int block;   // a filled mark around "2.0": 1 under the axis, 2 on both sides of it
        int x1, x2;  // the numbers' columns; -1: left out
        int y;       // their row
    } cases[] = {
        {"free: centred at the routine's distance", {}, 0, 52, 132, 53},
        {"a curve under 2.0: the row moves down until it is free",
         {{125, 60, 165, 60}},
         0,
         52,
         132,
         63},
        {"a curve two rows under the axis: the row moves past it",
         {{10, 52, 190, 52}},
         0,
         52,
         132,
         55},
        {"an axis crossing 1.0: along its own axis past it", {{60, 10, 60, 90}}, 0, 63, 132, 53},
        {"an axis crossing 2.0 that ends in its row: the row moves past its end",
         {{140, 10, 140, 58}},
         0,
         52,
         132,
         61},
        {"that axis and curves under its end: the row over the axis, 2.0 beside the axis",
         {{140, 10, 140, 58}, {10, 70, 190, 70}, {10, 82, 190, 82}},
         0,
         52,
         143,
         35},
        {"an axis crossing 2.0 and a steep curve beside it: 2.0 past both",
         {{140, 10, 140, 90}, {146, 10, 150, 90}},
         0,
         52,
         153,
         53},
        {"no row under the axis frees 2.0: the row over it", {}, 1, 52, 132, 35},
        {"no row frees 2.0: left out, 1.0 stays", {}, 2, 52, -1, 53},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Axes a;
        {
            luvo::LabelPlacingPainter p(a.rec, luvo::PlotRoutine::CamberPlot);
            p.Line(10, 50, 190, 50);
            for (const Line& l : c.lines) p.Line(l.x1, l.y1, l.x2, l.y2);
            if (c.block == 1) p.Ellipse(125, 54, 30, 46);
            if (c.block == 2) p.Ellipse(125, 2, 30, 96);
            luvo::PlotPixels px(p, 1e6);
            px.TickText("1.0", 52, 53, 60, 50, true);
            px.TickText("2.0", 132, 53, 140, 50, true);
        }
        for (const auto& [text, x] : {std::make_pair("1.0", c.x1), std::make_pair("2.0", c.x2)}) {
            SCOPED_TRACE(text);
            const DrawStep* t = a.Text(text);
            if (x < 0) {
                EXPECT_EQ(t, nullptr);
                continue;
            }
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(std::make_pair(t->x1, t->y1), std::make_pair(x, c.y));
            EXPECT_EQ(t->role.kind, PlotTextKind::Tick);
            EXPECT_TRUE(a.Clear(text, 1 + c.lines.size()));
        }
    }
}

// A handle's letter takes one of the places around its handle, never in the row of the window's
// title; a caption stays where it is given, even over a line, which stays whole; a legend gives
// way to a caption.
TEST(LabelPlacingPainter, LettersStayAtTheirHandlesCaptionsStayLegendsGiveWay) {
    Axes a;
    {
        luvo::LabelPlacingPainter p(a.rec, luvo::PlotRoutine::CamberPlot);
        p.KeepText("Titel", 120, 5);  // rows 5 to 17
        Axes::Draw(p);
        p.Line(140, 24, 190, 24);  // a curve through the handle's row
        p.Rectangle(150, 22, 4, 4);
        luvo::PlotPixels px(p, 1e6);
        // Given above the handle, in the title's row.
        px.HandleText("B", 150, 8, {150, 22, 4, 4});
        px.Text("Achse", 95, 44);  // a caption on the axes' crossing
        px.Text("x / t", 20, 60);
        px.LegendText("Legende", 24, 62, {10, 68, 10, 1});
    }
    ASSERT_NE(a.Text("B"), nullptr);
    const DrawStep& b = *a.Text("B");
    const PlotRect box{b.x1, b.y1, 6, 13};
    const PlotRect handle{150, 22, 4, 4};
    const int gapX = std::max({0, handle.x - box.Right(), box.x - handle.Right()});
    const int gapY = std::max({0, handle.y - box.Bottom(), box.y - handle.Bottom()});
    EXPECT_LE(std::max(gapX, gapY), 16) << b.x1 << ", " << b.y1;
    EXPECT_GE(std::max(gapX, gapY), 4) << b.x1 << ", " << b.y1;
    EXPECT_GE(box.y, 18) << "in the title's row";
    EXPECT_TRUE(a.Clear("B", 3));

    ASSERT_NE(a.Text("Achse"), nullptr);
    EXPECT_EQ(std::make_pair(a.Text("Achse")->x1, a.Text("Achse")->y1), std::make_pair(95, 44));

    ASSERT_NE(a.Text("x / t"), nullptr);
    ASSERT_NE(a.Text("Legende"), nullptr);
    const DrawStep& axisName = *a.Text("x / t");
    const DrawStep& legend = *a.Text("Legende");
    EXPECT_EQ(std::make_pair(axisName.x1, axisName.y1), std::make_pair(20, 60));
    EXPECT_FALSE(PlotRect({legend.x1 - 2, legend.y1 - 2, 42 + 4, 13 + 4})
                     .Intersects({axisName.x1, axisName.y1, 30, 13}));
    EXPECT_LE(std::abs(legend.x1 - 24) + std::abs(legend.y1 - 62), 2 * 13);
    EXPECT_TRUE(a.Clear("Legende", 3));
}

// A letter takes the first free place of its rings around its handle (8 places 4 pixels off it,
// then 10, then 16), nearest to its own place first, that is 3 pixels nearer to its own handle
// than to any other; with no such place it is left out. Its lines are never broken.
TEST(LabelPlacingPainter, ALetterTakesTheFirstFreePlaceOfItsRingsOrIsLeftOut) {
    struct Line {
        int x1, y1, x2, y2;
    };
    std::vector<Line> hatching;
    for (int y = 0; y <= 99; y += 3) hatching.push_back({0, y, 199, y});
    const struct {
        const char* name;
        std::vector<Line> lines;
        int lowest, highest;  // its gap from its handle; lowest < 0: left out
    } cases[] = {
        {"free places: above its handle, the nearest ring", {}, 4, 4},
        {"the nearest ring crossed: the next one",
         {{60, 44, 199, 44}, {60, 52, 199, 52}, {60, 62, 199, 62}},
         10,
         10},
        {"every ring crossed: left out", hatching, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Axes a;
        const PlotRect own{100, 50, 4, 4}, other{116, 50, 4, 4};
        {
            luvo::LabelPlacingPainter p(a.rec, luvo::PlotRoutine::CamberPlot);
            for (const Line& l : c.lines) p.Line(l.x1, l.y1, l.x2, l.y2);
            p.Rectangle(own.x, own.y, 4, 4);
            p.Rectangle(other.x, other.y, 4, 4);
            luvo::PlotPixels px(p, 1e6);
            px.HandleText("C", 99, 33, own);  // above its handle, 6 x 13
        }
        const DrawStep* t = a.Text("C");
        EXPECT_EQ(a.rec.Of(DrawStep::Line).size(), c.lines.size());
        if (c.lowest < 0) {
            EXPECT_EQ(t, nullptr);
            continue;
        }
        ASSERT_NE(t, nullptr);
        const PlotRect box{t->x1, t->y1, 6, 13};
        auto gap = [&](const PlotRect& h) {
            return std::max(
                {0, h.x - box.Right(), box.x - h.Right(), h.y - box.Bottom(), box.y - h.Bottom()});
        };
        EXPECT_LE(gap(own) + luvo::LabelPlacingPainter::kHandleMargin, gap(other))
            << t->x1 << ", " << t->y1;
        EXPECT_GE(gap(own), c.lowest) << t->x1 << ", " << t->y1;
        EXPECT_LE(gap(own), c.highest) << t->x1 << ", " << t->y1;
        EXPECT_TRUE(a.Clear("C", c.lines.size()));
    }
}

// A letter that finds no free place on its rings takes the first one that only tick numbers
// hold, where their axis keeps two numbers: those numbers are left out. Where the axis would keep
// fewer, the letter is left out and the numbers stay.
TEST(LabelPlacingPainter, ALetterWithoutAFreePlaceTakesOneOfTickNumbersWhereTheirAxisKeepsTwo) {
    const struct {
        const char* name;
        std::vector<int> ticks;
        bool blockRight;  // a line through the place right of the ring's place over the handle
        bool letterShown;
        std::vector<std::string> shown;
    } cases[] = {
        {"three numbers: the letter takes the middle one's place",
         {75, 100, 125},
         false,
         true,
         {"1.0", "3.0"}},
        {"two numbers: the letter is left out", {75, 100}, true, false, {"1.0", "2.0"}},
    };
    const std::string names[] = {"1.0", "2.0", "3.0"};
    const PlotRect handle{100, 77, 4, 4};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Axes a;
        size_t lines = 1;
        {
            luvo::LabelPlacingPainter p(a.rec, luvo::PlotRoutine::CamberPlot);
            p.Line(10, 50, 190, 50);
            // Every place of the rings but those over the handle, in the numbers' row, is drawn
            // over.
            for (int y = 72; y <= 99; y += 3, ++lines) p.Line(0, y, 199, y);
            if (c.blockRight) {
                p.Line(118, 40, 118, 99);
                ++lines;
            }
            p.Rectangle(handle.x, handle.y, handle.width, handle.height);
            luvo::PlotPixels px(p, 1e6);
            for (size_t k = 0; k < c.ticks.size(); ++k) {
                px.TickText(names[k], c.ticks[k] - 8, 53, c.ticks[k], 50, true);
            }
            px.HandleText("C", 99, 90, handle);
        }
        EXPECT_EQ(a.rec.Of(DrawStep::Line).size(), lines);
        for (size_t k = 0; k < c.ticks.size(); ++k) {
            const bool expected =
                std::find(c.shown.begin(), c.shown.end(), names[k]) != c.shown.end();
            EXPECT_EQ(a.Text(names[k]) != nullptr, expected) << names[k];
        }
        const DrawStep* t = a.Text("C");
        ASSERT_EQ(t != nullptr, c.letterShown);
        if (t == nullptr) continue;
        // Centred 10 pixels over its handle, where "2.0" stood.
        EXPECT_EQ(std::make_pair(t->x1, t->y1), std::make_pair(99, 54));
        EXPECT_TRUE(a.Clear("C", lines));
    }
}

// Arcs, ellipses and dashed lines are drawn as given, one step each, never clipped around a
// text: a text that would stand on one moves as its kind allows or is left out.
TEST(LabelPlacingPainter, ArcsAndDashedLinesAreDrawnAsGiven) {
    Axes a;
    {
        luvo::LabelPlacingPainter p(a.rec, luvo::PlotRoutine::CamberPlot);
        p.SetPen({luvo::PlotColour::Black(), 1, luvo::PlotPenStyle::ShortDash});
        p.Line(10, 20, 190, 20);
        p.SetPen(luvo::PlotPen::StockBlack());
        p.EllipticArc(20, 30, 160, 60, 0, 180);  // its top at row 30
        luvo::PlotPixels px(p, 1e6);
        px.BesideText("0.5", 120, 14, {120, 20, 1, 1});
    }
    const auto arcs = a.rec.Of(DrawStep::EllipticArc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(std::make_tuple(arcs[0].x1, arcs[0].y1, arcs[0].x2, arcs[0].y2),
              std::make_tuple(20, 30, 160, 60));
    const auto lines = a.rec.Of(DrawStep::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(std::make_tuple(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2),
              std::make_tuple(10, 20, 190, 20));
    EXPECT_TRUE(a.rec.Of(DrawStep::Clip).empty());
    const DrawStep* t = a.Text("0.5");
    if (t != nullptr) {
        EXPECT_TRUE(a.Clear("0.5", 1));
        EXPECT_FALSE(PlotRect({t->x1, t->y1, 18, 13}).Intersects({20, 28, 160, 4}));
    }
}

// A legend is one text: its entries and their line samples move together to the first free of
// its places, and where none is free it stays at its first, never left out.
TEST(LabelPlacingPainter, ALegendMovesWholeToTheNextFreePlaceOfItsList) {
    const struct {
        const char* name;
        int curveRow;  // a curve across the plot
        int top;       // the first sample's row
    } cases[] = {
        {"its own place free", 90, 20},
        {"a curve through its own place: the next of its list", 28, 60},
        {"every place crossed: its own", -1, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Axes a;
        {
            luvo::LabelPlacingPainter p(a.rec, luvo::PlotRoutine::CamberPlot);
            if (c.curveRow >= 0) {
                p.Line(0, c.curveRow, 199, c.curveRow);
            } else {
                for (int y = 0; y <= 99; y += 3) p.Line(0, y, 199, y);
            }
            luvo::PlotPixels px(p, 1e6);
            px.Legend({{luvo::PlotPen::StockRed(), "ca"}, {luvo::PlotPen::StockGreen(), "cw"}},
                      {{40, 20, 16}, {40, 60, 16}});
        }
        const DrawStep* ca = a.Text("ca");
        const DrawStep* cw = a.Text("cw");
        ASSERT_NE(ca, nullptr);
        ASSERT_NE(cw, nullptr);
        EXPECT_EQ(std::make_pair(ca->x1, ca->y1), std::make_pair(68, c.top - 7));
        EXPECT_EQ(std::make_pair(cw->x1, cw->y1), std::make_pair(68, c.top + 16 - 7));
        const auto samples = a.rec.Of(DrawStep::TextLine);
        ASSERT_EQ(samples.size(), 2u);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(std::make_tuple(samples[k].x1, samples[k].y1, samples[k].x2, samples[k].y2),
                      std::make_tuple(40, c.top + 16 * k, 60, c.top + 16 * k));
        }
        EXPECT_EQ(samples[0].pen, luvo::PlotPen::StockRed());
        EXPECT_EQ(samples[1].pen, luvo::PlotPen::StockGreen());
    }
}

}  // namespace placing

namespace nesting {

// A placing painter made on another passes its texts on: the outer one places them knowing the
// lines drawn after the inner one ended (the handles' routine drawn into the plot's).
TEST(LabelPlacingPainter, ANestedPainterLeavesThePlacingToTheOuterOne) {
    luvo::test::RecordingPainter rec;
    rec.canvas = {0, 0, 200, 100};
    {
        luvo::LabelPlacingPainter outer(rec, luvo::PlotRoutine::CamberPlot);
        {
            luvo::LabelPlacingPainter inner(outer, luvo::PlotRoutine::CamberPlot);
            inner.SetTextRole({luvo::PlotTextKind::Handle, {100, 50, 4, 4}, true, {}});
            inner.Text("D", 106, 46);  // right of the handle, 6 x 13
        }
        outer.Line(104, 40, 120, 40);  // drawn later, through the letter's place
        outer.Line(104, 61, 120, 61);
    }
    const luvo::test::DrawStep* d = rec.FindText("D");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(luvo::PlotRect({d->x1 - 2, d->y1 - 2, 10, 17}).Intersects({104, 40, 17, 1}));
    EXPECT_EQ(d->role.kind, luvo::PlotTextKind::Handle);
}

}  // namespace nesting
