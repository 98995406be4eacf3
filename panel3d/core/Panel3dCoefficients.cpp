// Surface velocities from the doublet gradients along and across the strips, then the strip
// distributions and the wing's totals from the panels' pressure coefficients.

#include <algorithm>
#include <cmath>

#include "panel3d/core/Panel3dConstants.h"
#include "panel3d/core/Panel3dModel.h"

namespace {

// Scales to length 1. A zero vector gives non-finite components.
Panel3dVector Unit(const Panel3dVector& v) { return (1.0 / Length(v)) * v; }

std::array<double, 3> ToArray(const Panel3dVector& v) { return {v.x, v.y, v.z}; }

// Unit free stream from angles in degrees. For example, alpha 0 and sideslip 0 give (1, 0, 0), and
// alpha 90 gives (0, 0, 1). Because its length is 1, the pressure coefficient below reduces to 1 -
// |v|².
Panel3dVector FreeStream(const Panel3dOperatingPoint& point) {
    const double a = point.alpha * panel3d::Panel3dPi / 180.0;
    const double b = point.sideslip * panel3d::Panel3dPi / 180.0;
    return {std::cos(a) * std::cos(b), std::cos(a) * std::sin(b), std::sin(a)};
}

// Derivative of mu at `here` along the line from `next` to `previous`: the slope of the
// parabola through the three strengths, or the one-sided quotient at the end of a line.
struct Gradient {
    double slope = 0;
    Panel3dVector tangent;
};

// Puts previous at +a and next at -b along the line and takes the derivative at 0 of the parabola
// through the three strengths. Multiplying through by b² gives ((a²-b²)·mu_here + b²·mu_prev -
// a²·mu_next) / (ab(a+b)). With a = b = 1, this becomes the central difference (mu_prev - mu_next)
// / 2; for example, 3 and 1 give a slope of 1.
Gradient Inner(const Panel3dPanel& previous, const Panel3dPanel& here, const Panel3dPanel& next) {
    const double a = Length(previous.Centroid() - here.Centroid());
    const double b = Length(next.Centroid() - here.Centroid());
    const double g = a * a / b;
    Gradient out;
    out.slope = ((g / b - 1) * here.doubletStrength + previous.doubletStrength -
                 (g / b) * next.doubletStrength) /
                (a + g);
    out.tangent = Unit(previous.Centroid() - next.Centroid());
    return out;
}

// One-sided: from `to` back to `from`, mu(from) - mu(to) over their distance.
Gradient OneSided(const Panel3dPanel& from, const Panel3dPanel& to) {
    const Panel3dVector d = from.Centroid() - to.Centroid();
    return {(from.doubletStrength - to.doubletStrength) / Length(d), Unit(d)};
}

}  // namespace

