// Windows on a screen of 1024 x 768 pixels. CTest runs these suites on an X server of that size
// of their own, once without and once under a window manager (tests/CMakeLists.txt); on any
// other screen they are skipped.

#include <wx/display.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/statusbr.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "common/gui/SingleWindow.h"
#include "etl/gui/EtlAnalysisFrame.h"
#include "etl/gui/EtlMethodFrame.h"
#include "etl/gui/EtlModule.h"
#include "llt/gui/LltModule.h"
#include "llt/gui/LltTwistDesignFrame.h"
#include "panel3d/gui/Panel3dGeometryFrame.h"
#include "panel3d/gui/Panel3dInputModule.h"
#include "panel3d/gui/XfoilFilesFrame.h"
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

// The button of a window's panel that lies lowest, and of those the rightmost: the last one a
// student reaches.
wxButton* LastButton(wxWindow* panel) {
    wxButton* last = nullptr;
    for (wxButton* b : FindAll<wxButton>(panel)) {
        const wxRect r = b->GetRect();
        if (last == nullptr || r.GetBottom() > last->GetRect().GetBottom() ||
            (r.GetBottom() == last->GetRect().GetBottom() && r.x > last->GetRect().x)) {
            last = b;
        }
    }
    return last;
}

// Pixels of an area of the screen that differ clearly from a colour.
int PixelsUnlike(const wxImage& screen, const wxRect& area, const wxColour& colour) {
    const wxRect in = area.Intersect(wxRect(0, 0, screen.GetWidth(), screen.GetHeight()));
    int n = 0;
    for (int y = in.GetTop(); y <= in.GetBottom(); ++y) {
        for (int x = in.GetLeft(); x <= in.GetRight(); ++x) {
            n += std::abs(screen.GetRed(x, y) - colour.Red()) +
                     std::abs(screen.GetGreen(x, y) - colour.Green()) +
                     std::abs(screen.GetBlue(x, y) - colour.Blue()) >
                 30;
        }
    }
    return n;
}

// The windows taller or wider than the screen: the view in which each one's content scrolls
// shows the scroll bars of the directions that do not fit from the start, before anything
// scrolled, as bars of their own beside the content: they take their room from the view, and the
// screen shows them there, the slider unlike the window's background. (GTK's overlay bars would
// take no room and show only while the content scrolls, so that nothing would tell a student that
// buttons lie beyond the edge.) Scrolled to the end, the last button lies inside the visible
// part, clear of the bars, where a press finds it.
TEST_F(SmallestScreenTour, WindowsThatDoNotFitShowTheirScrollBars) {
    struct Case {
        const char* name;
        std::function<luvo::LuvoFrame*()> open;
    };
    const Case cases[] = {
        {"etl_analysis", [&]() -> luvo::LuvoFrame* { return OpenEtlAnalysisAlone(); }},
        {"panel_method", [] { return dynamic_cast<luvo::LuvoFrame*>(OpenMethodWindow(1)); }},
        {"panel_geometry",
         [] {
             return luvo::OpenSingleWindow(panel3d::Panel3dGeometryWindow,
                                           wxS("Interaktives Erstellen einer Flügelkonfiguration"),
                                           wxSize(760, 730));
         }},
        {"llt_twist_design",
         [] {
             return luvo::OpenSingleWindow(
                 llt::twistDesignFrame,
                 wxS("Entwurfsaufgabe - Vorgabe von Zirkulations- und Tiefenverteilung"),
                 wxSize(775, 680));
         }},
        {"xfoil_files", [] { return OpenXfoilFilesFrame(Panel3dRun()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        luvo::LuvoFrame* f = c.open();
        ASSERT_NE(f, nullptr);
        Present(f);
        auto* view = dynamic_cast<wxScrolledWindow*>(f->GetPanel()->GetParent());
        ASSERT_NE(view, nullptr) << "the window fits the screen";
        const wxSize content = f->GetPanel()->GetSize();
        const wxSize visible = view->GetClientSize();
        const bool wide = content.x > visible.x;
        const bool tall = content.y > visible.y;
        EXPECT_TRUE(wide || tall);
        const wxPoint at = view->GetScreenPosition();
        const wxSize outer = view->GetSize();
        const wxImage screen = ReadWholeScreen();
        SaveTourImage(screen, ShotName(std::string("smallest_screen_bars_") + c.name));
        const wxColour background = f->GetPanel()->GetBackgroundColour();
        // A bar is some pixels thick, and its slider and trough stand out on a good part of it.
        if (tall) {
            const int thickness = outer.x - visible.x;
            EXPECT_GE(thickness, 6);
            const wxRect bar(at.x + visible.x, at.y, thickness, visible.y);
            EXPECT_GT(PixelsUnlike(screen, bar, background), bar.width * bar.height / 10);
        }
        if (wide) {
            const int thickness = outer.y - visible.y;
            EXPECT_GE(thickness, 6);
            const wxRect bar(at.x, at.y + visible.y, visible.x, thickness);
            EXPECT_GT(PixelsUnlike(screen, bar, background), bar.width * bar.height / 10);
        }
        // The window grew by the bar of the other direction: a direction that fits has no bar
        // (under a window manager, whose borders come late, it may need one).
        if (std::getenv("LUVO_WINDOW_MANAGER") == nullptr) {
            EXPECT_EQ(outer.x - visible.x > 0, tall);
            EXPECT_EQ(outer.y - visible.y > 0, wide);
        }

        view->Scroll(content.x, content.y);
        Pump(300);
        wxButton* last = LastButton(f->GetPanel());
        ASSERT_NE(last, nullptr);
        SCOPED_TRACE(last->GetLabel().utf8_string());
        const wxRect shown(at, visible);
        const wxRect button = last->GetScreenRect();
        EXPECT_TRUE(shown.Contains(button)) << button.x << "," << button.y;
        EXPECT_TRUE(wxDisplay(f).GetClientArea().Contains(button));
        const wxPoint centre(button.x + button.width / 2, button.y + button.height / 2);
        EXPECT_EQ(wxFindWindowAtPoint(centre), last);
        SaveTourImage(ReadWholeScreen(),
                      ShotName(std::string("smallest_screen_bars_") + c.name + "_scrolled"));
        f->Destroy();
        for (int i = 0; i < 10 && wxTheApp->IsScheduledForDestruction(f); ++i) {
            wxTheApp->ProcessIdle();
        }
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
