// Every plot of every method's windows, checked on its canvas by the one pixel check of its texts
// (tests/support/TextPixelCheck.h): no text hides any pixel of what the plot draws, each number on
// its tick in a row of its axis, each letter nearest its own handle, at the windows' defaults and
// samples, in the cases students met and over a sweep of their inputs. Every plot routine is in
// a table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "camber/core/CamberPlotGeometry.h"
#include "camber/core/CamberThreePoints.h"
#include "camber/gui/CamberLineFrame.h"
#include "camber/gui/CamberMethodFrame.h"
#include "camber/gui/CamberNacaFrame.h"
#include "camber/gui/CamberPressureFrame.h"
#include "common/core/ChordwiseSpacingSketch.h"
#include "common/core/CpPlot.h"
#include "common/core/NumberText.h"
#include "common/core/PlotTextLayout.h"
#include "common/core/WingPreview.h"
#include "common/gui/WingResultsFrame.h"
#include "common/gui/WxPlotPainter.h"
#include "etl/core/EtlGridFile.h"
#include "etl/core/EtlPlotPaint.h"
#include "etl/core/EtlRuns.h"
#include "etl/gui/EtlAnalysisFrame.h"
#include "etl/gui/EtlAnalysisPlots.h"
#include "llt/core/LltAnalysisRun.h"
#include "llt/core/LltDesignTasks.h"
#include "llt/core/LltGridFile.h"
#include "llt/core/LltPlotPaint.h"
#include "llt/gui/LltAnalysisFrame.h"
#include "llt/gui/LltChordDesignFrame.h"
#include "llt/gui/LltPlots.h"
#include "llt/gui/LltTwistDesignFrame.h"
#include "panel3d/core/Panel3dFlapSections.h"
#include "panel3d/core/Panel3dPolarEvaluator.h"
#include "panel3d/core/Panel3dResultPlots.h"
#include "panel3d/core/Panel3dResultSeries.h"
#include "panel3d/core/Panel3dRun.h"
#include "panel3d/core/Panel3dXfoil.h"
#include "supersonic/core/SupersonicFiles.h"
#include "supersonic/core/SupersonicPlots.h"
#include "supersonic/core/SupersonicSettings.h"
#include "tests/etl/core/EtlTestWings.h"
#include "tests/llt/core/LltTestWings.h"
#include "tests/panel3d/core/Panel3dTestGeometry.h"
#include "tests/support/GuiHarness.h"
#include "tests/support/PlotTexts.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextPixelCheck.h"
#include "tests/vlm/core/VlmTestWings.h"
#include "vlm/core/VlmGridFile.h"
#include "vlm/core/VlmResultPlots.h"
#include "vlm/core/VlmRun.h"

