// Where the windows open: centred on the screen's work area as the program places them, also
// under a window manager. CTest runs the SmallScreen suites once without and once under one
// (tests/CMakeLists.txt). The toolkit treats the first window of each kind of frame in a program
// differently, so the windows are opened in a program of their own: this test binary started
// again for the one test below that only runs there.

#include <gtk/gtk.h>
#include <wx/display.h>
#include <wx/stopwatch.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/MainFrame.h"
#include "common/gui/ProgressFrame.h"
#include "tests/support/GuiHarness.h"

namespace {

using namespace luvo::test;

constexpr const char* kFreshProgram = "LUVO_FRESH_PROGRAM";

// The window with the window manager's frame around it, as the X server has it.
wxRect FrameOnScreen(wxWindow* window) {
    GdkRectangle r{};
    gdk_window_get_frame_extents(gtk_widget_get_window(GTK_WIDGET(window->GetHandle())), &r);
    return wxRect(r.x, r.y, r.width, r.height);
}

// Centred for the size the program gave the window: a window manager's frame may come out a few
// pixels taller or shorter than the toolkit reckoned with.
bool Centred(const wxRect& r, const wxRect& area) {
    const wxPoint off =
        r.GetPosition() + r.GetSize() / 2 - (area.GetPosition() + area.GetSize() / 2);
    return std::abs(off.x) <= 8 && std::abs(off.y) <= 8;
}

class SmallScreenPlacement : public GuiTest {};

// The main window, the progress window and the six methods' first windows, each the first of its
// kind in the program.
TEST_F(SmallScreenPlacement, WindowsOfAFreshProgram) {
    const char* report = std::getenv(kFreshProgram);
    if (report == nullptr) GTEST_SKIP() << "runs in a program of its own";
    const wxRect area = wxDisplay(0u).GetClientArea();
    int placed = 0;
    auto expectCentred = [&](wxFrame* f) {
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(f->GetTitle().utf8_string());
        ASSERT_TRUE(WaitFor([&] { return f->IsShownOnScreen(); }));
        // The window manager may still move it once it knows its borders (the program then
        // centres it again): judge the place it keeps, centred and unmoved for 300 ms.
        wxRect held;
        wxStopWatch still;
        WaitFor([&] {
            const wxRect now = FrameOnScreen(f);
            if (now != held || !Centred(now, area)) {
                held = now;
                still.Start();
                return false;
            }
            return still.Time() >= 300;
        });
        const wxRect r = FrameOnScreen(f);
        EXPECT_TRUE(Centred(r, area)) << r.x << ", " << r.y << " " << r.width << " x " << r.height;
        if (Centred(r, area)) ++placed;
    };
    wxFrame* main = ShowMainWindow();
    expectCentred(main);
    luvo::ProgressFrame* progress = luvo::ShowProgressWindow();
    expectCentred(progress);
    progress->Destroy();
    for (int method = 0; method < 6; ++method) expectCentred(OpenMethodWindow(method));
    std::ofstream(report) << placed << "\n";
}

TEST_F(SmallScreenPlacement, WindowsOpenCentredAlsoUnderAWindowManager) {
    if (std::getenv(kFreshProgram) != nullptr) GTEST_SKIP();
    const std::string report = dir().file("placed.txt");
    const std::string command = std::string("env -u LUVO_OWN_DISPLAY ") + kFreshProgram + "='" +
                                report + "' /proc/" + std::to_string(getpid()) +
                                "/exe --gtest_filter=SmallScreenPlacement.WindowsOfAFreshProgram";
    EXPECT_EQ(std::system(command.c_str()), 0);
    int placed = 0;
    std::ifstream(report) >> placed;
    EXPECT_EQ(placed, 8);
}

}  // namespace
