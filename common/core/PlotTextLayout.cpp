#include "common/core/PlotTextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/core/NumberText.h"

namespace luvo {

namespace {

struct Offset {
    int dx;
    int dy;
};

// Every offset of at most 60 pixels along each axis, nearest first; among equally near ones
// the smaller vertical move first, then left before right and up before down.
const std::vector<Offset>& OffsetsNearestFirst() {
    static const std::vector<Offset> offsets = [] {
        const int reach = 60;  // wider than any kind lets a text move
        std::vector<Offset> all;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) all.push_back({dx, dy});
        }
        std::sort(all.begin(), all.end(), [](const Offset& a, const Offset& b) {
            const int da = a.dx * a.dx + a.dy * a.dy;
            const int db = b.dx * b.dx + b.dy * b.dy;
            if (da != db) return da < db;
            if (std::abs(a.dy) != std::abs(b.dy)) return std::abs(a.dy) < std::abs(b.dy);
            if (a.dx != b.dx) return a.dx < b.dx;
            return a.dy < b.dy;
        });
        return all;
    }();
    return offsets;
}

}  // namespace

namespace {

PlotRoutineHook routineHook = nullptr;

PlotRect Grown(const PlotRect& r, int by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// The pixels between the run [from, to) and the run [at, end).
int GapAlong(int from, int to, int at, int end) {
    if (end <= from) return from - end + 1;
    if (to <= at) return at - to + 1;
    return 0;
}
// The same to the single pixel `at`.
int GapAlong(int from, int to, int at) { return GapAlong(from, to, at, at + 1); }

// The farthest a tick number moves off its axis line: a row farther reads as another axis's.
constexpr int kTickReach = 10;

// The order in which the kinds take their places: what may not move first.
int PlacingRank(PlotTextKind kind) {
    switch (kind) {
        case PlotTextKind::Caption:
            return 0;
        case PlotTextKind::Tick:
            return 1;
        case PlotTextKind::Beside:
            return 2;
        case PlotTextKind::Handle:
            return 3;
        case PlotTextKind::Legend:
            return 4;
    }
    return 0;
}

// The places a text of this role may take instead of `box`, its own, in the order tried.
std::vector<PlotRect> Candidates(const PlotTextRole& role, const PlotRect& box) {
    std::vector<PlotRect> out;
    const int w = box.width, h = box.height;
    const PlotRect& a = role.anchor;
    auto at = [&](int x, int y) { out.push_back({x, y, w, h}); };
    switch (role.kind) {
        case PlotTextKind::Caption:
            break;
        case PlotTextKind::Tick: {
            // Along the axis as little as clears a crossing axis (at most about half the text),
            // a step or two off the axis, then the same on the axis's other side.
            const int reach = role.axisAlongX ? w : h;
            PlotRect mirrored = box;
            if (role.axisAlongX) {
                mirrored.y =
                    box.y >= a.y ? a.y - (box.y - a.y) - h + 1 : a.y + (a.y - box.Bottom()) + 1;
            } else {
                mirrored.x =
                    box.x >= a.x ? a.x - (box.x - a.x) - w + 1 : a.x + (a.x - box.Right()) + 1;
            }
            for (const PlotRect& side : {box, mirrored}) {
                const bool farther = role.axisAlongX ? side.y >= a.y : side.x >= a.x;
                for (int off = 0; off <= 3; ++off) {
                    const int across = farther ? off : -off;
                    for (int d = 0; d <= reach; ++d) {
                        for (int along : {-d, d}) {
                            if (role.axisAlongX) {
                                at(side.x + along, side.y + across);
                            } else {
                                at(side.x + across, side.y + along);
                            }
                            if (d == 0) break;
                        }
                    }
                }
            }
            // Still at its tick: along the axis no more than half its extent and a few pixels
            // from the tick, across it no farther than kTickReach from the axis.
            out.erase(std::remove_if(out.begin(), out.end(),
                                     [&](const PlotRect& r) {
                                         const int along = role.axisAlongX
                                                               ? GapAlong(r.x, r.Right(), a.x)
                                                               : GapAlong(r.y, r.Bottom(), a.y);
                                         const int across = role.axisAlongX
                                                                ? GapAlong(r.y, r.Bottom(), a.y)
                                                                : GapAlong(r.x, r.Right(), a.x);
                                         const int extent = role.axisAlongX ? w : h;
                                         return along > extent / 2 + 4 || across > kTickReach;
                                     }),
                      out.end());
            break;
        }
        case PlotTextKind::Handle: {
            // Around the handle, the nearest to its own place first, never farther from the
            // handle than a letter's height.
            const int cx = a.x + a.width / 2, cy = a.y + a.height / 2;
            // The sides first, then the corners, each nearer before farther; on a side the
            // letter may slide along the handle while it still faces it.
            for (int gap = 4; gap < h; gap += 2) {
                at(a.Right() + gap, cy - h / 2);
                at(a.x - gap - w, cy - h / 2);
                at(cx - w / 2, a.y - gap - h);
                at(cx - w / 2, a.Bottom() + gap);
                for (int y = a.y - h + 1; y <= a.Bottom() - 1; y += 3) {
                    at(a.Right() + gap, y);
                    at(a.x - gap - w, y);
                }
                for (int x = a.x - w + 1; x <= a.Right() - 1; x += 3) {
                    at(x, a.y - gap - h);
                    at(x, a.Bottom() + gap);
                }
                // The corners: two handles side by side may leave a letter no side of its own.
                for (int y : {a.y - gap - h, a.Bottom() + gap}) {
                    at(a.x - gap - w, y);
                    at(a.Right() + gap, y);
                }
            }
            const double bx = box.x + w / 2.0, by = box.y + h / 2.0;
            std::stable_sort(out.begin(), out.end(), [&](const PlotRect& p, const PlotRect& q) {
                return std::hypot(p.x + w / 2.0 - bx, p.y + h / 2.0 - by) <
                       std::hypot(q.x + w / 2.0 - bx, q.y + h / 2.0 - by);
            });
            break;
        }
        case PlotTextKind::Beside:
        case PlotTextKind::Legend: {
            // Close about its own place and never farther than a letter's height from what it
            // labels; a legend's text keeps its gap from its line sample, moving up or down or
            // away from it only.
            const bool legend = role.kind == PlotTextKind::Legend;
            const int reach = legend ? std::max(4, h) : 2 * h;
            // A label may slide along what it labels by its own width, over an arc's slice or a
            // curve's end, where its own place is crowded.
            const int reachAlong = legend ? reach : std::max(reach, w + h);
            const int away = box.x >= a.Right() ? 1 : box.Right() <= a.x ? -1 : 0;
            for (const Offset& o : OffsetsNearestFirst()) {
                if (std::abs(o.dx) > reachAlong || std::abs(o.dy) > reach) continue;
                if (legend && o.dx * away < 0) continue;
                const PlotRect r{box.x + o.dx, box.y + o.dy, w, h};
                const int gap = std::max(GapAlong(r.x, r.Right(), a.x, a.Right()),
                                         GapAlong(r.y, r.Bottom(), a.y, a.Bottom()));
                if (gap <= h) out.push_back(r);
            }
            break;
        }
    }
    return out;
}

}  // namespace

void SetPlotRoutineHook(PlotRoutineHook hook) { routineHook = hook; }

LabelPlacingPainter::LabelPlacingPainter(PlotPainter& device, PlotRoutine routine)
    : device_(device),
      outer_(dynamic_cast<LabelPlacingPainter*>(&device)),
      area_(PlotTextLayout::Inner(device.Area())) {
    if (routineHook != nullptr) routineHook(routine);
}

void LabelPlacingPainter::Keep(const PlotRect& r) {
    if (outer_ != nullptr) {
        outer_->Keep(r);
        return;
    }
    solids_.push_back({r.x + originX_, r.y + originY_, r.width, r.height});
}

void LabelPlacingPainter::KeepTitle(const PlotText& title, int x, int y) {
    if (!title.text.empty() && std::isfinite(title.x) && std::isfinite(title.y)) {
        KeepText(title.text, static_cast<int>(title.x) - x, static_cast<int>(title.y) - y);
    }
}

void LabelPlacingPainter::KeepText(const std::string& text, int x, int y) {
    if (outer_ != nullptr) {
        outer_->KeepText(text, x, y);
        return;
    }
    const PlotSize size = device_.TextSize(text);
    Keep({x, y, size.width, size.height});
    titles_.push_back(solids_.back());
}

void LabelPlacingPainter::SetOrigin(int x, int y) {
    originX_ = x;
    originY_ = y;
    device_.SetOrigin(x, y);
}

void LabelPlacingPainter::SetTextColour(PlotColour colour) {
    colour_ = colour;
    device_.SetTextColour(colour);
}

void LabelPlacingPainter::SetTextRole(const PlotTextRole& role) {
    if (outer_ != nullptr) {
        device_.SetTextRole(role);
        return;
    }
    role_ = role;
}

void LabelPlacingPainter::TextBox(const PlotRect& box) {
    if (outer_ != nullptr) {
        device_.TextBox(box);
        return;
    }
    boxNext_ = true;
}

void LabelPlacingPainter::AddStroke(int x1, int y1, int x2, int y2) {
    // The outer painter keeps what is drawn through it.
    if (outer_ != nullptr) return;
    strokes_.push_back(
        {x1 + originX_, y1 + originY_, x2 + originX_, y2 + originY_, clipped_, clip_});
}

void LabelPlacingPainter::Line(int x1, int y1, int x2, int y2) {
    AddStroke(x1, y1, x2, y2);
    device_.Line(x1, y1, x2, y2);
}

void LabelPlacingPainter::Rectangle(int x, int y, int width, int height) {
    if (width <= 8 && height <= 8) {
        Keep({x - 1, y - 1, width + 2, height + 2});  // a handle, with its smoothed edge
    } else {
        AddStroke(x, y, x + width - 1, y);
        AddStroke(x, y + height - 1, x + width - 1, y + height - 1);
        AddStroke(x, y, x, y + height - 1);
        AddStroke(x + width - 1, y, x + width - 1, y + height - 1);
    }
    device_.Rectangle(x, y, width, height);
}

void LabelPlacingPainter::Ellipse(int x, int y, int width, int height) {
    // Smoothed into the pixels around it.
    Keep({x - 1, y - 1, width + 2, height + 2});
    device_.Ellipse(x, y, width, height);
}

namespace {

// Part of the ellipse about (cx, cy) with these radii from `start` to `end` degrees,
// counter-clockwise on the screen, as short straight pieces.
template <class Add>
void EllipsePieces(double cx, double cy, double rx, double ry, double start, double end,
                   const Add& add) {
    while (end < start) end += 360.0;
    const int n = std::max(8, static_cast<int>((end - start) / 5.0));
    auto x = [&](int i) {
        return static_cast<int>(
            std::lround(cx + rx * std::cos((start + (end - start) * i / n) * M_PI / 180.0)));
    };
    auto y = [&](int i) {
        return static_cast<int>(
            std::lround(cy - ry * std::sin((start + (end - start) * i / n) * M_PI / 180.0)));
    };
    for (int i = 0; i < n; ++i) add(x(i), y(i), x(i + 1), y(i + 1));
}

}  // namespace

void LabelPlacingPainter::Arc(int x1, int y1, int x2, int y2, int xc, int yc) {
    // The arc with the two radii that close it into a slice, as the device draws it.
    const double r = std::hypot(x1 - xc, y1 - yc);
    const double a0 = std::atan2(yc - y1, x1 - xc) * 180.0 / M_PI;
    const double a1 = std::atan2(yc - y2, x2 - xc) * 180.0 / M_PI;
    EllipsePieces(xc, yc, r, r, a0, a1,
                  [&](int ax, int ay, int bx, int by) { AddStroke(ax, ay, bx, by); });
    AddStroke(xc, yc, x1, y1);
    AddStroke(xc, yc, x2, y2);
    device_.Arc(x1, y1, x2, y2, xc, yc);
}

void LabelPlacingPainter::EllipticArc(int x, int y, int width, int height, double start,
                                      double end) {
    EllipsePieces(x + width / 2.0, y + height / 2.0, width / 2.0, height / 2.0, start, end,
                  [&](int ax, int ay, int bx, int by) { AddStroke(ax, ay, bx, by); });
    device_.EllipticArc(x, y, width, height, start, end);
}

void LabelPlacingPainter::Clip(const PlotRect& rect) {
    clipped_ = true;
    clip_ = {rect.x + originX_, rect.y + originY_, rect.width, rect.height};
    device_.Clip(rect);
}

void LabelPlacingPainter::Unclip() {
    clipped_ = false;
    device_.Unclip();
}

void LabelPlacingPainter::Hold(const std::string& text, int x, int y, bool over) {
    const PlotSize size = device_.TextSize(text);
    PlotTextRole role = role_;
    role.anchor.x += originX_;
    role.anchor.y += originY_;
    // A role without an anchor has nothing to stay beside: the text keeps its place.
    if (role.anchor.width <= 0 || role.anchor.height <= 0) role.kind = PlotTextKind::Caption;
    texts_.push_back({text,
                      {x + originX_, y + originY_, size.width, size.height},
                      originX_,
                      originY_,
                      colour_,
                      over && !texts_.empty(),
                      role,
                      boxNext_});
    role_ = {};
    boxNext_ = false;
}

void LabelPlacingPainter::Text(const std::string& text, int x, int y) {
    if (outer_ != nullptr) {
        device_.Text(text, x, y);
        return;
    }
    Hold(text, x, y, false);
}

void LabelPlacingPainter::TextOver(const std::string& text, int x, int y) {
    if (outer_ != nullptr) {
        device_.TextOver(text, x, y);
        return;
    }
    Hold(text, x, y, true);
}

void LabelPlacingPainter::TextLine(int x1, int y1, int x2, int y2) {
    if (outer_ != nullptr) {
        device_.TextLine(x1, y1, x2, y2);
        return;
    }
    if (texts_.empty()) {
        Line(x1, y1, x2, y2);
        return;
    }
    const PlotRect& box = texts_.back().box;
    const int x = box.x - originX_, y = box.y - originY_;
    textLines_.push_back({texts_.size() - 1, x1 - x, y1 - y, x2 - x, y2 - y, pen_});
}

// Visits the pixels of a stroke, as a device steps along it, where the stroke's clip lets it
// be seen, until `visit` returns true; whether it did.
template <class Visit>
bool LabelPlacingPainter::StrokePixels(const Stroke& s, const Visit& visit) {
    const int steps = std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1));
    for (int i = 0; i <= steps; ++i) {
        const double t = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
        const int x = s.x1 + static_cast<int>(std::lround((s.x2 - s.x1) * t));
        const int y = s.y1 + static_cast<int>(std::lround((s.y2 - s.y1) * t));
        if ((!s.clipped || s.clip.Contains({x, y, 1, 1})) && visit(x, y)) return true;
    }
    return false;
}

