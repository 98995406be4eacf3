// The result files of single panel runs against files kept from a reference version of the
// solver: the default wing with the flat and the relaxed wake (half model), and a swept, tapered
// wing in sideslip (full model), with one and with several threads. Speed work on the solver
// must not change them beyond rounding.
//
// The files in tests/reference were written by this test itself, from a commit whose results had
// been checked, with the environment variable LUVO_WRITE_REFERENCES set:
//     LUVO_WRITE_REFERENCES=1 build/tests/core_tests --gtest_filter='Panel3dReferenceResults*'
// Remake them that way only after a change of the results meant on purpose, and only when the
// check of each case's cA against the lifting-line estimate still passes.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "panel3d/core/Panel3dRun.h"
#include "tests/panel3d/core/Panel3dSolverFixtures.h"
#include "tests/support/ReferenceFiles.h"
#include "tests/support/TempDir.h"
#include "tests/support/WingLiftEstimate.h"

namespace {

Panel3dInteractiveRunSettings Relaxed(Panel3dInteractiveRunSettings s) {
    s.wakeMode = 1;
    s.iterationCount = 8;
    return s;
}

Panel3dInteractiveRunSettings InSideslip() {
    Panel3dInteractiveRunSettings s = panel3d_test::DefaultRunSettings();
    s.flow.alphaStar = 4;
    s.wing.beta = 5;
    s.chordPanels = 8;
    s.spanPanels = 6;
    return s;
}

TEST(Panel3dReferenceResults, EveryNumberOfTheResultFilesMatchesTheReferenceWithAnyThreadCount) {
    const std::map<std::string, Panel3dInteractiveRunSettings> cases = {
        {"panel-default-flat", panel3d_test::DefaultRunSettings()},
        {"panel-default-relaxed", Relaxed(panel3d_test::DefaultRunSettings())},
        {"panel-sideslip-flat", InSideslip()},
        {"panel-sideslip-relaxed", Relaxed(InSideslip())}};
    luvo::test::ScopedWorkDir work;
    std::vector<std::string> names;
    for (const auto& c : cases) names.push_back(c.first);
    // The run, its files written again from the solved model with more digits.
    luvo::test::CheckResultFiles(names, [&](const std::string& name, const std::string& prefix) {
        Panel3dInteractiveRunSettings s = cases.at(name);
        s.result3dFileName = prefix + "3D.dat";
        s.resultCpFileName = prefix + "cp-x.dat";
        s.resultCaFileName = prefix + "ca-y.dat";
        const Panel3dRunOutcome out = RunPanel3dInteractive(s, nullptr, nullptr);
        ASSERT_EQ(out.error, Panel3dRunError::kNone);
        // Independent of the files: the lifting line with the section lift slope of 15 %
        // thickness in inviscid flow, 2 pi (1 + 0.77 t), gives cA within 8 % (the sideslip
        // cases' grid of 8 by 6 panels lifts least).
        const double estimate =
            luvo::test::DefaultPlanformLiftEstimate(s.flow.alphaStar, s.wing.beta, 1 + 0.77 * 0.15);
        EXPECT_NEAR(out.model->totalLift / estimate, 1.0, 0.08)
            << name << ": " << out.model->totalLift;
        const Panel3dResultFileNames files{s.result3dFileName, s.resultCpFileName,
                                           s.resultCaFileName};
        EXPECT_TRUE(out.model->WriteResultFiles(files, luvo::test::kReferenceDigits).empty());
    });
}

}  // namespace
