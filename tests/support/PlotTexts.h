#pragma once
// Where the texts of a recorded plot land on its canvas, measured in the plots' small font (a
// display is needed for the font), and what they run into: each other, the canvas edges, lines.

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "common/gui/WxPlotPainter.h"
#include "tests/support/RecordingPainter.h"

namespace luvo::test {

// The extent of a text in the plots' small font.
inline PlotSize SmallFontTextSize(const std::string& text) {
    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC dc(bitmap);
    dc.SetFont(PlotSmallFont());
    const wxSize extent = dc.GetTextExtent(wxString::FromUTF8(text));
    return {extent.x, extent.y};
}

// The extent of a text in the toolkit's stock small font, which the thin-airfoil plots use.
inline PlotSize StockSmallFontTextSize(const std::string& text) {
    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC dc(bitmap);
    WxPlotPainter painter(dc);
    painter.UseStockSmallFont();
    return painter.TextSize(text);
}

// A recording painter on a canvas of this size that measures in the small font.
inline RecordingPainter MeasuringPainter(wxSize canvas) {
    RecordingPainter p;
    p.measure = SmallFontTextSize;
    p.canvas = {0, 0, canvas.x, canvas.y};
    return p;
}

struct PlacedText {
    std::string text;
    wxRect box;  // canvas pixels
};

// Every text drawn, in drawing order, with its box on the canvas.
inline std::vector<PlacedText> TextBoxes(const RecordingPainter& rec) {
    std::vector<PlacedText> out;
    wxPoint origin(0, 0);
    for (const DrawStep& s : rec.steps) {
        if (s.kind == DrawStep::Origin) origin = wxPoint(s.x1, s.y1);
        if (s.kind != DrawStep::Text) continue;
        const PlotSize size = SmallFontTextSize(s.text);
        out.push_back(
            {s.text, wxRect(origin + wxPoint(s.x1, s.y1), wxSize(size.width, size.height))});
    }
    return out;
}

// Pieces of one caption (a letter with its subscripts written over it in blanks): they lie on
// each other by design and are checked as a whole against the rest only.
using CaptionPieces = std::vector<std::string>;

inline bool InCaption(const CaptionPieces& caption, const std::string& text) {
    return std::find(caption.begin(), caption.end(), text) != caption.end();
}

// Texts that overlap another one ("a / b") or leave the canvas ("a: outside"), together with
// `extra` boxes (a title the window draws, for instance) taken as texts too.
inline std::vector<std::string> CrowdedTexts(const RecordingPainter& rec, wxSize canvas,
                                             const std::vector<PlacedText>& extra = {},
                                             const CaptionPieces& caption = {}) {
    std::vector<PlacedText> texts = TextBoxes(rec);
    texts.insert(texts.end(), extra.begin(), extra.end());
    const wxRect area(wxPoint(0, 0), canvas);
    std::vector<std::string> out;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!area.Contains(texts[i].box)) out.push_back(texts[i].text + ": outside");
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (InCaption(caption, texts[i].text) && InCaption(caption, texts[j].text)) continue;
            if (texts[i].box.Intersects(texts[j].box)) {
                out.push_back(texts[i].text + " / " + texts[j].text);
            }
        }
    }
    return out;
}

// Whether the line from a to b passes through the box (tested pixel by pixel).
inline bool LineCrosses(wxPoint a, wxPoint b, const wxRect& box) {
    const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    for (int i = 0; i <= steps; ++i) {
        const double t = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
        const wxPoint p(a.x + static_cast<int>(std::lround((b.x - a.x) * t)),
                        a.y + static_cast<int>(std::lround((b.y - a.y) * t)));
        if (box.Contains(p)) return true;
    }
    return false;
}

