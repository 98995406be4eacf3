#include "panel3d/core/Panel3dPolarEvaluator.h"

#include "panel3d/core/Panel3dModel.h"
#include "panel3d/core/Panel3dModule.h"

void Panel3dPolarEvaluator::SetFlowState(const Panel3dEvaluationFlow& runFlow) { flow = runFlow; }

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
    speedPoint = {speed, requiredLift, alpha};
}

void Panel3dPolarEvaluator::EvaluateProfileDrag() {
    if (panel3d::Panel3dPanelModel) {
        EvaluateProfileDrag(*panel3d::Panel3dPanelModel);
    }
}
