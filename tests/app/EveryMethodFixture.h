#pragma once
// The fixture of the tests that go through the windows of every method: each method's module
// starts and ends as at program start, and the panel method has its polar evaluator.

#include <memory>

#include "etl/gui/EtlModule.h"
#include "llt/gui/LltModule.h"
#include "panel3d/core/Panel3dPolarEvaluator.h"
#include "panel3d/gui/Panel3dModule.h"
#include "supersonic/gui/SupersonicMethodFrame.h"
#include "tests/common/gui/WingFileRoutes.h"
#include "tests/panel3d/gui/Panel3dInputWindows.h"
#include "tests/support/GuiHarness.h"
#include "tests/vlm/gui/VlmWindowFixture.h"

namespace luvo::test {

class EveryMethodTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        Reset();
        panel3d::Panel3dSharedEvaluator = std::make_shared<Panel3dPolarEvaluator>();
    }
    void TearDown() override {
        CloseSupersonicDesignFrame();
        GuiTest::TearDown();
        Reset();
        panel3d::Panel3dSharedEvaluator.reset();
    }
    static void Reset() {
        for (const wing_routes::WingFileRoute& r : wing_routes::Routes()) r.reset();
        vlm_test::ResetModule();
        panel3d_test::ResetInputModule();
        llt::currentSolver.reset();
        etl::EtlCurrentSolver.reset();
    }
};

}  // namespace luvo::test
