#include "common/core/AxisNumberSide.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/core/PlotTextLayout.h"

namespace luvo {

void CurveCollector::Line(int x1, int y1, int x2, int y2) {
    if (!black_ && pen_.colour == PlotColour::Black()) return;
    const CurvePixel from{x1 + ox_, y1 + oy_}, to{x2 + ox_, y2 + oy_};
    if (curves.empty() || curves.back().back().x != from.x || curves.back().back().y != from.y) {
        curves.push_back({from});
    }
    curves.back().push_back(to);
}

namespace {

// Whether a curve passes within `by` pixels of a box.
bool Passes(const std::vector<CurvePixel>& c, const PlotRect& box, int by) {
    const PlotRect r{box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
    for (size_t i = 0; i < c.size(); ++i) {
        const CurvePixel a = c[i], b = c[i + 1 < c.size() ? i + 1 : i];
        const int n = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
        for (int k = 0; k <= n; ++k) {
            const double t = n == 0 ? 0.0 : static_cast<double>(k) / n;
            if (r.Contains({a.x + static_cast<int>(std::lround((b.x - a.x) * t)),
                            a.y + static_cast<int>(std::lround((b.y - a.y) * t)), 1, 1})) {
                return true;
            }
        }
    }
    return false;
}

// What numbers at these boxes do to the curves: whether one passes through a number (within its
// gap, so that it is broken there), and whether such a curve ends or turns within the break.
struct Meeting {
    bool passes = false;
    bool hidesEnd = false;      // or a turn
    bool hidesEndOnly = false;  // an end itself
};

Meeting Meet(const std::vector<PlotRect>& boxes, const CurvePixels& curves) {
    // As the placer breaks a line: one within a text's gap, hidden within its halo.
    const int gap = LabelPlacingPainter::kLineGap, halo = LabelPlacingPainter::kHalo;
    Meeting m;
    for (const PlotRect& b : boxes) {
        for (const std::vector<CurvePixel>& c : curves) {
            if (c.empty() || !Passes(c, b, gap)) continue;
            m.passes = true;
            const PlotRect r{b.x - halo, b.y - halo, b.width + 2 * halo, b.height + 2 * halo};
            for (size_t i = 0; i < c.size() && !m.hidesEndOnly; ++i) {
                if (!r.Contains({c[i].x, c[i].y, 1, 1})) continue;
                if (i == 0 || i + 1 == c.size()) {
                    m.hidesEnd = m.hidesEndOnly = true;
                    continue;
                }
                // A turn: the pieces on either side of the point more than 45 degrees from a
                // straight run (a profile's corner).
                const double ux = c[i - 1].x - c[i].x, uy = c[i - 1].y - c[i].y;
                const double vx = c[i + 1].x - c[i].x, vy = c[i + 1].y - c[i].y;
                const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
                if (lu > 0 && lv > 0 && (ux * vx + uy * vy) / (lu * lv) > -std::cos(M_PI / 4)) {
                    m.hidesEnd = true;
                }
            }
        }
    }
    return m;
}

}  // namespace

bool XNumbersAbove(const std::vector<PlotRect>& below, const std::vector<PlotRect>& above,
                   const CurvePixels& curves) {
    const Meeting b = Meet(below, curves);
    if (!b.passes) return false;
    const Meeting a = Meet(above, curves);
    return !a.passes || (b.hidesEnd && !a.hidesEnd);
}

XNumberRow XNumbersRow(const std::function<std::vector<PlotRect>(bool above, int beyond)>& boxes,
                       const CurvePixels& curves, int most) {
    const bool side = XNumbersAbove(boxes(false, 0), boxes(true, 0), curves);
    if (!Meet(boxes(side, 0), curves).hidesEnd) return {side, 0};
    for (int beyond = 1; beyond <= most; ++beyond) {
        for (const bool above : {side, !side}) {
            if (!Meet(boxes(above, beyond), curves).hidesEnd) return {above, beyond};
        }
    }
    return {side, 0};
}

bool XNumbersHideCurveEnd(const std::vector<PlotRect>& boxes, const CurvePixels& curves) {
    return Meet(boxes, curves).hidesEndOnly;
}

}  // namespace luvo
