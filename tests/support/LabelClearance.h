#pragma once
// The one check of a plot's labels. It shares nothing with the placer: each text's box is read
// from the pixels of its glyphs, clearance and breaks from the pixels of the plot drawn with and
// without its texts, the ticks and handles from the text-less drawing, and each text's kind and
// declared anchor from a recording of the same routine in the real fonts.
//
// A text fails when a pixel drawn with it lies within kLabelGap of its glyphs, when it is not
// kLabelGap inside the canvas, or when it comes within kLabelGap of another text (pieces written
// over each other count as one). Where a line is broken around a text, each of its ends stays
// kHalo clear of every glyph, and the break hides no handle or dot, no end of a curve, and no
// more of a curve than the text and its halo span. Beyond that, by kind:
// - the tick numbers of one axis all on one side of it, at one distance from it (within 1 pixel)
//   and within kXTickReach of it (a row moved off as one), each centred on its tick as drawn
//   within 1 pixel, but where a crossing axis stands beside it;
// - a handle's letter at most one letter height from its handle as drawn (the drawn handle
//   nearest to the one it declares, which must be that one), kHandleMargin nearer to it than to
//   any other handle drawn, and not in a caption's or title's row;
// - a label beside an arc, a curve end or a mark, and a legend text, at most one letter height
//   from it; the legend texts of a plot all equally far from their samples (within 1 pixel).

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
#include "tests/support/RecordingPainter.h"
#include "tests/support/TextPixelCheck.h"
#include "tests/support/TextlessPainter.h"

namespace luvo::test {

// The pixels that a text keeps free between its box and any drawn pixel, another text or the
// canvas's edge.
constexpr int kLabelGap = 2;
// The farthest a tick number stands across its axis from the axis line: beyond ticks reaching 3
// or 5 pixels out, 2 pixels of gap and the few pixels the placer may add; a row farther reads as
// another axis's.
constexpr int kTickReach = 10;
// The same for a row of numbers of an x axis, which the placer moves off its axis, as one, by up
// to two numbers' heights (of the small font, 13 pixels) where something drawn came near it.
constexpr int kXTickReach = kTickReach + 2 * 13;
// The farthest a handle's letter stands from its handle: on the outermost of the placer's rings,
// 16 pixels off it, and the blank rows of the font above and below the glyphs.
constexpr int kLetterReach = 16 + 3;
// The free pixels between a glyph and the end of a line broken around its text.
constexpr int kHalo = 4;
// The pixels by which a handle's letter is nearer to its own handle than to any other.
constexpr int kHandleMargin = 3;

// What a check of one plot knows beyond the plot routine.
struct LabelClearanceOptions {
    // Texts the window writes on the same canvas outside the plot routine (the title), in canvas
    // pixels.
    std::vector<std::pair<std::string, PlotRect>> windowTexts;
};

// A text as it stands on the canvas: with the pieces written over it (TextOver) and the lines
// drawn as part of it (TextLine), in canvas pixels.
struct CanvasText {
    std::string text;
    PlotRect box;
    PlotTextRole role;  // anchor in canvas pixels
    PlotRect span;      // the box of its written pieces only, without its lines
};

// A recording painter that measures in the fonts the routine selects, as a device context would,
// and remembers which texts were written over the one before.
class FontRecordingPainter : public RecordingPainter {
  public:
    explicit FontRecordingPainter(PlotSize size) : bitmap_(10, 10, 24), dc_(bitmap_), font_(dc_) {
        canvas = {0, 0, size.width, size.height};
        measure = [this](const std::string& text) { return font_.TextSize(text); };
    }
    FontRecordingPainter(const FontRecordingPainter&) = delete;
    FontRecordingPainter& operator=(const FontRecordingPainter&) = delete;

    void UseSmallFont() override {
        RecordingPainter::UseSmallFont();
        font_.UseSmallFont();
    }
    void UseStockSmallFont() override {
        RecordingPainter::UseStockSmallFont();
        font_.UseStockSmallFont();
    }
    void Text(const std::string& text, int x, int y) override {
        RecordingPainter::Text(text, x, y);
        written.push_back({font_.TextSize(text), over_});
        over_ = false;
    }
    void TextOver(const std::string& text, int x, int y) override {
        over_ = true;
        Text(text, x, y);
    }

