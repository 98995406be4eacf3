// The label check itself, on small drawings made for it: each of its findings where the drawing
// has the fault, none where it keeps to the rule.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/core/PlotTextLayout.h"
#include "tests/support/GuiHarness.h"
#include "tests/support/LabelClearance.h"

namespace {

using namespace luvo::test;
using luvo::PlotPainter;
using luvo::PlotRect;
using luvo::PlotTextKind;

const luvo::PlotSize kCanvas{120, 80};

struct Synthetic {
    const char* name;
    std::function<void(PlotPainter&)> paint;
    std::vector<std::string> findings;  // what the check finds, each a start of its text
};

void Expect(const std::vector<Synthetic>& cases, const LabelClearanceOptions& options = {}) {
    for (const Synthetic& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> found = LabelClashes(c.paint, kCanvas, options);
        ASSERT_EQ(found.size(), c.findings.size()) << ::testing::PrintToString(found);
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].compare(0, c.findings[i].size(), c.findings[i]), 0)
                << found[i] << " is not " << c.findings[i];
        }
    }
}

// Where the glyphs of a text in the small font lie in the box it is measured by, which the
// check reads them from.
PlotRect Glyphs(const std::string& text) {
    wxBitmap bitmap(60, 30, 24);
    luvo::PlotSize size;
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        luvo::WxPlotPainter p(dc);
        p.UseSmallFont();
        size = p.TextSize(text);
        p.Text(text, 0, 0);
    }
    return detail::GlyphBox(bitmap.ConvertToImage(), {0, 0, size.width, size.height});
}

// A horizontal line across the canvas at y = 40 and the glyphs of a text `gap` free rows above
// it, or below it.
void TextNearLine(PlotPainter& p, int gap, bool below) {
    p.UseSmallFont();
    p.Line(0, 40, 119, 40);
    const PlotRect g = Glyphs("x");
    p.Text("x", 50, below ? 41 + gap - g.y : 40 - gap - g.Bottom());
}

class LabelCheck : public GuiTest {};

TEST_F(LabelCheck, ClearanceFromTheDrawnPixels) {
    Expect({
        {"2 px above a line", [](PlotPainter& p) { TextNearLine(p, 2, false); }, {}},
        {"2 px below a line", [](PlotPainter& p) { TextNearLine(p, 2, true); }, {}},
        {"1 px above a line",
         [](PlotPainter& p) { TextNearLine(p, 1, false); },
         {"x / drawn within"}},
        {"1 px below a line",
         [](PlotPainter& p) { TextNearLine(p, 1, true); },
         {"x / drawn within"}},
        {"crossed by a line",
         [](PlotPainter& p) {
             p.UseSmallFont();
             p.Line(0, 40, 119, 40);
             p.Text("x", 50, 33);
         },
         {"x / drawn within"}},
        {"2 px right of a slanting line",
         [](PlotPainter& p) {
             p.UseSmallFont();
             p.Line(10, 70, 50, 10);  // x = 50 - 2 (y - 10) / 3
             p.Text("x", 53, 5);
         },
         {}},
        {"a box's outline, a handle and a dot count as drawn",
         [](PlotPainter& p) {
             p.UseSmallFont();
             p.Rectangle(5, 5, 30, 20);
             p.Text("in", 7, 8);
             p.Rectangle(60, 10, 4, 4);
             p.Text("h", 61, 12);
             p.Ellipse(90, 50, 6, 6);
             p.Text("d", 92, 44);
         },
         {"in / drawn within", "h / drawn within", "d / drawn within"}},
        {"texts 2 px apart, and a piece written over its text",
         [](PlotPainter& p) {
             p.UseSmallFont();
             const luvo::PlotSize a = p.TextSize("ab");
             p.Text("ab", 10, 10);
             p.TextOver("1", 12, 14);
             p.Text("cd", 10 + a.width + 2, 10);
         },
         {}},
        {"texts 1 px apart",
         [](PlotPainter& p) {
             p.UseSmallFont();
             const luvo::PlotSize a = p.TextSize("ab");
             p.Text("ab", 10, 10);
             p.Text("cd", 10 + a.width + 1, 10);
         },
         {"ab / cd"}},
        {"at the canvas's edge, and 2 px in",
         [](PlotPainter& p) {
             p.UseSmallFont();
             p.Text("e", 1, 30);
             p.Text("f", 2, 50);
         },
         {"e / outside"}},
    });
}

