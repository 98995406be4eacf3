// The chord design window driven as a student drives it: first painting with the root-angle
// search, the two radio boxes, dragging the circulation and the twist, a search that finds no
// angle, rejected inputs, a chosen result file, the info box.

#include <wx/dcclient.h>
#include <wx/tooltip.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>

#include "common/core/NumberText.h"
#include "common/gui/WxNumber.h"
#include "llt/core/LltPlotPaint.h"
#include "llt/gui/LltChordDesignFrame.h"
#include "llt/gui/LltModule.h"
#include "llt/gui/LltPlots.h"
#include "tests/llt/core/LltTestWings.h"
#include "tests/llt/gui/LltTaskWindowFixture.h"
#include "tests/support/LabelClearance.h"
#include "tests/support/PlotTexts.h"
#include "tests/support/RecordingPainter.h"
#include "tests/support/TextPixelCheck.h"

namespace {

using namespace luvo::test;
using llt_test::FitText;
using llt_test::Lines;
using llt_test::Row;
using luvo::test::DrawStep;
using luvo::test::RecordingPainter;

const wxString kTitle =
    wxS("Entwurfsaufgabe - Vorgabe von Zirkulations- und Schränkungsverteilung");
const wxString kNegativeChord = wxString::FromUTF8(kLltNegativeChordStatus);
const wxString kNoWing = wxS("Ohne Auftrieb ist kein Flügel erreichbar!");

// The chord plot's title as the window draws it on the canvas, in the small font.
wxRect ChordPlotTitle() {
    const luvo::PlotSize size = SmallFontTextSize("Tiefenverteilung");
    return wxRect(115, 20, size.width, size.height);
}

// The pixel check of the chord plot of this record on its canvas, with the window's title, as
// the window draws it.
std::vector<std::string> ChordPlotClashes(const LltSolver& s, double scaling, bool wing,
                                          wxSize canvas) {
    const luvo::PlotText& title = kLltChordDesignChordTitle;
    return CheckTextPixels(
               {"chord result",
                {canvas.x, canvas.y},
                [&](luvo::PlotPainter& p) { PaintChordResultPlot(p, s, scaling, wing, title); },
                title,
                false})
        .findings;
}

// The grey lines, the chord curve, of the chord plot of this record in either scaling.
std::vector<DrawStep> ChordCurve(const LltSolver& s, double scaling, bool wing) {
    RecordingPainter rec;
    PaintChordResultPlot(rec, s, scaling, wing);
    return rec.LinesIn(luvo::PlotPen::Grey());
}

class LltChordDesignTest : public llt_test::TaskWindowTest<LltChordDesignFrame> {
  public:
    // The default name has a blank on either side, and the file is named just so.
    // The label's name loses its trailing blank when the file is created.
    LltChordDesignTest() : TaskWindowTest(" tiefe.dat", llt::chordFileName) {}