    // For each Text step in order: its extent in the font of that step, and whether it was
    // written over the text before it.
    struct Written {
        PlotSize size;
        bool over;
    };
    std::vector<Written> written;

  private:
    wxBitmap bitmap_;
    wxMemoryDC dc_;
    WxPlotPainter font_;
    bool over_ = false;
};

// Every text the recording wrote, pieces written over each other joined into one.
inline std::vector<CanvasText> CanvasTexts(const FontRecordingPainter& rec) {
    std::vector<CanvasText> out;
    int ox = 0, oy = 0;
    size_t written = 0;
    bool joinable = false;        // the last text may take pieces written over it
    std::vector<PlotRect> lines;  // drawn as parts of texts
    for (const DrawStep& s : rec.steps) {
        switch (s.kind) {
            case DrawStep::Origin:
                ox = s.x1;
                oy = s.y1;
                break;
            case DrawStep::TextLine:
                lines.push_back({std::min(s.x1, s.x2) + ox, std::min(s.y1, s.y2) + oy,
                                 std::abs(s.x2 - s.x1) + 1, std::abs(s.y2 - s.y1) + 1});
                break;
            case DrawStep::Text: {
                const FontRecordingPainter::Written w = rec.written.at(written++);
                const bool blank = s.text.find_first_not_of(' ') == std::string::npos;
                const PlotRect box{s.x1 + ox, s.y1 + oy, w.size.width, w.size.height};
                if (w.over && joinable) {
                    if (!blank) {
                        for (PlotRect* b : {&out.back().box, &out.back().span}) {
                            const int left = std::min(b->x, box.x), top = std::min(b->y, box.y);
                            *b = {left, top, std::max(b->Right(), box.Right()) - left,
                                  std::max(b->Bottom(), box.Bottom()) - top};
                        }
                    }
                } else if (!blank) {
                    PlotTextRole role = s.role;
                    role.anchor.x += ox;
                    role.anchor.y += oy;
                    out.push_back({s.text, box, role, box});
                    joinable = true;
                } else {
                    joinable = false;
                }
                break;
            }
            default:
                break;
        }
    }
    // A line drawn as part of a text (the bar over a letter) belongs to the text nearest to it,
    // wherever the recording has it.
    for (const PlotRect& line : lines) {
        CanvasText* nearest = nullptr;
        int best = 0;
        for (CanvasText& t : out) {
            const int gap = std::max({0, line.x - t.box.Right(), t.box.x - line.Right(),
                                      line.y - t.box.Bottom(), t.box.y - line.Bottom()});
            if (nearest == nullptr || gap < best) nearest = &t, best = gap;
        }
        if (nearest == nullptr) continue;
        PlotRect& b = nearest->box;
        const int left = std::min(b.x, line.x), top = std::min(b.y, line.y);
        b = {left, top, std::max(b.Right(), line.Right()) - left,
             std::max(b.Bottom(), line.Bottom()) - top};
    }
    return out;
}

// Draws everything but the texts (and their boxes and lines) onto a device, whole, and keeps the
// closed shapes (rectangles, ellipses) in canvas pixels.
class ShapeKeepingPainter : public TextlessPainter {
  public:
    explicit ShapeKeepingPainter(PlotPainter& device) : TextlessPainter(device) {}
    void SetOrigin(int x, int y) override {
        ox_ = x, oy_ = y;
        TextlessPainter::SetOrigin(x, y);
    }
    void Line(int x1, int y1, int x2, int y2) override {
        // A run of joined lines is one curve: its first and its last point are its ends.
        const PlotRect from{x1 + ox_, y1 + oy_, 1, 1}, to{x2 + ox_, y2 + oy_, 1, 1};
        if (lineEnds.empty() || lineEnds.back().x != from.x || lineEnds.back().y != from.y) {
            lineEnds.push_back(from);
            lineEnds.push_back(to);
        } else {
            lineEnds.back() = to;
        }
        TextlessPainter::Line(x1, y1, x2, y2);
    }
    void Rectangle(int x, int y, int w, int h) override {
        shapes.push_back({x + ox_, y + oy_, w + 1, h + 1});  // the outline one pixel past
        TextlessPainter::Rectangle(x, y, w, h);
    }
    void Ellipse(int x, int y, int w, int h) override {
        shapes.push_back({x + ox_, y + oy_, w + 1, h + 1});
        TextlessPainter::Ellipse(x, y, w, h);
    }
    void Arc(int x1, int y1, int x2, int y2, int xc, int yc) override {
        const int r = static_cast<int>(std::ceil(std::hypot(x1 - xc, y1 - yc)));
        arcs.push_back({xc - r + ox_, yc - r + oy_, 2 * r + 1, 2 * r + 1});
        TextlessPainter::Arc(x1, y1, x2, y2, xc, yc);
    }
    void EllipticArc(int x, int y, int w, int h, double start, double end) override {
        arcs.push_back({x + ox_, y + oy_, w + 1, h + 1});
        TextlessPainter::EllipticArc(x, y, w, h, start, end);
    }

