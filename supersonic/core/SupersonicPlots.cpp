#include "supersonic/core/SupersonicPlots.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/core/DragSteps.h"
#include "common/core/NumberFit.h"
#include "common/core/PlotTextLayout.h"
#include "supersonic/core/SupersonicSolver.h"

using luvo::PlotPainter;
using luvo::PlotPixels;

namespace {

// Pixel coordinates beyond this never reach the device: a typed 1e400 is no place on a canvas.
constexpr double kPixelLimit = 32767.0;

constexpr luvo::PlotPen Wide(luvo::PlotColour c) { return {c, 2, luvo::PlotPenStyle::Solid}; }

// An axis's letter drawn with the bar over it (a pixel below the text's top, over the small
// letter), which moves with it.
void AxisLetter(PlotPainter& painter, PlotPixels& px, const char* letter, double x, double y) {
    px.Text(letter, x, y);
    if (px.Drawable(x) && px.Drawable(y + 1)) {
        const int bx = static_cast<int>(x);
        const int by = static_cast<int>(y + 1);
        painter.TextLine(bx, by, bx + 5, by);
    }
}

// Where a vertical axis's letter stands: right of the arrow head at the axis's top (x, top),
// clear of it, its middle at the tip's height.
luvo::PlotRect LetterBeside(PlotPixels& px, const char* letter, double axis, double top) {
    const luvo::PlotSize size = px.TextSize(letter);
    return {static_cast<int>(axis) + 9, static_cast<int>(top) - size.height / 2, size.width,
            size.height};
}

// The pixels between a tick's end (3 pixels off its axis) and its number.
constexpr int kTickGap = 3;
constexpr int kTickHalf = 3;

// Axes, ticks, arrow heads and the x letter with its bar, common to both frames; `right` adds the
// second vertical axis at the end of the x axis.
void DrawAxes(PlotPainter& painter, PlotPixels& px, const SupersonicPlotParameters& p, int xTicks,
              bool right) {
    const double top = p.y0 - (p.zs * p.nu + 20);
    const double bottom = p.y0 + p.zs * p.nd + 10;
    const double xr = p.x0 + p.xs * p.nx;
    const double xEnd = xr + 20;
    px.Line(p.x0, top, p.x0, bottom);
    if (right) px.Line(xr, top, xr, bottom);
    px.Line(p.x0 - 3, p.y0, xEnd, p.y0);
    for (int k = 1; k <= xTicks; ++k) {
        px.Line(p.x0 + k * p.xs, p.y0 + 3, p.x0 + k * p.xs, p.y0 - 3);
    }
    px.Line(xEnd, p.y0, xEnd - 6, p.y0 + 6);
    px.Line(xEnd, p.y0, xEnd - 6, p.y0 - 6);
    AxisLetter(painter, px, "x", xr + 25, p.y0 - 7);
    for (int k = -static_cast<int>(p.nd); k <= p.nu; ++k) {
        px.Line(p.x0 - 3, p.y0 - k * p.zs, p.x0 + 3, p.y0 - k * p.zs);
        if (right) px.Line(xr - 3, p.y0 - k * p.zs, xr + 3, p.y0 - k * p.zs);
    }
    px.Line(p.x0, top, p.x0 + 6, top + 6);
    px.Line(p.x0, top, p.x0 - 6, top + 6);
    if (right) {
        px.Line(xr, top, xr + 6, top + 6);
        px.Line(xr, top, xr - 6, top + 6);
    }
}

// The numbers of the x axis at the ticks k = step, 2 step, ... up to `ticks`, centred on their
// ticks under the axis, in one form that fits between neighbours: a row that the placing painter
// moves off the axis as one where a curve comes near.
void XAxisLabels(PlotPixels& px, const SupersonicPlotParameters& p, double step, double ticks,
                 double valuePerTick) {
    std::vector<double> at;
    std::vector<double> values;
    for (double k = step; k <= ticks; k += step) {
        at.push_back(p.x0 + k * p.xs);
        values.push_back(k * valuePerTick);
    }
    const std::vector<std::string> texts = luvo::FitAxisNumbers(
        "%.1f", values, static_cast<int>(step * p.xs) - 4, luvo::PlotTextWidth(px));
    const int near = kTickHalf + 1 + kTickGap;  // from the axis to the number's nearest row
    for (size_t i = 0; i < texts.size(); ++i) {
        const luvo::PlotSize size = px.TextSize(texts[i]);
        px.TickText(texts[i], std::floor(at[i] - size.width / 2.0), p.y0 + near, at[i], p.y0, true);
    }
}

// The numbers of a vertical axis at x = `axis`, on its left (right-aligned) or on its right
// (left-aligned), at the ticks k = 1, 1 + step, ... above and below the x axis, in one form that
// fits the room between the ticks and the canvas's edge. Every number stands at the same distance
// from its axis, so that all read as that axis's.
void AxisLabels(PlotPixels& px, const SupersonicPlotParameters& p, double perTick, double step,
                double axis, bool leftOfAxis) {
    if (!(step >= 1)) step = 1;  // a label step below one would never advance
    std::vector<double> rows;
    std::vector<double> values;
    for (double k = 1; k <= p.nu; k += step) {
        rows.push_back(p.y0 - k * p.zs);
        values.push_back(k * perTick);
    }
    for (double k = 1; k <= p.nd; k += step) {
        rows.push_back(p.y0 + k * p.zs);
        values.push_back(-(k * perTick));
    }
    const luvo::PlotRect inner = luvo::PlotTextLayout::Inner(px.Area());
    const int near = kTickHalf + 1 + kTickGap;  // from the axis to the number's first column
    const int room = leftOfAxis ? static_cast<int>(axis) - near - inner.x
                                : inner.Right() - static_cast<int>(axis) - near;
    const std::vector<std::string> texts =
        luvo::FitAxisNumbers("%.2f", values, room, luvo::PlotTextWidth(px));
    for (size_t i = 0; i < texts.size(); ++i) {
        const luvo::PlotSize size = px.TextSize(texts[i]);
        const double x = leftOfAxis ? axis - near + 1 - size.width : axis + near;
        px.TickText(texts[i], x, rows[i] - size.height / 2, axis, rows[i], false);
    }
}

void Legend(PlotPixels& px, const char* text, double sampleLeft, luvo::PlotColour colour) {
    // A sample 15 pixels long, its text 5 pixels after its end.
    px.Pen(Wide(colour));
    px.Line(sampleLeft, 177, sampleLeft + 15, 177);
    px.LegendText(text, sampleLeft + 20, 170, {static_cast<int>(sampleLeft), 176, 16, 2});
}

void CpLegend(PlotPixels& px) {
    Legend(px, "cp (linearisiert)", 195, kSupersonicBlue);
    Legend(px, "cp (Stoß/Exp.)", 330, kSupersonicGreen);
}

void MarkSupportPoints(PlotPainter& painter, const SupersonicCurve& curve,
                       const SupersonicPlotParameters& p, const SupersonicPickRules& rules) {
    PlotPixels px(painter, kPixelLimit);
    const luvo::PlotRect area = painter.Area();
    for (int i = 0; i < curve.supportCount && i < curve.capacity; ++i) {
        const SupersonicPoint s = SupersonicHandlePlace(curve.supportPoints[i], p, rules, area);
        px.Rectangle(p.x0 - 2 + p.xs * s.x / p.xv, p.y0 - 2 - p.zs * s.z / p.zv, 5, 5);
    }
}

// How far the flow arrow's shaft may rise or fall from the axis: to 4 pixels short of the box of
// the numbers at the first ticks above and below it.
double ArrowReach(PlotPainter& painter, const SupersonicPlotParameters& p) {
    const int h = painter.TextSize("0").height;
    return p.zs - (h - h / 2) - 4;
}

// The curves of a plot stay in the range that its axes show: x from 0 to the last tick, z from
// the lowest to the highest tick; titles, legends and letters lie outside it.
class ClipToPlot {
  public:
    ClipToPlot(PlotPainter& painter, const SupersonicPlotParameters& p)
        : px_(painter, kPixelLimit) {
        px_.ClipTo(p.x0, p.y0 - p.zs * p.nu, p.x0 + p.xs * p.nx, p.y0 + p.zs * p.nd);
    }
    ~ClipToPlot() { px_.Unclip(); }
    ClipToPlot(const ClipToPlot&) = delete;
    ClipToPlot& operator=(const ClipToPlot&) = delete;

