/*
 * Keeps the pixels of a plot's curves and the boxes already given to texts, so that labels and
 * legends go where they hide least. CurveCollector gathers drawn segments into polylines.
 * CurveRoom splits curves into pieces, marks each piece's ends and turns, and keeps whole-piece
 * and per-run extents so that far pieces are rejected cheaply. Covered and Meet trace a piece
 * pixel by pixel only near candidate boxes. Freest, the x-number helpers, DrawLegend and
 * CentredAxisNumbers choose among candidate places with them, and the last two reserve their
 * chosen boxes with AddBox so that later placements avoid them.
 */
#include "common/core/CurveRoom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/core/NumberFit.h"
#include "common/core/PlotTextLayout.h"

namespace luvo {

// Each segment is offset by the collector's origin. A segment that starts where the last curve
// ends extends that curve, and any other segment starts a new curve. Black-pen lines are dropped
// unless black_ is set.
void CurveCollector::Line(int x1, int y1, int x2, int y2) {
    if (!black_ && pen_.colour == PlotColour::Black()) return;
    const CurvePixel from{x1 + ox_, y1 + oy_}, to{x2 + ox_, y2 + oy_};
    if (curves.empty() || curves.back().back().x != from.x || curves.back().back().y != from.y) {
        curves.push_back({from});
    }
    curves.back().push_back(to);
}

namespace {

// What a curve's end or turn, or a shared box, costs: more than any run of pixels a row of
// texts can cross.
constexpr int kMarkCost = 100000;

// As the placer breaks a line: one within a text's gap, hidden within its halo.
constexpr int kGap = LabelPlacingPainter::kLineGap;
constexpr int kHalo = LabelPlacingPainter::kHalo;
// kReach bounds both tests, so an extent farther than this from every text can neither be crossed
// nor hide a pixel.
constexpr int kReach = kHalo > kGap ? kHalo : kGap;

// A clip with no width or height means no clip, so every point counts.
bool Inside(const PlotRect& clip, double x, double y) {
    return clip.width <= 0 || clip.height <= 0 ||
           (x >= clip.x && x < clip.Right() && y >= clip.y && y < clip.Bottom());
}

// Whether an extent of points comes within `by` pixels of one of the texts, its pixels rounded
// either way.
template <class E>
bool ExtentNear(const PlotRect* texts, size_t n, const E& e, int by) {
    for (size_t i = 0; i < n; ++i) {
        const PlotRect& t = texts[i];
        // The one-pixel slack allows for rounding, so that no extent is rejected whose rounded
        // pixels would still meet a text.
        if (e.right + 1 >= t.x - by && e.left - 1 < t.Right() + by && e.bottom + 1 >= t.y - by &&
            e.top - 1 < t.Bottom() + by) {
            return true;
        }
    }
    return false;
}

// The pixel (px, py) within `by` pixels of one of the texts.
bool Near(const PlotRect* texts, size_t n, double px, double py, int by) {
    for (size_t i = 0; i < n; ++i) {
        const PlotRect& t = texts[i];
        if (px >= t.x - by && px < t.Right() + by && py >= t.y - by && py < t.Bottom() + by) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Each collected curve becomes one unclipped piece.
CurveRoom::CurveRoom(const CurvePixels& curves) {
    for (const std::vector<CurvePixel>& c : curves) {
        std::vector<Point> points;
        points.reserve(c.size());
        for (const CurvePixel& q : c)
            points.push_back({static_cast<double>(q.x), static_cast<double>(q.y), Mark::None});
        AddPiece(std::move(points), {});
    }
}

void CurveRoom::AddPiece(std::vector<Point>&& points, const PlotRect& clip) {
    if (points.empty()) return;
    Piece piece{std::move(points), clip, {}, {}, {}};
    std::vector<Point>& p = piece.points;
    // Only interior points can turn. The ends are marked End below, so a one-point piece is a
    // single End mark.
    for (size_t i = 1; i + 1 < p.size(); ++i) {
        if (TurnsAt(p[i - 1].x - p[i].x, p[i - 1].y - p[i].y, p[i + 1].x - p[i].x,
                    p[i + 1].y - p[i].y)) {
            p[i].mark = Mark::Turn;
        }
    }
    p.front().mark = p.back().mark = Mark::End;
    // marks lists the index of every End and Turn, so Meet checks them without walking all the
    // points.
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i].mark != Mark::None) piece.marks.push_back(i);
    }
    auto extentOf = [&](size_t from, size_t to) {
        Extent e{p[from].x, p[from].y, p[from].x, p[from].y};
        for (size_t i = from + 1; i <= to; ++i) {
            e.left = std::min(e.left, p[i].x);
            e.right = std::max(e.right, p[i].x);
            e.top = std::min(e.top, p[i].y);
            e.bottom = std::max(e.bottom, p[i].y);
        }
        return e;
    };
    piece.extent = extentOf(0, p.size() - 1);
    // Run r covers points r * kRun to r * kRun + kRun and shares its last point with the next run,
    // which matches MeetPiece's index i / kRun. A one-point piece has no runs.
    for (size_t from = 0; from + 1 < p.size(); from += kRun) {
        piece.runs.push_back(extentOf(from, std::min(from + kRun, p.size() - 1)));
    }
    pieces_.push_back(std::move(piece));
}

void CurveRoom::AddCurve(const std::vector<double>& x, const std::vector<double>& y,
                         const PlotRect& clip) {
    const size_t n = std::min(x.size(), y.size());
    std::vector<Point> points;
    for (size_t i = 0; i < n; ++i) {
        // A non-finite x or y breaks the curve: the points before it become a piece, and clear()
        // gives the moved-from vector a known empty state. Consecutive non-finite values add
        // nothing, because AddPiece ignores empty input.
        if (std::isfinite(x[i]) && std::isfinite(y[i])) {
            points.push_back({x[i], y[i], Mark::None});
        } else {
            AddPiece(std::move(points), clip);
            points.clear();
        }
    }
    AddPiece(std::move(points), clip);
}

// The curve has 91 points, from (left, 0) to (left + width, 0), reaching (left + width / 2, -peak)
// at i = 45.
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

CurveRoom::PieceMeeting CurveRoom::MeetPiece(const Piece& piece, const PlotRect* texts, size_t n,
                                             bool countHidden) {
    PieceMeeting m;
    // A piece whose whole extent lies beyond kReach of every text meets none of them.
    if (!ExtentNear(texts, n, piece.extent, kReach)) return m;
    // crossed records a pixel within kGap of a text. hidden, turns and ends count only what lies
    // within kHalo. Points outside the piece's clip count for nothing.
    auto visit = [&](double x, double y, Mark mark, bool pixel) {
        if (!Inside(piece.clip, x, y)) return;
        const double px = std::round(x), py = std::round(y);
        if (Near(texts, n, px, py, kGap)) m.crossed = true;
        if (!Near(texts, n, px, py, kHalo)) return;
        if (pixel) ++m.hidden;
        if (mark == Mark::Turn) ++m.turns;
        if (mark == Mark::End) ++m.ends;
    };
    const std::vector<Point>& p = piece.points;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        // A run, or a segment, far from every text has no pixel near one.
        if (i % kRun == 0 && !ExtentNear(texts, n, piece.runs[i / kRun], kReach)) {
            // Together with the loop's ++i, this skips the run's kRun segments.
            i += kRun - 1;
            continue;
        }
        const Point a = p[i], b = p[i + 1];
        const Extent segment{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                             std::max(a.y, b.y)};
        if (!ExtentNear(texts, n, segment, kReach)) continue;
        if (a.mark != Mark::None) visit(a.x, a.y, a.mark, false);
        // The segment's pixels, a step of at most one pixel apart.
        const double steps = std::ceil(std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y)));
        if (!(steps < 1e5)) continue;  // beyond any canvas
        // k stops before steps, so b is left to the next segment or to the final visit below. For
        // example, a = (0, 0) and b = (3, 1) give steps = 3 and pixels at t = 0, 1/3 and 2/3.
        for (int k = 0; k < static_cast<int>(steps); ++k) {
            // Without countHidden only the crossing matters, so the walk stops at the first one.
            if (m.crossed && !countHidden) break;
            const double t = k / steps;
            visit(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, Mark::None, true);
        }
    }
    // The last point is never the start of a segment, so it is visited here.
    visit(p.back().x, p.back().y, p.back().mark, false);
    return m;
}

