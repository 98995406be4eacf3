#pragma once
// Where a plot's tick numbers and legend leave its curves whole. The placing painter breaks a
// curve around a text it has to cross, but a break must hide no end or turn of a curve and no
// more of it than the text is wide; a plot whose curves go wherever its results take them (a
// span load of either sign, a polar starting on an axis) therefore chooses between a few places
// of its own for a row of numbers or a legend: the one whose texts the curves cross least.

#include <cstddef>
#include <vector>

#include "common/core/PlotPainter.h"

namespace luvo {

class CurveRoom {
  public:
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

  private:
    struct Point {
        double x, y;
        bool mark;  // an end or a turn, which no break may hide
    };
    struct Piece {
        std::vector<Point> points;
        PlotRect clip;
    };
    std::vector<Piece> pieces_;
    std::vector<PlotRect> boxes_;
};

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