    LltChordDesignFrame* Open() {
        return OpenTask(llt::chordDesignFrame, kTitle, wxSize(845, 700));
    }
    // The root-angle label stands among the results.
    std::vector<wxString> Results(LltChordDesignFrame* f) const override {
        return {f->areaLabel->GetLabel(),        f->meanChordLabel->GetLabel(),
                f->aspectRatioLabel->GetLabel(), f->rootAngleLabel->GetLabel(),
                f->liftLabel->GetLabel(),        f->inducedDragLabel->GetLabel(),
                f->kFactorLabel->GetLabel()};
    }
    // The chord plot's repaint runs the window's recomputation.
    wxWindow* RecomputingPlot(LltChordDesignFrame* f) const override { return f->chordCanvas; }
    static std::vector<wxTextCtrl*> Fields(LltChordDesignFrame* f) {
        return {f->spanField,      f->liftCoefficientField,
                f->liftSlopeField, f->aspectRatioField,
                f->a1Field,        f->a3Field,
                f->a5Field,        f->rootAngleField,
                f->angleBField,    f->angleCField,
                f->angleDField,    f->segmentABField,
                f->segmentBCField, f->segmentCDField};
    }
    static std::vector<wxString> Texts(LltChordDesignFrame* f) {
        std::vector<wxString> out;
        for (wxTextCtrl* field : Fields(f)) out.push_back(field->GetValue());
        return out;
    }
    // The window shows and writes no wing: every result "---", the chord file without rows, and
    // a chord plot of axes only in both scalings.
    void ExpectNoWing(LltChordDesignFrame* f) {
        std::vector<wxString> shown = Results(f);
        // The root angle's row is hidden in the a1 mode.
        if (!RootAngleRowShown(f)) shown.erase(shown.begin() + 3);
        EXPECT_EQ(shown, std::vector<wxString>(shown.size(), wxS("---")));
        EXPECT_EQ(Lines(FileBytes()), llt_test::kChordFileWithoutWing);
        ASSERT_TRUE(llt::currentSolver);
        for (const double scaling : {0.0, 1.0}) {
            SCOPED_TRACE(scaling);
            EXPECT_EQ(ChordCurve(*llt::currentSolver, scaling, false).size(), 0u);
        }
    }
    static bool RootAngleRowShown(LltChordDesignFrame* f) {
        const bool shown = f->rootAngleLabel->IsShown();
        EXPECT_EQ(f->rootAngleCaption->IsShown(), shown);
        EXPECT_EQ(f->rootAngleEquals->IsShown(), shown);
        return shown;
    }
};

TEST_F(LltChordDesignTest, FirstPaintingSearchesTheRootAngleAndWritesTheChordFile) {
    LltChordDesignFrame* f = Open();
    EXPECT_EQ(f->GetTitle(), kTitle);
    EXPECT_EQ(f->GetStatusBar()->GetFieldsCount(), 2);
    EXPECT_EQ(Status(f), wxS("Eingabe der Parameter"));
    const std::vector<wxString> expected = {wxS("37.500"), wxS("2.583"), wxS("6.000"), wxS("4.10"),
                                            wxS("0.300"),  wxS("0.005"), wxS("1.000")};
    EXPECT_EQ(Results(f), expected);

    // Lift mode: the lift coefficient and the aspect ratio are inputs, a1 and the root angle
    // are not; the root-angle row is shown.
    EXPECT_TRUE(f->liftCoefficientField->IsEnabled());
    EXPECT_TRUE(f->aspectRatioField->IsEnabled());
    EXPECT_FALSE(f->a1Field->IsEnabled());
    EXPECT_FALSE(f->rootAngleField->IsEnabled());
    EXPECT_TRUE(RootAngleRowShown(f));
    EXPECT_EQ(f->circulationModeRadio->GetId(), 1);
    EXPECT_EQ(f->chordScalingRadio->GetId(), 1);
    EXPECT_EQ(f->fileNameLabel->GetLabel(), wxS(" tiefe.dat "));
    EXPECT_EQ(llt::chordFileName, wxS(" tiefe.dat "));
    ASSERT_TRUE(llt::currentSolver);
    EXPECT_NEAR(llt::currentSolver->area, 37.5, 37.5e-6);

    // 61 lines; the summary holds the computed area, which is the target b² / Lambda.
    const std::vector<std::string> lines = Lines(FileBytes());
    ASSERT_EQ(lines.size(), 61u);
    EXPECT_EQ(lines[2], "#S      = 37.5");
    EXPECT_EQ(lines[4], "#Lambda = 6");
    const std::vector<double> root = Row(lines.back());
    ASSERT_EQ(root.size(), 4u);
    EXPECT_EQ(root[0], 51);
    EXPECT_NEAR(root[3], llt::currentSolver->twistA, 1e-6);
    EXPECT_EQ(luvo::FormatNumber("%.2f", root[3]), "4.10");
}

TEST_F(LltChordDesignTest, SwitchingTheModeChangesNoTextAndRecomputesThroughTheChordPlot) {
    LltChordDesignFrame* f = Open();
    const std::vector<wxString> texts = Texts(f);

    SelectRadio(f->circulationModeRadio, 1);
    EXPECT_EQ(f->circulationMode, 1.0);
    EXPECT_EQ(Texts(f), texts);
    EXPECT_FALSE(RootAngleRowShown(f));
    EXPECT_FALSE(f->liftCoefficientField->IsEnabled());
    EXPECT_FALSE(f->aspectRatioField->IsEnabled());
    EXPECT_TRUE(f->a1Field->IsEnabled());
    EXPECT_TRUE(f->rootAngleField->IsEnabled());
    // a1 = 0.03 at the root angle 5.0; the root-angle label keeps its last text.
    const std::vector<wxString> a1Mode = {wxS("26.152"), wxS("1.821"), wxS("8.603"), wxS("4.10"),
                                          wxS("0.405"),  wxS("0.006"), wxS("1.000")};
    EXPECT_EQ(Results(f), a1Mode);
    EXPECT_EQ(Lines(FileBytes())[2], "#S      = 26.2");

    // The a1 mode takes the root angle from its field.
    SetText(f->rootAngleField, wxS("6.0"));
    EXPECT_DOUBLE_EQ(llt::currentSolver->twistA, 6.0);

    // The scaling radio box runs the same handler: it re-reads the mode too.
    SelectRadio(f->chordScalingRadio, 1);
    EXPECT_EQ(f->chordScaling, 1.0);
    EXPECT_EQ(f->circulationMode, 1.0);

    SelectRadio(f->circulationModeRadio, 0);
    EXPECT_TRUE(RootAngleRowShown(f));
    EXPECT_TRUE(f->liftCoefficientField->IsEnabled());
    EXPECT_FALSE(f->rootAngleField->IsEnabled());
    EXPECT_EQ(f->rootAngleLabel->GetLabel(), wxS("4.10"));
    EXPECT_EQ(f->areaLabel->GetLabel(), wxS("37.500"));
    EXPECT_EQ(f->rootAngleField->GetValue(), wxS("6.0"));
}

TEST_F(LltChordDesignTest, TwistDragWritesTheRelativeAngles) {
    LltChordDesignFrame* f = Open();
    // B at x = 100; y = -70 lies above the drawn rows, whose top (y = -60, below the window's
    // title) stops the handle: 60 pixels of 0.05 degrees above the root.
    const wxPoint twist(kLltChordDesignTwistLayout.originX, kLltChordDesignTwistLayout.originY);
    Drag(f->twistCanvas, twist + wxPoint(100, -20), twist + wxPoint(100, -70), 2);
    EXPECT_EQ(f->angleBField->GetValue(), wxS("3.00"));
    EXPECT_NEAR(llt::currentSolver->twistB - llt::currentSolver->twistA, 60 * 0.05, 1e-12);
    // D at the tip, y = 40: 2 degrees below the root.
    Drag(f->twistCanvas, twist + wxPoint(200, 20), twist + wxPoint(200, 40), 2);
    EXPECT_EQ(f->angleDField->GetValue(), wxS("-2.00"));
    // On the axis, y = 0: -0.05 * 0 is a negative zero, written as "0.00"; C is then level with
    // the root.
    std::filesystem::remove(DefaultFile());
    Drag(f->twistCanvas, twist + wxPoint(150, 0), twist + wxPoint(150, 0), 1);
    EXPECT_EQ(f->angleCField->GetValue(), wxS("0.00"));
    EXPECT_TRUE(std::filesystem::exists(DefaultFile()));
    EXPECT_DOUBLE_EQ(llt::currentSolver->twistC, llt::currentSolver->twistA);
    // Beyond the accepted band, between the columns, or without motion: nothing.
    Drag(f->twistCanvas, twist + wxPoint(150, 41), twist + wxPoint(150, 41), 1);
    Drag(f->twistCanvas, twist + wxPoint(125, -10), twist + wxPoint(125, -10), 1);
    SendMouse(f->twistCanvas, wxEVT_LEFT_DOWN, twist + wxPoint(150, -10), true);
    EXPECT_EQ(f->angleCField->GetValue(), wxS("0.00"));

    // Moving without a button names the input in the status line.
    f->SetStatusText(wxS(""), 0);
    SendMouse(f->twistCanvas, wxEVT_MOTION, wxPoint(20, 20), false);
    EXPECT_EQ(Status(f), wxS("Eingabe der Parameter"));
}

// As in the analysis window: the twist plot's scale is held from the press to the release.
TEST_F(LltChordDesignTest, TwistDragHoldsTheScaleOfItsPress) {
    llt_test::ExpectTwistDragHoldsTheScaleOfItsPress(Open(), kLltChordDesignTwistLayout);
}

TEST_F(LltChordDesignTest, CirculationDragWritesTheCoefficients) {
    LltChordDesignFrame* f = Open();
    // Lift variant: the root handle (plot origin (50, 110)) dragged down by two pixels refits the
    // series and writes the lift coefficient with the prescribed aspect ratio (a few pixels more
    // give this twist a negative chord somewhere).
    Drag(f->circulationCanvas, wxPoint(50, 50), wxPoint(50, 52), 2);
    for (wxTextCtrl* field : {f->liftCoefficientField, f->a1Field, f->a3Field, f->a5Field}) {
        EXPECT_TRUE(FitText(field->GetValue())) << field->GetValue();
    }
    EXPECT_NE(f->liftCoefficientField->GetValue(), wxS("0.30"));
    EXPECT_EQ(f->liftLabel->GetLabel(),
              luvo::FormatWx("%.3f", luvo::ToNumber(f->liftCoefficientField->WorkingText())));
    EXPECT_EQ(Status(f), wxS("Eingabe der Zirkulations-Parameter"));

    // a1 variant: the lift coefficient field, unused in this mode, is left alone.
    SelectRadio(f->circulationModeRadio, 1);
    SetText(f->a1Field, wxS("0.5"));
    f->liftCoefficientField->ChangeValue(wxS("0.7"));
    Drag(f->circulationCanvas, wxPoint(50, 80), wxPoint(50, 80), 1);
    EXPECT_EQ(f->liftCoefficientField->GetValue(), wxS("0.7"));
    EXPECT_NE(f->a1Field->GetValue(), wxS("0.50"));
    EXPECT_TRUE(FitText(f->a1Field->GetValue()));
    EXPECT_DOUBLE_EQ(llt::currentSolver->a1, luvo::ToNumber(f->a1Field->WorkingText()));
}

// The handle that the press picked follows the pointer until the release: the root handle
// dragged into the box of station 41 writes what the same height writes in its own column, and
// the twist handle of B dragged into C's column moves B alone. A press beside all handles moves
// none, and the series is refitted unchanged.
TEST_F(LltChordDesignTest, APressHoldsItsHandleUntilTheRelease) {
    LltChordDesignFrame* f = Open();
    const auto coefficients = [&] {
        return std::vector<wxString>{f->liftCoefficientField->GetValue(), f->a1Field->GetValue(),
                                     f->a3Field->GetValue(), f->a5Field->GetValue()};
    };
    const auto restore = [&](const std::vector<wxString>& texts) {
        wxTextCtrl* const fields[] = {f->liftCoefficientField, f->a1Field, f->a3Field, f->a5Field};
        for (int i = 0; i < 4; ++i) SetText(fields[i], texts[i]);
    };
    // Plot origin (50, 110): the root's box is -10 <= x <= 10, station 41's 50 <= x <= 70.
    const std::vector<wxString> start = coefficients();
    Drag(f->circulationCanvas, wxPoint(50, 60), wxPoint(50, 60), 1);
    const std::vector<wxString> rootAt50 = coefficients();
    ASSERT_NE(rootAt50, start);
    restore(start);
    Drag(f->circulationCanvas, wxPoint(200, 60), wxPoint(200, 60), 1);
    const std::vector<wxString> refitted = coefficients();
    restore(start);
    Drag(f->circulationCanvas, wxPoint(50, 80), wxPoint(115, 60), 1);
    EXPECT_EQ(coefficients(), rootAt50);
    restore(start);
    Drag(f->circulationCanvas, wxPoint(85, 80), wxPoint(50, 60), 1);
    EXPECT_EQ(coefficients(), refitted);

    // Twist plot: B at x = 100, C at 150.
    const wxString c = f->angleCField->GetValue();
    const wxPoint twist(kLltChordDesignTwistLayout.originX, kLltChordDesignTwistLayout.originY);
    Drag(f->twistCanvas, twist + wxPoint(100, -10), twist + wxPoint(150, -40), 4);
    EXPECT_EQ(f->angleBField->GetValue(), wxS("2.00"));
    EXPECT_EQ(f->angleCField->GetValue(), c);
}

// A small wing meets its area as a large one does: the chord file's wing has b² / Lambda.
TEST_F(LltChordDesignTest, ChordFileHoldsTheAreaOfASmallWing) {
    LltChordDesignFrame* f = Open();
    SetText(f->spanField, wxS("2"));
    SetText(f->liftCoefficientField, wxS("0.6"));
    SetText(f->aspectRatioField, wxS("8"));
    EXPECT_EQ(f->areaLabel->GetLabel(), wxS("0.500"));
    EXPECT_EQ(Status(f), wxS("Eingabe der Parameter"));
    const std::vector<std::string> lines = Lines(FileBytes());
    ASSERT_GE(lines.size(), 3u);
    ASSERT_EQ(lines[2].rfind("#S      = ", 0), 0u);
    EXPECT_NEAR(std::stod(lines[2].substr(10)), 0.5, 0.0025);
    EXPECT_NEAR(llt::currentSolver->area, 0.5, 0.5e-6);
}

// Without lift there is no circulation, and no chord at any root angle: no wing is found, and
// the status line says so as for the other designs that cannot be reached. No value of a wing is
// shown, none written, and the chord plot's axis, which has nothing to read but its "0", shows
// no labels on each other in either scaling. Drags and the info box do not hide the status; a
// lift coefficient that gives a wing clears it.
TEST_F(LltChordDesignTest, NoLiftFindsNoWing) {
    LltChordDesignFrame* f = Open();
    SetText(f->liftCoefficientField, wxS("0"));
    EXPECT_EQ(Status(f), kNoWing);
    ExpectNoWing(f);
    ASSERT_TRUE(llt::currentSolver);
    const wxSize canvas = f->chordCanvas->GetClientSize();
    for (const double scaling : {0.0, 1.0}) {
        SCOPED_TRACE(scaling);
        EXPECT_EQ(ChordPlotClashes(*llt::currentSolver, scaling, false, canvas),
                  std::vector<std::string>());
    }
    Repaint(f);
    f->twistCanvas->Refresh();
    f->twistCanvas->Update();

    SendMouse(f->twistCanvas, wxEVT_MOTION, wxPoint(20, 20), false);
    EXPECT_EQ(Status(f), kNoWing);
    ExpectInfoBox(f, wxS("INFO 2. Entwurfsaufgabe"), kNoWing);

    SetText(f->liftCoefficientField, wxS("0.3"));
    EXPECT_EQ(f->rootAngleLabel->GetLabel(), wxS("4.10"));
    EXPECT_EQ(f->areaLabel->GetLabel(), wxS("37.500"));
    EXPECT_EQ(Status(f), wxS("Eingabe der Parameter"));
    EXPECT_EQ(Lines(FileBytes()).size(), 61u);
}

// The root handle of the circulation plot at the defaults lowered by 8 pixels: the refitted
// series asks the twist for chords of both signs. The status says that no wing is reachable,
// and no value or row of one is shown or written; the drag's next steps keep it so.
TEST_F(LltChordDesignTest, RootCirculationLoweredShowsNoWing) {
    LltChordDesignFrame* f = Open();
    // Plot origin (50, 110): the root handle stands 60 pixels above the axis.
    Drag(f->circulationCanvas, wxPoint(50, 50), wxPoint(50, 58), 4);
    EXPECT_EQ(Status(f), kNegativeChord);
    ExpectNoWing(f);
    SendMouse(f->twistCanvas, wxEVT_MOTION, wxPoint(20, 20), false);
    EXPECT_EQ(Status(f), kNegativeChord);
    Repaint(f);
    ExpectNoWing(f);
}

// Every grey line of the chord plot of this record, in both scalings, stays inside the plot's
// axes as they were drawn: right of the vertical axis, left of the tip, and between that axis's
// top and bottom ends.
void ExpectChordPlotInsideItsAxes(const LltSolver& s) {
    for (const double scaling : {0.0, 1.0}) {
        SCOPED_TRACE(scaling);
        RecordingPainter rec;
        PaintChordResultPlot(rec, s, scaling);
        int top = 0, bottom = 0;
        for (const DrawStep& l : rec.LinesIn(luvo::PlotPen::Axis())) {
            if (l.x1 == 0 && l.x2 == 0) {
                top = std::min({top, l.y1, l.y2});
                bottom = std::max({bottom, l.y1, l.y2});
            }
        }
        ASSERT_LT(top, 0);
        ASSERT_GT(bottom, 0);
        const std::vector<DrawStep> grey = rec.LinesIn(luvo::PlotPen::Grey());
        EXPECT_FALSE(grey.empty());
        for (const DrawStep& l : grey) {
            for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
                EXPECT_GE(x, 0);
                EXPECT_LE(x, 200);
                EXPECT_GE(y, top);
                EXPECT_LE(y, bottom);
            }
        }
    }
}

