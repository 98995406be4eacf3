// The texts that the circulation drags of the two design windows write into their fields show
// whole in the fields' fixed width, for coefficients of both signs; the window keeps computing
// with the fit's full value, which the shown text reads to its decimals.

#include <gtk/gtk.h>
#include <wx/tooltip.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/gui/WxNumber.h"
#include "llt/gui/LltChordDesignFrame.h"
#include "llt/gui/LltModule.h"
#include "llt/gui/LltTwistDesignFrame.h"
#include "tests/llt/gui/LltTaskWindowFixture.h"

namespace {

using namespace luvo::test;

// Pixels of a field's text beyond the part of the field that shows text, from GTK's own layout
// of the text and the entry's text area.
int HiddenPixels(wxTextCtrl* field) {
    GtkEntry* entry = GTK_ENTRY(field->GetHandle());
    GdkRectangle area{};
    gtk_entry_get_text_area(entry, &area);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(gtk_entry_get_layout(entry), &width, &height);
    return std::max(0, width - area.width);
}

// Decimals of a field's text.
int Decimals(const wxString& text) {
    const int point = text.Find('.');
    return point == wxNOT_FOUND ? 0 : static_cast<int>(text.length()) - point - 1;
}

// The circulation plot (device origin (50, 110)): each handle's column pressed inside the plot
// and dragged to a height, from the window's start. The station handles pulled up or down give
// the third and fifth coefficients both signs and small magnitudes.
struct CirculationDrag {
    int column;  // canvas x: 50 root, 110 station 41, 170 station 30
    int toY;     // canvas y, 110 on the axis
};
const CirculationDrag kDrags[] = {{110, 20}, {110, 45}, {110, 62}, {110, 75}, {170, 30},
                                  {170, 52}, {170, 70}, {170, 90}, {50, 48},  {50, 70}};

// Every drag of the table on a design window from its start: afterwards each written field shows
// its whole text, with at least the two decimals of the drag's format, and the recomputation
// took the value that the field shows.
template <class Frame>
void ExpectWrittenFieldsShowWhole(Frame* f) {
    wxTextCtrl* const written[] = {f->liftCoefficientField, f->a1Field, f->a3Field, f->a5Field};
    std::vector<wxString> start;
    for (wxTextCtrl* field : written) start.push_back(field->GetValue());
    int negative = 0;
    for (const CirculationDrag& d : kDrags) {
        SCOPED_TRACE(std::to_string(d.column) + " to " + std::to_string(d.toY));
        for (size_t k = 0; k < start.size(); ++k) SetText(written[k], start[k]);
        Drag(f->circulationCanvas, wxPoint(d.column, 60), wxPoint(d.column, d.toY), 3);
        Pump(50);
        for (wxTextCtrl* field : written) {
            const wxString text = field->GetValue();
            EXPECT_EQ(HiddenPixels(field), 0) << text;
            EXPECT_GE(Decimals(text), 2) << text;
        }
        // The window computes with the fit's full value, which the shown text reads to its
        // decimals.
        ASSERT_TRUE(llt::currentSolver);
        const double a3 = llt::currentSolver->a3;
        const double a5 = llt::currentSolver->a5;
        const wxString a3Text = f->a3Field->GetValue();
        const wxString a5Text = f->a5Field->GetValue();
        EXPECT_NEAR(luvo::ToNumber(a3Text), a3, 0.5 * std::pow(10.0, -Decimals(a3Text)) + 1e-12)
            << a3Text;
        EXPECT_NEAR(luvo::ToNumber(a5Text), a5, 0.5 * std::pow(10.0, -Decimals(a5Text)) + 1e-12)
            << a5Text;
        negative += luvo::ToNumber(f->a3Field->GetValue()) < 0;
        negative += luvo::ToNumber(f->a5Field->GetValue()) < 0;
    }
    // The table reaches coefficients below zero, whose minus sign takes room.
    EXPECT_GT(negative, 0);
}

class LltChordDesignFieldTexts : public llt_test::TaskWindowTest<LltChordDesignFrame> {
  public:
    LltChordDesignFieldTexts() : TaskWindowTest(" tiefe.dat", llt::chordFileName) {}
};

TEST_F(LltChordDesignFieldTexts, CirculationDragsWriteTextsTheFieldsShowWhole) {
    ExpectWrittenFieldsShowWhole(
        OpenTask(llt::chordDesignFrame,
                 wxS("Entwurfsaufgabe - Vorgabe von Zirkulations- und Schränkungsverteilung"),
                 wxSize(845, 700)));
}

class LltTwistDesignFieldTexts : public llt_test::TaskWindowTest<LltTwistDesignFrame> {
  public:
    LltTwistDesignFieldTexts() : TaskWindowTest("alfaGeom.dat", llt::twistFileName) {}
};

TEST_F(LltTwistDesignFieldTexts, CirculationDragsWriteTextsTheFieldsShowWhole) {
    ExpectWrittenFieldsShowWhole(OpenTask(
        llt::twistDesignFrame,
        wxS("Entwurfsaufgabe - Vorgabe von Zirkulations- und Tiefenverteilung"), wxSize(775, 680)));
}

// A real drag through the X server on the chord design's circulation plot: station 41 pulled up
// gives negative third and fifth coefficients, whose texts the fields show whole.
class ScreenLltFieldTexts : public llt_test::TaskWindowTest<LltChordDesignFrame> {
  public:
    ScreenLltFieldTexts() : TaskWindowTest(" tiefe.dat", llt::chordFileName) {}
    void SetUp() override {
        TaskWindowTest::SetUp();
        wxToolTip::Enable(false);  // no tool tip under the resting pointer
    }
    void TearDown() override {
        wxToolTip::Enable(true);
        TaskWindowTest::TearDown();
    }
};

TEST_F(ScreenLltFieldTexts, RealCirculationDragWritesTextsTheFieldsShowWhole) {
    LltChordDesignFrame* f =
        OpenTask(llt::chordDesignFrame,
                 wxS("Entwurfsaufgabe - Vorgabe von Zirkulations- und Schränkungsverteilung"),
                 wxSize(845, 700));
    f->Raise();
    Present(f);
    RealFastDrag(f->circulationCanvas, wxPoint(110, 60), wxPoint(110, 30));
    ASSERT_TRUE(WaitFor([&] { return luvo::ToNumber(f->a3Field->GetValue()) != 0.0; }));
    Pump(300);
    for (wxTextCtrl* field : {f->liftCoefficientField, f->a1Field, f->a3Field, f->a5Field}) {
        EXPECT_EQ(HiddenPixels(field), 0) << field->GetValue();
    }
    EXPECT_LT(luvo::ToNumber(f->a3Field->GetValue()), 0.0) << f->a3Field->GetValue();
    SaveTourShot(f, "llt_chord_design_field_texts");
}

}  // namespace
