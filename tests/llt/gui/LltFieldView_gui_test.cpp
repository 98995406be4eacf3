// What a narrow field shows once the student has left it (serial: real keys).

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/uiaction.h>

#include <filesystem>

#include "llt/gui/LltModule.h"
#include "llt/gui/LltTwistDesignFrame.h"
#include "tests/support/GuiHarness.h"

namespace {

using namespace luvo::test;

// Where the entry draws the start of its text: further left when the text is scrolled (which GTK
// does in an idle step, so the checks wait for it).
int TextStartX(wxTextCtrl* field) {
    gint x = 0;
    gint y = 0;
    gtk_entry_get_layout_offsets(GTK_ENTRY(field->GetHandle()), &x, &y);
    return x;
}

class ScreenLltFieldView : public GuiTest {
  protected:
    void TearDown() override {
        GuiTest::TearDown();
        llt::currentSolver.reset();
    }
};

// "-0.002" is wider than the 34-pixel a5 field: while it is typed the field shows its end, and
// once it is left by Tab it shows its start, the minus sign, as the a3 field beside it shows its
// short "0.0".
TEST_F(ScreenLltFieldView, ALeftFieldShowsItsTextFromTheStart) {
    auto* f = new LltTwistDesignFrame(wxS("Probe"), wxDefaultPosition, wxSize(775, 680));
    llt::twistDesignFrame = f;
    f->Move(0, 0);
    Present(f);
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(dir().file("alfaGeom.dat")); }));
    const int start = TextStartX(f->a3Field);
    f->a5Field->SetFocus();
    WaitFor([&] { return wxWindow::FindFocus() == f->a5Field; });
    f->a5Field->SelectAll();
    wxUIActionSimulator().Text("-0.002");
    ASSERT_TRUE(WaitFor([&] { return f->a5Field->GetValue() == wxS("-0.002"); }));
    // The text is wider than the field.
    ASSERT_TRUE(WaitFor([&] { return TextStartX(f->a5Field) < start; }));
    RealKey(WXK_TAB);
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() != f->a5Field; }));
    EXPECT_EQ(f->a5Field->GetValue(), wxS("-0.002"));
    EXPECT_TRUE(WaitFor([&] { return TextStartX(f->a5Field) == start; }))
        << TextStartX(f->a5Field) << " against " << start;
}

}  // namespace
