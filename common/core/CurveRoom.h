#pragma once
// Where a plot's texts leave its curves whole. The placing painter breaks a curve around a text it
// has to cross, but a break must hide no end or turn of a curve and no more of it than the text is
// wide; a plot whose curves go wherever its results take them (a span load of either sign, a polar
// starting on an axis, cp curves ending at the trailing edge's tick) therefore chooses between a
// few places of its own for a row of numbers or a legend: the one whose texts the curves cross
// least, or the side of an axis whose numbers hide no end or turn.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "common/core/PlotPainter.h"

namespace luvo {

// A curve as drawn: its joined points in pixels.
struct CurvePixel {
    int x, y;
};
using CurvePixels = std::vector<std::vector<CurvePixel>>;

// Collects the lines drawn through it as curves (each run of joined lines one curve), those drawn
// with a black pen (a frame's axes and ticks) left out where asked, so that texts can be placed
// against the curves that the same drawing code draws.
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

class CurveRoom {
  public:
    CurveRoom() = default;
    // The collected curves, each through the whole plane.
    explicit CurveRoom(const CurvePixels& curves);

    // A curve through these points (pixels of the plot's origin), as the plot draws it: a point
    // that is not finite ends one piece and starts another. Only its pixels inside `clip` count
    // (the whole plane where `clip` has no extent).
    void AddCurve(const std::vector<double>& x, const std::vector<double>& y,
                  const PlotRect& clip = {});
    // The ellipse's half over the axis y = 0 that PlotPixels::HalfEllipseOverAxis draws.
    void AddHalfEllipse(double left, double width, double peak);
    // A box that no text may share (a legend already chosen).
    void AddBox(const PlotRect& box) { boxes_.push_back(box); }

    // What texts at these boxes would cost the curves: the curve pixels near them (within the
    // halo a break leaves and the gap a text keeps), with an end or a turn of a curve there, or
    // a box shared, counted as a whole row of texts.
    int Covered(const std::vector<PlotRect>& texts) const;
    // The first of the options (each the boxes of one place for the same texts) that costs the
    // curves least.
    size_t Freest(const std::vector<std::vector<PlotRect>>& options) const;

    // What texts at these boxes do to the curves, each text on its own: whether a curve passes
    // through one (within its gap, so that it is broken there), and whether such a curve ends or
    // turns within that text's break. Without `passesToo`, only the curves that end or turn near a
    // text are followed, and `passes` says only whether one of them passes through it.
    struct Meeting {
        bool passes = false;
        bool hidesEnd = false;      // or a turn
        bool hidesEndOnly = false;  // an end itself
    };
    Meeting Meet(const std::vector<PlotRect>& boxes, bool passesToo = true) const;

  private:
    enum class Mark : unsigned char { None, Turn, End };  // what no break may hide
    struct Point {
        double x, y;
        Mark mark;
    };
    struct Extent {
        double left, top, right, bottom;
    };
    // The segments of a piece in runs of kRun, each run's extent kept, so that a text far from a
    // run skips all of its segments.
    static constexpr size_t kRun = 16;
    struct Piece {
        std::vector<Point> points;
        PlotRect clip;
        Extent extent;              // of all its points
        std::vector<Extent> runs;   // run j: the points from j * kRun to (j + 1) * kRun
        std::vector<size_t> marks;  // the points that are ends or turns
    };
    // What a piece meets of the texts at `texts[0, n)`; the hidden pixels only where counted
    // (without them, the walk along the piece stops once it has crossed a text).
    struct PieceMeeting {
        bool crossed = false;  // within a text's gap
        int hidden = 0;        // pixels within a text's halo
        int turns = 0, ends = 0;
    };
    static PieceMeeting MeetPiece(const Piece& piece, const PlotRect* texts, size_t n,
                                  bool countHidden);
    void AddPiece(std::vector<Point>&& points, const PlotRect& clip);

    std::vector<Piece> pieces_;
    std::vector<PlotRect> boxes_;
};

// Whether the numbers at these boxes below an x axis (and the same numbers at those above it)
// stand above rather than below it: below, unless the curves pass through them there and leave
// them clear above, or end or turn in them below and not above. A number stands fixed at its tick,
// and a curve through it is broken around it; so where it can, it stands where it breaks no curve,
// and never where the break would hide a curve's end or corner that the other side keeps.
bool XNumbersAbove(const std::vector<PlotRect>& below, const std::vector<PlotRect>& above,
                   const CurveRoom& curves);

// The row of an x axis's numbers: the side that XNumbersAbove chooses at the nearest row and, where
// a curve would end or turn in the numbers' halo there, the fewest pixels farther from the axis, on
// either side, up to `most`, at which none does; all numbers of the axis move alike. `boxes` gives
// the numbers' boxes on a side, that many pixels farther out.
struct XNumberRow {
    bool above = false;
    int beyond = 0;
};
XNumberRow XNumbersRow(const std::function<std::vector<PlotRect>(bool above, int beyond)>& boxes,
                       const CurveRoom& curves, int most);

// Whether numbers at these boxes would hide an end of a curve that passes through them (the same
// test, ends only: a curve drawn pixel by pixel turns at every step), so that a routine may stand
// them elsewhere.
bool XNumbersHideCurveEnd(const std::vector<PlotRect>& boxes, const CurveRoom& curves);

}  // namespace luvo

namespace luvo {

class PlotPixels;

// A legend: one entry a row, each a line sample in its curve's pen with the curve's name after it.
struct LegendLine {
    PlotPen pen;
    const char* name;
};
// Where a legend stands: its samples from column `left` (21 pixels long, the names 8 pixels after
// them), the first sample on row `top`, each next `step` rows lower; in two columns
// `columnStep` pixels apart where that is not 0 (the first holding the larger half).
struct LegendPlace {
    int left, top, step;
    int columnStep = 0;
};
// The boxes of the legend's samples and names at a place.
std::vector<PlotRect> LegendBoxes(PlotPixels& px, const std::vector<LegendLine>& lines,
                                  const LegendPlace& at);
// Draws the legend at the first of the places that costs the curves (and the texts kept in
// `room`) least, and keeps its boxes in `room` for the texts chosen after it.
void DrawLegend(PlotPixels& px, CurveRoom& room, const std::vector<LegendLine>& lines,
                const std::vector<LegendPlace>& places);

// The numbers -max, 0 and max (in one form of `fmt`) of an axis along y = 0 from x = -120 to
// 120, whose ticks reach 5 pixels off it and which two axes (or an axis and a frame) cross at
// its ends: above it, or below it, and the end numbers between the crossing axes, or beyond them
// where the curves end or turn there; the first of these places that costs the curves least.
// Their boxes are kept in `room`: a legend chosen after them keeps clear of them.
void CentredAxisNumbers(PlotPixels& px, CurveRoom& room, const char* fmt, double max);

}  // namespace luvo
