#include "common/core/LiftingLinePlots.h"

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
// Far outside any canvas, still well inside the range of an int.
constexpr double kFarAway = 1.0e6;
// Where the right axis's numbers of a twist plot start, 2 pixels clear of its arrow head.
constexpr int kRightNumbers = 209;

// The plot's origin, and the window's title kept clear of the texts placed.
void PlaceOrigin(LabelPlacingPainter& placing, PlotPixels& p, const TwistPlotLayout& layout) {
    p.Origin(layout.originX, layout.originY);
    placing.KeepTitle(layout.title);
}

void UpAxis(PlotPixels& p, double x, double top, double bottom) {
    p.Line(x, top, x, bottom);
    p.Line(x, top, x - 5, top + 5);
    p.Line(x, top, x + 5, top + 5);
}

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

double TwistAngleAtRow(int y, double step) {
    // The axis itself (y = 0) gives 0.
    return static_cast<double>(y) * -0.05 * step;
}

namespace {

// The angles of B, C and D relative to the root as the plot draws them: about the root angle, or
// as they are without one (a design that finds no wing).
std::array<double, 3> DrawnAngles(const TwistHandles& h) {
    const double root = std::isfinite(h.rootAngle) ? h.rootAngle : 0.0;
    return {root + h.deltaB - root, root + h.deltaC - root, root + h.deltaD - root};
}

// How far from a mark's centre a press still picks it: the mark's half size and two pixels.
constexpr double kMarkPickReach = 4.0;

}  // namespace

TwistHandleCentres TwistHandleCentresOf(const TwistHandles& h, double step) {
    const double f1 = h.s1 * 0.01;
    const double f2 = f1 + h.s2 * 0.01;
    const double f3 = f2 + h.s3 * 0.01;
    const std::array<double, 3> d = DrawnAngles(h);
    const double perTick = HeldScaleOr(step, TwistPlotStep(d[0], d[1], d[2]));
    return {{200.0 * f1, 200.0 * f2, 200.0 * f3},
            {TwistHandleRow(d[0], perTick), TwistHandleRow(d[1], perTick),
             TwistHandleRow(d[2], perTick)}};
}

DragHandles PickTwistHandles(const TwistHandles& h, double step, int x, int y) {
    const TwistHandleCentres c = TwistHandleCentresOf(h, step);
    const bool inRows = kTwistPlotTop <= y && y <= kTwistPlotBottom;
    DragHandles picked = 0;
    for (int k = 0; k < 3; ++k) {
        const bool inColumn = c.x[k] - 2.0 <= x && x <= c.x[k] + 2.0;
        if (inColumn && (inRows || std::fabs(y - c.y[k]) <= kMarkPickReach)) {
            picked |= DragHandle(k);
        }
    }
    return picked;
}

std::vector<TwistMove> TwistDragMoves(const TwistHandles& h, DragHandles held, int y, double step) {
    const TwistHandleCentres c = TwistHandleCentresOf(h, step);
    y = std::clamp(y, kTwistPlotTop, kTwistPlotBottom);
    const std::string text = FormatShown("%2.2f", TwistAngleAtRow(y, step));
    std::vector<TwistMove> moves;
    for (int k = 0; k < 3; ++k) {
        if ((held & DragHandle(k)) == 0) continue;
        // The handle of D always stands at the tip, whatever the lengths add up to.
        const int markX = k == 2 ? 198 : static_cast<int>(c.x[k] - 2.0);
        moves.push_back({k, text, markX, y - 2});
    }
    return moves;
}

void PaintLiftingLineTwist(PlotPainter& painter, const TwistPlotLayout& layout,
                           const TwistLine& line, double step) {
    LabelPlacingPainter placing(painter, layout.plot);
    PlotPixels p(placing, kFarAway);
    const double perTick = HeldScaleOr(step, TwistPlotStep(line.deltaB, line.deltaC, line.deltaD));
    PlaceOrigin(placing, p, layout);
    p.Pen(PlotPen::Axis());
    UpAxis(p, 0, -70, 45);
    UpAxis(p, 200, -70, 45);
    p.Line(-3, 0, 200, 0);
    // A tick at each number of both axes, down to the -2 ticks a drag reaches.
    for (int h = -60; h <= 40; h += 20) p.Line(-3, h, 3, h);
    for (int h = -60; h <= 40; h += 20) p.Line(197, h, 203, h);
    for (int x = 50; x <= 200; x += 50) p.Line(x, -3, x, 3);

    p.SmallFont();
    // Where the tick numbers crowd each other, the ones drawn first keep their places.
    if (layout.spanLabelsFirst) DrawSpanLabels(p, line.span, 0, 100, 200);
    // The captions at the canvas's top, clear of the window's title below them.
    const double captionTop = layout.captionTop - layout.originY;
    DrawTwistCaptions(p, layout.captionX, captionTop, captionTop);
    // Left axis: angles relative to the root; right axis: the absolute angles.
    DrawTwistAngleLabels(p, line.rootAngle, perTick);
    if (!layout.spanLabelsFirst) DrawSpanLabels(p, line.span, 0, 100, 200);

    // 20 pixels per step relative to the root, upwards, through the handles: an angle beyond the
    // drawn rows (a drag's held step) ends the line at its handle on their edge.
    const double yB = TwistHandleRow(line.deltaB, perTick);
    const double yC = TwistHandleRow(line.deltaC, perTick);
    const double yD = TwistHandleRow(line.deltaD, perTick);
    p.Pen(PlotPen::Blue());
    p.Line(0, 0, 200.0 * line.f1, yB);
    p.Line(200.0 * line.f1, yB, 200.0 * (line.f1 + line.f2), yC);
    p.Line(200.0 * (line.f1 + line.f2), yC, 200, yD);
}