    std::vector<PlotRect> shapes;
    std::vector<PlotRect> lineEnds;  // the ends of each run of joined lines, as 1-pixel boxes
    std::vector<PlotRect> arcs;      // the boxes of the arcs drawn

  private:
    int ox_ = 0, oy_ = 0;
};

using PlotRoutinePaint = std::function<void(PlotPainter&)>;

// Draws the texts only (with their bars), nothing else.
class TextsOnlyPainter : public PlotPainter {
  public:
    explicit TextsOnlyPainter(PlotPainter& device) : d_(device) {}
    void SetOrigin(int x, int y) override { d_.SetOrigin(x, y); }
    void SetPen(const PlotPen& pen) override { d_.SetPen(pen); }
    void SetBrush(const PlotBrush&) override {}
    void SetTextColour(PlotColour colour) override { d_.SetTextColour(colour); }
    void UseSmallFont() override { d_.UseSmallFont(); }
    void UseStockSmallFont() override { d_.UseStockSmallFont(); }
    void Line(int, int, int, int) override {}
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Arc(int, int, int, int, int, int) override {}
    void EllipticArc(int, int, int, int, double, double) override {}
    void Text(const std::string& text, int x, int y) override { d_.Text(text, x, y); }
    void TextOver(const std::string& text, int x, int y) override { d_.TextOver(text, x, y); }
    void TextLine(int x1, int y1, int x2, int y2) override { d_.TextLine(x1, y1, x2, y2); }
    PlotSize TextSize(const std::string& text) override { return d_.TextSize(text); }
    PlotBlankRows NumberBlankRows() override { return d_.NumberBlankRows(); }
    PlotRect Area() override { return d_.Area(); }
    void Clip(const PlotRect&) override {}
    void Unclip() override {}

  private:
    PlotPainter& d_;
};

// A routine's drawings: without its texts (the pixels, where its closed shapes and handles
// stand), as drawn, and its texts alone.
struct TextlessDrawing {
    wxImage image;
    std::vector<PlotRect> shapes;
    std::vector<PlotRect> handles;
    std::vector<PlotRect> lineEnds;
    std::vector<PlotRect> arcs;
    wxImage drawn;
    wxImage texts;
};

// The routine drawn without its texts on a white canvas of this size.
inline TextlessDrawing TextlessPlot(const PlotRoutinePaint& paint, PlotSize canvas) {
    wxBitmap bitmap(canvas.width, canvas.height, 24);
    TextlessDrawing out;
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        WxPlotPainter device(dc);
        ShapeKeepingPainter painter(device);
        paint(painter);
        painter.Finish();
        out.shapes = std::move(painter.shapes);
        out.handles = std::move(painter.handles);
        out.lineEnds = std::move(painter.lineEnds);
        out.arcs = std::move(painter.arcs);
    }
    out.image = bitmap.ConvertToImage();
    for (const bool textsOnly : {false, true}) {
        wxBitmap b(canvas.width, canvas.height, 24);
        {
            wxMemoryDC dc(b);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            WxPlotPainter device(dc);
            if (textsOnly) {
                TextsOnlyPainter painter(device);
                paint(painter);
            } else {
                paint(device);
            }
        }
        (textsOnly ? out.texts : out.drawn) = b.ConvertToImage();
    }
    return out;
}

