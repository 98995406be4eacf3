#pragma once
// The one check of a plot's labels. It shares nothing with the placer: clearance is read from the
// pixels of the plot drawn without its texts, and each text's box, kind and anchor from a
// recording of the same routine in the real fonts.
//
// A text fails when a pixel of the text-less drawing lies within kLabelGap of its box, when it is
// not kLabelGap inside the canvas, when it comes within kLabelGap of another text (pieces written
// over each other count as one), or when it stands beyond its kind's reach of what it labels. A
// text written on a box of the canvas's colour (the placer's last resort, at its own place) may
// cover what is drawn, but not a mark (a closed shape no larger than the text):
// - a tick number within kTickReach of its axis line, and along the axis no farther from its tick
//   than half its extent plus 4 pixels;
// - a handle's letter at most one letter height from its handle, and not in a caption's or
//   title's row;
// - a label beside an arc, a curve end or a mark, and a legend text, at most one letter height
//   from it; the legend texts of a plot all equally far from their samples (within 1 pixel).

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/core/PlotPainter.h"
#include "common/gui/WxPlotPainter.h"
#include "tests/support/RecordingPainter.h"

namespace luvo::test {

// The pixels that a text keeps free between its box and any drawn pixel, another text or the
// canvas's edge.
constexpr int kLabelGap = 2;
// The farthest a tick number stands across its axis from the axis line: beyond ticks reaching 3
// or 5 pixels out, 2 pixels of gap and the few pixels the placer may add; a row farther reads as
// another axis's.
constexpr int kTickReach = 10;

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
    PlotTextRole role;   // anchor in canvas pixels
    bool boxed = false;  // written on a box of the canvas's colour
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
    bool boxNext = false;
    bool joinable = false;        // the last text may take pieces written over it
    std::vector<PlotRect> lines;  // drawn as parts of texts
    for (const DrawStep& s : rec.steps) {
        switch (s.kind) {
            case DrawStep::Origin:
                ox = s.x1;
                oy = s.y1;
                break;
            case DrawStep::TextBox:
                boxNext = true;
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
                    PlotRect& b = out.back().box;
                    if (!blank) {
                        const int left = std::min(b.x, box.x), top = std::min(b.y, box.y);
                        b = {left, top, std::max(b.Right(), box.Right()) - left,
                             std::max(b.Bottom(), box.Bottom()) - top};
                    }
                } else if (!blank) {
                    PlotTextRole role = s.role;
                    role.anchor.x += ox;
                    role.anchor.y += oy;
                    out.push_back({s.text, box, role, boxNext});
                    joinable = true;
                } else {
                    joinable = false;
                }
                boxNext = false;
                break;
            }
            default:
                boxNext = false;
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

// Draws everything but the texts (and their boxes and lines) onto a device, and keeps the closed
// shapes (rectangles, ellipses) in canvas pixels.
class TextlessPainter : public PlotPainter {
  public:
    explicit TextlessPainter(PlotPainter& device) : d_(device) {}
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
    void Rectangle(int x, int y, int w, int h) override {
        shapes.push_back({x + ox_, y + oy_, w + 1, h + 1});  // the outline one pixel past
        d_.Rectangle(x, y, w, h);
    }
    void Ellipse(int x, int y, int w, int h) override {
        shapes.push_back({x + ox_, y + oy_, w + 1, h + 1});
        d_.Ellipse(x, y, w, h);
    }
    void Arc(int x1, int y1, int x2, int y2, int xc, int yc) override {
        d_.Arc(x1, y1, x2, y2, xc, yc);
    }
    void EllipticArc(int x, int y, int w, int h, double start, double end) override {
        d_.EllipticArc(x, y, w, h, start, end);
    }
    void Text(const std::string&, int, int) override {}
    void TextOver(const std::string&, int, int) override {}
    void TextLine(int, int, int, int) override {}
    void TextBox(const PlotRect&) override {}
    PlotSize TextSize(const std::string& text) override { return d_.TextSize(text); }
    PlotRect Area() override { return d_.Area(); }
    void Clip(const PlotRect& r) override { d_.Clip(r); }
    void Unclip() override { d_.Unclip(); }

    std::vector<PlotRect> shapes;

  private:
    PlotPainter& d_;
    int ox_ = 0, oy_ = 0;
};

using PlotRoutinePaint = std::function<void(PlotPainter&)>;

// A routine drawn without its texts: the pixels, and where its closed shapes stand.
struct TextlessDrawing {
    wxImage image;
    std::vector<PlotRect> shapes;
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
        TextlessPainter painter(device);
        paint(painter);
        out.shapes = std::move(painter.shapes);
    }
    out.image = bitmap.ConvertToImage();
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

// The drawn pixels (not white) of the image inside the box, and the first of them.
inline int DrawnPixels(const wxImage& image, const PlotRect& box, int& firstX, int& firstY) {
    int count = 0;
    const int x0 = std::max(0, box.x), y0 = std::max(0, box.y);
    const int x1 = std::min(image.GetWidth(), box.Right());
    const int y1 = std::min(image.GetHeight(), box.Bottom());
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 &&
                image.GetBlue(x, y) == 255) {
                continue;
            }
            if (count++ == 0) firstX = x, firstY = y;
        }
    }
    return count;
}

