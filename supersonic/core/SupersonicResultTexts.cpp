/*
 * Turns a computed supersonic profile into the texts of the design window's result labels.
 * SupersonicFormatResults gives one text per label, plus alpha* and the camber coefficients.
 * SupersonicResultLabelForms gives the same labels as lists of forms, from most precise to
 * shortest. Both measure camber and thickness the same way. Both show " -" for every
 * shock-expansion value when the last run met subsonic flow, and print a coefficient below 0.0001
 * or NaN as "0".
 */
#include "supersonic/core/SupersonicResultTexts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/core/NumberFit.h"
#include "common/core/NumberText.h"

namespace {

// A coefficient as the labels show it: "0" when it is below 0.0001 or not a number.
std::string Coefficient(const char* format, double value) {
    if (std::isnan(value) || std::fabs(value) < 0.0001) return "0";
    return luvo::FormatResult(format, value);
}

// Same zero rule as Coefficient, but gives the single form "0" in place of the list that
// luvo::NumberForms builds.
std::vector<std::string> CoefficientForms(const char* format, double value) {
    if (std::isnan(value) || std::fabs(value) < 0.0001) return {"0"};
    return luvo::NumberForms(format, value);
}

// The largest z of the first count points, starting from 0.
double LargestZ(const std::vector<SupersonicPoint>& points, int count) {
    // Starting from 0 makes a curve lying wholly below the chord measure 0, not a negative height;
    // a count beyond the vector's size is cut to that size.
    double largest = 0.0;
    for (int i = 0; i < count && i < static_cast<int>(points.size()); ++i) {
        largest = std::max(largest, points[i].z);
    }
    return largest;
}

// The largest camber and half thickness: the parts window measures its parts, the contour window
// the profile's arrays.
std::pair<double, double> CamberAndHalfThickness(const SupersonicProfile& p) {
    // In parts mode part1 is the camber part and part2 the thickness part, so the z of their
    // support points already are camber and half thickness.
    if (p.partsMode) {
        return {LargestZ(p.part1.points, p.part1.pointCount),
                LargestZ(p.part2.points, p.part2.pointCount)};
    }
    return {LargestZ(p.camberLine, p.pointCount), LargestZ(p.thickness, p.pointCount)};
}

}  // namespace

SupersonicResultTexts SupersonicFormatResults(const SupersonicProfile& p) {
    SupersonicResultTexts t;
    const auto [camber, halfThickness] = CamberAndHalfThickness(p);
    // Percent of chord, with thickness twice the half thickness: camber 0.025 gives "2.50", half
    // thickness 0.03 gives 200 * 0.03 = "6.00".
    t.camber = luvo::FormatResult("%.2f", 100.0 * camber);
    t.thickness = luvo::FormatResult("%.2f", 200.0 * halfThickness);

    t.subsonic = p.subsonic;
    if (p.subsonic) {
        // The four " -" fill waveDrag, lift, moment and pressurePoint in the struct's order.
        t.shock = {" -", " -", " -", " -"};
        t.neutralPointShock = " -";
    } else {
        t.shock.waveDrag = Coefficient("%.4f", p.seDrag);
        t.shock.lift = Coefficient("%.4f", p.seLift);
        t.shock.moment = Coefficient("%.4f", p.seMoment);
        t.shock.pressurePoint = Coefficient("%.3f", p.sePressurePoint);
        // A NaN neutral point shows " -" rather than the "0" that Coefficient would give it.
        t.neutralPointShock =
            std::isfinite(p.seNeutralPoint) ? Coefficient("%.3f", p.seNeutralPoint) : " -";
    }

    // The antimetric part (alpha and camber) plus the symmetric part (thickness) give the total
    // linear wave drag.
    t.waveDragLinear = Coefficient("%.4f", p.linDragAlphaCamber + p.linDragThickness);
    t.waveDragAntimetric = Coefficient("%.4f", p.linDragAlphaCamber);
    t.waveDragSymmetric = Coefficient("%.4f", p.linDragThickness);
    t.liftLinear = Coefficient("%.4f", p.linLift);
    t.momentLinear = Coefficient("%.4f", p.linMoment);
    // With zero lift this quotient is no finite number, so the next line replaces it with " - "
    // (trailing space, unlike the shock-expansion " -").
    t.pressurePointLinear = Coefficient("%.3f", -p.linMoment / p.linLift);
    if (p.linLift == 0.0) t.pressurePointLinear = " - ";

    t.alpha = luvo::FormatResult("%.2f", p.alpha);
    // Fills at most as many texts as both arrays hold, here up to kSupportSlots = 6.
    for (size_t i = 0; i < t.coefficients.size() && i < p.part1.coefficients.size(); ++i) {
        t.coefficients[i] = luvo::FormatResult("%.5f", p.part1.coefficients[i]);
    }
    return t;
}

SupersonicResultForms SupersonicResultLabelForms(const SupersonicProfile& p) {
    SupersonicResultForms f;
    const auto [camber, halfThickness] = CamberAndHalfThickness(p);
    f.camber = luvo::NumberForms("%.2f", 100.0 * camber);
    f.thickness = luvo::NumberForms("%.2f", 200.0 * halfThickness);
    if (p.subsonic) {
        f.waveDragShock = f.liftShock = f.momentShock = f.pressurePointShock = {" -"};
        f.neutralPointShock = {" -"};
    } else {
        f.waveDragShock = CoefficientForms("%.4f", p.seDrag);
        f.liftShock = CoefficientForms("%.4f", p.seLift);
        f.momentShock = CoefficientForms("%.4f", p.seMoment);
        f.pressurePointShock = CoefficientForms("%.3f", p.sePressurePoint);
        f.neutralPointShock = std::isfinite(p.seNeutralPoint)
                                  ? CoefficientForms("%.3f", p.seNeutralPoint)
                                  : std::vector<std::string>{" -"};
    }
    f.waveDragLinear = CoefficientForms("%.4f", p.linDragAlphaCamber + p.linDragThickness);
    f.waveDragAntimetric = CoefficientForms("%.4f", p.linDragAlphaCamber);
    f.waveDragSymmetric = CoefficientForms("%.4f", p.linDragThickness);
    f.liftLinear = CoefficientForms("%.4f", p.linLift);
    f.momentLinear = CoefficientForms("%.4f", p.linMoment);
    // Same rule as the texts, but the zero-lift check comes before the division.
    f.pressurePointLinear = p.linLift == 0.0 ? std::vector<std::string>{" - "}
                                             : CoefficientForms("%.3f", -p.linMoment / p.linLift);
    return f;
}
