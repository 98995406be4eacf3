// Curve construction and resampling of the supersonic method.

#include "supersonic/core/SupersonicCurveBuilder.h"

#include <algorithm>
#include <cmath>

#include "supersonic/core/SupersonicProfileRecord.h"

namespace {

// The count of a routine's argument, held to what the array has.
int Clamped(int count, size_t size) { return std::clamp(count, 0, static_cast<int>(size)); }

// First segment j of the first `count` points with x(j) <= x <= x(j+1), -1 when none. Segments of
// zero width are passed over: the interpolation across them would divide by zero, and the next
// segment starts at the same x.
int FindSegment(const std::vector<SupersonicPoint>& p, int count, double x) {
    // At a shared end point the earlier segment wins: for knots at x 0, 0.5 and 1, x = 0.5 returns
    // segment 0.
    for (int j = 0; j + 1 < count; ++j) {
        if (p[j].x <= x && x <= p[j + 1].x && p[j + 1].x != p[j].x) return j;
    }
    // Callers treat -1 as "leave this point's z as it was" or write a zero point.
    return -1;
}

// Straight-line value between a and b; callers pass only segments of nonzero width, so the
// division is defined.
double Interpolate(const SupersonicPoint& a, const SupersonicPoint& b, double x) {
    return a.z + (b.z - a.z) / (b.x - a.x) * (x - a.x);
}

// Chord position of grid index i of count points (0 for a grid of one point).
double GridX(int i, double count) { return count > 1 ? i / (count - 1) : 0.0; }

// Support points with the end points appended when asked.
std::vector<SupersonicPoint> WithEnds(int count, const std::vector<SupersonicPoint>& support,
                                      bool withEnds) {
    // Takes only the first `count` points; callers clamp count to the vector's size first.
    std::vector<SupersonicPoint> copy(support.begin(), support.begin() + count);
    // The ends pin the curve to z 0 at x 0 and 1, and give every grid x a segment.
    if (withEnds) {
        copy.push_back({0.0, 0.0});
        copy.push_back({1.0, 0.0});
    }
    return copy;
}

// The angle coordinate of the coefficients: pi at the leading edge, 0 at the trailing edge.
double Theta(double x) { return std::acos(std::clamp(2.0 * x - 1.0, -1.0, 1.0)); }

}  // namespace

// Selection sort by strictly rising x. Each pass takes the smallest x above the last one taken, so
// equal x are taken once. Positions with no pick repeat the point before. For x 0.5, 0.2, 0.5 the
// result is 0.2, 0.5, 0.5.
void SupersonicCurveBuilder::SortByX(int count, std::vector<SupersonicPoint>& points) {
    count = Clamped(count, points.size());
    const std::vector<SupersonicPoint> copy(points.begin(), points.begin() + count);
    // Starting bounds -1 and 2 only admit x strictly between them; points outside are never picked
    // and leave repeats at the end.
    double last = -1.0;
    for (int pos = 0; pos < count; ++pos) {
        double best = 2.0;
        int pick = -1;
        for (int k = 0; k < count; ++k) {
            if (copy[k].x > last && copy[k].x < best) {
                best = copy[k].x;
                pick = k;
            }
        }
        if (pick >= 0) {
            points[pos] = copy[pick];
            last = copy[pick].x;
        } else if (pos > 0) {
            // At pos 0 with no pick, the first point stays as it was.
            points[pos] = points[pos - 1];
        }
    }
}