  private:
    PlotPixels px_;
};

void Curve(PlotPainter& painter, const SupersonicProfile& profile,
           const std::vector<SupersonicPoint>& points, int count, const SupersonicPlotParameters& p,
           bool mirrored, bool closed) {
    DrawCurve(painter, profile, count, points, p.x0, p.y0, p.xs, p.zs, p.xv, p.zv, mirrored,
              closed);
}

}  // namespace

void DrawPlotFrame(PlotPainter& painter, const SupersonicPlotParameters& p, const char* title,
                   bool cp) {
    PlotPixels px(painter, kPixelLimit);
    px.Text(title, p.x0 + p.xs * p.nx / 2 - 40, 15);
    px.SmallFont();
    DrawAxes(painter, px, p, static_cast<int>(p.nx), false);
    if (p.xl >= 1) XAxisLabels(px, p, p.xl, p.nx, p.xv);
    AxisLabels(px, p, p.zv, p.zl, p.x0, true);
    const double top = p.y0 - (p.zs * p.nu + 20);
    const luvo::PlotRect letter = LetterBeside(px, cp ? "cp" : "z", p.x0, top);
    if (cp) {
        px.Text("cp", letter.x, letter.y);
        CpLegend(px);
    } else {
        AxisLetter(painter, px, "z", letter.x, letter.y);
    }
}

