// Windows on a screen of 1024 x 768 pixels. CTest runs these suites on an X server of that size
// of their own, once without and once under a window manager (tests/CMakeLists.txt); on any
// other screen they are skipped.

#include <wx/display.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/statusbr.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "etl/gui/EtlAnalysisFrame.h"
#include "etl/gui/EtlMethodFrame.h"
#include "etl/gui/EtlModule.h"
#include "supersonic/gui/SupersonicContourFrame.h"
#include "supersonic/gui/SupersonicMethodFrame.h"
#include "supersonic/gui/SupersonicPartsFrame.h"
#include "tests/support/GuiHarness.h"

namespace {

using namespace luvo::test;

class SmallScreenTour : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        if (wxGetDisplaySize() != wxSize(1024, 768)) {
            GTEST_SKIP() << "needs a screen of 1024 x 768 pixels";
        }
    }

    // A tour picture's name, marked when a window manager runs.
    static std::string ShotName(const std::string& name) {
        return std::getenv("LUVO_WINDOW_MANAGER") != nullptr ? name + "_wm" : name;
    }

    // The extended lifting-line analysis opened through its method window, which is then hidden
    // so that the analysis alone is on the screen; null when it did not open.
    EtlAnalysisFrame* OpenEtlAnalysisAlone() {
        auto* method = dynamic_cast<EtlMethodFrame*>(OpenMethodWindow(3));
        if (method == nullptr) return nullptr;
        SelectRadio(method->taskRadio, 1);
        Click(method->okButton);
        method->Hide();
        return etl::EtlAnalysisOpen() ? etl::EtlAnalysisWindow.get() : nullptr;
    }
};

// The widest window with plots of its own, the extended lifting-line analysis (860 x 680): on
// the screen as a whole, with its menu and status line, nothing of it cut off.
TEST_F(SmallScreenTour, ExtendedLiftingLineAnalysis) {
    EtlAnalysisFrame* f = OpenEtlAnalysisAlone();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(CaptureFrame(f).IsOk());
    EXPECT_TRUE(wxDisplay(f).GetClientArea().Contains(f->GetScreenRect()));
    SaveTourImage(ReadWholeScreen(), ShotName("small_screen_etl_analysis"));
}

// The tallest window, the supersonic parts window (830 x 810), opens within the work area with
// its status line on screen; its content scrolls, so that "Speichern" and "Schließen", the only
// way to save, can be reached and pressed.
TEST_F(SmallScreenTour, SupersonicPartsWindowScrollsToEveryControl) {
    SupersonicPartsFrame* f = OpenSupersonicPartsFrame(wxEmptyString);
    ASSERT_NE(f, nullptr);
    Present(f);
    const wxRect area = wxDisplay(f).GetClientArea();
    EXPECT_TRUE(area.Contains(f->GetScreenRect())) << f->GetScreenRect().y;
    const wxRect status = f->GetStatusBar()->GetScreenRect();
    EXPECT_TRUE(area.Contains(status)) << status.y;
    auto* content = dynamic_cast<wxScrolledWindow*>(f->GetPanel()->GetParent());
    ASSERT_NE(content, nullptr);
    SaveTourImage(ReadWholeScreen(), ShotName("small_screen_supersonic_parts"));

    content->Scroll(0, content->GetVirtualSize().y);
    Pump(200);
    const wxRect visible = content->GetScreenRect();
    for (const wxString label : {wxS("S&peichern"), wxS("&Schließen")}) {
        SCOPED_TRACE(label.utf8_string());
        wxButton* button = FindButton(f, label);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(visible.Contains(button->GetScreenRect()));
        EXPECT_FALSE(button->GetScreenRect().Intersects(status));
    }
    SaveTourImage(ReadWholeScreen(), ShotName("small_screen_supersonic_parts_scrolled"));
    // A real press on "Speichern" opens the file dialog.
    wxButton* save = FindButton(f, wxS("S&peichern"));
    wxTEST_DIALOG(RealClick(save, wxPoint(10, 10)),
                  ExpectFile(dir().file("teile.dat"), wxID_CANCEL));
    CloseSupersonicDesignFrame();
}

// Windows on a screen of 800 x 600 pixels, where the extended lifting-line analysis scrolls.
// CTest runs this suite on an X server of that size of its own, once without and once under a
// window manager; on any other screen it is skipped.
class SmallestScreenTour : public SmallScreenTour {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        if (wxGetDisplaySize() != wxSize(800, 600)) {
            GTEST_SKIP() << "needs a screen of 800 x 600 pixels";
        }
    }
};