// An aspect ratio of 4 asks the 15 m span for 56.25 m²: the largest chord found is about 4.2 m,
// which in the span's scale (200 pixels for 7.5 m) would stand 113 pixels high, above the axis
// and through the plot's title. The true-scale plot keeps the wing's proportion at a scale that
// puts the largest chord at the axis's top: the curve stays inside the axes and below the title,
// the root chord's height over the half span's width is the root chord over 7.5 m, and the texts
// keep clear of each other and of the title.
TEST_F(LltChordDesignTest, TrueScaleChordPlotTakesALongChord) {
    LltChordDesignFrame* f = Open();
    SetText(f->aspectRatioField, wxS("4"));
    ASSERT_TRUE(llt::currentSolver);
    const LltSolver& s = *llt::currentSolver;
    ASSERT_GT(s.chordMax, 4.0);
    ASSERT_GT(200.0 * s.chordMax / 7.5, 100.0);
    const wxSize canvas = f->chordCanvas->GetClientSize();
    RecordingPainter rec = MeasuringPainter(canvas);
    PaintChordResultPlot(rec, s, 0.0);
    const wxPoint plot(45, 130);

    ExpectChordPlotInsideItsAxes(s);
    const std::vector<DrawStep> grey = rec.LinesIn(luvo::PlotPen::Grey());
    ASSERT_EQ(grey.size(), 51u);
    int highest = 0, widest = 0;
    for (const DrawStep& l : grey) {
        for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
            highest = std::max(highest, -y);
            widest = std::max(widest, x);
        }
        EXPECT_FALSE(
            LineCrosses(plot + wxPoint(l.x1, l.y1), plot + wxPoint(l.x2, l.y2), ChordPlotTitle()));
    }
    // The root's chord over the half span, each within the pixel of truncation.
    const double rootChord = s.chord[LltSolver::kRoot];
    EXPECT_NEAR(static_cast<double>(-grey.back().y2) / widest, rootChord / 7.5, 2.0 / widest);
    EXPECT_NEAR(highest, 90.0, 1.0);
    EXPECT_EQ(ChordPlotClashes(s, 0.0, true, canvas), std::vector<std::string>());
}