void DrawResultFrame(PlotPainter& painter, const SupersonicPlotParameters& p, double zPerTick,
                     double cpPerTick, double labelStep, const char* title) {
    PlotPixels px(painter, kPixelLimit);
    px.Pen(luvo::PlotPen::StockBlack());
    px.Text(title, p.x0 + p.xs * p.nx / 2 - 50, 15);
    px.SmallFont();
    DrawAxes(painter, px, p, 10, true);
    // One label at the middle of the ten ticks, which stand for the whole chord.
    SupersonicPlotParameters chord = p;
    chord.xs = p.xs * p.nx / 10;
    XAxisLabels(px, chord, 5, 5, 0.1);
    const double xr = p.x0 + p.xs * p.nx;
    AxisLabels(px, p, zPerTick, labelStep, p.x0, true);
    AxisLabels(px, p, cpPerTick, labelStep, xr, false);
    const double top = p.y0 - (p.zs * p.nu + 20);
    const luvo::PlotRect z = LetterBeside(px, "z", p.x0, top);
    AxisLetter(painter, px, "z", z.x, z.y);
    const luvo::PlotRect cp = LetterBeside(px, "cp", xr, top);
    px.Text("cp", cp.x, cp.y);
    Legend(px, "Profil", 80, luvo::PlotColour::Red());
    CpLegend(px);
}

