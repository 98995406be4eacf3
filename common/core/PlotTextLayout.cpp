#include "common/core/PlotTextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "common/core/NumberText.h"

namespace luvo {

namespace {

PlotRoutineHook routineHook = nullptr;

PlotRect Grown(const PlotRect& r, int by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// The free pixels between two boxes, the larger of those along x and along y.
int BoxGap(const PlotRect& a, const PlotRect& b) {
    return std::max({0, b.x - a.Right(), a.x - b.Right(), b.y - a.Bottom(), a.y - b.Bottom()});
}

// The order in which the kinds take their places: what may not move first, then what is never
// left out, then the rest.
int PlacingRank(PlotTextKind kind) {
    switch (kind) {
        case PlotTextKind::Caption:
            return 0;
        case PlotTextKind::Legend:
            return 1;
        case PlotTextKind::Tick:
            return 2;
        case PlotTextKind::Beside:
            return 3;
        case PlotTextKind::Handle:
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
// `letter`: the height of the text's first row, by which a label or legend moves.
std::vector<PlotRect> Ranked(const PlotTextRole& role, const PlotRect& box, int letter) {
    std::vector<PlotRect> out{box};
    const int w = box.width, h = box.height;
    const PlotRect& a = role.anchor;
    auto at = [&](int x, int y) { out.push_back({x, y, w, h}); };
    switch (role.kind) {
        case PlotTextKind::Caption:
        case PlotTextKind::Tick:
            break;
        case PlotTextKind::Handle: {
            // Rings of eight places around the handle, 4, 10 and 16 pixels off it: its sides and
            // its corners, each ring's nearest to the text's own place first.
            const int cx = a.x + a.width / 2, cy = a.y + a.height / 2;
            const double bx = box.x + w / 2.0, by = box.y + h / 2.0;
            for (const int gap : {4, 10, 16}) {
                const size_t ring = out.size();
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
                // By the squares of the distances: the same order, without a root per test.
                auto away = [&](const PlotRect& p) {
                    const double dx = p.x + w / 2.0 - bx, dy = p.y + h / 2.0 - by;
                    return dx * dx + dy * dy;
                };
                std::stable_sort(
                    out.begin() + ring, out.end(),
                    [&](const PlotRect& p, const PlotRect& q) { return away(p) < away(q); });
            }
            break;
        }
        case PlotTextKind::Beside: {
            // Half a letter and a letter up, down and along; along what it labels by its own
            // width, over an arc's slice or a curve's end, where its own place is crowded.
            const int half = std::max(2, letter / 2);
            for (int d : {half, letter}) {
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
            out.erase(std::remove_if(
                          out.begin() + 1, out.end(),
                          [&](const PlotRect& r) { return BoxGap(r, a) > letter - kGlyphInset; }),
                      out.end());
            break;
        }
        case PlotTextKind::Legend: {
            // Up or down only, so that every legend text keeps its gap from its line sample.
            const int half = std::max(2, letter / 2);
            for (int d : {half / 2, half, letter}) {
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

PlotRect LabelPlacingPainter::KeepTitle(const PlotText& title) {
    if (title.text.empty() || !std::isfinite(title.x) || !std::isfinite(title.y)) return {};
    // The windows write their titles in the plots' small font.
    UseSmallFont();
    return KeepText(title.text, static_cast<int>(title.x) - originX_,
                    static_cast<int>(title.y) - originY_);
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

size_t LabelPlacingPainter::AddStroke(int x1, int y1, int x2, int y2) {
    // The outer painter keeps what is drawn through it.
    if (outer_ != nullptr) return 0;
    strokes_.push_back(
        {x1 + originX_, y1 + originY_, x2 + originX_, y2 + originY_, clipped_, clip_});
    return strokes_.size() - 1;
}

void LabelPlacingPainter::Line(int x1, int y1, int x2, int y2) {
    Step s = MakeStep<Step>(Step::Kind::Line, {x1, y1, x2, y2});
    s.stroke = AddStroke(x1, y1, x2, y2);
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
                  [&](int ax, int ay, int bx, int by) { AddStroke(ax, ay, bx, by); });
    AddStroke(xc, yc, x1, y1);
    AddStroke(xc, yc, x2, y2);
    s.strokes = outer_ != nullptr ? 0 : strokes_.size() - s.stroke;
    Hold(s);
}

void LabelPlacingPainter::EllipticArc(int x, int y, int width, int height, double start,
                                      double end) {
    Step s = MakeStep<Step>(Step::Kind::EllipticArc, {x, y, width, height});
    s.stroke = strokes_.size();
    EllipsePieces(x + width / 2.0, y + height / 2.0, width / 2.0, height / 2.0, start, end,
                  [&](int ax, int ay, int bx, int by) { AddStroke(ax, ay, bx, by); });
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
    // Only a number's digits are kept clear of what is drawn, not the blank rows of its box.
    const PlotBlankRows blank =
        role.kind == PlotTextKind::Tick ? device_.NumberBlankRows() : PlotBlankRows{};
    texts_.push_back({text,
                      {x + originX_, y + originY_, size.width, size.height},
                      originX_,
                      originY_,
                      colour_,
                      over && !texts_.empty(),
                      role,
                      blank,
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
    if (!s.Sloped()) {
        // Level or upright: its pixels fill the box from end to end, where its clip shows them;
        // an axis is asked about for every place tried, so it is not walked pixel by pixel.
        int left = std::min(s.x1, s.x2), right = std::max(s.x1, s.x2) + 1;
        int top = std::min(s.y1, s.y2), bottom = std::max(s.y1, s.y2) + 1;
        if (s.clipped) {
            left = std::max(left, s.clip.x);
            right = std::min(right, s.clip.Right());
            top = std::max(top, s.clip.y);
            bottom = std::min(bottom, s.clip.Bottom());
        }
        return left < right && top < bottom &&
               r.Intersects({left, top, right - left, bottom - top});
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
        const PlotRect indexed = Grown(area_, 2 * kLineGap + 1);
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

void LabelPlacingPainter::PlaceGroups(std::vector<Group>& groups) {
    // Captions first, then the legends, the tick numbers, the labels beside what they label and
    // the handles' letters, each in drawing order.
    std::vector<size_t> order(groups.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return PlacingRank(texts_[groups[a].first].role.kind) <
               PlacingRank(texts_[groups[b].first].role.kind);
    });
    std::vector<PlotRect> placed;
    std::vector<size_t> placedGroup;  // the group of each placed box
    placed.reserve(groups.size());
    placedGroup.reserve(groups.size());
    std::vector<int> rowOf(groups.size(), -1);  // a tick number's row
    std::vector<int> shownIn;                   // the numbers each row shows
    std::vector<PlotRect> rows = titles_;       // captions' and titles' rows, no letter enters them
    std::vector<PlotRect> handles = handles_;
    for (const Group& g : groups) {
        const PlotTextRole& role = texts_[g.first].role;
        if (role.kind == PlotTextKind::Caption) rows.push_back(g.box);
        if (role.kind == PlotTextKind::Handle) handles.push_back(role.anchor);
    }
    // The one test of a place: inside the area, kLineGap clear of everything drawn, clear of the
    // texts placed, a letter clear of the captions' rows and nearer to its own handle than to
    // any other. `numbers`: tick numbers placed there do not count, and are collected (their
    // places in `placed`).
    auto freeAt = [&](const PlotRect& r, const PlotTextRole& role,
                      std::vector<size_t>* numbers = nullptr) {
        // A number's box holds the font's blank rows and columns around its digits: it may
        // reach the canvas's edge, its digits still keep their gap from it.
        const PlotRect& inside = role.kind == PlotTextKind::Tick ? deviceArea_ : area_;
        if (!inside.Contains(r) || DrawnIn(Grown(r, LineGap(role.kind)))) return false;
        for (size_t k = 0; k < placed.size(); ++k) {
            if (!placed[k].Intersects(r)) continue;
            if (numbers == nullptr || rowOf[placedGroup[k]] < 0) return false;
            numbers->push_back(k);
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
    auto place = [&](Group& g, const PlotRect& box) {
        placed.push_back(PlotTextLayout::Spaced(box));
        placedGroup.push_back(static_cast<size_t>(&g - groups.data()));
        for (size_t i = g.first; i <= g.last; ++i) {
            texts_[i].box.x += box.x - g.box.x;
            texts_[i].box.y += box.y - g.box.y;
            // A legend's line sample moves with it.
            if (texts_[i].role.kind == PlotTextKind::Legend) {
                texts_[i].role.anchor.x += box.x - g.box.x;
                texts_[i].role.anchor.y += box.y - g.box.y;
            }
        }
        g.box = box;
    };
    auto omit = [&](const Group& g) {
        for (size_t i = g.first; i <= g.last; ++i) texts_[i].omitted = true;
    };

    // A legend: as written or in one of the routine's further arrangements of its texts, in that
    // order, each with the small moves of its kind; the first free of them, else as written.
    auto placeLegend = [&](Group& g, int letter) {
        const PlotTextRole& role = texts_[g.first].role;
        const size_t n = g.last - g.first + 1;
        const size_t arrangements = 1 + role.places.size() / n;
        for (size_t k = 0; k < arrangements; ++k) {
            // Where each text's corner moves in this arrangement.
            std::vector<PlotPoint> moves(n, PlotPoint{0, 0});
            if (k > 0) {
                for (size_t i = 0; i < n; ++i) {
                    const PlotPoint& to = role.places[(k - 1) * n + i];
                    const PlotRect& b = texts_[g.first + i].box;
                    moves[i] = {to.x - b.x, to.y - b.y};
                }
            }
            auto shift = [&](int sign) {
                for (size_t i = 0; i < n; ++i) {
                    texts_[g.first + i].box.x += sign * moves[i].x;
                    texts_[g.first + i].box.y += sign * moves[i].y;
                }
            };
            shift(1);
            const PlotRect box = BoxOf(g.first, g.last);
            const std::vector<PlotRect> ranked = Ranked(role, box, letter);
            const auto found = std::find_if(ranked.begin(), ranked.end(),
                                            [&](const PlotRect& r) { return freeAt(r, role); });
            if (found != ranked.end() || k + 1 == arrangements) {
                // Never left out: where no place is free, as written.
                if (found == ranked.end()) shift(-1);
                // Its line sample moves with its first text.
                PlotRect& anchor = texts_[g.first].role.anchor;
                if (found != ranked.end()) {
                    anchor.x += moves[0].x;
                    anchor.y += moves[0].y;
                }
                g.box = BoxOf(g.first, g.last);
                place(g, found != ranked.end() ? *found : g.box);
                return;
            }
            shift(-1);
        }
    };
    // The places of a letter or a label beside something, in the order tried.
    auto listOf = [&](const Group& g) {
        const PlotTextRole& role = texts_[g.first].role;
        const int letter = texts_[g.first].box.height;
        std::vector<PlotRect> ranked = Ranked(role, g.box, letter);
        // The places are those of the first text's corner; the group's box may reach beyond it.
        const int dx = g.box.x - texts_[g.first].box.x, dy = g.box.y - texts_[g.first].box.y;
        for (const PlotPoint& p : role.places) {
            const std::vector<PlotRect> more =
                Ranked(role, {p.x + dx, p.y + dy, g.box.width, g.box.height}, letter);
            ranked.insert(ranked.end(), more.begin(), more.end());
        }
        return ranked;
    };
    // A text that is not a tick number: at the first free place of its list, its own first; a
    // caption where it is given, a legend as placeLegend places it, a letter or a label beside
    // something left out.
    auto placeAlongList = [&](Group& g) {
        const PlotTextRole& role = texts_[g.first].role;
        if (role.kind == PlotTextKind::Caption) {
            place(g, g.box);
            return;
        }
        if (role.kind == PlotTextKind::Legend) {
            placeLegend(g, texts_[g.first].box.height);
            return;
        }
        const std::vector<PlotRect> ranked = listOf(g);
        const auto found = std::find_if(ranked.begin(), ranked.end(),
                                        [&](const PlotRect& r) { return freeAt(r, role); });
        if (found != ranked.end()) {
            place(g, *found);
        } else {
            omit(g);
        }
    };
    // The captions and legends first: the rows of numbers move around them.
    for (size_t index : order) {
        if (PlacingRank(texts_[groups[index].first].role.kind) < PlacingRank(PlotTextKind::Tick)) {
            placeAlongList(groups[index]);
        }
    }

    // The tick numbers by rows: those of one axis on one side of it, each centred on its tick.
    struct Row {
        bool alongX;
        int across, side;
        std::vector<size_t> members;    // groups
        std::vector<PlotRect> centred;  // each centred on its tick at the routine's distance
        std::vector<int> crossing;      // the line crossing its axis at its tick, -1: none
        std::vector<int> along;         // the way the routine leaned it along its axis
    };
    // Whether a line across an axis (along x or not) passes through a box, kLineGap grown;
    // `whole`: from one side of the grown box to the other.
    auto crossed = [&](const PlotRect& r, bool x, bool whole = false) {
        bool found = false;
        const PlotRect near = Grown(r, kLineGap);
        StrokesNear(near, [&](size_t i) {
            const Stroke& st = strokes_[i];
            const bool across = x ? st.x1 == st.x2 : st.y1 == st.y2;
            const int length = std::max(std::abs(st.y2 - st.y1), std::abs(st.x2 - st.x1));
            const int from = x ? std::min(st.y1, st.y2) : std::min(st.x1, st.x2);
            const int to = x ? std::max(st.y1, st.y2) : std::max(st.x1, st.x2);
            found = across && length >= 2 * r.height && StrokeIn(st, near) &&
                    (!whole || (from <= (x ? near.y : near.x) &&
                                to >= (x ? near.Bottom() : near.Right()) - 1));
            return found;
        });
        return found;
    };
    // How far a number may slide along its axis off a line that crosses the axis at its tick.
    enum Slide { kNoSlide, kPastLine, kPastAll };
    // A number whose whole place the line crossing its axis at its tick runs through slides
    // along its axis, the way the routine leaned it, to the first place clear of that line and
    // its ticks (short lines standing out from it), or, past them as well, of what else crosses
    // the axis beside it (a curve's steep end at a wing's tip): no row move could free it.
    auto slid = [&](PlotRect box, bool x, int line, int along, const HeldText& t, Slide how) {
        // Judged by the digits' rows, as a row's place is.
        auto digits = [&](PlotRect r) {
            if (r.height > t.blank.above + t.blank.below) {
                r.y += t.blank.above;
                r.height -= t.blank.above + t.blank.below;
            }
            return r;
        };
        // Only past a line that runs through the whole of the digits' place, kLineGap beyond
        // them: one that ends inside it is for the row to move past.
        if (how == kNoSlide || line < 0 || !crossed(digits(box), x, true)) return box;
        const Stroke& crossing = strokes_[static_cast<size_t>(line)];
        const int lineAt = x ? crossing.x1 : crossing.y1;
        // Never by more than twice its own extent and a tick's length: it still reads as the
        // number at the line.
        const int extent = x ? box.width : box.height;
        const int reach = 2 * extent + 2 * kLineGap + 8;
        auto blocked = [&](const PlotRect& whole) {
            const PlotRect r = digits(whole);
            if (how == kPastAll) return DrawnIn(Grown(r, kLineGap));
            if (crossed(r, x)) return true;
            bool tick = false;
            StrokesNear(Grown(r, kLineGap), [&](size_t i) {
                const Stroke& st = strokes_[i];
                const int length = std::max(std::abs(st.y2 - st.y1), std::abs(st.x2 - st.x1));
                const bool level = x ? st.y1 == st.y2 : st.x1 == st.x2;
                const int end1 = x ? st.x1 : st.y1, end2 = x ? st.x2 : st.y2;
                // A tick stands out from the line or crosses it.
                tick = level && length < 16 && std::min(end1, end2) <= lineAt + 1 &&
                       std::max(end1, end2) >= lineAt - 1 && StrokeIn(st, Grown(r, kLineGap));
                return tick;
            });
            return tick;
        };
        // Every step before its digits, kLineGap grown, have passed the line stands on it.
        const PlotRect start = digits(box);
        const int first = along > 0 ? lineAt + kLineGap + 1 - (x ? start.x : start.y)
                                    : (x ? start.Right() : start.Bottom()) + kLineGap - lineAt;
        for (int d = std::max(1, first); d <= reach; ++d) {
            PlotRect r = box;
            (x ? r.x : r.y) += (along > 0 ? 1 : -1) * d;
            if (!blocked(r)) return r;
        }
        return box;
    };
    std::vector<Row> ticks;
    for (size_t index : order) {
        const Group& g = groups[index];
        const PlotTextRole& role = texts_[g.first].role;
        if (role.kind != PlotTextKind::Tick) continue;
        const PlotRect& a = role.anchor;
        const bool x = role.axisAlongX;
        PlotRect box = g.box;
        const int extent = x ? box.width : box.height;
        const int given =
            x ? 2 * box.y + box.height - 2 * a.y - 1 : 2 * box.x + box.width - 2 * a.x - 1;
        const int side = given >= 0 ? 1 : -1;
        if (extent > 0) (x ? box.x : box.y) = (x ? a.x : a.y) - (extent - 1) / 2;
        const int along =
            x ? 2 * g.box.x + g.box.width - 2 * a.x - 1 : 2 * g.box.y + g.box.height - 2 * a.y - 1;
        // Only a line that crosses the axis at the tick's own point and is long enough to reach
        // the numbers' rows (another axis, a wing's tip chord): a line that merely ends at the
        // axis leaves the number at its tick, for the row to move off.
        int line = -1;
        StrokesNear({a.x - 1, a.y - 1, 3, 3}, [&](size_t i) {
            const Stroke& st = strokes_[i];
            const bool across = x ? st.x1 == st.x2 : st.y1 == st.y2;
            const int length = std::max(std::abs(st.y2 - st.y1), std::abs(st.x2 - st.x1));
            const int from = x ? std::min(st.y1, st.y2) : std::min(st.x1, st.x2);
            const int to = x ? std::max(st.y1, st.y2) : std::max(st.x1, st.x2);
            const int axisAt = x ? a.y + a.height / 2 : a.x + a.width / 2;
            if (across && length >= 2 * (x ? box.height : box.width) && from < axisAt &&
                to > axisAt && StrokeIn(st, {a.x - 1, a.y - 1, 3, 3})) {
                line = static_cast<int>(i);
            }
            return line >= 0;
        });
        const int across = x ? a.y : a.x;
        auto row = std::find_if(ticks.begin(), ticks.end(), [&](const Row& r) {
            return r.alongX == x && r.across == across && r.side == side;
        });
        if (row == ticks.end())
            row = ticks.insert(ticks.end(), Row{x, across, side, {}, {}, {}, {}});
        row->members.push_back(index);
        row->centred.push_back(box);
        row->crossing.push_back(line);
        row->along.push_back(along);
    }
    for (const Row& row : ticks) {
        // The row as one, moved away from its axis by the fewest pixels that free its numbers,
        // up to two numbers' heights, on the routine's side, then on the other side at the same
        // distances; a number that no row frees is left out.
        const size_t n = row.members.size();
        int most = 0;
        for (const PlotRect& b : row.centred) most = std::max(most, 2 * b.height);
        // Number m of the row on a side (the routine's: +1) d pixels farther off the axis,
        // where `slide` says so slid off a line crossing its axis that passes through it there.
        auto at = [&](size_t m, int side, int d, Slide slide) {
            PlotRect r = row.centred[m];
            int& near = row.alongX ? r.y : r.x;
            const int extent = row.alongX ? r.height : r.width;
            if (side < 0) {
                // Mirrored about the axis: as far from it on its other side.
                const int gap = row.side > 0 ? near - row.across : row.across - (near + extent - 1);
                near = row.side > 0 ? row.across - gap - extent + 1 : row.across + gap;
            }
            near += row.side * side * d;
            return slid(r, row.alongX, row.crossing[m], row.along[m],
                        texts_[groups[row.members[m]].first], slide);
        };
        // A number that crowds one drawn before it in its row, centred on their ticks, gives
        // way to it wherever the row stands: ticks too near to read apart, even where a crossing
        // line slides the two to its sides.
        std::vector<char> crowded(n, 0);
        for (size_t m = 0; m < n; ++m) {
            for (size_t j = 0; j < m && !crowded[m]; ++j) {
                crowded[m] = !crowded[j] &&
                             PlotTextLayout::Spaced(row.centred[j]).Intersects(row.centred[m]);
            }
        }
        // Number m's digits in a place of its box: its blank rows are no part of it.
        auto digitsOf = [&](size_t m, PlotRect r) {
            const HeldText& t = texts_[groups[row.members[m]].first];
            if (r.height > t.blank.above + t.blank.below) {
                r.y += t.blank.above;
                r.height -= t.blank.above + t.blank.below;
            }
            return r;
        };
        auto freeOf = [&](size_t m, int side, int d, Slide slide) {
            return !crowded[m] && freeAt(digitsOf(m, at(m, side, d, slide)),
                                         texts_[groups[row.members[m]].first].role);
        };
        // A number whose tick stands on a line that runs through every place its row may give
        // it, on either side of the axis, is freed by no row unless it slides.
        auto pinned = [&](size_t m) {
            if (row.crossing[m] < 0) return false;
            const Stroke& st = strokes_[static_cast<size_t>(row.crossing[m])];
            if (st.clipped) return false;
            const int from = row.alongX ? std::min(st.y1, st.y2) : std::min(st.x1, st.x2);
            const int to = row.alongX ? std::max(st.y1, st.y2) : std::max(st.x1, st.x2);
            for (const int side : {1, -1}) {
                for (const int d : {0, most}) {
                    const PlotRect r = Grown(digitsOf(m, at(m, side, d, kNoSlide)), kLineGap);
                    const int near = row.alongX ? r.y : r.x;
                    const int far = (row.alongX ? r.Bottom() : r.Right()) - 1;
                    if (from > near || to < far) return false;
                }
            }
            return true;
        };
        int bestSide = 1, best = 0;
        Slide bestSlide = kNoSlide;
        std::vector<char> shown(n, 1);
        bool all = true;
        for (size_t m = 0; m < n && all; ++m) all = freeOf(m, 1, 0, kNoSlide);
        if (!all) {
            // The first row in that order that frees the most numbers, each centred on its
            // tick; only where none frees them all, a number beside a line crossing its axis,
            // and only where that frees no more, beside what else crosses the axis there too.
            size_t bestCount = 0;
            // A crowded number is never freed, nor a pinned one without sliding: a row that
            // frees all the others is the first, and a row that can no longer free more than
            // the best so far needs no more tests.
            size_t reachable = 0, unpinned = 0;
            for (size_t m = 0; m < n; ++m) {
                if (crowded[m]) continue;
                ++reachable;
                if (!pinned(m)) ++unpinned;
            }
            std::vector<char> free(n);
            for (const Slide slide : {kNoSlide, kPastLine, kPastAll}) {
                const size_t reachableNow = slide == kNoSlide ? unpinned : reachable;
                for (const int side : {1, -1}) {
                    for (int d = 0; d <= most && bestCount < reachableNow; ++d) {
                        std::fill(free.begin(), free.end(), 0);
                        size_t count = 0;
                        for (size_t m = 0; m < n && count + (n - m) > bestCount; ++m) {
                            free[m] = freeOf(m, side, d, slide);
                            count += free[m] ? 1 : 0;
                        }
                        if (count > bestCount) {
                            bestCount = count;
                            bestSide = side;
                            best = d;
                            bestSlide = slide;
                            shown = free;
                        }
                    }
                }
            }
            if (bestCount == 0) std::fill(shown.begin(), shown.end(), 0);
        }
        shownIn.push_back(0);
        for (size_t m = 0; m < n; ++m) {
            Group& g = groups[row.members[m]];
            rowOf[row.members[m]] = static_cast<int>(shownIn.size() - 1);
            if (shown[m]) {
                place(g, at(m, bestSide, best, bestSlide));
                ++shownIn.back();
            } else {
                omit(g);
            }
        }
    }

    // Then the labels beside what they label and the handles' letters.
    for (size_t index : order) {
        if (PlacingRank(texts_[groups[index].first].role.kind) > PlacingRank(PlotTextKind::Tick)) {
            placeAlongList(groups[index]);
        }
    }

    // A letter that found no free place takes the first place of its list that only tick
    // numbers hold, where each of their axes keeps two numbers: a letter names what is dragged,
    // and those numbers are left out as a number that no row frees is.
    for (size_t index : order) {
        Group& g = groups[index];
        const PlotTextRole& role = texts_[g.first].role;
        if (role.kind != PlotTextKind::Handle || !texts_[g.first].omitted) continue;
        for (const PlotRect& r : listOf(g)) {
            std::vector<size_t> numbers;
            if (!freeAt(r, role, &numbers)) continue;
            std::vector<int> left = shownIn;
            bool keeps = true;
            for (size_t k : numbers) {
                keeps = keeps && --left[static_cast<size_t>(rowOf[placedGroup[k]])] >= 2;
            }
            if (!keeps) continue;
            for (size_t k : numbers) {
                omit(groups[placedGroup[k]]);
                placed[k] = {};
            }
            shownIn = left;
            for (size_t i = g.first; i <= g.last; ++i) texts_[i].omitted = false;
            place(g, r);
            break;
        }
    }
}

PlotRect LabelPlacingPainter::BoxOf(size_t first, size_t last) const {
    PlotRect box = texts_[first].box;
    auto widen = [&](const PlotRect& b) {
        const int left = std::min(box.x, b.x), top = std::min(box.y, b.y);
        box = {left, top, std::max(box.Right(), b.Right()) - left,
               std::max(box.Bottom(), b.Bottom()) - top};
    };
    for (size_t i = first + 1; i <= last; ++i) widen(texts_[i].box);
    for (const HeldLine& l : textLines_) {
        if (l.text < first || l.text > last) continue;
        const PlotRect& t = texts_[l.text].box;
        widen({t.x + std::min(l.dx1, l.dx2), t.y + std::min(l.dy1, l.dy2),
               std::abs(l.dx2 - l.dx1) + 1, std::abs(l.dy2 - l.dy1) + 1});
    }
    return box;
}

void LabelPlacingPainter::Finish() {
    if (outer_ != nullptr) return;
    // Groups of a text with the ones written over it and the lines that belong to them, each
    // placed as one box.
    std::vector<Group> groups;
    for (size_t i = 0; i < texts_.size(); ++i) {
        if (!texts_[i].over) {
            groups.push_back({i, i, {}});
        } else {
            groups.back().last = i;
        }
    }
    for (Group& g : groups) g.box = BoxOf(g.first, g.last);
    PlaceGroups(groups);

    // What was drawn, whole: no text breaks or covers any of it.
    for (const Step& s : steps_) Draw(s);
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