// A circulation dragged far from the ellipse asks for chords of hundreds of metres. The chord
// axis's labels then have six characters and more; in either scaling they stand left of the
// axis and clear of its ticks, as the short ones do.
TEST_F(LltChordDesignTest, ChordAxisLabelsOfAHugeChordStayLeftOfTheAxis) {
    LltChordDesignFrame* f = Open();
    SetText(f->aspectRatioField, wxS("1"));
    SetText(f->a3Field, wxS("-0.34"));
    SetText(f->a5Field, wxS("-0.29"));
    SetText(f->liftCoefficientField, wxS("-0.03"));
    ASSERT_TRUE(llt::currentSolver);
    const LltSolver& s = *llt::currentSolver;
    ASSERT_GT(s.chordMax, 100.0);
    const wxSize canvas = f->chordCanvas->GetClientSize();
    for (const double scaling : {0.0, 1.0}) {
        SCOPED_TRACE(scaling);
        RecordingPainter rec = MeasuringPainter(canvas);
        PaintChordResultPlot(rec, s, scaling);
        EXPECT_EQ(ChordPlotClashes(s, scaling, true, canvas), std::vector<std::string>());
        // The largest chord is labelled at the axis's top, to two or one decimals.
        const std::string top = luvo::FormatResult(scaling == 1.0 ? "%2.1f" : "%2.2f", s.chordMax);
        EXPECT_NE(rec.FindText(top), nullptr) << top;
    }
}