// A line across at y = 40 through "x" (its box's top at y = 33), and a piece of it left out
// around the text, from `before` px before its glyphs to `after` px after them; a handle on the
// line at `handleX` (none where negative); the line ends at `end` (else the canvas's edge).
void BrokenLine(PlotPainter& p, int before, int after, int handleX = -1, int end = 119) {
    p.UseSmallFont();
    p.Line(0, 40, end, 40);
    if (handleX >= 0) p.Rectangle(handleX, 38, 4, 4);
    const PlotRect g = Glyphs("x");
    p.Text("x", 50, 33);
    // A white bar drawn with the text: the drawing without texts keeps the line whole.
    p.SetPen(luvo::PlotPen::Stock(luvo::PlotColour::White()));
    p.TextLine(50 + g.x - before, 40, 50 + g.Right() - 1 + after, 40);
}

// A dashed line along y = 40 from x = 10 to `end` through a caption "x" at (50, 33), placed.
void DashedThroughCaption(PlotPainter& p, int end) {
    luvo::LabelPlacingPainter placing(p, luvo::PlotRoutine::CamberPlot);
    placing.UseSmallFont();
    placing.SetPen({luvo::PlotColour::Black(), 1, luvo::PlotPenStyle::ShortDash});
    placing.Line(10, 40, end, 40);
    placing.Text("x", 50, 33);
}

// A steep dashed or dotted line from (52, 78) up to (56, `endY`), through or into a caption "x"
// at (50, 33), placed.
void SteepDashedThroughCaption(PlotPainter& p, luvo::PlotPenStyle style, int endY) {
    luvo::LabelPlacingPainter placing(p, luvo::PlotRoutine::CamberPlot);
    placing.UseSmallFont();
    placing.SetPen({luvo::PlotColour::Black(), 1, style});
    placing.Line(52, 78, 56, endY);
    placing.Text("x", 50, 33);
}

TEST_F(LabelCheck, BreaksAroundTexts) {
    Expect({
        {"broken 8 px clear of its box", [](PlotPainter& p) { BrokenLine(p, 8, 8); }, {}},
        // The white bar half covers its end pixel: 2 free pixels before the glyphs.
        {"broken 2 px before its glyphs",
         [](PlotPainter& p) { BrokenLine(p, 3, 10); },
         {"x / line end within 4 px"}},
        {"the break over a handle",
         [](PlotPainter& p) { BrokenLine(p, 10, 8, 42); },
         {"x / hides a mark"}},
        {"the break over the curve's end",
         [](PlotPainter& p) { BrokenLine(p, 8, 8, -1, 55); },
         {"x / hides a curve's end"}},
        {"the break far wider than the text",
         [](PlotPainter& p) { BrokenLine(p, 8, 30); },
         {"x / hides"}},
        // The placer breaks no line for a caption, which stays where it is given: the line
        // stays whole, dashed or dotted, through the text or ending in it, and the check finds
        // the text on it.
        {"a dashed line through a caption, placed",
         [](PlotPainter& p) { DashedThroughCaption(p, 110); },
         {"x / drawn within"}},
        {"a dashed line ending in a caption, placed",
         [](PlotPainter& p) { DashedThroughCaption(p, 56); },
         {"x / drawn within"}},
        {"a steep dashed line through a caption, placed",
         [](PlotPainter& p) { SteepDashedThroughCaption(p, luvo::PlotPenStyle::ShortDash, 2); },
         {"x / drawn within"}},
        {"a steep dotted line through a caption, placed",
         [](PlotPainter& p) { SteepDashedThroughCaption(p, luvo::PlotPenStyle::Dot, 2); },
         {"x / drawn within"}},
        {"a steep dashed line ending in a caption, placed",
         [](PlotPainter& p) { SteepDashedThroughCaption(p, luvo::PlotPenStyle::ShortDash, 40); },
         {"x / drawn within"}},
        {"a steep dotted line ending in a caption, placed",
         [](PlotPainter& p) { SteepDashedThroughCaption(p, luvo::PlotPenStyle::Dot, 40); },
         {"x / drawn within"}},
        // A tick number on a curve: its row moves off the axis past the curve, nothing broken.
        {"a tick number on a curve, placed",
         [](PlotPainter& p) {
             luvo::LabelPlacingPainter placing(p, luvo::PlotRoutine::CamberPlot);
             luvo::PlotPixels px(placing, 1e4);
             px.SmallFont();
             px.Line(10, 20, 110, 20);
             px.Line(60, 20, 60, 23);
             px.Line(10, 32, 110, 28);
             const luvo::PlotSize size = px.TextSize("0.5");
             px.TickText("0.5", 60 - size.width / 2, 26, 60, 20, true);
         },
         {}},
    });
}

