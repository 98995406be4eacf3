/*
 * Holds the profile-drag results of one panel run in flat arrays. The arrays are filled with NaN
 * and sized once from the panel counts and the run's flow state. Bounds-checked getters read them
 * back and answer NaN for any index outside an array. The constructor decides which series exist:
 * point series only for more than one point, speed series only in mode 2, so getters on an absent
 * series give NaN instead of failing. NeutralPoint and PointLiftReached derive their values from
 * the stored point series, the reference chord and the flow state's wing loading.
 */
#include "panel3d/core/Panel3dEvaluationRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// NaN marks both a value not yet written and an index outside its array, so callers must test with
// std::isfinite rather than against a sentinel number.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double At(const std::vector<double>& a, int i) {
    // A negative index or one at or past the end gives NaN, so an empty series answers NaN for
    // every index.
    return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : kNaN;
}

std::vector<double> Unset(int n) { return std::vector<double>(static_cast<std::size_t>(n), kNaN); }

// The count of a flow state as the arrays use it: truncated, at least 1, at most the cap.
int PointsOf(double count) {
    // The negated test also catches NaN, which compares false, so NaN, 0.7 and -3 all give 1.
    if (!(count >= 1.0)) {
        return 1;
    }
    // Above 1 the count is truncated and capped: 3.9 gives 3, and 20000 gives kMaxPoints.
    return static_cast<int>(
        std::min(count, static_cast<double>(Panel3dEvaluationRecord::kMaxPoints)));
}

}  // namespace

// Negative panel counts are clamped to 0, which leaves K = 1 and L = 1; every array gets its size
// here, and the getters index against these sizes.
Panel3dEvaluationRecord::Panel3dEvaluationRecord(int chordPanels, int spanPanels,
                                                 const Panel3dFlowState& runFlow)
    : referenceChord(kNaN),
      referenceArea(kNaN),
      chordPanels_(std::max(chordPanels, 0)),
      spanPanels_(std::max(spanPanels, 0)),
      flow_(runFlow),
      points_(PointsOf(runFlow.pointCount)) {
    const int k = StationCount();
    for (std::vector<double>* a :
         {&sectionLengthX, &sectionLeadingEdgeY, &sectionCfFlatPlate, &sectionCfIntegral,
          &sectionCfTurbulent, &sectionCa, &sectionCwi, &sectionEta, &sectionCdXfoil,
          &sectionCdfXfoil, &sectionCdpXfoil}) {
        *a = Unset(k);
    }
    // Holds one row of 2M strips per point, so M = 3 and 4 points give 24 slots, with point p in
    // row p-1.
    sectionReynolds = Unset(points_ * StripCount());
    // Holds strips times contour points: N = 4 and M = 3 give K = 7 and L = 9, so 63 slots.
    sectionX = Unset(k * ContourPointCount());
    sectionZ = Unset(k * ContourPointCount());
    totals.fill(kNaN);
    // Holds three XFOIL totals per point, with point p at 3p to 3p+2.
    xfoilTotals = Unset(3 * points_);
    // With a single point the point series stay empty and their getters return NaN; for that case
    // PointLiftReached reads totals[3] instead.
    if (points_ > 1) {
        for (std::vector<double>* a : {&pointCa, &pointCwi, &pointCfFlatPlate, &pointCfIntegral,
                                       &pointAlpha, &pointPressurePoint, &pointCmy}) {
            *a = Unset(points_);
        }
    }
    // The speed series depend only on the mode, not on the point count, so a mode-2 record with
    // one point still has them.
    if (GetMode() == 2) {
        for (std::vector<double>* a :
             {&sinkSpeedFlatPlate, &sinkSpeedIntegral, &sinkSpeedInduced, &sinkSpeedXfoil,
              &flightSpeedFlatPlate, &flightSpeedIntegral, &flightSpeedInduced, &flightSpeedXfoil,
              &powerFlatPlate, &powerIntegral, &powerInduced, &powerXfoil, &thrustFlatPlate,
              &thrustIntegral, &thrustInduced, &thrustXfoil, &pointSpeed}) {
            *a = Unset(points_);
        }
    }
    // There is one row per point, but each row starts empty, so GetPointStripLift gives NaN for a
    // point until its row is assigned.
    pointStripLift.resize(static_cast<std::size_t>(points_));
}