// Whether two pictures show the same pixels in an area.
bool SamePixels(const wxImage& a, const wxImage& b, const wxRect& area) {
    const wxRect in = area.Intersect(wxRect(0, 0, a.GetWidth(), a.GetHeight()));
    for (int y = in.GetTop(); y <= in.GetBottom(); ++y) {
        for (int x = in.GetLeft(); x <= in.GetRight(); ++x) {
            if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                a.GetBlue(x, y) != b.GetBlue(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// Pixels of the plots' curves (red, green and their blends) in an area of the image.
int CurvePixels(const wxImage& image, const wxRect& area) {
    const wxRect in = area.Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight()));
    int n = 0;
    for (int y = in.GetTop(); y <= in.GetBottom(); ++y) {
        for (int x = in.GetLeft(); x <= in.GetRight(); ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            n += (r > 150 && g < 100 && b < 100) || (g > 90 && r < 80 && b < 80);
        }
    }
    return n;
}

// The extended lifting-line analysis scrolled so that its circulation plot is half hidden below
// the view: recomputing draws every plot, and the hidden part stays hidden, off the scroll bars
// and the status line.
TEST_F(SmallestScreenTour, ScrolledCanvasesStayInsideTheView) {
    EtlAnalysisFrame* f = OpenEtlAnalysisAlone();
    ASSERT_NE(f, nullptr);
    Present(f);
    auto* view = dynamic_cast<wxScrolledWindow*>(f->GetPanel()->GetParent());
    ASSERT_NE(view, nullptr);
    const wxRect visible(view->GetScreenPosition(), view->GetClientSize());
    const wxRect bars = view->GetScreenRect();
    const wxRect status = f->GetStatusBar()->GetScreenRect();
    const wxRect frame = f->GetScreenRect();
    // Unscrolled, the circulation plot half hidden below the view (under a window manager, whose
    // decorations take room); scrolled down, the plan form half hidden above it, under the menu
    // bar; scrolled to the right, the plots half hidden at the left.
    const struct {
        const char* name;
        int x, y;  // scroll units
    } positions[] = {{"top", 0, 0}, {"middle", 0, 3}, {"bottom", 0, 100}, {"right", 100, 0}};
    const char* const angles[] = {"8", "6", "4", "2"};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(positions[k].name);
        view->Scroll(positions[k].x, positions[k].y);
        Pump(300);
        // A change recomputes and redraws all three plots through client contexts.
        SetText(f->angleAField, wxString::FromUTF8(angles[k]));
        Pump(300);
        const wxImage screen = ReadWholeScreen();
        SaveTourImage(screen,
                      ShotName(std::string("smallest_screen_etl_analysis_") + positions[k].name));
        // The status line and the menu bar drawn anew show what they showed: no plot lay on
        // them.
        wxStatusBar* statusBar = f->GetStatusBar();
        wxMenuBar* menuBar = f->GetMenuBar();
        for (wxWindow* w : {static_cast<wxWindow*>(statusBar), static_cast<wxWindow*>(menuBar)}) {
            w->Refresh();
            w->Update();
        }
        Pump(300);
        const wxImage redrawn = ReadWholeScreen();
        EXPECT_TRUE(SamePixels(screen, redrawn, status));
        EXPECT_TRUE(SamePixels(screen, redrawn, menuBar->GetScreenRect()));
        EXPECT_EQ(CurvePixels(screen, menuBar->GetScreenRect()), 0);
        // The scroll bars: the view's frame outside its client area.
        EXPECT_EQ(CurvePixels(screen, wxRect(visible.GetRight() + 1, bars.y,
                                             bars.GetRight() - visible.GetRight(), bars.height)),
                  0);
        EXPECT_EQ(CurvePixels(screen, wxRect(bars.x, visible.GetBottom() + 1, bars.width,
                                             bars.GetBottom() - visible.GetBottom())),
                  0);
        // Below the frame, on the desktop.
        EXPECT_EQ(CurvePixels(screen, wxRect(0, frame.GetBottom() + 1, 800, 600)), 0);
        // The visible part of the plots shows their curves.
        EXPECT_GT(CurvePixels(screen, visible), 50);
    }
}

// The supersonic windows on a screen of at most 1024 x 768 pixels (the small-screen runs, one of
// them under a window manager, which shows a window only once it knows its frame): shown and laid
// out, the method window, the parts window, whose content scrolls there, and the contour window
// log no critical GTK message.
class SmallScreenMessages : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        const wxSize screen = wxGetDisplaySize();
        if (screen.x > 1024 || screen.y > 768) {
            GTEST_SKIP() << "needs a screen of at most 1024 x 768 pixels";
        }
    }
};

TEST_F(SmallScreenMessages, SupersonicWindowsLogNoCriticalGtkMessage) {
    GtkCriticalRecorder criticals;
    // Shown as the program shows them, without raising them (which would show them at once).
    auto shown = [](wxFrame* frame) {
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(WaitFor([&] { return frame->IsShownOnScreen(); }));
        Pump(300);
    };
    shown(OpenMethodWindow(5));
    shown(OpenSupersonicPartsFrame(wxEmptyString));
    shown(OpenSupersonicContourFrame(wxEmptyString));
    CloseSupersonicDesignFrame();
    Pump(200);
    EXPECT_EQ(criticals.messages(), std::vector<std::string>());
}

}  // namespace
