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

// Whether a curve passes within `by` pixels of a box, or (`endsOnly`) ends there.
bool CurvesMeet(const CurvePixels& curves, const PlotRect& box, int by, bool endsOnly) {
    const PlotRect r{box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
    auto in = [&](int x, int y) { return r.Contains({x, y, 1, 1}); };
    for (const std::vector<CurvePixel>& c : curves) {
        if (c.empty()) continue;
        if (endsOnly) {
            if (in(c.front().x, c.front().y) || in(c.back().x, c.back().y)) return true;
            continue;
        }
        for (size_t i = 0; i < c.size(); ++i) {
            const CurvePixel a = c[i], b = c[i + 1 < c.size() ? i + 1 : i];
            const int n = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
            for (int k = 0; k <= n; ++k) {
                const double t = n == 0 ? 0.0 : static_cast<double>(k) / n;
                if (in(a.x + static_cast<int>(std::lround((b.x - a.x) * t)),
                       a.y + static_cast<int>(std::lround((b.y - a.y) * t)))) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

bool XNumbersAbove(const std::vector<PlotRect>& below, const std::vector<PlotRect>& above,
                   const CurvePixels& curves) {
    // A pixel more than the gap and the halo, for the smoothed edge of a sloped line.
    auto meet = [&](const std::vector<PlotRect>& boxes, bool endsOnly) {
        const int by = (endsOnly ? LabelPlacingPainter::kHalo : LabelPlacingPainter::kLineGap) + 1;
        for (const PlotRect& b : boxes) {
            if (CurvesMeet(curves, b, by, endsOnly)) return true;
        }
        return false;
    };
    if (!meet(below, false)) return false;
    return !meet(above, false) || (meet(below, true) && !meet(above, true));
}

}  // namespace luvo