namespace detail {

inline std::string Px(int v) { return std::to_string(v) + " px"; }

// The free pixels between two boxes along x and along y (0 where they overlap that way).
inline int GapX(const PlotRect& a, const PlotRect& b) {
    return std::max({0, b.x - a.Right(), a.x - b.Right()});
}
inline int GapY(const PlotRect& a, const PlotRect& b) {
    return std::max({0, b.y - a.Bottom(), a.y - b.Bottom()});
}
inline int Gap(const PlotRect& a, const PlotRect& b) { return std::max(GapX(a, b), GapY(a, b)); }

inline PlotRect Grown(const PlotRect& r, int by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

inline bool Drawn(const wxImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) return false;
    return image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255 || image.GetBlue(x, y) != 255;
}

// The box of a text's glyphs: the drawn pixels of the texts alone inside its measured box (the
// measured box where it draws nothing).
inline PlotRect GlyphBox(const wxImage& texts, const PlotRect& box) {
    int x0 = box.Right(), y0 = box.Bottom(), x1 = box.x - 1, y1 = box.y - 1;
    for (int y = box.y; y < box.Bottom(); ++y) {
        for (int x = box.x; x < box.Right(); ++x) {
            if (!Drawn(texts, x, y)) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    if (x1 < x0) return box;
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// A pixel of a line that the drawing with texts leaves out (a break around a text).
inline bool Erased(const TextlessDrawing& d, int x, int y) {
    return Drawn(d.image, x, y) && !Drawn(d.drawn, x, y);
}

// A pixel drawn with the texts that is not a glyph's: a line, a mark.
inline bool DrawnBeside(const TextlessDrawing& d, int x, int y) {
    return Drawn(d.drawn, x, y) && !Drawn(d.texts, x, y);
}

using Pixel = std::pair<int, int>;

// The pixels that the breaks around the texts left out, as connected pieces: each piece with the
// drawn pixels next to it (the ends of the lines it broke). Redrawing a line as pieces shifts its
// smoothing a little, which leaves out a faint pixel here and there along it: a piece counts
// only where it holds a pixel of a line's full strength and more than a stray pixel or two.
struct BreakPiece {
    std::vector<Pixel> pixels;
    std::set<Pixel> ends;
    PlotRect bounds;
};

inline std::vector<BreakPiece> BreakPieces(const TextlessDrawing& d,
                                           const std::vector<PlotRect>& reaches) {
    std::vector<BreakPiece> raw;
    std::vector<size_t> erasedCount;
    std::vector<bool> strongPiece;
    std::set<Pixel> seen;
    for (const PlotRect& reach : reaches) {
        for (int y = reach.y; y < reach.Bottom(); ++y) {
            for (int x = reach.x; x < reach.Right(); ++x) {
                if (!Erased(d, x, y) || !seen.insert({x, y}).second) continue;
                BreakPiece piece;
                std::vector<Pixel> todo{{x, y}};
                bool strong = false;
                size_t erased = 0;
                while (!todo.empty()) {
                    const Pixel p = todo.back();
                    todo.pop_back();
                    piece.pixels.push_back(p);
                    if (Erased(d, p.first, p.second)) {
                        ++erased;
                        const wxImage& img = d.image;
                        strong = strong || img.GetRed(p.first, p.second) +
                                                   img.GetGreen(p.first, p.second) +
                                                   img.GetBlue(p.first, p.second) <=
                                               3 * 200;
                    }
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            const Pixel n{p.first + dx, p.second + dy};
                            // A line goes on under a glyph that stands on it.
                            if (Erased(d, n.first, n.second) ||
                                (Drawn(d.image, n.first, n.second) &&
                                 Drawn(d.texts, n.first, n.second))) {
                                if (seen.insert(n).second) todo.push_back(n);
                            } else if (DrawnBeside(d, n.first, n.second)) {
                                piece.ends.insert(n);
                            }
                        }
                    }
                }
                raw.push_back(std::move(piece));
                erasedCount.push_back(erased);
                strongPiece.push_back(strong);
            }
        }
    }
    // The dashes of a dashed or dotted line left out are short pieces of their own (10 pixels at
    // most), up to a gap of the pattern (8 pixels) apart: they are one break.
    std::vector<size_t> group(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) group[i] = i;
    auto root = [&](size_t i) {
        while (group[i] != i) i = group[i];
        return i;
    };
    for (size_t i = 0; i < raw.size(); ++i) {
        for (size_t j = i + 1; j < raw.size() && strongPiece[i]; ++j) {
            if (!strongPiece[j] || erasedCount[i] > 10 || erasedCount[j] > 10 ||
                root(i) == root(j)) {
                continue;
            }
            bool near = false;
            for (const Pixel& p : raw[i].pixels) {
                for (const Pixel& q : raw[j].pixels) {
                    near = near ||
                           (std::abs(p.first - q.first) <= 8 && std::abs(p.second - q.second) <= 8);
                }
            }
            if (near) group[root(j)] = root(i);
        }
    }
    std::vector<BreakPiece> out;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (root(i) != i) continue;
        BreakPiece piece;
        size_t erased = 0;
        bool strong = false;
        for (size_t j = 0; j < raw.size(); ++j) {
            if (root(j) != i) continue;
            piece.pixels.insert(piece.pixels.end(), raw[j].pixels.begin(), raw[j].pixels.end());
            piece.ends.insert(raw[j].ends.begin(), raw[j].ends.end());
            erased += erasedCount[j];
            strong = strong || strongPiece[j];
        }
        if (!strong || erased < 3) continue;
        int x0 = piece.pixels[0].first, y0 = piece.pixels[0].second, x1 = x0, y1 = y0;
        for (const Pixel& p : piece.pixels) {
            x0 = std::min(x0, p.first), y0 = std::min(y0, p.second);
            x1 = std::max(x1, p.first), y1 = std::max(y1, p.second);
        }
        piece.bounds = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
        out.push_back(std::move(piece));
    }
    return out;
}

// The ends of a broken line's pieces that lie apart from each other (more than 2 pixels): a line
// that passes through a break leaves two, one whose end the break hides leaves one.
inline int EndGroups(const std::set<Pixel>& ends) {
    const std::vector<Pixel> pixels(ends.begin(), ends.end());
    std::vector<int> group(pixels.size(), -1);
    int groups = 0;
    for (size_t k = 0; k < pixels.size(); ++k) {
        if (group[k] >= 0) continue;
        group[k] = groups;
        std::vector<size_t> open{k};
        while (!open.empty()) {
            const size_t c = open.back();
            open.pop_back();
            for (size_t m = 0; m < pixels.size(); ++m) {
                if (group[m] < 0 && std::abs(pixels[m].first - pixels[c].first) <= 2 &&
                    std::abs(pixels[m].second - pixels[c].second) <= 2) {
                    group[m] = groups;
                    open.push_back(m);
                }
            }
        }
        ++groups;
    }
    return groups;
}

// Whether a break that leaves fewer than two line ends may hide a curve's end: where the drawing
// without texts has a line's end in it that the drawing with texts does not show (a tick that a
// line passes ends beside the break, not in it), or an arc or a shape. A dashed line's break ends
// where the dash pattern has a gap as often as in a dash, and a steep one leaves dashes too long to
// join, so its pieces alone do not tell a line that goes on from one that ends.
inline bool MayHideEnd(const TextlessDrawing& d, const BreakPiece& piece) {
    const PlotRect near = Grown(piece.bounds, 2);
    for (const PlotRect& e : d.lineEnds) {
        if (near.Intersects(e) && !DrawnBeside(d, e.x, e.y)) return true;
    }
    for (const std::vector<PlotRect>* boxes : {&d.arcs, &d.shapes}) {
        for (const PlotRect& b : *boxes) {
            if (near.Intersects(b)) return true;
        }
    }
    return false;
}

// Whether an axis crossing a tick number's axis stands right beside its glyphs, on the side of
// its tick: a run of drawn pixels as long as the glyphs, 1 to 9 pixels off them (clear of the
// ticks that stand out from that axis, up to 5 pixels, by the gap kept from anything drawn).
inline bool CrossingAxisBeside(const wxImage& image, const PlotRect& g, bool alongX, int tick) {
    for (int d = 1; d <= 9; ++d) {
        const int at = alongX ? (tick < g.x ? g.x - d : g.Right() - 1 + d)
                              : (tick < g.y ? g.y - d : g.Bottom() - 1 + d);
        bool whole = true;
        for (int i = 0; i < (alongX ? g.height : g.width) && whole; ++i) {
            whole = alongX ? Drawn(image, at, g.y + i) : Drawn(image, g.x + i, at);
        }
        if (whole) return true;
    }
    return false;
}

}  // namespace detail