void DrawCurve(PlotPainter& painter, const SupersonicProfile& profile, int count,
               const std::vector<SupersonicPoint>& points, double x0, double y0, double xs,
               double zs, double xv, double zv, bool mirrored, bool closed) {
    if (count > static_cast<int>(points.size())) count = static_cast<int>(points.size());
    if (count < 0) count = 0;
    std::vector<SupersonicPoint> copy(points.begin(), points.begin() + count);
    if (count == profile.part1.supportCount || count == profile.part2.supportCount) {
        SupersonicSolver::SortByX(count, copy);
    }
    PlotPixels px(painter, kPixelLimit);
    for (const double sign : {1.0, -1.0}) {
        if (sign < 0 && !mirrored) break;
        std::vector<SupersonicPoint> path;
        if (closed) path.push_back({0.0, 0.0});
        path.insert(path.end(), copy.begin(), copy.end());
        if (closed) path.push_back({1.0, 0.0});
        for (size_t i = 1; i < path.size(); ++i) {
            px.Line(x0 + xs * path[i - 1].x / xv, y0 - sign * zs * path[i - 1].z / zv,
                    x0 + xs * path[i].x / xv, y0 - sign * zs * path[i].z / zv);
        }
    }
}

void DrawFlowArrow(PlotPainter& painter, double tipX, double tipY, double alphaDegrees,
                   double reach) {
    PlotPixels px(painter, kPixelLimit);
    const double tx = tipX - 5;
    const double ty = tipY;
    const double t = 200 * std::tan(alphaDegrees * SupersonicSolver::kDegToRad);
    const double length = std::sqrt(t * t + 20 * 20);
    const double dx = 500 / length;
    const double dy = -25 * t / length;
    px.Pen(luvo::PlotPen{kSupersonicBlue, 1, luvo::PlotPenStyle::Solid});
    // A steep shaft ends short of the next tick's number rather than in it.
    const double shaft = std::fabs(dy) > reach ? reach / std::fabs(dy) : 1.0;
    px.Line(tx - shaft * dx, ty - shaft * dy, tx, ty);
    const double u = 10 * std::tan((alphaDegrees - 3) * SupersonicSolver::kDegToRad);
    const double norm = std::sqrt(u * u + 1);
    const double a = 10 / norm;
    const double b = -10 * u / norm;
    px.Line(tx - a, ty - b, tx, ty);
    px.Line(tx + a - 0.8 * dx, ty + b - 0.8 * dy, tx, ty);
}

std::vector<SupersonicPoint> SupersonicPressurePoints(const SupersonicProfile& profile, int type) {
    if (type < 0 || type > 5) return {};
    const int count = std::min<int>(profile.pointCount, static_cast<int>(profile.rows.size()));
    std::vector<SupersonicPoint> points(count > 0 ? count : 0);
    for (int i = 0; i < count; ++i) {
        const SupersonicResultRow& r = profile.rows[i];
        const bool linear = type < 3;
        const double upper = linear ? r.cpUpperLinear : r.cpUpperShockExpansion;
        const double lower = linear ? r.cpLowerLinear : r.cpLowerShockExpansion;
        double value = upper;
        if (type % 3 == 1) value = lower;
        if (type % 3 == 2) value = upper - lower;
        points[i] = {linear ? r.xLinear : r.xShockExpansion, value};
    }
    return points;
}

void DrawPressure(PlotPainter& painter, const SupersonicProfile& profile, int type, double x0,
                  double y0, double xs, double zs, double xv, double zv) {
    const std::vector<SupersonicPoint> points = SupersonicPressurePoints(profile, type);
    DrawCurve(painter, profile, static_cast<int>(points.size()), points, x0, y0, xs, zs, xv, zv,
              false, false);
}

double SupersonicFittedStep(double step, double ticksAbove, double ticksBelow, double lowest,
                            double highest) {
    const double fixed = std::fabs(step);
    // What the values reach above and below the axis; a negative step turns the axis round.
    const double up = step >= 0 ? std::fmax(highest, 0.0) : std::fmax(-lowest, 0.0);
    const double down = step >= 0 ? std::fmax(-lowest, 0.0) : std::fmax(highest, 0.0);
    double need = fixed;
    if (ticksAbove > 0) need = std::fmax(need, up / ticksAbove);
    if (ticksBelow > 0) need = std::fmax(need, down / ticksBelow);
    if (!(need > fixed) || !std::isfinite(need)) return step;
    // The next of 1, 2 and 5 times a power of ten, so that the two decimals of the labels name
    // every tick exactly.
    double power = std::pow(10.0, std::floor(std::log10(need)));
    double fitted = power;
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        fitted = m * power;
        if (fitted >= need * (1 - 1e-12)) break;
    }
    if (!std::isfinite(fitted)) fitted = need;  // beyond the largest power of ten
    return step >= 0 ? fitted : -fitted;
}

