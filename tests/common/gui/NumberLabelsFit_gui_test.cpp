// The result labels of the wing methods' windows, each fitted to its room by the one number
// engine: for values of either sign, huge, tiny and not finite, every label ends inside its box
// (which may have grown for a value's digits) and reads its value.

#include <gtest/gtest.h>
#include <wx/stattext.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/core/NumberText.h"
#include "etl/core/EtlSolver.h"
#include "etl/gui/EtlResultsFrame.h"
#include "llt/core/LltSolver.h"
#include "llt/gui/LltResultsFrame.h"
#include "panel3d/gui/Panel3dResultsFrame.h"
#include "panel3d/gui/Panel3dShowResultsWindow.h"
#include "tests/panel3d/core/Panel3dSolverFixtures.h"
#include "tests/support/GuiHarness.h"
#include "vlm/core/VlmValues.h"
#include "vlm/gui/VlmResultsFrame.h"

namespace {

using namespace luvo::test;

class NumberLabelsFit : public GuiTest {};

// Where the value labels of a window must end (the inner edge of their boxes) and the labels that
// show `value`, the window opened for a run whose every result is that value.
struct Shown {
    int right = 0;
    std::vector<wxStaticText*> labels;
};

Shown LltResults(double v) {
    auto s = std::make_shared<LltSolver>();
    s->SetStations(8);
    s->area = s->meanChord = s->aspectRatio = s->clSolved = s->cdi = s->kFactor = v;
    auto* f = new LltResultsFrame(wxS("Ergebnisse"), wxDefaultPosition, wxSize(640, 390));
    f->ShowResults(s);
    return {luvo::WingResultsFrame::kValuesRight,
            std::vector<wxStaticText*>(std::begin(f->valueLabels), std::end(f->valueLabels))};
}

Shown EtlResults(double v) {
    auto s = std::make_shared<EtlSolver>();
    s->SetStations(8);
    s->area = s->meanChord = s->aspectRatio = s->liftCoefficient = s->inducedDragCoefficient =
        s->kFactor = v;
    auto* f = new EtlResultsFrame(wxS("Ergebnisse"), wxDefaultPosition, wxSize(640, 390));
    f->ShowResults(s);
    return {luvo::WingResultsFrame::kValuesRight,
            std::vector<wxStaticText*>(std::begin(f->valueLabels), std::end(f->valueLabels))};
}

Shown VlmResultsWindow(double v) {
    auto r = std::make_shared<VlmResults>();
    r->ca = r->cwi = r->cmx = r->cmy = r->cmz = r->refArea = r->refChord = r->kFactor = v;
    auto* f = new VlmResultsFrame(wxS("Ergebnisse"), wxDefaultPosition, wxSize(640, 510));
    f->ShowResults(r);
    return {350 + 270 - 4,
            std::vector<wxStaticText*>(std::begin(f->valueLabels), std::end(f->valueLabels))};
}

Shown Panel3dResults(double v) {
    Panel3dRun run;
    run.model = panel3d_test::PreparedWing(4, 4, 5, 1, 4.0);
    EXPECT_TRUE(run.model && panel3d_test::SolveRun(*run.model, 0));
    Panel3dModel& m = *run.model;
    m.totalLift = m.momentX = m.momentY = m.momentZ = m.referenceArea = m.referenceChord = v;
    auto* f = dynamic_cast<Panel3dResultsFrame*>(Panel3dShowResultsWindow(0, run));
    EXPECT_NE(f, nullptr);
    if (f == nullptr) return {};
    // The lift, the three moments and the reference area and chord; the drag shows "---" below
    // zero and the k-factor follows from the solution.
    return {350 + 270 - 4,
            {f->valueTexts[0], f->valueTexts[2], f->valueTexts[3], f->valueTexts[4],
             f->valueTexts[5], f->valueTexts[6]}};
}

// How much wider the window of `label` is than the 640 pixels it was opened with: a room grown
// for a value's digits widens its boxes and the window by as much.
int GrowthOfItsWindow(wxStaticText* label) { return wxGetTopLevelParent(label)->GetSize().x - 640; }

TEST_F(NumberLabelsFit, ResultLabelsEndInsideTheirBoxesForAnyValue) {
    const struct {
        const char* name;
        std::function<Shown(double)> open;
    } windows[] = {{"llt results", LltResults},
                   {"etl results", EtlResults},
                   {"vlm results", VlmResultsWindow},
                   {"panel3d results", Panel3dResults}};
    const double values[] = {0.0,
                             0.3183,
                             -1.2345,
                             -123456789.123,
                             98765432109876.5,
                             3.2e18,
                             -4e-7,
                             1.5e-12,
                             std::numeric_limits<double>::quiet_NaN()};
    for (const auto& w : windows) {
        for (double v : values) {
            SCOPED_TRACE(std::string(w.name) + ", " + std::to_string(v));
            const Shown shown = w.open(v);
            ASSERT_FALSE(shown.labels.empty());
            for (wxStaticText* label : shown.labels) {
                const std::string text(label->GetLabel().utf8_str());
                // The label's widget is a pixel wider than its text's ink: ink to the room's end
                // puts the widget's blank last column on it.
                EXPECT_LE(label->GetRect().GetRight(), shown.right + GrowthOfItsWindow(label))
                    << text;
                if (std::isnan(v)) {
                    EXPECT_EQ(text, "---");
                } else if (text != "---") {
                    // Three decimals while they fit, else to a hundredth of the value.
                    EXPECT_NEAR(luvo::ParseLeadingNumber(text), v,
                                std::fmax(0.0005, 0.01 * std::fabs(v)))
                        << text;
                }
            }
        }
    }
}

}  // namespace
