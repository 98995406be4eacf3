#pragma once
// The shared state of the 3D panel method's windows that is not a window. The method window, the
// input windows and a run that ends well write it; the windows read it and fill a run's settings
// from it. It lives until the program ends and nothing of it is saved; the core reads none of
// it. The counts and wake values describe the model that the next preview or interactive run
// builds; a model built earlier keeps its own copies (Panel3dModel).

#include <wx/string.h>

#include <memory>

#include "panel3d/core/Panel3dConstants.h"
#include "panel3d/core/Panel3dFlowState.h"
#include "panel3d/core/Panel3dModel.h"

class Panel3dPolarEvaluator;

namespace panel3d {

// The flow state of the method window's last "&OK", zero until the first. Each run takes it in
// its settings and makes its evaluation record with it.
inline Panel3dFlowState Panel3dCurrentFlowState;

// Panels per side of a section (N) and per half span (M) of the newest model.
inline int Panel3dChordPanelCount = 0;
inline int Panel3dSpanPanelCount = 0;

// Wake values of the last grid file run; an interactive run uses those, or these start values.
inline int Panel3dWakeRowCount = kPanel3dStartWakeRows;  // nw free-wake rows
// Trailing-edge row length / local chord, and the free-wake length in spans.
inline double Panel3dTrailingEdgeWakeFactor = kPanel3dStartTrailingEdgeWakeFactor;
inline double Panel3dWakeLengthFactor = kPanel3dStartWakeLengthFactor;
// The grid file whose run set them, as its window named it; empty while they are the start values.
inline wxString Panel3dWakeFileName;

// 1: only the first half wing (strips 0 to M-1) was solved and mirrored; 0: the full model.
inline int Panel3dSymmetryFlag = 1;

// The newest model of a run or preview. Windows that draw a model hold their own reference,
// so a replaced model lives on until its last holder lets it go.
// The method's documented current model, kept under its name; no window reads it.
inline std::shared_ptr<Panel3dModel> Panel3dPanelModel;

// The one evaluator of the program: the main window creates it and drops it at "&Beenden...";
// every panel window holds its own reference, so it lives on while such a window is open.
inline std::shared_ptr<Panel3dPolarEvaluator> Panel3dSharedEvaluator;

// The sizes of a preview's model: these counts with the module's wake values and symmetry flag.
Panel3dModelSizes Panel3dModuleSizes(int chordPanels, int spanPanels);

// The model of a run that ended well, or of a preview, becomes the module's, with its counts and
// wake values (a preview's are the module's own).
void Panel3dKeepModel(const std::shared_ptr<Panel3dModel>& model);

}  // namespace panel3d
