#include "common/gui/WxPlotPainter.h"

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/pen.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <typeinfo>
#include <unordered_map>

namespace luvo {

namespace {

wxColour ToWx(PlotColour c) { return wxColour(c.red, c.green, c.blue); }

// Beyond this the device's own arithmetic (offset by the origin, rounded to int) fails its
// range checks; no canvas is anywhere near as large.
constexpr int kDeviceLimit = 1000000;

bool OnDevice(std::initializer_list<int> coordinates) {
    for (int v : coordinates) {
        if (v < -kDeviceLimit || v > kDeviceLimit) return false;
    }
    return true;
}

// The device fails on an ellipse that has no extent, so such a box draws nothing.
bool HasExtent(int width, int height) { return width > 0 && height > 0; }

wxPenStyle ToWx(PlotPenStyle style) {
    switch (style) {
        case PlotPenStyle::Dot:
            return wxPENSTYLE_DOT;
        case PlotPenStyle::ShortDash:
            return wxPENSTYLE_SHORT_DASH;
        case PlotPenStyle::LongDash:
            return wxPENSTYLE_LONG_DASH;
        case PlotPenStyle::Solid:
            break;
    }
    return wxPENSTYLE_SOLID;
}

// The plots' own fonts, made once for the program's life: a context that holds one of them holds
// its shared data, so that its texts are measured once for every paint (left to the system at
// exit, as the program's other lasting resources).
const wxFont& SharedFont(bool stock) {
    static const wxFont* const small = new wxFont(PlotSmallFont());
    static const wxFont* const stockSmall = new wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS));
    return stock ? *stockSmall : *small;
}

// The sizes of texts in the plots' own fonts, by font, kind of context and scales; a drag
// shows new numbers with every step, so the table starts anew once it holds many.
struct SharedMeasure {
    std::string text;
    bool stock;
    const std::type_info* device;
    double scaleX, scaleY, content;
    bool operator==(const SharedMeasure& o) const {
        return text == o.text && stock == o.stock && device == o.device && scaleX == o.scaleX &&
               scaleY == o.scaleY && content == o.content;
    }
};
struct SharedMeasureHash {
    size_t operator()(const SharedMeasure& m) const {
        return std::hash<std::string>()(m.text) ^ (m.stock ? 0x9e3779b9u : 0u) ^
               std::hash<double>()(m.scaleX * 3.0 + m.scaleY * 7.0 + m.content);
    }
};
std::unordered_map<SharedMeasure, PlotSize, SharedMeasureHash>& SharedSizes() {
    static auto* const sizes = new std::unordered_map<SharedMeasure, PlotSize, SharedMeasureHash>;
    return *sizes;
}
constexpr size_t kSharedSizesKept = 20000;

}  // namespace

wxFont PlotSmallFont() {
    // The captions place their subscripts with runs of blanks: they need a face with the
    // proportions of the classic 8-point sans-serif UI font, as Liberation Sans has.
    return wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS).FaceName(wxS("Liberation Sans")));
}

void StartPlot(wxDC& dc, const wxString& title, int x, int y) {
    dc.SetDeviceOrigin(0, 0);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(PlotSmallFont());
    dc.DrawText(title, x, y);
}

void StartPlot(wxDC& dc, const PlotText& title) {
    StartPlot(dc, wxString::FromUTF8(title.text), static_cast<int>(title.x),
              static_cast<int>(title.y));
}

void WxPlotPainter::SetOrigin(int x, int y) { dc_.SetDeviceOrigin(x, y); }

void WxPlotPainter::SetPen(const PlotPen& pen) {
    dc_.SetPen(wxPen(ToWx(pen.colour), pen.width, ToWx(pen.style)));
}

void WxPlotPainter::SetBrush(const PlotBrush& brush) {
    dc_.SetBrush(brush.transparent ? *wxTRANSPARENT_BRUSH : wxBrush(ToWx(brush.colour)));
}

void WxPlotPainter::SetTextColour(PlotColour colour) { dc_.SetTextForeground(ToWx(colour)); }

void WxPlotPainter::UseSmallFont() {
    dc_.SetFont(SharedFont(false));
    dc_.SetTextBackground(*wxWHITE);
}

void WxPlotPainter::UseStockSmallFont() {
    dc_.SetFont(SharedFont(true));
    dc_.SetTextBackground(*wxWHITE);
}

void WxPlotPainter::Line(int x1, int y1, int x2, int y2) {
    if (OnDevice({x1, y1, x2, y2})) dc_.DrawLine(x1, y1, x2, y2);
}

