#pragma once
// The panel method's windows as at program start, for window tests: the evaluator that the main
// window creates, a zero flow state, the start counts and wake values, no model, no input
// windows.

#include "panel3d/core/Panel3dFlowState.h"
#include "panel3d/core/Panel3dPolarEvaluator.h"
#include "panel3d/gui/Panel3dInputModule.h"
#include "panel3d/gui/Panel3dModule.h"
#include "tests/support/GuiHarness.h"

namespace panel3d_test {

// The module as the program starts: no window, no run, no model, the flow state zero and the
// start counts and wake values.
inline void ResetInputModule() {
    panel3d::Panel3dCurrentFlowState = Panel3dFlowState{};
    panel3d::Panel3dChordPanelCount = 0;
    panel3d::Panel3dSpanPanelCount = 0;
    panel3d::Panel3dWakeRowCount = panel3d::kPanel3dStartWakeRows;
    panel3d::Panel3dTrailingEdgeWakeFactor = panel3d::kPanel3dStartTrailingEdgeWakeFactor;
    panel3d::Panel3dWakeLengthFactor = panel3d::kPanel3dStartWakeLengthFactor;
    panel3d::Panel3dWakeFileName.clear();
    panel3d::Panel3dSymmetryFlag = 1;
    panel3d::Panel3dPanelModel.reset();
    panel3d::Panel3dSourceWindow.Release();
    panel3d::Panel3dGridInputWindow.Release();
    panel3d::Panel3dGeometryWindow.Release();
    panel3d::Panel3dDiscretisationWindow.Release();
    panel3d::Panel3dFlapWindow.Release();
    panel3d::Panel3dRunActive = false;
}

class Panel3dInputTest : public luvo::test::GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        ResetModule();
        panel3d::Panel3dSharedEvaluator = std::make_shared<Panel3dPolarEvaluator>();
    }
    void TearDown() override {
        GuiTest::TearDown();
        ResetModule();
        panel3d::Panel3dSharedEvaluator.reset();
    }
    static void ResetModule() { ResetInputModule(); }
};

}  // namespace panel3d_test