// Panels are stored strip by strip, 2·ChordPanels() to a strip, at index chord·j + k. Neighbours
// along the chord are at p ± 1, and the same chordwise panel in the next strips is at p ± chord.
// The first and last panel of each line use one-sided quotients, so each line needs at least two
// panels.
void Panel3dModel::ComputeSurfaceVelocity() {
    luvo::RunProgress(reporter).SetStatus(0, "Geschwindigkeitsverteilung wird ermittelt...");
    const int chord = 2 * ChordPanels();
    const int strips = StripCount();
    const Panel3dVector freeStream = FreeStream(operatingPoint);
    for (int j = 0; j < strips; ++j) {
        for (int k = 0; k < chord; ++k) {
            const int p = chord * j + k;
            Panel3dPanel& panel = wingPanels[p];
            Gradient along;
            if (k == 0) {
                along = OneSided(panel, wingPanels[p + 1]);
            } else if (k == chord - 1) {
                along = OneSided(wingPanels[p - 1], panel);
            } else {
                along = Inner(wingPanels[p - 1], panel, wingPanels[p + 1]);
            }
            Gradient across;
            if (j == 0) {
                across = OneSided(panel, wingPanels[p + chord]);
            } else if (j == strips - 1) {
                across = OneSided(wingPanels[p - chord], panel);
            } else {
                across = Inner(wingPanels[p - chord], panel, wingPanels[p + chord]);
            }
            // The chordwise and spanwise tangents need not be perpendicular. The normal is taken
            // from their cross product, and tp = normal × tl lies in the surface at right angles
            // to tl.
            const Panel3dVector tl = along.tangent;
            const Panel3dVector tm = across.tangent;
            const Panel3dVector normal = Unit(Cross(tl, tm));
            const Panel3dVector tp = Cross(normal, tl);
            // The in-surface gradient is along·tl + qp·tp. Its derivative along tm must equal the
            // spanwise slope, which gives across = along·(tl·tm) + qp·(tp·tm), solved here for qp.
            // If tm is perpendicular to tl, then tl·tm = 0 and qp = ±across.slope.
            const double qp = (across.slope - Dot(tl, tm) * along.slope) / Dot(tp, tm);
            const Panel3dVector sourcePart = panel.sourceStrength * normal;
            // The local velocity is the free stream, plus the tangential doublet gradient, plus
            // the source strength along the normal.
            const Panel3dVector v = freeStream + along.slope * tl + qp * tp + sourcePart;

            panel.chordTangent = ToArray(tl);
            panel.chordDoubletGradient = along.slope;
            panel.spanTangent = ToArray(tm);
            panel.spanDoubletGradient = across.slope;
            panel.surfaceNormal = ToArray(normal);
            panel.sourceNormalVelocity = ToArray(sourcePart);
            panel.crossTangent = ToArray(tp);
            panel.crossVelocity = qp;
            panel.velocity = ToArray(v);
            panel.velocityMagnitude = Length(v);
            panel.pressureCoefficient = 1 - Dot(v, v);
        }
    }
}

namespace {

// The angle at `corner` between the edges to `a` and `b`, from the acos of their cosine.
double AngleAt(const Panel3dVector& corner, const Panel3dVector& a, const Panel3dVector& b) {
    const Panel3dVector u = a - corner;
    const Panel3dVector w = b - corner;
    return std::acos(Dot(u, w) / (Length(u) * Length(w)));
}

// Any coefficient whose magnitude is below kCoefficientNoise becomes exactly 0.
double DropNoise(double coefficient) {
    return std::fabs(coefficient) < Panel3dModel::kCoefficientNoise ? 0.0 : coefficient;
}

}  // namespace