bool LabelPlacingPainter::StrokeIn(const Stroke& s, const PlotRect& r) {
    if (std::max(s.x1, s.x2) < r.x || std::min(s.x1, s.x2) >= r.Right() ||
        std::max(s.y1, s.y2) < r.y || std::min(s.y1, s.y2) >= r.Bottom()) {
        return false;
    }
    return StrokePixels(s, [&](int x, int y) { return r.Contains({x, y, 1, 1}); });
}

namespace {

constexpr int kCell = 32;
int CellOf(int v) { return v >= 0 ? v / kCell : -((-v + kCell - 1) / kCell); }

}  // namespace

bool LabelPlacingPainter::DrawnIn(const PlotRect& r) {
    for (const PlotRect& k : solids_) {
        if (k.Intersects(r)) return true;
    }
    if (!indexed_ || indexedStrokes_ != strokes_.size()) {
        indexed_ = true;
        indexedStrokes_ = strokes_.size();
        farStrokes_.clear();
        const PlotRect indexed = Grown(area_, kLineGap + 1);
        cellLeft_ = CellOf(indexed.x);
        cellTop_ = CellOf(indexed.y);
        cellColumns_ = std::max(0, CellOf(indexed.Right() - 1) - cellLeft_ + 1);
        cellRows_ = std::max(0, CellOf(indexed.Bottom() - 1) - cellTop_ + 1);
        cells_.assign(static_cast<size_t>(cellColumns_) * cellRows_, {});
        for (size_t i = 0; i < strokes_.size(); ++i) {
            const Stroke& st = strokes_[i];
            const int g = st.Sloped() ? 1 : 0;
            const int x0 = CellOf(std::min(st.x1, st.x2) - g) - cellLeft_;
            const int x1 = CellOf(std::max(st.x1, st.x2) + g) - cellLeft_;
            const int y0 = CellOf(std::min(st.y1, st.y2) - g) - cellTop_;
            const int y1 = CellOf(std::max(st.y1, st.y2) + g) - cellTop_;
            if (x0 < 0 || y0 < 0 || x1 >= cellColumns_ || y1 >= cellRows_) {
                farStrokes_.push_back(i);
                continue;
            }
            for (int cy = y0; cy <= y1; ++cy) {
                for (int cx = x0; cx <= x1; ++cx) {
                    cells_[static_cast<size_t>(cy) * cellColumns_ + cx].push_back(i);
                }
            }
        }
    }
    auto in = [&](size_t i) {
        const Stroke& st = strokes_[i];
        return StrokeIn(st, st.Sloped() ? Grown(r, 1) : r);
    };
    for (size_t i : farStrokes_) {
        if (in(i)) return true;
    }
    // The cells of the box and of the pixel around it, which a sloped stroke's smoothing reaches.
    const int x0 = std::max(0, CellOf(r.x - 1) - cellLeft_);
    const int x1 = std::min(cellColumns_ - 1, CellOf(r.Right()) - cellLeft_);
    const int y0 = std::max(0, CellOf(r.y - 1) - cellTop_);
    const int y1 = std::min(cellRows_ - 1, CellOf(r.Bottom()) - cellTop_);
    for (int cy = y0; cy <= y1; ++cy) {
        for (int cx = x0; cx <= x1; ++cx) {
            for (size_t i : cells_[static_cast<size_t>(cy) * cellColumns_ + cx]) {
                if (in(i)) return true;
            }
        }
    }
    return false;
}

