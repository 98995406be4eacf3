#pragma once
// The three plot areas of the extended lifting-line analysis window. Their paint handlers run the
// window's recomputation, which draws all three; on the chord canvas the user drags the grey
// handles of the chords at B, C and D, on the twist canvas the blue handles of the relative
// angles. A drag writes into the section's field, whose checks then recompute the window.

#include <wx/event.h>

#include <optional>

#include "common/gui/TaskCanvas.h"
#include "common/gui/TwistCanvas.h"
#include "etl/gui/EtlAnalysisHost.h"

// A drag of the chord handles works from the wing at its press: the sections' leading edges,
// which their chords do not move, stay where they were, so each held handle's trailing edge ends
// at the pointer.
class EtlAnalysisChordCanvas : public luvo::TaskCanvas<EtlAnalysisHost> {
  public:
    using TaskCanvas::TaskCanvas;

  private:
    luvo::DragHandles PickHandles(wxPoint at) override;
    void OnMouse(wxMouseEvent& event);
    void EndDrag();

    std::optional<EtlAnalysisInputs> press_;  // the fields at the drag's first step
    wxDECLARE_EVENT_TABLE();
};

class EtlAnalysisTwistCanvas : public luvo::TwistCanvas<luvo::TaskCanvas<EtlAnalysisHost>> {
  public:
    using TwistCanvas::TwistCanvas;

  private:
    luvo::TwistHandles TwistInputs() override;
    wxTextCtrl* TwistField(int handle) override;
    const luvo::TwistPlotLayout& TwistLayout() override;
    void OnMouse(wxMouseEvent& event);
    wxDECLARE_EVENT_TABLE();
};

class EtlAnalysisCirculationCanvas : public luvo::TaskCanvas<EtlAnalysisHost> {
  public:
    using TaskCanvas::TaskCanvas;

  private:
    wxDECLARE_EVENT_TABLE();
};