// Resamples the support by straight lines onto the fixed grid of kGridPoints points from x 0 to 1.
void SupersonicCurveBuilder::LinearCurve(int supportCount,
                                         const std::vector<SupersonicPoint>& support,
                                         std::vector<SupersonicPoint>& target, bool withEnds) {
    constexpr int kPoints = SupersonicProfileRecord::kGridPoints;
    std::vector<SupersonicPoint> copy =
        WithEnds(Clamped(supportCount, support.size()), support, withEnds);
    const int n = static_cast<int>(copy.size());
    SortByX(n, copy);
    // The target only grows; a longer target keeps its points beyond the grid unchanged.
    if (target.size() < static_cast<size_t>(kPoints)) target.resize(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        // Step i = 190 gives the last grid point, at about x 1.
        const double x = i * 0.005263157894736842;  // the double nearest to 1/190
        target[i].x = x;
        const int j = FindSegment(copy, n, x);
        // A grid x with no segment keeps its previous z.
        if (j >= 0) target[i].z = Interpolate(copy[j], copy[j + 1], x);
    }
}

void SupersonicCurveBuilder::LagrangeCurve(int supportCount,
                                           const std::vector<SupersonicPoint>& support,
                                           int targetCount, std::vector<SupersonicPoint>& target,
                                           bool withEnds) {
    // A support point on the x of an end point or of a lower slot would make the basis divide by
    // zero; it is left out and the polynomial goes through the others.
    std::vector<SupersonicPoint> nodes;
    // Builds the interpolation nodes and evaluates the Lagrange polynomial through them on
    // targetCount evenly spaced x.
    const int count = Clamped(supportCount, support.size());
    for (int k = 0; k < count; ++k) {
        // With ends appended, a support point at x 0 or 1 would duplicate an end node, so it
        // counts as repeated.
        bool repeated = withEnds && (support[k].x == 0.0 || support[k].x == 1.0);
        // Of points with equal x the first one kept wins: supports at x 0.3, 0.3 and 0.7 with ends
        // give nodes 0.3, 0.7, 0 and 1, a cubic.
        for (int l = 0; l < k && !repeated; ++l) repeated = support[l].x == support[k].x;
        if (!repeated) nodes.push_back(support[k]);
    }
    if (withEnds) {
        nodes.push_back({0.0, 0.0});
        nodes.push_back({1.0, 0.0});
    }
    const int n = static_cast<int>(nodes.size());
    // The grid is spaced by the clamped count, so a short target changes the spacing rather than
    // cutting the curve.
    targetCount = Clamped(targetCount, target.size());
    for (int i = 0; i < targetCount; ++i) {
        const double x = GridX(i, targetCount);
        // With no nodes the sum stays empty and every point gets z 0.
        double z = 0.0;
        for (int k = 0; k < n; ++k) {
            double basis = 1.0;
            for (int l = 0; l < n; ++l) {
                // Node x are distinct after the filter above, so no factor divides by zero.
                if (l != k) basis *= (x - nodes[l].x) / (nodes[k].x - nodes[l].x);
            }
            z += nodes[k].z * basis;
        }
        target[i] = {x, z};
    }
}

