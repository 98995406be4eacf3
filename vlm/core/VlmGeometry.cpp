// Lattice geometry of the vortex-lattice method: the two wings, the chordwise spacing, the
// elements, the normals from the Birnbaum coefficients, the flat arrays and the flat wake.

#include <algorithm>
#include <cmath>

#include "vlm/core/VlmSolver.h"

namespace {

double Radians(double degrees) { return degrees * VlmPi / 180.0; }

// Componentwise linear blend: t = 0 gives a, t = 1 gives b, and values between lie on the segment
// from a to b.
VlmPoint Lerp(const VlmPoint& a, const VlmPoint& b, double t) {
    return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])};
}

VlmPoint Mean(const VlmPoint& a, const VlmPoint& b) { return Lerp(a, b, 0.5); }

// Reflects a point in the plane y = 0, which is how the left half of the trapezoid wing is made
// from the right half.
VlmPoint MirrorY(const VlmPoint& p) { return {p[0], -p[1], p[2]}; }

double Distance(const VlmPoint& a, const VlmPoint& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

}  // namespace

// Sizes every buffer from the three counts, so later steps index without growing anything. The
// wing has n = nx * ny elements. The wake has nw + 1 rows of ny + 1 points. Each element has four
// ring corners.
VlmSolver::VlmSolver(const VlmRunValues& values, luvo::RunReporter* reporter)
    : values_(values),
      progress_(reporter),
      nx_(values.chordwiseCount),
      ny_(values.spanwiseCount),
      nw_(values.wakeElementCount) {
    // Both counts are widened to size_t before multiplying, so the element count is formed in
    // size_t arithmetic.
    const size_t n = static_cast<size_t>(nx_) * static_cast<size_t>(ny_);
    for (int s = 0; s < values.segmentCount; ++s) {
        segments.emplace_back(nx_);
    }
    // Row 0 holds the trailing-edge points and rows 1 to nw the downstream end of each wake
    // element, hence nw + 1 rows.
    for (int r = 0; r <= nw_; ++r) {
        wakeRows.emplace_back(ny_ + 1);
    }
    for (int r = 0; r < nw_; ++r) {
        wakeWorkRows.emplace_back(ny_ + 1);
    }
    stripLiftCoefficient.assign(static_cast<size_t>(ny_), 0.0);
    stripCirculation.assign(static_cast<size_t>(ny_), 0.0);
    gamma.assign(n, 0.0);
    // One trailing value per strip boundary, so ny + 1 of them.
    trailingGamma.assign(static_cast<size_t>(ny_) + 1, 0.0);
    wakeElementLength.assign(static_cast<size_t>(nw_), 0.0);
    for (VlmPointArrays* a : {&boundA, &boundMid, &boundB, &trailingEdgeA, &trailingEdgeB, &frontA,
                              &frontMid, &frontB, &rearA, &rearMid, &rearB, &colloc, &normal,
                              &legMid, &boundVel, &boundForce, &legVel, &legForce}) {
        *a = VlmPointArrays(n);
    }
    diagonal1.assign(n, 0.0);
    diagonal2.assign(n, 0.0);
    ringX.assign(4 * n, 0.0);
    ringY.assign(4 * n, 0.0);
    ringZ.assign(4 * n, 0.0);
    pressureDifference.assign(n, 0.0);
    // The strips of each segment; the counts have been checked to add up to ny.
    for (int s = 0; s < values.segmentCount; ++s) {
        // Each strip carries nx lattice elements, one per chordwise interval of chordFraction.
        segments[s].strips.assign(static_cast<size_t>(values.stripsPerSegment[s]), VlmStrip(nx_));
    }
}