// For each strip, this finds its planar area, lift and induced drag coefficients, chord and
// circulation, and sums the reference area, mean chord and total lift. A second pass over every
// panel sums the moments and the drag. The totals are then normalised by the reference area, and
// the moments also by the reference chord.
void Panel3dModel::ComputeCoefficients() {
    const int n = ChordPanels();
    const int chord = 2 * n;
    const int strips = StripCount();
    const Panel3dVector freeStream = FreeStream(operatingPoint);

    double chordSum = 0;
    double liftCirculation = 0;
    double area = 0;
    double lift = 0;
    for (int s = 0; s < strips; ++s) {
        // t is the first panel of the strip's chordwise row and l is panel n-1. Their planar
        // corners give the strip's quadrilateral p0 to p3.
        const Panel3dPanel& t = wingPanels[chord * s];
        const Panel3dPanel& l = wingPanels[chord * s + n - 1];
        const Panel3dVector p0 = l.PlanarCorner(0);
        const Panel3dVector p1 = l.PlanarCorner(1);
        const Panel3dVector p2 = t.PlanarCorner(2);
        const Panel3dVector p3 = t.PlanarCorner(3);

        // Bretschneider's formula with the opposite angles at P3 and P1.
        const double a1 = Length(p1 - p0);
        const double a2 = Length(p2 - p1);
        const double a3 = Length(p3 - p2);
        const double a4 = Length(p0 - p3);
        const double h = 0.5 * (a1 + a2 + a3 + a4);
        // The angles at P1 and P3 are opposite corners of the quadrilateral. For a unit square, h
        // = 2, the product of the (h - a) terms is 1 and θ = 90°, so cos θ = 0 and the area is 1.
        const double theta = 0.5 * (AngleAt(p1, p0, p2) + AngleAt(p3, p0, p2));
        const double stripSurface =
            std::sqrt((h - a1) * (h - a2) * (h - a3) * (h - a4) -
                      a1 * a2 * a3 * a4 * std::cos(theta) * std::cos(theta));
        stripArea[s] = stripSurface;

        // Perpendicular to both the free stream and the strip's edge from p3 to p2.
        const Panel3dVector liftDirection = Unit(Cross(freeStream, p2 - p3));
        stripLiftDirectionZ[s] = liftDirection.z;
        double ca = 0;
        double cwi = 0;
        for (int k = 0; k < chord; ++k) {
            const Panel3dPanel& p = wingPanels[chord * s + k];
            const double load = p.pressureCoefficient * p.area;
            // Each panel's force is -Cp·area·normal. Its components along the lift direction and
            // along the free stream are divided by the strip area below.
            ca -= Dot(p.Normal(), liftDirection) * load;
            cwi -= Dot(p.Normal(), freeStream) * load;
        }
        stripLift[s] = ca / stripSurface;
        stripInducedDrag[s] = cwi / stripSurface;

        // The chord is the mean length of the two lines from l's corners 0 and 1 to t's corners 3
        // and 2.
        const double c =
            0.5 * (Length(t.Corner(3) - l.Corner(0)) + Length(t.Corner(2) - l.Corner(1)));
        stripChord[s] = c;
        // Half the chord times the strip's lift coefficient, which is the circulation at unit
        // free-stream speed.
        stripCirculation[s] = 0.5 * c * stripLift[s];
        // Sums c²·Δy, so that chordSum / area gives the mean aerodynamic chord.
        chordSum += c * c * (t.cornerY[2] - t.cornerY[3]);

        const double dy = t.planarY[1] - t.planarY[0];
        const double dz = t.planarZ[1] - t.planarZ[0];
        // Weights each strip's circulation by the vertical share of its lift direction and by its
        // edge length in the y-z plane.
        liftCirculation += stripCirculation[s] * liftDirection.z * std::sqrt(dy * dy + dz * dz);

        const Panel3dVector normal = Unit(Cross(p2 - p3, p0 - p3));
        stripNormalZ[s] = normal.z;
        // Sums the strip's area projected on the x-y plane. Weighting the lift the same way makes
        // totalLift the mean over that projected area.
        area += normal.z * stripSurface;
        lift += stripLift[s] * normal.z * stripSurface;
    }

    double mx = 0, my = 0, mz = 0, drag = 0;
    for (const Panel3dPanel& p : wingPanels) {
        const Panel3dVector c = p.Centroid();
        const Panel3dVector nv = p.Normal();
        const double load = p.pressureCoefficient * p.area;
        // Components of centroid × (-Cp·area·normal): the moments about the origin.
        mx -= load * (c.y * nv.z - c.z * nv.y);
        my -= load * (c.z * nv.x - c.x * nv.z);
        mz -= load * (c.x * nv.y - c.y * nv.x);
        drag -= Dot(nv, freeStream) * load;
    }

    totalLiftCirculation = liftCirculation;
    referenceArea = area;
    referenceChord = chordSum / area;
    momentX = DropNoise(mx / referenceChord / area);
    momentY = DropNoise(my / referenceChord / area);
    momentZ = DropNoise(mz / referenceChord / area);
    totalLift = lift / area;
    totalInducedDrag = drag / area;
    // k = π·Λ·CDi/CL², with Λ = b²/S. An elliptic loading with CDi = CL²/(πΛ) gives k = 1.
    const double k = (2 * halfSpan) * (2 * halfSpan) / area * panel3d::Panel3dPi *
                     totalInducedDrag / (totalLift * totalLift);
    // A zero lift with nonzero drag makes k infinite, which is capped at 9999.
    kFactor = k >= 9999 ? 9999 : k;
}