int CurveRoom::Covered(const std::vector<PlotRect>& texts) const {
    int cost = 0;
    // Each pair of a reserved box and a text whose spaced box meets it costs kMarkCost, as much as
    // a hidden end.
    for (const PlotRect& b : boxes_) {
        for (const PlotRect& t : texts) {
            if (PlotTextLayout::Spaced(t).Intersects(b)) cost += kMarkCost;
        }
    }
    // A piece that passes within a text's gap of one is broken around it: the break hides its
    // pixels within the halo, and must not hide an end or a turn there.
    for (const Piece& piece : pieces_) {
        const PieceMeeting m = MeetPiece(piece, texts.data(), texts.size(), true);
        // A piece that reaches a halo without entering a gap costs nothing. A crossing piece adds
        // its hidden pixels plus kMarkCost for each end or turn, so one hidden mark outweighs any
        // count of pixels.
        if (m.crossed) cost += m.hidden + kMarkCost * (m.turns + m.ends);
    }
    return cost;
}

// passes is set when some piece crosses within a box's gap. hidesEnd is set when such a piece has
// an end or turn within the halo, and hidesEndOnly when it has an end there.
CurveRoom::Meeting CurveRoom::Meet(const std::vector<PlotRect>& boxes, bool passesToo) const {
    Meeting out;
    for (const PlotRect& b : boxes) {
        for (const Piece& piece : pieces_) {
            if (!ExtentNear(&b, 1, piece.extent, kReach)) continue;
            // Its ends and turns within the text's halo, which its break would hide.
            bool turn = false, end = false;
            for (size_t i : piece.marks) {
                const Point& q = piece.points[i];
                if (Inside(piece.clip, q.x, q.y) &&
                    Near(&b, 1, std::round(q.x), std::round(q.y), kHalo)) {
                    (q.mark == Mark::End ? end : turn) = true;
                }
            }
            // Followed only where it can tell something new.
            const bool news =
                (passesToo && !out.passes) || (turn && !out.hidesEnd) || (end && !out.hidesEndOnly);
            // With passesToo false, a piece is traced only where it could set hidesEnd or
            // hidesEndOnly, so passes may stay false for pieces that do cross.
            if (!news || !MeetPiece(piece, &b, 1, false).crossed) continue;
            out.passes = true;
            out.hidesEnd = out.hidesEnd || turn || end;
            out.hidesEndOnly = out.hidesEndOnly || end;
        }
    }
    return out;
}

