// The sample files of samples/, each read through its own window as a student starts it on a new
// machine: the sample copied into the working folder under the name the window proposes, then
// "&Starten" (or the supersonic method's file way). Each wing sample describes the default wing of
// its method's interactive task, so its results must be those of the interactive route; a few
// values are also pinned by hand (areas and aspect ratios of the plan forms), so that a sample
// and its reader cannot drift apart together with the interactive route. The supersonic sample
// is checked against the closed forms of linear theory and against the same profile typed.

#include <wx/app.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/core/CpPlot.h"
#include "common/core/NumberText.h"
#include "common/gui/WxNumber.h"
#include "etl/core/EtlRuns.h"
#include "etl/gui/EtlResultsFrame.h"
#include "llt/core/LltAnalysisRun.h"
#include "llt/gui/LltResultsFrame.h"
#include "panel3d/core/Panel3dRun.h"
#include "panel3d/gui/Panel3dGridInputFrame.h"
#include "panel3d/gui/Panel3dModule.h"
#include "panel3d/gui/Panel3dResultsFrame.h"
#include "tests/common/gui/WingFileRoutes.h"
#include "tests/etl/core/EtlTestWings.h"
#include "tests/llt/core/LltTestWings.h"
#include "tests/panel3d/core/Panel3dSolverFixtures.h"
#include "tests/panel3d/gui/Panel3dInputWindows.h"
#include "tests/supersonic/gui/SupersonicGuiFixture.h"
#include "tests/support/TempDir.h"
#include "tests/vlm/core/VlmTestWings.h"
#include "tests/vlm/gui/VlmWindowFixture.h"
#include "vlm/gui/VlmResultsFrame.h"

namespace {

using namespace luvo::test;

// The sample of that name, copied into the test's working folder under the same name.
void CopySample(const TempDir& dir, const std::string& name) {
    const std::filesystem::path from = std::filesystem::path(LUVO_SAMPLES_DIR) / name;
    ASSERT_TRUE(std::filesystem::is_regular_file(from)) << from;
    std::filesystem::copy_file(from, dir.file(name),
                               std::filesystem::copy_options::overwrite_existing);
}

wxString Three(double v) { return wxString::FromUTF8(luvo::FormatNumber("%.3f", v)); }

// The six values of a lifting-line results window against a record of the interactive route:
// area, mean chord, aspect ratio, lift, induced drag, k-factor.
void ExpectSixValues(const luvo::WingResultsFrame& r, const double (&expected)[6],
                     const double (&shown)[6]) {
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(shown[k], expected[k], 1e-9 * (1 + std::fabs(expected[k])));
        EXPECT_EQ(r.valueLabels[k]->GetLabel(), Three(expected[k]));
    }
}

// The two lifting-line methods' wing files run from their windows.
template <class Results>
class SampleWingFileTest : public wing_routes::WingFileStartTest<Results> {
  protected:
    // Starts the window on the sample with its default names; the results window it opens.
    Results* RunSample() {
        CopySample(this->dir(), Route().fileName);
        luvo::WingFileInputFrame* f = Route().open();
        f->Centre(wxBOTH);
        f->Show(true);
        return this->ExpectRun(f);
    }
    const wing_routes::WingFileRoute& Route() const override = 0;
};

class SampleFileLlt : public SampleWingFileTest<LltResultsFrame> {
  protected:
    const wing_routes::WingFileRoute& Route() const override { return route_; }

  private:
    const wing_routes::WingFileRoute route_ = wing_routes::LltRoute();
};

class SampleFileEtl : public SampleWingFileTest<EtlResultsFrame> {
  protected:
    const wing_routes::WingFileRoute& Route() const override { return route_; }

  private:
    const wing_routes::WingFileRoute route_ = wing_routes::EtlRoute();
};