namespace {

using namespace luvo::test;

// The canvases of the results windows (330 x 200 with a sunken border) and of the supersonic
// design windows (480 x 200, the same border).
const wxSize kResultCanvas(326, 196);
// 480 x 200 minus the sunken border's 2 pixels on each side gives 476 x 196; kResultCanvas above
// follows the same rule (330 x 200 gives 326 x 196).
const wxSize kSupersonicCanvas(476, 196);

// One plot to check: the name serves as trace text and as the image file name, plus the canvas
// size and the title. `paint` draws onto any painter and is called more than once (by the pixel
// check, by the tour image and by the coverage test), so it must set up everything it depends on
// each time it runs.
struct PlotCase {
    std::string name;
    wxSize canvas;
    std::function<void(luvo::PlotPainter&)> paint;
    // The title the window writes on the canvas over the plot.
    luvo::PlotText title;
};

// What a window shows at its start or with a shipped sample: a case whose name says "defaults"
// or "sample".
bool Shipped(const std::string& name) {
    // A plain substring match, so for example "etl results, sample grid.fde" and "llt analysis,
    // defaults" count, while "llt analysis, flat" does not. The flag goes to CheckTextPixels as
    // its last field.
    return name.find("defaults") != std::string::npos || name.find("sample") != std::string::npos;
}

// For each case: run the pixel check, print any texts the check left out without failing, expect
// no findings (printing the texts that were read if there are any), then render the plot as the
// window does and save it for the tour.
void ExpectTextsClear(const std::vector<PlotCase>& cases) {
    for (const PlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TextPixelReport report =
            CheckTextPixels({c.name, {c.canvas.x, c.canvas.y}, c.paint, c.title, Shipped(c.name)});
        if (!report.leftOut.empty()) {
            std::string left;
            // Joins the left-out texts with ", ", with no separator before the first.
            for (const std::string& t : report.leftOut) left += (left.empty() ? "" : ", ") + t;
            std::cout << c.name << ": left out " << left << "\n";
        }
        EXPECT_EQ(report.findings, std::vector<std::string>()) << report.textsRead;
        // The plot as the window shows it, for the tour.
        std::string name = std::string("plot_texts_") +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                           c.name;
        // Every character that is not a letter or digit becomes '_', so "B at +3" ends as
        // "B_at__3", which keeps the name usable as a file name.
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        SaveTourImage(RenderToImage(c.canvas.x, c.canvas.y,
                                    [&](wxDC& dc) {
                                        // Cases with an empty title, such as all result and
                                        // preview cases built with {}, draw no title and go
                                        // straight to the painter.
                                        if (!c.title.text.empty()) {
                                            luvo::StartPlot(dc, wxString::FromUTF8(c.title.text),
                                                            static_cast<int>(c.title.x),
                                                            static_cast<int>(c.title.y));
                                        }
                                        luvo::WxPlotPainter painter(dc);
                                        c.paint(painter);
                                    }),
                      name);
    }
}

// Fixture for the label checks; each test hands one table of cases to ExpectTextsClear.
class PlotTextPixels : public GuiTest {};

// ---- the lifting lines' twist plots with their handles ----

// The inputs of a twist plot: span [m], root angle and the angles relative to it [deg], segment
// lengths [% of b/2].
struct Twist {
    // b is the span, alphaA the root angle, dB..dD the angles of B, C and D relative to the root,
    // and s1..s3 the three segment lengths.
    double b, alphaA, dB, dC, dD, s1, s2, s3;
};

// One sweep of the twist plots of both lifting lines: each case, a change of a window's own
// inputs, drawn on each of the three twist canvases (the simple lifting line's analysis and chord
// design, the extended lifting line's analysis) in the step the window draws it in.
std::vector<PlotCase> LiftingLineTwistPlotsCases() {
    // The three windows are built only so that each case can use the client size that the window
    // gives its twist canvas.
    auto* analysis = new LltAnalysisFrame(wxS("Probe"), wxDefaultPosition, wxSize(755, 690),
                                          wxDEFAULT_FRAME_STYLE);
    auto* design = new LltChordDesignFrame(wxS("Probe"), wxDefaultPosition, wxSize(845, 700),
                                           wxDEFAULT_FRAME_STYLE);
    auto* etl = new EtlAnalysisFrame(wxS("Probe"), wxDefaultPosition, wxSize(860, 680),
                                     wxDEFAULT_FRAME_STYLE);
    // The extended lifting line's defaults come from its window inputs, so that table row and the
    // case inputs below start from the same values.
    const EtlAnalysisInputs etlDefaults = etl_test::AnalysisWindowInputs();
    enum class Window { LltAnalysis, LltChordDesign, EtlAnalysis };
    // The three twist canvases, each with its own title and the defaults its window starts with.
    const struct {
        const char* name;
        Window window;
        wxSize canvas;
        luvo::PlotText title;
        Twist defaults;
    } plots[] = {
        {"llt analysis",
         Window::LltAnalysis,
         analysis->twistCanvas->GetClientSize(),
         kLltAnalysisTwistTitle,
         {8, 5.0, -0.5, -0.8, -1.5, 50, 25, 25}},
        {"llt chord design",
         Window::LltChordDesign,
         design->twistCanvas->GetClientSize(),
         kLltChordDesignTwistTitle,
         {15, 5.0, -0.4, -0.75, -1.5, 50, 25, 25}},
        {"etl analysis",
         Window::EtlAnalysis,
         etl->twistCanvas->GetClientSize(),
         kEtlTwistTitle,
         {etlDefaults.span, etlDefaults.angleA, etlDefaults.angleB, etlDefaults.angleC,
          etlDefaults.angleD, etlDefaults.lengthAB, etlDefaults.lengthBC, etlDefaults.lengthCD}},
    };
    // Each sweep changes the defaults only where its name says; "defaults" changes nothing.
    const struct {
        const char* name;
        void (*change)(Twist&);
    } sweeps[] = {
        {"defaults", [](Twist&) {}},
        {"twist up", [](Twist& t) { t.dB = 1.0, t.dC = 2.0, t.dD = 2.8; }},
        {"steep down", [](Twist& t) { t.dB = -2.0, t.dC = -1.0, t.dD = -2.0; }},
        {"flat", [](Twist& t) { t.dB = t.dC = t.dD = 0.0; }},
        {"everything at 3 degrees", [](Twist& t) { t.dB = t.dC = t.dD = 3.0; }},
        {"B under the span label", [](Twist& t) { t.dB = -1.0; }},
        {"negative root", [](Twist& t) { t.alphaA = -4.0; }},
        {"large root", [](Twist& t) { t.alphaA = 25.0; }},
        {"short outer", [](Twist& t) { t.s1 = 80, t.s2 = 15, t.s3 = 5; }},
        {"long outer", [](Twist& t) { t.s1 = 10, t.s2 = 10, t.s3 = 80; }},
        {"B and C in one column",
         [](Twist& t) { t.s1 = 50, t.s2 = 0, t.s3 = 50, t.dB = t.dC = -0.2, t.dD = -1.0; }},
        {"AB over the half span",
         [](Twist& t) { t.s1 = 100, t.s2 = t.s3 = 0, t.dB = t.dC = t.dD = -0.1; }},
        {"small span", [](Twist& t) { t.b = 1.0; }},
        {"large span", [](Twist& t) { t.b = 120.0; }},
        // Each handle at both ends of its drag, 3 degrees above and 2 below the root, and typed
        // beyond them.
        {"B at +3", [](Twist& t) { t.dB = 3.0; }},
        {"B at -2", [](Twist& t) { t.dB = -2.0; }},
        {"C at +3", [](Twist& t) { t.dC = 3.0; }},
        {"C at -2", [](Twist& t) { t.dC = -2.0; }},
        {"D at +3", [](Twist& t) { t.dD = 3.0; }},
        {"D at -2", [](Twist& t) { t.dD = -2.0; }},
        {"B typed 3.5", [](Twist& t) { t.dB = 3.5; }},
        {"D typed -3", [](Twist& t) { t.dD = -3.0; }},
        // B dragged to the top, then C up to the peak's row.
        {"B at +3, C at 1.3", [](Twist& t) { t.dB = 3.0, t.dC = 1.3; }},
    };
    // Each case of a plot: the sweep's changes, then root angles from -10 to 12 degrees in
    // half-degree steps.
    std::vector<std::pair<std::string, std::function<void(Twist&)>>> changes;
    // The list starts with the 23 sweeps, then gets 12 handle pairs and 45 root angles, giving 80
    // changes for each of the three plots and 240 cases in all.
    for (const auto& w : sweeps) changes.emplace_back(w.name, w.change);
    // Two handles at once, each at either end of its drag.
    const struct {
        const char* name;
        double Twist::*angle;
    } handles[] = {{"B", &Twist::dB}, {"C", &Twist::dC}, {"D", &Twist::dD}};
    // Pairs (B,C), (B,D) and (C,D), each with both ends of both drags, give 3 x 4 = 12 changes.
    // Names look like "B at +3, D at -2".
    for (size_t i = 0; i < 3; ++i) {
        for (size_t j = i + 1; j < 3; ++j) {
            for (double a : {3.0, -2.0}) {
                for (double b : {3.0, -2.0}) {
                    const auto first = handles[i].angle, second = handles[j].angle;
                    changes.emplace_back(
                        std::string(handles[i].name) + " at " + luvo::FormatResult("%+.0f", a) +
                            ", " + handles[j].name + " at " + luvo::FormatResult("%+.0f", b),
                        [first, second, a, b](Twist& t) {
                            // Member pointers let one lambda set whichever two angles the pair
                            // names.
                            t.*first = a;
                            t.*second = b;
                        });
                }
            }
        }
    }
    // `half` from -20 to 24 gives the root angles -10.0, -9.5 up to 12.0: 45 cases.
    for (int half = -20; half <= 24; ++half)
        changes.emplace_back("root " + luvo::FormatResult("%.1f", half / 2.0),
                             [half](Twist& t) { t.alphaA = half / 2.0; });
    std::vector<PlotCase> cases;
    for (const auto& p : plots) {
        for (const auto& [name, change] : changes) {
            // Each case starts again from its plot's defaults, so no change carries over into the
            // next case.
            Twist t = p.defaults;
            change(t);
            const luvo::PlotText title = p.title;
            // The step is worked out once per case from the three relative angles and captured, so
            // every call of the paint draws with the same step.
            const double step = luvo::TwistPlotStep(t.dB, t.dC, t.dD);
            std::function<void(luvo::PlotPainter&)> paint;
            // The extended lifting line is solved once here and its solver shared by the callback;
            // the simple lifting line below is solved again at every paint.
            if (p.window == Window::EtlAnalysis) {
                EtlAnalysisInputs in = etlDefaults;
                in.span = t.b, in.angleA = t.alphaA;
                in.angleB = t.dB, in.angleC = t.dC, in.angleD = t.dD;
                in.lengthAB = t.s1, in.lengthBC = t.s2, in.lengthCD = t.s3;
                // Held in a shared_ptr so that every copy of the std::function shares one solver.
                const auto s = std::shared_ptr<EtlSolver>(EtlSolveAnalysis(in));
                paint = [s, in, title, step](luvo::PlotPainter& rec) {
                    EtlPaintTwistPlotWithHandles(rec, *s, in, title, step);
                };
            } else {
                // The chord design's right axis reads the root angle the design found.
                const std::optional<double> root = p.window == Window::LltChordDesign
                                                       ? std::optional<double>(t.alphaA)
                                                       : std::nullopt;
                paint = [t, title, step, root](luvo::PlotPainter& rec) {
                    // A fresh solver built from the captured Twist copy, so each call draws the
                    // same plot whatever ran before it.
                    LltSolver s;
                    s.SetStations(t.b);
                    s.SetTrapezoidTwist(t.b, t.alphaA, t.dB, t.dC, t.dD, t.s1, t.s2, t.s3);
                    PaintTwistPlotWithHandles(
                        rec, s, LltSectionValues{t.b, t.s1, t.s2, t.s3, t.alphaA, t.dB, t.dC, t.dD},
                        title, step, root);
                };
            }
            // Case names join plot and change, for example "llt chord design, B at +3".
            cases.push_back({std::string(p.name) + ", " + name, p.canvas, paint, title});
        }
    }
    return cases;
}

TEST_F(PlotTextPixels, LiftingLineTwistPlots) { ExpectTextsClear(LiftingLineTwistPlotsCases()); }

// ---- the analysis windows' chord and circulation plots of both lifting lines ----

std::vector<PlotCase> LiftingLineChordAndCirculationPlotsCases() {
    // The window exists only to supply the sizes of its chord and circulation canvases.
    auto* analysis = new LltAnalysisFrame(wxS("Probe"), wxDefaultPosition, wxSize(755, 690),
                                          wxDEFAULT_FRAME_STYLE);
    const wxSize chordCanvas = analysis->chordCanvas->GetClientSize();
    const wxSize circulationCanvas = analysis->circulationCanvas->GetClientSize();
    // 14 sweeps of the analysis window's inputs. The two "at the axis" and "at the bottom" sweeps
    // use 0.0 and 2.4, the chord-handle drag's ends.
    const struct {
        const char* name;
        void (*change)(LltAnalysisInputs&);
    } sweeps[] = {
        {"defaults", [](LltAnalysisInputs&) {}},
        {"negative lift", [](LltAnalysisInputs& in) { in.angleA = -5; }},
        {"mixed lift", [](LltAnalysisInputs& in) { in.angleA = 0.5, in.angleD = -3; }},
        {"angle 0.001",
         [](LltAnalysisInputs& in) { in.angleA = 0.001, in.angleB = in.angleC = in.angleD = 0; }},
        {"large wing",
         [](LltAnalysisInputs& in) {
             // All five lengths change together, so the wing keeps its shape while growing.
             in.span = 80, in.chordA = 12, in.chordB = 10, in.chordC = 8, in.chordD = 3;
         }},
        {"small wing",
         [](LltAnalysisInputs& in) {
             // The same wing shrunk, to test the tick texts of very small values.
             in.span = 0.5, in.chordA = 0.1, in.chordB = 0.08, in.chordC = 0.05, in.chordD = 0.02;
         }},
        {"growing chord",
         [](LltAnalysisInputs& in) {
             // The chord grows towards the tip, the reverse of the defaults' taper.
             in.chordA = 0.5, in.chordB = 1.0, in.chordC = 2.0, in.chordD = 3.0;
         }},
        // Each chord handle at both ends of its drag (the axis, and 90 rows: 0.6 b/2), and
        // chords typed beyond the drag's rows (the plot's range grows to hold them).
        {"B, C and D at the axis",
         [](LltAnalysisInputs& in) { in.chordB = in.chordC = in.chordD = 0.0; }},
        {"B, C and D at the bottom",
         [](LltAnalysisInputs& in) { in.chordB = in.chordC = in.chordD = 2.4; }},
        {"D at the bottom", [](LltAnalysisInputs& in) { in.chordD = 2.4; }},
        {"B's chord at 0", [](LltAnalysisInputs& in) { in.chordB = 0.0; }},
        {"B's chord at 3", [](LltAnalysisInputs& in) { in.chordB = 3.0; }},
        {"span 3 with chords of 2.5",
         [](LltAnalysisInputs& in) {
             // Chords close to the span, to test texts at a nearly square plan form.
             in.span = 3, in.chordA = in.chordB = in.chordC = in.chordD = 2.5;
         }},
        {"huge span", [](LltAnalysisInputs& in) { in.span = 999; }},
    };
    // 14 sweeps plus 12 handle pairs give 26 changes.
    std::vector<std::pair<std::string, std::function<void(LltAnalysisInputs&)>>> changes;
    for (const auto& w : sweeps) changes.emplace_back(w.name, w.change);
    // Two chord handles at once, each at either end of its drag (the axis, and 90 rows).
    const struct {
        const char* name;
        double LltAnalysisInputs::*chord;
    } handles[] = {{"B", &LltAnalysisInputs::chordB},
                   {"C", &LltAnalysisInputs::chordC},
                   {"D", &LltAnalysisInputs::chordD}};
    // The same 12 pairs as the twist table, over the chord drag's ends 0.0 and 2.4. Names look
    // like "B's chord at 0.0, C's at 2.4".
    for (size_t i = 0; i < 3; ++i) {
        for (size_t j = i + 1; j < 3; ++j) {
            for (double a : {0.0, 2.4}) {
                for (double b : {0.0, 2.4}) {
                    const auto first = handles[i].chord, second = handles[j].chord;
                    changes.emplace_back(std::string(handles[i].name) + "'s chord at " +
                                             luvo::FormatResult("%.1f", a) + ", " +
                                             handles[j].name + "'s at " +
                                             luvo::FormatResult("%.1f", b),
                                         [first, second, a, b](LltAnalysisInputs& in) {
                                             // Writes the two chords through member pointers, as
                                             // the twist table writes its angles.
                                             in.*first = a;
                                             in.*second = b;
                                         });
                }
            }
        }
    }
    // Each change gives two cases, chord and circulation, that share one solved LltSolver. That
    // makes 52 cases, and the 5 extended-lifting-line cases below bring the total to 57.
    std::vector<PlotCase> cases;
    for (const auto& [name, change] : changes) {
        LltAnalysisInputs in = llt_test::AnalysisWindowInputs();
        change(in);
        const std::shared_ptr<LltSolver> s = LltSolveAnalysis(in);
        cases.push_back({"llt chord, " + name, chordCanvas,
                         [s, in](luvo::PlotPainter& rec) {
                             // The chord plot takes the section values straight from the inputs,
                             // while the curve comes from the solver solved for those inputs.
                             PaintChordPlotWithHandles(
                                 rec, *s, LltChordPlotLayout::Analysis,
                                 LltSectionValues{in.span, in.s1, in.s2, in.s3, in.chordA,
                                                  in.chordB, in.chordC, in.chordD},
                                 std::nan(""), kLltChordTitle);
                         },
                         kLltChordTitle});
        cases.push_back({"llt circulation, " + name, circulationCanvas,
                         [s](luvo::PlotPainter& rec) {
                             PaintCirculationLiftPlot(rec, *s, kLltCirculationTitle);
                         },
                         kLltCirculationTitle});
    }
    // A second window, for the extended lifting line's circulation canvas size.
    auto* etl = new EtlAnalysisFrame(wxS("Probe"), wxDefaultPosition, wxSize(860, 680),
                                     wxDEFAULT_FRAME_STYLE);
    const wxSize etlCanvas = etl->circulationCanvas->GetClientSize();
    const struct {
        const char* name;
        void (*change)(EtlAnalysisInputs&);
    } etlSweeps[] = {
        {"defaults", [](EtlAnalysisInputs&) {}},
        {"negative lift", [](EtlAnalysisInputs& in) { in.angleA = -5; }},
        {"angle 0.001", [](EtlAnalysisInputs& in) { in.angleA = 0.001; }},
        {"swept -30 in sideslip",
         [](EtlAnalysisInputs& in) { in.sweep1 = in.sweep2 = in.sweep3 = -30, in.sideslip = 20; }},
        {"large span", [](EtlAnalysisInputs& in) { in.span = 120; }},
    };
    // Each extended sweep is solved once, with its circulation plot as one case.
    for (const auto& w : etlSweeps) {
        EtlAnalysisInputs in = etl_test::AnalysisWindowInputs();
        w.change(in);
        const auto s = std::shared_ptr<EtlSolver>(EtlSolveAnalysis(in));
        cases.push_back({std::string("etl circulation, ") + w.name, etlCanvas,
                         [s](luvo::PlotPainter& rec) {
                             EtlPaintCirculationLiftPlot(rec, *s, kEtlCirculationTitle);
                         },
                         kEtlCirculationTitle});
    }
    return cases;
}

TEST_F(PlotTextPixels, LiftingLineChordAndCirculationPlots) {
    ExpectTextsClear(LiftingLineChordAndCirculationPlotsCases());
}

// ---- the simple lifting line's design windows: circulation with its handles, results ----

using H = LltCirculationHandle;

// The design inputs after a drag of a circulation handle to the canvas's top, where the drag
// stops.
template <class Inputs>
void ApplyWrites(Inputs& in, const std::vector<LltWrite>& writes) {
    // Each write carries the field's text; the text is parsed as the field would read it, and the
    // matching input is set. Inputs other than the total lift and a1, a3 and a5 are left
    // unchanged.
    for (const LltWrite& w : writes) {
        const double v = luvo::ParseFieldNumber(w.text);
        if (w.input == LltInput::TotalLift) in.liftCoefficient = v;
        if (w.input == LltInput::A1) in.a1 = v;
        if (w.input == LltInput::A3) in.a3 = v;
        if (w.input == LltInput::A5) in.a5 = v;
    }
}
// The window keeps the scale of the press for the series a drag left (`heldScale`), so that the
// handle stays at the top where it was let go.
void ToTop(LltTwistDesignInputs& in, H handle, double& heldScale) {
    // The scale is read before the writes are applied, so it is the scale at the press. Reading it
    // after the writes would give the new series' scale and move the handle away from the top.
    heldScale = LltTwistDesignSeries(in).first;
    ApplyWrites(in, LltTwistDesignCirculationDrag(in, handle, kLltCirculationRows.top));
}
// The chord-design counterpart of the overload above, with the same order of reading the scale
// before applying the drag.
void ToTop(LltChordDesignInputs& in, H handle, double& heldScale) {
    heldScale = LltChordDesignSeries(in).first;
    ApplyWrites(in, LltChordDesignCirculationDrag(in, handle, kLltCirculationRows.top));
}

// Windows built only for their canvases' client sizes.
std::vector<PlotCase> LiftingLineDesignPlotsCases() {
    auto* twist = new LltTwistDesignFrame(wxS("Probe"), wxDefaultPosition, wxSize(775, 680),
                                          wxDEFAULT_FRAME_STYLE);
    auto* chord = new LltChordDesignFrame(wxS("Probe"), wxDefaultPosition, wxSize(845, 700),
                                          wxDEFAULT_FRAME_STYLE);
    // A reference to the shared title; it is put into the cases as the title the window writes.
    const luvo::PlotText& circulationTitle = kLltCirculationTitle;
    const struct {
        const char* name;
        void (*change)(LltTwistDesignInputs&, double& heldScale);
    } twistSweeps[] = {
        {"defaults", [](LltTwistDesignInputs&, double&) {}},
        {"negative lift", [](LltTwistDesignInputs& in, double&) { in.liftCoefficient = -0.5; }},
        {"large lift", [](LltTwistDesignInputs& in, double&) { in.liftCoefficient = 1.5; }},
        {"a1 mode with a3 and a5",
         [](LltTwistDesignInputs& in, double&) {
             // Mode 1 uses the three coefficients given here instead of the default mode's inputs.
             in.circulationMode = 1, in.a1 = 0.05, in.a3 = -0.02, in.a5 = 0.01;
         }},
        {"a1 mode, tiny",
         [](LltTwistDesignInputs& in, double&) { in.circulationMode = 1, in.a1 = 1e-5; }},
        {"large wing",
         [](LltTwistDesignInputs& in, double&) {
             in.span = 80, in.chordA = 12, in.chordB = 10, in.chordC = 8, in.chordD = 3;
         }},
        {"small wing",
         [](LltTwistDesignInputs& in, double&) {
             in.span = 0.5, in.chordA = 0.1, in.chordB = 0.08, in.chordC = 0.05, in.chordD = 0.02;
         }},
        {"growing chord",
         [](LltTwistDesignInputs& in, double&) {
             in.chordA = 0.5, in.chordB = 1.0, in.chordC = 2.0, in.chordD = 3.0;
         }},
        {"B's chord at 0", [](LltTwistDesignInputs& in, double&) { in.chordB = 0.0; }},
        {"B's chord at 3", [](LltTwistDesignInputs& in, double&) { in.chordB = 3.0; }},
        {"root handle at the top",
         [](LltTwistDesignInputs& in, double& held) { ToTop(in, H::Root, held); }},
        {"second handle at the top",
         [](LltTwistDesignInputs& in, double& held) { ToTop(in, H::Station41, held); }},
        {"third handle at the top",
         [](LltTwistDesignInputs& in, double& held) { ToTop(in, H::Station30, held); }},
    };
    std::vector<PlotCase> cases;
    // 13 sweeps, each giving one circulation case, one chord case and two twist cases: 52 cases.
    for (const auto& w : twistSweeps) {
        LltTwistDesignInputs in = llt_test::TwistDesignWindowInputs();
        // NaN means no drag was held; only the three "at the top" sweeps set it through ToTop.
        double held = std::nan("");
        w.change(in, held);
        const std::shared_ptr<LltSolver> s = LltRunTwistDesign(in);
        // Captured as a double because the painter takes the mode as a double.
        const double mode = in.circulationMode;
        cases.push_back({std::string("twist design circulation, ") + w.name,
                         twist->circulationCanvas->GetClientSize(),
                         [s, mode, held](luvo::PlotPainter& rec) {
                             PaintCirculationPlotWithHandles(rec, *s, mode, held,
                                                             kLltCirculationTitle);
                         },
                         circulationTitle});
        cases.push_back(
            {std::string("twist design chord, ") + w.name, twist->chordCanvas->GetClientSize(),
             [s, in](luvo::PlotPainter& rec) {
                 PaintChordPlotWithHandles(rec, *s, LltChordPlotLayout::TwistDesign,
                                           LltSectionValues{in.span, in.s1, in.s2, in.s3, in.chordA,
                                                            in.chordB, in.chordC, in.chordD},
                                           std::nan(""), kLltChordTitle);
             },
             kLltChordTitle});
        // Scaling 0 is the plot to scale; 1 gets the suffix "not to scale".
        for (int scaling : {0, 1}) {
            cases.push_back({std::string("twist design twist, ") + w.name +
                                 (scaling == 0 ? "" : ", not to scale"),
                             twist->twistCanvas->GetClientSize(),
                             [s, scaling](luvo::PlotPainter& rec) {
                                 PaintTwistResultPlot(rec, *s, scaling, kLltTwistDesignTwistTitle);
                             },
                             kLltTwistDesignTwistTitle});
        }
    }
    const struct {
        const char* name;
        void (*change)(LltChordDesignInputs&, double& heldScale);
    } chordSweeps[] = {
        {"defaults", [](LltChordDesignInputs&, double&) {}},
        {"negative lift", [](LltChordDesignInputs& in, double&) { in.liftCoefficient = -0.5; }},
        {"large lift", [](LltChordDesignInputs& in, double&) { in.liftCoefficient = 1.2; }},
        {"a1 mode",
         [](LltChordDesignInputs& in, double&) { in.circulationMode = 1, in.a1 = 0.05; }},
        {"twist up",
         [](LltChordDesignInputs& in, double&) { in.angleB = 1, in.angleC = 2, in.angleD = 3; }},
        {"small span", [](LltChordDesignInputs& in, double&) { in.span = 1; }},
        {"large span", [](LltChordDesignInputs& in, double&) { in.span = 120; }},
        {"root handle at the top",
         [](LltChordDesignInputs& in, double& held) { ToTop(in, H::Root, held); }},
        {"second handle at the top",
         [](LltChordDesignInputs& in, double& held) { ToTop(in, H::Station41, held); }},
        {"third handle at the top",
         [](LltChordDesignInputs& in, double& held) { ToTop(in, H::Station30, held); }},
    };
    // 10 sweeps, each giving circulation, twist and two chord cases: 40 cases.
    for (const auto& w : chordSweeps) {
        LltChordDesignInputs in = llt_test::ChordDesignWindowInputs();
        double held = std::nan("");
        w.change(in, held);
        // The design's result carries both the solver record and the root angle it found; both are
        // used below.
        const LltChordDesignResult r = LltRunChordDesign(in);
        const std::shared_ptr<LltSolver> s = r.record;
        const double mode = in.circulationMode;
        cases.push_back({std::string("chord design circulation, ") + w.name,
                         chord->circulationCanvas->GetClientSize(),
                         [s, mode, held](luvo::PlotPainter& rec) {
                             PaintCirculationPlotWithHandles(rec, *s, mode, held,
                                                             kLltCirculationTitle);
                         },
                         circulationTitle});
        // The twist plot with its handles about the root angle the design found.
        const double root = r.rootAngle;
        cases.push_back(
            {std::string("chord design twist, ") + w.name, chord->twistCanvas->GetClientSize(),
             [s, root, in](luvo::PlotPainter& rec) {
                 // The step is worked out inside the paint from the captured inputs, with NaN in
                 // the first argument.
                 const double step =
                     LltTwistPlotStep(std::nan(""), in.angleB, in.angleC, in.angleD);
                 PaintTwistPlotWithHandles(rec, *s,
                                           LltSectionValues{in.span, in.s1, in.s2, in.s3, root,
                                                            in.angleB, in.angleC, in.angleD},
                                           kLltChordDesignTwistTitle, step, root);
             },
             kLltChordDesignTwistTitle});
        // Whether the design found a wing goes with the chord result plot, captured once per
        // sweep.
        const bool wing = r.WingFound();
        for (double scaling : {0.0, 1.0}) {
            cases.push_back({std::string("chord design chord, ") + w.name +
                                 (scaling == 0.0 ? "" : ", not to scale"),
                             chord->chordCanvas->GetClientSize(),
                             [s, scaling, wing](luvo::PlotPainter& rec) {
                                 PaintChordResultPlot(rec, *s, scaling, wing,
                                                      kLltChordDesignChordTitle);
                             },
                             kLltChordDesignChordTitle});
        }
    }
    // A series fitted through one handle far above the plot, drawn at the scale held from before
    // the drag: the curve and the handles stay under the title.
    for (H held : {H::Root, H::Station41, H::Station30}) {
        // Station indices 51, 41 and 30 of seriesGamma belong to the handles Root, Station41 and
        // Station30. The first fit goes through 0.05, 0.04 and 0.03. The copy is fitted again with
        // the held handle at 0.5, ten times the root's value, and the other two at their fitted
        // values.
        cases.push_back({"chord design circulation, handle " +
                             std::to_string(static_cast<int>(held)) + " held far above",
                         chord->circulationCanvas->GetClientSize(),
                         [held](luvo::PlotPainter& p) {
                             LltSolver s;
                             s.SetStations(15);
                             // seriesGamma entries 0 to 51 are cleared before the first fit, so
                             // the fit starts from the same values at every paint.
                             for (int i = 0; i <= 51; ++i) s.seriesGamma[i] = 0.0;
                             s.FitFourierCoefficients(0.05, 0.04, 0.03, 1.0);
                             // The scale before the drag; it is passed to the painter in place of
                             // the refitted series' own scale.
                             const double scale = s.a1;
                             LltSolver dragged = s;
                             dragged.FitFourierCoefficients(
                                 held == H::Root ? 0.5 : s.seriesGamma[51],
                                 held == H::Station41 ? 0.5 : s.seriesGamma[41],
                                 held == H::Station30 ? 0.5 : s.seriesGamma[30], 1.0);
                             PaintCirculationPlotWithHandles(p, dragged, 1.0, scale,
                                                             kLltCirculationTitle);
                         },
                         circulationTitle});
    }
    return cases;
}

TEST_F(PlotTextPixels, LiftingLineDesignPlots) { ExpectTextsClear(LiftingLineDesignPlotsCases()); }

// ---- both lifting lines' results windows: circulation and lift ----

std::vector<PlotCase> LiftingLineResultsPlotsCases() {
    // The results window's canvas (330 x 205 inside a sunken border) and its title.
    const wxSize canvas(326, 201);
    // Both results windows draw under the same title, on the same 326 x 201 canvas.
    const luvo::PlotText& title = luvo::WingResultsFrame::kPlotTitle;
    std::vector<PlotCase> cases;
    // Two angles for each lifting line give 4 cases, named for example "llt results, at -5
    // degrees".
    for (double angle : {10.0, -5.0}) {
        LltAnalysisInputs in = llt_test::AnalysisWindowInputs();
        in.angleA = angle;
        const std::shared_ptr<LltSolver> s = LltSolveAnalysis(in);
        const std::string name = "at " + luvo::FormatResult("%.0f", angle) + " degrees";
        cases.push_back({"llt results, " + name, canvas,
                         [s, title](luvo::PlotPainter& rec) {
                             PaintResultsCirculationLiftPlot(rec, *s, title);
                         },
                         title});
        EtlAnalysisInputs etl = etl_test::AnalysisWindowInputs();
        etl.angleA = angle;
        const auto e = std::shared_ptr<EtlSolver>(EtlSolveAnalysis(etl));
        cases.push_back({"etl results, " + name, canvas,
                         [e, title](luvo::PlotPainter& rec) {
                             EtlPaintResultsCirculationLiftPlot(rec, *e, title);
                         },
                         title});
    }
    // The shipped wing files, solved as their wing-file windows solve them.
    const std::string samples = LUVO_SAMPLES_DIR;
    // A sample is added only when its header reads and it solves; a failure is reported by the
    // count check at the end instead of stopping the test.
    if (const auto header = ReadLltGridHeader(samples + "/grid.fdt")) {
        if (const std::shared_ptr<LltSolver> s = SolveLltGridFile(samples + "/grid.fdt", *header)) {
            cases.push_back({"llt results, sample grid.fdt", canvas,
                             [s, title](luvo::PlotPainter& rec) {
                                 PaintResultsCirculationLiftPlot(rec, *s, title);
                             },
                             title});
        }
    }
    if (const auto header = ReadEtlGridHeader(samples + "/grid.fde")) {
        if (const std::shared_ptr<EtlSolver> e =
                EtlSolveGridFile(samples + "/grid.fde", *header, 0.0)) {
            cases.push_back({"etl results, sample grid.fde", canvas,
                             [e, title](luvo::PlotPainter& rec) {
                                 EtlPaintResultsCirculationLiftPlot(rec, *e, title);
                             },
                             title});
        }
    }
    // 4 computed cases plus the 2 samples; a missing sample lowers the count to 5 or 4.
    EXPECT_EQ(cases.size(), 6u) << "a shipped wing file was not solved";
    return cases;
}

TEST_F(PlotTextPixels, LiftingLineResultsPlots) {
    ExpectTextsClear(LiftingLineResultsPlotsCases());
}

// ---- the extended lifting line's plan form ----

std::vector<PlotCase> ExtendedLiftingLinePlanformCases() {
    // The window is built only for its chord canvas's client size.
    auto* etl = new EtlAnalysisFrame(wxS("Probe"), wxDefaultPosition, wxSize(860, 680),
                                     wxDEFAULT_FRAME_STYLE);
    const wxSize canvas = etl->chordCanvas->GetClientSize();
    // 14 sweeps over sweep angles, sideslip, chords and span.
    const struct {
        const char* name;
        void (*change)(EtlAnalysisInputs&);
    } sweeps[] = {
        {"defaults", [](EtlAnalysisInputs&) {}},
        {"swept 30", [](EtlAnalysisInputs& in) { in.sweep1 = in.sweep2 = in.sweep3 = 30; }},
        {"swept 45", [](EtlAnalysisInputs& in) { in.sweep1 = in.sweep2 = in.sweep3 = 45; }},
        {"swept -30", [](EtlAnalysisInputs& in) { in.sweep1 = in.sweep2 = in.sweep3 = -30; }},
        {"swept -45", [](EtlAnalysisInputs& in) { in.sweep1 = in.sweep2 = in.sweep3 = -45; }},
        {"swept -45, tapered",
         [](EtlAnalysisInputs& in) {
             in.sweep1 = in.sweep2 = in.sweep3 = -45;
             in.chordB = 1.5, in.chordC = 1.0, in.chordD = 0.5;
         }},
        {"mixed sweeps", [](EtlAnalysisInputs& in) { in.sweep1 = -20, in.sweep3 = 40; }},
        {"sideslip", [](EtlAnalysisInputs& in) { in.sideslip = 20; }},
        {"swept 45 in sideslip 10, B's chord 4",
         [](EtlAnalysisInputs& in) {
             in.sweep1 = in.sweep2 = in.sweep3 = 45, in.sideslip = 10, in.chordB = 4;
         }},
        {"swept -45 in sideslip -10",
         [](EtlAnalysisInputs& in) { in.sweep1 = in.sweep2 = in.sweep3 = -45, in.sideslip = -10; }},
        {"B's chord at 0", [](EtlAnalysisInputs& in) { in.chordB = 0; }},
        {"short root chord, long span",
         [](EtlAnalysisInputs& in) {
             in.sideslip = -30;
             in.chordA = 0.5;
             in.span = 40;
         }},
        {"tiny chords", [](EtlAnalysisInputs& in) { in.chordB = in.chordC = in.chordD = 0.01; }},
        {"huge span", [](EtlAnalysisInputs& in) { in.span = 999; }},
    };
    // Each chord handle at both ends of its drag: the rows where its marks stay.
    struct End {
        const char* name;
        int handle;
        double row;
    };
    // Handle 0 is B, 1 is C, 2 is D; rows -53 and 113 are the ends of each handle's drag on the
    // canvas.
    const End ends[] = {{"B at the top", 0, -53}, {"B at the bottom", 0, 113},
                        {"C at the top", 1, -53}, {"C at the bottom", 1, 113},
                        {"D at the top", 2, -53}, {"D at the bottom", 2, 113}};
    std::vector<std::pair<std::string, EtlAnalysisInputs>> wings;
    for (const auto& w : sweeps) {
        EtlAnalysisInputs in = etl_test::AnalysisWindowInputs();
        w.change(in);
        wings.emplace_back(w.name, in);
    }
    for (const End& e : ends) {
        EtlAnalysisInputs in = etl_test::AnalysisWindowInputs();
        // The chordwise factor of the defaults turns the row into chords the same way the window
        // turns a drag into chords.
        const double chordwise = EtlPlanformChordwiseFactor(in);
        const double chord = EtlChordsForRow(in, luvo::DragHandle(e.handle), e.row,
                                             chordwise)[static_cast<size_t>(e.handle)];
        (e.handle == 0 ? in.chordB : e.handle == 1 ? in.chordC : in.chordD) = std::max(0.0, chord);
        wings.emplace_back(e.name, in);
    }
    // 14 sweeps and 6 drag ends give 20 cases.
    std::vector<PlotCase> cases;
    for (const auto& [name, in] : wings) {
        cases.push_back({name, canvas,
                         [in = in](luvo::PlotPainter& rec) {
                             const auto s = EtlSolveAnalysis(in);
                             EtlPaintPlanformWithHandles(rec, *s, in, kEtlChordTitle,
                                                         EtlPlanformChordwiseFactor(in));
                         },
                         kEtlChordTitle});
    }
    return cases;
}

TEST_F(PlotTextPixels, ExtendedLiftingLinePlanform) {
    ExpectTextsClear(ExtendedLiftingLinePlanformCases());
}

// ---- the vortex lattice's results ----

std::shared_ptr<VlmResults> VlmSolved(const VlmInteractiveInputs& in) {
    // Builds the lattice from the window's inputs and copies its results into a shared_ptr for the
    // cases. A failed solve is reported but still returns its results, so the test goes on.
    const VlmRunValues v = VlmInteractiveRunValues(in);
    auto s = vlm_test::BuildInteractive(v);
    EXPECT_EQ(s->Solve(), VlmRunError::kNone);
    return std::make_shared<VlmResults>(s->results);
}

std::vector<PlotCase> VortexLatticeResultsCases() {
    // `cp` chooses whether the wing also gets the two pressure cases.
    struct Wing {
        const char* name;
        VlmInteractiveInputs in;
        bool cp = true;  // with the pressure plots
    };
    std::vector<Wing> wings;
    wings.push_back({"defaults", vlm_test::DefaultInputs()});
    VlmInteractiveInputs fine = vlm_test::DefaultInputs();
    // A fine lattice of 60 chordwise and 30 spanwise panels per half.
    fine.chordwiseCount = 60;
    fine.spanwiseCountPerHalf = 30;
    wings.push_back({"60 x 30", fine});
    VlmInteractiveInputs coarse = vlm_test::DefaultInputs();
    coarse.chordwiseCount = 2;
    coarse.spanwiseCountPerHalf = 2;
    coarse.alpha = 8;
    wings.push_back({"2 x 2 at 8 degrees", coarse});
    VlmInteractiveInputs negative = vlm_test::DefaultInputs();
    negative.alpha = -10;
    wings.push_back({"alpha -10", negative});
    // Tiny loads, none at all, and large ones (whose pressure plot waits for the placer: both
    // sides' curves end beside the trailing edge's "1", closer than its halo).
    const struct {
        const char* name;
        double alpha;
        bool cp;
    } loads[] = {{"alpha 0.001", 0.001, true}, {"alpha 0", 0.0, true}, {"alpha 12", 12.0, false}};
    for (const auto& l : loads) {
        VlmInteractiveInputs in = vlm_test::DefaultInputs();
        in.alpha = l.alpha;
        wings.push_back({l.name, in, l.cp});
    }
    VlmInteractiveInputs forward = vlm_test::DefaultInputs();
    forward.sweep = -30;
    forward.alpha = 5;
    forward.beta = 10;
    wings.push_back({"forward sweep in sideslip", forward});
    struct Solved {
        std::string name;
        std::shared_ptr<VlmResults> r;
        bool cp;
    };
    std::vector<Solved> solved;
    // Each wing is solved once, and the results are shared by its span and pressure cases.
    for (const Wing& w : wings) solved.push_back({w.name, VlmSolved(w.in), w.cp});
    // The shipped grid file at the grid-file window's defaults (alpha 2.5, 21 coefficients, a
    // flat wake).
    const auto grid = ReadVlmGridFile(std::string(LUVO_SAMPLES_DIR) + "/grid.fdw");
    EXPECT_TRUE(grid.has_value()) << "grid.fdw";
    // The sample is added only when it was read; a failed read is already reported above.
    if (grid) {
        VlmGridRunInputs in;
        in.alpha = 2.5;
        in.birnbaumCount = 21;
        auto s = vlm_test::BuildGrid(VlmGridRunValues(in, *grid), *grid);
        EXPECT_EQ(s->Solve(), VlmRunError::kNone);
        solved.push_back({"sample grid.fdw", std::make_shared<VlmResults>(s->results), true});
    }
    std::vector<PlotCase> cases;
    for (const Solved& w : solved) {
        const auto r = w.r;
        // Result plots draw their own texts, so their titles are left empty.
        cases.push_back({std::string(w.name) + ", span",
                         kResultCanvas,
                         [r](luvo::PlotPainter& rec) { DrawVlmSpanLoad(rec, *r); },
                         {}});
        // Wings without pressure plots skip both loop passes. The other wings get an unscaled and
        // a scaled case, giving 9 span cases and 16 pressure cases.
        for (bool scaled : {false, true}) {
            if (!w.cp) continue;
            cases.push_back(
                {std::string(w.name) + (scaled ? ", cp scaled" : ", cp"),
                 kResultCanvas,
                 [r, scaled](luvo::PlotPainter& rec) { DrawVlmPressure(rec, *r, scaled); },
                 {}});
        }
    }
    return cases;
}

TEST_F(PlotTextPixels, VortexLatticeResults) { ExpectTextsClear(VortexLatticeResultsCases()); }

// ---- the panel method's results ----

Panel3dRun PanelRun(const Panel3dGeometryInputs& wing, int n, int m, double alpha) {
    // The first value is the angle of attack; the other ten are the same in every panel case of
    // this file.
    const Panel3dFlowInputs flow = {alpha, -4.0, 2.0, 4, 100, 17.08, 30, 90, 5, 200, 0.95};
    Panel3dInteractiveRunSettings s;
    s.flow = MakePanel3dFlowState(0, flow);
    s.wing = wing;
    s.chordPanels = n;
    s.spanPanels = m;
    s.clustering = 4;
    Panel3dRun run;
    // The run owns the evaluator; the solver gets a raw pointer to it, so it stays alive as long
    // as the run.
    run.evaluator = std::make_shared<Panel3dPolarEvaluator>();
    const Panel3dRunOutcome out = RunPanel3dInteractive(s, run.evaluator.get(), nullptr);
    // A failed run is reported and still returned; its null model or record makes the case builder
    // below skip it.
    EXPECT_EQ(out.error, Panel3dRunError::kNone);
    run.model = out.model;
    run.record = out.evaluation;
    return run;
}

std::vector<PlotCase> PanelMethodResultsCases() {
    struct Wing {
        const char* name;
        Panel3dGeometryInputs wing;
        int n, m;
        double alpha;
    };
    std::vector<Wing> wings;
    // Eight wings: defaults, three with flaps, a coarse one and three angles.
    wings.push_back({"defaults", panel3d_test::DefaultGeometry(), 12, 8, 2.5});
    Panel3dGeometryInputs flaps = panel3d_test::DefaultGeometry();
    flaps.flapActive = true;
    flaps.leftDeflection = flaps.rightDeflection = 20;
    wings.push_back({"flaps 20", flaps, 12, 8, 2.5});
    wings.push_back({"flaps 20, 30 x 15", flaps, 30, 15, 2.5});
    // The earlier entries are copies, so changing the shared `flaps` here leaves the two +20 wings
    // as they were.
    flaps.leftDeflection = flaps.rightDeflection = -20;
    wings.push_back({"flaps -20 at 8 degrees", flaps, 12, 8, 8.0});
    wings.push_back({"coarse", panel3d_test::DefaultGeometry(), 4, 3, 4.0});
    // Tiny loads and large ones.
    wings.push_back({"alpha 0.001", panel3d_test::DefaultGeometry(), 12, 8, 0.001});
    wings.push_back({"alpha -8", panel3d_test::DefaultGeometry(), 12, 8, -8.0});
    wings.push_back({"alpha 15", panel3d_test::DefaultGeometry(), 12, 8, 15.0});
    std::vector<std::pair<std::string, Panel3dRun>> runs;
    for (const Wing& w : wings) runs.push_back({w.name, PanelRun(w.wing, w.n, w.m, w.alpha)});
    {
        // The shipped grid file at the method window's defaults, a flat wake.
        ScopedWorkDir work;
        Panel3dGridRunSettings s;
        s.flow = MakePanel3dFlowState(0, {2.5, -4.0, 2.0, 4, 100, 17.08, 30, 90, 5, 200, 0.95});
        s.gridFileName = std::string(LUVO_SAMPLES_DIR) + "/grid.fdp";
        s.result3dFileName = "3D.dat";
        s.resultCpFileName = "cp-x.dat";
        s.resultCaFileName = "ca-y.dat";
        Panel3dRun run;
        run.evaluator = std::make_shared<Panel3dPolarEvaluator>();
        const Panel3dRunOutcome out = RunPanel3dGridFile(s, run.evaluator.get(), nullptr);
        EXPECT_EQ(out.error, Panel3dRunError::kNone) << out.readError;
        run.model = out.model;
        run.record = out.evaluation;
        runs.push_back({"sample grid.fdp", run});
    }
    std::vector<PlotCase> cases;
    for (const auto& [name, run] : runs) {
        // Runs without a model or an evaluation give no cases.
        if (!run.model || !run.record) continue;
        // The span series is built once per run and copied into each of the three span callbacks.
        const Panel3dSpanSeries span = Panel3dSpanSeriesOf(run);
        cases.push_back({name + ", span",
                         kResultCanvas,
                         [span](luvo::PlotPainter& rec) { DrawPanel3dSpanLoad(rec, span); },
                         {}});
        cases.push_back({name + ", span drag",
                         kResultCanvas,
                         [span](luvo::PlotPainter& rec) { DrawPanel3dSpanDrag(rec, span); },
                         {}});
        // XFOIL's friction drag as its results window shows it: about that of the plate.
        Panel3dSpanSeries xfoil = span;
        // The run's own XFOIL column is replaced by 1.1 times the plate friction at each station,
        // so a cf of 0.004 becomes 0.0044.
        xfoil.cdfXfoil.clear();
        for (double cf : span.cfEp) xfoil.cdfXfoil.push_back(1.1 * cf);
        cases.push_back({name + ", XFOIL span drag",
                         kResultCanvas,
                         [xfoil](luvo::PlotPainter& rec) { DrawPanel3dSpanDrag(rec, xfoil); },
                         {}});
        // Each run gives 5 cases: span load, span drag, XFOIL span drag, and pressure unscaled and
        // scaled.
        for (bool scaled : {false, true}) {
            const std::shared_ptr<Panel3dModel> model = run.model;
            cases.push_back({name + (scaled ? ", cp scaled" : ", cp"),
                             kResultCanvas,
                             [model, scaled](luvo::PlotPainter& rec) {
                                 DrawPanel3dPressure(rec, *model, scaled);
                             },
                             {}});
        }
    }
    return cases;
}

TEST_F(PlotTextPixels, PanelMethodResults) { ExpectTextsClear(PanelMethodResultsCases()); }

// The span drag plot of "XFOIL Ergebnisse" after a run of the installed XFOIL on the panel
// method window's defaults: the XFOIL curve keeps off the axis labels.
TEST_F(PlotTextPixels, XfoilSpanDragAfterARun) {
    // The test needs a real XFOIL binary, so it is skipped where none is installed.
    if (!std::filesystem::exists("/usr/bin/xfoil")) GTEST_SKIP() << "no XFOIL installed";
    // XFOIL's input, batch and output files are written into this scoped work dir.
    ScopedWorkDir work;
    Panel3dRun run = PanelRun(panel3d_test::DefaultGeometry(), 12, 8, 2.5);
    ASSERT_TRUE(run.record);
    Panel3dXfoilNames names;
    names.program = "/usr/bin/xfoil";
    // An empty string means the record passes XFOIL's input checks.
    ASSERT_EQ(CheckXfoilInput(names, *run.record), "");
    // An empty list means every XFOIL input file was written.
    ASSERT_TRUE(WriteXfoilFiles(names, *run.record).empty());
    // Runs the written batch file under a virtual X server, with all output going to xfoil.out;
    // any non-zero exit fails the test.
    ASSERT_EQ(std::system("xvfb-run -a sh batch.bat > xfoil.out 2>&1"), 0);
    // The results are read into a copy of the record, and the run is then pointed at that copy, so
    // the span series includes XFOIL's drag.
    auto reading = std::make_shared<Panel3dEvaluationRecord>(*run.record);
    const Panel3dXfoilResults r = ReadXfoilResults(names, *reading);
    ASSERT_FALSE(r.failed);
    run.record = reading;
    const Panel3dSpanSeries span = Panel3dSpanSeriesOf(run);
    ASSERT_FALSE(span.cdfXfoil.empty());
    ExpectTextsClear({{"XFOIL span drag",
                       kResultCanvas,
                       [span](luvo::PlotPainter& rec) { DrawPanel3dSpanDrag(rec, span); },
                       {}}});
}

// The lift polar of the panel method window's defaults, and the same wing with flaps, drawn in
// every polar plot, with XFOIL's friction drag taken as 1.1 times the plate's.
std::vector<PlotCase> PanelMethodPolarsCases() {
    std::vector<PlotCase> cases;
    Panel3dGeometryInputs flaps = panel3d_test::DefaultGeometry();
    flaps.flapActive = true;
    flaps.leftDeflection = flaps.rightDeflection = 20;
    // Two wings, the defaults and flaps at 20 degrees, each giving a lift curve and two drag
    // polars: 6 cases.
    for (const auto& [name, wing] : {std::pair<std::string, Panel3dGeometryInputs>{
                                         "defaults", panel3d_test::DefaultGeometry()},
                                     {"flaps 20", flaps}}) {
        const Panel3dFlowInputs flow = {2.5, -4.0, 2.0, 4, 100, 17.08, 30, 90, 5, 200, 0.95};
        Panel3dInteractiveRunSettings settings;
        settings.flow = MakePanel3dFlowState(1, flow);
        settings.wing = wing;
        settings.chordPanels = 12;
        settings.spanPanels = 8;
        settings.clustering = 4;
        Panel3dRun run;
        run.evaluator = std::make_shared<Panel3dPolarEvaluator>();
        const Panel3dRunOutcome out = RunPanel3dInteractive(settings, run.evaluator.get(), nullptr);
        EXPECT_EQ(out.error, Panel3dRunError::kNone);
        // A failed run is reported and gives no cases.
        if (out.error != Panel3dRunError::kNone) continue;
        run.model = out.model;
        run.record = out.evaluation;
        Panel3dPolarSeries s = Panel3dPolarSeriesOf(run);
        // The XFOIL drag column is replaced by 1.1 times the plate's drag, point by point.
        s.cwrXfoil.clear();
        for (double cw : s.cwrEp) s.cwrXfoil.push_back(1.1 * cw);
        cases.push_back({name + ", lift curve",
                         kResultCanvas,
                         [s](luvo::PlotPainter& rec) { DrawPanel3dLiftAlpha(rec, s); },
                         {}});
        for (bool xfoil : {false, true}) {
            cases.push_back(
                {name + (xfoil ? ", drag polar with XFOIL" : ", drag polar"),
                 kResultCanvas,
                 [s, xfoil](luvo::PlotPainter& rec) { DrawPanel3dDragPolar(rec, s, xfoil); },
                 {}});
        }
    }
    return cases;
}

TEST_F(PlotTextPixels, PanelMethodPolars) { ExpectTextsClear(PanelMethodPolarsCases()); }

// The speed, power and thrust polars of usual, large (900 m/s) and small values.
std::vector<PlotCase> PanelMethodSpeedPolarsCases() {
    // Hand-made series at three sizes: vertical speed, power and thrust at their largest point.
    const struct {
        const char* name;
        double vv, power, thrust;
    } values[] = {
        {"usual", -19.48, 2546.0, 38.2},
        {"900 m/s", -512.37, 15441408.0, 17157.0},
        {"small values", -0.0123, 0.00154, 0.00404},
    };
    std::vector<std::pair<std::string, Panel3dPolarSeries>> series;
    for (const auto& v : values) {
        Panel3dPolarSeries s;
        // Every entry of `speed` gets the same three points at 30, 60 and 90 m/s, with the other
        // values at fixed fractions of the largest. For "usual", vv becomes -7.792, -13.636 and
        // -19.48.
        for (auto& k : s.speed) {
            k.vh = {30, 60, 90};
            k.vv = {0.4 * v.vv, 0.7 * v.vv, v.vv};
            k.power = {0.3 * v.power, 0.6 * v.power, v.power};
            k.thrust = {0.5 * v.thrust, 0.8 * v.thrust, v.thrust};
        }
        series.push_back({v.name, s});
    }
    // Speed polars of the panel method window's defaults solved at wing loadings from a few
    // N/m^2 to 20000 N/m^2 (its power in megawatts) and at 30 to 300 m/s.
    const struct {
        const char* name;
        double loading, vMin, vMax;
    } runs[] = {{"defaults, run at 200 N/m2", 200, 30, 90},
                {"run at 20000 N/m2", 20000, 30, 90},
                {"run at 2 N/m2", 2, 30, 90},
                {"run at 20000 N/m2, 30 to 300 m/s", 20000, 30, 300}};
    // Each run changes only wing loading and speed range; the rest of the flow inputs stay as in
    // the other panel cases.
    for (const auto& r : runs) {
        Panel3dFlowInputs flow = {2.5, -4.0, 2.0, 4, 100, 17.08, 30, 90, 5, 200, 0.95};
        flow[kPanel3dWingLoading] = r.loading;
        flow[kPanel3dSpeedMin] = r.vMin;
        flow[kPanel3dSpeedMax] = r.vMax;
        Panel3dInteractiveRunSettings settings;
        settings.flow = MakePanel3dFlowState(2, flow);
        settings.wing = panel3d_test::DefaultGeometry();
        settings.chordPanels = 12;
        settings.spanPanels = 8;
        settings.clustering = 4;
        Panel3dRun run;
        run.evaluator = std::make_shared<Panel3dPolarEvaluator>();
        const Panel3dRunOutcome out = RunPanel3dInteractive(settings, run.evaluator.get(), nullptr);
        EXPECT_EQ(out.error, Panel3dRunError::kNone) << r.name;
        if (out.error != Panel3dRunError::kNone) continue;
        run.model = out.model;
        run.record = out.evaluation;
        Panel3dPolarSeries s = Panel3dPolarSeriesOf(run);
        // XFOIL's as 1.1 times the plate's, as its results window shows it.
        s.speed[3] = s.speed[0];
        for (double& p : s.speed[3].power) p *= 1.1;
        for (double& t : s.speed[3].thrust) t *= 1.1;
        series.push_back({r.name, s});
    }
    std::vector<PlotCase> cases;
    // Three hand-made and four solved series, each giving 6 cases (speed, power and thrust, each
    // without and with XFOIL): 42 cases.
    for (const auto& entry : series) {
        const std::string& name = entry.first;
        // A copy, so that each callback captures its own series by value.
        const Panel3dPolarSeries s = entry.second;
        for (bool xfoil : {false, true}) {
            const std::string with = xfoil ? " with XFOIL" : "";
            cases.push_back(
                {name + ", speed polar" + with,
                 kResultCanvas,
                 [s, xfoil](luvo::PlotPainter& rec) { DrawPanel3dSpeedPolar(rec, s, xfoil); },
                 {}});
            for (bool thrust : {false, true}) {
                cases.push_back({name + (thrust ? ", thrust polar" : ", power polar") + with,
                                 kResultCanvas,
                                 [s, thrust, xfoil](luvo::PlotPainter& rec) {
                                     DrawPanel3dPowerPolar(rec, s, thrust, xfoil);
                                 },
                                 {}});
            }
        }
    }
    return cases;
}

TEST_F(PlotTextPixels, PanelMethodSpeedPolars) { ExpectTextsClear(PanelMethodSpeedPolarsCases()); }

// ---- the 3D methods' geometry, flap and discretisation windows, the k-factor warning ----

// The canvases with a sunken border lose 2 pixels on every side.
wxSize Sunken(int width, int height) { return wxSize(width - 4, height - 4); }

std::vector<PlotCase> WingPreviewsCases() {
    // 15 changes of the preview inputs, each drawn in four views: 60 cases.
    const struct {
        const char* name;
        void (*change)(luvo::WingPreviewInputs&);
    } sweeps[] = {
        {"defaults", [](luvo::WingPreviewInputs&) {}},
        {"swept forward", [](luvo::WingPreviewInputs& in) { in.sweep = -45; }},
        {"swept forward 60", [](luvo::WingPreviewInputs& in) { in.sweep = -60; }},
        {"swept forward 10, dihedral 10",
         [](luvo::WingPreviewInputs& in) { in.sweep = -10, in.dihedral = 10; }},
        {"swept forward 2, dihedral 2",
         [](luvo::WingPreviewInputs& in) { in.sweep = -2, in.dihedral = 2; }},
        {"swept back 60", [](luvo::WingPreviewInputs& in) { in.sweep = 60; }},
        {"anhedral", [](luvo::WingPreviewInputs& in) { in.dihedral = -15; }},
        {"large dihedral", [](luvo::WingPreviewInputs& in) { in.dihedral = 30; }},
        {"incidences up",
         [](luvo::WingPreviewInputs& in) { in.rootIncidence = 10, in.tipIncidence = 8; }},
        {"incidences down, negative angles",
         [](luvo::WingPreviewInputs& in) {
             in.rootIncidence = -10, in.tipIncidence = -8, in.alpha = -10, in.beta = -20;
         }},
        {"thick, strongly cambered",
         [](luvo::WingPreviewInputs& in) {
             in.rootThickness = in.tipThickness = 20;
             in.rootCamber = in.tipCamber = 10;
             in.rootCamberPosition = 10, in.tipCamberPosition = 90;
         }},
        {"negative camber",
         [](luvo::WingPreviewInputs& in) { in.rootCamber = in.tipCamber = -6, in.alpha = 10; }},
        {"tapered to a point, long",
         [](luvo::WingPreviewInputs& in) { in.span = 40, in.tipChord = 0.05; }},
        {"short, growing chord",
         [](luvo::WingPreviewInputs& in) { in.span = 0.5, in.rootChord = 0.2, in.tipChord = 0.4; }},
        {"flaps",
         [](luvo::WingPreviewInputs& in) {
             in.flapShown = true, in.flapInner = 20, in.flapOuter = 80, in.hingePosition = 70;
         }},
    };
    std::vector<PlotCase> cases;
    for (const auto& w : sweeps) {
        // Each case starts from the default-constructed inputs.
        luvo::WingPreviewInputs in;
        w.change(in);
        cases.push_back({std::string("top view, ") + w.name,
                         Sunken(330, 269),
                         [in](luvo::PlotPainter& rec) { luvo::PaintPlanformView(rec, in); },
                         {}});
        cases.push_back({std::string("front view, ") + w.name,
                         Sunken(330, 150),
                         [in](luvo::PlotPainter& rec) { luvo::PaintFrontView(rec, in, false, 0); },
                         {}});
        cases.push_back({std::string("root section, ") + w.name,
                         Sunken(160, 115),
                         [in](luvo::PlotPainter& rec) {
                             // The root section drawn with the root's thickness, camber, camber
                             // position and incidence at the wing's angle of attack.
                             luvo::PaintProfileView(
                                 rec, "Profil Fl\xc3\xbcgelwurzel", in.rootThickness, in.rootCamber,
                                 in.rootCamberPosition, in.rootIncidence, in.alpha);
                         },
                         {}});
        cases.push_back({std::string("tip section, ") + w.name,
                         Sunken(160, 115),
                         [in](luvo::PlotPainter& rec) {
                             luvo::PaintProfileView(rec, "Profil Randbogen", in.tipThickness,
                                                    in.tipCamber, in.tipCamberPosition,
                                                    in.tipIncidence, in.alpha);
                         },
                         {}});
    }
    return cases;
}

TEST_F(PlotTextPixels, WingPreviews) { ExpectTextsClear(WingPreviewsCases()); }

std::vector<PlotCase> FlapSectionsSpacingSketchAndWarningCases() {
    std::vector<PlotCase> cases;
    Panel3dGeometryInputs flaps = panel3d_test::DefaultGeometry();
    flaps.flapActive = true;
    flaps.leftDeflection = flaps.rightDeflection = 20;
    Panel3dGeometryInputs up = flaps;
    up.leftDeflection = -20, up.rightDeflection = 10;
    // `first` and `second` are the two choices of the section view; 0 and 0 stand for the defaults
    // case.
    const struct {
        const char* name;
        Panel3dGeometryInputs wing;
        int n, m, first, second;
    } wings[] = {
        {"defaults", panel3d_test::DefaultGeometry(), 12, 8, 0, 0},
        {"flaps 20", flaps, 12, 8, 0, 0},
        {"flaps -20 and 10, two cuts", up, 12, 8, 3, 14},
        {"flaps 20, fine", flaps, 30, 15, 1, 30},
        {"coarse", panel3d_test::DefaultGeometry(), 4, 3, 2, 5},
    };
    for (const auto& w : wings) {
        const Panel3dRun run = PanelRun(w.wing, w.n, w.m, 2.5);
        // A run without a model gives no flap-section case.
        if (!run.model) continue;
        const auto model = run.model;
        // The view holds raw pointers, so the callback captures shared_ptrs to the model and the
        // geometry copy to keep both alive as long as the case.
        const auto geometry = std::make_shared<Panel3dGeometryInputs>(w.wing);
        const int first = w.first, second = w.second;
        const wxSize canvas = Sunken(760, 280);
        cases.push_back({std::string("flap sections, ") + w.name,
                         canvas,
                         [model, geometry, first, second, canvas](luvo::PlotPainter& rec) {
                             Panel3dSectionView view;
                             view.model = model.get();
                             view.geometry = geometry.get();
                             // The view is given the canvas size itself, on top of the painter's
                             // canvas.
                             view.width = canvas.x;
                             view.height = canvas.y;
                             view.firstChoice = first;
                             view.secondChoice = second;
                             PaintFlapSections(rec, view);
                         },
                         {}});
    }
    // Four clustering factors, from 1 to 100, each drawn on the 150 x 140 sketch.
    for (int k : {1, 30, 70, 100}) {
        cases.push_back({"chordwise spacing, k " + std::to_string(k),
                         wxSize(150, 140),
                         [k](luvo::PlotPainter& rec) {
                             luvo::DrawChordwiseSpacingSketch(rec,
                                                              luvo::ChordwiseSpacingSketchFor(k));
                         },
                         {}});
    }
    cases.push_back(
        {"k-factor warning",
         wxSize(272, 50),
         [](luvo::PlotPainter& rec) { luvo::DrawWarningText(rec, luvo::KFactorWarningLines()); },
         {}});
    return cases;
}

TEST_F(PlotTextPixels, FlapSectionsSpacingSketchAndWarning) {
    ExpectTextsClear(FlapSectionsSpacingSketchAndWarningCases());
}

// ---- the supersonic design windows ----

// Both design windows over Mach numbers from 1.1 to 5, angles of both signs, and profiles from
// a hundredth to ten times the default thickness and camber (tiny profiles, and huge ones whose
// plots grow their step; the contour window's sides as its drags leave them).
std::vector<PlotCase> SupersonicDesignWindowsCases() {
    // `every` turns on every pressure curve; `usual` keeps the default choice.
    SupersonicPressureOptions every;
    for (bool& b : every.show) b = true;
    const SupersonicPressureOptions usual;
    std::vector<PlotCase> cases;
    // A window's canvases for its settings, the result with the usual curves and with every one.
    const auto addProfile = [&](const std::string& name, SupersonicWindow window,
                                const std::shared_ptr<SupersonicProfile>& profile, double alpha) {
        if (window == SupersonicWindow::Parts) {
            cases.push_back({"parts, camber, " + name,
                             kSupersonicCanvas,
                             [profile, alpha](luvo::PlotPainter& rec) {
                                 PaintCamberCanvas(rec, *profile, alpha);
                             },
                             {}});
            cases.push_back(
                {"parts, thickness, " + name,
                 kSupersonicCanvas,
                 [profile](luvo::PlotPainter& rec) { PaintThicknessCanvas(rec, *profile); },
                 {}});
        } else {
            cases.push_back({"contour, contour, " + name,
                             kSupersonicCanvas,
                             [profile, alpha](luvo::PlotPainter& rec) {
                                 PaintContourCanvas(rec, *profile, alpha);
                             },
                             {}});
        }
        for (bool all : {false, true}) {
            const SupersonicPressureOptions options = all ? every : usual;
            const std::string curves = all ? " with every curve" : "";
            if (window == SupersonicWindow::Parts) {
                cases.push_back({"parts, result" + curves + ", " + name,
                                 kSupersonicCanvas,
                                 [profile, all, options](luvo::PlotPainter& rec) {
                                     PaintResultCanvas(rec, *profile, all, options);
                                 },
                                 {}});
            } else {
                cases.push_back({"contour, pressure" + curves + ", " + name,
                                 kSupersonicCanvas,
                                 [profile, options](luvo::PlotPainter& rec) {
                                     PaintPressureCanvas(rec, *profile, options);
                                 },
                                 {}});
            }
        }
    };
    // 4 Mach numbers x 4 angles x 5 scales give 80 settings, each drawn in both windows: 640
    // cases.
    for (double mach : {1.1, 1.5, 2.2, 5.0}) {
        for (double alpha : {-5.0, 0.0, 2.0, 8.0}) {
            for (double scale : {0.01, 0.1, 1.0, 3.0, 10.0}) {
                const std::string name = "Mach " + luvo::FormatResult("%.1f", mach) + ", alpha " +
                                         luvo::FormatResult("%.0f", alpha) + ", profile x " +
                                         luvo::FormatResult("%.2f", scale);
                std::shared_ptr<SupersonicProfile> profiles[2];
                for (SupersonicWindow window :
                     {SupersonicWindow::Parts, SupersonicWindow::Contour}) {
                    SupersonicSettings settings = SupersonicDefaultSettings(window);
                    settings.mach = mach;
                    settings.alpha = alpha;
                    for (SupersonicSide* side : {&settings.part1, &settings.part2}) {
                        // Scales the height of every support point on both sides, which scales
                        // thickness and camber together.
                        for (SupersonicPoint& point : side->supportPoints) point.z *= scale;
                    }
                    // Slot 0 holds the parts window's profile and slot 1 the contour window's.
                    profiles[window == SupersonicWindow::Parts ? 0 : 1] =
                        std::make_shared<SupersonicProfile>(
                            SupersonicStartProfile(window, settings));
                }
                addProfile(name, SupersonicWindow::Parts, profiles[0], alpha);
                addProfile(name, SupersonicWindow::Contour, profiles[1], alpha);
            }
        }
    }
    // The support points dragged to the canvas's top and bottom rows, and as far as a drag goes
    // beyond them, at the defaults' Mach number and angle.
    const auto zAtRow = [](const SupersonicPlotParameters& p, int row) {
        // Inverts the plot's row mapping: the row y0 gives z 0, rows above it give positive z, and
        // rows below give negative z, scaled by zs / zv.
        return -(row - static_cast<int>(p.y0)) / (p.zs / p.zv);
    };
    // The last row of the 196-row canvas, 195.
    const int bottom = kSupersonicCanvas.y - 1;
    // Nine edge cases; -1 in `point` or `lowerPoint` leaves that side at its default.
    const struct {
        const char* name;
        SupersonicWindow window;
        int point;  // the moved point of the first side, -1: none
        double z1;
        int lowerPoint;  // of the second side
        double z2;
    } edges[] = {
        {"camber point at the top", SupersonicWindow::Parts, 0, zAtRow(kSupersonicCamberPlot, 0),
         -1, 0},
        {"camber point at the bottom", SupersonicWindow::Parts, 0,
         zAtRow(kSupersonicCamberPlot, bottom), -1, 0},
        {"camber point at the drag's limit below", SupersonicWindow::Parts, 0,
         -kSupersonicSupportZLimit, -1, 0},
        {"thickness point at the top", SupersonicWindow::Parts, -1, 0, 0,
         zAtRow(kSupersonicThicknessPlot, 0)},
        {"thickness point at the drag's limit", SupersonicWindow::Parts, -1, 0, 0,
         kSupersonicSupportZLimit},
        {"upper point at the top", SupersonicWindow::Contour, 1, zAtRow(kSupersonicContourPlot, 0),
         -1, 0},
        {"lower point at the bottom", SupersonicWindow::Contour, -1, 0, 0,
         zAtRow(kSupersonicContourPlot, bottom)},
        {"upper point at the bottom, lower at the top", SupersonicWindow::Contour, 1,
         zAtRow(kSupersonicContourPlot, bottom), 0, zAtRow(kSupersonicContourPlot, 0)},
        {"points at the drag's limits", SupersonicWindow::Contour, 1, kSupersonicSupportZLimit, 0,
         -kSupersonicSupportZLimit},
    };
    const auto add = [&](const std::string& name, SupersonicWindow window,
                         const SupersonicSettings& settings) {
        addProfile(name, window,
                   std::make_shared<SupersonicProfile>(SupersonicStartProfile(window, settings)),
                   settings.alpha);
    };
    for (const auto& e : edges) {
        SupersonicSettings settings = SupersonicDefaultSettings(e.window);
        // Only the named support point of each side is moved; all the others keep their defaults.
        if (e.point >= 0) settings.part1.supportPoints[e.point].z = e.z1;
        if (e.lowerPoint >= 0) settings.part2.supportPoints[e.lowerPoint].z = e.z2;
        add(e.name, e.window, settings);
    }
    // Both windows at their defaults, the parts window with the shipped sample.
    for (SupersonicWindow window : {SupersonicWindow::Parts, SupersonicWindow::Contour}) {
        add("defaults", window, SupersonicDefaultSettings(window));
    }
    SupersonicSettings sample = SupersonicDefaultSettings(SupersonicWindow::Parts);
    // A failed read is reported, but the case is still added, with whatever the settings hold
    // after the read.
    EXPECT_TRUE(ReadSupersonicConfigFile(std::string(LUVO_SAMPLES_DIR) + "/doppelkeil.cfg",
                                         SupersonicWindow::Parts, sample));
    add("sample doppelkeil.cfg", SupersonicWindow::Parts, sample);
    // Mach 1.2 to 5 at 3 degrees, every point of each side dragged up or down as far as its drag
    // goes, one after the other.
    for (double mach : {1.2, 2.0, 3.0, 5.0}) {
        for (SupersonicWindow window : {SupersonicWindow::Parts, SupersonicWindow::Contour}) {
            for (bool up : {true, false}) {
                SupersonicSettings settings = SupersonicDefaultSettings(window);
                settings.mach = mach, settings.alpha = 3;
                auto profile =
                    std::make_shared<SupersonicProfile>(SupersonicStartProfile(window, settings));
                const bool parts = window == SupersonicWindow::Parts;
                for (int side : {1, 2}) {
                    // In the parts window side 1 is the camber and side 2 the thickness; in the
                    // contour window both sides are edited on the contour plot.
                    const SupersonicEditPlot plot = !parts      ? SupersonicEditPlot::Contour
                                                    : side == 1 ? SupersonicEditPlot::Camber
                                                                : SupersonicEditPlot::Thickness;
                    SupersonicCurve& part = side == 1 ? profile->part1 : profile->part2;
                    // The contour's lower side goes the other way.
                    const double pointer = (up == (parts || side == 1)) ? 1.0 : -1.0;
                    // Points are dragged one after another, with the profile computed again after
                    // each drag. Each next drag therefore reads the shown heights of the profile
                    // as the previous drag left it.
                    for (int slot = 0; slot < part.supportCount; ++slot) {
                        const SupersonicHeights shown =
                            SupersonicShownHeights(SupersonicEditPlotFor(plot, *profile));
                        part.supportPoints[slot] =
                            SupersonicDragPlace(part, slot, {part.supportPoints[slot].x, pointer},
                                                plot == SupersonicEditPlot::Thickness, shown);
                        profile->Compute();
                    }
                }
                // 4 Mach numbers x 2 windows x up or down give 16 profiles, 64 cases.
                addProfile("Mach " + luvo::FormatResult("%.1f", mach) + ", alpha 3, " +
                               (up ? "points at the top" : "points at the bottom"),
                           window, profile, 3.0);
            }
        }
    }
    return cases;
}

TEST_F(PlotTextPixels, SupersonicDesignWindows) {
    ExpectTextsClear(SupersonicDesignWindowsCases());
}

// ---- the thin-airfoil plots, in the toolkit's stock small font ----

const char* const kCamberAngles[] = {"-15", "-5", "0", "5", "15"};

std::vector<PlotCase> ThinAirfoilNacaPlotsCases() {
    std::vector<PlotCase> cases;
    // Task 0 is the NACA window. All the swept cases share this one window and set its fields
    // before each paint.
    auto* f = dynamic_cast<CamberNacaFrame*>(OpenCamberTask(0));
    if (f == nullptr) {
        ADD_FAILURE() << "no NACA window";
        return cases;
    }
    // Flat plate, slight to the largest camber; its top forward, in the middle and far aft.
    for (const char* camber : {"0", "2", "5"}) {
        for (const char* position : {"1", "4", "9"}) {
            for (const char* angle : kCamberAngles) {
                // Fields are set inside each paint because every case shares the window and any
                // paint may run after another case's. For example, camber "2" and position "4"
                // give "NACA 2400".
                const auto set = [f, camber, position, angle] {
                    SetText(f->AngleField(), wxString::FromUTF8(angle));
                    SetText(f->CamberDigitField(), wxString::FromUTF8(camber));
                    SetText(f->PositionField(), wxString::FromUTF8(position));
                };
                const std::string name =
                    "NACA " + std::string(camber) + position + "00 at " + angle + " degrees";
                cases.push_back({"camber line, " + name,
                                 f->LineCanvas()->GetClientSize(),
                                 [f, set](luvo::PlotPainter& p) {
                                     set();
                                     f->PaintCamberPlot(p);
                                 },
                                 {}});
                cases.push_back({"pressure, " + name,
                                 f->PressureCanvas()->GetClientSize(),
                                 [f, set](luvo::PlotPainter& p) {
                                     set();
                                     f->PaintPressurePlot(p);
                                 },
                                 {}});
            }
        }
    }
    // The steep end of the lower curve of a strongly cambered line at a negative angle.
    const auto set5100 = [f] {
        SetText(f->AngleField(), wxS("-10"));
        SetText(f->CamberDigitField(), wxS("5"));
        SetText(f->PositionField(), wxS("1"));
    };
    cases.push_back({"camber line, NACA 5100 at -10 degrees",
                     f->LineCanvas()->GetClientSize(),
                     [f, set5100](luvo::PlotPainter& p) {
                         set5100();
                         f->PaintCamberPlot(p);
                     },
                     {}});
    cases.push_back({"pressure, NACA 5100 at -10 degrees",
                     f->PressureCanvas()->GetClientSize(),
                     [f, set5100](luvo::PlotPainter& p) {
                         set5100();
                         f->PaintPressurePlot(p);
                     },
                     {}});
    // A window of its own at its defaults.
    auto* fresh = dynamic_cast<CamberNacaFrame*>(OpenCamberTask(0));
    if (fresh == nullptr) return cases;
    cases.push_back({"camber line, NACA defaults",
                     fresh->LineCanvas()->GetClientSize(),
                     [fresh](luvo::PlotPainter& p) { fresh->PaintCamberPlot(p); },
                     {}});
    cases.push_back({"pressure, NACA defaults",
                     fresh->PressureCanvas()->GetClientSize(),
                     [fresh](luvo::PlotPainter& p) { fresh->PaintPressurePlot(p); },
                     {}});
    return cases;
}

TEST_F(PlotTextPixels, ThinAirfoilNacaPlots) { ExpectTextsClear(ThinAirfoilNacaPlotsCases()); }

// The states that the interactive windows' two plots show.
CamberState CamberShown(const CamberLineFrame* f) { return f->CurrentState(); }
// The camber-line task shows the same state in both plots. The pressure task shows its shifted
// state in the camber plot and its dragged state in the pressure plot.
CamberState PressureShown(const CamberLineFrame* f) { return f->CurrentState(); }
CamberState CamberShown(const CamberPressureFrame* f) { return f->ShiftedState(); }
CamberState PressureShown(const CamberPressureFrame* f) { return f->DraggedState(); }

// The interactive windows' points, which their cases set, as they were before.
struct KeptCamberPoints {
    // Saves the two static point sets at construction and writes them back in the destructor,
    // because the cases write into those statics and later tests must see them as they were.
    CamberPointSet line = CamberLineFrame::camberPoints;
    CamberPointSet pressure = CamberPressureFrame::pressurePoints;
    ~KeptCamberPoints() {
        CamberLineFrame::camberPoints = line;
        CamberPressureFrame::pressurePoints = pressure;
    }
};

// The three points at the defaults and dragged to the edges of the plot's range, all up, all
// down and alternating, near the leading and the trailing edge.
template <class Frame>
void AddInteractivePlots(std::vector<PlotCase>& cases, const std::string& window, int task,
                         CamberPointSet* points, const std::vector<CamberPointSet>& sets) {
    // Opens the task's window for all swept cases. `points` is the task's static point set, which
    // each paint overwrites before it draws.
    auto* f = dynamic_cast<Frame*>(OpenCamberTask(task));
    if (f == nullptr) {
        ADD_FAILURE() << "no " << window;
        return;
    }
    // A window of its own at its defaults: its points as the window starts with them.
    if (auto* fresh = dynamic_cast<Frame*>(OpenCamberTask(task))) {
        // The first set is the defaults, as DraggedPointSets puts it first; the fresh window's
        // paints write it back, since another case may have changed the static set.
        const CamberPointSet start = sets.front();
        cases.push_back({"camber line, " + window + ", defaults",
                         fresh->CamberCanvas()->GetClientSize(),
                         [fresh, points, start](luvo::PlotPainter& p) {
                             *points = start;
                             fresh->DrawCamberPlot(p, CamberShown(fresh));
                         },
                         {}});
        cases.push_back({"pressure, " + window + ", defaults",
                         fresh->PressureCanvas()->GetClientSize(),
                         [fresh, points, start](luvo::PlotPainter& p) {
                             *points = start;
                             fresh->DrawPressurePlot(p, PressureShown(fresh));
                         },
                         {}});
    }
    // Each set is drawn at 5 angles in both plots, giving 10 cases per set.
    for (size_t k = 0; k < sets.size(); ++k) {
        for (const char* angle : kCamberAngles) {
            // The pressure task moves its points with the angle: they are set after it.
            const CamberPointSet set = sets[k];
            const auto setUp = [f, angle, points, set] {
                SetText(f->AngleField(), wxString::FromUTF8(angle));
                *points = set;
            };
            const std::string name =
                window + ", points " + std::to_string(k) + " at " + angle + " degrees";
            cases.push_back({"camber line, " + name,
                             f->CamberCanvas()->GetClientSize(),
                             [f, setUp](luvo::PlotPainter& p) {
                                 setUp();
                                 f->DrawCamberPlot(p, CamberShown(f));
                             },
                             {}});
            cases.push_back({"pressure, " + name,
                             f->PressureCanvas()->GetClientSize(),
                             [f, setUp](luvo::PlotPainter& p) {
                                 setUp();
                                 f->DrawPressurePlot(p, PressureShown(f));
                             },
                             {}});
        }
    }
}

// Point sets as the drags leave them: from the defaults, each point dragged to the top and to the
// bottom of the plot's range at its own x, all three to the top and to the bottom, and the first
// and last towards the leading and trailing edge. `move` is the task's own step of a drag, which
// stops a point where the curve would leave the plot.
template <class Move>
std::vector<CamberPointSet> DraggedPointSets(const CamberPointSet& defaults, double top,
                                             double bottom, const Move& move) {
    // Builds 10 sets: the defaults; for top and for bottom, each point moved alone (3) and all
    // three moved (1); and the one with its ends moved.
    std::vector<CamberPointSet> sets{defaults};
    for (const double v : {top, bottom}) {
        // `all` accumulates the moves, so each later point is moved with the earlier ones already
        // in place.
        CamberPointSet all = defaults;
        for (int k = 0; k < 3; ++k) {
            CamberPointSet one = defaults;
            move(one, k, one[k].x, v);
            sets.push_back(one);
            move(all, k, all[k].x, v);
        }
        sets.push_back(all);
    }
    CamberPointSet edges = defaults;
    // Points 0 and 2 move along x towards the edges, to 0.01 and 0.99, keeping their values.
    move(edges, 0, 0.01, edges[0].v);
    move(edges, 2, 0.99, edges[2].v);
    sets.push_back(edges);
    return sets;
}

std::vector<PlotCase> ThinAirfoilInteractivePlotsCases() {
    std::vector<PlotCase> cases;
    // Camber z/t from -0.04 to 0.1 on the plot; the points also alternate up and down, near the
    // leading and the trailing edge.
    std::vector<CamberPointSet> line = DraggedPointSets(
        kDefaultCamberPoints, 0.1, -0.04, [](CamberPointSet& points, int k, double x, double v) {
            CamberMoveLinePoint(points, k, x, v, nullptr);
        });
    // Three more hand-made sets alternate between the plot's top and bottom near both edges,
    // giving 13 sets for the line task: 132 cases with the two defaults cases.
    for (const CamberPointSet& set : {CamberPointSet{{{0.2, 0.1}, {0.4, -0.04}, {0.7, 0.1}}},
                                      CamberPointSet{{{0.02, -0.04}, {0.5, 0.1}, {0.98, -0.04}}},
                                      CamberPointSet{{{0.02, 0.1}, {0.05, -0.04}, {0.98, 0.1}}}}) {
        line.push_back(set);
    }
    AddInteractivePlots<CamberLineFrame>(cases, "camber-line task", 1,
                                         &CamberLineFrame::camberPoints, line);
    // Upper-side pressure cp from -2.5 to 1.0 on the plot, each point as far as its drag goes.
    AddInteractivePlots<CamberPressureFrame>(
        cases, "pressure task", 2, &CamberPressureFrame::pressurePoints,
        DraggedPointSets(kDefaultPressurePoints, -2.5, 1.0,
                         [](CamberPointSet& points, int k, double x, double v) {
                             CamberMovePressurePoint(points, k, x, v, CamberPressureCurveWhole);
                         }));
    return cases;
}

TEST_F(PlotTextPixels, ThinAirfoilInteractivePlots) {
    // Restores the static point sets when the test ends.
    const KeptCamberPoints kept;
    ExpectTextsClear(ThinAirfoilInteractivePlotsCases());
}

// ---- every plot routine is in a table above ----

class PlotTextPixelsCoverage : public GuiTest {};

// The routines that the tables drew.
std::set<luvo::PlotRoutine>& DrawnRoutines() {
    // A function-local static, so the hook records into one set that outlives each test.
    static std::set<luvo::PlotRoutine> drawn;
    return drawn;
}
// Installed as the plot-routine hook; each routine that draws adds itself to the set.
void NoteRoutine(luvo::PlotRoutine r) { DrawnRoutines().insert(r); }

// Paints every case of every table into a recording painter, with the hook on, and expects every
// routine from 0 to Count - 1 to have been drawn at least once. A std::set holds each routine
// once, so a count of 1 means drawn.
TEST_F(PlotTextPixelsCoverage, EveryPlotRoutineIsChecked) {
    // The interactive tables write the camber statics, so they are saved here too.
    const KeptCamberPoints kept;
    using Table = std::vector<PlotCase> (*)();
    const Table tables[] = {LiftingLineTwistPlotsCases,
                            LiftingLineChordAndCirculationPlotsCases,
                            LiftingLineDesignPlotsCases,
                            LiftingLineResultsPlotsCases,
                            ExtendedLiftingLinePlanformCases,
                            VortexLatticeResultsCases,
                            PanelMethodResultsCases,
                            PanelMethodPolarsCases,
                            PanelMethodSpeedPolarsCases,
                            WingPreviewsCases,
                            FlapSectionsSpacingSketchAndWarningCases,
                            SupersonicDesignWindowsCases,
                            ThinAirfoilNacaPlotsCases,
                            ThinAirfoilInteractivePlotsCases};
    // Cleared first, because the static set keeps whatever an earlier run in the same process
    // recorded.
    DrawnRoutines().clear();
    luvo::SetPlotRoutineHook(NoteRoutine);
    for (Table table : tables) {
        for (const PlotCase& c : table()) {
            RecordingPainter rec;
            // The painter gets the case's canvas, as a window would give it.
            rec.canvas = {0, 0, c.canvas.x, c.canvas.y};
            c.paint(rec);
        }
    }
    // Removes the hook so that later tests draw without recording.
    luvo::SetPlotRoutineHook(nullptr);
    for (int r = 0; r < static_cast<int>(luvo::PlotRoutine::Count); ++r) {
        EXPECT_EQ(DrawnRoutines().count(static_cast<luvo::PlotRoutine>(r)), 1u)
            << "plot routine " << r << " (enum PlotRoutine) is in no table of the label check";
    }
}

}  // namespace
