// Every window of every method shows its whole content: each control lies inside the part of the
// window's content area that the screen shows, or, where the screen is too small for the window,
// inside the content that its scroll bars reach. CTest runs this suite also under a window
// manager, whose title bar and borders take their room from the window, on screens of 1280 x
// 1024, 1024 x 768 and 800 x 600 pixels (tests/CMakeLists.txt).

#include <wx/app.h>
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/statusbr.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/app/EveryWindow.h"
#include "tests/support/GuiHarness.h"

namespace {

using namespace luvo::test;

class WindowContent : public GuiTest {
  protected:
    // Opens each window alone on the screen and checks that its controls can be seen.
    void ExpectEveryControlShown(const std::vector<Window>& windows) {
        for (const Window& w : windows) {
            SCOPED_TRACE(w.name);
            auto* f = dynamic_cast<luvo::LuvoFrame*>(w.open());
            ASSERT_NE(f, nullptr);
            Present(f);
            // A window manager decorates the window and may resize it after it shows.
            WaitFor([&] { return false; }, 500);
            ExpectControlsInside(f, w.name);
            f->Destroy();
            for (int i = 0; i < 10 && wxTheApp->IsScheduledForDestruction(f); ++i) {
                wxTheApp->ProcessIdle();
            }
        }
    }

  private:
    // A frame with nothing in it, which a window may hold below its layout for a student who
    // enlarges it: not content.
    static bool EmptyBox(wxWindow* control) {
        if (dynamic_cast<wxStaticBox*>(control) == nullptr) return false;
        for (wxWindow* other : control->GetParent()->GetChildren()) {
            if (other != control && control->GetRect().Intersects(other->GetRect())) return false;
        }
        return true;
    }

    static void ExpectControlsInside(luvo::LuvoFrame* f, const std::string& name) {
        wxPanel* panel = f->GetPanel();
        const wxRect screen = wxDisplay(f).GetGeometry();
        const wxRect status =
            f->GetStatusBar() != nullptr ? f->GetStatusBar()->GetScreenRect() : wxRect();
        auto* view = dynamic_cast<wxScrolledWindow*>(panel->GetParent());
        // The part of the content area that the screen shows.
        wxRect shown = view != nullptr
                           ? wxRect(view->GetScreenPosition(), view->GetClientSize())
                           : wxRect(f->ClientToScreen(wxPoint(0, 0)), f->GetClientSize());
        shown.Intersect(screen);
        EXPECT_FALSE(shown.Intersects(status)) << "the status line covers the content";
        const wxString picture = std::getenv("LUVO_WINDOW_MANAGER") != nullptr ? "_wm" : "";
        SaveTourImage(ReadWholeScreen(), "window_content_" + name + "_" +
                                             std::to_string(screen.width) + picture.utf8_string());
        // Where the content scrolls, the bars reach all of the panel, which holds every control.
        const wxRect reach =
            view != nullptr ? wxRect(panel->GetScreenPosition(), panel->GetSize()) : shown;
        if (view != nullptr) {
            const wxSize virtualSize = view->GetVirtualSize();
            EXPECT_GE(virtualSize.x, panel->GetSize().x);
            EXPECT_GE(virtualSize.y, panel->GetSize().y);
        }
        for (wxWindow* control : panel->GetChildren()) {
            if (control->IsTopLevel() || !control->IsShown() || EmptyBox(control)) continue;
            const wxRect r = control->GetScreenRect();
            EXPECT_TRUE(reach.Contains(r))
                << control->GetClassInfo()->GetClassName() << " \""
                << control->GetLabel().utf8_string() << "\" at " << r.x << ", " << r.y << ", "
                << r.width << " x " << r.height << "; shown " << reach.x << ", " << reach.y << ", "
                << reach.width << " x " << reach.height;
        }
    }
};

TEST_F(WindowContent, MainAndProgressWindows) { ExpectEveryControlShown(MainAndProgressWindows()); }

TEST_F(WindowContent, ThinAirfoilWindows) { ExpectEveryControlShown(ThinAirfoilWindows()); }

TEST_F(WindowContent, PanelMethodWindows) { ExpectEveryControlShown(PanelMethodWindows()); }

TEST_F(WindowContent, LiftingLineWindows) { ExpectEveryControlShown(LiftingLineWindows()); }

TEST_F(WindowContent, VortexLatticeWindows) { ExpectEveryControlShown(VortexLatticeWindows()); }

TEST_F(WindowContent, SupersonicWindows) { ExpectEveryControlShown(SupersonicWindows()); }

}  // namespace