// An axis along x at y = 40 with a tick at x = 60 (3 px down), or along y at x = 50 with a tick
// at y = 40 (3 px left); the number `across` px across the axis from the axis line and moved
// `along` px along it from its place centred at the tick.
void TickNumber(PlotPainter& p, bool alongX, int across, int along) {
    luvo::PlotPixels px(p, 1e4);
    px.SmallFont();
    const luvo::PlotSize size = px.TextSize("-4.000");
    if (alongX) {
        px.Line(10, 40, 110, 40);
        px.Line(60, 40, 60, 43);
        px.TickText("-4.000", 60 - size.width / 2 + along, 41 + across, 60, 40, true);
    } else {
        px.Line(50, 5, 50, 75);
        px.Line(47, 40, 50, 40);
        px.TickText("-4.000", 50 - across - size.width, 40 - size.height / 2 + along, 50, 40,
                    false);
    }
}

TEST_F(LabelCheck, TickNumbersStayAtTheirTicks) {
    Expect({
        {"under its tick", [](PlotPainter& p) { TickNumber(p, true, 5, 0); }, {}},
        {"lifted off its axis, farther than a moved row",
         [](PlotPainter& p) {
             luvo::PlotPixels px(p, 1e4);
             px.SmallFont();
             const luvo::PlotSize size = px.TextSize("-4.000");
             px.Line(10, 10, 110, 10);
             px.Line(60, 10, 60, 13);
             px.TickText("-4.000", 60 - size.width / 2, 11 + 40, 60, 10, true);
         },
         {"-4.000 / off its axis"}},
        {"moved along its axis by 2 px",
         [](PlotPainter& p) { TickNumber(p, true, 5, 2); },
         {"-4.000 / not centred on its tick"}},
        {"moved along its axis by half its width",
         [](PlotPainter& p) { TickNumber(p, true, 5, 18); },
         {"-4.000 / not centred on its tick"}},
        {"moved along its axis just clear of a crossing axis",
         [](PlotPainter& p) {
             TickNumber(p, true, 5, 0);
             const luvo::PlotSize size = p.TextSize("-4.000");
             p.Line(60 + size.width / 2 + 1, 5, 60 + size.width / 2 + 1, 75);
         },
         {"-4.000 / drawn within"}},
        {"moved along its axis clear of a crossing axis's ticks",
         [](PlotPainter& p) {
             TickNumber(p, true, 5, -8);
             const luvo::PlotSize size = p.TextSize("-4.000");
             p.Line(60 + size.width / 2 - 2, 5, 60 + size.width / 2 - 2, 75);
             p.Line(60 + size.width / 2 - 4, 50, 60 + size.width / 2, 50);
         },
         {}},
        {"moved along its axis far from a crossing axis",
         [](PlotPainter& p) {
             TickNumber(p, true, 5, -16);
             const luvo::PlotSize size = p.TextSize("-4.000");
             p.Line(60 + size.width / 2 - 2, 5, 60 + size.width / 2 - 2, 75);
         },
         {"-4.000 / not centred on its tick"}},
        // A curve beside the tick is no tick: the number is judged against the mark.
        {"under its tick, a curve down to the axis beside the tick",
         [](PlotPainter& p) {
             TickNumber(p, true, 5, 0);
             p.Line(57, 26, 58, 38);
         },
         {}},
        {"moved along its axis by 2 px, towards a curve beside the tick",
         [](PlotPainter& p) {
             TickNumber(p, true, 5, -2);
             p.Line(57, 26, 58, 38);
         },
         {"-4.000 / not centred on its tick"}},
        {"left of its tick", [](PlotPainter& p) { TickNumber(p, false, 6, 0); }, {}},
        {"left of a tick across its axis, a curve leaving the axis beside the tick",
         [](PlotPainter& p) {
             TickNumber(p, false, 6, 0);
             p.Line(50, 40, 53, 40);
             p.Line(51, 37, 60, 37);
         },
         {}},
        {"far left of its axis",
         [](PlotPainter& p) { TickNumber(p, false, 12, 0); },
         {"-4.000 / off its axis (12 px)"}},
        {"numbers of one axis on both sides of it, and at two distances",
         [](PlotPainter& p) {
             luvo::PlotPixels px(p, 1e4);
             px.SmallFont();
             px.Line(10, 40, 110, 40);
             for (int x : {30, 60, 90}) px.Line(x, 40, x, 43);
             const luvo::PlotSize size = px.TextSize("1");
             px.TickText("1", 30 - size.width / 2, 46, 30, 40, true);
             px.TickText("2", 60 - size.width / 2, 46, 60, 40, true);
             px.TickText("3", 90 - size.width / 2, 40 - 5 - size.height, 90, 40, true);
             px.TickText("4", 75 - size.width / 2, 49, 75, 40, true);
         },
         {"1 / numbers on both sides of their axis", "1 / numbers ",
          "numbers 1, 2, 4, 3 / two alike or out of order"}},
    });
}

