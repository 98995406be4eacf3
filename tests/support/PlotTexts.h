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
