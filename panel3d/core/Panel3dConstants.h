#pragma once
// Constants of the 3D panel method.

#include <cmath>

namespace panel3d {

// The wake of a wing without a grid file until a grid file gives its own: nw, e, wl.
constexpr int kPanel3dStartWakeRows = 25;
constexpr double kPanel3dStartTrailingEdgeWakeFactor = 0.1;
constexpr double kPanel3dStartWakeLengthFactor = 5.0;

inline const double Panel3dPi = std::acos(-1.0);
inline const double Panel3dInv4pi = 0.25 / std::acos(-1.0);

}  // namespace panel3d