// The lowest Covered cost wins, and ties keep the earlier option, so callers list their places in
// order of preference. An empty list gives 0.
size_t CurveRoom::Freest(const std::vector<std::vector<PlotRect>>& options) const {
    size_t best = 0;
    int least = 0;
    for (size_t i = 0; i < options.size(); ++i) {
        const int cost = Covered(options[i]);
        if (i == 0 || cost < least) best = i, least = cost;
    }
    return best;
}

// The numbers go above only where curves pass the row below and either leave the row above free,
// or hide an end or turn below but not above.
bool XNumbersAbove(const std::vector<PlotRect>& below, const std::vector<PlotRect>& above,
                   const CurveRoom& curves) {
    const CurveRoom::Meeting b = curves.Meet(below);
    if (!b.passes) return false;
    const CurveRoom::Meeting a = curves.Meet(above);
    return !a.passes || (b.hidesEnd && !a.hidesEnd);
}

XNumberRow XNumbersRow(const std::function<std::vector<PlotRect>(bool above, int beyond)>& boxes,
                       const CurveRoom& curves, int most) {
    // The side XNumbersAbove prefers is kept at distance 0 if it hides no end or turn. Otherwise
    // each distance up to most is tried, the preferred side first. If none is clear, the preferred
    // side at 0 is returned.
    const bool side = XNumbersAbove(boxes(false, 0), boxes(true, 0), curves);
    if (!curves.Meet(boxes(side, 0), false).hidesEnd) return {side, 0};
    for (int beyond = 1; beyond <= most; ++beyond) {
        for (const bool above : {side, !side}) {
            if (!curves.Meet(boxes(above, beyond), false).hidesEnd) return {above, beyond};
        }
    }
    return {side, 0};
}

