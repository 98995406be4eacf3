#pragma once
// The curves of the two interactive thin-airfoil tasks through their three points, solved and
// drawn here on their own (Gaussian elimination beside the program's rule of Cramer), to check
// where the program puts the points and what it draws through them.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "camber/core/CamberThreePoints.h"

namespace camber_test {

// The coefficients that put a model through three points, each point giving the row `row(x)`
// of its equation row . s = value; Gaussian elimination with partial pivoting.
using Row = std::array<double, 3>;
inline Row SolveThroughPoints(const CamberPointSet& points, const std::function<Row(double)>& row) {
    std::array<Row, 3> m{};
    Row rhs{};
    for (int k = 0; k < 3; ++k) {
        m[k] = row(points[k].x);
        rhs[k] = points[k].v;
    }
    for (int col = 0; col < 3; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 3; ++r) {
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
        }
        std::swap(m[col], m[pivot]);
        std::swap(rhs[col], rhs[pivot]);
        for (int r = col + 1; r < 3; ++r) {
            const double f = m[r][col] / m[col][col];
            for (int k = col; k < 3; ++k) m[r][k] -= f * m[col][k];
            rhs[r] -= f * rhs[col];
        }
    }
    Row s{};
    for (int r = 2; r >= 0; --r) {
        double sum = rhs[r];
        for (int k = r + 1; k < 3; ++k) sum -= m[r][k] * s[k];
        s[r] = sum / m[r][r];
    }
    return s;
}

// The camber line z = c0 (1 - x) + A1 x (1 - x) - A2 x (1 - 4x + 8/3 x^2): (c0, A1, A2).
inline Row LineThroughPoints(const CamberPointSet& points) {
    return SolveThroughPoints(points, [](double x) {
        return Row{1 - x, x * (1 - x), -x * (1 - 4 * x + 8.0 / 3.0 * x * x)};
    });
}

// The upper-side pressure p(x) = -(2 A0 sqrt((1 - x)/x) + 4 A1 sqrt(x (1 - x)) + 8 A2 (2x - 1)
// sqrt(x (1 - x))): (A0, A1, A2).
inline Row PressureThroughPoints(const CamberPointSet& points) {
    return SolveThroughPoints(points, [](double x) {
        const double root = std::sqrt(x * (1 - x));
        return Row{-2 * std::sqrt((1 - x) / x), -4 * root, -8 * (2 * x - 1) * root};
    });
}

// The rows of the pressure task's curve through its points at every x where the plot's steps of
// 0.005 start or end, and the rows that the plot draws: upper-side cp at 160 + 40 cp from
// x = 0.005 (at 0 it is unbounded), rows 64 to 200, where left of the first point it may run off
// the plot towards its unbounded leading edge.
struct CurveRows {
    std::vector<double> rows;  // row k at x = x0 + 0.005 k
    double x0;
    double top, bottom;
    // Towards an unbounded start the curve may leave the plot left of this x (the first point).
    double runOffBefore;
    // Whether the curve is drawn whole within the plot (a row truncates to its pixel): every row
    // from the first within the plot on, and that one not right of the step nearest to
    // runOffBefore.
    bool Whole() const {
        // Once within the plot, a millionth of a pixel beyond counts as within: the rounding in
        // which the two ways of solving differ.
        auto within = [&](double y) { return y >= top && y < bottom + 1; };
        auto in = [&](double y) { return y >= top - 1e-6 && y < bottom + 1 + 1e-6; };
        const auto first = std::find_if(rows.begin(), rows.end(), within);
        if (first == rows.end()) return false;
        const double firstX = x0 + 0.005 * static_cast<double>(first - rows.begin());
        const double latest = std::max(x0, std::ceil(runOffBefore / 0.005 - 0.5 - 1e-9) * 0.005);
        return firstX <= latest + 1e-9 && std::all_of(first, rows.end(), in);
    }
};

inline CurveRows PressureRows(const CamberPointSet& points) {
    const auto [a0, a1, a2] = PressureThroughPoints(points);
    double first = 1.0;
    for (const CamberPoint& p : points) first = std::min(first, p.x);
    CurveRows r{{}, 0.005, 64, 200, first};
    for (int k = 1; k <= 199; ++k) {
        const double x = 0.005 * k;
        const double root = std::sqrt(x * (1 - x));
        const double cp =
            -(2 * a0 * std::sqrt((1 - x) / x) + 4 * a1 * root + 8 * a2 * (2 * x - 1) * root);
        r.rows.push_back(160 + 40 * cp);
    }
    return r;
}

}  // namespace camber_test