// "grid.fdt": the wing of three trapezoids of the simple lifting line's analysis task (b 8 m,
// chords 2.0, 1.7, 1.3, 0.6 m over 50, 25, 25 % of the half span, root 5°, washout to -1.5°
// relative at the tip), sampled at the 52 stations.
TEST_F(SampleFileLlt, SampleIsTheAnalysisTasksDefaultWing) {
    LltResultsFrame* r = RunSample();
    ASSERT_NE(r, nullptr);
    const std::shared_ptr<const LltSolver> file = r->GetRecord();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(llt::gridSpan, 8.0);
    EXPECT_EQ(llt::gridLiftSlopeFactor, 1.0);
    EXPECT_TRUE(std::filesystem::exists(dir().file("zirkulation.dat")));

    const std::shared_ptr<LltSolver> analysis = LltSolveAnalysis(llt_test::AnalysisWindowInputs());
    ASSERT_NE(analysis, nullptr);
    for (int i = 0; i <= 51; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(file->chord[i], analysis->chord[i], 1e-11);
        EXPECT_NEAR(file->twistDeg[i], analysis->twistDeg[i], 1e-11);
    }
    const double expected[6] = {analysis->area,     analysis->meanChord, analysis->aspectRatio,
                                analysis->clSolved, analysis->cdi,       analysis->kFactor};
    const double shown[6] = {file->area,     file->meanChord, file->aspectRatio,
                             file->clSolved, file->cdi,       file->kFactor};
    ExpectSixValues(*r, expected, shown);
    // The analysis window shows k 1.005 for this wing.
    EXPECT_EQ(r->valueLabels[5]->GetLabel(), wxS("1.005"));
    // The plan form by hand: half areas 2 m (2.0 + 1.7)/2, 1 m (1.7 + 1.3)/2, 1 m (1.3 + 0.6)/2,
    // S = 12.3 m²; the stations' trapezoid rule cuts the corners of the kinks a little.
    EXPECT_NEAR(file->area, 12.3, 0.02);
    EXPECT_NEAR(file->aspectRatio, 64 / 12.3, 0.01);
}

// "grid.fde": the rectangle of the extended lifting line's analysis task (b 10 m, chord 2 m,
// 10° everywhere, leading edge swept 15°), its three trapezoids as three segments of the file.
TEST_F(SampleFileEtl, SampleIsTheAnalysisTasksDefaultWing) {
    EtlResultsFrame* r = RunSample();
    ASSERT_NE(r, nullptr);
    const std::shared_ptr<const EtlSolver> file = r->GetRecord();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(etl::EtlGridSpan, 10.0);
    EXPECT_EQ(etl::EtlGridLiftSlopeFactor, 1.0);
    EXPECT_EQ(etl::EtlGridRootChord, 2.0);
    EXPECT_EQ(etl::EtlGridRootAngle, 10.0);
    EXPECT_TRUE(std::filesystem::exists(dir().file("Zirkulation.dat")));

    const std::shared_ptr<EtlSolver> analysis = EtlSolveAnalysis(etl_test::AnalysisWindowInputs());
    ASSERT_NE(analysis, nullptr);
    const double expected[6] = {analysis->area,
                                analysis->meanChord,
                                analysis->aspectRatio,
                                analysis->liftCoefficient,
                                analysis->inducedDragCoefficient,
                                analysis->kFactor};
    const double shown[6] = {file->area,
                             file->meanChord,
                             file->aspectRatio,
                             file->liftCoefficient,
                             file->inducedDragCoefficient,
                             file->kFactor};
    ExpectSixValues(*r, expected, shown);
    // The rectangle by hand: S = 10 m · 2 m, aspect ratio 5, mean chord 2 m.
    EXPECT_NEAR(file->area, 20.0, 1e-9);
    EXPECT_NEAR(file->aspectRatio, 5.0, 1e-9);
    EXPECT_NEAR(file->meanChord, 2.0, 1e-9);
}

std::vector<wxString> Labels(const VlmResultsFrame& f) {
    std::vector<wxString> out;
    for (wxStaticText* label : f.valueLabels) out.push_back(label->GetLabel());
    return out;
}

class SampleFileVlm : public vlm_test::VlmWindowTest {};