// Fills chordFraction with nx + 1 stations from 1 (trailing edge) at m = 0 down to 0 (leading
// edge) at m = nx. At m = 0 the factor (1 + cos t1) is 200 / (k + 100), which cancels 0.5 +
// 0.005k. At m = nx the angles add to pi, because acos(x) + acos(-x) = pi. So the stations end at
// 1 and 0 for every k where both acos arguments stay in [-1, 1]. With k = 0 this is a full cosine
// spacing, fine at both edges. With k = 100 it runs over the quarter cycle from pi/2 to pi, fine
// at the leading edge only.
void VlmSolver::ComputeChordwiseDistribution() {
    const double k = values_.distributionParameter;
    const double t0 = std::acos((k - 100.0) / (k + 100.0));
    const double t1 = std::acos((100.0 - k) / (k + 100.0));
    chordFraction.assign(static_cast<size_t>(nx_) + 1, 0.0);
    for (int m = 0; m <= nx_; ++m) {
        chordFraction[m] = (1.0 + std::cos(t1 + t0 * m / nx_)) * (0.5 + 0.005 * k);
    }
    collocAngle.assign(static_cast<size_t>(nx_), 0.0);
    for (int i = 0; i < nx_; ++i) {
        // Each collocation point lies a quarter of the way from the rear station toward the front
        // station, the same place BuildElements puts colloc.
        const double xc = chordFraction[i] + 0.25 * (chordFraction[i + 1] - chordFraction[i]);
        // Glauert angle with x = (1 + cos θ) / 2: 0 at the trailing edge and pi at the leading
        // edge, the convention NacaBirnbaum samples in.
        collocAngle[i] = std::acos(2.0 * xc - 1.0);
    }
}

// Needs chordFraction to have at least elements.size() + 1 entries. Element 0 sits at the trailing
// edge, because chordFraction[0] is 1.
void VlmStrip::BuildElements(const std::vector<double>& chordFraction) {
    // Point at chord fraction X on the line from a leading-edge to a trailing-edge point.
    auto at = [](const VlmPoint& le, const VlmPoint& te, double x) {
        // Fraction 0 gives the leading-edge point and fraction 1 the trailing-edge point.
        return Lerp(te, le, 1.0 - x);
    };
    for (size_t i = 0; i < elements.size(); ++i) {
        VlmLatticeElement& el = elements[i];
        const double front = chordFraction[i + 1];
        const double rear = chordFraction[i];
        el.frontA = at(leadingEdgeA, trailingEdgeA, front);
        el.frontMid = at(leadingEdgeMid, trailingEdgeMid, front);
        el.frontB = at(leadingEdgeB, trailingEdgeB, front);
        el.rearA = at(leadingEdgeA, trailingEdgeA, rear);
        el.rearMid = at(leadingEdgeMid, trailingEdgeMid, rear);
        el.rearB = at(leadingEdgeB, trailingEdgeB, rear);
        el.trailingEdgeA = trailingEdgeA;
        el.trailingEdgeB = trailingEdgeB;
        // The bound vortex lies a quarter of the element length behind its front points. The
        // collocation point below lies three quarters behind.
        el.boundA = Lerp(el.rearA, el.frontA, 0.75);
        el.boundB = Lerp(el.rearB, el.frontB, 0.75);
        el.boundMid = Mean(el.boundA, el.boundB);
        el.colloc = Lerp(el.rearMid, el.frontMid, 0.25);
        // The trailing legs run from the bound vortex ends back to the wing's trailing edge, not
        // to the element's rear line, so legMid lies halfway along those legs.
        el.legMidA = Mean(el.trailingEdgeA, el.boundA);
        el.legMidB = Mean(el.trailingEdgeB, el.boundB);
        el.legMid = Mean(el.legMidA, el.legMidB);
    }
}

