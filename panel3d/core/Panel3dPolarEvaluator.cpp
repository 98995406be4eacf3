/*
 * Setters that only store values. EvaluateProfileDrag reads the operating point afterwards, and
 * point 1 starts a new record, so set the point before each evaluation.
 */
#include "panel3d/core/Panel3dPolarEvaluator.h"

void Panel3dPolarEvaluator::SetFlowState(const Panel3dFlowState& flow) { flowState_ = flow; }

void Panel3dPolarEvaluator::SetXfoilFileNames(const Panel3dXfoilNames& names) {
    xfoilNames = names;
}

void Panel3dPolarEvaluator::SetOperatingPoint(double alpha, int point) {
    currentAlpha = alpha;
    currentPoint = point;
}

void Panel3dPolarEvaluator::SetSpeedPoint(int index, double speed, double requiredLift,
                                          double alpha) {
    speedPointIndex = index;
    // In a speed-polar run, speed replaces the record's flow speed.
    speedPoint = {speed, requiredLift, alpha};
}
