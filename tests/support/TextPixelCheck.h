#pragma once
// The one check of a plot's texts, by its pixels: a text never hides any pixel of what the plot
// draws. Each case is drawn twice on a white canvas, with its texts and without them (through
// `TextlessPainter`, so the drawing without texts owes nothing to where texts stand); the text
// pixels are the pixels in which the two differ. A case fails on:
// - a pixel of the drawing without texts that the drawing with texts lacks or changes (a line
//   broken, cut or covered for a text, a box under it);
// - a text pixel within kClear pixels of a pixel of the drawing without texts, of another text's
//   pixels or of the canvas's edge;
// - a tick number whose centre is more than a pixel off its tick's centre (the tick as drawn),
//   unless its tick stands on a line across its axis that runs through the number's place (an
//   axis crossing it there) and the number stands beside that line, on the side of its row's other
//   numbers, kClear to kClear + 2 pixels clear of the nearest pixel drawn between it and the line
//   (the line, its ticks, a curve's steep end crossing the axis there); or a number
//   that stands on the other side of its axis, or at another distance from it, than the rest of
//   its row;
// - a handle's letter less than kLetterMargin pixels nearer to its own handle (of the handles
//   drawn, the one nearest to the handle it names) than to any other, or in a caption's row;
// - a legend, caption or title left out;
// - where the window shows its defaults or a sample: an axis left with fewer than two of its
//   numbers, a handle's letter left out.
// Every text left out is listed with the case.

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/core/PlotPainter.h"
#include "common/core/PlotTextLayout.h"
#include "common/gui/WxPlotPainter.h"
#include "tests/support/TextlessPainter.h"

namespace luvo::test {

// The free pixels around every text pixel: no pixel of the drawing, of another text or beyond
// the canvas within them.
constexpr int kClear = 2;
// The pixels by which a handle's letter stands nearer to its own handle than to any other.
constexpr int kLetterMargin = 3;

// One drawing of a plot: what the window draws on one canvas.
struct TextPixelCase {
    std::string name;
    PlotSize canvas;
    std::function<void(PlotPainter&)> paint;
    // The title the window writes on the canvas before the plot, in the plots' small font
    // (none where empty).
    PlotText title;
    // What the window shows at its defaults or with a sample: every letter and two numbers of
    // every axis must show.
    bool shipped = false;
};

struct TextPixelReport {
    // "text / what", as "B / hides 19 pixels of the drawing from (41, 80)".
    std::vector<std::string> findings;
    std::vector<std::string> leftOut;  // the texts left out, as "text (kind)"
    std::string textsRead;             // where each text stands, to read a finding against
};

namespace pixel_check {

// The device of the drawing with texts: draws everything and keeps the texts as drawn, with the
// boxes of the lines drawn as part of them.
class TextRecorder : public PlotPainter {
  public:
    explicit TextRecorder(PlotPainter& device) : d_(device) {}
    void SetOrigin(int x, int y) override {
        ox_ = x, oy_ = y;
        d_.SetOrigin(x, y);
    }
    void SetPen(const PlotPen& pen) override { d_.SetPen(pen); }
    void SetBrush(const PlotBrush& brush) override { d_.SetBrush(brush); }
    void SetTextColour(PlotColour colour) override { d_.SetTextColour(colour); }
    void UseSmallFont() override { d_.UseSmallFont(); }
    void UseStockSmallFont() override { d_.UseStockSmallFont(); }
    void Line(int x1, int y1, int x2, int y2) override { d_.Line(x1, y1, x2, y2); }
    void Rectangle(int x, int y, int w, int h) override { d_.Rectangle(x, y, w, h); }
    void Ellipse(int x, int y, int w, int h) override { d_.Ellipse(x, y, w, h); }
    void Arc(int x1, int y1, int x2, int y2, int xc, int yc) override {
        d_.Arc(x1, y1, x2, y2, xc, yc);
    }
    void EllipticArc(int x, int y, int w, int h, double start, double end) override {
        d_.EllipticArc(x, y, w, h, start, end);
    }
    void SetTextRole(const PlotTextRole& role) override { role_ = role; }
    void Text(const std::string& text, int x, int y) override {
        Keep(text, x, y, false);
        d_.Text(text, x, y);
    }
    void TextOver(const std::string& text, int x, int y) override {
        Keep(text, x, y, true);
        d_.TextOver(text, x, y);
    }
    void TextLine(int x1, int y1, int x2, int y2) override {
        lines.push_back({std::min(x1, x2) + ox_, std::min(y1, y2) + oy_, std::abs(x2 - x1) + 1,
                         std::abs(y2 - y1) + 1});
        d_.TextLine(x1, y1, x2, y2);
    }
    PlotSize TextSize(const std::string& text) override { return d_.TextSize(text); }
    PlotBlankRows NumberBlankRows() override { return d_.NumberBlankRows(); }
    PlotRect Area() override { return d_.Area(); }
    void Clip(const PlotRect& r) override { d_.Clip(r); }
    void Unclip() override { d_.Unclip(); }