// "grid.fdw": the interactive task's default wing (b 6 m, chords 1 and 0.5 m, leading edge swept
// 32°, dihedral 5°, incidence 2.5° at the root and -2.5° at the tip, NACA camber lines of 4 % at
// 40 %), as the default discretisation grids it: 30 elements per strip, 15 strips per half.
TEST_F(SampleFileVlm, SampleIsTheInteractiveTasksDefaultWing) {
    CopySample(dir(), "grid.fdw");
    VlmGridInputFrame* g = OpenGridInput(OpenMethod());
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->alphaField->GetValue(), wxS("2.5"));
    Click(g->startButton);
    for (int i = 0; i < 5; ++i) wxTheApp->ProcessIdle();
    ASSERT_NE(vlm::VlmResultsWindow, nullptr);
    const VlmResults* file = vlm::VlmResultsWindow->Results();
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(vlm::VlmGridInputOpen());
    EXPECT_TRUE(std::filesystem::exists(dir().file("ca-y.dat")));

    // The interactive route at the grid-input window's angle of attack.
    VlmInteractiveInputs in = vlm_test::DefaultInputs();
    in.alpha = 2.5;
    const VlmRunOutcome interactive = RunVlmInteractive(VlmInteractiveRunValues(in), nullptr);
    ASSERT_TRUE(interactive.results);
    const VlmResults& e = *interactive.results;
    EXPECT_EQ(file->chordwiseCount, 30);
    EXPECT_EQ(file->spanwiseCount, 30);
    const double shown[8] = {file->ca,  file->cwi,     file->cmx,      file->cmy,
                             file->cmz, file->refArea, file->refChord, file->kFactor};
    const double expected[8] = {e.ca, e.cwi, e.cmx, e.cmy, e.cmz, e.refArea, e.refChord, e.kFactor};
    std::vector<wxString> expectedLabels;
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(shown[k], expected[k], 1e-8 * (1 + std::fabs(expected[k])));
        expectedLabels.push_back(luvo::FormatLabel("%1.3f", expected[k]));
    }
    EXPECT_EQ(Labels(*vlm::VlmResultsWindow), expectedLabels);
    ASSERT_EQ(file->spanCa.size(), e.spanCa.size());
    for (size_t j = 0; j < e.spanCa.size(); ++j) EXPECT_NEAR(file->spanCa[j], e.spanCa[j], 1e-8);
    // The trapezoid by hand: S = 6 m · (1 + 0.5)/2 m.
    EXPECT_NEAR(file->refArea, 4.5, 0.02);
}

class SampleFilePanel3d : public panel3d_test::Panel3dInputTest {};

// "grid.fdp": the interactive task's default wing (as the vortex lattice's, with NACA 4415
// sections), as the default discretisation grids it: 30 panels per side of a section and 15
// strips per half span, the slider at 4, flaps not deflected.
TEST_F(SampleFilePanel3d, SampleIsTheInteractiveTasksDefaultWing) {
    CopySample(dir(), "grid.fdp");
    const Panel3dInteractiveRunSettings settings = panel3d_test::DefaultRunSettings();
    panel3d::Panel3dCurrentFlowState = settings.flow;
    auto* f = new Panel3dGridInputFrame(wxS("Daten über eine Datei einlesen"), wxDefaultPosition,
                                        wxSize(420, 450));
    panel3d::Panel3dGridInputWindow = f;
    f->Centre(wxBOTH);
    f->Show(true);
    Click(f->startButton);
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(panel3d::Panel3dGridInputOpen());
    ASSERT_TRUE(panel3d::Panel3dPanelModel);
    const Panel3dModel& file = *panel3d::Panel3dPanelModel;
    EXPECT_EQ(panel3d::Panel3dChordPanelCount, 30);
    EXPECT_EQ(panel3d::Panel3dSpanPanelCount, 15);
    EXPECT_EQ(panel3d::Panel3dWakeRowCount, 25);
    EXPECT_EQ(panel3d::Panel3dSymmetryFlag, 1);
    EXPECT_TRUE(std::filesystem::exists(dir().file("ca-y.dat")));
    Panel3dResultsFrame* shownWindow = nullptr;
    for (wxFrame* open : OpenFrames()) {
        if (auto* r = dynamic_cast<Panel3dResultsFrame*>(open)) shownWindow = r;
    }
    ASSERT_NE(shownWindow, nullptr);

    const Panel3dRunOutcome interactive = RunPanel3dInteractive(settings, nullptr, nullptr);
    ASSERT_TRUE(interactive.model);
    const Panel3dModel& e = *interactive.model;
    const double shown[8] = {file.totalLift,      file.totalInducedDrag, file.momentX,
                             file.momentY,        file.momentZ,          file.referenceArea,
                             file.referenceChord, file.kFactor};
    const double expected[8] = {e.totalLift, e.totalInducedDrag, e.momentX,        e.momentY,
                                e.momentZ,   e.referenceArea,    e.referenceChord, e.kFactor};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(shown[k], expected[k], 1e-7 * (1 + std::fabs(expected[k])));
        const double value = k == 1 || k == 7 ? luvo::ShownInducedDrag(expected[k]) : expected[k];
        EXPECT_EQ(shownWindow->valueTexts[k]->GetLabel(), luvo::FormatLabel("%1.3f", value));
    }
    // The trapezoid by hand: S = 6 m · (1 + 0.5)/2 m.
    EXPECT_NEAR(file.referenceArea, 4.5, 0.02);
}