bool LabelPlacingPainter::EveryTextFree(const std::vector<Group>& groups) {
    // Mostly every text has room where it was given: then nothing needs a map of the canvas.
    for (size_t i = 0; i < groups.size(); ++i) {
        const PlotRect& box = groups[i].box;
        if (texts_[groups[i].first].boxed || !area_.Contains(box)) return false;
        for (size_t j = 0; j < i; ++j) {
            if (PlotTextLayout::Spaced(groups[j].box).Intersects(box)) return false;
        }
        if (DrawnIn(Grown(box, kLineGap))) return false;
    }
    return true;
}

void LabelPlacingPainter::PlaceGroups(std::vector<Group>& groups) {
    auto drawnExactly = [this](const PlotRect& r) { return DrawnIn(r); };
    // What is drawn, pixel by pixel, where the texts that are not free at their own place may
    // go, with its sums from the top-left corner so that a box is tested at once; elsewhere
    // (a text crowded by another text only) stroke by stroke.
    bool searched = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    for (const Group& g : groups) {
        const HeldText& t = texts_[g.first];
        const int gap = t.role.kind == PlotTextKind::Handle ? kLineGap + 1 : kLineGap;
        if (t.boxed || !drawnExactly(Grown(g.box, gap))) continue;
        // Every place a text may take lies within its width and two heights of its own: a
        // mirrored tick number, a letter around its handle, a label sliding along its arc.
        const PlotRect reach = Grown(g.box, g.box.width + 2 * g.box.height + 16);
        if (!searched) {
            left = reach.x, top = reach.y, right = reach.Right(), bottom = reach.Bottom();
            searched = true;
        }
        left = std::min(left, reach.x);
        top = std::min(top, reach.y);
        right = std::max(right, reach.Right());
        bottom = std::max(bottom, reach.Bottom());
    }
    left = std::max(left, area_.x - kLineGap);
    top = std::max(top, area_.y - kLineGap);
    right = std::min(right, area_.Right() + kLineGap);
    bottom = std::min(bottom, area_.Bottom() + kLineGap);
    const int w = searched ? std::max(0, right - left) : 0;
    const int h = searched ? std::max(0, bottom - top) : 0;
    std::vector<int> sums(static_cast<size_t>(w + 1) * (h + 1), 0);
    auto at = [&](int x, int y) -> int& { return sums[static_cast<size_t>(y) * (w + 1) + x]; };
    auto mark = [&](int x, int y) {
        if (x >= left && x < right && y >= top && y < bottom) at(x - left + 1, y - top + 1) = 1;
    };
    for (const Stroke& s : strokes_) {
        if (w == 0 || h == 0 || std::max(s.x1, s.x2) < left - 1 ||
            std::min(s.x1, s.x2) >= right + 1 || std::max(s.y1, s.y2) < top - 1 ||
            std::min(s.y1, s.y2) >= bottom + 1) {
            continue;
        }
        const int g = s.Sloped() ? 1 : 0;
        StrokePixels(s, [&](int x, int y) {
            for (int dy = -g; dy <= g; ++dy) {
                for (int dx = -g; dx <= g; ++dx) mark(x + dx, y + dy);
            }
            return false;
        });
    }
    for (const PlotRect& r : solids_) {
        for (int y = std::max(r.y, top); y < std::min(r.Bottom(), bottom); ++y) {
            for (int x = std::max(r.x, left); x < std::min(r.Right(), right); ++x) mark(x, y);
        }
    }
    for (int y = 1; y <= h; ++y) {
        for (int x = 1; x <= w; ++x) at(x, y) += at(x - 1, y) + at(x, y - 1) - at(x - 1, y - 1);
    }
    auto drawnIn = [&](const PlotRect& r) {
        if (r.x < left || r.y < top || r.Right() > right || r.Bottom() > bottom || w == 0 ||
            h == 0) {
            return drawnExactly(r);
        }
        const int x0 = r.x - left, y0 = r.y - top, x1 = r.Right() - left, y1 = r.Bottom() - top;
        if (x1 <= x0 || y1 <= y0) return false;
        return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) > 0;
    };

    // Captions first, then the tick numbers, the handles' letters, the labels beside what they
    // label and the legends, each in drawing order.
    std::vector<size_t> order(groups.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return PlacingRank(texts_[groups[a].first].role.kind) <
               PlacingRank(texts_[groups[b].first].role.kind);
    });
    std::vector<PlotRect> placed;
    std::vector<PlotRect> rows = titles_;  // captions' and titles' rows, no letter enters them
    for (const Group& g : groups) {
        if (texts_[g.first].role.kind == PlotTextKind::Caption) rows.push_back(g.box);
    }
    // Free of other texts, handles and dots, and of the title's row for a letter; with `lines`
    // also of every line drawn.
    auto freeAt = [&](const PlotRect& r, bool handle, bool lines = true) {
        // A letter or label that moves keeps a pixel more, for the curves' smoothed edges that
        // its place is judged against.
        const int gap = handle ? kLineGap + 1 : kLineGap;
        if (!area_.Contains(r) || (lines && drawnIn(Grown(r, gap)))) return false;
        if (!lines) {
            for (const PlotRect& k : solids_) {
                if (k.Intersects(Grown(r, 1))) return false;
            }
        }
        for (const PlotRect& p : placed) {
            if (p.Intersects(r)) return false;
        }
        if (handle) {
            for (const PlotRect& row : rows) {
                if (r.y < row.Bottom() && row.y < r.Bottom()) return false;
            }
        }
        return true;
    };
    for (size_t index : order) {
        Group& g = groups[index];
        HeldText& first = texts_[g.first];
        const bool handle = first.role.kind == PlotTextKind::Handle;
        PlotRect box = g.box;
        bool found = !first.boxed && freeAt(box, handle);
        if (!found && !first.boxed) {
            for (const PlotRect& c : Candidates(first.role, g.box)) {
                if (freeAt(c, handle)) {
                    box = c;
                    found = true;
                    break;
                }
            }
        }
        if (!found) {
            // On a box that covers the lines drawn there: at its own place, inside the area, or
            // where that would cover another text or a mark, at the first place its kind allows
            // that covers lines only.
            box.x = std::max(area_.x, std::min(g.box.x, area_.Right() - g.box.width));
            box.y = std::max(area_.y, std::min(g.box.y, area_.Bottom() - g.box.height));
            if (!first.boxed && !freeAt(box, handle, false)) {
                bool moved = false;
                for (const PlotRect& c : Candidates(first.role, g.box)) {
                    if (freeAt(c, handle, false)) {
                        box = c;
                        moved = true;
                        break;
                    }
                }
                // A letter or label crowded out by other texts: the nearest place still within a
                // letter's height of what it labels.
                const PlotTextKind kind = first.role.kind;
                const PlotRect& a = first.role.anchor;
                const int letter = g.box.height;
                for (const Offset& o : OffsetsNearestFirst()) {
                    if (moved || (kind != PlotTextKind::Handle && kind != PlotTextKind::Beside)) {
                        break;
                    }
                    if (std::abs(o.dx) > 2 * letter || std::abs(o.dy) > 2 * letter) continue;
                    const PlotRect r{g.box.x + o.dx, g.box.y + o.dy, g.box.width, letter};
                    const int gap = std::max(GapAlong(r.x, r.Right(), a.x, a.Right()),
                                             GapAlong(r.y, r.Bottom(), a.y, a.Bottom()));
                    if (gap <= letter && freeAt(r, handle, false)) {
                        box = r;
                        moved = true;
                    }
                }
            }
            first.boxed = true;
        }
        placed.push_back(PlotTextLayout::Spaced(box));
        for (size_t i = g.first; i <= g.last; ++i) {
            texts_[i].box.x += box.x - g.box.x;
            texts_[i].box.y += box.y - g.box.y;
        }
        g.box = box;
    }
}

