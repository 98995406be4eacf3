#include <algorithm>
#include <cmath>

#include "camber/core/CamberPlot.h"
#include "camber/core/CamberPlotGeometry.h"
#include "camber/core/CamberTheory.h"
#include "common/gui/WxPlotPainter.h"
#include "tests/camber/gui/CamberGuiHelpers.h"
#include "tests/support/RecordingPainter.h"

namespace {

using namespace luvo::test;
using namespace camber_test;

class CamberPlotTest : public GuiTest {};

// The routines' drawing on a device context, through the plot painter.
template <class Paint>
SvgDrawing PaintToSvg(const Paint& paint) {
    return DrawToSvg([&](wxDC& dc) {
        luvo::WxPlotPainter painter(dc);
        paint(painter);
    });
}

TEST_F(CamberPlotTest, FreeStreamArrowEndPoints) {
    struct Case {
        double deg;
        // reference line, shaft, the two head lines: (x0, y0, x1, y1)
        int lines[4][4];
        bool arc;
    };
    const Case cases[] = {
        {0.0,
         {{50, 160, 10, 160}, {50, 160, 10, 160}, {50, 160, 45, 155}, {50, 160, 45, 165}},
         false},
        {5.0,
         {{50, 160, 10, 160}, {50, 160, 11, 170}, {50, 160, 43, 156}, {50, 160, 46, 166}},
         true},
        {-15.0,
         {{50, 160, 10, 160}, {50, 160, 21, 131}, {50, 160, 50, 152}, {50, 160, 42, 160}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deg);
        const SvgDrawing d = PaintToSvg(
            [&](luvo::PlotPainter& p) { DrawFreeStreamArrow(p, c.deg * kCamberRadPerDeg); });
        ASSERT_EQ(d.lines.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(d.lines[i].x0, c.lines[i][0]) << i;
            EXPECT_EQ(d.lines[i].y0, c.lines[i][1]) << i;
            EXPECT_EQ(d.lines[i].x1, c.lines[i][2]) << i;
            EXPECT_EQ(d.lines[i].y1, c.lines[i][3]) << i;
            EXPECT_EQ(d.lines[i].stroke, "#0000FF");
        }
        EXPECT_EQ(d.arcs, c.arc ? 1 : 0);
        ASSERT_EQ(d.texts.size(), 1u);
        EXPECT_EQ(d.texts[0].text, "U");
    }
}

TEST_F(CamberPlotTest, AxisFramesAndCurvesInTheirColours) {
    const SvgDrawing pressure = PaintToSvg([](luvo::PlotPainter& p) { DrawPressureAxes(p); });
    ASSERT_EQ(pressure.lines.size(), 22u);  // frame, ticks, and the bar of x/t
    EXPECT_EQ(pressure.lines[0].x0, 60);
    EXPECT_EQ(pressure.lines[0].y0, 60);
    EXPECT_EQ(pressure.lines[0].y1, 200);
    std::vector<std::string> texts;
    for (const SvgText& t : pressure.texts) texts.push_back(t.text);
    const std::vector<std::string> expected = {
        "0.5",  "1.0",  "-1.0",
        "-2.0", "+0.5", "c",
        "p",    "x",    "Druckverteilung auf Ober- und Unterseite"};
    EXPECT_EQ(texts, expected);

    const SvgDrawing camber = PaintToSvg([](luvo::PlotPainter& p) {
        DrawCamberAxes(p);
        DrawNacaCamberLine(p, 0.02, 0.4);
        DrawBirnbaumCamberLine(p, 0.1, 0.08, -0.014, 0.0873);
        DrawExactPressure(p, 0.08, 0.08, 0.02, 0.4);
    });
    const CamberSegments naca = CamberNacaLineSegments(0.02, 0.4);
    const CamberSegments red = CamberBirnbaumLineSegments(0.1, 0.08, -0.014, 0.0873);
    const CamberSegments exact = CamberExactPressureSegments(0.08, 0.08, 0.02, 0.4);
    ASSERT_EQ(camber.lines.size(), 23 + naca.size() + red.size() + exact.size());
    EXPECT_EQ(camber.lines[23].stroke, "#808080");
    EXPECT_EQ(camber.lines[23 + naca.size()].stroke, "#FF0000");
    EXPECT_EQ(camber.lines.back().stroke, "#808080");
    std::vector<std::string> camberTexts;
    for (const SvgText& t : camber.texts) camberTexts.push_back(t.text);
    const std::vector<std::string> camberExpected = {"0.5",   "1.0", "0.04", "0.08",
                                                     "-0.02", "z",   "x",    "Skelettlinie"};
    EXPECT_EQ(camberTexts, camberExpected);
}

// Every line and label of both axis frames, at the places the plots are laid out with: the
// captions where the plots put them, each number at its tick, 3 pixels clear of the tick's end
// (centred under an x tick, ending left of a y tick with its middle at the tick's height).
TEST_F(CamberPlotTest, AxisFramesLineByLine) {
    std::vector<std::vector<int>> frame = {
        {60, 60, 60, 200},    {57, 160, 280, 160},  {60, 60, 55, 65},  {60, 60, 65, 65},
        {280, 160, 275, 155}, {280, 160, 275, 165}, {57, 80, 63, 80},  {57, 100, 63, 100},
        {57, 120, 63, 120},   {57, 140, 63, 140},   {57, 180, 63, 180}};
    for (int x = 80; x <= 260; x += 20) frame.push_back({x, 157, x, 163});
    struct Label {
        const char* text;
        int x, y;  // a caption: top-left corner; a number: its tick
        bool tick;
        bool alongX;
    };
    struct Case {
        const char* what;
        void (*draw)(luvo::PlotPainter&);
        std::vector<std::vector<int>> bars;
        std::vector<Label> labels;
    };
    const Case cases[] = {
        {"pressure",
         DrawPressureAxes,
         {{292, 155, 297, 155}},
         {{"0.5", 160, 160, true, true},
          {"1.0", 260, 160, true, true},
          {"-1.0", 60, 120, true, false},
          {"-2.0", 60, 80, true, false},
          {"+0.5", 60, 180, true, false},
          {"c", 55, 38, false, false},
          {"p", 61, 41, false, false},
          {"x", 292, 153, false, false},
          {"Druckverteilung auf Ober- und Unterseite", 80, 15, false, false}}},
        {"camber",
         DrawCamberAxes,
         {{59, 44, 64, 44}, {292, 155, 297, 155}},
         {{"0.5", 160, 160, true, true},
          {"1.0", 260, 160, true, true},
          {"0.04", 60, 120, true, false},
          {"0.08", 60, 80, true, false},
          {"-0.02", 60, 180, true, false},
          {"z", 59, 42, false, false},
          {"x", 292, 153, false, false},
          {"Skelettlinie", 140, 15, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SvgDrawing d = PaintToSvg([&](luvo::PlotPainter& p) { c.draw(p); });
        // Every label in the plots' own stock small font, not the other plots' face.
        RecordingPainter rec;
        c.draw(rec);
        EXPECT_EQ(rec.stockFontSelections, 1);
        EXPECT_EQ(rec.smallFontSelections, 0);
        std::vector<std::vector<int>> lines;
        for (const SvgLine& l : d.lines) {
            lines.push_back({l.x0, l.y0, l.x1, l.y1});
            EXPECT_EQ(l.stroke, "#000000");
        }
        std::vector<std::vector<int>> expected = frame;
        expected.insert(expected.end(), c.bars.begin(), c.bars.end());
        EXPECT_EQ(lines, expected);
        const std::vector<DrawStep> texts = rec.Of(DrawStep::Text);
        ASSERT_EQ(texts.size(), c.labels.size());
        ASSERT_EQ(d.texts.size(), c.labels.size());
        for (size_t i = 0; i < c.labels.size(); ++i) {
            const Label& l = c.labels[i];
            const DrawStep& t = texts[i];
            SCOPED_TRACE(l.text);
            EXPECT_EQ(t.text, l.text);
            EXPECT_EQ(d.texts[i].text, l.text);
            if (!l.tick) {
                EXPECT_EQ(t.role.kind, luvo::PlotTextKind::Caption);
                EXPECT_EQ(t.x1, l.x);
                EXPECT_EQ(t.y1, l.y);
                continue;
            }
            EXPECT_EQ(t.role.kind, luvo::PlotTextKind::Tick);
            EXPECT_EQ(t.role.axisAlongX, l.alongX);
            EXPECT_EQ(t.role.anchor.x, l.x);
            EXPECT_EQ(t.role.anchor.y, l.y);
            const luvo::PlotSize size = RecordingPainter::EstimatedTextSize(l.text);
            if (l.alongX) {
                EXPECT_EQ(t.x1, l.x - size.width / 2);
                EXPECT_EQ(t.y1, l.y + 3 + 4);
            } else {
                EXPECT_EQ(t.x1 + size.width, l.x - 3 - 3);
                EXPECT_EQ(t.y1, l.y - size.height / 2);
            }
        }
        // The bars drawn as parts of their letters.
        EXPECT_EQ(rec.Of(DrawStep::TextLine).size(), c.bars.size());
    }
}

// "U" stands beside the outer end of the arrow's shaft, 5 pixels off the shaft on the side away
// from the angle's arc, so that neither the shaft nor the arc runs through it.
TEST_F(CamberPlotTest, FreeStreamLetterBesideTheShaftsEnd) {
    for (double deg : {-15.0, -5.0, -0.1, 0.0, 0.1, 5.0, 15.0}) {
        SCOPED_TRACE(deg);
        RecordingPainter rec;
        DrawFreeStreamArrow(rec, deg * kCamberRadPerDeg);
        const DrawStep* u = rec.FindText("U");
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->role.kind, luvo::PlotTextKind::Beside);
        const luvo::PlotSize size = RecordingPainter::EstimatedTextSize("U");
        // Distance of the box's nearest corner from the shaft's line through the tip (50, 160).
        const double a = 3 * deg * kCamberRadPerDeg;
        const double dx = -std::cos(a), dy = std::sin(a);  // from the tip outwards
        double nearest = 1e9;
        for (int cx : {u->x1, u->x1 + size.width - 1}) {
            for (int cy : {u->y1, u->y1 + size.height - 1}) {
                nearest = std::min(nearest, std::fabs((cx - 50) * dy - (cy - 160) * dx));
            }
        }
        EXPECT_GE(nearest, 4.0);
        EXPECT_LE(nearest, 6.5);
        // Beside the shaft's end, 40 pixels from the tip, not along the shaft.
        const double along =
            (u->x1 + size.width / 2.0 - 50) * dx + (u->y1 + size.height / 2.0 - 160) * dy;
        EXPECT_GT(along, 35);
        EXPECT_LT(along, 52);
        // On the side away from the arc, which lies between the chord's direction and the shaft.
        const double side =
            (u->x1 + size.width / 2.0 - 50) * dy - (u->y1 + size.height / 2.0 - 160) * dx;
        if (deg > 0) {
            EXPECT_GT(side, 0);
        } else if (deg < 0) {
            EXPECT_LT(side, 0);
        }
    }
}

TEST_F(CamberPlotTest, PixelsOfADrawingInABitmap) {
    // The shaft of the arrow at 0 degrees is blue, the red line of the plate lies on the chord.
    const wxImage image = RenderToImage(330, 260, [](wxDC& dc) {
        luvo::WxPlotPainter p(dc);
        DrawCamberAxes(p);
        DrawFreeStreamArrow(p, 0.0);
        DrawBirnbaumCamberShifted(p, 0.0, 0.0, 0.0, 0.0);
    });
    EXPECT_EQ(image.GetRed(30, 160), 0);
    EXPECT_EQ(image.GetBlue(30, 160), 255);
    EXPECT_GE(image.GetRed(150, 160), 240);  // over the black axis, with round line caps
    EXPECT_EQ(image.GetGreen(150, 160), 0);
    EXPECT_EQ(image.GetRed(150, 100), 255);  // white above the chord
    EXPECT_EQ(image.GetGreen(150, 100), 255);
}

}  // namespace
