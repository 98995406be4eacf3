#include "common/core/PlotTextLayout.h"

#include <gtest/gtest.h>

#include <cmath>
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
            p.SetTextRole({luvo::PlotTextKind::Beside, {10, 12, 4, 4}, true, {}, false});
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
// the routine's own; one that may be left out and finds none is left out with its bar, and no line
// is broken for it; one that may not stays and breaks the curve.
TEST(LabelPlacingPainter, ABesideLabelTakesTheRoutinesPlacesOrIsLeftOut) {
    using luvo::test::DrawStep;
    const struct {
        const char* name;
        std::vector<luvo::PlotPoint> places;
        bool omittable;
        int x, y;      // where it is written; x < 0: left out
        size_t lines;  // the curve's pieces
    } cases[] = {
        {"a free place of the routine's", {{60, 26}, {20, 60}}, true, 20, 60, 1},
        {"no free place, left out", {{60, 20}}, true, -1, 0, 1},
        {"no free place, kept", {{60, 20}}, false, 20, 20, 2},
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
            p.SetTextRole(
                {luvo::PlotTextKind::Beside, {20, 44, 4, 4}, true, c.places, c.omittable});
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
        EXPECT_EQ(pieces, c.lines);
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
    const DrawStep& Text(const std::string& text) const {
        const DrawStep* s = rec.FindText(text);
        EXPECT_NE(s, nullptr) << text;
        return *s;
    }
    // Whether lines were broken around the text (6 x 13 a character): none passes within
    // a pixel of it, and a piece ends just at its halo, kHalo clear of it.
    bool Broken(const std::string& text) const {
        const DrawStep& t = Text(text);
        const PlotRect box{t.x1, t.y1, 6 * static_cast<int>(text.size()), 13};
        auto grown = [&](int by) {
            return PlotRect{box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
        };
        const PlotRect clear = grown(1);
        const PlotRect halo = grown(luvo::LabelPlacingPainter::kHalo);
        const PlotRect ring = grown(luvo::LabelPlacingPainter::kHalo + 1);
        bool ends = false;
        for (const DrawStep& s : rec.Of(DrawStep::Line)) {
            const int n = std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1));
            for (int i = 0; i <= n; ++i) {
                const double f = n == 0 ? 0.0 : 1.0 * i / n;
                const int x = s.x1 + static_cast<int>(std::lround((s.x2 - s.x1) * f));
                const int y = s.y1 + static_cast<int>(std::lround((s.y2 - s.y1) * f));
                if (clear.Contains({x, y, 1, 1})) return false;
            }
            for (const auto& [x, y] : {std::make_pair(s.x1, s.y1), std::make_pair(s.x2, s.y2)}) {
                if (ring.Contains({x, y, 1, 1}) && !halo.Contains({x, y, 1, 1})) ends = true;
            }
        }
        return ends;
    }
};

// A tick number stands centred on its tick, where the routine puts it across the axis; only a
// crossing axis moves it, along its own axis no farther than it must. A curve through it is
// broken around it.
TEST(LabelPlacingPainter, ATickNumberStaysAtItsTick) {
    const struct {
        const char* name;
        bool blockBelow;  // lines under the axis on both sides of the tick
        int x, y;
    } cases[] = {
        {"crossed by the other axis: along its own to the left", false, 74, 53},
        {"below taken: stays, the lines broken around it", true, 74, 53},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Axes a;
        {
            luvo::LabelPlacingPainter p(a.rec, luvo::PlotRoutine::CamberPlot);
            Axes::Draw(p);
            if (c.blockBelow) {
                p.Line(60, 52, 60, 80);
                p.Line(140, 52, 140, 80);
                p.Line(60, 60, 140, 60);
            }
            luvo::PlotPixels px(p, 1e6);
            px.TickText("-4.0", 88, 53, 100, 50, true);
        }
        const DrawStep& t = a.Text("-4.0");
        EXPECT_EQ(std::make_pair(t.x1, t.y1), std::make_pair(c.x, c.y));
        EXPECT_EQ(a.Broken("-4.0"), c.blockBelow);
        EXPECT_EQ(t.role.kind, PlotTextKind::Tick);
    }
}