// Cubic spline through at most five support points plus the ends, with the t² coefficients at the
// two ends set from the arguments, evaluated on targetCount evenly spaced x.
void SupersonicCurveBuilder::CurvatureSpline(int supportCount,
                                             const std::vector<SupersonicPoint>& support,
                                             double endCurvature0, double endCurvature1,
                                             double targetCount,
                                             std::vector<SupersonicPoint>& target, bool withEnds) {
    // targetCount is a double here; the points written are limited both by it and by the target's
    // size.
    const int last = static_cast<int>(std::min(targetCount, static_cast<double>(target.size())));
    // With no support the result is the straight line z 0 on the grid.
    if (supportCount <= 0) {
        for (int j = 0; j < last; ++j) target[j] = {GridX(j, targetCount), 0.0};
        return;
    }
    // Five support points plus two ends give at most seven knots, so five interior unknowns,
    // within GaussSolve's limit of seven.
    std::vector<SupersonicPoint> sorted =
        WithEnds(std::min(Clamped(supportCount, support.size()), 5), support, withEnds);
    SortByX(static_cast<int>(sorted.size()), sorted);
    // Equal x collapse in the sort into repeated points; each x enters the spline once.
    std::vector<SupersonicPoint> knots;
    for (const SupersonicPoint& p : sorted) {
        if (knots.empty() || p.x != knots.back().x) knots.push_back(p);
    }
    // a holds knot z, c the t² coefficients, d the t³ coefficients, b the slopes, h the knot
    // spacings; h of the last knot stays 0.
    const int m = static_cast<int>(knots.size());
    std::vector<double> a(m), b(m), c(m, 0.0), d(m), h(m, 0.0);
    for (int i = 0; i < m; ++i) a[i] = knots[i].z;
    for (int i = 0; i + 1 < m; ++i) h[i] = knots[i + 1].x - knots[i].x;

    // Unknowns are the interior c only; four knots give n = 2 equations for c[1] and c[2].
    const int n = m - 2;
    if (n >= 1) {
        GaussMatrix system{};
        // Row i: h[i-1]·c[i-1] + 2(h[i-1]+h[i])·c[i] + h[i]·c[i+1] equals three times the change
        // of slope at knot i; column n holds that right side.
        for (int i = 1; i <= m - 2; ++i) {
            auto& row = system[i - 1];
            row[i - 1] = 2.0 * (knots[i + 1].x - knots[i - 1].x);
            if (i > 1) row[i - 2] = h[i - 1];
            if (i < m - 2) row[i] = h[i];
            row[n] = 3.0 * ((a[i + 1] - a[i]) / h[i] - (a[i] - a[i - 1]) / h[i - 1]);
        }
        // On failure the interior curvatures stay 0.
        GaussSolve(system, n, c.data() + 1);
    }
    // End values are written after the solve and overwrite whatever the solve left there.
    if (m >= 1) {
        c[0] = endCurvature0;
        c[m - 1] = endCurvature1;
    }
    for (int i = 0; i + 1 < m; ++i) {
        d[i] = (c[i + 1] - c[i]) / (3.0 * h[i]);
        // Equals the slope from a minus h·(c[i+1] + 2c[i])/3, so the cubic meets the next knot's
        // z.
        b[i] = (a[i + 1] - a[i]) / h[i] - h[i] * (c[i + 1] - c[i]) / 3.0 - h[i] * c[i];
    }
    // Each grid x is evaluated in the first knot segment that contains it.
    for (int j = 0; j < last; ++j) {
        const double x = GridX(j, targetCount);
        const int i = FindSegment(knots, m, x);
        // With a single knot there is no segment, and every point becomes (0, 0), its x included.
        if (i < 0) {
            target[j] = {0.0, 0.0};
            continue;
        }
        const double t = x - knots[i].x;
        // Cubic in the offset t from the segment's left knot.
        target[j] = {x, a[i] + b[i] * t + c[i] * t * t + d[i] * t * t * t};
    }
}

// Gaussian elimination with row pivoting on the n×(n+1) augmented matrix, column n holding the
// right side; the matrix is changed in place.
bool SupersonicCurveBuilder::GaussSolve(GaussMatrix& A, int n, double* solution) {
    // n = 0 is a trivial success; negative n or n above seven fails without touching `solution`.
    if (n < 1 || n > 7) return n == 0;
    // For n = 1 the loop still runs once, so the single pivot is checked before the division.
    for (int i = 0; i <= std::max(n - 2, 0); ++i) {
        int pivot = i;
        for (int r = i + 1; r < n; ++r) {
            if (std::fabs(A[r][i]) > std::fabs(A[pivot][i])) pivot = r;
        }
        // A pivot below 0.001 in size counts as singular; `solution` is then left as the caller
        // filled it.
        if (std::fabs(A[pivot][i]) < 0.001) return false;
        for (int j = i; j <= n; ++j) std::swap(A[i][j], A[pivot][j]);
        for (int k = i + 1; k < n; ++k) {
            // Column i below the pivot is set to exactly zero rather than computed.
            const double f = -A[k][i] / A[i][i];
            A[k][i] = 0.0;
            for (int j = i + 1; j <= n; ++j) A[k][j] += f * A[i][j];
        }
    }
    // Back substitution from the last row up; column n is used as scratch for the reduced right
    // side.
    solution[n - 1] = A[n - 1][n] / A[n - 1][n - 1];
    for (int r = n - 2; r >= 0; --r) {
        for (int j = n - 1; j >= r + 1; --j) A[r][n] -= solution[j] * A[r][j];
        solution[r] = A[r][n] / A[r][r];
    }
    return true;
}