    std::vector<WrittenText> drawn;
    std::vector<PlotSize> sizes;  // of each drawn text, in its font
    std::vector<PlotRect> lines;  // drawn as parts of texts, canvas pixels

  private:
    void Keep(const std::string& text, int x, int y, bool over) {
        drawn.push_back({text, {x + ox_, y + oy_}, InCanvas(role_, ox_, oy_), over});
        sizes.push_back(d_.TextSize(text));
        role_ = {};
    }

    PlotPainter& d_;
    int ox_ = 0, oy_ = 0;
    PlotTextRole role_;
};

// A text with the pieces written over it, as one.
struct TextGroup {
    std::string text;
    PlotTextRole role;
    PlotRect box;                // of its pieces and lines as measured
    PlotRect glyphs;             // of its pixels; empty where it has none
    size_t first = 0, last = 0;  // its pieces, by their index among the texts
};

inline PlotRect Joined(const PlotRect& a, const PlotRect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.Right(), b.Right()) - left,
            std::max(a.Bottom(), b.Bottom()) - top};
}

inline PlotRect Grown(const PlotRect& r, int by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// The free pixels between two boxes, the larger of those along x and along y.
inline int Gap(const PlotRect& a, const PlotRect& b) {
    return std::max({0, b.x - a.Right(), a.x - b.Right(), b.y - a.Bottom(), a.y - b.Bottom()});
}

inline bool Blank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

// Texts written over the one before join it; blank pieces count for nothing.
template <class Size>
std::vector<TextGroup> Groups(const std::vector<WrittenText>& texts, const Size& size) {
    std::vector<TextGroup> out;
    bool joinable = false;
    for (size_t i = 0; i < texts.size(); ++i) {
        const WrittenText& t = texts[i];
        const PlotSize s = size(i);
        const PlotRect box{t.at.x, t.at.y, s.width, s.height};
        if (t.over && joinable) {
            if (!Blank(t.text)) out.back().box = Joined(out.back().box, box);
            out.back().last = i;
        } else if (!Blank(t.text)) {
            // A text that names nothing it labels is a caption.
            PlotTextRole role = t.role;
            if (role.anchor.width <= 0 || role.anchor.height <= 0)
                role.kind = PlotTextKind::Caption;
            out.push_back({t.text, role, box, {}, i, i});
            joinable = true;
        } else {
            joinable = false;
        }
    }
    return out;
}

inline const char* KindName(PlotTextKind kind) {
    static const char* const kKinds[] = {"caption", "tick", "handle", "beside", "legend"};
    return kKinds[static_cast<int>(kind)];
}

inline std::string At(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Whether a pixel of a drawing is dark (its channels add up to at most `most`; any drawn pixel
// by default) or under a handle, which is drawn over the lines it stands on.
inline bool Dark(const wxImage& image, const std::vector<PlotRect>& handles, int x, int y,
                 int most = 3 * 255 - 1) {
    for (const PlotRect& h : handles) {
        if (PlotRect{h.x, h.y, h.width + 1, h.height + 1}.Contains({x, y, 1, 1})) return true;
    }
    return x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight() &&
           image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) <= most;
}

// Where the tick of a number stands as drawn: near the declared tick, the column (row) where a
// run of dark pixels leaves the axis line on one side or both; a tick crosses the axis or stands
// out from it, which a curve beside it does not, so runs on both sides weigh double, and the
// declared tick wins a tie. A handle drawn on the tick covers it.
inline int DrawnTick(const wxImage& image, const std::vector<PlotRect>& handles,
                     const PlotRect& anchor, bool alongX) {
    // Dark as a black line is, not as a light curve's smoothed edge.
    auto dark = [&](int x, int y) { return Dark(image, handles, x, y, 3 * 128); };
    const int at = alongX ? anchor.x : anchor.y;
    int best = at, most = 1;
    for (int d : {0, -1, 1, -2, 2, -3, 3}) {
        int runs[2] = {0, 0};
        for (int side : {0, 1}) {
            for (int off = 1; off <= 5; ++off) {
                const int o = side == 0 ? -off : off;
                if (!(alongX ? dark(at + d, anchor.y + o) : dark(anchor.x + o, at + d))) break;
                ++runs[side];
            }
        }
        const int weight = 2 * std::min(runs[0], runs[1]) + std::max(runs[0], runs[1]);
        if (weight > most) most = weight, best = at + d;
    }
    return best;
}

// Whether a tick number stands as its kind allows beside a line across its axis: its tick (column
// `tick` of an axis along x, else row) stands on a straight run of dark pixels across the axis,
// at least twice the glyphs' height long, through the axis and through the place the number would
// take centred on its tick (kClear beyond its glyphs); its glyphs stand on one side of that line,
// the side of the ticks of its row's other numbers (`others`, along the axis), kClear to
// kClear + 2 pixels clear of the nearest pixel drawn toward the line in their rows and kClear
// beyond: the line, its ticks, or what else crosses the axis between them (a curve's steep end).
template <class Dark>
bool BesideCrossingLine(const Dark& darkAt, const PlotTextRole& role, int tick,
                        const PlotRect& glyphs, const std::vector<int>& others) {
    const bool x = role.axisAlongX;
    // Pixels by their place along the axis and across it.
    auto dark = [&](int along, int across) {
        return x ? darkAt(along, across) : darkAt(across, along);
    };
    const int axis = x ? role.anchor.y : role.anchor.x;
    // The glyphs along the axis and across it.
    const int first = x ? glyphs.x : glyphs.y;
    const int last = first + (x ? glyphs.width : glyphs.height) - 1;
    const int top = x ? glyphs.y : glyphs.x;
    const int bottom = top + (x ? glyphs.height : glyphs.width) - 1;
    for (int line : {tick, tick - 1, tick + 1}) {
        const int from = std::min(axis, top - kClear), to = std::max(axis, bottom + kClear);
        bool through = true;
        for (int a = from; a <= to && through; ++a) through = dark(line, a);
        if (!through) continue;
        int begin = from, end = to;
        while (dark(line, begin - 1)) --begin;
        while (dark(line, end + 1)) ++end;
        const int side = first > line ? 1 : last < line ? -1 : 0;
        if (end - begin + 1 < 2 * (bottom - top + 1) || side == 0 || others.empty()) return false;
        for (int o : others) {
            if ((o - line) * side <= 0) return false;
        }
        // The nearest pixel drawn between the glyphs and the line, up to the line (the line, its
        // ticks, what else crosses the axis there); a row drawn at the glyphs' own edge holds a
        // line running along them (the axis, a curve), not one between them and the line. Pixels
        // more than kClear + 2 rows off the glyphs are farther than that anyway.
        const int edge = side > 0 ? first : last;
        int free = std::numeric_limits<int>::max();
        for (int a = top - kClear - 3; a <= bottom + kClear + 3; ++a) {
            if (dark(edge, a)) continue;
            const int rows = std::max({0, a - bottom - 1, top - a - 1});
            for (int c = edge - side; c * side >= line * side; c -= side) {
                if (!dark(c, a)) continue;
                free = std::min(free, std::max(side * (edge - c) - 1, rows));
                break;
            }
        }
        return free >= kClear && free <= kClear + 2;
    }
    return false;
}

// Whether an axis's numbers read as its ticks, given each number's text and its tick's place along
// the axis: taken along the axis, each shown step per pixel between neighbouring numbers is within
// 15 % of every other (a pixel of rounding of the ticks' places allowed), of one sign, and none is
// nought, so evenly spaced ticks read in even steps and no two alike. An axis with a text that is
// not a number is not judged.
inline std::string UnevenSteps(std::vector<std::pair<int, std::string>> numbers) {
    struct Number {
        int place;
        double value;
        std::string text;
    };
    std::vector<Number> read;
    for (const auto& [place, t] : numbers) {
        char* end = nullptr;
        const double v = std::strtod(t.c_str(), &end);
        if (t.empty() || end != t.c_str() + t.size() || !std::isfinite(v)) return std::string();
        read.push_back({place, v, t});
    }
    if (read.size() < 2) return std::string();
    std::sort(read.begin(), read.end(),
              [](const Number& a, const Number& b) { return a.place < b.place; });
    std::string all;
    for (const Number& n : read) all += (all.empty() ? "" : ", ") + n.text;
    double least = std::numeric_limits<double>::infinity(), most = 0.0;
    int nearest = std::numeric_limits<int>::max();
    int sign = 0;
    for (size_t k = 1; k < read.size(); ++k) {
        const int pixels = read[k].place - read[k - 1].place;
        const double perPixel = (read[k].value - read[k - 1].value) / std::max(pixels, 1);
        const int s = perPixel > 0.0 ? 1 : perPixel < 0.0 ? -1 : 0;
        if (pixels <= 0 || s == 0 || (sign != 0 && s != sign)) {
            return "numbers " + all + " / two alike or out of order";
        }
        sign = s;
        least = std::min(least, std::fabs(perPixel));
        most = std::max(most, std::fabs(perPixel));
        nearest = std::min(nearest, pixels);
    }
    if (most > 1.15 * (1.0 + 2.0 / nearest) * least) return "numbers " + all + " / uneven steps";
    return std::string();
}

}  // namespace pixel_check

// Draws a case on a white canvas, with its texts or without them (then through the textless
// painter, which it returns filled).
inline wxImage DrawCase(const TextPixelCase& c, bool withTexts, TextlessPainter** textless,
                        pixel_check::TextRecorder** recorder, const std::function<void()>& after) {
    wxBitmap bitmap(c.canvas.width, c.canvas.height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        if (withTexts && !c.title.text.empty()) {
            dc.SetFont(PlotSmallFont());
            dc.DrawText(wxString::FromUTF8(c.title.text), static_cast<int>(c.title.x),
                        static_cast<int>(c.title.y));
        }
        WxPlotPainter device(dc);
        if (withTexts) {
            pixel_check::TextRecorder rec(device);
            *recorder = &rec;
            c.paint(rec);
            after();
        } else {
            TextlessPainter painter(device);
            *textless = &painter;
            c.paint(painter);
            painter.Finish();
            after();
        }
    }
    return bitmap.ConvertToImage();
}

inline TextPixelReport CheckTextPixels(const TextPixelCase& c) {
    using namespace pixel_check;
    TextPixelReport report;

    // Without texts: the pixels, the handles and the texts as written.
    std::vector<WrittenText> written;
    std::vector<WrittenLine> writtenLines;
    std::vector<PlotRect> handles;
    TextlessPainter* textless = nullptr;
    TextRecorder* recorder = nullptr;
    const wxImage plain = DrawCase(c, false, &textless, &recorder, [&] {
        written = textless->written;
        writtenLines = textless->lines;
        handles = textless->handles;
    });
    // With texts: the pixels and the texts as drawn.
    std::vector<WrittenText> drawn;
    std::vector<PlotSize> drawnSizes;
    std::vector<PlotRect> textLines;
    const wxImage full = DrawCase(c, true, &textless, &recorder, [&] {
        drawn = recorder->drawn;
        drawnSizes = recorder->sizes;
        textLines = recorder->lines;
    });

    // The window's title stands among the texts drawn, as a caption.
    const PlotSize titleSize = [&] {
        if (c.title.text.empty()) return PlotSize{};
        wxBitmap b(10, 10, 24);
        wxMemoryDC dc(b);
        dc.SetFont(PlotSmallFont());
        const wxSize s = dc.GetTextExtent(wxString::FromUTF8(c.title.text));
        return PlotSize{s.x, s.y};
    }();
    if (!c.title.text.empty()) {
        const WrittenText title{
            c.title.text, {static_cast<int>(c.title.x), static_cast<int>(c.title.y)}, {}, false};
        written.insert(written.begin(), title);
        drawn.insert(drawn.begin(), title);
        drawnSizes.insert(drawnSizes.begin(), titleSize);
        for (WrittenLine& l : writtenLines) ++l.text;
    }
    std::vector<TextGroup> texts = Groups(drawn, [&](size_t i) { return drawnSizes[i]; });
    const std::vector<TextGroup> wrote = Groups(written, [](size_t) { return PlotSize{1, 1}; });
    // A line drawn as part of a text (a legend's sample, a fraction's bar) belongs to the text it
    // was written with, and moves with it: it stands where it stood from that text's corner. One
    // that stands from no drawn text as written is a line of the drawing changed.
    for (const PlotRect& line : textLines) {
        for (const WrittenLine& l : writtenLines) {
            const WrittenText& w = written[l.text];
            const auto owner = std::find_if(texts.begin(), texts.end(), [&](const TextGroup& t) {
                for (size_t k = t.first; k <= t.last; ++k) {
                    const PlotPoint at = drawn[k].at;
                    if (drawn[k].text == w.text && line.x == at.x + l.offset.x &&
                        line.y == at.y + l.offset.y && line.width == l.offset.width &&
                        line.height == l.offset.height) {
                        return true;
                    }
                }
                return false;
            });
            if (owner != texts.end()) {
                owner->box = Joined(owner->box, line);
                break;
            }
        }
    }

    const int w = c.canvas.width, h = c.canvas.height;
    auto white = [](const wxImage& img, int x, int y) {
        return img.GetRed(x, y) == 255 && img.GetGreen(x, y) == 255 && img.GetBlue(x, y) == 255;
    };
    auto differs = [&](int x, int y) {
        return full.GetRed(x, y) != plain.GetRed(x, y) ||
               full.GetGreen(x, y) != plain.GetGreen(x, y) ||
               full.GetBlue(x, y) != plain.GetBlue(x, y);
    };
    // A differing pixel inside a text's box (a pixel wider) is that text's; one outside every box
    // is a change of the drawing itself (a line broken, a box drawn), named after the text nearest
    // to it.
    auto nearest = [&](int x, int y, bool inside) {
        int best = -1, gap = 0;
        for (size_t i = 0; i < texts.size(); ++i) {
            const PlotRect box = Grown(texts[i].box, 1);
            const int g = Gap(box, {x, y, 1, 1});
            if ((!inside || box.Intersects({x, y, 1, 1})) && (best < 0 || g < gap)) {
                best = static_cast<int>(i), gap = g;
            }
        }
        return best;
    };
    std::vector<int> owners(static_cast<size_t>(w * h), -1);
    struct Spot {
        int count = 0, x = 0, y = 0;
    };
    std::map<int, Spot> hidden, changed;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!differs(x, y)) continue;
            const int o = nearest(x, y, true);
            owners[static_cast<size_t>(y * w + x)] = o;
            if (o >= 0)
                texts[static_cast<size_t>(o)].glyphs = Joined(texts[o].glyphs, {x, y, 1, 1});
            if (o < 0 || !white(plain, x, y)) {
                Spot& spot = o < 0 ? changed[nearest(x, y, false)] : hidden[o];
                if (spot.count++ == 0) spot.x = x, spot.y = y;
            }
        }
    }
    auto name = [&](int i) { return i < 0 ? std::string("(no text)") : texts[i].text; };
    for (const auto& [o, spot] : hidden) {
        report.findings.push_back(name(o) + " / hides " + std::to_string(spot.count) +
                                  " pixels of the drawing from " + At(spot.x, spot.y));
    }
    for (const auto& [o, spot] : changed) {
        report.findings.push_back(name(o) + " / " + std::to_string(spot.count) +
                                  " pixels of the drawing changed beside it from " +
                                  At(spot.x, spot.y));
    }
    // Text pixels near the drawing, another text or the edge.
    std::set<int> nearDrawing, outside;
    std::set<std::pair<int, int>> touching;
    std::map<int, std::pair<int, int>> nearAt;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int o = owners[static_cast<size_t>(y * w + x)];
            if (o < 0 || !white(plain, x, y)) continue;
            if (x < kClear || y < kClear || x >= w - kClear || y >= h - kClear) outside.insert(o);
            for (int dy = -kClear; dy <= kClear; ++dy) {
                for (int dx = -kClear; dx <= kClear; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    if (!white(plain, nx, ny) && nearDrawing.insert(o).second) {
                        nearAt[o] = {nx, ny};
                    }
                    const int other = owners[static_cast<size_t>(ny * w + nx)];
                    if (other >= 0 && other != o && white(plain, nx, ny)) {
                        touching.insert({std::min(o, other), std::max(o, other)});
                    }
                }
            }
        }
    }
    for (int o : nearDrawing) {
        report.findings.push_back(name(o) + " / within " + std::to_string(kClear) +
                                  " px of the drawing at " + At(nearAt[o].first, nearAt[o].second));
    }
    for (const auto& [a, b] : touching) report.findings.push_back(name(a) + " / " + name(b));
    for (int o : outside) report.findings.push_back(name(o) + " / at the canvas's edge");
    for (const TextGroup& t : texts) {
        if (t.glyphs.width == 0 && !PlotRect{0, 0, w, h}.Contains(t.box)) {
            report.findings.push_back(t.text + " / off the canvas");
        }
    }

    // The texts left out: those written that were not drawn, matched by text, kind and anchor; a
    // legend by text and kind, as its anchor (its line sample) moves with it.
    auto same = [](const TextGroup& a, const TextGroup& b) {
        const PlotRect &p = a.role.anchor, &q = b.role.anchor;
        return a.text == b.text && a.role.kind == b.role.kind &&
               (a.role.kind == PlotTextKind::Legend ||
                (p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height));
    };
    std::vector<bool> matched(texts.size(), false);
    std::vector<const TextGroup*> left;
    for (const TextGroup& t : wrote) {
        bool found = false;
        for (size_t i = 0; i < texts.size() && !found; ++i) {
            if (!matched[i] && same(t, texts[i])) matched[i] = found = true;
        }
        if (found) continue;
        left.push_back(&t);
        report.leftOut.push_back(t.text + " (" + KindName(t.role.kind) + ")");
        const PlotTextKind kind = t.role.kind;
        if (kind == PlotTextKind::Caption || kind == PlotTextKind::Legend) {
            report.findings.push_back(t.text + " / " + KindName(kind) + " left out");
        } else if (kind == PlotTextKind::Handle && c.shipped) {
            report.findings.push_back(t.text + " / letter left out");
        }
    }

    // Tick numbers: on their ticks, each row on one side of its axis at one distance.
    struct Row {
        std::vector<size_t> drawn;
        int written = 0;
    };
    std::map<std::pair<bool, int>, Row> rows;
    auto axisOf = [](const PlotTextRole& r) {
        return std::make_pair(r.axisAlongX, r.axisAlongX ? r.anchor.y : r.anchor.x);
    };
    for (const TextGroup& t : wrote) {
        if (t.role.kind == PlotTextKind::Tick) ++rows[axisOf(t.role)].written;
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        const TextGroup& t = texts[i];
        if (t.role.kind == PlotTextKind::Tick && t.glyphs.width > 0) {
            rows[axisOf(t.role)].drawn.push_back(i);
        }
    }
    auto dark = [&](int x, int y) { return Dark(plain, handles, x, y); };
    for (size_t i = 0; i < texts.size(); ++i) {
        const TextGroup& t = texts[i];
        if (t.role.kind != PlotTextKind::Tick || t.glyphs.width == 0) continue;
        const bool x = t.role.axisAlongX;
        const int tick = DrawnTick(plain, handles, t.role.anchor, x);
        const PlotRect& g = t.glyphs;
        // Twice the distance of the glyphs' centre from the tick's pixel centre.
        const int off2 = x ? 2 * g.x + g.width - 2 * tick - 1 : 2 * g.y + g.height - 2 * tick - 1;
        std::vector<int> others;
        for (size_t k : rows[axisOf(t.role)].drawn) {
            if (k != i) others.push_back(x ? texts[k].role.anchor.x : texts[k].role.anchor.y);
        }
        if (std::abs(off2) > 2 && !BesideCrossingLine(dark, t.role, tick, g, others)) {
            report.findings.push_back(t.text + " / " + std::to_string(off2 / 2) + "." +
                                      (off2 % 2 != 0 ? "5" : "0") + " px off its tick");
        }
    }
    for (const auto& [axis, row] : rows) {
        const std::string where =
            std::string(axis.first ? "row " : "column ") + std::to_string(axis.second);
        if (c.shipped && row.written >= 2 && row.drawn.size() < 2) {
            report.findings.push_back("axis at " + where + " / keeps " +
                                      std::to_string(row.drawn.size()) + " of " +
                                      std::to_string(row.written) + " numbers");
        }
        int before = 0, after = 0, low = 0, high = 0;
        for (size_t k = 0; k < row.drawn.size(); ++k) {
            const TextGroup& t = texts[row.drawn[k]];
            const PlotRect& b = t.box;
            const bool beyond = axis.first ? 2 * t.glyphs.y + t.glyphs.height > 2 * axis.second
                                           : 2 * t.glyphs.x + t.glyphs.width > 2 * axis.second;
            (beyond ? after : before) += 1;
            const int distance = axis.first ? std::max(b.y - axis.second, axis.second - b.Bottom())
                                            : std::max(b.x - axis.second, axis.second - b.Right());
            low = k == 0 ? distance : std::min(low, distance);
            high = k == 0 ? distance : std::max(high, distance);
        }
        if (before > 0 && after > 0) {
            const bool minorityBeyond = after < before;
            for (size_t i : row.drawn) {
                const TextGroup& t = texts[i];
                const bool beyond = axis.first ? 2 * t.glyphs.y + t.glyphs.height > 2 * axis.second
                                               : 2 * t.glyphs.x + t.glyphs.width > 2 * axis.second;
                if (beyond == minorityBeyond) {
                    report.findings.push_back(t.text + " / on the other side of its axis (" +
                                              where + ")");
                }
            }
        } else if (high - low > 1) {
            report.findings.push_back(texts[row.drawn.front()].text + " / numbers " +
                                      std::to_string(low) + " to " + std::to_string(high) +
                                      " px off their axis (" + where + ")");
        }
    }

    for (const auto& [axis, row] : rows) {
        std::vector<std::pair<int, std::string>> numbers;
        for (size_t i : row.drawn) {
            const PlotRect& anchor = texts[i].role.anchor;
            numbers.push_back({axis.first ? anchor.x : anchor.y, texts[i].text});
        }
        if (const std::string uneven = UnevenSteps(numbers); !uneven.empty()) {
            report.findings.push_back(uneven);
        }
    }

    // Handle letters: nearest their own handle by the margin, out of the captions' rows.
    std::vector<PlotRect> captionRows;
    for (const TextGroup& t : texts) {
        if (t.role.kind == PlotTextKind::Caption) captionRows.push_back(t.box);
    }
    for (const TextGroup& t : texts) {
        if (t.role.kind != PlotTextKind::Handle || t.glyphs.width == 0 || handles.empty()) continue;
        const PlotRect* own = nullptr;
        for (const PlotRect& d : handles) {
            if (own == nullptr || Gap(d, t.role.anchor) < Gap(*own, t.role.anchor)) own = &d;
        }
        const int gap = Gap(t.glyphs, *own);
        for (const PlotRect& d : handles) {
            if (!d.Intersects(*own) && Gap(t.glyphs, d) < gap + kLetterMargin) {
                report.findings.push_back(t.text + " / " + std::to_string(Gap(t.glyphs, d)) +
                                          " px from another handle, " + std::to_string(gap) +
                                          " px from its own");
                break;
            }
        }
        for (const PlotRect& r : captionRows) {
            if (t.glyphs.y < r.Bottom() && r.y < t.glyphs.Bottom()) {
                report.findings.push_back(t.text + " / in a caption's row");
                break;
            }
        }
    }

    for (const TextGroup& t : texts) {
        report.textsRead +=
            t.text + " (" + KindName(t.role.kind) + ") at " + At(t.box.x, t.box.y) + "\n";
    }
    return report;
}

}  // namespace luvo::test