namespace {

void Pressures(PlotPainter& painter, const SupersonicProfile& profile,
               const SupersonicPressureOptions& options, const SupersonicPlotParameters& p) {
    static constexpr luvo::PlotPenStyle kStyles[3] = {
        luvo::PlotPenStyle::Dot, luvo::PlotPenStyle::ShortDash, luvo::PlotPenStyle::Solid};
    for (int type = 0; type < 6; ++type) {
        if (!options.show[type]) continue;
        painter.SetPen(
            luvo::PlotPen{type < 3 ? kSupersonicBlue : kSupersonicGreen, 1, kStyles[type % 3]});
        DrawPressure(painter, profile, type, p.x0, p.y0, p.xs, p.zs, p.xv, p.zv);
    }
}

// The lowest and highest finite value of the curves' points, each at least as far as 0.
void Extent(const std::vector<SupersonicPoint>& points, double& lowest, double& highest) {
    for (const SupersonicPoint& q : points) {
        if (!std::isfinite(q.z)) continue;
        lowest = std::fmin(lowest, q.z);
        highest = std::fmax(highest, q.z);
    }
}

}  // namespace

void PaintCamberCanvas(PlotPainter& painter, const SupersonicProfile& profile,
                       double alphaDegrees) {
    PaintCamberCanvas(painter, profile, alphaDegrees,
                      SupersonicEditPlotFor(SupersonicEditPlot::Camber, profile));
}

void PaintCamberCanvas(PlotPainter& device, const SupersonicProfile& profile, double alphaDegrees,
                       const SupersonicPlotParameters& p) {
    luvo::LabelPlacingPainter painter(device, luvo::PlotRoutine::SupersonicCamber);
    const auto curve = [&](PlotPainter& to) {
        Curve(to, profile, profile.part1.points, profile.part1.pointCount, p, false, false);
    };
    painter.SetOrigin(0, 0);
    DrawPlotFrame(painter, p, "Skelettlinie", false);
    DrawFlowArrow(painter, p.x0, p.y0, alphaDegrees, ArrowReach(painter, p));
    painter.SetPen(luvo::PlotPen::StockRed());
    if (!profile.part1.coefficientMode) {
        MarkSupportPoints(painter, profile.part1, p,
                          SupersonicEditPickFor(SupersonicEditPlot::Camber, p));
    }
    const ClipToPlot clip(painter, p);
    curve(painter);
}

void PaintThicknessCanvas(PlotPainter& painter, const SupersonicProfile& profile) {
    PaintThicknessCanvas(painter, profile,
                         SupersonicEditPlotFor(SupersonicEditPlot::Thickness, profile));
}

void PaintThicknessCanvas(PlotPainter& device, const SupersonicProfile& profile,
                          const SupersonicPlotParameters& p) {
    luvo::LabelPlacingPainter painter(device, luvo::PlotRoutine::SupersonicThickness);
    const SupersonicCurve& part = profile.part2;
    const auto curve = [&](PlotPainter& to) {
        if (part.curved) {
            Curve(to, profile, part.points, part.pointCount, p, true, true);
        } else {
            Curve(to, profile, part.supportPoints, part.supportCount, p, true, true);
        }
    };
    painter.SetOrigin(0, 0);
    DrawPlotFrame(painter, p, "Tropfenform", false);
    painter.SetPen(luvo::PlotPen::StockRed());
    MarkSupportPoints(painter, part, p, SupersonicEditPickFor(SupersonicEditPlot::Thickness, p));
    const ClipToPlot clip(painter, p);
    curve(painter);
}

