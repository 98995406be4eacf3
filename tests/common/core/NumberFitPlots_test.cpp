// The plot axes whose numbers the one number engine fits: for usual, huge and tiny values of
// either sign, every number label stays inside its canvas, ends before the axis it labels, and
// reads the value of its tick.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/core/NumberText.h"
#include "etl/core/EtlPlotPaint.h"
#include "etl/core/EtlSolver.h"
#include "llt/core/LltPlotPaint.h"
#include "llt/core/LltSolver.h"
#include "panel3d/core/Panel3dResultPlots.h"
#include "tests/support/RecordingPainter.h"

namespace {

using luvo::test::DrawStep;
using luvo::test::RecordingPainter;

// A label of a value axis: the value it must read, the axis it labels (x in the plot's
// coordinates) and the side it stands on, and the row of its tick.
struct AxisNumber {
    double value;
    int axis;
    bool left;
    int row;  // the label's top row
};

struct Plot {
    std::string name;
    luvo::PlotRect canvas;  // in the plot's coordinates: the canvas less its origin
    std::function<void(RecordingPainter&)> paint;
    std::vector<AxisNumber> numbers;
};

// The circulation plot's tick labels for a load `top` at the band's top (positive loads: the span
// axis at the bottom).
std::vector<AxisNumber> CirculationNumbers(double gammaTop, double caTop) {
    std::vector<AxisNumber> out;
    for (int k = 1; k <= 4; ++k) {
        out.push_back({0.25 * k * gammaTop, 0, true, -20 * k - 7});
        out.push_back({0.25 * k * caTop, 203, false, -20 * k - 7});
    }
    return out;
}

// Widths close to the small font's: six pixels a character, but three for a point and four for a
// minus sign, which numbers in the exponent form have two of.
luvo::PlotSize SmallFontSize(const std::string& text) {
    int width = 0;
    for (char c : text) width += c == '.' ? 3 : c == '-' ? 4 : 6;
    return {width, 13};
}

template <class Record>
std::shared_ptr<Record> Loaded(double gammaTop, double caTop) {
    auto s = std::make_shared<Record>();
    s->SetStations(8);
    for (int i = 1; i <= 101; ++i) {
        s->gamma[i] = gammaTop * std::sin(s->theta[i]);
        s->ca[i] = caTop * std::sin(s->theta[i]);
    }
    return s;
}

std::vector<Plot> Plots() {
    std::vector<Plot> plots;
    // Circulation and local lift of both lifting lines, analysis (280 x 165) and results window
    // (330 x 205), inside their borders.
    for (double scale : {1.0, 300.0, 1e-4}) {
        const double gamma = 0.0347 * scale, ca = 0.871 * scale;
        const std::string load = " load x " + luvo::FormatNumber("%g", scale);
        const auto llt = Loaded<LltSolver>(gamma, ca);
        const auto etl = Loaded<EtlSolver>(gamma, ca);
        plots.push_back({"llt analysis" + load,
                         {-40, -113, 276, 161},
                         [llt](RecordingPainter& p) { PaintCirculationLiftPlot(p, *llt); },
                         CirculationNumbers(gamma, ca)});
        plots.push_back({"llt results" + load,
                         {-60, -143, 326, 201},
                         [llt](RecordingPainter& p) { PaintResultsCirculationLiftPlot(p, *llt); },
                         CirculationNumbers(gamma, ca)});
        plots.push_back({"etl analysis" + load,
                         {-40, -120, 276, 166},
                         [etl](RecordingPainter& p) { EtlPaintCirculationLiftPlot(p, *etl); },
                         CirculationNumbers(gamma, ca)});
        plots.push_back(
            {"etl results" + load,
             {-60, -143, 326, 201},
             [etl](RecordingPainter& p) { EtlPaintResultsCirculationLiftPlot(p, *etl); },
             CirculationNumbers(gamma, ca)});
    }
    // The chord design's chord plot, not to scale (280 x 180): the largest chord at the top.
    for (double chord : {1.37, 123456.7, 0.0042}) {
        auto s = std::make_shared<LltSolver>();
        s->SetStations(8);
        for (int i = 0; i <= 51; ++i) s->chord[i] = chord * (0.5 + 0.5 * i / 51.0);
        s->chordMax = chord;
        std::vector<AxisNumber> numbers;
        for (int k = 1; k <= 4; ++k) numbers.push_back({0.25 * k * chord, 0, true, -20 * k - 7});
        plots.push_back({"llt chord " + luvo::FormatNumber("%g", chord) + " m",
                         {-45, -130, 276, 176},
                         [s](RecordingPainter& p) { PaintChordResultPlot(p, *s, 1.0); },
                         numbers});
    }
    // The twist design's twist plot, scaled to the twist's range (280 x 180), the root at the
    // bottom: the left axis counts from the root's twist. (The right one, which reads the twist,
    // has 18 pixels to the canvas's edge: too few for "-0.6" in any form that tells its labels
    // apart.)
    for (const auto& [low, high] : {std::pair{-1.5, 4.1}, std::pair{-300000.0, 500000.0}}) {
        auto s = std::make_shared<LltSolver>();
        s->SetStations(8);
        for (int i = 0; i <= 51; ++i) s->twistDeg[i] = high + (low - high) * i / 51.0;
        s->twistMax = high;
        s->twistMin = low;
        const double range = high - low;
        std::vector<AxisNumber> numbers;
        for (int k = 1; k <= 6; ++k) numbers.push_back({k * range / 6, 0, true, 53 - 20 * k});
        plots.push_back({"llt twist " + luvo::FormatNumber("%g", high) + " deg",
                         {-50, -90, 276, 176},
                         [s](RecordingPainter& p) { PaintTwistResultPlot(p, *s, 0.0); },
                         numbers});
    }
    // The panel method's span loads (330 x 200): ca and cw left, Gamma right of the plot.
    for (double scale : {1.0, 2e5, -1e-3}) {
        Panel3dSpanSeries s;
        s.halfSpan = 4;
        for (int j = 0; j < 8; ++j) {
            const double eta = (j + 0.5) / 8.0;
            s.stripY.push_back(4 * eta);
            s.eta.push_back(eta);
            s.stripLift.push_back(0.8 * scale * std::sqrt(1 - eta * eta));
            s.stripCirculation.push_back(0.4 * scale * std::sqrt(1 - eta * eta));
            s.cwi.push_back(0.01 * std::fabs(scale));
            s.cfInt.push_back(0.005 * std::fabs(scale));
            s.cdfXfoil.push_back(0.006 * std::fabs(scale));
            s.cfEp.push_back(0.004 * std::fabs(scale));
        }
        s.totalLiftCirculation = 0.3 * scale;
        // The scales' floors: 0.01 for ca (and cw, on the same axis), 1e-5 for Gamma.
        const double caMax =
            std::fmax(0.01, std::fmax(std::fabs(s.stripLift[0]), s.cwi[0] + s.cfInt[0]));
        const double gammaMax = std::fmax(1e-5, std::fabs(s.stripCirculation[0]));
        const std::string name = " x " + luvo::FormatNumber("%g", scale);
        plots.push_back({"panel3d span load" + name,
                         {-160, -110, 326, 196},
                         [s](RecordingPainter& p) { DrawPanel3dSpanLoad(p, s); },
                         {{caMax, -120, true, -69},
                          {0.5 * caMax, -120, true, -36},
                          {-caMax, -120, true, 55},
                          {-0.5 * caMax, -120, true, 22},
                          {gammaMax, 125, false, -69},
                          {0.5 * gammaMax, 125, false, -36},
                          {-gammaMax, 125, false, 55},
                          {-0.5 * gammaMax, 125, false, 22}}});
        const double cwMax = 0.01 * std::fabs(scale);
        plots.push_back({"panel3d span drag" + name,
                         {-160, -110, 326, 196},
                         [s](RecordingPainter& p) { DrawPanel3dSpanDrag(p, s); },
                         {{cwMax, -120, true, -69},
                          {0.5 * cwMax, -120, true, -36},
                          {-cwMax, -120, true, 55},
                          {-0.5 * cwMax, -120, true, 22}}});
    }
    return plots;
}

TEST(NumberFitPlots, AxisNumbersFitTheirRoomAndReadTheirTicks) {
    for (const Plot& plot : Plots()) {
        SCOPED_TRACE(plot.name);
        RecordingPainter p;
        p.canvas = {0, 0, plot.canvas.width, plot.canvas.height};
        p.measure = SmallFontSize;
        plot.paint(p);
        const std::vector<DrawStep> texts = p.Of(DrawStep::Text);
        double largest[2] = {0, 0};
        for (const AxisNumber& n : plot.numbers) {
            double& l = largest[n.left ? 0 : 1];
            l = std::fmax(l, std::fabs(n.value));
        }
        // A number that no place on the canvas frees (the top one of a wide axis beside its
        // arrow head) is left out; every axis keeps at least two.
        int shown[2] = {0, 0}, written[2] = {0, 0};
        for (const AxisNumber& n : plot.numbers) {
            const DrawStep* label = nullptr;
            for (const DrawStep& t : texts) {
                const bool onItsSide = n.left ? t.x1 < n.axis : t.x1 > n.axis;
                // A number too wide for its room moves along its axis, off the ticks.
                if (std::abs(t.y1 - n.row) <= 8 && onItsSide) label = &t;
            }
            ++written[n.left ? 0 : 1];
            if (label == nullptr) continue;
            ++shown[n.left ? 0 : 1];
            const int width = SmallFontSize(label->text).width;
            EXPECT_GE(label->x1, plot.canvas.x) << label->text;
            EXPECT_LE(label->x1 + width, plot.canvas.Right()) << label->text;
            if (n.left) {
                EXPECT_LE(label->x1 + width, n.axis) << label->text;
            }
            EXPECT_NEAR(luvo::ParseLeadingNumber(label->text), n.value,
                        0.1 * largest[n.left ? 0 : 1])
                << label->text;
        }
        for (int side = 0; side < 2; ++side) {
            EXPECT_GE(shown[side], std::min(2, written[side])) << (side == 0 ? "left" : "right");
        }
    }
}

}  // namespace
