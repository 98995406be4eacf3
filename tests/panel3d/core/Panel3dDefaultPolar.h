#pragma once
// The lift polar that the windows' defaults give: the method window's fields as they open, the
// geometry window's wing and 12 x 8 panels. Two of its sections have the Reynolds number
// 3146495.3, which the command file writes as 3.1465e+06 and XFOIL prints as 3.147 e 6.

#include "panel3d/core/Panel3dFlowState.h"
#include "panel3d/core/Panel3dPolarEvaluator.h"
#include "panel3d/core/Panel3dRun.h"
#include "tests/panel3d/core/Panel3dTestGeometry.h"

namespace panel3d_test {

inline Panel3dRunOutcome RunDefaultLiftPolar(Panel3dPolarEvaluator& evaluator) {
    const Panel3dFlowInputs in = {2.5, -4.0, 2.0, 4, 100, 17.08, 30, 90, 5, 200, 0.95};
    Panel3dInteractiveRunSettings s;
    s.flow = MakePanel3dFlowState(1, in);
    s.wing = DefaultGeometry();
    s.chordPanels = 12;
    s.spanPanels = 8;
    s.clustering = 4;
    return RunPanel3dInteractive(s, &evaluator, nullptr);
}

}  // namespace panel3d_test
