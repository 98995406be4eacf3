#pragma once
// How a number fits the room of its label, for every label that shows one (result labels of the
// windows, the numbers of every plot's axes): its forms from the most to the least precise, the
// first that the room holds, or the narrowest where none does. The caller measures the texts
// (a plot's painter, a static text of a window). One exponent spelling throughout: "1.50e7",
// "1.00e-5", with fewer decimals as the room shrinks; the exponent has no plus sign and no
// leading zeros, which a label at a narrow place cannot spare. Result files never go through
// this.

#include <functional>
#include <string>
#include <vector>

#include "common/core/PlotPainter.h"

namespace luvo {

class PlotPixels;

// The width in pixels of a text as the caller's device draws it.
using TextWidth = std::function<int(const std::string&)>;

// The width function of a plot's painter, in its current font.
TextWidth PlotTextWidth(PlotPixels& px);

// The forms of one value: `fmt` ("%.3f", "%2.2f"), then the fixed form with fewer decimals down
// to none, then the exponent form with two, one and no decimals. A value that is not finite has
// "---" only; from 1e15 on, where the fixed form is a row of meaningless digits, only the
// exponent forms.
std::vector<std::string> NumberForms(const char* fmt, double value);

// The first of `forms` at most `room` pixels wide, else the narrowest (the first of equal ones).
std::string FitForm(const std::vector<std::string>& forms, int room, const TextWidth& width);

// The labels of one axis, in one form so that they read alike: the first form in which every
// label is at most `room` wide. A form counts only where its labels read as their ticks: each
// reads its value to within a tenth of the largest, none but zero reads as zero, and taken in the
// order of the values each shown step is the same multiple of its values' step within 15 % (ticks
// in even steps read in even steps, and no two alike). Where `fmt` does not, the forms come from
// more decimals (up to six) and exponent forms with more digits, those that read each value to
// within a fortieth of the largest first. In an exponent form every label of the axis, its zero
// too, takes the one exponent of the largest value ("1.40e6 ... 0.35e6, 0.00e6", or with whole
// mantissas "140e4 ... 35e4, 0e4"). Where the room holds no such form, the first that tells the
// values apart and fits, else the one whose widest label is the narrowest.
std::vector<std::string> FitAxisNumbers(const char* fmt, const std::vector<double>& values,
                                        int room, const TextWidth& width);
// As above, label k in rooms[k] pixels: the first form in which every label fits its room, else
// the one whose labels run the least past theirs.
std::vector<std::string> FitAxisNumbers(const char* fmt, const std::vector<double>& values,
                                        const std::vector<int>& rooms, const TextWidth& width);

// The labels of one axis and the power of ten they are written in, which the axis's caption
// names (ScaledCaption).
struct ScaledAxisNumbers {
    std::vector<std::string> texts;
    int exponent = 0;
};
// As FitAxisNumbers, where a form reads the ticks in even steps and fits; else the values
// divided by the power of ten (a multiple of three) that leaves the largest with one to three
// digits before the point, or by the next lower one, in the first form that reads them so and
// fits ("-12, -25, -37, -50" in 1e-3 for steps of 0.0124 where "-0.012" is too wide); failing
// that, FitAxisNumbers's labels in no power of ten.
ScaledAxisNumbers FitScaledAxisNumbers(const char* fmt, const std::vector<double>& values,
                                       const std::vector<int>& rooms, const TextWidth& width);
// An axis's caption with the power of ten its numbers are written in: "gamma [-]" or
// "gamma [1e-3]", "P [W]" or "P [1e-3 W]".
std::string ScaledCaption(const std::string& name, const std::string& unit, int exponent);

// A number of an axis: its value, the top-left corner that the plot gives it and its tick.
struct AxisNumber {
    double value;
    double x, y;
    double tickX, tickY;
};

// The numbers of one axis drawn as tick numbers (PlotPixels::TickText), in one form of `fmt`
// (FitAxisNumbers), each at a place that is free of its axis by design and close to it: the gap
// of a label (2 pixels) from the ticks, inside the drawing area.
// Left of a vertical axis whose ticks start at column `tickLeft`: each ends 2 pixels before it
// (the x given is not used); their room reaches to the drawing area's left edge.
void NumbersLeftOf(PlotPixels& px, const char* fmt, const std::vector<AxisNumber>& numbers,
                   int tickLeft);
// As NumbersLeftOf, in a power of ten where no form of the values themselves reads their steps
// evenly in the room (FitScaledAxisNumbers); returns that power for the axis's caption.
int ScaledNumbersLeftOf(PlotPixels& px, const char* fmt, const std::vector<AxisNumber>& numbers,
                        int tickLeft);
// Right of a vertical axis whose ticks end at column `tickRight`: each starts 2 pixels after it
// (the x given is not used); their room reaches to the drawing area's right edge.
void NumbersRightOf(PlotPixels& px, const char* fmt, const std::vector<AxisNumber>& numbers,
                    int tickRight);
// The span labels of a wing plot ("%2.1f" of b/4 and b/2, one form fitted to 40 pixels) at the
// ticks at x = `quarterX` and x = `halfX` of a span axis on row `axis`: tick numbers under the
// axis, a gap beyond the ticks' ends (3 pixels), which the placing painter moves as one row.
void DrawSpanLabels(PlotPixels& px, double span, double axis, double quarterX = 100,
                    double halfX = 200);
// The span axis's name "y" right of its arrow head (x = 215), 5 pixels clear of its tip, centred
// on the axis's row, where neither the span labels nor a right axis's numbers (at other rows)
// stand.
void DrawSpanAxisName(PlotPixels& px, double axis);
// Along a horizontal axis: each starts at column `start` at the earliest and ends before column
// `end`, each in at most `room` pixels.
void NumbersAlong(PlotPixels& px, const char* fmt, const std::vector<AxisNumber>& numbers,
                  int start, int end, int room);

// The numbers -max, 0 and max (in one form of `fmt`) of an axis along y = 0 from x = -120 to
// 120, whose ticks reach 5 pixels off it and which two axes (or an axis and a frame) cross at its
// ends: tick numbers under it, the end ones moved inside past the crossing axes.
void CentredAxisNumbers(PlotPixels& px, const char* fmt, double max);

// The forms of the six values of a solved wing (area, mean chord, aspect ratio, lift and induced
// drag coefficients, k-factor), "%.3f" first. The k-factor relates the induced drag to the lift's
// square: a wing whose lift shows as 0 has none, and its k-factor reads "---".
std::vector<std::vector<std::string>> WingResultForms(const double (&values)[6]);

}  // namespace luvo
