#pragma once
// The plots of the design windows. Each paints the current state of its window's profile; the
// camber, thickness and contour canvases also let a support point be dragged.

#include <wx/window.h>

#include "common/core/DragSteps.h"
#include "supersonic/core/SupersonicPlots.h"
#include "supersonic/gui/SupersonicControlHost.h"

class SupersonicPlotCanvas : public wxWindow {
  public:
    SupersonicPlotCanvas(wxWindow* parent, const wxPoint& pos, const wxSize& size,
                         const SupersonicPlotParameters& parameters);
    // The canvas's picture of its window's state.
    virtual void Paint(luvo::PlotPainter& painter, SupersonicControlHost& window) = 0;
    // Clears the canvas and draws it at once (outside a paint event).
    void Redraw();
    // The plot as the canvas draws it now: the fixed parameters, on an editable canvas fitted to
    // its window's profile, and with the value per tick of the press while a drag lasts.
    virtual SupersonicPlotParameters CurrentPlot(SupersonicControlHost& window) const;

    // The fixed parameters.
    const SupersonicPlotParameters plotParameters;

  protected:
    void OnPaint(wxPaintEvent& event);
    // The current plot of an editable canvas.
    SupersonicPlotParameters EditPlot(SupersonicEditPlot which,
                                      SupersonicControlHost& window) const;
    // The mouse on an editable canvas: picks by the plot's rules, drags with its clamps, and
    // recalculates with `which`.
    void HandleMouse(wxMouseEvent& event, SupersonicEditPlot plot, SupersonicRedraw which);

    // The support point a press picked, as a drag handle: its slot on the canvas's part, on the
    // contour canvas the slot plus kLowerSideHandle for a point of the lower contour.
    static constexpr int kLowerSideHandle = 16;
    static_assert(2 * kLowerSideHandle <= 8 * static_cast<int>(sizeof(luvo::DragHandles)),
                  "both contours' slots must fit in the handle bits");
    luvo::DragSteps dragSteps;
    // The value per tick at the press of the drag that lasts, NaN when none: the plot keeps its
    // scale under the pointer while it is dragged.
    double heldStep_;
    wxDECLARE_EVENT_TABLE();
};

class SupersonicCamberCanvas : public SupersonicPlotCanvas {
  public:
    SupersonicCamberCanvas(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    void Paint(luvo::PlotPainter& painter, SupersonicControlHost& window) override;
    SupersonicPlotParameters CurrentPlot(SupersonicControlHost& window) const override;

  private:
    void OnMouse(wxMouseEvent& event);
    wxDECLARE_EVENT_TABLE();
};

class SupersonicThicknessCanvas : public SupersonicPlotCanvas {
  public:
    SupersonicThicknessCanvas(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    void Paint(luvo::PlotPainter& painter, SupersonicControlHost& window) override;
    SupersonicPlotParameters CurrentPlot(SupersonicControlHost& window) const override;

  private:
    void OnMouse(wxMouseEvent& event);
    wxDECLARE_EVENT_TABLE();
};

class SupersonicResultCanvas : public SupersonicPlotCanvas {
  public:
    SupersonicResultCanvas(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    void Paint(luvo::PlotPainter& painter, SupersonicControlHost& window) override;
};

class SupersonicContourCanvas : public SupersonicPlotCanvas {
  public:
    SupersonicContourCanvas(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    void Paint(luvo::PlotPainter& painter, SupersonicControlHost& window) override;
    SupersonicPlotParameters CurrentPlot(SupersonicControlHost& window) const override;

  private:
    void OnMouse(wxMouseEvent& event);
    wxDECLARE_EVENT_TABLE();
};

class SupersonicPressureCanvas : public SupersonicPlotCanvas {
  public:
    SupersonicPressureCanvas(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    void Paint(luvo::PlotPainter& painter, SupersonicControlHost& window) override;
};