namespace {

// The cp per tick of a pressure axis with the ticks of `p`: the fixed step unless a curve that
// the options show reaches beyond the outermost tick.
double PressureStep(const SupersonicProfile& profile, const SupersonicPressureOptions& options,
                    double step, const SupersonicPlotParameters& p) {
    double lowest = 0.0;
    double highest = 0.0;
    for (int type = 0; type < 6; ++type) {
        if (options.show[type]) Extent(SupersonicPressurePoints(profile, type), lowest, highest);
    }
    return SupersonicFittedStep(step, p.nu, p.nd, lowest, highest);
}

}  // namespace

void PaintResultCanvas(PlotPainter& device, const SupersonicProfile& profile, bool showParts,
                       const SupersonicPressureOptions& options) {
    luvo::LabelPlacingPainter painter(device, luvo::PlotRoutine::SupersonicResult);
    SupersonicPlotParameters p = kSupersonicResultPlot;
    double lowest = 0.0;
    double highest = 0.0;
    if (showParts) {
        Extent(profile.upper, lowest, highest);
        Extent(profile.lower, lowest, highest);
    }
    p.zv = SupersonicFittedStep(p.zv, p.nu, p.nd, lowest, highest);
    SupersonicPlotParameters cp = p;
    cp.xv = 0.1;
    cp.zv = PressureStep(profile, options, kSupersonicResultCpPerTick, p);
    const auto curves = [&](PlotPainter& to) {
        to.SetPen(luvo::PlotPen::StockRed());
        if (showParts) {
            Curve(to, profile, profile.upper, static_cast<int>(profile.upper.size()), p, false,
                  false);
            Curve(to, profile, profile.lower, static_cast<int>(profile.lower.size()), p, false,
                  false);
        }
        Pressures(to, profile, options, cp);
    };
    painter.SetOrigin(0, 0);
    DrawResultFrame(painter, p, p.zv, cp.zv, 2, "Profil / cp Verlauf");
    const ClipToPlot clip(painter, p);
    curves(painter);
}

void PaintContourCanvas(PlotPainter& painter, const SupersonicProfile& profile,
                        double alphaDegrees) {
    PaintContourCanvas(painter, profile, alphaDegrees,
                       SupersonicEditPlotFor(SupersonicEditPlot::Contour, profile));
}

void PaintContourCanvas(PlotPainter& device, const SupersonicProfile& profile, double alphaDegrees,
                        const SupersonicPlotParameters& p) {
    luvo::LabelPlacingPainter painter(device, luvo::PlotRoutine::SupersonicContour);
    const auto curves = [&](PlotPainter& to) {
        for (const SupersonicCurve* side : {&profile.part1, &profile.part2}) {
            if (side->curved) {
                Curve(to, profile, side->points, side->pointCount, p, false, false);
            } else {
                Curve(to, profile, side->supportPoints, side->supportCount, p, false, true);
            }
        }
    };
    painter.SetOrigin(0, 0);
    DrawPlotFrame(painter, p, "Profilkontur", false);
    DrawFlowArrow(painter, p.x0, p.y0, alphaDegrees, ArrowReach(painter, p));
    painter.SetPen(luvo::PlotPen::StockRed());
    const SupersonicPickRules pick = SupersonicEditPickFor(SupersonicEditPlot::Contour, p);
    MarkSupportPoints(painter, profile.part1, p, pick);
    MarkSupportPoints(painter, profile.part2, p, pick);
    const ClipToPlot clip(painter, p);
    curves(painter);
}