double Panel3dEvaluationRecord::GetSectionLengthX(int s) const { return At(sectionLengthX, s); }
double Panel3dEvaluationRecord::GetSectionLeadingEdgeY(int s) const {
    return At(sectionLeadingEdgeY, s);
}
double Panel3dEvaluationRecord::GetSectionEta(int s) const { return At(sectionEta, s); }
double Panel3dEvaluationRecord::GetSectionCwi(int s) const { return At(sectionCwi, s); }
double Panel3dEvaluationRecord::GetSectionCa(int s) const { return At(sectionCa, s); }
double Panel3dEvaluationRecord::GetSectionCfEp(int s) const { return At(sectionCfFlatPlate, s); }
double Panel3dEvaluationRecord::GetSectionCfInt(int s) const { return At(sectionCfIntegral, s); }
double Panel3dEvaluationRecord::GetSectionCfTurbulent(int s) const {
    return At(sectionCfTurbulent, s);
}
double Panel3dEvaluationRecord::GetSectionCwXfoil(int s) const { return At(sectionCdXfoil, s); }
double Panel3dEvaluationRecord::GetSectionCwrXfoil(int s) const { return At(sectionCdfXfoil, s); }
double Panel3dEvaluationRecord::GetSectionCwpXfoil(int s) const { return At(sectionCdpXfoil, s); }

double Panel3dEvaluationRecord::GetSectionX(int s, int k) const {
    const int l = ContourPointCount();
    // k is bounded by L here because a k past L-1 would land in the next strip's block; At checks
    // the upper bound of s. With L = 9, s = 2 and k = 3 read slot 21.
    return k >= 0 && k < l && s >= 0 ? At(sectionX, l * s + k) : kNaN;
}

double Panel3dEvaluationRecord::GetSectionZ(int s, int k) const {
    const int l = ContourPointCount();
    return k >= 0 && k < l && s >= 0 ? At(sectionZ, l * s + k) : kNaN;
}

double Panel3dEvaluationRecord::GetSectionReynolds(int p, int s) const {
    const int strips = StripCount();
    // Points count from 1 here: with 2M = 6, p = 2 and s = 5 read slot 11; a p past the count
    // falls beyond the array and gives NaN.
    return p >= 1 && s >= 0 && s < strips ? At(sectionReynolds, (p - 1) * strips + s) : kNaN;
}

double Panel3dEvaluationRecord::GetPointStripLift(int p, int s) const {
    // p is checked before indexing the outer vector, which has no NaN fallback of its own; At
    // checks s against that point's row.
    return p >= 1 && p <= points_ ? At(pointStripLift[static_cast<std::size_t>(p - 1)], s) : kNaN;
}

double Panel3dEvaluationRecord::GetTotalCoefficient(int k) const {
    // totals is a fixed array of six, so k is bounds-checked here rather than through At.
    return k >= 0 && k < static_cast<int>(totals.size()) ? totals[static_cast<std::size_t>(k)]
                                                         : kNaN;
}

double Panel3dEvaluationRecord::GetXfoilTotalCoefficient(int i) const { return At(xfoilTotals, i); }