// Needs at least two segments, and the left one sized with the right one's strip count. Segment 0
// is the right half with edge A at the root (y = 0) and edge B at the tip (y = b/2). In both
// halves edge B has the larger y.
void VlmSolver::BuildTrapezoidWing() {
    const double b = values_.span;
    const double cr = values_.rootChord;
    const double ct = values_.tipChord;
    const double tanSweep = std::tan(Radians(values_.sweep));
    const double tanRoot = std::tan(Radians(values_.rootIncidence));
    const double tanTip = std::tan(Radians(values_.tipIncidence));
    const double tanDihedral = std::tan(Radians(values_.dihedral[0]));
    const int n = values_.stripsPerSegment[0];

    // The root section turns about its trailing edge; the tip hangs below its leading edge.
    VlmSegment& right = segments[0];
    // The root leading edge is raised by cr * tan(root incidence) while its trailing edge stays on
    // z = 0.
    right.leadingEdgeA = {0.0, 0.0, cr * tanRoot};
    right.trailingEdgeA = {cr, 0.0, 0.0};
    right.leadingEdgeB = {b / 2 * tanSweep, b / 2, b / 2 * tanDihedral + cr * tanRoot};
    right.trailingEdgeB = {b / 2 * tanSweep + ct, b / 2,
                           b / 2 * tanDihedral + cr * tanRoot - ct * tanTip};

    // Cosine spacing, fine towards the tip.
    spanCosineOuter.assign(static_cast<size_t>(n), 0.0);
    spanCosineInner.assign(static_cast<size_t>(n), 0.0);
    for (int i = 0; i < n; ++i) {
        // The root strip ends on the plane of symmetry itself, not 6e-17 of the half span off
        // it, as the cosine of a right angle rounds.
        spanCosineOuter[i] = i + 1 == n ? 0.0 : std::cos(VlmPi / 2 * (i + 1) / n);
        spanCosineInner[i] = std::cos(VlmPi / 2 * i / n);
    }
    for (int i = 0; i < n; ++i) {
        VlmStrip& strip = right.strips[i];
        strip.leadingEdgeA = Lerp(right.leadingEdgeA, right.leadingEdgeB, spanCosineOuter[i]);
        strip.trailingEdgeA = Lerp(right.trailingEdgeA, right.trailingEdgeB, spanCosineOuter[i]);
        strip.leadingEdgeB = Lerp(right.leadingEdgeA, right.leadingEdgeB, spanCosineInner[i]);
        strip.trailingEdgeB = Lerp(right.trailingEdgeA, right.trailingEdgeB, spanCosineInner[i]);
        strip.leadingEdgeMid = Mean(strip.leadingEdgeA, strip.leadingEdgeB);
        strip.trailingEdgeMid = Mean(strip.trailingEdgeA, strip.trailingEdgeB);
    }

    // The left half is the mirror image with the edges exchanged.
    VlmSegment& left = segments[1];
    left.leadingEdgeA = MirrorY(right.leadingEdgeB);
    left.trailingEdgeA = MirrorY(right.trailingEdgeB);
    left.leadingEdgeB = MirrorY(right.leadingEdgeA);
    left.trailingEdgeB = MirrorY(right.trailingEdgeA);
    // Left strip j mirrors right strip n - 1 - j, so the left strips run from the root out to the
    // left tip. All strips of both halves then follow one another from y = +b/2 down to y = -b/2.
    for (int j = 0; j < n; ++j) {
        const VlmStrip& mirror = right.strips[n - 1 - j];
        VlmStrip& strip = left.strips[j];
        strip.leadingEdgeA = MirrorY(mirror.leadingEdgeB);
        strip.trailingEdgeA = MirrorY(mirror.trailingEdgeB);
        strip.leadingEdgeB = MirrorY(mirror.leadingEdgeA);
        strip.trailingEdgeB = MirrorY(mirror.trailingEdgeA);
        strip.leadingEdgeMid = MirrorY(mirror.leadingEdgeMid);
        strip.trailingEdgeMid = MirrorY(mirror.trailingEdgeMid);
    }

    // The chordwise stations must exist before any strip builds its elements.
    ComputeChordwiseDistribution();
    for (VlmSegment& segment : segments) {
        for (VlmStrip& strip : segment.strips) {
            strip.BuildElements(chordFraction);
        }
    }
}

