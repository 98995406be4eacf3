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

#include "app/MainFrame.h"
#include "camber/gui/CamberMethodFrame.h"
#include "common/gui/ProgressFrame.h"
#include "etl/gui/EtlAnalysisFrame.h"
#include "etl/gui/EtlGridInputFrame.h"
#include "etl/gui/EtlResultsFrame.h"
#include "llt/gui/LltAnalysisFrame.h"
#include "llt/gui/LltChordDesignFrame.h"
#include "llt/gui/LltGridInputFrame.h"
#include "llt/gui/LltResultsFrame.h"
#include "llt/gui/LltTwistDesignFrame.h"
#include "panel3d/core/Panel3dPolarEvaluator.h"
#include "panel3d/core/Panel3dRun.h"
#include "panel3d/gui/Panel3dDiscretisationFrame.h"
#include "panel3d/gui/Panel3dFlapFrame.h"
#include "panel3d/gui/Panel3dGeometryFrame.h"
#include "panel3d/gui/Panel3dGridInputFrame.h"
#include "panel3d/gui/Panel3dShowResultsWindow.h"
#include "panel3d/gui/Panel3dSourceFrame.h"
#include "panel3d/gui/XfoilFilesFrame.h"
#include "panel3d/gui/XfoilResultsFrames.h"
#include "panel3d/gui/XfoilRunFrame.h"
#include "supersonic/gui/SupersonicContourFrame.h"
#include "supersonic/gui/SupersonicMethodFrame.h"
#include "supersonic/gui/SupersonicPartsFrame.h"
#include "tests/panel3d/core/Panel3dSolverFixtures.h"
#include "tests/support/GuiHarness.h"
#include "vlm/gui/VlmDiscretisationFrame.h"
#include "vlm/gui/VlmGeometryFrame.h"
#include "vlm/gui/VlmGridInputFrame.h"
#include "vlm/gui/VlmResultsFrame.h"

