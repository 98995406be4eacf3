#include "common/core/CurveRoom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/core/NumberFit.h"
#include "common/core/PlotTextLayout.h"

namespace luvo {

namespace {

// What a curve's end or turn, or a shared box, costs: more than any run of pixels a row of
// texts can cross.
constexpr int kMarkCost = 100000;

bool Inside(const PlotRect& clip, double x, double y) {
    return clip.width <= 0 || clip.height <= 0 ||
           (x >= clip.x && x < clip.Right() && y >= clip.y && y < clip.Bottom());
}

// Within `by` pixels of one of the texts.
bool Near(const std::vector<PlotRect>& texts, double x, double y, int by) {
    const double px = std::round(x), py = std::round(y);
    for (const PlotRect& t : texts) {
        if (px >= t.x - by && px < t.Right() + by && py >= t.y - by && py < t.Bottom() + by) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CurveRoom::AddCurve(const std::vector<double>& x, const std::vector<double>& y,
                         const PlotRect& clip) {
    const size_t n = std::min(x.size(), y.size());
    Piece piece{{}, clip};
    auto close = [&]() {
        std::vector<Point>& p = piece.points;
        if (!p.empty()) {
            p.front().mark = p.back().mark = true;
            // A turn: the direction changes by more than 45 degrees at a point.
            for (size_t i = 1; i + 1 < p.size(); ++i) {
                const double ux = p[i].x - p[i - 1].x, uy = p[i].y - p[i - 1].y;
                const double vx = p[i + 1].x - p[i].x, vy = p[i + 1].y - p[i].y;
                const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
                if (lu > 0 && lv > 0 && (ux * vx + uy * vy) / (lu * lv) < std::cos(M_PI / 4)) {
                    p[i].mark = true;
                }
            }
            pieces_.push_back(piece);
        }
        p.clear();
    };
    for (size_t i = 0; i < n; ++i) {
        if (std::isfinite(x[i]) && std::isfinite(y[i])) {
            piece.points.push_back({x[i], y[i], false});
        } else {
            close();
        }
    }
    close();
}

void CurveRoom::AddHalfEllipse(double left, double width, double peak) {
    std::vector<double> x, y;
    const int n = 90;
    for (int i = 0; i <= n; ++i) {
        const double a = M_PI * i / n;
        x.push_back(left + width / 2 * (1 - std::cos(a)));
        y.push_back(-peak * std::sin(a));
    }
    AddCurve(x, y);
}

int CurveRoom::Covered(const std::vector<PlotRect>& texts) const {
    int cost = 0;
    for (const PlotRect& b : boxes_) {
        for (const PlotRect& t : texts) {
            if (PlotTextLayout::Spaced(t).Intersects(b)) cost += kMarkCost;
        }
    }
    // A piece that passes within a text's gap of one is broken around it: the break hides its
    // pixels within the halo, and must not hide an end or a turn there.
    for (const Piece& piece : pieces_) {
        const std::vector<Point>& p = piece.points;
        int hidden = 0;
        bool crossed = false;
        auto visit = [&](double x, double y, bool mark) {
            if (!Inside(piece.clip, x, y)) return;
            if (Near(texts, x, y, LabelPlacingPainter::kLineGap)) crossed = true;
            if (Near(texts, x, y, LabelPlacingPainter::kHalo)) hidden += mark ? kMarkCost : 1;
        };
        for (size_t i = 0; i < p.size(); ++i) {
            if (p[i].mark) visit(p[i].x, p[i].y, true);
            if (i + 1 == p.size()) break;
            // The segment's pixels, a step of at most one pixel apart.
            const double steps =
                std::ceil(std::max(std::fabs(p[i + 1].x - p[i].x), std::fabs(p[i + 1].y - p[i].y)));
            if (!(steps < 1e5)) continue;  // beyond any canvas
            for (int k = 0; k < static_cast<int>(steps); ++k) {
                const double t = k / steps;
                visit(p[i].x + (p[i + 1].x - p[i].x) * t, p[i].y + (p[i + 1].y - p[i].y) * t,
                      false);
            }
        }
        if (crossed) cost += hidden;
    }
    return cost;
}

size_t CurveRoom::Freest(const std::vector<std::vector<PlotRect>>& options) const {
    size_t best = 0;
    int least = 0;
    for (size_t i = 0; i < options.size(); ++i) {
        const int cost = Covered(options[i]);
        if (i == 0 || cost < least) best = i, least = cost;
    }
    return best;
}

}  // namespace luvo

namespace luvo {

namespace {

// The line sample of entry i of n: down the first column, then down the second.
PlotRect SampleOf(size_t n, const LegendPlace& at, size_t i) {
    const size_t rows = at.columnStep > 0 ? (n + 1) / 2 : n;
    const int column = static_cast<int>(i / rows), row = static_cast<int>(i % rows);
    return {at.left + column * at.columnStep, at.top + at.step * row, 21, 1};
}

}  // namespace

std::vector<PlotRect> LegendBoxes(PlotPixels& px, const std::vector<LegendLine>& lines,
                                  const LegendPlace& at) {
    std::vector<PlotRect> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        const PlotSize size = px.TextSize(lines[i].name);
        const PlotRect sample = SampleOf(lines.size(), at, i);
        out.push_back(sample);
        out.push_back({sample.x + 28, sample.y - 7, size.width, size.height});
    }
    return out;
}

void DrawLegend(PlotPixels& px, CurveRoom& room, const std::vector<LegendLine>& lines,
                const std::vector<LegendPlace>& places) {
    if (places.empty()) return;
    std::vector<std::vector<PlotRect>> options;
    for (const LegendPlace& p : places) options.push_back(LegendBoxes(px, lines, p));
    const size_t chosen = room.Freest(options);
    const LegendPlace& at = places[chosen];
    for (size_t i = 0; i < lines.size(); ++i) {
        const PlotRect sample = SampleOf(lines.size(), at, i);
        px.Pen(lines[i].pen);
        px.Line(sample.x, sample.y, sample.x + 20, sample.y);
        px.Pen(PlotPen::StockBlack());
        px.LegendText(lines[i].name, sample.x + 28, sample.y - 7, sample);
    }
    for (const PlotRect& b : options[chosen]) room.AddBox(b);
}

void CentredAxisNumbers(PlotPixels& px, CurveRoom& room, const char* fmt, double max) {
    constexpr int kGap = LabelPlacingPainter::kLineGap;
    constexpr int kEnd = 120, kReach = 5;
    const int fit = kEnd - kGap - 60;
    const std::vector<std::string> texts =
        FitAxisNumbers(fmt, {-max, 0.0, max}, fit, PlotTextWidth(px));
    if (texts.size() != 3) return;
    PlotSize size[3];
    for (int k = 0; k < 3; ++k) size[k] = px.TextSize(texts[k]);
    // The places where the placer puts them: centred on their ticks, the end ones just clear of
    // the crossing axes on the side they are given.
    struct Place {
        int row;
        std::vector<PlotRect> boxes;
    };
    std::vector<Place> places;
    // Inside first, the left end's side before the right end's, above before below.
    for (const int outside : {0, 1, 2, 3}) {
        for (const bool below : {false, true}) {
            Place p{0, {}};
            for (int k = 0; k < 3; ++k) {
                const int w = size[k].width, h = size[k].height;
                p.row = below ? kReach + 1 + kGap : -kReach - kGap - h;
                const int left = k == 1 ? -(w - 1) / 2
                                 : k == 0
                                     ? ((outside & 1) != 0 ? -kEnd - kGap - w : -kEnd + 1 + kGap)
                                     : ((outside & 2) != 0 ? kEnd + 1 + kGap : kEnd - kGap - w);
                p.boxes.push_back({left, p.row, w, h});
            }
            places.push_back(p);
        }
    }
    std::vector<std::vector<PlotRect>> options;
    for (const Place& p : places) options.push_back(p.boxes);
    const Place& at = places[room.Freest(options)];
    std::vector<AxisNumber> numbers;
    const double values[3] = {-max, 0.0, max};
    const int ticks[3] = {-kEnd, 0, kEnd};
    for (int k = 0; k < 3; ++k) {
        numbers.push_back({values[k], static_cast<double>(at.boxes[k].x),
                           static_cast<double>(at.row), static_cast<double>(ticks[k]), 0.0});
    }
    NumbersAlong(px, fmt, numbers, std::min(at.boxes[0].x, -kEnd + 1 + kGap),
                 std::max(at.boxes[2].Right(), kEnd - kGap), fit);
    for (const PlotRect& b : at.boxes) room.AddBox(b);
}

}  // namespace luvo