bool XNumbersHideCurveEnd(const std::vector<PlotRect>& boxes, const CurveRoom& curves) {
    // Only hidden ends count here, not turns.
    return curves.Meet(boxes, false).hidesEndOnly;
}

}  // namespace luvo

namespace luvo {

namespace {

// The line sample of entry i of n: down the first column, then down the second.
PlotRect SampleOf(size_t n, const LegendPlace& at, size_t i) {
    // With a column step, the entries fill two columns of (n + 1) / 2 rows: n = 5 gives 3 rows,
    // and entry 3 opens the second column.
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
        // Each entry has two boxes: its 21-by-1 line sample, and its name 28 pixels right of the
        // sample and 7 above it.
        out.push_back({sample.x + 28, sample.y - 7, size.width, size.height});
    }
    return out;
}

void DrawLegend(PlotPixels& px, CurveRoom& room, const std::vector<LegendLine>& lines,
                const std::vector<LegendPlace>& places) {
    // Without places there is nothing to choose from, and indexing the result of Freest would
    // fail.
    if (places.empty()) return;
    std::vector<std::vector<PlotRect>> options;
    for (const LegendPlace& p : places) options.push_back(LegendBoxes(px, lines, p));
    const size_t chosen = room.Freest(options);
    const LegendPlace& at = places[chosen];
    for (size_t i = 0; i < lines.size(); ++i) {
        const PlotRect sample = SampleOf(lines.size(), at, i);
        px.Pen(lines[i].pen);
        // The line is twenty pixels long, so its two ends cover the sample's 21 columns.
        px.Line(sample.x, sample.y, sample.x + 20, sample.y);
        px.Pen(PlotPen::StockBlack());
        px.LegendText(lines[i].name, sample.x + 28, sample.y - 7, sample);
    }
    // The chosen boxes are reserved, so later Covered calls charge any text placed over the
    // legend.
    for (const PlotRect& b : options[chosen]) room.AddBox(b);
}

void CentredAxisNumbers(PlotPixels& px, CurveRoom& room, const char* fmt, double max) {
    constexpr int kEnd = 120, kTickReach = 5;  // the crossing axes' ends; their ticks' reach
    const int fit = kEnd - kGap - 60;
    const std::vector<std::string> texts =
        FitAxisNumbers(fmt, {-max, 0.0, max}, fit, PlotTextWidth(px));
    // FitAxisNumbers gives fewer than three texts when none fits within fit, and then nothing is
    // drawn.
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
                // The row above ends kGap above the ticks' reach. The row below starts kGap below
                // it, one pixel further for the tick's own row.
                p.row = below ? kTickReach + 1 + kGap : -kTickReach - kGap - h;
                // The middle number is centred on x = 0 (w = 20 gives left = -9). Bit 1 of outside
                // moves the left number past the left axis end, and bit 2 moves the right number
                // past the right end, so the eight places cover every combination, each above and
                // below.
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
    // The span given to NumbersAlong runs at least from -kEnd + 1 + kGap to kEnd - kGap, and wider
    // where an end number stands outside.
    NumbersAlong(px, fmt, numbers, std::min(at.boxes[0].x, -kEnd + 1 + kGap),
                 std::max(at.boxes[2].Right(), kEnd - kGap), fit);
    // These boxes are reserved so that later placements avoid the numbers.
    for (const PlotRect& b : at.boxes) room.AddBox(b);
}

}  // namespace luvo