// A wing found with a chord below zero somewhere is no wing: the status line says so, whichever
// mode found it, and no value or row of it is shown or written. A wing without one keeps the
// input status, and its plot stays inside its axes.
TEST_F(LltChordDesignTest, ImpossibleWingIsNeverShownAsValid) {
    LltChordDesignFrame* f = Open();
    struct Case {
        const char* name;
        int mode;  // of the circulation radio box
        std::vector<std::pair<wxTextCtrl*, const wxStringCharType*>> texts;
        bool impossible;
    };
    const Case cases[] = {
        {"span 2, -20 degrees at D",
         0,
         {{f->spanField, wxS("2")},
          {f->liftCoefficientField, wxS("0.6")},
          {f->aspectRatioField, wxS("8")},
          {f->angleDField, wxS("-20")}},
         true},
        {"span 2, CL 0.001",
         0,
         {{f->angleDField, wxS("-1.5")}, {f->liftCoefficientField, wxS("0.001")}},
         true},
        {"span 2, CL 0.6", 0, {{f->liftCoefficientField, wxS("0.6")}}, false},
        {"a1 mode, -20 degrees at D", 1, {{f->angleDField, wxS("-20")}}, true},
        {"a1 mode, defaults", 1, {{f->angleDField, wxS("-1.5")}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (f->circulationMode != c.mode) SelectRadio(f->circulationModeRadio, c.mode);
        for (const auto& [field, text] : c.texts) SetText(field, text);
        if (c.impossible) {
            EXPECT_EQ(Status(f), kNegativeChord);
            ExpectNoWing(f);
        } else {
            EXPECT_EQ(Status(f), wxS("Eingabe der Parameter"));
            // The chords of the file as written.
            int rows = 0;
            for (const std::string& line : Lines(FileBytes())) {
                const std::vector<double> row = Row(line);
                if (row.size() != 4) continue;
                ++rows;
                EXPECT_GE(row[2], 0.0);
            }
            EXPECT_EQ(rows, 51);
            ASSERT_TRUE(llt::currentSolver);
            ExpectChordPlotInsideItsAxes(*llt::currentSolver);
        }
        // Moving over the twist plot does not hide it.
        SendMouse(f->twistCanvas, wxEVT_MOTION, wxPoint(20, 20), false);
        EXPECT_EQ(Status(f) == kNegativeChord, c.impossible);
    }
}

TEST_F(LltChordDesignTest, TwistPlotPaintRecomputesNothing) {
    LltChordDesignFrame* f = Open();
    // Another plot painted by a late expose of the X server would recompute by design; only
    // the twist plot's own paints are judged.
    const Repainted seen =
        PaintsByPlot({f->circulationCanvas, f->twistCanvas, f->chordCanvas}, [f] {
            f->twistCanvas->Refresh();
            f->twistCanvas->Update();
        });
    // The paint reached the twist plot; that its own handler then draws the plot, the screen
    // test TwistPlotRepaintedAloneShowsItsPlot sees.
    ASSERT_EQ(seen.plots.count(f->twistCanvas), 1u);
    EXPECT_EQ(seen.plots.at(f->twistCanvas).recomputations, 0);
    if (seen.plots.size() == 1) {
        EXPECT_FALSE(seen.fileWritten);
    }
    const LltSolver* record = llt::currentSolver.get();
    // The circulation plot's repaint does recompute.
    f->circulationCanvas->Refresh();
    f->circulationCanvas->Update();
    EXPECT_NE(llt::currentSolver.get(), record);
    EXPECT_TRUE(std::filesystem::exists(DefaultFile()));
}

TEST_F(LltChordDesignTest, EveryRepaintOfAPlotButTheTwistPlotRecomputes) {
    // A full repaint recomputes twice: through the circulation and the chord plot.
    LltChordDesignFrame* f = Open();
    ExpectRepaintsOfThePlots(
        f, {{f->circulationCanvas, true}, {f->twistCanvas, false}, {f->chordCanvas, true}});
}

TEST_F(LltChordDesignTest, RejectedInputNeverReachesTheFile) {
    LltChordDesignFrame* f = Open();
    const std::string accepted = FileBytes();
    const std::vector<wxString> results = Results(f);

    const WhileOpen seen =
        RepaintWhileBoxOpen(f, [&] { SetText(f->aspectRatioField, wxS("12.55")); });
    EXPECT_EQ(seen.box.caption, wxS("Eingabe der Flügelstreckung"));
    EXPECT_TRUE(seen.box.message.Contains(wxS("maximal 3 Ziffern")));
    EXPECT_EQ(seen.file, accepted);
    EXPECT_EQ(seen.results, results);
    // After OK the reset text "4.0" is a change whose pass recomputes: target 15² / 4.
    EXPECT_EQ(f->aspectRatioField->GetValue(), wxS("4.0"));
    EXPECT_EQ(f->areaLabel->GetLabel(), wxS("56.250"));

    ExpectRepaintWritesNothing(f, f->spanField, wxS("0"));
}

TEST_F(LltChordDesignTest, ChosenFileTakesEffectAtTheNextRecomputation) {
    LltChordDesignFrame* f = Open();
    ExpectChosenFileAtTheNextRecomputation(
        f, dir().file("meine Tiefen.dat"), [&] { Repaint(f); }, 61);
}

TEST_F(LltChordDesignTest, InfoBoxAndClosing) {
    LltChordDesignFrame* f = Open();
    const ShownBox seen =
        ExpectInfoBox(f, wxS("INFO 2. Entwurfsaufgabe"), wxS("Info: 2. Entwurfsaufgabe"));
    EXPECT_TRUE(seen.message.StartsWith(
        wxS("Die 2. Entwurfsaufgabe: \n\nDurch Eingabe der Zirkulation über die "
            "Fourierkoeffizienten oder \ndurch Ziehen der roten Kästen und durch Veränderung der "
            "Schrän-\nkung über die Halbspannweite errechnet das Programm die Tiefen- "
            "\nverteilung.")));
    EXPECT_TRUE(seen.message.Contains(wxS("Hinweis:")));

    ExpectClosingForgetsTheWindow(
        f, [&] { SendMenu(f, luvo::kIdMenuClose); }, llt::chordDesignOpen);
}

// Pictures for the screenshot tour, and the twist plot on screen.
class ScreenLltChordDesign : public LltChordDesignTest {};

TEST_F(ScreenLltChordDesign, ChordDesignWindow) {
    LltChordDesignFrame* f = Open();
    const wxImage shot = CaptureFrame(f);
    ASSERT_TRUE(shot.IsOk());
    SaveTourShot(f, "llt_chord_design");
    // The blue handle of B in the twist plot, 0.4 degrees below the root: its left edge at x = 98
    // from y = -2 + 8 on.
    const wxPoint blue = InShot(
        f, f->twistCanvas,
        wxPoint(kLltChordDesignTwistLayout.originX + 98, kLltChordDesignTwistLayout.originY + 7));
    EXPECT_EQ(shot.GetRed(blue.x, blue.y), 0);
    EXPECT_EQ(shot.GetBlue(blue.x, blue.y), 255);
    // The red root handle of the circulation plot.
    ExpectRedRootHandle(f, shot);

    SelectRadio(f->circulationModeRadio, 1);
    SaveTourShot(f, "llt_chord_design_a1");
    SelectRadio(f->circulationModeRadio, 0);
    SetText(f->liftCoefficientField, wxS("0.001"));
    SaveTourShot(f, "llt_chord_design_noangle");

    // A wide chord in true scale: the top chord label climbs towards the caption.
    SetText(f->liftCoefficientField, wxS("0.3"));
    SetText(f->aspectRatioField, wxS("4.8"));
    SelectRadio(f->chordScalingRadio, 0);
    SaveTourShot(f, "llt_chord_design_wide_chord");
    // A chord too long for the span's scale: the wing drawn smaller, in its proportion.
    SetText(f->aspectRatioField, wxS("4"));
    SaveTourShot(f, "llt_chord_design_long_chord");
    // No lift, no wing: no root angle either, but the twist's handles stay where they can be
    // dragged, B's as at the start.
    SetText(f->liftCoefficientField, wxS("0"));
    SaveTourShot(f, "llt_chord_design_no_lift");
    const wxImage noLift = CaptureFrame(f);
    ASSERT_TRUE(noLift.IsOk());
    EXPECT_EQ(noLift.GetRed(blue.x, blue.y), 0);
    EXPECT_EQ(noLift.GetBlue(blue.x, blue.y), 255);
}

// When only the twist plot is uncovered, its own paint draws it: axes, curve and blue handles.
TEST_F(ScreenLltChordDesign, TwistPlotRepaintedAloneShowsItsPlot) {
    LltChordDesignFrame* f = Open();
    CaptureFrame(f);
    wxWindow* plot = f->twistCanvas;
    const auto pixels = [plot](auto isWanted) {
        const wxImage image = ReadScreen(plot);
        int n = 0;
        for (int y = 3; y < image.GetHeight() - 3; ++y) {
            for (int x = 3; x < image.GetWidth() - 3; ++x) {
                if (isWanted(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y))) ++n;
            }
        }
        return n;
    };
    const auto dark = [](int r, int g, int b) { return r + g + b < 3 * 160; };
    const auto blue = [](int r, int g, int b) { return r < 40 && g < 40 && b > 200; };
    {
        // Wipe it as a window lying over it would, then expose it alone.
        wxClientDC dc(plot);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }
    Pump(100);
    ASSERT_LT(pixels(dark), 20);
    plot->Refresh();
    plot->Update();
    Pump(200);
    EXPECT_GT(pixels(dark), 300);
    EXPECT_GT(pixels(blue), 10);
}

}  // namespace

