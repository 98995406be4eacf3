#pragma once
// The three plot areas of the analysis window. Their paint handlers run the window's
// recomputation, which redraws all three; the chord and twist canvases let the user drag the
// handles of the sections B, C and D up and down, writing the dragged chord or relative angle
// into the section's field, whose checks then recompute the window.

#include <wx/event.h>

#include "common/gui/TwistCanvas.h"
#include "llt/gui/LltAnalysisHost.h"
#include "llt/gui/LltTaskCanvas.h"

class LltAnalysisChordCanvas : public LltChordCanvas<LltAnalysisHost> {
  public:
    using LltChordCanvas::LltChordCanvas;

  private:
    wxPoint ChordOrigin() const override;
    void OnMouse(wxMouseEvent& event);
    wxDECLARE_EVENT_TABLE();
};

class LltAnalysisTwistCanvas : public luvo::TwistCanvas<LltTaskCanvas<LltAnalysisHost>> {
  public:
    using TwistCanvas::TwistCanvas;

  private:
    luvo::TwistHandles TwistInputs() override;
    wxTextCtrl* TwistField(int handle) override;
    const luvo::TwistPlotLayout& TwistLayout() override;
    void OnMouse(wxMouseEvent& event);
    wxDECLARE_EVENT_TABLE();
};

class LltAnalysisCirculationCanvas : public LltTaskCanvas<LltAnalysisHost> {
  public:
    using LltTaskCanvas::LltTaskCanvas;

  private:
    wxDECLARE_EVENT_TABLE();
};