void PaintPressureCanvas(PlotPainter& device, const SupersonicProfile& profile,
                         const SupersonicPressureOptions& options) {
    luvo::LabelPlacingPainter painter(device, luvo::PlotRoutine::SupersonicPressure);
    SupersonicPlotParameters p = kSupersonicPressurePlot;
    p.zv = PressureStep(profile, options, p.zv, p);
    const auto curves = [&](PlotPainter& to) { Pressures(to, profile, options, p); };
    painter.SetOrigin(0, 0);
    DrawPlotFrame(painter, p, "cp Verlauf", true);
    const ClipToPlot clip(painter, p);
    curves(painter);
}

SupersonicHeights SupersonicShownHeights(const SupersonicPlotParameters& p) {
    const double a = -p.nd * p.zv;
    const double b = p.nu * p.zv;
    return {std::fmin(a, b), std::fmax(a, b)};
}

SupersonicHeights SupersonicDrawnHeights(const SupersonicCurve& part, bool mirrored) {
    constexpr double kFar = std::numeric_limits<double>::infinity();
    SupersonicHeights h{0.0, 0.0};
    auto take = [&](double z) {
        if (!std::isfinite(z)) {
            h = {-kFar, kFar};
            return;
        }
        h.low = std::fmin(h.low, mirrored ? -std::fabs(z) : z);
        h.high = std::fmax(h.high, mirrored ? std::fabs(z) : z);
    };
    if (!part.coefficientMode) {
        const int handles = std::min<int>(part.supportCount, part.supportPoints.size());
        for (int i = 0; i < handles; ++i) take(part.supportPoints[i].z);
    }
    // Straight lines reach no further than their ends: the handles and the chord's ends.
    if (part.curved || part.coefficientMode) {
        const int count = std::min<int>(part.pointCount, part.points.size());
        for (int i = 0; i < count; ++i) take(part.points[i].z);
    }
    return h;
}

namespace {

// Whether a plot showing `shown` holds what it draws, `drawn`, with `hair` (a share of the shown
// range) to spare beyond either edge.
bool Holds(SupersonicHeights drawn, SupersonicHeights shown, double hair) {
    const double spare = hair * (shown.high - shown.low);
    return drawn.low >= shown.low - spare && drawn.high <= shown.high + spare;
}

// A curve that a drag stopped at the edge may lie this share of the range beyond it once a
// configuration's eight decimals have rounded its points: it still counts as held.
constexpr double kEdgeHair = 1e-6;

struct EditPlot {
    const SupersonicPlotParameters& plot;
    const SupersonicPickRules& pick;
};

EditPlot FixedEditPlot(SupersonicEditPlot which) {
    switch (which) {
        case SupersonicEditPlot::Camber:
            return {kSupersonicCamberPlot, kSupersonicCamberPick};
        case SupersonicEditPlot::Thickness:
            return {kSupersonicThicknessPlot, kSupersonicThicknessPick};
        case SupersonicEditPlot::Contour:
            break;
    }
    return {kSupersonicContourPlot, kSupersonicContourPick};
}

}  // namespace

SupersonicPlotParameters SupersonicEditPlotFor(SupersonicEditPlot which,
                                               const SupersonicProfile& profile) {
    SupersonicPlotParameters p = FixedEditPlot(which).plot;
    SupersonicHeights drawn{0.0, 0.0};
    switch (which) {
        case SupersonicEditPlot::Camber:
            drawn = SupersonicDrawnHeights(profile.part1, false);
            break;
        case SupersonicEditPlot::Thickness:
            drawn = SupersonicDrawnHeights(profile.part2, true);
            break;
        case SupersonicEditPlot::Contour: {
            const SupersonicHeights upper = SupersonicDrawnHeights(profile.part1, false);
            const SupersonicHeights lower = SupersonicDrawnHeights(profile.part2, false);
            drawn = {std::fmin(upper.low, lower.low), std::fmax(upper.high, lower.high)};
            break;
        }
    }
    if (Holds(drawn, SupersonicShownHeights(p), kEdgeHair)) return p;
    p.zv = SupersonicFittedStep(p.zv, p.nu, p.nd, drawn.low, drawn.high);
    return p;
}

