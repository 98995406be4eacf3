#pragma once
// Small evaluation records for the tests of the XFOIL coupling's files.

#include "panel3d/core/Panel3dEvaluationRecord.h"

namespace panel3d_test {

// A record of `m` spanwise and `n` chordwise panels, `points` operating points.
inline Panel3dEvaluationRecord XfoilRecord(int n, int m, int mode, int points) {
    Panel3dFlowState flow;
    flow.taskMode = mode;
    flow.pointCount = points;
    flow.efficiency = 0.8;
    return Panel3dEvaluationRecord(n, m, flow);
}

// A run of two sections of three contour points at two operating points.
inline Panel3dEvaluationRecord SmallXfoilRun() {
    Panel3dEvaluationRecord run = XfoilRecord(1, 1, 1, 2);
    run.sectionX = {1, 0, 1, 1, 0, 1, 0, 0, 0};
    run.sectionZ = {0.01, 0, -0.01, 0.0125, 0, -1e-5, 0, 0, 0};
    run.sectionReynolds = {2e6, 1.5e6, 2.5e6, 1875000.5};
    run.pointStripLift = {{0.1, 0.2}, {0.35, 0.5}};
    return run;
}

}  // namespace panel3d_test
