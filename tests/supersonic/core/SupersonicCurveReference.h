#pragma once
// Textbook evaluations of the curves of the supersonic method, written apart from the program's
// curve construction, for the tests to compare it against.

#include <algorithm>
#include <cmath>
#include <vector>

#include "supersonic/core/SupersonicCurve.h"

namespace supersonic_test {

using Points = std::vector<SupersonicPoint>;

// Cubic spline through knots sorted by x and distinct, whose interior is the natural spline's
// (tridiagonal system by the Thomas algorithm) and whose end segments take c0 and c1 as half
// their second derivative at the first and the last knot; evaluated at x.
inline double CurvatureSplineAt(const Points& k, double c0, double c1, double x) {
    const int n = static_cast<int>(k.size()) - 1;
    std::vector<double> h(n), alpha(n + 1, 0.0), l(n + 1, 1.0), mu(n + 1, 0.0), zz(n + 1, 0.0);
    std::vector<double> c(n + 1, 0.0);
    for (int i = 0; i < n; ++i) h[i] = k[i + 1].x - k[i].x;
    for (int i = 1; i < n; ++i) {
        alpha[i] = 3.0 / h[i] * (k[i + 1].z - k[i].z) - 3.0 / h[i - 1] * (k[i].z - k[i - 1].z);
        l[i] = 2.0 * (k[i + 1].x - k[i - 1].x) - h[i - 1] * mu[i - 1];
        mu[i] = h[i] / l[i];
        zz[i] = (alpha[i] - h[i - 1] * zz[i - 1]) / l[i];
    }
    for (int j = n - 1; j >= 1; --j) c[j] = zz[j] - mu[j] * c[j + 1];
    c[0] = c0;
    c[n] = c1;
    int i = 0;
    while (i < n - 1 && x > k[i + 1].x) ++i;
    const double b = (k[i + 1].z - k[i].z) / h[i] - h[i] * (c[i + 1] + 2.0 * c[i]) / 3.0;
    const double d = (c[i + 1] - c[i]) / (3.0 * h[i]);
    const double t = x - k[i].x;
    return k[i].z + b * t + c[i] * t * t + d * t * t * t;
}

// The natural cubic spline through sorted, distinct knots.
inline double NaturalSpline(const Points& k, double x) { return CurvatureSplineAt(k, 0, 0, x); }

// The interpolation polynomial through points of distinct x, by Neville's scheme.
inline double PolynomialAt(const Points& k, double x) {
    std::vector<double> p;
    for (const SupersonicPoint& q : k) p.push_back(q.z);
    const int n = static_cast<int>(k.size());
    for (int m = 1; m < n; ++m) {
        for (int i = 0; i + m < n; ++i) {
            p[i] = ((x - k[i + m].x) * p[i] + (k[i].x - x) * p[i + 1]) / (k[i].x - k[i + m].x);
        }
    }
    return n > 0 ? p[0] : 0.0;
}

// The first `count` support points with the chord's ends (0, 0) and (1, 0), sorted by x.
inline Points WithEndsSorted(const Points& support, int count) {
    Points k(support.begin(), support.begin() + count);
    k.push_back({0.0, 0.0});
    k.push_back({1.0, 0.0});
    std::sort(k.begin(), k.end(),
              [](const SupersonicPoint& a, const SupersonicPoint& b) { return a.x < b.x; });
    return k;
}

// What the plot draws of `part`, evaluated apart from the program: the heights of its handles
// and of its curve at x = i/190 (the straight lines reach no further than their ends), with the
// mirror image for the thickness part.
inline std::vector<double> DrawnValues(const SupersonicCurve& part, bool mirrored) {
    std::vector<double> v;
    for (int i = 0; i < part.supportCount; ++i) v.push_back(part.supportPoints[i].z);
    if (part.curved) {
        const Points knots = WithEndsSorted(part.supportPoints, part.supportCount);
        for (int i = 0; i <= 190; ++i) {
            const double x = i / 190.0;
            v.push_back(part.lagrange
                            ? PolynomialAt(knots, x)
                            : CurvatureSplineAt(knots, part.endCurvature0, part.endCurvature1, x));
        }
    }
    if (mirrored) {
        const size_t n = v.size();
        for (size_t i = 0; i < n; ++i) v.push_back(-v[i]);
    }
    return v;
}

// The heights that support point `slot` may take in its column so that everything drawn stays
// within low .. high: each drawn value is affine in the point's height, so each bounds it from
// one side.
struct Interval {
    double low, high;
};
inline Interval KeptHeights(SupersonicCurve part, int slot, bool mirrored, double low,
                            double high) {
    part.supportPoints[slot].z = 0.0;
    const std::vector<double> at0 = DrawnValues(part, mirrored);
    part.supportPoints[slot].z = 1.0;
    const std::vector<double> at1 = DrawnValues(part, mirrored);
    Interval kept{-1e300, 1e300};
    for (size_t i = 0; i < at0.size(); ++i) {
        const double slope = at1[i] - at0[i];
        if (std::fabs(slope) < 1e-14) continue;
        const double a = (low - at0[i]) / slope;
        const double b = (high - at0[i]) / slope;
        kept.low = std::max(kept.low, std::min(a, b));
        kept.high = std::min(kept.high, std::max(a, b));
    }
    return kept;
}

}  // namespace supersonic_test