namespace {

// Birnbaum coefficients of a NACA four-digit camber line at an incidence, through 1000 samples
// of the Glauert angle split at the position of maximum camber.
struct NacaSampling {
    double& maxCamberAngle;
    std::array<double, 1000>& angle;
    std::array<double, 1000>& slope;
    std::array<double, kVlmBirnbaumTerms>& sums;
    double& slopeIntegral;
};

std::array<double, kVlmBirnbaumTerms> NacaBirnbaum(NacaSampling s, double camber, double position,
                                                   double incidence) {
    // Camber is given in percent of chord and its position in tenths; thetaP satisfies cos thetaP
    // = 2p - 1.
    const double m = camber * 0.01;
    const double p = position * 0.1;
    const double thetaP = std::acos(0.2 * position - 1.0);
    s.maxCamberAngle = thetaP;
    for (int k = 0; k < 1000; ++k) {
        // Up to thetaP the samples lie aft of the maximum camber, hence the (1 - p)^2 branch. With
        // x = (1 + cos θ) / 2 this is the NACA slope dz/dx = 2m(p - x) / (1 - p)^2. Each half has
        // 500 samples, the right end of each step.
        if (k < 500) {
            s.angle[k] = thetaP * (k + 1) / 500.0;
            s.slope[k] = m / ((1.0 - p) * (1.0 - p)) * ((2.0 * p - 1.0) - std::cos(s.angle[k]));
        } else {
            s.angle[k] = thetaP + (VlmPi - thetaP) * (k - 499) / 500.0;
            s.slope[k] = m / (p * p) * ((2.0 * p - 1.0) - std::cos(s.angle[k]));
        }
    }
    std::array<double, kVlmBirnbaumTerms> a{};
    for (int n = 0; n < kVlmBirnbaumTerms; ++n) {
        double sum = 0.0;
        for (int k = 0; k < 1000; ++k) {
            const double step = k < 500 ? thetaP / 500.0 : (VlmPi - thetaP) / 500.0;
            // Right-end rectangle rule for the integral of cos(nθ) times the slope over [0, pi],
            // using each half's own step width.
            sum += std::cos(n * s.angle[k]) * s.slope[k] * step;
        }
        s.sums[n] = sum;
        // Cosine-series coefficients of minus the slope: a0 is the mean, and higher terms carry
        // twice the weight.
        a[n] = n == 0 ? -(1.0 / VlmPi) * sum : -(2.0 / VlmPi) * sum;
    }
    // The slopes of the truncated series, and the rise of its camber line over the chord.
    for (int k = 0; k < 1000; ++k) {
        double series = 0.0;
        for (int n = 0; n < kVlmBirnbaumTerms; ++n) {
            series += a[n] * std::cos(n * s.angle[k]);
        }
        // The slope is overwritten with the truncated series' slope, so z below integrates what
        // the coefficients actually represent.
        s.slope[k] = -series;
    }
    // Sums slope times the step in x = (1 + cos θ) / 2, starting from the trailing edge (x = 1)
    // toward the leading edge.
    double z = 0.5 * (std::cos(s.angle[0]) - 1.0) * s.slope[0];
    for (int k = 1; k < 1000; ++k) {
        z += 0.5 * (std::cos(s.angle[k]) - std::cos(s.angle[k - 1])) * s.slope[k];
    }
    s.slopeIntegral = z;
    // Raising a0 by z cancels that rise, so the series camber line ends level before the
    // incidence, in radians, tilts it.
    a[0] = a[0] + incidence * VlmPi / 180.0 - z;
    return a;
}

}  // namespace

// Must run after ComputeChordwiseDistribution, because ComputeNormals reads collocAngle.
void VlmSolver::ComputeNacaBirnbaumCoefficients() {
    const auto root = NacaBirnbaum(
        {rootMaxCamberAngle, camberAngleRoot, camberSlopeRoot, birnbaumSumRoot, slopeIntegralRoot},
        values_.rootCamber, values_.rootCamberPosition, values_.rootIncidence);
    const auto tip = NacaBirnbaum(
        {tipMaxCamberAngle, camberAngleTip, camberSlopeTip, birnbaumSumTip, slopeIntegralTip},
        values_.tipCamber, values_.tipCamberPosition, values_.tipIncidence);
    // Side A of segment 0 and side B of segment 1 are the root, so each gets the root section; the
    // tips take the tip section.
    segments[0].birnbaumA = root;
    segments[1].birnbaumB = root;
    segments[0].birnbaumB = tip;
    segments[1].birnbaumA = tip;
    for (size_t s = 0; s < segments.size(); ++s) {
        segments[s].ComputeNormals(collocAngle, values_.birnbaumCount, values_.dihedral[s]);
    }
}

