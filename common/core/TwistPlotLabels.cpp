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

namespace {

struct SpanLabel {
    std::string text;
    PlotRect box;
};

// b/4 and b/2 below the ticks' ends (y = 3); b/2 ends 2 pixels before the right axis.
std::array<SpanLabel, 2> TwistSpanLabels(PlotPixels& p, double span) {
    const std::string quarter = FormatResult("%2.1f", span * 0.25);
    const std::string half = FormatResult("%2.1f", span * 0.5);
    const int y = 3 + 1 + kGap;
    const PlotSize q = p.TextSize(quarter), h = p.TextSize(half);
    return {SpanLabel{quarter, {100 - q.width / 2, y, q.width, q.height}},
            SpanLabel{half, {200 - 1 - kGap - h.width, y, h.width, h.height}}};
}

}  // namespace

void DrawTwistSpanLabels(PlotPixels& p, double span) {
    const std::array<SpanLabel, 2> labels = TwistSpanLabels(p, span);
    p.TickText(labels[0].text, labels[0].box.x, labels[0].box.y, 100, 0, true);
    p.TickText(labels[1].text, labels[1].box.x, labels[1].box.y, 200, 0, true);
}

std::vector<PlotRect> TwistSpanLabelBoxes(PlotPixels& p, double span) {
    std::vector<PlotRect> out;
    for (const SpanLabel& l : TwistSpanLabels(p, span)) out.push_back(l.box);
    return out;
}

PlotRect DrawTwistHandleLetter(PlotPixels& p, const std::string& letter, const PlotRect& handle,
                               TwistLetterColumn column, TwistPoint left, TwistPoint right,
                               double ceiling, bool below, const std::vector<PlotRect>& avoid) {
    const PlotSize size = p.TextSize(letter);
    const double cx = handle.x + handle.width / 2.0, cy = handle.y + handle.height / 2.0;
    double x = cx - size.width / 2;
    if (column == TwistLetterColumn::RightOfLeftAxis) x = 5 + 1 + kGap;  // ticks, arrow head
    if (column == TwistLetterColumn::LeftOfRightAxis) x = 197 - 1 - kGap - size.width;
    if (column == TwistLetterColumn::LeftOfHandle) x = handle.x - 1 - kGap - size.width;
    if (column == TwistLetterColumn::RightOfHandle) x = handle.Right() + 1 + kGap;
    // The line's rows over the letter's columns widened by the gap: it is straight on either side
    // of the handle's centre, so its extremes lie at the ends and at the centre.
    const double x0 = x - kGap - 1, x1 = x + size.width + kGap + 1;
    auto rowAt = [&](double at) {
        const TwistPoint& end = at < cx ? left : right;
        if (!(std::fabs(end.x - cx) > 0.0)) return cy;
        const double t = std::fmin(1.0, (at - cx) / (end.x - cx));
        return cy + (end.y - cy) * std::fmax(0.0, t);
    };
    double high = std::fmin(rowAt(x0), rowAt(x1)), low = std::fmax(rowAt(x0), rowAt(x1));
    if (x0 < cx && cx < x1) {
        high = std::fmin(high, cy);
        low = std::fmax(low, cy);
    }
    // Above: its bottom a gap above the handle and above the span axis's ticks (3 pixels either
    // side of it) where the handle stands on the axis; below likewise. Where the line or the span
    // axis with its ticks runs through that place, the letter stands further off, by up to its
    // own height, at the first row where it keeps a gap (and a pixel for the line's rounding)
    // from both.
    const double h = size.height;
    auto clear = [&](double top) {
        const double from = top - kGap - 1, to = top + h + kGap + 1;  // rows it keeps free
        const bool line = to <= high || from >= low + 1;
        const bool axis = to <= -3 || from >= 4 || x1 < -3 || x0 > 200;
        const PlotRect kept{static_cast<int>(x0), static_cast<int>(from),
                            static_cast<int>(x1 - x0) + 1, static_cast<int>(to - from)};
        for (const PlotRect& r : avoid) {
            if (r.Intersects(kept)) return false;
        }
        return line && axis;
    };
    const double nearAbove = handle.y - 3 - h;
    const double nearBelow = handle.y + handle.height + 4;
    double aboveY = nearAbove, belowY = nearBelow;
    // Never further than its own height from the handle.
    while (!clear(aboveY) && aboveY > handle.y - 2 * h) aboveY -= 1;
    while (!clear(belowY) && belowY < handle.Bottom() + h) belowY += 1;
    const bool aboveFree = clear(aboveY) && aboveY >= ceiling;
    const bool belowFree = clear(belowY);
    double y;
    if (below && belowFree) {
        y = belowY;
    } else if (aboveFree) {
        y = aboveY;
    } else if (belowFree) {
        y = belowY;
    } else if (nearAbove >= ceiling && cy - high < low - cy) {
        y = nearAbove;  // the line reaches less far above the handle than below it
    } else {
        y = nearBelow;
    }
    p.HandleText(letter, x, y, handle);
    return {static_cast<int>(x), static_cast<int>(y), size.width, size.height};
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

}  // namespace luvo