// Texts that a line drawn with this pen runs through, as "text / line (x1, y1)-(x2, y2)"; the
// caption's pieces are left out.
inline std::vector<std::string> TextsOnLines(const RecordingPainter& rec, const PlotPen& pen,
                                             const CaptionPieces& caption = {}) {
    std::vector<std::string> out;
    const std::vector<PlacedText> texts = TextBoxes(rec);
    wxPoint origin(0, 0);
    for (const DrawStep& s : rec.steps) {
        if (s.kind == DrawStep::Origin) origin = wxPoint(s.x1, s.y1);
        if (s.kind != DrawStep::Line || s.pen != pen) continue;
        for (const PlacedText& t : texts) {
            if (InCaption(caption, t.text)) continue;
            if (LineCrosses(origin + wxPoint(s.x1, s.y1), origin + wxPoint(s.x2, s.y2), t.box)) {
                out.push_back(t.text + " / line (" + std::to_string(s.x1) + ", " +
                              std::to_string(s.y1) + ")-(" + std::to_string(s.x2) + ", " +
                              std::to_string(s.y2) + ")");
            }
        }
    }
    return out;
}

// Texts that an arc runs through, as "text / arc at (xc, yc)": the arc from its start
// counter-clockwise on the screen to its end, with the two radii that close it into a slice, as
// the device context draws it; the caption's pieces are left out.
inline std::vector<std::string> TextsOnArcs(const RecordingPainter& rec,
                                            const CaptionPieces& caption = {}) {
    std::vector<std::string> out;
    const std::vector<PlacedText> texts = TextBoxes(rec);
    wxPoint origin(0, 0);
    for (const DrawStep& s : rec.steps) {
        if (s.kind == DrawStep::Origin) origin = wxPoint(s.x1, s.y1);
        if (s.kind != DrawStep::Arc) continue;
        const wxPoint centre = origin + wxPoint(s.xc, s.yc);
        const wxPoint start = origin + wxPoint(s.x1, s.y1);
        const wxPoint end = origin + wxPoint(s.x2, s.y2);
        const double r = std::hypot(start.x - centre.x, start.y - centre.y);
        // Angles upwards positive, as the screen shows them.
        const double a0 = std::atan2(centre.y - start.y, start.x - centre.x);
        double a1 = std::atan2(centre.y - end.y, end.x - centre.x);
        while (a1 < a0) a1 += 2.0 * M_PI;
        std::vector<std::pair<wxPoint, wxPoint>> pieces = {{centre, start}, {centre, end}};
        const int n = 32;
        wxPoint last = start;
        for (int i = 1; i <= n; ++i) {
            const double a = a0 + (a1 - a0) * i / n;
            const wxPoint next(centre.x + static_cast<int>(std::lround(r * std::cos(a))),
                               centre.y - static_cast<int>(std::lround(r * std::sin(a))));
            pieces.emplace_back(last, next);
            last = next;
        }
        for (const PlacedText& t : texts) {
            if (InCaption(caption, t.text)) continue;
            for (const auto& [a, b] : pieces) {
                if (LineCrosses(a, b, t.box)) {
                    out.push_back(t.text + " / arc at (" + std::to_string(s.xc) + ", " +
                                  std::to_string(s.yc) + ")");
                    break;
                }
            }
        }
    }
    return out;
}

// Texts of a recorded plot that cover a handle square (a rectangle it drew).
inline std::vector<std::string> TextsOnHandles(const RecordingPainter& rec) {
    std::vector<std::string> out;
    wxPoint origin(0, 0);
    std::vector<wxRect> squares;
    for (const DrawStep& s : rec.steps) {
        if (s.kind == DrawStep::Origin) origin = wxPoint(s.x1, s.y1);
        if (s.kind == DrawStep::Rect) {
            squares.emplace_back(origin + wxPoint(s.x1, s.y1), wxSize(s.x2, s.y2));
        }
    }
    for (const PlacedText& t : TextBoxes(rec)) {
        for (const wxRect& r : squares) {
            if (t.box.Intersects(r)) out.push_back(t.text + " / handle");
        }
    }
    return out;
}

}  // namespace luvo::test