// A handle's letter takes one of the places around its handle, within a letter's height of it,
// never in the row of the window's title; a caption stays where it is given, on a box of the
// canvas's colour where something is drawn there; a legend gives way to a caption.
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
    const DrawStep& b = a.Text("B");
    const PlotRect box{b.x1, b.y1, 6, 13};
    const PlotRect handle{150, 22, 4, 4};
    const int gapX = std::max({0, handle.x - box.Right(), box.x - handle.Right()});
    const int gapY = std::max({0, handle.y - box.Bottom(), box.y - handle.Bottom()});
    EXPECT_LE(std::max(gapX, gapY), 13) << b.x1 << ", " << b.y1;
    EXPECT_GE(std::max(gapX, gapY), 2) << b.x1 << ", " << b.y1;
    EXPECT_GE(box.y, 18) << "in the title's row";
    EXPECT_FALSE(box.y <= 24 + 2 && 24 - 2 < box.Bottom()) << "on the curve";
    EXPECT_FALSE(a.Broken("B"));

    const DrawStep& caption = a.Text("Achse");
    EXPECT_EQ(std::make_pair(caption.x1, caption.y1), std::make_pair(95, 44));
    EXPECT_TRUE(a.Broken("Achse"));

    const DrawStep& axisName = a.Text("x / t");
    const DrawStep& legend = a.Text("Legende");
    EXPECT_EQ(std::make_pair(axisName.x1, axisName.y1), std::make_pair(20, 60));
    EXPECT_FALSE(PlotRect({legend.x1 - 2, legend.y1 - 2, 42 + 4, 13 + 4})
                     .Intersects({axisName.x1, axisName.y1, 30, 13}));
    EXPECT_LE(std::abs(legend.x1 - 24) + std::abs(legend.y1 - 62), 2 * 13);
    EXPECT_FALSE(a.Broken("Legende"));
}

// Where no place its kind allows is free, a text stays at its own place (a tick number centred
// on its tick) and the lines through it are broken around it.
TEST(LabelPlacingPainter, ATextWithoutAFreePlaceOfItsKindStaysAndBreaksTheLines) {
    Axes a;
    {
        luvo::LabelPlacingPainter p(a.rec, luvo::PlotRoutine::CamberPlot);
        for (int y = 0; y <= 99; y += 3) p.Line(0, y, 199, y);  // hatching
        luvo::PlotPixels px(p, 1e6);
        px.BesideText("phi", 60, 40, {50, 40, 5, 5});
        px.TickText("0.5", 130, 40, 140, 30, true);
    }
    for (const char* t : {"phi", "0.5"}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(a.Broken(t));
    }
    EXPECT_EQ(std::make_pair(a.Text("phi").x1, a.Text("phi").y1), std::make_pair(60, 40));
    EXPECT_EQ(std::make_pair(a.Text("0.5").x1, a.Text("0.5").y1), std::make_pair(132, 40));
}

// A letter whose own place lies between its handle and the next takes the first of its eight
// places (above its handle here) that is 3 pixels nearer to its own handle than to any other;
// where lines cross every such place it takes the first whose break hides no end of a curve and
// no more of the lines than its own span.
TEST(LabelPlacingPainter, ALetterKeepsNearerToItsOwnHandle) {
    struct Line {
        int x1, y1, x2, y2;
    };
    const struct {
        const char* name;
        std::vector<Line> lines;
        bool above;   // where it goes: above its handle, else below
        bool broken;  // the lines through it broken
    } cases[] = {
        {"free places", {}, true, false},
        {"every place crossed, two lines above",
         {{60, 40, 199, 40}, {60, 47, 199, 47}, {60, 64, 199, 64}},
         false,
         true},
        {"every place crossed, a curve ending above",
         {{60, 40, 101, 40}, {60, 52, 199, 52}, {60, 64, 199, 64}},
         false,
         true},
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
            px.HandleText("C", 107, 45, own);  // between the handles, 6 x 13
        }
        const DrawStep& t = a.Text("C");
        const PlotRect box{t.x1, t.y1, 6, 13};
        auto gap = [&](const PlotRect& h) {
            return std::max(
                {0, h.x - box.Right(), box.x - h.Right(), h.y - box.Bottom(), box.y - h.Bottom()});
        };
        EXPECT_LE(gap(own) + luvo::LabelPlacingPainter::kHandleMargin, gap(other))
            << t.x1 << ", " << t.y1;
        EXPECT_LE(gap(own), 13);
        EXPECT_EQ(box.Bottom() <= own.y, c.above) << t.x1 << ", " << t.y1;
        EXPECT_EQ(a.Broken("C"), c.broken);
    }
}

