#include "common/core/CpPlot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/core/NumberFit.h"
#include "common/core/PlotTextLayout.h"  // LabelPlacingPainter

namespace luvo {

namespace {

// Anything further out does not fit the device's 16-bit coordinates.
constexpr double kLimit = 32767;
constexpr int kGap = LabelPlacingPainter::kLineGap;

// The pixels of point i of a strip.
struct StripPixels {
    const CpPlotStrip& s;
    bool scaled;
    int n;
    double X(size_t i) const { return s.chordFraction[i] * 240 - 120; }
    double Y(size_t i) const {
        return scaled ? (1.0 - 2.0 / n) * 60 + s.cp[i] * 120 / n : s.cp[i] * 60;
    }
    size_t Count() const { return std::min(s.chordFraction.size(), s.cp.size()); }
};

// Draws a strip's curves, one per side of the profile.
void Curves(PlotPixels& px, const CpPlotStrip& s, bool scaled, int n) {
    px.Pen(s.pen);
    if (s.sidePoints < 1) return;
    const StripPixels p{s, scaled, n};
    const size_t count = p.Count();
    const size_t side = static_cast<size_t>(s.sidePoints);
    for (size_t first = 0; first < count; first += side) {
        const size_t last = std::min(first + side, count);
        for (size_t i = first; i + 1 < last; ++i) px.Line(p.X(i), p.Y(i), p.X(i + 1), p.Y(i + 1));
    }
}

// The top of the chord axis's caption: 10 pixels below the axis, or where a curve ends at the
// trailing edge in or right before it (pointing into it), 4 pixels below the lowest such end.
int CaptionTop(const CpPlotStrip* const (&strips)[2], bool scaled, int n, const PlotRect& caption) {
    int top = caption.y;
    bool moved = true;
    while (moved) {
        moved = false;
        for (const CpPlotStrip* s : strips) {
            const StripPixels p{*s, scaled, n};
            for (size_t i = 0; i < p.Count(); ++i) {
                const double x = p.X(i), y = p.Y(i);
                if (!std::isfinite(x) || !std::isfinite(y) || y > 80 || y < -80) continue;
                if (x < caption.x - 3 || y < top - 3 || y >= top + caption.height + 3) continue;
                top = static_cast<int>(y) + 4;
                moved = true;
            }
        }
    }
    return top;
}

// A legend's shift left: where one of its rows (text from `x`, `width` wide, `y` on top)
// would stand in the rows of `other`, it ends two gaps before it.
int ShiftClearOf(const PlotRect& other, int x, int width, int y, int height) {
    const bool sameRows = y - 2 * kGap < other.Bottom() && other.y < y + height + 2 * kGap;
    const int right = x + width + 2 * kGap;
    return sameRows && right > other.x ? other.x - right : 0;
}

}  // namespace

int CpPlotScaledSteps(const CpPlotStrip& tip, const CpPlotStrip& root) {
    double m = 1.0;
    for (const CpPlotStrip* s : {&tip, &root}) {
        for (double cp : s->cp) {
            if (std::isfinite(cp)) m = std::min(m, cp);
        }
    }
    // Beyond 120 steps the ticks would share pixels and 120 / n would be 0.
    return static_cast<int>(std::min(std::fabs(m) + 2.0, 120.0));
}

void DrawCpPlot(PlotPainter& painter, const CpPlotStrip& tip, const CpPlotStrip& root,
                bool scaled) {
    LabelPlacingPainter placing(painter, PlotRoutine::CpPlot);
    PlotPixels px(placing, kLimit);
    px.SmallFont();
    px.Pen(PlotPen::StockBlack());
    px.Text("cp über Flügeltiefe:", 120, 10);
    px.Origin(160, 110);

    const int n = scaled ? CpPlotScaledSteps(tip, root) : 1;
    const int k = 120 / n;
    const int y0 = scaled ? 60 - k : 0;
    const CpPlotStrip* const strips[2] = {&tip, &root};

    px.Line(-120, y0, 140, y0);
    px.Text("cp", -140, -90);
    px.Line(140, y0, 135, y0 + 5);
    px.Line(140, y0, 135, y0 - 5);
    // The trailing edge's "1" above the chord axis; the axis's caption below it.
    const PlotSize one = px.TextSize("1");
    const PlotRect oneBox{120 - (one.width - 1) / 2, y0 - 5 - kGap - one.height, one.width,
                          one.height};
    const PlotSize captionSize = px.TextSize("x / t_lokal");
    PlotRect caption{116, y0 + 10, captionSize.width, captionSize.height};
    caption.y = std::min(CaptionTop(strips, scaled, n, caption),
                         px.Area().Bottom() - kGap - caption.height);
    px.Text("x / t_lokal", caption.x, caption.y);
    NumbersAlong(px, "%1.0f",
                 {{1.0, static_cast<double>(oneBox.x), static_cast<double>(oneBox.y), 120,
                   static_cast<double>(y0)}},
                 -120, 140, 40);
    px.Line(120, y0 + 5, 120, y0 - 5);

    px.Line(-120, 80, -120, -80);
    px.Line(-120, -80, -115, -75);
    px.Line(-120, -80, -125, -75);
    if (scaled) {
        for (int i = 0; i <= n; ++i) {
            const int y = 60 - (120 * i) / n;
            px.Line(-115, y, -125, y);
            if (i < n) {
                const int yShort = static_cast<int>(y - 60.0 / n);
                px.Line(-118, yShort, -122, yShort);
            }
        }
        // The top and the zero line always; the bottom one (1.00) when the zero line's number
        // leaves it a row: steps of a few pixels put them on each other.
        std::vector<AxisNumber> numbers = {{1.0 - n, -155, -69, -120, -60},
                                           {0.0, -152, 55.0 - k, -120, 60.0 - k}};
        if (k >= px.TextSize("0.00").height + kGap) numbers.push_back({1.0, -152, 55, -120, 60});
        NumbersLeftOf(px, "%1.2f", numbers, -125);
    } else {
        for (int y : {-60, 60, 0}) px.Line(-115, y, -125, y);
        for (int y : {-30, 30}) px.Line(-118, y, -122, y);
        NumbersLeftOf(
            px, "%1.2f",
            {{-1.0, -155, -69, -120, -60}, {1.0, -152, 55, -120, 60}, {0.0, -152, -5, -120, 0}},
            -125);
    }

    // The curves stay between the axes' ends, below the title.
    px.ClipTo(-120, -80, 140, 80);
    Curves(px, tip, scaled, n);
    Curves(px, root, scaled, n);
    px.Unclip();

    // The legend (two lines and names from (20, 51) on) stands below the chord axis. It gives way
    // to the axis and its caption: below an axis that runs through it, or at the top of the plot
    // where there is no room below; left of the caption where a row of it would meet the caption.
    // Where the curves cross it there, it takes the next free place of its list.
    const PlotSize tipName = px.TextSize("cp Randbogen rechts");
    const PlotSize rootName = px.TextSize("cp Wurzel");
    const int h = std::max(tipName.height, rootName.height);
    const int bottom = px.Area().Bottom() - kGap;
    int ly = 0;
    if (y0 + kGap >= 51) ly = y0 + kGap + 1 - 51;
    // Without room below, the top of the plot, where a deep axis's curves have come down from
    // their suction peaks at the leading edge.
    if (68 + ly + h > bottom) ly = -78 - 51;
    int lx = 0;
    for (const PlotRect& other : {caption, oneBox}) {
        lx = std::min({lx, ShiftClearOf(other, 48, rootName.width, 51 + ly, h),
                       ShiftClearOf(other, 48, tipName.width, 68 + ly, h)});
    }
    std::vector<LegendPlace> places = {{20 + lx, 58 + ly, 17}, {20, -71, 17}, {-100, -71, 17}};
    if (ly == 0) places.push_back({-100, 58, 17});
    px.Legend({{root.pen, "cp Wurzel"}, {tip.pen, "cp Randbogen rechts"}}, places);
}

bool NeedsKFactorWarning(double kFactor) { return !(kFactor >= 1.0); }

double ShownInducedDrag(double value) {
    return value < 0.0 ? std::numeric_limits<double>::quiet_NaN() : value;
}

const std::vector<std::string>& KFactorWarningLines() {
    static const std::vector<std::string> lines = {"ACHTUNG: Der k-Faktor ist wegen zu",
                                                   "grober  Diskretisierung sehr ungenau"};
    return lines;
}

void DrawWarningText(PlotPainter& painter, const std::vector<std::string>& lines) {
    LabelPlacingPainter placing(painter, PlotRoutine::WarningText);
    PlotPixels px(placing, kLimit);
    px.Pen(PlotPen::StockRed());
    px.TextColour(PlotColour::Red());
    for (size_t i = 0; i < lines.size(); ++i) px.Text(lines[i], 5, 5 + 17 * static_cast<int>(i));
}

}  // namespace luvo