void WxPlotPainter::Rectangle(int x, int y, int width, int height) {
    if (OnDevice({x, y, width, height})) dc_.DrawRectangle(x, y, width, height);
}

void WxPlotPainter::Ellipse(int x, int y, int width, int height) {
    if (HasExtent(width, height) && OnDevice({x, y, width, height})) {
        dc_.DrawEllipse(x, y, width, height);
    }
}

void WxPlotPainter::Arc(int x1, int y1, int x2, int y2, int xc, int yc) {
    if (OnDevice({x1, y1, x2, y2, xc, yc})) dc_.DrawArc(x1, y1, x2, y2, xc, yc);
}

void WxPlotPainter::EllipticArc(int x, int y, int width, int height, double start, double end) {
    // Angles that are no number stop the drawing library itself, not only a check.
    if (HasExtent(width, height) && OnDevice({x, y, width, height}) && std::isfinite(start) &&
        std::isfinite(end)) {
        dc_.DrawEllipticArc(x, y, width, height, start, end);
    }
}

void WxPlotPainter::Text(const std::string& text, int x, int y) {
    if (OnDevice({x, y})) dc_.DrawText(wxString::FromUTF8(text), x, y);
}

PlotBlankRows WxPlotPainter::NumberBlankRows() {
    auto measure = [&]() -> PlotBlankRows {
        const wxFontMetrics m = dc_.GetFontMetrics();
        return {std::max(0, m.internalLeading), std::max(0, m.descent)};
    };
    // Asked for every tick number of every paint: kept for the plots' own fonts as their
    // texts' sizes are, by kind of context and scales (a handful of entries).
    double scaleX = 0.0, scaleY = 0.0;
    dc_.GetUserScale(&scaleX, &scaleY);
    const wxFont& font = dc_.GetFont();
    for (const bool stock : {false, true}) {
        if (!font.IsSameAs(SharedFont(stock))) continue;
        static auto* const rows =
            new std::unordered_map<SharedMeasure, PlotBlankRows, SharedMeasureHash>;
        const wxDCImpl* impl = dc_.GetImpl();
        SharedMeasure key{std::string(), stock,  &typeid(*impl),
                          scaleX,        scaleY, dc_.GetContentScaleFactor()};
        const auto known = rows->find(key);
        if (known != rows->end()) return known->second;
        return rows->emplace(std::move(key), measure()).first->second;
    }
    return measure();
}

PlotSize WxPlotPainter::TextSize(const std::string& text) {
    // The font is compared by its shared data: the copy kept here holds that data alive, so
    // a font set on the context since (even through the context itself) is never taken for it.
    double scaleX = 0.0, scaleY = 0.0;
    dc_.GetUserScale(&scaleX, &scaleY);
    const wxFont& font = dc_.GetFont();
    for (const bool stock : {false, true}) {
        if (!font.IsSameAs(SharedFont(stock))) continue;
        const wxDCImpl* impl = dc_.GetImpl();
        SharedMeasure key{text, stock, &typeid(*impl), scaleX, scaleY, dc_.GetContentScaleFactor()};
        auto& sizes = SharedSizes();
        const auto known = sizes.find(key);
        if (known != sizes.end()) return known->second;
        const wxSize extent = dc_.GetTextExtent(wxString::FromUTF8(text));
        if (sizes.size() >= kSharedSizesKept) sizes.clear();
        return sizes.emplace(std::move(key), PlotSize{extent.x, extent.y}).first->second;
    }
    if (!font.IsSameAs(measuredFont_) || scaleX != measuredScaleX_ || scaleY != measuredScaleY_) {
        measured_.clear();
        measuredFont_ = dc_.GetFont();
        measuredScaleX_ = scaleX;
        measuredScaleY_ = scaleY;
    }
    const auto known = measured_.find(text);
    if (known != measured_.end()) return known->second;
    const wxSize extent = dc_.GetTextExtent(wxString::FromUTF8(text));
    const PlotSize size{extent.x, extent.y};
    measured_.emplace(text, size);
    return size;
}

PlotRect WxPlotPainter::Area() {
    const wxPoint origin = dc_.GetDeviceOrigin();
    const wxSize size = dc_.GetSize();
    return {-origin.x, -origin.y, size.x, size.y};
}

void WxPlotPainter::Clip(const PlotRect& rect) {
    // A new region replaces the last one instead of narrowing it.
    dc_.DestroyClippingRegion();
    dc_.SetClippingRegion(rect.x, rect.y, rect.width, rect.height);
}

void WxPlotPainter::Unclip() { dc_.DestroyClippingRegion(); }

}  // namespace luvo