namespace {

// The root handle of the circulation plot lowered by 8 pixels through the X server: no wing is
// reachable, and the window shows none, neither its values nor its chords on the screen, and
// writes none. The grey chord curve that the default wing has on the screen is gone.
TEST_F(ScreenLltChordDesign, RootCirculationLoweredShowsNoWing) {
    wxToolTip::Enable(false);
    LltChordDesignFrame* f = Open();
    f->Raise();
    Pump(300);
    // Grey pixels of the plot's area above the span axis and right of the chord axis (origin
    // (45, 130)), below the title: where the chords stand, and no text.
    const auto greyPixels = [f] {
        const wxImage image = ReadScreen(f->chordCanvas);
        int n = 0;
        for (int y = 40; y <= 126 && y < image.GetHeight(); ++y) {
            for (int x = 50; x <= 245 && x < image.GetWidth(); ++x) {
                if (image.GetRed(x, y) == 128 && image.GetGreen(x, y) == 128 &&
                    image.GetBlue(x, y) == 128) {
                    ++n;
                }
            }
        }
        return n;
    };
    // The default wing's curve runs over the whole half span of 200 pixels.
    EXPECT_GT(greyPixels(), 60);
    RealFastDrag(f->circulationCanvas, wxPoint(50, 110 - 60), wxPoint(50, 110 - 52));
    EXPECT_TRUE(WaitFor([&] { return Status(f) == kNegativeChord; }, 20000));
    EXPECT_TRUE(
        WaitFor([&] { return Lines(FileBytes()) == llt_test::kChordFileWithoutWing; }, 20000));
    ExpectNoWing(f);
    Pump(300);
    EXPECT_EQ(greyPixels(), 0);
    wxToolTip::Enable(true);
}

}  // namespace