void LabelPlacingPainter::Finish() {
    if (outer_ != nullptr) return;
    if (texts_.empty()) return;
    // Groups of a text with the ones written over it, each placed as one box.
    std::vector<Group> groups;
    for (size_t i = 0; i < texts_.size(); ++i) {
        const PlotRect& b = texts_[i].box;
        if (!texts_[i].over) {
            groups.push_back({i, i, b});
            continue;
        }
        Group& g = groups.back();
        const int left = std::min(g.box.x, b.x), top = std::min(g.box.y, b.y);
        g.box = {left, top, std::max(g.box.Right(), b.Right()) - left,
                 std::max(g.box.Bottom(), b.Bottom()) - top};
        g.last = i;
    }

    if (!EveryTextFree(groups)) PlaceGroups(groups);

    // Written on top of everything, each with the origin and colour it was drawn with.
    if (clipped_) device_.Unclip();
    int ox = originX_, oy = originY_;
    auto useOrigin = [&](const HeldText& t) {
        if (t.originX != ox || t.originY != oy) {
            ox = t.originX;
            oy = t.originY;
            device_.SetOrigin(ox, oy);
        }
    };
    size_t group = 0;
    for (size_t i = 0; i < texts_.size(); ++i) {
        const HeldText& t = texts_[i];
        useOrigin(t);
        while (group + 1 < groups.size() && groups[group].last < i) ++group;
        if (i == groups[group].first && t.boxed) {
            const PlotRect& b = groups[group].box;
            device_.TextBox({b.x - 1 - ox, b.y - 1 - oy, b.width + 2, b.height + 2});
        }
        PlotTextRole role = t.role;
        role.anchor.x -= ox;
        role.anchor.y -= oy;
        device_.SetTextRole(role);
        device_.SetTextColour(t.colour);
        if (t.over) {
            device_.TextOver(t.text, t.box.x - ox, t.box.y - oy);
        } else {
            device_.Text(t.text, t.box.x - ox, t.box.y - oy);
        }
    }
    for (const HeldLine& l : textLines_) {
        const HeldText& t = texts_[l.text];
        useOrigin(t);
        const int x = t.box.x - ox, y = t.box.y - oy;
        device_.SetPen(l.pen);
        device_.TextLine(x + l.dx1, y + l.dy1, x + l.dx2, y + l.dy2);
    }
    if (!textLines_.empty()) device_.SetPen(pen_);
    if (ox != originX_ || oy != originY_) device_.SetOrigin(originX_, originY_);
    device_.SetTextColour(colour_);
    if (clipped_) {
        device_.Clip({clip_.x - originX_, clip_.y - originY_, clip_.width, clip_.height});
    }
    texts_.clear();
    textLines_.clear();
}

}  // namespace luvo
