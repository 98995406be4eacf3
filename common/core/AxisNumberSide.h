#pragma once
// Which side of an x axis its numbers stand on: below it, unless the plot's curves pass through
// them there and leave them clear above, or end or turn in them below and not above. A number
// stands fixed at its tick, and a curve through it is broken around it; so where it can, it
// stands where it breaks no curve, and never where the break would hide a curve's end or corner
// that the other side keeps.

#include <functional>
#include <vector>

#include "common/core/PlotPainter.h"

namespace luvo {

// A curve as drawn: its joined points in pixels.
struct CurvePixel {
    int x, y;
};
using CurvePixels = std::vector<std::vector<CurvePixel>>;

// Collects the lines drawn through it as curves (each run of joined lines one curve), those drawn
// with a black pen (a frame's axes and ticks) left out where asked, so that the numbers can be
// placed against the curves that the same drawing code draws.
class CurveCollector : public PlotPainter {
  public:
    CurveCollector(PlotPainter& like, bool blackLinesToo)
        : area_(like.Area()), black_(blackLinesToo) {}
    void SetOrigin(int x, int y) override { ox_ = x, oy_ = y; }
    void SetPen(const PlotPen& pen) override { pen_ = pen; }
    void SetBrush(const PlotBrush&) override {}
    void SetTextColour(PlotColour) override {}
    void UseSmallFont() override {}
    void UseStockSmallFont() override {}
    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Arc(int, int, int, int, int, int) override {}
    void EllipticArc(int, int, int, int, double, double) override {}
    void Text(const std::string&, int, int) override {}
    PlotSize TextSize(const std::string&) override { return {}; }
    PlotRect Area() override { return area_; }
    void Clip(const PlotRect&) override {}
    void ClipOut(const PlotRect&, const std::vector<PlotRect>&) override {}
    void Unclip() override {}

    CurvePixels curves;  // in the coordinates of origin (0, 0)

  private:
    PlotRect area_;
    bool black_;
    PlotPen pen_ = PlotPen::StockBlack();  // a fresh context's
    int ox_ = 0, oy_ = 0;
};

// Whether the numbers at these boxes below the axis (and the same numbers at those above it)
// stand above rather than below it (see the top of this file): a curve within the placer's gap
// of a box passes through it, and one ending or turning within its halo does so in it.
bool XNumbersAbove(const std::vector<PlotRect>& below, const std::vector<PlotRect>& above,
                   const CurvePixels& curves);

// The row of an x axis's numbers: the side that XNumbersAbove chooses at the nearest row and, where
// a curve would end or turn in the numbers' halo there, the fewest pixels farther from the axis, on
// either side, up to `most`, at which none does; all numbers of the axis move alike. `boxes` gives
// the numbers' boxes on a side, that many pixels farther out.
struct XNumberRow {
    bool above = false;
    int beyond = 0;
};
XNumberRow XNumbersRow(const std::function<std::vector<PlotRect>(bool above, int beyond)>& boxes,
                       const CurvePixels& curves, int most);

// Whether numbers at these boxes would hide an end of a curve that passes through them (the same
// test, ends only: a curve drawn pixel by pixel turns at every step), so that a routine may stand
// them elsewhere.
bool XNumbersHideCurveEnd(const std::vector<PlotRect>& boxes, const CurvePixels& curves);

}  // namespace luvo
