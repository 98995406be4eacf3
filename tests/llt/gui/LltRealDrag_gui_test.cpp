// Fast drags through the X server on the lifting-line windows: the motions come faster than the
// window recomputes, and the release must still leave the fields at the pointer's last position.

#include <wx/app.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/core/NumberText.h"
#include "common/gui/NumericField.h"
#include "llt/core/LltDesignTasks.h"
#include "llt/gui/LltAnalysisFrame.h"
#include "llt/gui/LltChordDesignFrame.h"
#include "llt/gui/LltModule.h"
#include "llt/gui/LltPlots.h"
#include "llt/gui/LltTwistDesignFrame.h"
#include "tests/support/GuiHarness.h"

namespace {

using namespace luvo::test;

// The text a field works with: a write too wide for it shows shortened but keeps its full text.
std::string WorkingText(wxTextCtrl* field) {
    return static_cast<luvo::NumericField*>(field)->WorkingText().utf8_string();
}

class ScreenLltRealDrag : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        llt::currentSolver.reset();
        // A tool tip popping up under the resting pointer must neither take a press nor cover a
        // handle that a test reads from the screen.
        wxToolTip::Enable(false);
    }
    void TearDown() override {
        wxToolTip::Enable(true);
        GuiTest::TearDown();
        llt::currentSolver.reset();
    }
    // The window as the method window opens it, at the top left, once it has painted and
    // written its file.
    template <class Frame>
    Frame* Open(wxWeakRef<Frame>& moduleWindow, wxSize size, const char* file) {
        auto* f = new Frame(wxS("Probe"), wxDefaultPosition, size, wxDEFAULT_FRAME_STYLE);
        moduleWindow = f;
        f->Move(0, 0);
        f->Show(true);
        f->Raise();
        EXPECT_TRUE(WaitFor([&] { return std::filesystem::exists(dir().file(file)); }));
        Pump(300);
        return f;
    }
};

// Handle B of the analysis chord plot (column x = 100 for AB = 50 %, chords downwards at 150
// pixels for b/2) dragged fast to y = 45: the field holds "%2.2f" of b/2 * 45 / 150.
TEST_F(ScreenLltRealDrag, AnalysisChordHandleEndsWhereThePointerEnds) {
    LltAnalysisFrame* f = Open(llt::analysisFrame, wxSize(755, 690), " GammaUndCa.dat");
    const wxPoint origin(45, 55);  // the plot's device origin in the canvas
    const double b = 8.0;
    for (int y : {45, 80, 20}) {
        SCOPED_TRACE(y);
        const int from = static_cast<int>(
            luvo::ParseLeadingNumber(f->chordBField->GetValue().utf8_string()) * 150.0 / (0.5 * b));
        RealFastDrag(f->chordCanvas, origin + wxPoint(100, from), origin + wxPoint(100, y));
        const std::string expected = luvo::FormatNumber("%2.2f", 0.5 * b * y / 150.0);
        EXPECT_EQ(f->chordBField->GetValue().utf8_string(), expected);
        ASSERT_TRUE(llt::currentSolver);
        EXPECT_DOUBLE_EQ(llt::currentSolver->chordB, luvo::ParseLeadingNumber(expected));
    }
}

// Handle B of the chord design's twist plot (20 pixels per degree, upwards) dragged fast: the
// field holds "%2.2f" of -y / 20.
TEST_F(ScreenLltRealDrag, ChordDesignTwistHandleEndsWhereThePointerEnds) {
    LltChordDesignFrame* f = Open(llt::chordDesignFrame, wxSize(845, 700), " tiefe.dat");
    const wxPoint origin(kLltChordDesignTwistLayout.originX, kLltChordDesignTwistLayout.originY);
    for (int y : {-40, 30, -10}) {
        SCOPED_TRACE(y);
        const int from = static_cast<int>(
            -20.0 * luvo::ParseLeadingNumber(f->angleBField->GetValue().utf8_string()));
        RealFastDrag(f->twistCanvas, origin + wxPoint(100, from), origin + wxPoint(100, y));
        EXPECT_EQ(f->angleBField->GetValue().utf8_string(), luvo::FormatNumber("%2.2f", -y / 20.0));
    }
}