// For each chordwise position, the camber-line slope comes from the first birnbaumCount terms at
// both edges, stored as pi/2 plus its angle.
void VlmSegment::ComputeNormals(const std::vector<double>& collocAngle, int birnbaumCount,
                                double dihedralDeg) {
    const double d = Radians(dihedralDeg);
    for (size_t i = 0; i < collocAngle.size(); ++i) {
        double sA = 0.0;
        double sB = 0.0;
        for (int p = 0; p < birnbaumCount; ++p) {
            sA -= birnbaumA[p] * std::cos(p * collocAngle[i]);
            sB -= birnbaumB[p] * std::cos(p * collocAngle[i]);
        }
        camberSlopeA[i] = VlmPi / 2 + std::atan(sA);
        camberSlopeB[i] = VlmPi / 2 + std::atan(sB);
    }
    const double yA = trailingEdgeA[1];
    const double yB = trailingEdgeB[1];
    for (VlmStrip& strip : strips) {
        for (size_t i = 0; i < strip.elements.size(); ++i) {
            VlmLatticeElement& el = strip.elements[i];
            // w is 0 at edge B and 1 at edge A, so the section angle is blended linearly in y
            // across the segment.
            const double w = (el.colloc[1] - yB) / (yA - yB);
            const double angle = camberSlopeB[i] + (camberSlopeA[i] - camberSlopeB[i]) * w;
            // cos and sin of the angle through its tilt from pi/2, so that a flat section's
            // normal has an x component of exactly 0 (cos(pi/2) is not).
            const double tilt = angle - VlmPi / 2;
            // A unit vector: the tilt leans it along x, and the dihedral d turns it about x. A
            // flat, level section gives (0, 0, 1).
            el.normal = {-std::sin(tilt), -std::cos(tilt) * std::sin(d),
                         std::cos(tilt) * std::cos(d)};
        }
    }
}

// Segment s takes grid station s on side B and s + 1 on side A. The strip boundaries are one
// running index across all segments, so the tables need segmentCount + 1 stations and ny + 1
// boundaries.
void VlmSolver::BuildWingFromGrid(const VlmGridTables& grid) {
    auto station = [&](int t, bool leading) -> VlmPoint {
        if (leading) {
            return {grid.stationLeadingX[t], grid.stationLeadingY[t], grid.stationLeadingZ[t]};
        }
        return {grid.stationTrailingX[t], grid.stationTrailingY[t], grid.stationTrailingZ[t]};
    };
    auto boundary = [&](int p, bool leading) -> VlmPoint {
        if (leading) {
            return {grid.stripEdgeLeadingX[p], grid.stripEdgeLeadingY[p],
                    grid.stripEdgeLeadingZ[p]};
        }
        return {grid.stripEdgeTrailingX[p], grid.stripEdgeTrailingY[p], grid.stripEdgeTrailingZ[p]};
    };
    int strip = 0;
    for (size_t s = 0; s < segments.size(); ++s) {
        VlmSegment& segment = segments[s];
        const int t = static_cast<int>(s);
        segment.leadingEdgeB = station(t, true);
        segment.trailingEdgeB = station(t, false);
        segment.leadingEdgeA = station(t + 1, true);
        segment.trailingEdgeA = station(t + 1, false);
        for (VlmStrip& st : segment.strips) {
            st.leadingEdgeB = boundary(strip, true);
            st.trailingEdgeB = boundary(strip, false);
            st.leadingEdgeA = boundary(strip + 1, true);
            st.trailingEdgeA = boundary(strip + 1, false);
            st.leadingEdgeMid = Mean(st.leadingEdgeA, st.leadingEdgeB);
            st.trailingEdgeMid = Mean(st.trailingEdgeA, st.trailingEdgeB);
            ++strip;
        }
    }
    ComputeChordwiseDistribution();
    for (VlmSegment& segment : segments) {
        for (VlmStrip& st : segment.strips) {
            st.BuildElements(chordFraction);
        }
    }
    // The span is the y of the first segment's side B less that of the last segment's side A, the
    // two outermost points in this ordering.
    values_.span = segments.front().trailingEdgeB[1] - segments.back().trailingEdgeA[1];
}

