#pragma once
// Small solved runs of the panel method for the XFOIL windows, and the installed XFOIL run on
// their files as the README says.

#include <wx/app.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "panel3d/core/Panel3dFlowState.h"
#include "panel3d/core/Panel3dPolarEvaluator.h"
#include "panel3d/core/Panel3dRun.h"
#include "panel3d/gui/Panel3dModule.h"
#include "panel3d/gui/XfoilFilesFrame.h"
#include "panel3d/gui/XfoilRunFrame.h"
#include "tests/panel3d/core/Panel3dSolverFixtures.h"
#include "tests/panel3d/core/Panel3dTestGeometry.h"
#include "tests/support/GuiHarness.h"

namespace panel3d_test {

// A straight NACA 2412 wing (span 6 m, chord 1 m, 4 sections) at the given angles, each point
// solved and evaluated: XFOIL converges on all its sections. Thickness and camber in per cent.
// The flow of the test fixtures (V 30 m/s, nu 1.5e-5 m^2/s) unless `speed` and `viscosity` are
// given.
inline Panel3dRun SolvedRun(const std::vector<double>& alphas, double thickness = 12,
                            double camber = 2, double speed = 0, double viscosity = 0) {
    Panel3dRun run;
    run.evaluator = std::make_shared<Panel3dPolarEvaluator>();
    const int points = static_cast<int>(alphas.size());
    Panel3dFlowState flow = WithAir(AnglePolar(alphas[0], points));
    if (speed > 0) flow.speed = speed;
    if (viscosity > 0) flow.viscosity = viscosity;
    run.evaluator->SetFlowState(flow);
    for (int p = 0; p < points; ++p) {
        Panel3dInteractiveRunSettings s;
        s.flow.alphaStar = alphas[p];
        s.flow.angleCount = s.flow.pointCount = 1;
        s.wing = StraightWing(6, 1, thickness, camber);
        s.chordPanels = 8;
        s.spanPanels = 2;
        s.clustering = 4;
        run.model = RunPanel3dInteractive(s, nullptr, nullptr).model;
        EXPECT_TRUE(run.model);
        run.evaluator->SetOperatingPoint(alphas[p], p + 1);
        run.evaluator->EvaluateProfileDrag(*run.model, flow);
    }
    run.record = run.evaluator->Record();
    return run;
}

inline bool XfoilInstalled() {
    return std::filesystem::exists("/usr/bin/xfoil") &&
           std::system("which xvfb-run > /dev/null 2>&1") == 0;
}

// Runs the batch file of the working folder as the README says.
inline void RunBatch() {
    ASSERT_EQ(std::system("xvfb-run -a sh batch.bat > xfoil.out 2>&1"), 0)
        << luvo::test::ReadFileBytes("xfoil.out").substr(0, 2000);
}

// Opens the file window of the run and presses "&Starten": the run window it opened.
inline XfoilRunFrame* WriteXfoilInput(const Panel3dRun& run,
                                      const wxString& program = wxS("xfoilP4.exe")) {
    XfoilFilesFrame* files = OpenXfoilFilesFrame(run);
    files->nameTexts[XfoilFilesFrame::kProgram]->SetLabel(program);
    panel3d::g_xfoilRunFrame.Release();
    luvo::test::Click(files->startButton);
    wxTheApp->ProcessIdle();
    luvo::test::Pump(20);
    EXPECT_NE(panel3d::g_xfoilRunFrame, nullptr);
    return panel3d::g_xfoilRunFrame;
}

}  // namespace panel3d_test