// Fills the first coefficients of the camber from its points on a uniform grid. Each segment's
// slope is taken as constant, so its cosine-weighted integral becomes a difference of sines at the
// segment's end angles.
void SupersonicCurveBuilder::BirnbaumCoefficients(SupersonicCurve& camber, double alphaDegrees) {
    const int n = Clamped(camber.pointCount, camber.points.size());
    const int M = Clamped(camber.capacity, camber.coefficients.size());
    // Coefficients are zeroed first, so too few points or no capacity leaves them all 0.
    std::fill(camber.coefficients.begin(), camber.coefficients.begin() + M, 0.0);
    if (n < 2 || M < 1) return;
    const double step = 1.0 / (n - 1);
    const auto& z = camber.points;
    double sum0 = 0.0;
    std::vector<double> sums(M, 0.0);
    // Segment k spans grid x k/(n-1) to (k+1)/(n-1); with n = 3 these are 0 to 0.5 and 0.5 to 1.
    for (int k = 0; k + 1 < n; ++k) {
        const double x = static_cast<double>(k) / (n - 1);
        // Multiplying by n-1 divides by the step: z rising from 0 to 0.01 over a step of 0.5 gives
        // slope 0.02.
        const double slope = (z[k + 1].z - z[k].z) * (n - 1);
        const double theta0 = Theta(x);
        const double theta1 = Theta(x + step);
        // Theta falls from pi to 0 along the chord, so the angle differences here are negative.
        sum0 += slope * (theta1 - theta0);
        for (int m = 1; m < M; ++m) {
            sums[m] += slope * (std::sin(m * theta1) - std::sin(m * theta0));
        }
    }
    // Coefficient 0 adds the angle of attack in radians to the camber term.
    camber.coefficients[0] = alphaDegrees * kDegToRad + 0.3183098861837697 * sum0;
    for (int m = 1; m < M; ++m) {
        // The 1/m comes from integrating cos(mθ) to sin(mθ)/m.
        camber.coefficients[m] = 0.6366197723675394 * (1.0 / m) * sums[m];
    }
}

// Rebuilds the camber points from the coefficients. The slope is integrated from z 0 at the
// leading edge in uniform steps. The trailing edge is then brought back to z 0, and alphaDegrees
// is replaced by the angle the coefficients give.
void SupersonicCurveBuilder::BirnbaumCamber(SupersonicCurve& camber, double& alphaDegrees) {
    const int n = Clamped(camber.pointCount, camber.points.size());
    const int M = Clamped(camber.capacity, camber.coefficients.size());
    const std::vector<double>& A = camber.coefficients;
    // Point 0 is always the leading edge at the origin, even when too few points or coefficients
    // stop the integration.
    if (n >= 1) camber.points[0] = {0.0, 0.0};
    if (n >= 2 && M >= 1) {
        const double h = 1.0 / (n - 1);
        const double alphaRad = alphaDegrees * kDegToRad;
        auto& p = camber.points;
        for (int i = 0; i + 1 < n; ++i) {
            const double x = static_cast<double>(i) / (n - 1);
            const double theta = Theta(x);
            // The slope uses the incoming alphaDegrees before it is overwritten below, evaluated
            // at the left end of each step.
            double slope = alphaRad - A[0];
            for (int m = 1; m < M; ++m) slope -= A[m] * std::cos(m * theta);
            // Forward step: each point comes from the one before, so the loop runs strictly in
            // order.
            p[i + 1] = {x + h, p[i].z + h * slope};
        }
        const double zTrailing = p[n - 1].z;
        // Subtracting a linear ramp keeps the leading edge at 0 and the trailing edge at 0: with n
        // = 3 and zTrailing 0.02 the points drop by 0, 0.01 and 0.02.
        for (int j = 0; j < n; ++j) p[j].z -= zTrailing * j / (n - 1);
    }
    // Missing coefficients count as 0, so with M = 1 the angle comes from coefficient 0 alone.
    const double a0 = M >= 1 ? A[0] : 0.0;
    const double a2 = M >= 3 ? A[2] : 0.0;
    alphaDegrees = (a0 - a2 / 3.0) * kRadToDeg;
}