// stationBirnbaum is indexed term first, then station. Requires BuildWingFromGrid to have run,
// because it computes collocAngle.
void VlmSolver::CopyGridBirnbaumCoefficients(const VlmGridTables& grid) {
    for (size_t s = 0; s < segments.size(); ++s) {
        for (int n = 0; n < kVlmBirnbaumTerms; ++n) {
            segments[s].birnbaumB[n] = grid.stationBirnbaum[n][s];
            segments[s].birnbaumA[n] = grid.stationBirnbaum[n][s + 1];
        }
        segments[s].ComputeNormals(collocAngle, values_.birnbaumCount, values_.dihedral[s]);
    }
}

// Element index e runs segment by segment, strip by strip and trailing edge forward. So strip p's
// trailing-edge element is nx * p, which BuildWake relies on.
void VlmSolver::FlattenLattice() {
    size_t e = 0;
    for (const VlmSegment& segment : segments) {
        for (const VlmStrip& strip : segment.strips) {
            for (const VlmLatticeElement& el : strip.elements) {
                boundA.Set(e, el.boundA);
                boundMid.Set(e, el.boundMid);
                boundB.Set(e, el.boundB);
                trailingEdgeA.Set(e, el.trailingEdgeA);
                trailingEdgeB.Set(e, el.trailingEdgeB);
                frontA.Set(e, el.frontA);
                frontMid.Set(e, el.frontMid);
                frontB.Set(e, el.frontB);
                rearA.Set(e, el.rearA);
                rearMid.Set(e, el.rearMid);
                rearB.Set(e, el.rearB);
                colloc.Set(e, el.colloc);
                normal.Set(e, el.normal);
                legMid.Set(e, el.legMid);
                ++e;
            }
        }
    }
}

// The largest diagonal of any element, read from the flat arrays, so it must follow
// FlattenLattice. Only grid route 1 scales it by the damping factor.
void VlmSolver::ComputeDampingRadius() {
    double radius = 0.0;
    for (size_t e = 0; e < gamma.size(); ++e) {
        diagonal1[e] = Distance(rearB.At(e), frontA.At(e));
        diagonal2[e] = Distance(rearA.At(e), frontB.At(e));
        radius = std::max({radius, diagonal1[e], diagonal2[e]});
    }
    if (values_.gridRoute == 1) {
        radius *= values_.dampingFactor;
    }
    dampingRadius = radius;
}