namespace {

using namespace luvo::test;

struct Window {
    const char* name;
    std::function<wxFrame*()> open;
};

// A window as the program opens it: built at its size, centred and shown.
template <class Frame, class... Extra>
std::function<wxFrame*()> Built(const wxString& title, wxSize size, Extra... extra) {
    return [=]() -> wxFrame* {
        auto* f = new Frame(title, wxDefaultPosition, size, extra...);
        f->Centre(wxBOTH);
        f->Show(true);
        return f;
    };
}

// The default wing solved at one angle and evaluated in the task mode, as a run leaves it.
Panel3dRun SolvedRun(int mode) {
    Panel3dRun run = panel3d_test::SolvedTaskRun(4, 4, mode, {4.0});
    EXPECT_TRUE(run.model && run.record);
    return run;
}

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

TEST_F(WindowContent, MainAndProgressWindows) {
    ExpectEveryControlShown({
        {"main", [] { return ShowMainWindow(); }},
        {"progress", [] { return luvo::ShowProgressWindow(); }},
    });
}

TEST_F(WindowContent, ThinAirfoilWindows) {
    ExpectEveryControlShown({
        {"camber_method", [] { return OpenMethodWindow(0); }},
        {"camber_naca", [] { return OpenCamberTask(0); }},
        {"camber_line", [] { return OpenCamberTask(1); }},
        {"camber_pressure", [] { return OpenCamberTask(2); }},
    });
}

TEST_F(WindowContent, PanelMethodWindows) {
    const long style = wxDEFAULT_FRAME_STYLE;
    ExpectEveryControlShown({
        {"panel3d_method", [] { return OpenMethodWindow(1); }},
        {"panel3d_source",
         Built<Panel3dSourceFrame>(wxS(" Luvo - 3D Panelverfahren, Punkt"), wxSize(420, 380))},
        {"panel3d_grid_input", Built<Panel3dGridInputFrame>(wxS("Daten über eine Datei einlesen"),
                                                            wxSize(420, 450), style)},
        {"panel3d_geometry",
         Built<Panel3dGeometryFrame>(wxS("Interaktives Erstellen einer Flügelkonfiguration"),
                                     wxSize(760, 730), style)},
        {"panel3d_discretisation",
         Built<Panel3dDiscretisationFrame>(wxS("Diskretisierung"), wxSize(420, 590), style)},
        {"panel3d_flaps",
         Built<Panel3dFlapFrame>(wxS("Klappenausschlag"), wxSize(800, 400), style)},
        {"panel3d_results", [] { return Panel3dShowResultsWindow(0, SolvedRun(0)); }},
        {"panel3d_polars", [] { return Panel3dShowResultsWindow(1, SolvedRun(1)); }},
        {"panel3d_speed_polars", [] { return Panel3dShowResultsWindow(2, SolvedRun(2)); }},
        {"xfoil_files", [] { return OpenXfoilFilesFrame(Panel3dRun()); }},
        {"xfoil_run", Built<XfoilRunFrame>(wxS("XFOIL ausfuehren"), wxSize(420, 250), style,
                                           Panel3dRun(), Panel3dXfoilNames())},
        {"xfoil_results", [] { return OpenXfoilResultsWindow(SolvedRun(0), false); }},
        {"xfoil_polars", [] { return OpenXfoilResultsWindow(SolvedRun(1), false); }},
        {"xfoil_speed_polars", [] { return OpenXfoilResultsWindow(SolvedRun(2), false); }},
    });
}

TEST_F(WindowContent, LiftingLineWindows) {
    ExpectEveryControlShown({
        {"llt_method", [] { return OpenMethodWindow(2); }},
        {"llt_grid_input",
         Built<LltGridInputFrame>(wxS("Daten über eine Datei einlesen"), wxSize(420, 250))},
        {"llt_twist_design",
         Built<LltTwistDesignFrame>(
             wxS("Entwurfsaufgabe - Vorgabe von Zirkulations- und Tiefenverteilung"),
             wxSize(775, 680))},
        {"llt_chord_design",
         Built<LltChordDesignFrame>(
             wxS("Entwurfsaufgabe - Vorgabe von Zirkulations- und Schränkungsverteilung"),
             wxSize(845, 700))},
        {"llt_analysis",
         Built<LltAnalysisFrame>(wxS("Nachrechenaufgabe - Interaktives Erstellen einer "
                                     "Anstellwinkel- und Tiefenverteilung"),
                                 wxSize(755, 690))},
        {"llt_results", Built<LltResultsFrame>(wxS("Ergebnisse"), wxSize(640, 390))},
        {"etl_method", [] { return OpenMethodWindow(3); }},
        {"etl_grid_input",
         Built<EtlGridInputFrame>(wxS("Daten über eine Datei einlesen"), wxSize(420, 285))},
        {"etl_analysis", Built<EtlAnalysisFrame>(wxS("Nachrechenaufgabe"), wxSize(860, 680))},
        {"etl_results", Built<EtlResultsFrame>(wxS("Ergebnisse"), wxSize(640, 390))},
    });
}

TEST_F(WindowContent, VortexLatticeWindows) {
    ExpectEveryControlShown({
        {"vlm_method", [] { return OpenMethodWindow(4); }},
        {"vlm_grid_input",
         Built<VlmGridInputFrame>(wxS("Daten über eine Datei einlesen"), wxSize(420, 475))},
        {"vlm_geometry",
         Built<VlmGeometryFrame>(wxS("Interaktives Erstellen einer Flügelkonfiguration"),
                                 wxSize(760, 600), wxDEFAULT_FRAME_STYLE | wxSTAY_ON_TOP)},
        {"vlm_discretisation",
         Built<VlmDiscretisationFrame>(wxS("Diskretisierung"), wxSize(420, 585))},
        {"vlm_results", Built<VlmResultsFrame>(wxS("Ergebnisse"), wxSize(640, 510))},
    });
}

TEST_F(WindowContent, SupersonicWindows) {
    ExpectEveryControlShown({
        {"supersonic_method", [] { return OpenMethodWindow(5); }},
        {"supersonic_parts", [] { return OpenSupersonicPartsFrame(wxEmptyString); }},
        {"supersonic_contour", [] { return OpenSupersonicContourFrame(wxEmptyString); }},
    });
}

}  // namespace
