#pragma once
// The one check of a recorded plot's labels: no text box crosses a drawn line (curves, axes,
// ticks, arrows, the outline of a box), an arc, a handle or dot, another text or the canvas's
// edge, nor stands closer than kLabelGap to another text or the edge. Lines count as the pixels the
// device sets along them, clipped where the plot clipped them; a text's box is its extent in the
// painter's measure at the place it was drawn.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/RecordingPainter.h"

namespace luvo::test {

// What a check of one plot knows beyond the recording.
struct LabelClearanceOptions {
    // Texts the window draws on the same canvas outside the plot routine (the title), in canvas
    // pixels.
    std::vector<std::pair<std::string, PlotRect>> windowTexts;
    // Pieces of one caption (a letter with its subscripts written over it in blanks): they lie on
    // each other by design and are checked as a whole against the rest only.
    std::vector<std::string> captionPieces;
};

namespace detail {

struct PlacedBox {
    std::string text;
    PlotRect box;
};

inline bool BoxHas(const PlotRect& r, int x, int y) {
    return x >= r.x && x < r.Right() && y >= r.y && y < r.Bottom();
}

// The pixels of the line from (x1, y1) to (x2, y2), as a device steps along it.
template <class Visit>
void LinePixels(int x1, int y1, int x2, int y2, const Visit& visit) {
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int i = 0; i <= steps; ++i) {
        const double t = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
        if (visit(x1 + static_cast<int>(std::lround((x2 - x1) * t)),
                  y1 + static_cast<int>(std::lround((y2 - y1) * t)))) {
            return;
        }
    }
}

struct Stroke {
    int x1, y1, x2, y2;
    std::string what;
    bool clipped;
    PlotRect clip;
    int curve = 0;      // strokes of one curve (one pen in a row) share a number
    bool black = true;  // an axis, tick or frame rather than a curve
};

inline std::string Where(const char* kind, int x, int y) {
    return std::string(kind) + " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// The polyline of part of the ellipse in the box (x, y, w, h) from `start` to `end` degrees,
// counter-clockwise on screen.
inline void EllipsePieces(double cx, double cy, double rx, double ry, double start, double end,
                          const std::string& what, bool clipped, const PlotRect& clip,
                          std::vector<Stroke>& out) {
    while (end < start) end += 360.0;
    const int n = std::max(8, static_cast<int>((end - start) / 5.0));
    auto at = [&](int i) {
        const double a = (start + (end - start) * i / n) * M_PI / 180.0;
        return std::pair<int, int>(static_cast<int>(std::lround(cx + rx * std::cos(a))),
                                   static_cast<int>(std::lround(cy - ry * std::sin(a))));
    };
    auto last = at(0);
    for (int i = 1; i <= n; ++i) {
        const auto next = at(i);
        out.push_back({last.first, last.second, next.first, next.second, what, clipped, clip});
        last = next;
    }
}

}  // namespace detail

// The pixels that a text keeps free between its box and the canvas's edge or another text.
constexpr int kLabelGap = 2;
// The pixels that a text keeps free between its box and a curve (a line not drawn in black).
constexpr int kLineGap = 1;

// Every clash of a text of the recorded plot, as "text / what" ("text / line (x, y)-(x, y)",
// "text / text", "text / outside", ...), on a canvas of `canvas` pixels whose top-left corner
// is (0, 0) in device pixels.
inline std::vector<std::string> LabelClashes(const RecordingPainter& rec, PlotSize canvas,
                                             const LabelClearanceOptions& options = {}) {
    using namespace detail;
    std::vector<PlacedBox> texts;
    std::vector<Stroke> strokes;
    std::vector<PlacedBox> solids;  // handles and dots
    int ox = 0, oy = 0;
    int curve = 0;
    PlotPen lastPen;
    bool clipped = false;
    PlotRect clip;
    for (const DrawStep& s : rec.steps) {
        switch (s.kind) {
            case DrawStep::Origin:
                ox = s.x1;
                oy = s.y1;
                break;
            case DrawStep::Clip:
                clipped = true;
                clip = {s.x1 + ox, s.y1 + oy, s.x2, s.y2};
                break;
            case DrawStep::Unclip:
                clipped = false;
                break;
            case DrawStep::Text: {
                if (s.text.find_first_not_of(' ') == std::string::npos) break;
                const PlotSize size = rec.measure(s.text);
                texts.push_back({s.text, {s.x1 + ox, s.y1 + oy, size.width, size.height}});
                break;
            }
            case DrawStep::TextLine:
            case DrawStep::TextBox:
                break;  // a bar over a letter, part of that text
            case DrawStep::Line: {
                if (strokes.empty() || s.pen != lastPen) ++curve;
                lastPen = s.pen;
                const int x1 = s.x1 + ox, y1 = s.y1 + oy, x2 = s.x2 + ox, y2 = s.y2 + oy;
                strokes.push_back({x1, y1, x2, y2,
                                   "line (" + std::to_string(s.x1) + ", " + std::to_string(s.y1) +
                                       ")-(" + std::to_string(s.x2) + ", " + std::to_string(s.y2) +
                                       ")",
                                   clipped, clip, curve, s.pen.colour == PlotColour::Black()});
                break;
            }
            case DrawStep::Rect: {
                const int x = s.x1 + ox, y = s.y1 + oy, w = s.x2, h = s.y2;
                if (w <= 8 && h <= 8) {
                    solids.push_back({Where("handle", s.x1, s.y1), {x, y, w, h}});
                    break;
                }
                const std::string what = Where("box", s.x1, s.y1);
                strokes.push_back({x, y, x + w - 1, y, what, clipped, clip});
                strokes.push_back({x, y + h - 1, x + w - 1, y + h - 1, what, clipped, clip});
                strokes.push_back({x, y, x, y + h - 1, what, clipped, clip});
                strokes.push_back({x + w - 1, y, x + w - 1, y + h - 1, what, clipped, clip});
                break;
            }
            case DrawStep::Ellipse:
                solids.push_back({Where("dot", s.x1, s.y1), {s.x1 + ox, s.y1 + oy, s.x2, s.y2}});
                break;
            case DrawStep::Arc: {
                // The arc from its start counter-clockwise to its end, with the two radii that
                // close it into a slice, as the device context draws it.
                const double cx = s.xc + ox, cy = s.yc + oy;
                const double r = std::hypot(s.x1 - s.xc, s.y1 - s.yc);
                const double a0 = std::atan2(s.yc - s.y1, s.x1 - s.xc) * 180.0 / M_PI;
                const double a1 = std::atan2(s.yc - s.y2, s.x2 - s.xc) * 180.0 / M_PI;
                const std::string what = Where("arc at", s.xc, s.yc);
                EllipsePieces(cx, cy, r, r, a0, a1, what, clipped, clip, strokes);
                strokes.push_back({static_cast<int>(cx), static_cast<int>(cy), s.x1 + ox, s.y1 + oy,
                                   what, clipped, clip});
                strokes.push_back({static_cast<int>(cx), static_cast<int>(cy), s.x2 + ox, s.y2 + oy,
                                   what, clipped, clip});
                break;
            }
            case DrawStep::EllipticArc: {
                const double rx = s.x2 / 2.0, ry = s.y2 / 2.0;
                EllipsePieces(s.x1 + ox + rx, s.y1 + oy + ry, rx, ry, s.start, s.end,
                              Where("elliptic arc at", s.x1, s.y1), clipped, clip, strokes);
                break;
            }
        }
    }
    for (const auto& [name, box] : options.windowTexts) texts.push_back({name, box});

    const auto inCaption = [&](const std::string& t) {
        return std::find(options.captionPieces.begin(), options.captionPieces.end(), t) !=
               options.captionPieces.end();
    };
    std::vector<std::string> out;
    // A text flush with the canvas's edge, or stacked right against another, reads as cut off or
    // as one with its neighbour: each keeps kLabelGap pixels.
    const PlotRect area{kLabelGap, kLabelGap, canvas.width - 2 * kLabelGap,
                        canvas.height - 2 * kLabelGap};
    for (size_t i = 0; i < texts.size(); ++i) {
        const PlacedBox& t = texts[i];
        if (!area.Contains(t.box)) out.push_back(t.text + " / outside");
        const PlotRect gapped{t.box.x - kLabelGap, t.box.y - kLabelGap, t.box.width + 2 * kLabelGap,
                              t.box.height + 2 * kLabelGap};
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (inCaption(t.text) && inCaption(texts[j].text)) continue;
            if (gapped.Intersects(texts[j].box)) out.push_back(t.text + " / " + texts[j].text);
        }
        if (inCaption(t.text)) continue;
        for (const PlacedBox& s : solids) {
            if (t.box.Intersects(s.box)) out.push_back(t.text + " / " + s.text);
        }
        int reported = 0;
        // A curve right against a text's box reads as underlining or striking it. Axes, ticks and
        // frames are black and have texts beside them by design: these only may not cross.
        const PlotRect beside{t.box.x - kLineGap, t.box.y - kLineGap, t.box.width + 2 * kLineGap,
                              t.box.height + 2 * kLineGap};
        for (const Stroke& s : strokes) {
            if (s.curve != 0 && s.curve == reported) continue;
            const PlotRect& near = s.black ? t.box : beside;
            const PlotRect bounds{std::min(s.x1, s.x2), std::min(s.y1, s.y2),
                                  std::abs(s.x2 - s.x1) + 1, std::abs(s.y2 - s.y1) + 1};
            if (!bounds.Intersects(near)) continue;
            bool hit = false;
            LinePixels(s.x1, s.y1, s.x2, s.y2, [&](int x, int y) {
                hit = BoxHas(near, x, y) && (!s.clipped || BoxHas(s.clip, x, y));
                return hit;
            });
            if (hit) {
                out.push_back(t.text + " / " + s.what);
                reported = s.curve;
            }
        }
    }
    // One entry per pair, however many pieces of an arc cross the text.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace luvo::test