bool VlmSolver::BuildWake() {
    const VlmSegment& tipSegment = segments[0];
    // The first wake element is half the chord at segment 0's side B, the right tip for the
    // trapezoid wing.
    const double first = 0.5 * (tipSegment.trailingEdgeB[0] - tipSegment.leadingEdgeB[0]);
    const double target = values_.wakeLength * values_.span;
    // Growth ratio q of the wake elements so that their lengths add up to the target within 1 %;
    // the ratio is corrected once more after the pass that meets the tolerance.
    double q = 1.05;
    int passes = 0;
    for (;;) {
        double sum = 0.0;
        double power = 1.0;
        for (int k = 0; k < nw_; ++k) {
            sum += first * power;
            power *= q;
        }
        const double err = (target - sum) / target;
        // Each pass nudges q by one hundredth of the relative shortfall. The nudge is made before
        // the tolerance test, so the stored q is one step past the q that met it. Example: first =
        // 0.25, nw = 2, target = 1 gives a sum of 0.5125 and moves q from 1.05 to about 1.0549.
        q = q + 0.01 * (1.0 - sum / target);
        ++passes;
        // A target of zero makes err infinite or NaN, which ends the fit as failed.
        if (!std::isfinite(q) || !std::isfinite(err)) {
            wakeFitPasses = passes;
            wakeGrowthRatio = q;
            return false;
        }
        if (std::fabs(err) < 0.01) {
            break;
        }
        // With nw = 0 the sum stays 0 and err stays 1, so only this limit ends the loop.
        if (passes >= kWakeFitPassLimit) {
            wakeFitPasses = passes;
            wakeGrowthRatio = q;
            return false;
        }
    }
    wakeFitPasses = passes;
    wakeGrowthRatio = q;
    if (nw_ > 0) {
        wakeElementLength[0] = first;
    }
    for (int k = 1; k < nw_; ++k) {
        wakeElementLength[k] = q * wakeElementLength[k - 1];
    }

    VlmWakeRow& edge = wakeRows[0];
    // Row 0 starts with side B of the first element (the right tip). It then takes side A of each
    // strip's trailing-edge element, giving ny + 1 points from one tip to the other.
    edge.x[0] = trailingEdgeB.x[0];
    edge.y[0] = trailingEdgeB.y[0];
    edge.z[0] = trailingEdgeB.z[0];
    for (int p = 0; p < ny_; ++p) {
        const size_t e = static_cast<size_t>(nx_) * p;
        edge.x[p + 1] = trailingEdgeA.x[e];
        edge.y[p + 1] = trailingEdgeA.y[e];
        edge.z[p + 1] = trailingEdgeA.z[e];
    }
    const VlmPoint dir = FreeStreamDirection();
    // Each row is the previous one shifted along the free stream by that element's length, so the
    // wake is straight and flat.
    for (int k = 1; k <= nw_; ++k) {
        const double l = wakeElementLength[k - 1];
        for (int p = 0; p <= ny_; ++p) {
            wakeRows[k].x[p] = wakeRows[k - 1].x[p] + l * dir[0];
            wakeRows[k].y[p] = wakeRows[k - 1].y[p] + l * dir[1];
            wakeRows[k].z[p] = wakeRows[k - 1].z[p] + l * dir[2];
        }
    }
    UpdateWakeMidpoints();
    return true;
}

// Unit vector: alpha tilts it upward, and a positive beta gives it a positive y component; alpha =
// beta = 0 gives (1, 0, 0).
VlmPoint VlmSolver::FreeStreamDirection() const {
    const double a = Radians(values_.alpha);
    const double b = Radians(values_.beta);
    return {std::cos(a) * std::cos(b), std::cos(a) * std::sin(b), std::sin(a)};
}

void VlmSolver::PackVortexPoints() {
    for (size_t e = 0; e < gamma.size(); ++e) {
        // The corner order traces a horseshoe: trailing edge A, bound A, bound B, trailing edge B.
        const VlmPoint corners[4] = {trailingEdgeA.At(e), boundA.At(e), boundB.At(e),
                                     trailingEdgeB.At(e)};
        for (int c = 0; c < 4; ++c) {
            ringX[4 * e + c] = corners[c][0];
            ringY[4 * e + c] = corners[c][1];
            ringZ[4 * e + c] = corners[c][2];
        }
    }
    wingSegments_.Resize(3 * gamma.size());
    for (size_t e = 0; e < gamma.size(); ++e) {
        // Three straight pieces per element join corner c to c + 1; no piece joins corner 3 back
        // to corner 0.
        for (size_t c = 0; c < 3; ++c) {
            const size_t k = 4 * e + c;
            wingSegments_.Set(3 * e + c, {ringX[k], ringY[k], ringZ[k]},
                              {ringX[k + 1], ringY[k + 1], ringZ[k + 1]});
        }
    }
}
