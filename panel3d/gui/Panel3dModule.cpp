/*
 * Links models to the module's shared state. One function builds a preview's sizes from the
 * module's wake values and symmetry flag; the other copies a finished model's counts and wake
 * values back and keeps the model.
 */
#include "panel3d/gui/Panel3dModule.h"

Panel3dModelSizes panel3d::Panel3dModuleSizes(int chordPanels, int spanPanels) {
    Panel3dModelSizes sizes;
    sizes.chordPanels = chordPanels;
    sizes.spanPanels = spanPanels;
    sizes.wakeRows = Panel3dWakeRowCount;
    sizes.symmetric = Panel3dSymmetryFlag;
    sizes.trailingEdgeWakeFactor = Panel3dTrailingEdgeWakeFactor;
    sizes.wakeLengthFactor = Panel3dWakeLengthFactor;
    return sizes;
}

void panel3d::Panel3dKeepModel(const std::shared_ptr<Panel3dModel>& model) {
    // A null model changes none of the module's state.
    if (!model) return;
    Panel3dChordPanelCount = model->ChordPanels();
    Panel3dSpanPanelCount = model->SpanPanels();
    Panel3dWakeRowCount = model->WakeRows();
    Panel3dTrailingEdgeWakeFactor = model->TrailingEdgeWakeFactor();
    Panel3dWakeLengthFactor = model->WakeLengthFactor();
    Panel3dSymmetryFlag = model->Symmetric();
    Panel3dPanelModel = model;
}