// An axis along y at x = 60 with ticks every 16 px down from y = 8, the numbers left of them.
void NumbersDownAnAxis(PlotPainter& p, const std::vector<std::string>& numbers) {
    luvo::PlotPixels px(p, 1e4);
    px.SmallFont();
    px.Line(60, 2, 60, 78);
    for (size_t k = 0; k < numbers.size(); ++k) {
        const int y = 8 + 16 * static_cast<int>(k);
        px.Line(57, y, 60, y);
        const luvo::PlotSize size = px.TextSize(numbers[k]);
        px.TickText(numbers[k], 53 - size.width, y - size.height / 2, 60, y, false);
    }
}

// Evenly spaced ticks read in even steps: the simple lifting line's circulation axis at a root
// angle of -5 degrees read "0, -0.01, -0.03, -0.04, -0.05" for steps of 0.0125.
TEST_F(LabelCheck, EvenlySpacedTicksReadInEvenSteps) {
    Expect({
        {"steps of 0.0125 in two decimals",
         [](PlotPainter& p) {
             NumbersDownAnAxis(p, {"0", "-0.01", "-0.03", "-0.04", "-0.05"});
         },
         {"numbers 0, -0.01, -0.03, -0.04, -0.05 / uneven steps"}},
        {"steps of 0.0125 in four decimals",
         [](PlotPainter& p) {
             NumbersDownAnAxis(p, {"0", "-0.0125", "-0.0250", "-0.0375", "-0.0500"});
         },
         {}},
        {"steps of 2.5e-3 in one digit",
         [](PlotPainter& p) {
             NumbersDownAnAxis(p, {"3e-3", "0", "-3e-3", "-5e-3", "-8e-3"});
         },
         {"numbers 3e-3, 0, -3e-3, -5e-3, -8e-3 / uneven steps"}},
        {"two alike",
         [](PlotPainter& p) {
             NumbersDownAnAxis(p, {"0.01", "0.01", "0.00"});
         },
         {"numbers 0.01, 0.01, 0.00 / two alike or out of order"}},
    });
}