std::array<PlotRect, 4> PaintLiftingLineTwistHandles(PlotPainter& painter,
                                                     const TwistPlotLayout& layout,
                                                     const TwistHandles& h, double step) {
    LabelPlacingPainter placing(painter, layout.handles);
    PlotPixels p(placing, kFarAway);
    PlaceOrigin(placing, p, layout);
    const double f1 = h.s1 * 0.01;
    const double f2 = h.s2 * 0.01;
    const double f3 = h.s3 * 0.01;
    // A held step may leave an angle beyond the drawn rows: its handle stands at their edge,
    // where it can still be picked, and the line ends there.
    const TwistHandleCentres centres = TwistHandleCentresOf(h, step);
    const double* const rows = centres.y;
    const double x[3] = {200.0 * f1, 200.0 * (f1 + f2), 200.0};
    const double columns[3] = {x[0] - 2, x[1] - 2, 198};  // D always stands at the tip

    p.Pen(PlotPen::Blue());
    std::array<PlotRect, 4> boxes{};
    if (layout.rootHandle) boxes[0] = DrawHandle(p, -2, -2);
    for (int k = 0; k < 3; ++k) boxes[k + 1] = DrawHandle(p, columns[k], rows[k] - 2);
    p.SmallFont();
    SectionLetters letters;
    letters.handles[0] = {-2, -2, 4, 4};  // the root's box, or the spot A labels
    letters.rootHandle = layout.rootHandle;
    for (int k = 0; k < 3; ++k) {
        letters.points[k + 1] = {x[k], rows[k]};
        letters.handles[k + 1] = boxes[k + 1];
    }
    letters.shown = f1 == 1.0 ? 1 : f2 != 0.0 && f3 == 0.0 ? 2 : 3;
    letters.together = f2 == 0.0 && f1 != 1.0;
    DrawSectionLetters(p, letters);
    return boxes;
}

void DrawTwistCaptions(PlotPixels& p, double leftX, double leftTop, double rightTop) {
    p.Text("alfa", leftX, leftTop);
    p.TextOver("rel              g_y          g_y=0", leftX + 18, leftTop + 3);
    p.TextOver("[\xc2\xb0] = alfa       - alfa", leftX + 32, leftTop);
    p.Text("alfa", 188, rightTop);
    p.TextOver("g", 206, rightTop + 3);
    p.TextOver("[\xc2\xb0]", 213, rightTop);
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
        FitAxisNumbers("%2.1f", absolute, area.Right() - kGap - kRightNumbers, width);
    for (int k = 0; k < 6; ++k) {
        const double row = -60.0 + 20.0 * k;
        const double y = row - (p.TextSize(left[k]).height + 1) / 2;
        p.TickText(left[k], leftEnd - p.TextSize(left[k]).width, y, 0, row, false);
        p.TickText(right[k], kRightNumbers, row - (p.TextSize(right[k]).height + 1) / 2, 200, row,
                   false);
    }
}

PlotRect DrawHandle(PlotPixels& p, double x, double y) {
    if (!p.Drawable(x) || !p.Drawable(y)) return {};
    p.Handle(x, y);
    return {static_cast<int>(x), static_cast<int>(y), 4, 4};
}

void DrawSectionLetters(PlotPixels& p, const SectionLetters& l) {
    // Each letter asks for its place above its handle, or under it where the line reaches the
    // handle from above; A right of the root, a letter at the tip left of its handle, B and C in
    // one column left and right of it. The placing painter moves it around its handle where
    // that place is taken, and leaves it out where no place is free.
    static const char* const kLetters[4] = {" A ", " B ", " C ", " D "};
    // A letter's distance from its handle: that of the nearest places the painter moves it to.
    constexpr int kApart = 4;
    for (int k = 0; k <= l.shown; ++k) {
        const PlotRect& handle = l.handles[k];
        const TwistPoint& at = l.points[k];
        if (!p.Drawable(at.x) || !p.Drawable(at.y)) continue;
        const PlotSize size = p.TextSize(kLetters[k]);
        double x = handle.x + handle.width / 2.0 - size.width / 2.0;
        if (k == 0) x = handle.Right() + kApart;
        if (k > 0 && l.tipBeside && at.x >= 190.0) x = handle.x - kApart - size.width;
        if (l.together && (k == 1 || k == 2)) {
            x = k == 1 ? handle.x - kApart - size.width : handle.Right() + kApart;
        }
        const TwistPoint& from = l.points[k > 0 ? k - 1 : std::min(1, l.shown)];
        const bool under = l.below || (k > 0 && from.y < at.y);
        const double y = under ? handle.Bottom() + kApart : handle.y - kApart - size.height;
        if (k == 0 && !l.rootHandle) {
            // A labels a point: then the other side of the edge, and left of the point.
            const int h = size.height, w = size.width;
            p.BesideText(
                kLetters[k], x, y, handle,
                {{static_cast<int>(x), under ? handle.y - kApart - h : handle.Bottom() + kApart},
                 {handle.x - kApart - w, handle.y + handle.height / 2 - h / 2}});
        } else {
            p.HandleText(kLetters[k], x, y, handle);
        }
    }
}

}  // namespace luvo
