#pragma once
// Where the texts of a recorded plot land on its canvas, measured in the plots' small font (a
// display is needed for the font). Whether they keep clear and stay with what they label is the
// one label check's (tests/support/LabelClearance.h).

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "common/core/PlotTextLayout.h"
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

// What a recorded plot draws on the window's title (canvas pixels) or within 2 pixels of it: its
// handles and the pixels of its curves (the axes, in black, left out), each named with its place.
inline std::vector<std::string> MarksOnTitle(const RecordingPainter& rec, const PlotText& text) {
    std::vector<std::string> found;
    if (text.text.empty()) return found;
    const PlotSize size = SmallFontTextSize(text.text);
    const PlotRect title{static_cast<int>(text.x) - 2, static_cast<int>(text.y) - 2, size.width + 4,
                         size.height + 4};
    int ox = 0, oy = 0;
    for (const DrawStep& s : rec.steps) {
        if (s.kind == DrawStep::Origin) ox = s.x1, oy = s.y1;
        if (s.kind == DrawStep::Rect && title.Intersects({s.x1 + ox, s.y1 + oy, s.x2, s.y2})) {
            found.push_back("handle at " + std::to_string(s.x1) + ", " + std::to_string(s.y1));
        }
        if (s.kind != DrawStep::Line || s.pen == PlotPen::Axis() ||
            s.pen == PlotPen::StockBlack()) {
            continue;
        }
        const int x1 = s.x1 + ox, y1 = s.y1 + oy, x2 = s.x2 + ox, y2 = s.y2 + oy;
        const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        for (int i = 0; i <= steps; ++i) {
            const double t = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
            const int x = x1 + static_cast<int>(std::lround((x2 - x1) * t));
            const int y = y1 + static_cast<int>(std::lround((y2 - y1) * t));
            if (title.Contains({x, y, 1, 1})) {
                found.push_back("line pixel " + std::to_string(x) + ", " + std::to_string(y));
            }
        }
    }
    return found;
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

}  // namespace luvo::test