SupersonicPickRules SupersonicEditPickFor(SupersonicEditPlot which,
                                          const SupersonicPlotParameters& p) {
    const EditPlot fixed = FixedEditPlot(which);
    SupersonicPickRules rules = fixed.pick;
    if (p.zv == fixed.plot.zv) return rules;
    const double scale = p.zv / fixed.plot.zv;
    rules.zLow *= scale;
    rules.zHigh *= scale;
    rules.toleranceZ *= scale;
    return rules;
}

SupersonicPoint SupersonicDragPlace(const SupersonicCurve& part, int slot, SupersonicPoint pointer,
                                    bool thickness, SupersonicHeights shown) {
    double x = pointer.x;
    double z = pointer.z;
    if (!(x >= 0.0)) x = thickness ? 0.001 : 0.0;
    if (x > 1.0) x = 1.0;
    if (thickness && z < 0.0) z = 0.0;
    z = std::fmin(std::fmax(z, shown.low), shown.high);
    if (slot < 0 || slot >= static_cast<int>(part.supportPoints.size())) return {x, z};
    SupersonicCurve moved = part;
    auto drawnWith = [&](double px, double pz) {
        moved.supportPoints[slot] = {px, pz};
        if (moved.curved) SupersonicCurveBuilder::BuildPoints(moved);
        return SupersonicDrawnHeights(moved, thickness);
    };
    // The place found lies strictly inside, so that the plot keeps its scale after the drag.
    auto keeps = [&](double px, double pz) { return Holds(drawnWith(px, pz), shown, 0.0); };
    const SupersonicPoint from = part.supportPoints[slot];
    if (!Holds(drawnWith(from.x, from.z), shown, kEdgeHair)) return {x, z};
    const luvo::DragPlace place = luvo::KeptDragPlace({from.x, from.z}, {x, z}, keeps);
    return {place.x, place.v};
}

SupersonicPoint SupersonicHandlePlace(const SupersonicPoint& point,
                                      const SupersonicPlotParameters& p,
                                      const SupersonicPickRules& rules,
                                      const luvo::PlotRect& area) {
    // The values half a pixel inside the outermost centres of a 5 x 5 handle that still lies
    // whole in the area, so that the truncation to pixels keeps it there.
    const double perPixelX = p.xv / p.xs;
    const double perPixelZ = p.zv / p.zs;
    const double xLeft = (area.x + 2.5 - p.x0) * perPixelX;
    const double xRight = (area.Right() - 2.5 - p.x0) * perPixelX;
    const double zTop = (p.y0 - (area.y + 2.5)) * perPixelZ;
    const double zBottom = (p.y0 - (area.Bottom() - 2.5)) * perPixelZ;
    auto limit = [](double v, double low, double high) {
        if (!(v >= low)) v = low;  // also a value that is no number
        if (v > high) v = high;
        return v;
    };
    // Within the heights the plot shows, where its curve is drawn, too.
    const SupersonicHeights shown = SupersonicShownHeights(p);
    const double low = std::max({rules.zLow, shown.low, std::fmin(zBottom, zTop)});
    const double high = std::min({rules.zHigh, shown.high, zTop});
    return {limit(point.x, std::fmax(0.0, std::fmin(xLeft, xRight)), std::fmin(1.0, xRight)),
            limit(point.z, low, high)};
}

int PickSupportPoint(const SupersonicCurve& curve, double x, double z,
                     const SupersonicPlotParameters& p, const SupersonicPickRules& rules,
                     const luvo::PlotRect& area) {
    for (int i = 0; i < curve.supportCount && i < curve.capacity; ++i) {
        const SupersonicPoint s = SupersonicHandlePlace(curve.supportPoints[i], p, rules, area);
        if (s.x - rules.toleranceX <= x && x <= s.x + rules.toleranceX &&
            s.z - rules.toleranceZ <= z && z <= s.z + rules.toleranceZ) {
            return i;
        }
    }
    return -1;
}
