// The pixel check of a plot's texts itself, on small drawings made for it: each of its findings
// where the drawing has the fault, none where it keeps to the rule. A drawing that treats its
// texts wrongly does so only where the texts are drawn: drawn for the check's drawing without
// texts (a placing painter), it draws everything as a routine gives it, as a plot routine's placer
// does there.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/core/PlotTextLayout.h"
#include "tests/support/GuiHarness.h"
#include "tests/support/TextPixelCheck.h"

namespace {

using namespace luvo::test;
using luvo::PlotPainter;
using luvo::PlotRect;
using luvo::PlotTextKind;
using luvo::PlotTextRole;

const luvo::PlotSize kCanvas{160, 100};

// Whether the drawing is the check's one without texts, where nothing is done for a text.
bool Textless(PlotPainter& p) { return dynamic_cast<luvo::LabelPlacingPainter*>(&p) != nullptr; }

// What a drawing does wrong where its texts are drawn.
enum class Fault {
    None,
    BoxUnderText,     // a box of the canvas colour under a text
    BreakLine,        // the line through a text's place broken around it
    RowMoved,         // a line through the numbers' place, their row moved out clear of it
    RowNotMoved,      // the same line, the row left on it
    OffTick,          // a number 3 px beside its tick
    OtherSide,        // a number on the other side of its axis
    OtherDistance,    // a number farther from its axis than its row
    NumbersLeftOut,   // two of the three numbers left out
    LetterLeftOut,    // the handle's letter left out
    LetterBetween,    // the letter as near to the other handle as to its own
    LetterInCaption,  // the letter in the caption's row
    LegendLeftOut,
    LegendMoved,  // the legend moved down, its anchor with it
    CaptionLeftOut,
    TextsTouch,  // the caption 1 px from the legend
    Uneven,      // numbers that read in uneven steps
    // A line across the axis at the last tick, through its number's place, with ticks of its own;
    // the number "30" beside it, toward the other numbers, 3 px clear of the line's tick in its
    // rows; the same on the line's far side; 6 px farther off the line.
    BesideCrossingLine,
    BeyondCrossingLine,
    FarFromCrossingLine,
    BesideCurveAtCrossingLine,  // beside a steep curve between it and the line
    LegendUnderNumbers,  // a legend whose line sample stands closer to a number than to its name
};

// A small plot: an x axis at row 50 with ticks at 40, 80 and 120 and their numbers under it, a
// curve at row 20 with a handle at (100, 20) and another at (140, 20), the handle's letter "B",
// a legend "cp" beside its sample and the caption "x/t".
void SmallPlot(PlotPainter& p, Fault fault) {
    const bool shown = !Textless(p);
    const bool faulty = shown;
    p.UseSmallFont();
    p.SetPen(luvo::PlotPen::StockBlack());
    p.Line(10, 50, 150, 50);
    for (int x : {40, 80, 120}) p.Line(x, 47, x, 54);
    // The curve, in two pieces around the number "2" where that is the fault.
    if (fault == Fault::BreakLine && faulty) {
        p.Line(10, 62, 70, 62);
        p.Line(91, 62, 150, 62);
    } else {
        p.Line(10, 62, 150, 62);
    }
    if (fault == Fault::RowMoved || fault == Fault::RowNotMoved) p.Line(10, 70, 150, 70);
    const bool crossing =
        fault == Fault::BesideCrossingLine || fault == Fault::BeyondCrossingLine ||
        fault == Fault::FarFromCrossingLine || fault == Fault::BesideCurveAtCrossingLine;
    if (crossing) {
        p.Line(120, 30, 120, 95);
        for (int y : {40, 71}) p.Line(116, y, 124, y);
    }
    if (fault == Fault::BesideCurveAtCrossingLine) p.Line(108, 56, 111, 95);
    p.Line(10, 20, 150, 20);
    p.Rectangle(98, 18, 4, 4);
    p.Rectangle(138, 18, 4, 4);
    // The numbers, centred on their ticks 3 px under the tick's end.
    const char* const numbers[] = {"10", "20", fault == Fault::Uneven ? "70" : "30"};
    for (int k = 0; k < 3; ++k) {
        const int tick = 40 + 40 * k;
        const luvo::PlotSize size = p.TextSize(numbers[k]);
        int x = tick - size.width / 2, y = fault == Fault::RowMoved ? 73 : 64;
        if (faulty && k == 1 && fault == Fault::OffTick) x += 3;
        if (faulty && k == 1 && fault == Fault::OtherSide) y = 50 - 3 - size.height - 4;
        if (faulty && k == 1 && fault == Fault::OtherDistance) y += 3;
        if (faulty && k > 0 && fault == Fault::NumbersLeftOut) continue;
        if (faulty && k == 2 && crossing) {
            x = fault == Fault::BeyondCrossingLine ? tick + 8 : tick - 7 - size.width;
            if (fault == Fault::FarFromCrossingLine) x -= 6;
            if (fault == Fault::BesideCurveAtCrossingLine) x -= 9;
        }
        PlotTextRole role;
        role.kind = PlotTextKind::Tick;
        role.anchor = {tick, 50, 1, 1};
        role.axisAlongX = true;
        p.SetTextRole(role);
        p.Text(numbers[k], x, y);
    }
    // Over the curve (row 62) the numbers keep clear; under it, the curve runs through them.
    if (!(faulty && fault == Fault::LetterLeftOut)) {
        PlotTextRole role;
        role.kind = PlotTextKind::Handle;
        role.anchor = {98, 18, 4, 4};
        p.SetTextRole(role);
        const luvo::PlotSize size = p.TextSize("B");
        int x = 102 + 4, y = 22 + 3;
        if (faulty && fault == Fault::LetterBetween) x = 116;
        if (faulty && fault == Fault::LetterInCaption) y = 20 - 3 - size.height;
        p.Text("B", x, y);
    }
    if (fault == Fault::BoxUnderText && faulty) {
        p.SetBrush(luvo::PlotBrush::Solid(luvo::PlotColour::White()));
        p.SetPen(luvo::PlotPen::Stock(luvo::PlotColour::White()));
        p.Rectangle(30, 60, 20, 16);
        p.SetPen(luvo::PlotPen::StockBlack());
    }
    // The legend's sample and text at the top left, the caption at the top right.
    p.Line(6, 8, 16, 8);
    if (!(faulty && fault == Fault::LegendLeftOut)) {
        PlotTextRole role;
        role.kind = PlotTextKind::Legend;
        role.anchor = {6, 8, 11, 1};
        const int down = faulty && fault == Fault::LegendMoved ? 4 : 0;
        role.anchor.y += down;
        p.SetTextRole(role);
        p.Text("cp", 20, 2 + down);
    }
    if (fault == Fault::LegendUnderNumbers) {
        PlotTextRole role;
        role.kind = PlotTextKind::Legend;
        role.anchor = {36, 82, 21, 1};
        p.SetTextRole(role);
        p.Text("cf", 64, 75);
        p.TextLine(36, 82, 56, 82);
    }
    if (!(faulty && fault == Fault::CaptionLeftOut)) {
        p.Text("x/t", faulty && fault == Fault::TextsTouch ? 20 + p.TextSize("cp").width : 60, 2);
    }
}

struct Fixture {
    const char* name;
    Fault fault;
    bool shipped;
    std::vector<std::string> findings;  // each a part of a finding, in order
    std::vector<std::string> leftOut;
};

class TextPixelCheck : public GuiTest {};

TEST_F(TextPixelCheck, FindsEachFaultOfASmallPlotAndNoneWhereItKeepsTheRule) {
    const Fixture fixtures[] = {
        {"as the rule says", Fault::None, true, {}, {}},
        {"a box under a text",
         Fault::BoxUnderText,
         false,
         {"10 / 20 pixels of the drawing changed beside it"},
         {}},
        {"a line broken for a text",
         Fault::BreakLine,
         false,
         {"20 / 22 pixels of the drawing changed beside it"},
         {}},
        {"a number 3 px beside its tick", Fault::OffTick, false, {"px off its tick"}, {}},
        {"a number over its axis",
         Fault::OtherSide,
         false,
         {"20 / on the other side of its axis"},
         {}},
        {"a number farther out than its row",
         Fault::OtherDistance,
         false,
         {"10 / numbers 14 to 17 px off their axis"},
         {}},
        {"numbers left out at the defaults",
         Fault::NumbersLeftOut,
         true,
         {"axis at row 50 / keeps 1 of 3 numbers"},
         {"20 (tick)", "30 (tick)"}},
        {"numbers left out elsewhere",
         Fault::NumbersLeftOut,
         false,
         {},
         {"20 (tick)", "30 (tick)"}},
        {"a letter left out at the defaults",
         Fault::LetterLeftOut,
         true,
         {"B / letter left out"},
         {"B (handle)"}},
        {"a letter left out elsewhere", Fault::LetterLeftOut, false, {}, {"B (handle)"}},
        {"a letter between two handles",
         Fault::LetterBetween,
         false,
         {"px from another handle"},
         {}},
        {"a letter in the caption's row",
         Fault::LetterInCaption,
         false,
         {"B / in a caption's row"},
         {}},
        {"a legend left out",
         Fault::LegendLeftOut,
         false,
         {"cp / legend left out"},
         {"cp (legend)"}},
        {"a legend moved with its anchor", Fault::LegendMoved, false, {}, {}},
        {"a caption left out",
         Fault::CaptionLeftOut,
         false,
         {"x/t / caption left out"},
         {"x/t (caption)"}},
        {"two texts touching", Fault::TextsTouch, false, {"cp / x/t"}, {}},
        {"numbers in uneven steps", Fault::Uneven, false, {"numbers 10, 20, 70 / uneven"}, {}},
        {"a row moved off a line", Fault::RowMoved, false, {}, {}},
        {"a number beside a line crossing its axis at its tick",
         Fault::BesideCrossingLine,
         true,
         {},
         {}},
        {"a number beyond a line crossing its axis at its tick",
         Fault::BeyondCrossingLine,
         false,
         {"30 / 13.5 px off its tick"},
         {}},
        {"a number beside a steep curve between it and a line crossing its axis at its tick",
         Fault::BesideCurveAtCrossingLine,
         true,
         {},
         {}},
        {"a number far from a line crossing its axis at its tick",
         Fault::FarFromCrossingLine,
         false,
         {"30 / -19.5 px off its tick"},
         {}},
        {"a legend's sample nearer a number than its name",
         Fault::LegendUnderNumbers,
         false,
         {},
         {}},
        {"a row left on a line",
         Fault::RowNotMoved,
         false,
         {"10 / within 2 px", "20 / within 2 px", "30 / within 2 px"},
         {}},
    };
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.name);
        const Fault fault = f.fault;
        const TextPixelReport r = CheckTextPixels(
            {f.name, kCanvas, [fault](PlotPainter& p) { SmallPlot(p, fault); }, {}, f.shipped});
        ASSERT_EQ(r.findings.size(), f.findings.size())
            << ::testing::PrintToString(r.findings) << "\n"
            << r.textsRead;
        for (size_t i = 0; i < f.findings.size(); ++i) {
            EXPECT_NE(r.findings[i].find(f.findings[i]), std::string::npos)
                << r.findings[i] << " is not " << f.findings[i];
        }
        EXPECT_EQ(r.leftOut, f.leftOut);
    }
}

// The window's title is a text of the drawing: a plot's line through it is found, and a title
// clear of the plot passes.
TEST_F(TextPixelCheck, TheWindowsTitleKeepsClearOfThePlot) {
    const auto line = [](PlotPainter& p) { p.Line(0, 20, 159, 20); };
    EXPECT_EQ(CheckTextPixels({"clear", kCanvas, line, {"Titel", 40, 4}}).findings,
              std::vector<std::string>());
    const TextPixelReport over = CheckTextPixels({"over", kCanvas, line, {"Titel", 40, 12}});
    ASSERT_EQ(over.findings.size(), 1u) << ::testing::PrintToString(over.findings);
    EXPECT_EQ(over.findings[0].rfind("Titel / within 2 px", 0), 0u) << over.findings[0];
}

}  // namespace
