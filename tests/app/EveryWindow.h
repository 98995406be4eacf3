/*
 * Groups the program's windows by method, each as a name and a function that opens the window and
 * returns its frame. Tests call the group functions, filter or order the entries by name, and call
 * an opener only when they need that window. Openers either go through the program's own entry
 * points (method windows by index, results windows on a run) or through Built. Each group function
 * builds a new vector on every call, so callers may keep, filter or reorder what they get.
 */
#pragma once
// Every window of the program, by method, each opened as the program opens it: built at its size,
// centred and shown.

#include <wx/frame.h>

#include <functional>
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

namespace luvo::test {

// A window of the program by its name, and how the program opens it.
struct Window {
    // Tests trace and select by this name: the menu tests leave out "progress" and the chooser
    // test picks two grid-input windows by name. Each name must therefore stay unique and keep its
    // spelling.
    const char* name;
    std::function<wxFrame*()> open;
};

// A window as the program opens it: built at its size, centred and shown.
template <class Frame, class... Extra>
std::function<wxFrame*()> Built(const wxString& title, wxSize size, Extra... extra) {
    // Title, size and the extra arguments are captured by value, so the function can run after the
    // caller's arguments are gone, and more than once, each time with the same arguments. Extra
    // arguments follow the size in the order the frame's constructor takes them; the XFOIL run
    // window, for example, gets a style, an empty run and the XFOIL names.
    return [=]() -> wxFrame* {
        auto* f = new Frame(title, wxDefaultPosition, size, extra...);
        // Centred before it is shown, so it first appears where the program places it.
        f->Centre(wxBOTH);
        f->Show(true);
        return f;
    };
}

// The default wing solved at one angle and evaluated in the task mode, as a run leaves it.
inline Panel3dRun SolvedRun(int mode) {
    // A failed solve shows up here as a test failure rather than later inside the window. The run
    // is still returned, and its mode decides which results window opens it: 0, 1 or 2 in the
    // lists below.
    Panel3dRun run = panel3d_test::SolvedTaskRun(4, 4, mode, {4.0});
    EXPECT_TRUE(run.model && run.record);
    return run;
}

// The progress window is listed for completeness, but the menu tests skip it because its run
// closes it.
inline std::vector<Window> MainAndProgressWindows() {
    return {
        {"main", [] { return ShowMainWindow(); }},
        {"progress", [] { return luvo::ShowProgressWindow(); }},
    };
}

inline std::vector<Window> ThinAirfoilWindows() {
    return {
        {"camber_method", [] { return OpenMethodWindow(0); }},
        {"camber_naca", [] { return OpenCamberTask(0); }},
        {"camber_line", [] { return OpenCamberTask(1); }},
        {"camber_pressure", [] { return OpenCamberTask(2); }},
    };
}

inline std::vector<Window> PanelMethodWindows() {
    // Only the frames given this style receive it, as an extra constructor argument; the source
    // window is built without one.
    const long style = wxDEFAULT_FRAME_STYLE;
    return {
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
    };
}

inline std::vector<Window> LiftingLineWindows() {
    // This group also holds the windows of the method behind method index 3, after the
    // lifting-line ones; each part opens with its own method window.
    return {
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
    };
}

inline std::vector<Window> VortexLatticeWindows() {
    // The geometry window alone is built with wxSTAY_ON_TOP added to the default style.
    return {
        {"vlm_method", [] { return OpenMethodWindow(4); }},
        {"vlm_grid_input",
         Built<VlmGridInputFrame>(wxS("Daten über eine Datei einlesen"), wxSize(420, 475))},
        {"vlm_geometry",
         Built<VlmGeometryFrame>(wxS("Interaktives Erstellen einer Flügelkonfiguration"),
                                 wxSize(760, 600), wxDEFAULT_FRAME_STYLE | wxSTAY_ON_TOP)},
        {"vlm_discretisation",
         Built<VlmDiscretisationFrame>(wxS("Diskretisierung"), wxSize(420, 585))},
        {"vlm_results", Built<VlmResultsFrame>(wxS("Ergebnisse"), wxSize(640, 510))},
    };
}

inline std::vector<Window> SupersonicWindows() {
    // Both design windows open without a file. Since at most one design window exists at a time,
    // the fixture's teardown closes whichever one is left.
    return {
        {"supersonic_method", [] { return OpenMethodWindow(5); }},
        {"supersonic_parts", [] { return OpenSupersonicPartsFrame(wxEmptyString); }},
        {"supersonic_contour", [] { return OpenSupersonicContourFrame(wxEmptyString); }},
    };
}

}  // namespace luvo::test
