#pragma once
// What every circulation and lift plot of the lifting-line methods must show for a load of either
// sign: both curves in the band of 80 pixels above the plot's origin, on the side of the span
// axis that their values' signs give, negative tick labels below the axis and positive ones above
// it, and nothing else outside the band but the legend.

#include <gtest/gtest.h>
#include <wx/image.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/GuiHarness.h"
#include "tests/support/LabelClearance.h"
#include "tests/support/PlotTexts.h"
#include "tests/support/RecordingPainter.h"
#include "tests/support/TextPixelCheck.h"

namespace luvo::test {

// The span axis of a circulation and lift plot: its long horizontal axis line, in canvas rows.
inline int SpanAxisRow(const RecordingPainter& rec) {
    int originY = 0;
    int axis = 100000;
    for (const DrawStep& s : rec.steps) {
        if (s.kind == DrawStep::Origin) originY = s.y1;
        if (s.kind == DrawStep::Line && s.pen == PlotPen::Axis() && s.x1 == -3 && s.x2 == 215 &&
            s.y1 == s.y2) {
            axis = originY + s.y1;
        }
    }
    return axis;
}

// `rec`: the plot recorded in the small font on its canvas, `image`: the same plot rendered,
// `origin`: the plot's origin on the canvas, `positive`/`negative`: whether the load has values
// of that sign. Returns the span axis's row.
inline int ExpectLoadInsideTheBand(const RecordingPainter& rec, const wxImage& image,
                                   wxPoint origin, bool positive, bool negative) {
    const int axis = SpanAxisRow(rec);
    const int top = origin.y - 80;
    const int bottom = origin.y;
    EXPECT_GE(axis, top);
    EXPECT_LE(axis, bottom);
    // The curves' pixels: red, green and their blends where the two lie on each other (with
    // equal chords they have the same shape); axes and texts are black.
    auto curvePixels = [&](const wxRect& area) {
        const wxRect in = area.Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight()));
        int n = 0;
        for (int y = in.GetTop(); y <= in.GetBottom(); ++y) {
            for (int x = in.GetLeft(); x <= in.GetRight(); ++x) {
                const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
                n += std::max({r, g, b}) - std::min({r, g, b}) > 60;
            }
        }
        return n;
    };
    if (negative) {
        EXPECT_GT(curvePixels(wxRect(origin.x, axis + 2, 201, bottom - axis)), 20);
    }
    if (positive) {
        EXPECT_GT(curvePixels(wxRect(origin.x, top, 201, axis - top - 1)), 20);
    }
    EXPECT_EQ(curvePixels(wxRect(0, 0, image.GetWidth(), top - 1)), 0);
    // Below the band only the legend's lines, 30 pixels under the origin.
    EXPECT_EQ(curvePixels(wxRect(0, bottom + 2, image.GetWidth(), 20)), 0);
    // The tick labels left of the left axis and right of the right one (captions above the band
    // aside): negative below the axis, positive above it.
    // The circulation's labels read alike: one count of decimals on both sides of the axis.
    int negativeLabels = 0;
    std::vector<size_t> gammaDecimals;
    for (const PlacedText& t : TextBoxes(rec)) {
        const bool tick = t.box.x < origin.x || t.box.x >= origin.x + 205;
        if (!tick || t.box.y < top - 8 || t.text == "0" || t.text == "y") continue;
        const bool below = t.box.y + 7 > axis;
        EXPECT_EQ(t.text.rfind("-", 0) == 0, below) << t.text;
        negativeLabels += below;
        if (t.box.x < origin.x) {
            // The form: decimals of the number (or of its mantissa), and whether it has an
            // exponent ("5e-3" and "-3e-3" read alike).
            const std::string mantissa = t.text.substr(0, t.text.find('e'));
            const size_t dot = mantissa.find('.');
            const size_t decimals = dot == std::string::npos ? 0 : mantissa.size() - dot - 1;
            gammaDecimals.push_back(decimals + (mantissa.size() < t.text.size() ? 100 : 0));
        }
    }
    EXPECT_EQ(negativeLabels, 2 * ((bottom - axis) / 20));
    EXPECT_FALSE(gammaDecimals.empty());
    for (const size_t d : gammaDecimals) EXPECT_EQ(d, gammaDecimals.front());
    return axis;
}

// One circulation and lift plot of a method: its origin on the canvas and its routines for the
// screen and for the recording painter.
template <class Solver>
struct CirculationPlotRoute {
    const char* name;
    wxPoint origin;
    // Each with the window's title to keep clear of (none given here).
    void (*draw)(wxDC&, const Solver&, const luvo::PlotText&);
    void (*paint)(luvo::PlotPainter&, const Solver&, const luvo::PlotText&);
};

// Every plot of `plots` for one solved wing whose load is negative somewhere, and of both signs
// when `mixed`: the load inside the band, the axis at the top of the band for a load of one sign,
// and in the first plot (the analysis window's, whose canvas is `canvas`) no text on another or on
// a curve. The
// pictures go to the tour as `<tour>_<plot>`.
template <class Solver>
void ExpectEveryPlotInsideTheBand(const Solver& s, bool mixed, const std::string& tour,
                                  wxSize canvas,
                                  const std::vector<CirculationPlotRoute<Solver>>& plots) {
    double low = 0, high = 0;
    for (int i = 1; i <= 51; ++i) {
        low = std::min(low, s.gamma[i]);
        high = std::max(high, s.gamma[i]);
    }
    ASSERT_LT(low, 0.0);
    if (mixed) {
        ASSERT_GT(high, 0.0);
    }
    for (const CirculationPlotRoute<Solver>& plot : plots) {
        SCOPED_TRACE(plot.name);
        // The others stand in the results window, on its canvas (330 x 205 inside a sunken
        // border).
        RecordingPainter rec =
            MeasuringPainter(&plot == &plots.front() ? canvas : wxSize(326, 201));
        plot.paint(rec, s, {});
        const wxImage image = RenderToImage(320, 230, [&](wxDC& dc) { plot.draw(dc, s, {}); });
        SaveTourImage(image, tour + "_" + plot.name);
        const int axis = ExpectLoadInsideTheBand(rec, image, plot.origin, mixed, true);
        if (!mixed) {
            EXPECT_EQ(axis, plot.origin.y - 80);
        }
        if (&plot == &plots.front()) {
            // Where a curve turns below the axis, the span labels there make way for it: no text
            // hides a pixel of the curves or comes near them.
            const TextPixelReport report =
                CheckTextPixels({tour,
                                 {canvas.x, canvas.y},
                                 [&](luvo::PlotPainter& p) { plot.paint(p, s, {}); },
                                 {},
                                 false});
            EXPECT_EQ(report.findings, std::vector<std::string>()) << report.textsRead;
        }
    }
}

}  // namespace luvo::test
