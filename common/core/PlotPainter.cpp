/*
 * Converts plot coordinates given as doubles into the integer pixels of the painter p_. Each
 * drawing method first checks its coordinates with Drawable and skips the whole call if any fails,
 * then truncates each toward zero with Px. The text methods set a PlotTextRole on p_ just before
 * writing, so the role applies to the text that follows. TickText, HandleText, BesideText and
 * LegendText differ only in the kind, anchor and places they give that role.
 */
#include "common/core/PlotPainter.h"

#include <cmath>

#include "common/core/NumberText.h"

namespace luvo {

namespace {

// Truncation toward zero, as the plots have always placed their pixels.
int Px(double v) { return static_cast<int>(v); }

}  // namespace

// Infinity or NaN cast to int is undefined, so this test must run before any value reaches Px.
bool PlotPixels::Drawable(double v) const { return std::isfinite(v) && std::fabs(v) <= limit_; }

void PlotPixels::Line(double x1, double y1, double x2, double y2) {
    if (Drawable(x1) && Drawable(y1) && Drawable(x2) && Drawable(y2)) {
        p_.Line(Px(x1), Px(y1), Px(x2), Px(y2));
    }
}

void PlotPixels::Rectangle(double x, double y, int width, int height) {
    if (Drawable(x) && Drawable(y)) p_.Rectangle(Px(x), Px(y), width, height);
}

void PlotPixels::Dot(double x, double y, int size) {
    if (size > 0 && Drawable(x) && Drawable(y)) {
        // Centres the dot on the point: size 5 at x = 10 gives a left edge of 10 - 5 / 2 = 8 and a
        // width of 5.
        p_.Ellipse(Px(x) - size / 2, Px(y) - size / 2, size, size);
    }
}

void PlotPixels::Arc(double x1, double y1, double x2, double y2, double xc, double yc) {
    if (Drawable(x1) && Drawable(y1) && Drawable(x2) && Drawable(y2) && Drawable(xc) &&
        Drawable(yc)) {
        p_.Arc(Px(x1), Px(y1), Px(x2), Px(y2), Px(xc), Px(yc));
    }
}

void PlotPixels::EllipticArc(double x, double y, double width, double height, double start,
                             double end) {
    // A width or height that truncates below one pixel (0.7 -> 0) draws nothing, as do non-finite
    // angles; the angles pass through as doubles.
    if (Drawable(x) && Drawable(y) && Drawable(width) && Drawable(height) && Px(width) > 0 &&
        Px(height) > 0 && std::isfinite(start) && std::isfinite(end)) {
        p_.EllipticArc(Px(x), Px(y), Px(width), Px(height), start, end);
    }
}

void PlotPixels::HalfEllipseOverAxis(double left, double width, double peak) {
    const double up = std::fabs(peak);
    // The box spans y from -up to +up, so both ends of the half-ellipse land on the axis y = 0; a
    // peak under one pixel is skipped.
    if (!Drawable(up) || Px(up) < 1) return;
    // A positive peak takes angles 0 to 180, a negative or zero peak 180 to 360.
    const double start = peak > 0 ? 0 : 180;  // the upper or the lower half
    EllipticArc(left, -up, width, 2 * up, start, start + 180);
}

void PlotPixels::Text(const std::string& text, double x, double y) {
    if (Drawable(x) && Drawable(y)) p_.Text(text, Px(x), Px(y));
}

void PlotPixels::TextOver(const std::string& text, double x, double y) {
    if (Drawable(x) && Drawable(y)) p_.TextOver(text, Px(x), Px(y));
}

void PlotPixels::TickText(const std::string& text, double x, double y, double tickX, double tickY,
                          bool alongX) {
    if (!Drawable(x) || !Drawable(y)) return;
    PlotTextRole role{PlotTextKind::Tick, {}, alongX, {}};
    // A tick outside the drawable range leaves the role's default anchor, but the text itself is
    // still drawn.
    if (Drawable(tickX) && Drawable(tickY)) role.anchor = {Px(tickX), Px(tickY), 1, 1};
    p_.SetTextRole(role);
    p_.Text(text, Px(x), Px(y));
}

void PlotPixels::HandleText(const std::string& text, double x, double y, const PlotRect& handle) {
    if (!Drawable(x) || !Drawable(y)) return;
    p_.SetTextRole({PlotTextKind::Handle, handle, true, {}});
    p_.Text(text, Px(x), Px(y));
}

void PlotPixels::BesideText(const std::string& text, double x, double y, const PlotRect& anchor,
                            const std::vector<PlotPoint>& places) {
    if (!Drawable(x) || !Drawable(y)) return;
    p_.SetTextRole({PlotTextKind::Beside, anchor, true, places});
    p_.Text(text, Px(x), Px(y));
}

void PlotPixels::LegendText(const std::string& text, double x, double y, const PlotRect& sample) {
    if (!Drawable(x) || !Drawable(y)) return;
    p_.SetTextRole({PlotTextKind::Legend, sample, true, {}});
    p_.Text(text, Px(x), Px(y));
}

void PlotPixels::Legend(const std::vector<LegendLine>& lines,
                        const std::vector<LegendPlace>& places) {
    if (lines.empty() || places.empty()) return;
    // The sample of entry i of n at a place: down the first column, then down the next.
    auto sample = [&](const LegendPlace& at, size_t i) {
        // With no column step, every entry goes down one column; otherwise perColumn rows, or half
        // the entries rounded up. Five entries give three rows, so entry 4 stands in column 1, row
        // 1.
        const size_t rows = at.columnStep <= 0 ? lines.size()
                            : at.perColumn > 0 ? static_cast<size_t>(at.perColumn)
                                               : (lines.size() + 1) / 2;
        const int column = static_cast<int>(i / rows), row = static_cast<int>(i % rows);
        return PlotRect{at.left + column * at.columnStep, at.top + at.step * row, 21, 1};
    };
    // The first name stands for the whole legend: the others and the samples move with it, and
    // each further place arranges all of its names.
    const PlotRect first = sample(places[0], 0);
    PlotTextRole role{PlotTextKind::Legend, first, true, {}};
    for (size_t k = 1; k < places.size(); ++k) {
        for (size_t i = 0; i < lines.size(); ++i) {
            const PlotRect s = sample(places[k], i);
            // Each further place records its names at the same offset from their samples (28
            // right, 7 up) as the names drawn at the first place.
            role.places.push_back({s.x + 28, s.y - 7});
        }
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const PlotRect s = sample(places[0], i);
        if (i == 0) {
            p_.SetTextRole(role);
            p_.Text(lines[i].name, s.x + 28, s.y - 7);
        } else {
            // Only the first name carries the role; the rest are written with TextOver.
            p_.TextOver(lines[i].name, s.x + 28, s.y - 7);
        }
        p_.SetPen(lines[i].pen);
        p_.TextLine(s.x, s.y, s.x + 20, s.y);
    }
    // The stock black pen is restored after the samples, so later drawing does not take the last
    // entry's pen.
    p_.SetPen(PlotPen::StockBlack());
}

void PlotPixels::Number(const char* fmt, double value, double x, double y) {
    Text(FormatResult(fmt, value), x, y);
}

void PlotPixels::ClipTo(double x1, double y1, double x2, double y2) {
    if (!Drawable(x1) || !Drawable(y1) || !Drawable(x2) || !Drawable(y2)) return;
    // The corners may come in either order and both are inclusive: x1 = 10, x2 = 3 gives left 3
    // and width 8.
    const int left = Px(std::fmin(x1, x2));
    const int top = Px(std::fmin(y1, y2));
    p_.Clip({left, top, Px(std::fmax(x1, x2)) - left + 1, Px(std::fmax(y1, y2)) - top + 1});
}

void PlotPixels::HorizontalDashes(double x1, double x2, double y0) {
    if (!Drawable(x1) || !Drawable(x2) || !Drawable(y0)) return;
    const int y = Px(y0);
    // Dashes two pixels long repeat every four pixels toward x2 in either direction. A dash is
    // drawn only while its end stays within x2, so from 0 to 9 the dashes start at 0 and 4, since
    // 8 + 2 passes 9.
    const int step = x2 >= x1 ? 4 : -4;
    const int dash = step / 2;
    for (int x = Px(x1); step > 0 ? x + dash <= Px(x2) : x + dash >= Px(x2); x += step) {
        p_.Line(x, y, x + dash, y);
    }
}

void PlotPixels::VerticalDashes(double x0, double y1, double y2) {
    if (!Drawable(x0) || !Drawable(y1) || !Drawable(y2)) return;
    const int x = Px(x0);
    // The same dashing as HorizontalDashes, down one column.
    const int step = y2 >= y1 ? 4 : -4;
    const int dash = step / 2;
    for (int y = Px(y1); step > 0 ? y + dash <= Px(y2) : y + dash >= Px(y2); y += step) {
        p_.Line(x, y, x, y + dash);
    }
}

}  // namespace luvo
