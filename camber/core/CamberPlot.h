#pragma once
// The eight drawing routines of the thin-airfoil plots. Each draws through the painter it is
// given, whose origin is the canvas's top-left corner, with the fixed mapping of the plots
// (x/t: 60 + 200 x; z/t: 160 - 1000 z; cp: 160 + 40 cp). Angles in radians; m and p are
// fractions of the chord. Each leaves the pen, font and text colours it set on the painter.

#include <array>
#include <vector>

#include "camber/core/CamberPlotGeometry.h"
#include "common/core/PlotPainter.h"

// The axes with their numbers.
void DrawPressureAxes(luvo::PlotPainter& p);
void DrawCamberAxes(luvo::PlotPainter& p);
// Grey: the exact pressure of a NACA four-digit line from its series up to n = 100.
void DrawExactPressure(luvo::PlotPainter& p, double A0, double A1, double m, double p0);
// The same from its segments (CamberExactPressureSegments), for a plot drawn more than once: the
// series is the costly part.
void DrawExactPressure(luvo::PlotPainter& p, const CamberSegments& segments);
// Red: the pressure of the three coefficients.
void DrawApproxPressure(luvo::PlotPainter& p, double A0, double A1, double A2);
// Grey: the NACA four-digit camber line.
void DrawNacaCamberLine(luvo::PlotPainter& p, double m, double p0);
// Red: the camber line of the three normal modes, moved so that its trailing edge lies on the
// x/t axis.
void DrawBirnbaumCamberShifted(luvo::PlotPainter& p, double A0, double A1, double A2, double alpha);
// Red: the same line, unmoved.
void DrawBirnbaumCamberLine(luvo::PlotPainter& p, double A0, double A1, double A2, double alpha);
// Blue: the free-stream arrow "U" at the leading edge, at three times the angle.
void DrawFreeStreamArrow(luvo::PlotPainter& p, double alpha);