// Brings a curve onto targetCount evenly spaced x, copying it when it already lies there and
// interpolating linearly otherwise.
void SupersonicCurveBuilder::ResampleCurve(const std::vector<SupersonicPoint>& source,
                                           int sourceCount, std::vector<SupersonicPoint>& target,
                                           int targetCount) {
    sourceCount = Clamped(sourceCount, source.size());
    targetCount = Clamped(targetCount, target.size());
    // Both theories assume the uniform grid: a source is copied only when it already lies on it.
    bool onGrid = sourceCount == targetCount;
    // Each x must lie within 1e-7 of its grid x; with equal counts of 3, sources at 0, 0.5 and 1
    // copy unchanged.
    for (int i = 0; onGrid && i < sourceCount; ++i) {
        onGrid = std::fabs(source[i].x - GridX(i, targetCount)) <= 1e-7;
    }
    if (onGrid) {
        std::copy(source.begin(), source.begin() + sourceCount, target.begin());
        return;
    }
    // A target of one point gets x 0.
    const double spacing = targetCount > 1 ? 1.0 / (targetCount - 1) : 0.0;
    for (int i = 0; i < targetCount; ++i) {
        const double x = i * spacing;
        target[i].x = x;
        const int j = FindSegment(source, sourceCount, x);
        // Target x outside the source's range keep their old z.
        if (j >= 0) target[i].z = Interpolate(source[j], source[j + 1], x);
    }
}

// Leaves a coefficient-mode curve as it is; otherwise builds its points from its support by the
// rule its flags select, always with the ends at z 0.
void SupersonicCurveBuilder::BuildPoints(SupersonicCurve& curve) {
    if (curve.coefficientMode) return;
    // The straight-line rule ignores the curve's pointCount and sets it afterwards.
    if (!curve.curved) {
        // The straight-line rule always gives the grid's 191 points.
        LinearCurve(curve.supportCount, curve.supportPoints, curve.points, true);
        curve.pointCount = SupersonicProfileRecord::kGridPoints;
    } else if (curve.lagrange) {
        LagrangeCurve(curve.supportCount, curve.supportPoints, curve.pointCount, curve.points,
                      true);
    } else {
        CurvatureSpline(curve.supportCount, curve.supportPoints, curve.endCurvature0,
                        curve.endCurvature1, curve.pointCount, curve.points, true);
    }
}

// A coefficient-mode curve gets its points and alphaDegrees from its coefficients; any other gets
// its points from its support.
void SupersonicCurveBuilder::Build(SupersonicCurve& curve, double& alphaDegrees) {
    if (curve.coefficientMode) {
        BirnbaumCamber(curve, alphaDegrees);
        return;
    }
    BuildPoints(curve);
    // Only a curved Lagrange curve has its coefficients refreshed from the new points; straight
    // and spline curves keep theirs, and alphaDegrees is not changed here.
    if (curve.curved && curve.lagrange) BirnbaumCoefficients(curve, alphaDegrees);
}
