#include "common/core/TwistPlotLabels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "common/core/NumberFit.h"
#include "common/core/NumberText.h"

namespace luvo {

namespace {

// The pixels a text keeps from the canvas's edge and from any line.
constexpr int kGap = 2;

}  // namespace

double TwistPlotStep(double deltaB, double deltaC, double deltaD) {
    static const double kSteps[] = {1, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 12, 15, 20};
    double high = 0.0;
    double low = 0.0;
    for (double d : {deltaB, deltaC, deltaD}) {
        if (!std::isfinite(d)) continue;
        high = std::max(high, d);
        low = std::min(low, d);
    }
    const double up = -kTwistPlotTop / 20.0;
    const double down = kTwistPlotBottom / 20.0;
    for (double step : kSteps) {
        if (high <= up * step && low >= -down * step) return step;
    }
    return kSteps[std::size(kSteps) - 1];
}

double HeldTwistPlotStep(double held, double deltaB, double deltaC, double deltaD) {
    return std::isfinite(held) && held > 0.0 ? held : TwistPlotStep(deltaB, deltaC, deltaD);
}

double TwistHandleRow(double relativeAngle, double step) {
    const double row = -20.0 * relativeAngle / step;
    if (std::isnan(row)) return row;
    return std::fmin(std::fmax(row, kTwistPlotTop), kTwistPlotBottom);
}

void DrawTwistAngleLabels(PlotPixels& p, double alphaA, double step) {
    std::vector<double> relative, absolute;
    for (int k = 0; k < 6; ++k) {
        relative.push_back((3 - k) * step);
        absolute.push_back(alphaA + (3 - k) * step);
    }
    const PlotRect area = p.Area();
    const TextWidth width = PlotTextWidth(p);
    // The left numbers end 2 pixels before the ticks (x = -3) and the arrow head (x = -5, its
    // smoothed edge at -6).
    const int leftEnd = -8;
    const std::vector<std::string> left =
        FitAxisNumbers("%2.1f", relative, leftEnd - (area.x + kGap), width);
    const std::vector<std::string> right =
        FitAxisNumbers("%2.1f", absolute, area.Right() - kGap - 209, width);
    for (int k = 0; k < 6; ++k) {
        const double row = -60.0 + 20.0 * k;
        const double y = row - (p.TextSize(left[k]).height + 1) / 2;
        p.TickText(left[k], leftEnd - p.TextSize(left[k]).width, y, 0, row, false);
        p.TickText(right[k], 209, row - (p.TextSize(right[k]).height + 1) / 2, 200, row, false);
    }
}

void DrawSectionLetters(PlotPixels& p, const SectionLetters& l) {
    // Each letter asks for its place above its handle (below it where the plot wants that),
    // beside the axis at the root and the tip; the placing painter moves it around its handle
    // where that place is taken.
    static const char* const kLetters[4] = {" A ", " B ", " C ", " D "};
    for (int k = 0; k <= l.shown; ++k) {
        const PlotRect& handle = l.handles[k];
        const TwistPoint& at = l.points[k];
        if (!p.Drawable(at.x) || !p.Drawable(at.y)) continue;
        const PlotSize size = p.TextSize(kLetters[k]);
        const double cx = handle.x + handle.width / 2.0;
        double x = cx - size.width / 2.0;
        if (k == 0) x = handle.Right() + 3;
        if (k > 0 && l.tipBeside && at.x >= 190.0) x = handle.x - 3 - size.width;
        if (l.together && (k == 1 || k == 2)) {
            x = k == 1 ? handle.x - 3 - size.width : handle.Right() + 3;
        }
        // On the side the line leaves free: under a handle that the line reaches from above.
        const TwistPoint& from = l.points[k > 0 ? k - 1 : std::min(1, l.shown)];
        const bool lineAbove = k > 0 ? from.y < at.y : false;
        const double above = handle.y - 3 - size.height;
        const double y = l.below || lineAbove || above < l.ceiling ? handle.Bottom() + 3 : above;
        p.HandleText(kLetters[k], x, y, handle);
    }
}

void DrawTwistSectionHandles(PlotPixels& p, double f1, double f2, double f3,
                             const std::array<double, 3>& rows, double ceiling) {
    const double x[3] = {200.0 * f1, 200.0 * (f1 + f2), 200.0};
    const double columns[3] = {x[0] - 2, x[1] - 2, 198};  // D always stands at the tip
    for (int k = 0; k < 3; ++k) p.Handle(columns[k], rows[k] - 2);
    p.SmallFont();
    SectionLetters letters;
    letters.handles[0] = {-2, -2, 4, 4};
    for (int k = 0; k < 3; ++k) {
        letters.points[k + 1] = {x[k], rows[k]};
        if (p.Drawable(columns[k]) && p.Drawable(rows[k])) {
            letters.handles[k + 1] = {static_cast<int>(columns[k]), static_cast<int>(rows[k] - 2),
                                      4, 4};
        }
    }
    letters.shown = f1 == 1.0 ? 1 : f2 != 0.0 && f3 == 0.0 ? 2 : 3;
    letters.together = f2 == 0.0 && f1 != 1.0;
    letters.ceiling = ceiling;
    DrawSectionLetters(p, letters);
}

}  // namespace luvo