// An arc or ellipse through a text is drawn as one, whole, with only the text's halo cut out of
// it: no more of it hidden than the text and its halo span, and still one ellipse to its reader.
TEST(LabelPlacingPainter, AnArcThroughATextIsDrawnWholeButItsHalo) {
    Axes a;
    {
        luvo::LabelPlacingPainter p(a.rec, luvo::PlotRoutine::CamberPlot);
        Axes::Draw(p);
        p.EllipticArc(20, 20, 160, 60, 0, 180);  // its top through the caption at row 20
        luvo::PlotPixels px(p, 1e6);
        px.Text("0.5", 120, 14);
    }
    const auto arcs = a.rec.Of(DrawStep::EllipticArc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(std::make_tuple(arcs[0].x1, arcs[0].y1, arcs[0].x2, arcs[0].y2),
              std::make_tuple(20, 20, 160, 60));
    // Drawn inside the canvas but the halo, the clip lifted after it.
    size_t at = 0;
    while (at < a.rec.steps.size() && a.rec.steps[at].kind != DrawStep::EllipticArc) ++at;
    ASSERT_GE(at, 1u);
    ASSERT_LT(at + 1, a.rec.steps.size());
    const DrawStep& clip = a.rec.steps[at - 1];
    ASSERT_EQ(clip.kind, DrawStep::Clip);
    EXPECT_EQ(std::make_tuple(clip.x1, clip.y1, clip.x2, clip.y2), std::make_tuple(0, 0, 200, 100));
    const DrawStep& t = a.Text("0.5");
    const int h = luvo::LabelPlacingPainter::kHalo;
    ASSERT_EQ(clip.holes.size(), 1u);
    EXPECT_EQ(std::make_tuple(clip.holes[0].x, clip.holes[0].y, clip.holes[0].width,
                              clip.holes[0].height),
              std::make_tuple(t.x1 - h, t.y1 - h, 18 + 2 * h, 13 + 2 * h));
    EXPECT_EQ(a.rec.steps[at + 1].kind, DrawStep::Unclip);
}

// A dashed line through a text keeps its dashes where they were: it is drawn whole with the
// halo cut out, not as pieces that each start the pattern anew; a solid one is drawn as pieces.
TEST(LabelPlacingPainter, ADashedLineThroughATextKeepsItsDashes) {
    for (const bool dashed : {true, false}) {
        SCOPED_TRACE(dashed);
        Axes a;
        {
            luvo::LabelPlacingPainter p(a.rec, luvo::PlotRoutine::CamberPlot);
            p.SetPen(
                dashed ? luvo::PlotPen{luvo::PlotColour::Black(), 1, luvo::PlotPenStyle::ShortDash}
                       : luvo::PlotPen::StockBlack());
            p.Line(10, 20, 190, 20);
            luvo::PlotPixels px(p, 1e6);
            px.Text("0.5", 120, 14);
        }
        const auto lines = a.rec.Of(DrawStep::Line);
        const auto clips = a.rec.Of(DrawStep::Clip);
        if (dashed) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(std::make_tuple(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2),
                      std::make_tuple(10, 20, 190, 20));
            ASSERT_EQ(clips.size(), 1u);
            ASSERT_EQ(clips[0].holes.size(), 1u);
            EXPECT_EQ(clips[0].holes[0].x, 120 - luvo::LabelPlacingPainter::kHalo);
        } else {
            EXPECT_EQ(lines.size(), 2u);
            EXPECT_TRUE(clips.empty());
            EXPECT_TRUE(a.Broken("0.5"));
        }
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
            inner.SetTextRole({luvo::PlotTextKind::Handle, {100, 50, 4, 4}, true, {}, false});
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
