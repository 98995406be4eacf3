/*
 * Builds, in order, the range checks that must pass before a wing grid is built or a run starts:
 * the two panel counts, their truncated total, the geometry window's checks, and the flap fields
 * when a deflection is set. Each check pairs a value with inclusive bounds and a message. Strict
 * bounds come from the nearest representable doubles.
 */
#include "panel3d/core/Panel3dDiscretisation.h"

#include <cmath>
#include <limits>

#include "panel3d/core/Panel3dGridHeader.h"

namespace {

// An infinite bound leaves that side of a range unlimited.
constexpr double kOpen = std::numeric_limits<double>::infinity();
// Bounds that leave out the end itself, for the checks that need "<" rather than "<=".
const double kAboveZero = std::numeric_limits<double>::denorm_min();
// The largest double below 100, so 100 fails and 99.99 passes.
const double kBelowHundred = std::nextafter(100.0, 0.0);

}  // namespace

std::vector<luvo::RangeCheck> Panel3dFlapChecks(const Panel3dGeometryInputs& fields) {
    // The checks look at the model's wing values, not at the raw fields. With no deflection on
    // either side, no flap check applies.
    const Panel3dGeometryInputs in = Panel3dModelWing(fields);
    if (in.leftDeflection == 0.0 && in.rightDeflection == 0.0) return {};
    // The width check needs the two ends to differ by more than 0, in either order.
    return {
        {in.flapInner, 0, 100,
         "Der Wert der Klappenposition in Richtung Flügelwurzel liegt in einem unzulässigen "
         "Bereich:\n\n0 <= Position in Richtung Flügelwurzel <= 100\n"},
        {in.flapOuter, 0, 100,
         "Der Wert der Klappenposition in Richtung Flügeltip liegt in einem unzulässigen "
         "Bereich:\n\n0 <= Position in Richtung Flügeltip <= 100\n"},
        {std::abs(in.flapOuter - in.flapInner), kAboveZero, kOpen,
         "Der Wert der Klappenbreite liegt in einem unzulässigen Bereich:\n\n"
         "Position in Richtung Flügelwurzel != Position in Richtung Flügeltip\n"},
        {in.hingePosition, kAboveZero, kBelowHundred,
         "Der Wert der Position des Klappendrehpunktes liegt in einem unzulässigen Bereich:\n\n"
         "0 < Position des Klappendrehpunktes < 100\n"},
        {in.hingeHeight, 0, 100,
         "Der Wert der Höhe des Klappendrehpunktes liegt in einem unzulässigen Bereich:\n\n"
         "0 <= Höhe des Klappendrehpunktes <= 100\n"},
        {in.leftDeflection, -30, 30,
         "Der Wert des linken Klappenausschlags liegt in einem unzulässigen Bereich:\n\n"
         "-30 <= Klappenausschlag links <= 30\n"},
        {in.rightDeflection, -30, 30,
         "Der Wert des rechten Klappenausschlags liegt in einem unzulässigen Bereich:\n\n"
         "-30 <= Klappenausschlag rechts <= 30\n"},
    };
}

std::vector<luvo::RangeCheck> Panel3dDiscretisationChecks(double chordPanels, double spanPanels,
                                                          const Panel3dGeometryInputs& in,
                                                          double alphaStar, bool forRun) {
    // Each count is checked as typed, so 2.5 passes. The total uses the truncated counts: for
    // example, 2.7 and 3.9 give 4·2·3 = 24.
    std::vector<luvo::RangeCheck> checks = {
        {chordPanels, 2, kOpen,
         "Die Panelzahl in x-Richtung ist zu niedrig:\n\n2 <= Panelzahl in x-Richtung \n"},
        {spanPanels, 2, kOpen,
         "Die Panelzahl in y-Richtung ist zu niedrig:\n\n2 <= Panelzahl in y-Richtung \n"},
        {4.0 * std::trunc(chordPanels) * std::trunc(spanPanels), -kOpen, kPanel3dMaxWingPanels,
         "Die Gesamtzahl aller Panels ist zu hoch:\n\n4*nx*ny <= 6000\n"},
    };
    std::vector<luvo::RangeCheck> geometry = Panel3dGeometryChecks(in, alphaStar);
    // The angle of attack and the sideslip come last; the grid does not use them.
    if (!forRun) geometry.resize(geometry.size() - 2);
    checks.insert(checks.end(), geometry.begin(), geometry.end());
    // The flap checks come last and are empty when neither side is deflected.
    const std::vector<luvo::RangeCheck> flaps = Panel3dFlapChecks(in);
    checks.insert(checks.end(), flaps.begin(), flaps.end());
    return checks;
}