// Whether an axis's numbers read as its ticks (`pixel_check::UnevenSteps`), the members of
// `texts` placed by their declared ticks.
inline std::string UnevenSteps(const std::vector<CanvasText>& texts,
                               const std::vector<size_t>& members, bool alongX) {
    std::vector<std::pair<int, std::string>> numbers;
    for (size_t i : members) {
        const PlotRect& a = texts[i].role.anchor;
        numbers.push_back({alongX ? a.x : a.y, texts[i].text});
    }
    return pixel_check::UnevenSteps(numbers);
}

// Every finding about the texts of a plot, as "text / what" ("-4.000 / off its axis (9 px)",
// "B / far from its handle (14 px)", "x / drawn within 2 px (31, 40)", "a / b", "a / outside",
// "a / line end within 4 px", ...), given its texts and its drawings on the canvas (0, 0) to the
// images' size.
inline std::vector<std::string> LabelFindings(const std::vector<CanvasText>& plotTexts,
                                              const TextlessDrawing& drawing,
                                              const LabelClearanceOptions& options = {}) {
    using namespace detail;
    const wxImage& textless = drawing.image;

    std::vector<CanvasText> texts = plotTexts;
    std::vector<PlotRect> glyphs;
    for (const CanvasText& t : texts) glyphs.push_back(GlyphBox(drawing.texts, t.box));
    const size_t drawnTexts = texts.size();
    for (const auto& [name, box] : options.windowTexts) {
        texts.push_back({name, box, {}, box});
        glyphs.push_back(box);
    }
    // Rows that no handle's letter enters: the captions' and titles'.
    std::vector<PlotRect> captionRows;
    for (const CanvasText& t : texts) {
        if (t.role.kind == PlotTextKind::Caption) captionRows.push_back(t.box);
    }
    std::vector<std::string> out;
    const PlotRect area{kLabelGap, kLabelGap, textless.GetWidth() - 2 * kLabelGap,
                        textless.GetHeight() - 2 * kLabelGap};
    // The breaks near the routine's texts, each judged for the text nearest to it.
    std::vector<PlotRect> reaches;
    for (size_t i = 0; i < drawnTexts; ++i) reaches.push_back(Grown(texts[i].box, kHalo + 2));
    const std::vector<BreakPiece> pieces = BreakPieces(drawing, reaches);
    std::vector<size_t> owners;
    std::set<Pixel> lineEnds;
    for (const BreakPiece& piece : pieces) {
        size_t owner = 0;
        int best = -1;
        for (size_t i = 0; i < drawnTexts; ++i) {
            for (const Pixel& p : piece.pixels) {
                const int gap = Gap(glyphs[i], {p.first, p.second, 1, 1});
                if (best < 0 || gap < best) best = gap, owner = i;
            }
        }
        owners.push_back(owner);
        lineEnds.insert(piece.ends.begin(), piece.ends.end());
    }
    std::vector<std::pair<const CanvasText*, int>> legendGaps;
    // The tick numbers of each axis: its direction and the axis line's row or column.
    std::map<std::pair<bool, int>, std::vector<size_t>> axes;
    for (size_t i = 0; i < texts.size(); ++i) {
        const CanvasText& t = texts[i];
        const PlotRect& g = glyphs[i];
        const std::string& name = t.text;
        if (!area.Contains(g)) out.push_back(name + " / outside");
        if (i < drawnTexts) {
            int px = 0, py = 0, count = 0, endX = 0, endY = 0, ends = 0;
            const PlotRect near = Grown(g, kHalo);
            for (int y = near.y; y < near.Bottom(); ++y) {
                for (int x = near.x; x < near.Right(); ++x) {
                    if (Grown(g, kLabelGap).Contains({x, y, 1, 1}) && DrawnBeside(drawing, x, y)) {
                        if (count++ == 0) px = x, py = y;
                    } else if (lineEnds.count({x, y}) > 0 && ends++ == 0) {
                        endX = x, endY = y;
                    }
                }
            }
            if (count > 0) {
                out.push_back(name + " / drawn within " + Px(kLabelGap) + " (" +
                              std::to_string(px) + ", " + std::to_string(py) + ")");
            }
            if (ends > 0) {
                out.push_back(name + " / line end within " + Px(kHalo) + " (" +
                              std::to_string(endX) + ", " + std::to_string(endY) + ")");
            }
            // What the breaks nearest to it hide.
            bool mark = false, end = false;
            int extent = 0;
            for (size_t k = 0; k < pieces.size(); ++k) {
                if (owners[k] != i) continue;
                const BreakPiece& piece = pieces[k];
                for (const Pixel& p : piece.pixels) {
                    if (!Erased(drawing, p.first, p.second)) continue;
                    for (const PlotRect& s : drawing.shapes) {
                        if (s.width <= 10 && s.height <= 10 &&
                            s.Contains({p.first, p.second, 1, 1})) {
                            mark = true;
                        }
                    }
                }
                extent = std::max({extent, piece.bounds.width, piece.bounds.height});
                end = end || (EndGroups(piece.ends) < 2 && MayHideEnd(drawing, piece));
            }
            if (mark) out.push_back(name + " / hides a mark");
            if (extent > std::max(t.span.width, t.span.height) + 2 * kHalo + 4) {
                out.push_back(name + " / hides " + Px(extent) + " of a line");
            }
            if (end) out.push_back(name + " / hides a curve's end");
        }
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (Grown(g, kLabelGap).Intersects(glyphs[j])) {
                out.push_back(name + " / " + texts[j].text);
            }
        }
        const int h = t.box.height;
        const PlotRect& anchor = t.role.anchor;
        switch (t.role.kind) {
            case PlotTextKind::Caption:
                break;
            case PlotTextKind::Tick: {
                const bool x = t.role.axisAlongX;
                axes[{x, x ? anchor.y : anchor.x}].push_back(i);
                const int across =
                    x ? GapY(g, {g.x, anchor.y, 1, 1}) : GapX(g, {anchor.x, g.y, 1, 1});
                if (across > (x ? kXTickReach : kTickReach)) {
                    out.push_back(name + " / off its axis (" + Px(across) + ")");
                }
                // Twice the distance of the glyphs' centre from the tick's pixel centre.
                const int tick = pixel_check::DrawnTick(textless, drawing.handles, t.role.anchor,
                                                        t.role.axisAlongX);
                const int off2 =
                    x ? 2 * g.x + g.width - 2 * tick - 1 : 2 * g.y + g.height - 2 * tick - 1;
                if (std::abs(off2) > 2 && !CrossingAxisBeside(textless, g, x, tick)) {
                    out.push_back(name + " / not centred on its tick (" +
                                  std::to_string(off2 / 2.0).substr(0, 4) + " px)");
                }
                break;
            }
            case PlotTextKind::Handle: {
                // Its handle as drawn: the one nearest to the handle it declares.
                PlotRect own = anchor;
                int nearest = -1;
                for (const PlotRect& d : drawing.handles) {
                    const int gap = Gap(d, anchor);
                    if (nearest < 0 || gap < nearest) nearest = gap, own = d;
                }
                if (nearest > 0) {
                    out.push_back(name + " / declares no drawn handle (" + Px(nearest) + " off)");
                }
                const int gap = Gap(g, own);
                if (gap > kLetterReach) {
                    out.push_back(name + " / far from its handle (" + Px(gap) + ")");
                }
                for (const PlotRect& d : drawing.handles) {
                    if (!d.Intersects(own) && Gap(g, d) < gap + kHandleMargin) {
                        out.push_back(name + " / nearer another handle (" + Px(Gap(g, d)) +
                                      " against " + Px(gap) + ")");
                        break;
                    }
                }
                for (const PlotRect& row : captionRows) {
                    if (t.box.y < row.Bottom() && row.y < t.box.Bottom()) {
                        out.push_back(name + " / in a caption's row");
                        break;
                    }
                }
                break;
            }
            case PlotTextKind::Beside:
            case PlotTextKind::Legend: {
                const bool legend = t.role.kind == PlotTextKind::Legend;
                const int gap = Gap(legend ? t.box : g, anchor);
                const char* what = legend ? "its line sample" : "what it labels";
                if (gap > h) out.push_back(name + " / far from " + what + " (" + Px(gap) + ")");
                if (legend) legendGaps.push_back({&t, gap});
                break;
            }
        }
    }
    // One side of its axis and one distance from it for every number of an axis.
    for (const auto& [axis, members] : axes) {
        int low = 0, high = 0, before = 0, after = 0;
        for (size_t k = 0; k < members.size(); ++k) {
            const PlotRect& b = texts[members[k]].box;
            const bool x = axis.first;
            const bool beyond = x ? b.y >= axis.second : b.x >= axis.second;
            const int distance =
                x ? GapY(b, {b.x, axis.second, 1, 1}) : GapX(b, {axis.second, b.y, 1, 1});
            (beyond ? after : before) += 1;
            low = k == 0 ? distance : std::min(low, distance);
            high = k == 0 ? distance : std::max(high, distance);
        }
        if (before > 0 && after > 0) {
            out.push_back(texts[members.front()].text + " / numbers on both sides of their axis");
        }
        if (high - low > 1) {
            out.push_back(texts[members.front()].text + " / numbers " + Px(low) + " to " +
                          Px(high) + " off their axis");
        }
        if (const std::string uneven = UnevenSteps(texts, members, axis.first); !uneven.empty()) {
            out.push_back(uneven);
        }
    }
    if (!legendGaps.empty()) {
        const auto [low, high] =
            std::minmax_element(legendGaps.begin(), legendGaps.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; });
        if (high->second - low->second > 1) {
            for (const auto& [t, gap] : legendGaps) {
                out.push_back(t->text + " / legend gap " + Px(gap) + " (" +
                              std::to_string(low->second) + " to " + Px(high->second) + ")");
            }
        }
    }
    return out;
}

// Where each text landed, with its kind, to read a finding against.
inline std::string TextsRead(const std::vector<CanvasText>& texts) {
    static const char* const kKinds[] = {"caption", "tick", "handle", "beside", "legend"};
    std::string out;
    for (const CanvasText& t : texts) {
        out += t.text + " (" + kKinds[static_cast<int>(t.role.kind)] + ") at (" +
               std::to_string(t.box.x) + ", " + std::to_string(t.box.y) + ")\n";
    }
    return out;
}

// The routine recorded in the real fonts on a canvas of this size.
inline std::vector<CanvasText> RecordedTexts(const PlotRoutinePaint& paint, PlotSize canvas) {
    FontRecordingPainter rec(canvas);
    paint(rec);
    return CanvasTexts(rec);
}

// The check of one plot routine on a canvas of this size whose top-left corner is (0, 0) in
// device pixels.
inline std::vector<std::string> LabelClashes(const PlotRoutinePaint& paint, PlotSize canvas,
                                             const LabelClearanceOptions& options = {}) {
    return LabelFindings(RecordedTexts(paint, canvas), TextlessPlot(paint, canvas), options);
}

}  // namespace luvo::test