// How far a tick number stands from its tick: across the axis from the axis line, and along it
// beyond its own extent.
inline void TickDistances(const CanvasText& t, int& across, int& along) {
    const PlotRect& b = t.box;
    const PlotRect& a = t.role.anchor;
    if (t.role.axisAlongX) {
        across = GapY(b, {b.x, a.y, 1, 1});
        along = GapX(b, {a.x, b.y, 1, 1});
    } else {
        across = GapX(b, {a.x, b.y, 1, 1});
        along = GapY(b, {b.x, a.y, 1, 1});
    }
}

}  // namespace detail

// Every finding about the texts of a plot, as "text / what" ("-4.000 / off its axis (9 px)",
// "B / far from its handle (14 px)", "x / drawn within 2 px (31, 40)", "a / b", "a / outside",
// "a / on a box", ...), given its texts and its text-less drawing on the canvas (0, 0) to the
// image's size.
inline std::vector<std::string> LabelFindings(const std::vector<CanvasText>& plotTexts,
                                              const TextlessDrawing& drawing,
                                              const LabelClearanceOptions& options = {}) {
    using namespace detail;
    const wxImage& textless = drawing.image;
    std::vector<CanvasText> texts = plotTexts;
    for (const auto& [name, box] : options.windowTexts) {
        texts.push_back({name, box, {}, false});
    }
    // Rows that no handle's letter enters: the captions' and titles'.
    std::vector<PlotRect> captionRows;
    for (const CanvasText& t : texts) {
        if (t.role.kind == PlotTextKind::Caption) captionRows.push_back(t.box);
    }
    std::vector<std::string> out;
    const PlotRect area{kLabelGap, kLabelGap, textless.GetWidth() - 2 * kLabelGap,
                        textless.GetHeight() - 2 * kLabelGap};
    std::vector<std::pair<const CanvasText*, int>> legendGaps;
    for (size_t i = 0; i < texts.size(); ++i) {
        const CanvasText& t = texts[i];
        const std::string& name = t.text;
        if (!area.Contains(t.box)) out.push_back(name + " / outside");
        if (t.boxed) {
            // The placer's last resort, a text at its own place over what is drawn there: it may
            // cover a curve or a frame's edge, never a mark (a handle, a dot: a closed shape no
            // larger than the text), which it would hide.
            for (const PlotRect& mark : drawing.shapes) {
                if (mark.width <= t.box.width && mark.height <= t.box.height &&
                    Grown(t.box, 1).Intersects(mark)) {
                    out.push_back(name + " / on a box over a mark");
                    break;
                }
            }
        } else {
            int px = 0, py = 0;
            const int drawn = DrawnPixels(textless, Grown(t.box, kLabelGap), px, py);
            if (drawn > 0) {
                out.push_back(name + " / drawn within " + Px(kLabelGap) + " (" +
                              std::to_string(px) + ", " + std::to_string(py) + ")");
            }
        }
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (Grown(t.box, kLabelGap).Intersects(texts[j].box)) {
                out.push_back(name + " / " + texts[j].text);
            }
        }
        const int h = t.box.height;
        const PlotRect& anchor = t.role.anchor;
        switch (t.role.kind) {
            case PlotTextKind::Caption:
                break;
            case PlotTextKind::Tick: {
                int across = 0, along = 0;
                TickDistances(t, across, along);
                const int extent = t.role.axisAlongX ? t.box.width : t.box.height;
                if (across > kTickReach)
                    out.push_back(name + " / off its axis (" + Px(across) + ")");
                if (along > extent / 2 + 4) {
                    out.push_back(name + " / away from its tick (" + Px(along) + ")");
                }
                break;
            }
            case PlotTextKind::Handle: {
                const int gap = Gap(t.box, anchor);
                if (gap > h) out.push_back(name + " / far from its handle (" + Px(gap) + ")");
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
                const int gap = Gap(t.box, anchor);
                const char* what =
                    t.role.kind == PlotTextKind::Beside ? "what it labels" : "its line sample";
                if (gap > h) out.push_back(name + " / far from " + what + " (" + Px(gap) + ")");
                if (t.role.kind == PlotTextKind::Legend) legendGaps.push_back({&t, gap});
                break;
            }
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
