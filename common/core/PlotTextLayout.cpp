#include "common/core/PlotTextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "common/core/NumberText.h"

namespace luvo {

namespace {

PlotRoutineHook routineHook = nullptr;
bool lineBreaks = true;

PlotRect Grown(const PlotRect& r, int by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// The free pixels between two boxes, the larger of those along x and along y.
int BoxGap(const PlotRect& a, const PlotRect& b) {
    return std::max({0, b.x - a.Right(), a.x - b.Right(), b.y - a.Bottom(), a.y - b.Bottom()});
}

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

// The pixels a text of this kind keeps from what is drawn: a letter or label that may move keeps
// a pixel more, for the curves' smoothed edges.
int LineGap(PlotTextKind kind) {
    return kind == PlotTextKind::Handle ? LabelPlacingPainter::kLineGap + 1
                                        : LabelPlacingPainter::kLineGap;
}

// The places a text of this role may take, its own first and then the others in the order
// tried: a short list, so that a text reads as belonging to what it labels wherever it stands.
std::vector<PlotRect> Ranked(const PlotTextRole& role, const PlotRect& box) {
    std::vector<PlotRect> out{box};
    const int w = box.width, h = box.height;
    const PlotRect& a = role.anchor;
    auto at = [&](int x, int y) { out.push_back({x, y, w, h}); };
    switch (role.kind) {
        case PlotTextKind::Caption:
        case PlotTextKind::Tick:
            break;
        case PlotTextKind::Handle: {
            // Eight places around the handle, 4 pixels off it: its sides, then its corners, the
            // nearest to the text's own place first.
            const int gap = 4;
            const int cx = a.x + a.width / 2, cy = a.y + a.height / 2;
            const int left = a.x - gap - w, right = a.Right() + gap;
            const int above = a.y - gap - h, below = a.Bottom() + gap;
            at(right, cy - h / 2);
            at(left, cy - h / 2);
            at(cx - w / 2, above);
            at(cx - w / 2, below);
            at(left, above);
            at(right, above);
            at(left, below);
            at(right, below);
            const double bx = box.x + w / 2.0, by = box.y + h / 2.0;
            std::stable_sort(out.begin() + 1, out.end(), [&](const PlotRect& p, const PlotRect& q) {
                return std::hypot(p.x + w / 2.0 - bx, p.y + h / 2.0 - by) <
                       std::hypot(q.x + w / 2.0 - bx, q.y + h / 2.0 - by);
            });
            break;
        }
        case PlotTextKind::Beside: {
            // Half a letter and a letter up, down and along; along what it labels by its own
            // width, over an arc's slice or a curve's end, where its own place is crowded.
            const int half = std::max(2, h / 2);
            for (int d : {half, h}) {
                at(box.x, box.y - d);
                at(box.x, box.y + d);
                at(box.x - d, box.y);
                at(box.x + d, box.y);
            }
            at(box.x - w, box.y);
            at(box.x + w, box.y);
            for (int dy : {-half, half}) {
                for (int dx : {-half, half}) at(box.x + dx, box.y + dy);
            }
            // Never farther than a letter's height from what it labels, as the letters stand:
            // they begin up to 3 rows inside the text's box, so the box keeps 3 rows nearer.
            constexpr int kGlyphInset = 3;
            out.erase(
                std::remove_if(out.begin() + 1, out.end(),
                               [&](const PlotRect& r) { return BoxGap(r, a) > h - kGlyphInset; }),
                out.end());
            break;
        }
        case PlotTextKind::Legend: {
            // Up or down only, so that every legend text keeps its gap from its line sample.
            const int half = std::max(2, h / 2);
            for (int d : {half / 2, half, h}) {
                at(box.x, box.y - d);
                at(box.x, box.y + d);
            }
            break;
        }
    }
    return out;
}

}  // namespace

void SetPlotRoutineHook(PlotRoutineHook hook) { routineHook = hook; }
void SetLineBreaks(bool on) { lineBreaks = on; }

LabelPlacingPainter::LabelPlacingPainter(PlotPainter& device, PlotRoutine routine)
    : device_(device),
      outer_(dynamic_cast<LabelPlacingPainter*>(&device)),
      deviceArea_(device.Area()),
      area_(PlotTextLayout::Inner(deviceArea_)) {
    if (routineHook != nullptr) routineHook(routine);
    // A plot holds a few hundred steps: room for them at once, not in doublings.
    if (outer_ == nullptr) {
        steps_.reserve(1024);
        strokes_.reserve(1024);
    }
}

void LabelPlacingPainter::Keep(const PlotRect& r) {
    if (outer_ != nullptr) {
        outer_->Keep(r);
        return;
    }
    solids_.push_back({r.x + originX_, r.y + originY_, r.width, r.height});
}

PlotRect LabelPlacingPainter::KeepTitle(const PlotText& title, int x, int y) {
    if (title.text.empty() || !std::isfinite(title.x) || !std::isfinite(title.y)) return {};
    return KeepText(title.text, static_cast<int>(title.x) - x, static_cast<int>(title.y) - y);
}

PlotRect LabelPlacingPainter::KeepText(const std::string& text, int x, int y) {
    if (outer_ != nullptr) return outer_->KeepText(text, x, y);
    const PlotSize size = device_.TextSize(text);
    Keep({x, y, size.width, size.height});
    titles_.push_back(solids_.back());
    return {x, y, size.width, size.height};
}

// Everything drawn is held back until the texts have their places, so that a line through a
// text can be broken around it; a nested painter passes it on at once.
void LabelPlacingPainter::Hold(const Step& step) {
    if (outer_ != nullptr) {
        Draw(step);
    } else {
        steps_.push_back(step);
        steps_.back().originX = originX_;
        steps_.back().originY = originY_;
    }
}

void LabelPlacingPainter::Draw(const Step& s) {
    switch (s.kind) {
        case Step::Kind::Origin:
            device_.SetOrigin(s.v[0], s.v[1]);
            break;
        case Step::Kind::Pen:
            device_.SetPen(s.pen);
            break;
        case Step::Kind::Brush:
            device_.SetBrush(s.brush);
            break;
        case Step::Kind::Line:
            device_.Line(s.v[0], s.v[1], s.v[2], s.v[3]);
            break;
        case Step::Kind::Rectangle:
            device_.Rectangle(s.v[0], s.v[1], s.v[2], s.v[3]);
            break;
        case Step::Kind::Ellipse:
            device_.Ellipse(s.v[0], s.v[1], s.v[2], s.v[3]);
            break;
        case Step::Kind::Arc:
            device_.Arc(s.v[0], s.v[1], s.v[2], s.v[3], s.v[4], s.v[5]);
            break;
        case Step::Kind::EllipticArc:
            device_.EllipticArc(s.v[0], s.v[1], s.v[2], s.v[3], s.start, s.end);
            break;
        case Step::Kind::Clip:
            device_.Clip({s.v[0], s.v[1], s.v[2], s.v[3]});
            break;
        case Step::Kind::Unclip:
            device_.Unclip();
            break;
    }
}

namespace {

// A step of the given kind with up to six coordinates.
template <class Step>
Step MakeStep(typename Step::Kind kind, std::initializer_list<int> v) {
    Step s{};
    s.kind = kind;
    std::copy(v.begin(), v.end(), s.v);
    return s;
}

}  // namespace

void LabelPlacingPainter::SetOrigin(int x, int y) {
    originX_ = x;
    originY_ = y;
    Hold(MakeStep<Step>(Step::Kind::Origin, {x, y}));
}

PlotRect LabelPlacingPainter::Area() {
    if (outer_ != nullptr) return device_.Area();
    return {deviceArea_.x - originX_, deviceArea_.y - originY_, deviceArea_.width,
            deviceArea_.height};
}

void LabelPlacingPainter::SetPen(const PlotPen& pen) {
    pen_ = pen;
    Step s = MakeStep<Step>(Step::Kind::Pen, {});
    s.pen = pen;
    Hold(s);
}

void LabelPlacingPainter::SetBrush(const PlotBrush& brush) {
    Step s = MakeStep<Step>(Step::Kind::Brush, {});
    s.brush = brush;
    Hold(s);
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

size_t LabelPlacingPainter::AddStroke(int x1, int y1, int x2, int y2, bool breakable) {
    // The outer painter keeps what is drawn through it.
    if (outer_ != nullptr) return 0;
    strokes_.push_back(
        {x1 + originX_, y1 + originY_, x2 + originX_, y2 + originY_, clipped_, clip_, breakable});
    return strokes_.size() - 1;
}

void LabelPlacingPainter::Line(int x1, int y1, int x2, int y2) {
    Step s = MakeStep<Step>(Step::Kind::Line, {x1, y1, x2, y2});
    s.stroke = AddStroke(x1, y1, x2, y2, true);
    s.strokes = 1;
    Hold(s);
}

void LabelPlacingPainter::Rectangle(int x, int y, int width, int height) {
    if (width <= 8 && height <= 8) {
        Keep({x - 1, y - 1, width + 2, height + 2});  // a handle, with its smoothed edge
        if (outer_ == nullptr) handles_.push_back({x + originX_, y + originY_, width, height});
    } else {
        AddStroke(x, y, x + width - 1, y);
        AddStroke(x, y + height - 1, x + width - 1, y + height - 1);
        AddStroke(x, y, x, y + height - 1);
        AddStroke(x + width - 1, y, x + width - 1, y + height - 1);
    }
    Hold(MakeStep<Step>(Step::Kind::Rectangle, {x, y, width, height}));
}

void LabelPlacingPainter::Ellipse(int x, int y, int width, int height) {
    // Smoothed into the pixels around it.
    Keep({x - 1, y - 1, width + 2, height + 2});
    Hold(MakeStep<Step>(Step::Kind::Ellipse, {x, y, width, height}));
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
    Step s = MakeStep<Step>(Step::Kind::Arc, {x1, y1, x2, y2, xc, yc});
    s.stroke = strokes_.size();
    EllipsePieces(xc, yc, r, r, a0, a1,
                  [&](int ax, int ay, int bx, int by) { AddStroke(ax, ay, bx, by, true); });
    AddStroke(xc, yc, x1, y1, true);
    AddStroke(xc, yc, x2, y2, true);
    s.strokes = outer_ != nullptr ? 0 : strokes_.size() - s.stroke;
    Hold(s);
}

void LabelPlacingPainter::EllipticArc(int x, int y, int width, int height, double start,
                                      double end) {
    Step s = MakeStep<Step>(Step::Kind::EllipticArc, {x, y, width, height});
    s.stroke = strokes_.size();
    EllipsePieces(x + width / 2.0, y + height / 2.0, width / 2.0, height / 2.0, start, end,
                  [&](int ax, int ay, int bx, int by) { AddStroke(ax, ay, bx, by, true); });
    s.strokes = outer_ != nullptr ? 0 : strokes_.size() - s.stroke;
    s.start = start;
    s.end = end;
    Hold(s);
}

void LabelPlacingPainter::Clip(const PlotRect& rect) {
    clipped_ = true;
    clip_ = {rect.x + originX_, rect.y + originY_, rect.width, rect.height};
    Hold(MakeStep<Step>(Step::Kind::Clip, {rect.x, rect.y, rect.width, rect.height}));
}

void LabelPlacingPainter::Unclip() {
    clipped_ = false;
    Hold(MakeStep<Step>(Step::Kind::Unclip, {}));
}

void LabelPlacingPainter::Hold(const std::string& text, int x, int y, bool over) {
    const PlotSize size = device_.TextSize(text);
    PlotTextRole role = role_;
    role.anchor.x += originX_;
    role.anchor.y += originY_;
    for (PlotPoint& place : role.places) {
        place.x += originX_;
        place.y += originY_;
    }
    // A role without an anchor has nothing to stay beside: the text keeps its place.
    if (role.anchor.width <= 0 || role.anchor.height <= 0) role.kind = PlotTextKind::Caption;
    texts_.push_back({text,
                      {x + originX_, y + originY_, size.width, size.height},
                      originX_,
                      originY_,
                      colour_,
                      over && !texts_.empty(),
                      role,
                      false});
    role_ = {};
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

template <class Visit>
void LabelPlacingPainter::StrokesNear(const PlotRect& r, const Visit& visit) {
    if (!indexed_ || indexedStrokes_ != strokes_.size()) {
        indexed_ = true;
        indexedStrokes_ = strokes_.size();
        farStrokes_.clear();
        const PlotRect indexed = Grown(area_, kLineGap + kHalo + 1);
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
    for (size_t i : farStrokes_) {
        if (visit(i)) return;
    }
    // The cells of the box and of the pixel around it, which a sloped stroke's smoothing reaches.
    const int x0 = std::max(0, CellOf(r.x - 1) - cellLeft_);
    const int x1 = std::min(cellColumns_ - 1, CellOf(r.Right()) - cellLeft_);
    const int y0 = std::max(0, CellOf(r.y - 1) - cellTop_);
    const int y1 = std::min(cellRows_ - 1, CellOf(r.Bottom()) - cellTop_);
    for (int cy = y0; cy <= y1; ++cy) {
        for (int cx = x0; cx <= x1; ++cx) {
            for (size_t i : cells_[static_cast<size_t>(cy) * cellColumns_ + cx]) {
                if (visit(i)) return;
            }
        }
    }
}

bool LabelPlacingPainter::DrawnIn(const PlotRect& r) {
    for (const PlotRect& k : solids_) {
        if (k.Intersects(r)) return true;
    }
    bool drawn = false;
    StrokesNear(r, [&](size_t i) {
        const Stroke& st = strokes_[i];
        drawn = StrokeIn(st, st.Sloped() ? Grown(r, 1) : r);
        return drawn;
    });
    return drawn;
}

bool LabelPlacingPainter::Mark(size_t i) {
    const Stroke& s = strokes_[i];
    if (!s.breakable) return true;
    // A short line on its own is a mark (a flap's marker, a tick): it stays whole.
    if (std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1)) >= 16) return false;
    bool joined = false;
    for (const auto& point : {std::make_pair(s.x1, s.y1), std::make_pair(s.x2, s.y2)}) {
        const int px = point.first, py = point.second;
        StrokesNear({px, py, 1, 1}, [&](size_t j) {
            const Stroke& o = strokes_[j];
            joined =
                j != i && o.breakable && ((o.x1 == px && o.y1 == py) || (o.x2 == px && o.y2 == py));
            return joined;
        });
        if (joined) return false;
    }
    return true;
}

bool LabelPlacingPainter::MarkIn(const PlotRect& r) {
    for (const PlotRect& k : solids_) {
        if (k.Intersects(r)) return true;
    }
    bool drawn = false;
    StrokesNear(r, [&](size_t i) {
        const Stroke& st = strokes_[i];
        drawn = StrokeIn(st, st.Sloped() ? Grown(r, 1) : r) && Mark(i);
        return drawn;
    });
    return drawn;
}

std::vector<size_t> LabelPlacingPainter::Crossing(const PlotRect& box, bool caption) {
    // Within a text's gap; a caption stands where it is given, and a line that only comes near
    // it (an axis's arrow under its name) stays whole.
    const PlotRect r = Grown(box, caption ? 1 : kLineGap);
    std::vector<size_t> out;
    StrokesNear(r, [&](size_t i) {
        if (StrokeIn(strokes_[i], r) && !Mark(i)) out.push_back(i);
        return false;
    });
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    // A curve is drawn as many short strokes: the ones that join those through the text inside
    // its halo are broken too, else the curve's next piece ends beside the text.
    const PlotRect halo = Grown(box, kHalo);
    std::vector<size_t> open = out;
    while (!open.empty()) {
        const Stroke& s = strokes_[open.back()];
        const size_t i = open.back();
        open.pop_back();
        for (const auto& point : {std::make_pair(s.x1, s.y1), std::make_pair(s.x2, s.y2)}) {
            const int px = point.first, py = point.second;
            if (!halo.Contains({px, py, 1, 1})) continue;
            StrokesNear({px, py, 1, 1}, [&](size_t j) {
                const Stroke& o = strokes_[j];
                if (j != i && o.breakable &&
                    ((o.x1 == px && o.y1 == py) || (o.x2 == px && o.y2 == py)) &&
                    !std::binary_search(out.begin(), out.end(), j)) {
                    out.insert(std::lower_bound(out.begin(), out.end(), j), j);
                    open.push_back(j);
                }
                return false;
            });
        }
    }
    return out;
}

bool LabelPlacingPainter::HaloHides(const PlotRect& box) {
    const std::vector<size_t> crossing = Crossing(box, false);
    const PlotRect halo = Grown(box, kHalo);
    int hidden = 0;
    for (size_t i : crossing) {
        StrokePixels(strokes_[i], [&](int x, int y) {
            hidden += halo.Contains({x, y, 1, 1}) ? 1 : 0;
            return false;
        });
    }
    // The break is as wide as the text and its halo on both sides where a curve runs along it.
    if (hidden > box.width + 2 * kHalo) return true;
    // An end of a curve, or a turn, inside the break: the lines that end at that point.
    for (size_t i : crossing) {
        const Stroke& s = strokes_[i];
        for (const bool first : {true, false}) {
            const int px = first ? s.x1 : s.x2, py = first ? s.y1 : s.y2;
            if (!halo.Contains({px, py, 1, 1})) continue;
            const double ux = first ? s.x2 - s.x1 : s.x1 - s.x2;
            const double uy = first ? s.y2 - s.y1 : s.y1 - s.y2;
            bool continued = false, turns = false;
            StrokesNear({px, py, 1, 1}, [&](size_t j) {
                const Stroke& o = strokes_[j];
                if (j == i || !o.breakable) return false;
                const bool at1 = o.x1 == px && o.y1 == py, at2 = o.x2 == px && o.y2 == py;
                if (!at1 && !at2) return false;
                continued = true;
                // Away from the point along each: opposite directions are a straight run.
                const double vx = at1 ? o.x2 - o.x1 : o.x1 - o.x2;
                const double vy = at1 ? o.y2 - o.y1 : o.y1 - o.y2;
                if (TurnsAt(ux, uy, vx, vy)) turns = true;
                return false;
            });
            if (!continued || turns) return true;
        }
    }
    return false;
}

void LabelPlacingPainter::PlaceGroups(std::vector<Group>& groups) {
    // Captions first, then the tick numbers, the labels beside what they label, the handles'
    // letters and the legends, each in drawing order.
    std::vector<size_t> order(groups.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return PlacingRank(texts_[groups[a].first].role.kind) <
               PlacingRank(texts_[groups[b].first].role.kind);
    });
    std::vector<PlotRect> placed;
    std::vector<PlotRect> rows = titles_;  // captions' and titles' rows, no letter enters them
    std::vector<PlotRect> handles = handles_;
    for (const Group& g : groups) {
        const PlotTextRole& role = texts_[g.first].role;
        if (role.kind == PlotTextKind::Caption) rows.push_back(g.box);
        if (role.kind == PlotTextKind::Handle) handles.push_back(role.anchor);
    }
    // The one test of a place: inside the area, clear of the texts placed and of what is drawn
    // (with `lines`; else of the marks only), a letter clear of the captions' rows and nearer to
    // its own handle than to any other.
    auto freeAt = [&](const PlotRect& r, const PlotTextRole& role, bool lines) {
        if (!area_.Contains(r)) return false;
        if (lines ? DrawnIn(Grown(r, LineGap(role.kind))) : MarkIn(Grown(r, LineGap(role.kind)))) {
            return false;
        }
        for (const PlotRect& p : placed) {
            if (p.Intersects(r)) return false;
        }
        if (role.kind == PlotTextKind::Handle) {
            for (const PlotRect& row : rows) {
                if (r.y < row.Bottom() && row.y < r.Bottom()) return false;
            }
            const int own = BoxGap(r, role.anchor);
            for (const PlotRect& h : handles) {
                if (!h.Intersects(role.anchor) && BoxGap(r, h) < own + kHandleMargin) return false;
            }
        }
        return true;
    };
    for (size_t index : order) {
        Group& g = groups[index];
        const PlotTextRole& role = texts_[g.first].role;
        PlotRect box = g.box;
        if (role.kind == PlotTextKind::Tick) {
            // Centred on its tick at the routine's distance from the axis; along the axis only
            // as far as clears a crossing axis, to the side the routine put it (else left or up).
            const PlotRect& a = role.anchor;
            const bool x = role.axisAlongX;
            const int extent = x ? box.width : box.height;
            const int given =
                x ? 2 * box.x + box.width - 2 * a.x - 1 : 2 * box.y + box.height - 2 * a.y - 1;
            const int side = given > 0 ? 1 : -1;
            if (extent > 0) {
                (x ? box.x : box.y) = (x ? a.x : a.y) - (extent - 1) / 2;
            }
            auto crossed = [&](const PlotRect& r) {
                bool found = false;
                const PlotRect near = Grown(r, kLineGap);
                StrokesNear(near, [&](size_t i) {
                    const Stroke& s = strokes_[i];
                    const bool across = x ? s.x1 == s.x2 : s.y1 == s.y2;
                    const int length = x ? std::abs(s.y2 - s.y1) : std::abs(s.x2 - s.x1);
                    found = across && length >= 2 * r.height && StrokeIn(s, near);
                    return found;
                });
                return found;
            };
            // Clear of the crossing axis's own ticks too, which stand out from it.
            auto ticked = [&](const PlotRect& r) {
                bool found = false;
                StrokesNear(Grown(r, kLineGap), [&](size_t i) {
                    found = StrokeIn(strokes_[i], Grown(r, kLineGap)) && Mark(i);
                    return found;
                });
                return found;
            };
            if (crossed(box)) {
                for (int d = 1; d <= extent + 2 * kLineGap + 8; ++d) {
                    PlotRect r = box;
                    (x ? r.x : r.y) += side * d;
                    if (!crossed(r) && !ticked(r)) {
                        box = r;
                        break;
                    }
                }
            }
        } else if (role.kind != PlotTextKind::Caption) {
            // The first free place of its list; else the first one clear of marks and texts
            // where breaking the lines through it hides no curve's end or turn; else its own.
            std::vector<PlotRect> ranked = Ranked(role, g.box);
            for (const PlotPoint& place : role.places) {
                const std::vector<PlotRect> more =
                    Ranked(role, {place.x, place.y, g.box.width, g.box.height});
                ranked.insert(ranked.end(), more.begin(), more.end());
            }
            bool found = false;
            for (bool lines : {true, false}) {
                // A text that may be left out takes a free place or none.
                if (!lines && role.omittable) break;
                for (const PlotRect& r : ranked) {
                    if (freeAt(r, role, lines) && (lines || !HaloHides(r))) {
                        box = r;
                        found = true;
                        break;
                    }
                }
                if (found) break;
            }
            if (!found && role.omittable) {
                for (size_t i = g.first; i <= g.last; ++i) texts_[i].omitted = true;
                continue;
            }
            if (!found) {
                box.x = std::max(area_.x, std::min(g.box.x, area_.Right() - g.box.width));
                box.y = std::max(area_.y, std::min(g.box.y, area_.Bottom() - g.box.height));
            }
        }
        placed.push_back(PlotTextLayout::Spaced(box));
        for (size_t i = g.first; i <= g.last; ++i) {
            texts_[i].box.x += box.x - g.box.x;
            texts_[i].box.y += box.y - g.box.y;
        }
        g.box = box;
    }
}

void LabelPlacingPainter::DrawBroken(size_t stroke, int ox, int oy,
                                     const std::vector<PlotRect>& halos) {
    const Stroke& s = strokes_[stroke];
    const int n = std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1));
    auto px = [&](int i) {
        return s.x1 + static_cast<int>(std::lround((s.x2 - s.x1) * (n == 0 ? 0.0 : 1.0 * i / n)));
    };
    auto py = [&](int i) {
        return s.y1 + static_cast<int>(std::lround((s.y2 - s.y1) * (n == 0 ? 0.0 : 1.0 * i / n)));
    };
    auto hidden = [&](int i) {
        for (const PlotRect& h : halos) {
            if (h.Contains({px(i), py(i), 1, 1})) return true;
        }
        return false;
    };
    // Each run of pixels outside every halo, as a line of its own.
    int start = -1;
    for (int i = 0; i <= n + 1; ++i) {
        const bool out = i <= n && !hidden(i);
        if (out && start < 0) start = i;
        if (!out && start >= 0) {
            const int end = i - 1;
            device_.Line(px(start) - ox, py(start) - oy, px(end) - ox, py(end) - oy);
            start = -1;
        }
    }
}

