#include "common/gui/PlotCanvas.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

namespace luvo {

PlotCanvas::PlotCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size, wxSUNKEN_BORDER, wxS("panel")) {
    SetBackgroundColour(*wxWHITE);
}

namespace {

// The part of the window's client area that its parents show, in its client coordinates: a
// canvas in a scrolled view may lie partly outside the view, where its parents' scroll bars, the
// frame's menu bar and status line are.
wxRect VisiblePart(const wxWindow* window) {
    wxRect visible(window->GetClientSize());
    for (const wxWindow* w = window->GetParent(); w != nullptr; w = w->GetParent()) {
        const wxRect client(window->ScreenToClient(w->ClientToScreen(wxPoint(0, 0))),
                            w->GetClientSize());
        visible.Intersect(client);
        if (w->IsTopLevel()) break;
    }
    return visible;
}

}  // namespace

void PlotCanvas::DrawWith(const std::function<void(wxDC&)>& draw) {
    if (paintDc_ == nullptr && !IsShownOnScreen()) return;
    // A context on the window draws wherever the canvas lies, also where its parents hide it
    // (over their scroll bars, the menu bar and the status line): the plot is drawn aside and
    // only its visible part copied.
    const wxRect visible = VisiblePart(this);
    if (visible.IsEmpty()) return;
    wxBitmap buffer(GetClientSize(), 24);
    wxMemoryDC aside(buffer);
    aside.SetBackground(wxBrush(GetBackgroundColour()));
    aside.Clear();
    draw(aside);
    // The plot leaves its own origin and clipping behind.
    aside.SetDeviceOrigin(0, 0);
    aside.DestroyClippingRegion();
    auto copy = [&](wxDC& dc) {
        dc.Blit(visible.x, visible.y, visible.width, visible.height, &aside, visible.x, visible.y);
    };
    if (paintDc_ != nullptr) {
        copy(*paintDc_);
        return;
    }
    wxClientDC dc(this);
    copy(dc);
}

void PlotCanvas::Paint(const std::function<void()>& recompute) {
    wxPaintDC dc(this);
    paintDc_ = &dc;
    recompute();
    paintDc_ = nullptr;
}

}  // namespace luvo