// The twist design's root circulation handle (plot origin (50, 110), 60 pixels per unit of
// gamma / A) from 60 to 54 pixels above the axis (a few pixels lower the curve would dip below
// the plot's lower edge near the tip, where the drag stops), once with every motion handled and
// once with the motions merged: both end as one step from the press gives, with no box. With the
// defaults (CL 0.3, a3 = a5 = 0) the fit through 0.9 A at the root and the unchanged stations 41
// and 30 gives CL 0.26, a3 -0.01, a5 -0.01 to two decimals.
TEST_F(ScreenLltRealDrag, TwistDesignRootCirculationDragWorksFromThePress) {
    for (const bool brisk : {false, true}) {
        SCOPED_TRACE(brisk ? "brisk" : "slow");
        std::filesystem::remove(dir().file("alfaGeom.dat"));
        LltTwistDesignFrame* f = Open(llt::twistDesignFrame, wxSize(775, 680), "alfaGeom.dat");
        ASSERT_EQ(f->liftCoefficientField->GetValue(), wxS("0.3"));
        const std::vector<LltWrite> oneStep =
            LltTwistDesignCirculationDrag(f->ReadInputs(), LltCirculationHandle::Root, -54);
        BoxRecorder boxes;
        const wxPoint from(50, 110 - 60);
        const wxPoint to(50, 110 - 54);
        if (brisk) {
            RealBriskDrag(f->circulationCanvas, from, to, 12);
        } else {
            RealFastDrag(f->circulationCanvas, from, to, 12);
        }
        EXPECT_TRUE(boxes.boxes().empty());
        ASSERT_EQ(oneStep.size(), 4u);
        for (const LltWrite& w : oneStep) {
            EXPECT_EQ(WorkingText(f->Field(w.input)), w.text);
        }
        const auto twoDecimals = [](wxTextCtrl* field) {
            return luvo::FormatNumber("%.2f",
                                      luvo::ParseFieldNumber(field->GetValue().utf8_string()));
        };
        EXPECT_EQ(twoDecimals(f->liftCoefficientField), "0.26");
        EXPECT_EQ(twoDecimals(f->a3Field), "-0.01");
        EXPECT_EQ(twoDecimals(f->a5Field), "-0.01");
        f->Destroy();
        wxTheApp->ProcessIdle();
        llt::twistDesignFrame.Release();
        llt::currentSolver.reset();
    }
}

// The chord design's root handle dragged briskly by 15 pixels ends with the coefficients of one
// step from the press, however the motions were merged.
TEST_F(ScreenLltRealDrag, ChordDesignBriskCirculationDragWorksFromThePress) {
    LltChordDesignFrame* f = Open(llt::chordDesignFrame, wxSize(845, 700), " tiefe.dat");
    const std::vector<LltWrite> oneStep =
        LltChordDesignCirculationDrag(f->ReadInputs(), LltCirculationHandle::Root, -45);
    BoxRecorder boxes;
    RealBriskDrag(f->circulationCanvas, wxPoint(50, 110 - 60), wxPoint(50, 110 - 45), 8);
    EXPECT_TRUE(boxes.boxes().empty());
    ASSERT_EQ(oneStep.size(), 4u);
    for (const LltWrite& w : oneStep) {
        EXPECT_EQ(WorkingText(f->Field(w.input)), w.text);
    }
}

}  // namespace

namespace {

using namespace luvo::test;

// The three red handles of a design window's circulation plot as the screen shows them: the
// centre row of each (logical pixels below the plot's origin (50, 110)), found as a complete
// red outline of a 4 x 4 handle whose left edge stands at the handle's column (-2, 59, 119); none
// where no whole outline is on the canvas.
std::array<std::optional<int>, 3> CirculationHandleRows(wxWindow* canvas) {
    const wxImage image =
        ReadRoot(wxRect(canvas->ClientToScreen(wxPoint(0, 0)), canvas->GetClientSize()));
    const auto red = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight() &&
               image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60;
    };
    std::array<std::optional<int>, 3> rows;
    const int lefts[3] = {50 - 2, 50 + 59, 50 + 119};
    for (int k = 0; k < 3; ++k) {
        const int x = lefts[k];
        for (int top = 0; top + 4 < image.GetHeight() && !rows[k]; ++top) {
            // The toolkit draws a 4 x 4 rectangle's outline one pixel past its size.
            bool outline = true;
            for (int i = 0; i <= 4 && outline; ++i) {
                outline = red(x + i, top) && red(x + i, top + 4) && red(x, top + i) &&
                          red(x + 4, top + i);
            }
            if (outline) rows[k] = top + 2 - 110;
        }
    }
    return rows;
}

