#include "common/core/CirculationLiftPlot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/core/NumberFit.h"

namespace luvo {

namespace {

constexpr int kFirstStation = 1;
constexpr int kRoot = 51;
constexpr double kBand = 80.0;  // pixels
constexpr double kTick = 20.0;  // pixels between ticks

// The extent of a curve on either side of the span axis, both 0 for a curve without values.
struct Extent {
    double high = 0;  // largest positive value, else 0
    double low = 0;   // most negative value, else 0

    bool Empty() const { return high == 0.0 && low == 0.0; }
};

Extent ExtentOf(const std::vector<double>& v, int first, int last) {
    Extent e;
    for (int i = first; i <= last; ++i) {
        if (!std::isfinite(v[i])) continue;
        e.high = std::max(e.high, v[i]);
        e.low = std::min(e.low, v[i]);
    }
    // A side that stays within a pixel of the axis at the full band needs no room of its own.
    const double range = e.high - e.low;
    if (!std::isfinite(range)) return {};
    if (e.high * kBand < range) e.high = 0.0;
    if (-e.low * kBand < range) e.low = 0.0;
    return e;
}

// Pixels per unit for a curve with `up` ticks above the axis and `down` below it; 0 when one of
// its sides gets no room.
double PixelsFor(const Extent& e, int up, int down) {
    double pixels = std::numeric_limits<double>::infinity();
    if (e.high > 0.0) pixels = up > 0 ? std::min(pixels, kTick * up / e.high) : 0.0;
    if (e.low < 0.0) pixels = down > 0 ? std::min(pixels, kTick * down / -e.low) : 0.0;
    return std::isfinite(pixels) ? pixels : 0.0;
}

}  // namespace

CirculationLiftScale ScaleCirculationLift(const std::vector<double>& gamma,
                                          const std::vector<double>& ca, int first, int last) {
    const Extent curves[2] = {ExtentOf(gamma, first, last), ExtentOf(ca, first, last)};
    CirculationLiftScale best;
    double bestFill = -1.0;
    for (int up = 4; up >= 0; --up) {
        const int down = 4 - up;
        double pixels[2] = {0.0, 0.0};
        double fill = std::numeric_limits<double>::infinity();
        for (int k = 0; k < 2; ++k) {
            if (curves[k].Empty()) continue;
            pixels[k] = PixelsFor(curves[k], up, down);
            fill = std::min(fill, pixels[k] * (curves[k].high - curves[k].low) / kBand);
        }
        if (!std::isfinite(fill)) fill = up == 4 ? 0.0 : -1.0;  // nothing to draw: at the bottom
        if (fill > bestFill) {
            bestFill = fill;
            best = {kTick * up - kBand, pixels[0], pixels[1]};
        }
    }
    return best;
}

void PaintCirculationLift(PlotPixels& p, double span, const std::vector<double>& y,
                          const std::vector<double>& gamma, const std::vector<double>& ca,
                          const CirculationLabelStyle& style) {
    const CirculationLiftScale scale = ScaleCirculationLift(gamma, ca, kFirstStation, kRoot);
    const double axis = scale.axis;
    p.Pen(PlotPen::Axis());
    for (const double x : {0.0, 200.0}) {
        p.Line(x, -90, x, 15);
        p.Line(x, -90, x - 5, -85);
        p.Line(x, -90, x + 5, -85);
    }
    p.Line(-3, axis, 215, axis);
    p.Line(215, axis, 210, axis - 5);
    p.Line(215, axis, 210, axis + 5);
    for (double row = -kBand; row <= 0.0; row += kTick) p.Line(-3, row, 3, row);
    for (double row = -kBand; row <= 0.0; row += kTick) {
        if (row != axis) p.Line(197, row, 203, row);
    }
    for (int x = 50; x <= 200; x += 50) p.Line(x, axis - 3, x, axis + 3);

    p.SmallFont();
    // Each tick but the axis's reads the values at its row, whose sign says on which side of
    // the axis it stands.
    auto valueAt = [&](double row, double pixels) {
        return pixels > 0.0 ? (axis - row) / pixels : 0.0;
    };
    // One form for each axis, so that its labels read alike, each ending before the canvas's
    // edge: the circulation's a gap before the left axis's ticks and arrow head, the lift's
    // right of the right axis's ticks.
    constexpr int kGap = 2;
    constexpr int kLeftEnd = -8;
    std::vector<double> rows, gammas, cas;
    for (double row = -kBand; row <= 0.0; row += kTick) {
        if (row == axis) continue;
        rows.push_back(row);
        gammas.push_back(valueAt(row, scale.gammaPixels));
        cas.push_back(valueAt(row, scale.caPixels));
    }
    const PlotRect area = p.Area();
    const TextWidth width = PlotTextWidth(p);
    // Where no form of the circulation reads its even steps in the room, its numbers and caption
    // take a power of ten.
    const ScaledAxisNumbers gammaNumbers =
        FitScaledAxisNumbers(style.gammaFormat, gammas,
                             std::vector<int>(gammas.size(), kLeftEnd - (area.x + kGap)), width);
    const std::vector<std::string>& gammaTexts = gammaNumbers.texts;
    const std::string gammaCaption = ScaledCaption("gamma", "-", gammaNumbers.exponent);
    p.Text(gammaCaption, -30, -105);
    // The lift's numbers start at x = 210, or up to a gap after the ticks' ends (x = 203) where
    // the form that reads their steps evenly needs that room.
    constexpr int kRightStart = 210;
    constexpr int kRightNearest = 203 + 1 + kGap;
    const ScaledAxisNumbers caNumbers = FitScaledAxisNumbers(
        "%2.2f", cas, std::vector<int>(cas.size(), area.Right() - kGap - kRightNearest), width);
    const std::vector<std::string>& caTexts = caNumbers.texts;
    // A caption widened by a power of ten moves left as far as it needs to stay on the canvas.
    const std::string caCaption = ScaledCaption("ca", "-", caNumbers.exponent);
    p.Text(caCaption, std::min(195, area.Right() - kGap - p.TextSize(caCaption).width), -105);
    int widest = 0;
    for (const std::string& t : caTexts) widest = std::max(widest, p.TextSize(t).width);
    const int caLeft = std::max(kRightNearest, std::min(kRightStart, area.Right() - kGap - widest));
    auto leftNumber = [&](const std::string& text, double row) {
        const PlotSize size = p.TextSize(text);
        p.TickText(text, kLeftEnd - size.width, row - (size.height + 1) / 2, 0, row, false);
    };
    for (size_t k = 0; k < rows.size(); ++k) {
        leftNumber(gammaTexts[k], rows[k]);
        const PlotSize size = p.TextSize(caTexts[k]);
        p.TickText(caTexts[k], caLeft, rows[k] - (size.height + 1) / 2, 200, rows[k], false);
    }
    leftNumber("0", axis);
    const double h = span / 2.0;
    // A curve without values is left out.
    struct Piece {
        double x1, y1, x2, y2;
    };
    auto segments = [&](const std::vector<double>& v, double pixels) {
        std::vector<Piece> out;
        if (!(pixels > 0.0) || !std::isfinite(pixels)) return out;
        for (int i = kFirstStation; i < kRoot; ++i) {
            out.push_back({200.0 * y[i] / h, axis - pixels * v[i], 200.0 * y[i + 1] / h,
                           axis - pixels * v[i + 1]});
        }
        return out;
    };
    const std::vector<Piece> gammaCurve = segments(gamma, scale.gammaPixels);
    const std::vector<Piece> caCurve = segments(ca, scale.caPixels);

    // The span labels under their ticks, which the placing painter moves off the axis as one
    // row where a curve comes near, or leaves out; "y" right of the arrow head.
    DrawSpanLabels(p, span, axis, 100, 200);
    DrawSpanAxisName(p, axis);

    // The curves stay between the axes' ends.
    auto curve = [&](const std::vector<Piece>& pieces) {
        if (pieces.empty()) return;
        p.ClipTo(0, -90, 200, 15);
        for (const Piece& c : pieces) p.Line(c.x1, c.y1, c.x2, c.y2);
        p.Unclip();
    };
    // The legend texts name their curves as the axes' captions do, in the same power of ten,
    // each the same gap right of its line sample, centred on it; the lift's sample a gap and a
    // letter's width after the circulation's text where that is wide.
    const double legendRow = 30 - (p.TextSize(gammaCaption).height + 1) / 2;
    const double caSample =
        std::fmax(100.0, 30 + 1 + 2 + kGap + p.TextSize(gammaCaption).width + 2 * kGap + 6);
    p.Pen(PlotPen::Red());
    curve(gammaCurve);
    p.Line(20, 30, 30, 30);
    p.Pen(PlotPen::Green());
    curve(caCurve);
    p.Line(caSample, 30, caSample + 10, 30);
    p.LegendText(gammaCaption, 30 + 1 + 2 + kGap, legendRow, {20, 30, 11, 1});
    p.LegendText(caCaption, caSample + 10 + 1 + 2 + kGap, legendRow,
                 {static_cast<int>(caSample), 30, 11, 1});
}

}  // namespace luvo