void LabelPlacingPainter::Finish() {
    if (outer_ != nullptr) return;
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
    PlaceGroups(groups);

    // What was drawn, each line that passes through a text broken around it.
    std::vector<std::vector<PlotRect>> halos;
    for (const Group& g : lineBreaks ? groups : std::vector<Group>{}) {
        if (texts_[g.first].omitted) continue;
        for (size_t i : Crossing(g.box, texts_[g.first].role.kind == PlotTextKind::Caption)) {
            if (halos.size() <= i) halos.resize(strokes_.size());
            halos[i].push_back(Grown(g.box, kHalo));
        }
    }
    static const std::vector<PlotRect> kNone;
    auto halosOf = [&](size_t i) -> const std::vector<PlotRect>& {
        return i < halos.size() ? halos[i] : kNone;
    };
    PlotPen pen = PlotPen::StockBlack();  // a fresh context's, as the steps set it
    for (const Step& s : steps_) {
        if (s.kind == Step::Kind::Pen) pen = s.pen;
        bool broken = false;
        if (s.kind == Step::Kind::Line || s.kind == Step::Kind::Arc ||
            s.kind == Step::Kind::EllipticArc) {
            for (size_t i = s.stroke; i < s.stroke + s.strokes && !broken; ++i) {
                broken = !halosOf(i).empty();
            }
        }
        if (!broken) {
            Draw(s);
            continue;
        }
        if (s.kind != Step::Kind::Line || pen.style != PlotPenStyle::Solid) {
            // An arc or slice through a text is drawn whole, as one, but inside the halos; so
            // is a dashed line, whose dashes would start anew with each piece.
            std::vector<PlotRect> holes;
            for (size_t i = s.stroke; i < s.stroke + s.strokes; ++i) {
                for (const PlotRect& h : halosOf(i)) {
                    const PlotRect hole{h.x - s.originX, h.y - s.originY, h.width, h.height};
                    if (std::none_of(holes.begin(), holes.end(), [&](const PlotRect& o) {
                            return o.x == hole.x && o.y == hole.y && o.width == hole.width &&
                                   o.height == hole.height;
                        })) {
                        holes.push_back(hole);
                    }
                }
            }
            const Stroke& first = strokes_[s.stroke];
            const PlotRect clip = first.clipped ? first.clip : deviceArea_;
            device_.ClipOut({clip.x - s.originX, clip.y - s.originY, clip.width, clip.height},
                            holes);
            Draw(s);
            if (first.clipped) {
                device_.Clip({clip.x - s.originX, clip.y - s.originY, clip.width, clip.height});
            } else {
                device_.Unclip();
            }
            continue;
        }
        for (size_t i = s.stroke; i < s.stroke + s.strokes; ++i) {
            const Stroke& st = strokes_[i];
            if (halosOf(i).empty()) {
                device_.Line(st.x1 - s.originX, st.y1 - s.originY, st.x2 - s.originX,
                             st.y2 - s.originY);
            } else {
                DrawBroken(i, s.originX, s.originY, halosOf(i));
            }
        }
    }
    steps_.clear();
    if (texts_.empty()) return;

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
    for (const HeldText& t : texts_) {
        if (t.omitted) continue;
        useOrigin(t);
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
        if (t.omitted) continue;  // a left-out text keeps none of its bars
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