// After a drag of the handle `held` (0 root, 1 station 41, 2 station 30) that ended at the plot
// row `endRow`: that handle stands within 3 pixels of it, the other two on the canvas where a
// press picks them (from the axis up to 110 pixels above it). So also after a repaint of the
// whole window.
void ExpectHandlesWhereTheDragLeftThem(wxFrame* f, wxWindow* canvas, int held, int endRow) {
    // A drag beyond the plot's top stops the handle at the top of the drawn range, 5 pixels
    // above the tick of 1.00, clear of the caption above it.
    constexpr int kTopRow = -65;
    endRow = std::max(endRow, kTopRow);
    // The pointer leaves the plot, so that its tool tip covers none of the handles.
    wxUIActionSimulator().MouseMove(f->ClientToScreen(wxPoint(f->GetClientSize().x - 40, 10)));
    Pump(300);
    for (const char* when : {"after the release", "after a repaint"}) {
        SCOPED_TRACE(when);
        if (std::string(when) == "after a repaint") {
            f->Refresh();
            f->Update();
            Pump(300);
        }
        // The screen may still owe a paint under load: wait for the handles, then judge them.
        std::array<std::optional<int>, 3> rows;
        const auto inPlace = [&](int k) {
            return rows[k] && (k == held ? std::abs(*rows[k] - endRow) <= 3
                                         : *rows[k] >= -110 && *rows[k] <= 0);
        };
        WaitFor([&] {
            rows = CirculationHandleRows(canvas);
            return inPlace(0) && inPlace(1) && inPlace(2);
        });
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            ASSERT_TRUE(rows[k].has_value()) << "handle not on the canvas";
            if (k == held) {
                EXPECT_NEAR(*rows[k], endRow, 3);
            } else {
                EXPECT_GE(*rows[k], -110);
                EXPECT_LE(*rows[k], 0);
            }
        }
    }
}

// The twist design at its defaults: the root handle from 60 to 48 pixels above the axis, and
// station 41 (about 57 pixels up) 34 pixels higher. The held handle ends under the pointer, or
// where the drag stops as the curve it shapes reaches the plot's edge, and the other two stay on
// the canvas.
TEST_F(ScreenLltRealDrag, TwistDesignHandlesStayWhereTheyWereLetGo) {
    struct Case {
        const char* name;
        int held;
        int x;        // the handle's column in the canvas
        int fromRow;  // plot rows: pixels below the axis
        int toRow;
    };
    for (const Case& c : {Case{"root", 0, 50, -60, -48}, Case{"station 41", 1, 111, -57, -91}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir().file("alfaGeom.dat"));
        LltTwistDesignFrame* f = Open(llt::twistDesignFrame, wxSize(775, 680), "alfaGeom.dat");
        const std::array<std::optional<int>, 3> before =
            CirculationHandleRows(f->circulationCanvas);
        ASSERT_TRUE(before[c.held].has_value());
        ASSERT_NEAR(*before[c.held], c.fromRow, 1);
        const int stop = LltHeldCirculationRow(
            f->ReadInputs(), static_cast<LltCirculationHandle>(c.held + 1), c.toRow);
        BoxRecorder boxes;
        RealFastDrag(f->circulationCanvas, wxPoint(c.x, 110 + *before[c.held]),
                     wxPoint(c.x, 110 + c.toRow));
        EXPECT_TRUE(boxes.boxes().empty());
        ExpectHandlesWhereTheDragLeftThem(f, f->circulationCanvas, c.held, stop);
        // Another twist scaling rewrites the unused a1 field but leaves the series as it was.
        SelectRadio(f->twistScalingRadio, 1);
        ExpectHandlesWhereTheDragLeftThem(f, f->circulationCanvas, c.held, stop);
        f->Destroy();
        wxTheApp->ProcessIdle();
        llt::twistDesignFrame.Release();
        llt::currentSolver.reset();
    }
}