// The texts a supersonic design window shows for its profile: both theories' values and the
// profile's thickness and camber.
std::vector<wxString> DesignTexts(const SupersonicDesignFrame& f) {
    std::vector<wxString> out;
    for (const wxStaticText* t :
         {f.liftLinearText, f.waveDragLinearText, f.waveDragSymmetricText, f.waveDragAntimetricText,
          f.momentLinearText, f.pressurePointLinearText, f.liftShockText, f.waveDragShockText,
          f.momentShockText, f.pressurePointShockText, f.neutralPointShockText, f.thicknessText,
          f.camberText}) {
        out.push_back(t->GetLabel());
    }
    return out;
}

double Number(const wxStaticText* t) {
    double v = std::nan("");
    EXPECT_TRUE(t->GetLabel().ToCDouble(&v)) << t->GetLabel();
    return v;
}

class SampleFileSupersonic : public supersonic_test::SupersonicGuiTest {};

// "doppelkeil.cfg": the symmetric double wedge of 8 % thickness (no camber part, one thickness
// point of 0.04 at half chord, straight lines) at Mach 2 and 2°, a configuration of the parts
// window read through the method window's file way.
TEST_F(SampleFileSupersonic, SampleIsTheDoubleWedgeOfTheTextbooks) {
    CopySample(dir(), "doppelkeil.cfg");
    SupersonicMethodFrame* m = OpenMethod();
    ASSERT_NE(m, nullptr);
    wxTEST_DIALOG(Click(m->okButton), ExpectFile(wxString::FromUTF8(dir().file("doppelkeil.cfg"))));
    ASSERT_TRUE(supersonic::g_partsFrameOpen());
    auto* f = dynamic_cast<SupersonicPartsFrame*>(supersonic::CurrentDesignFrame());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->machField->GetValue(), wxS("2.0"));
    EXPECT_EQ(f->alphaField->GetValue(), wxS("2"));
    EXPECT_EQ(f->antimetricCountField->GetValue(), wxS("0"));
    EXPECT_EQ(f->symmetricCountField->GetValue(), wxS("1"));
    EXPECT_TRUE(f->linearRadio->GetValue());

    // Ackeret's linear theory of the double wedge, thickness ratio tau, beta = sqrt(M² - 1):
    // cA = 4 alpha / beta, cW = 4 (alpha² + tau²) / beta, cM (leading edge) = -cA / 2.
    const double beta = std::sqrt(3.0), alpha = 2 * M_PI / 180, tau = 0.08;
    EXPECT_NEAR(Number(f->liftLinearText), 4 * alpha / beta, 6e-5);
    EXPECT_NEAR(Number(f->waveDragLinearText), 4 * (alpha * alpha + tau * tau) / beta, 6e-5);
    EXPECT_NEAR(Number(f->momentLinearText), -2 * alpha / beta, 6e-5);
    EXPECT_NEAR(Number(f->pressurePointLinearText), 0.5, 6e-4);
    const std::vector<wxString> fromFile = DesignTexts(*f);

    // The same profile typed into a parts window shows the same, in both theories.
    CloseSupersonicDesignFrame();
    SupersonicPartsFrame* typed = OpenSupersonicPartsFrame(wxEmptyString);
    ASSERT_NE(typed, nullptr);
    SetText(typed->machField, wxS("2.0"));
    SetText(typed->alphaField, wxS("2"));
    SetText(typed->antimetricCountField, wxS("0"));
    SetText(typed->symmetricCountField, wxS("1"));
    EXPECT_EQ(DesignTexts(*typed), fromFile);
}

}  // namespace