// A handle at (50, 40) and its letter `gap` px right of it, at the handle's height or `up` px
// higher; a caption "alfa" at the top left.
void HandleLetter(PlotPainter& p, int gap, int up) {
    luvo::PlotPixels px(p, 1e4);
    px.SmallFont();
    px.Text("alfa", 4, 4);
    px.Handle(50, 40);
    const luvo::PlotSize size = px.TextSize("B");
    px.HandleText("B", 54 + gap, 42 - size.height / 2 - up, {50, 40, 4, 4});
}

TEST_F(LabelCheck, HandleLettersBesideTheirHandles) {
    Expect({
        {"3 px right of its handle", [](PlotPainter& p) { HandleLetter(p, 3, 0); }, {}},
        {"20 px right of its handle",
         [](PlotPainter& p) { HandleLetter(p, 20, 0); },
         {"B / far from its handle (20 px)"}},
        {"up in the caption's row",
         [](PlotPainter& p) { HandleLetter(p, 3, 30); },
         {"B / far from its handle", "B / in a caption's row"}},
        {"its declared handle 12 px off the drawn one, the letter beyond the rings of that",
         [](PlotPainter& p) {
             luvo::PlotPixels px(p, 1e4);
             px.SmallFont();
             px.Handle(50, 40);
             const luvo::PlotSize size = px.TextSize("B");
             px.HandleText("B", 80, 42 - size.height / 2, {62, 40, 4, 4});
         },
         {"B / declares no drawn handle (8 px off)", "B / far from its handle"}},
        {"between two handles, 2 px nearer to its own",
         [](PlotPainter& p) {
             luvo::PlotPixels px(p, 1e4);
             px.SmallFont();
             const luvo::PlotSize size = px.TextSize("B");
             px.Handle(50, 40);
             px.Handle(54 + 4 + size.width + 6, 40);
             px.HandleText("B", 58, 42 - size.height / 2, {50, 40, 4, 4});
         },
         {"B / nearer another handle"}},
        {"between two handles, 4 px nearer to its own",
         [](PlotPainter& p) {
             luvo::PlotPixels px(p, 1e4);
             px.SmallFont();
             const luvo::PlotSize size = px.TextSize("B");
             px.Handle(50, 40);
             px.Handle(54 + 3 + size.width + 8, 40);
             px.HandleText("B", 57, 42 - size.height / 2, {50, 40, 4, 4});
         },
         {}},
    });
    // The window's title counts as a caption: its row is closed to the letters.
    LabelClearanceOptions title;
    title.windowTexts.push_back({"title", {80, 35, 30, 8}});
    Expect({{"beside its handle in the title's row",
             [](PlotPainter& p) { HandleLetter(p, 3, 0); },
             {"B / in a caption's row"}}},
           title);
}

// Two legend lines, their texts `first` and `second` px right of their samples.
void Legend(PlotPainter& p, int first, int second) {
    luvo::PlotPixels px(p, 1e4);
    px.SmallFont();
    px.Line(10, 20, 30, 20);
    px.LegendText("ohne", 31 + first, 14, {10, 20, 21, 1});
    px.Line(10, 40, 30, 40);
    px.LegendText("mit", 31 + second, 34, {10, 40, 21, 1});
    px.Arc(115, 70, 100, 55, 100, 70);
    px.BesideText("phi", 80, 58, {100, 55, 16, 16});
}

TEST_F(LabelCheck, LegendAndLabelsBesideWhatTheyLabel) {
    Expect({
        {"legend texts 3 and 4 px from their samples", [](PlotPainter& p) { Legend(p, 3, 4); }, {}},
        {"legend texts 3 and 6 px from their samples",
         [](PlotPainter& p) { Legend(p, 3, 6); },
         {"ohne / legend gap 3 px", "mit / legend gap 6 px"}},
        {"a legend text far from its sample",
         [](PlotPainter& p) { Legend(p, 30, 30); },
         {"ohne / far from its line sample (30 px)", "mit / far from its line sample (30 px)"}},
    });
}

}  // namespace