// The chord design's root handle from 60 to 45 pixels above the axis, and a second drag of it
// from there: each ends under the pointer.
TEST_F(ScreenLltRealDrag, ChordDesignRootStaysWhereItWasLetGo) {
    LltChordDesignFrame* f = Open(llt::chordDesignFrame, wxSize(845, 700), " tiefe.dat");
    BoxRecorder boxes;
    // Where each drag stops, in the scale the plot shows at its press.
    const auto stop = [&](int row) {
        const LltChordDesignInputs in = f->ReadInputs();
        return LltHeldCirculationRow(in, LltCirculationHandle::Root, row,
                                     f->circulationScale.For(LltChordDesignSeries(in)));
    };
    const int first = stop(-45);
    RealFastDrag(f->circulationCanvas, wxPoint(50, 110 - 60), wxPoint(50, 110 - 45));
    ExpectHandlesWhereTheDragLeftThem(f, f->circulationCanvas, 0, first);
    const int second = stop(-70);
    RealFastDrag(f->circulationCanvas, wxPoint(50, 110 + first), wxPoint(50, 110 - 70));

    ExpectHandlesWhereTheDragLeftThem(f, f->circulationCanvas, 0, second);
    EXPECT_TRUE(boxes.boxes().empty());
}

// The chord design's root handle dragged out of the plot, 131 pixels above the axis or 109 below
// it, slowly and briskly: the drag stops at the plot's edge, 110 pixels above the axis or on
// it, and the fields hold what one step to that edge from the press writes.
TEST_F(ScreenLltRealDrag, ChordDesignDragBeyondThePlotStopsAtItsEdge) {
    struct Case {
        int row;   // where the pointer ends, below the axis
        int edge;  // the row of the plot's edge that the handle stops at
    };
    for (const Case& c : {Case{-131, -110}, Case{109, 0}}) {
        for (const bool brisk : {false, true}) {
            SCOPED_TRACE(std::to_string(c.row) + (brisk ? " brisk" : " slow"));
            std::filesystem::remove(dir().file(" tiefe.dat"));
            LltChordDesignFrame* f = Open(llt::chordDesignFrame, wxSize(845, 700), " tiefe.dat");
            const std::vector<LltWrite> atTheEdge =
                LltChordDesignCirculationDrag(f->ReadInputs(), LltCirculationHandle::Root, c.edge);
            BoxRecorder boxes;
            const wxPoint from(50, 110 - 60);
            const wxPoint to(50, 110 + c.row);
            if (brisk) {
                RealBriskDrag(f->circulationCanvas, from, to, 8);
            } else {
                RealSlowDrag(f->circulationCanvas, from, to, 8);
            }
            EXPECT_TRUE(boxes.boxes().empty());
            ASSERT_EQ(atTheEdge.size(), 4u);
            for (const LltWrite& w : atTheEdge) {
                EXPECT_EQ(WorkingText(f->Field(w.input)), w.text);
            }
            f->Destroy();
            wxTheApp->ProcessIdle();
            llt::chordDesignFrame.Release();
            llt::currentSolver.reset();
        }
    }
}

// The chord design's twist handle B (column x = 100, 20 pixels per degree) dragged to the edges of
// the twist plot's rows and beyond them, slowly and briskly: it stops at their edge, 3 degrees
// above the root at the top (60 pixels, kept below the window's title) and 2 below it at the
// bottom, the angles -0.05 degrees a pixel of the rows it stops at.
TEST_F(ScreenLltRealDrag, ChordDesignTwistDragBeyondThePlotStopsAtItsEdge) {
    LltChordDesignFrame* f = Open(llt::chordDesignFrame, wxSize(845, 700), " tiefe.dat");
    const wxPoint origin(kLltChordDesignTwistLayout.originX, kLltChordDesignTwistLayout.originY);
    struct Case {
        int row;
        const char* text;
    };
    for (const Case& c :
         {Case{-100, "3.00"}, Case{-60, "3.00"}, Case{75, "-2.00"}, Case{40, "-2.00"}}) {
        for (const bool brisk : {false, true}) {
            SCOPED_TRACE(std::to_string(c.row) + (brisk ? " brisk" : " slow"));
            SetText(f->angleBField, wxS("-0.4"));
            // Past the double-click time: a second press at the same place soon after the last
            // one comes as a double click, which starts no drag.
            Pump(800);
            const wxPoint from = origin + wxPoint(100, 8);
            const wxPoint to = origin + wxPoint(100, c.row);
            if (brisk) {
                RealBriskDrag(f->twistCanvas, from, to, 8);
            } else {
                RealSlowDrag(f->twistCanvas, from, to, 8);
            }
            EXPECT_EQ(f->angleBField->GetValue(), wxString::FromUTF8(c.text));
        }
    }
}

}  // namespace