double Panel3dEvaluationRecord::GetPointCa(int p) const { return At(pointCa, p); }
double Panel3dEvaluationRecord::GetPointCwi(int p) const { return At(pointCwi, p); }
double Panel3dEvaluationRecord::GetPointCfEp(int p) const { return At(pointCfFlatPlate, p); }
double Panel3dEvaluationRecord::GetPointCfInt(int p) const { return At(pointCfIntegral, p); }
double Panel3dEvaluationRecord::GetPointAlpha(int p) const { return At(pointAlpha, p); }
double Panel3dEvaluationRecord::GetPointLdp(int p) const { return At(pointPressurePoint, p); }
double Panel3dEvaluationRecord::GetPointCmy(int p) const { return At(pointCmy, p); }
double Panel3dEvaluationRecord::GetPointSpeed(int p) const { return At(pointSpeed, p); }
double Panel3dEvaluationRecord::GetVvEp(int p) const { return At(sinkSpeedFlatPlate, p); }
double Panel3dEvaluationRecord::GetVvInt(int p) const { return At(sinkSpeedIntegral, p); }
double Panel3dEvaluationRecord::GetVvInduced(int p) const { return At(sinkSpeedInduced, p); }
double Panel3dEvaluationRecord::GetVvXfoil(int p) const { return At(sinkSpeedXfoil, p); }
double Panel3dEvaluationRecord::GetVhEp(int p) const { return At(flightSpeedFlatPlate, p); }
double Panel3dEvaluationRecord::GetVhInt(int p) const { return At(flightSpeedIntegral, p); }
double Panel3dEvaluationRecord::GetVhInduced(int p) const { return At(flightSpeedInduced, p); }
double Panel3dEvaluationRecord::GetVhXfoil(int p) const { return At(flightSpeedXfoil, p); }
double Panel3dEvaluationRecord::GetPowerEp(int p) const { return At(powerFlatPlate, p); }
double Panel3dEvaluationRecord::GetPowerInt(int p) const { return At(powerIntegral, p); }
double Panel3dEvaluationRecord::GetPowerInduced(int p) const { return At(powerInduced, p); }
double Panel3dEvaluationRecord::GetPowerXfoil(int p) const { return At(powerXfoil, p); }
double Panel3dEvaluationRecord::GetThrustEp(int p) const { return At(thrustFlatPlate, p); }
double Panel3dEvaluationRecord::GetThrustInt(int p) const { return At(thrustIntegral, p); }
double Panel3dEvaluationRecord::GetThrustInduced(int p) const { return At(thrustInduced, p); }
double Panel3dEvaluationRecord::GetThrustXfoil(int p) const { return At(thrustXfoil, p); }

// Divides the moment difference by the lift difference and scales by the reference chord: Cmy from
// 0.1 to -0.2, cA from 0.0 to 0.6 and a chord of 0.5 m give 0.3 * 0.5 / 0.6 = 0.25 m. Ends not yet
// evaluated give NaN through the arithmetic.
double Panel3dEvaluationRecord::NeutralPoint() const {
    // With one point q is 0 and the series are empty, so both lifts are NaN, and the q test below
    // returns NaN for that case.
    const int q = points_ - 1;
    const double liftRise = GetPointCa(q) - GetPointCa(0);
    // One point, or a polar whose end lifts agree, has no neutral point.
    if (q < 1 || !(liftRise != 0.0)) {
        return kNaN;
    }
    return (GetPointCmy(0) - GetPointCmy(q)) * referenceChord / liftRise;
}

double Panel3dEvaluationRecord::RequiredLift(double speed, double wingLoading) {
    // 1.225 is rho in kg/m^3: a wing loading of 30 N/m^2 at 10 m/s needs 60 / 122.5 = 0.49. A
    // speed of 0 divides by zero and gives infinity, or NaN when the loading is also 0.
    return 2.0 * wingLoading / (1.225 * speed * speed);
}

bool Panel3dEvaluationRecord::LiftMeetsDemand(double lift, double required) {
    // The tolerance is 0.5 per cent of the demand with 1e-6 as a floor: a demand of 0.5 accepts
    // 0.4975 to 0.5025, and a demand of 0 accepts up to 1e-6 either way.
    return std::fabs(lift - required) <= std::max(0.005 * std::fabs(required), 1e-6);
}

bool Panel3dEvaluationRecord::PointLiftReached(int p) const {
    // Only speed polars have a demanded lift, so every other mode passes.
    if (GetMode() != 2) {
        return true;
    }
    // A one-point record has no point series, so point 0 then takes the total cA of the point last
    // evaluated.
    const double lift = p == 0 && points_ == 1 ? totals[3] : GetPointCa(p);
    const double speed = GetPointSpeed(p);
    // A point not evaluated claims nothing.
    if (!std::isfinite(lift) || !std::isfinite(speed)) {
        return true;
    }
    // The wing loading comes from the flow state the record was built with, so it belongs to the
    // same run as the stored speeds.
    return LiftMeetsDemand(lift, RequiredLift(speed, flow_.wingLoading));
}
