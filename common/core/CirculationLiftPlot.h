#pragma once
// The circulation and local-lift plot of both lifting-line methods (analysis and results
// windows): two curves over the half span, 200 pixels wide, in a band of 80 pixels between the
// left axis (circulation) and the right one (local lift) at x = 0 and x = 200. The span axis
// stands at one of the band's five ticks (20 pixels apart) so that both signs of a load fit: at
// the bottom for a wing whose load is positive everywhere, at the top where it is negative
// everywhere, and between them where the load changes sign along the span. Every tick label reads
// the value at its row.

#include <string>
#include <vector>

#include "common/core/PlotPainter.h"

namespace luvo {

struct CirculationLiftScale {
    double axis = 0;         // row of the span axis: 0, -20, -40, -60 or -80
    double gammaPixels = 0;  // pixels per unit of circulation, upwards; 0: no curve
    double caPixels = 0;     // pixels per unit of local lift, upwards; 0: no curve
};

// The scale for the stations first..last of both distributions (values that are not finite are
// left out): the split of the band that leaves each curve the most of it, each curve as large as
// fits on both sides of the axis. A side whose values reach less than a pixel at the band's full
// height counts as empty.
CirculationLiftScale ScaleCirculationLift(const std::vector<double>& gamma,
                                          const std::vector<double>& ca, int first, int last);

// The tick labels of the circulation: their format, the first of their forms (each axis's labels
// take one form that fits between the canvas's edge and the ticks, luvo::FitAxisNumbers); each
// ends before the ticks and starts at gammaX at the latest.
struct CirculationLabelStyle {
    const char* gammaFormat = "%2.3f";
    double gammaX = -33;
};

// The plot in the painter's current origin, for the stations 1..51 (tip to root) of a wing of
// span `span` whose stations lie at `y` [m].
void PaintCirculationLift(PlotPixels& p, double span, const std::vector<double>& y,
                          const std::vector<double>& gamma, const std::vector<double>& ca,
                          const CirculationLabelStyle& style);

}  // namespace luvo
