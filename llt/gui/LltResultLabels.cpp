/*
 * Binds the six result label pointers, either by creating static texts on a panel or by taking
 * ones made elsewhere, and then fills them. The labels can take either preformatted forms or a
 * solved wing's values, and each label is fitted against the same right edge.
 */
#include "llt/gui/LltResultLabels.h"

#include "common/gui/WxNumber.h"

void LltResultLabels::CreateResultLabels(wxWindow* panel, int x, const int (&y)[6],
                                         const wxString& areaText, const wxString& otherText) {
    // Each label sits at the shared x, on the y of its own row.
    auto label = [&](const wxString& text, int row) {
        return new wxStaticText(panel, wxID_ANY, text, wxPoint(x, y[row]));
    };
    // Only the area label gets its own initial text; the other five start with otherText.
    areaLabel = label(areaText, 0);
    meanChordLabel = label(otherText, 1);
    aspectRatioLabel = label(otherText, 2);
    liftLabel = label(otherText, 3);
    inducedDragLabel = label(otherText, 4);
    kFactorLabel = label(otherText, 5);
}

void LltResultLabels::UseResultLabels(wxStaticText* const (&labels)[6]) {
    areaLabel = labels[0];
    meanChordLabel = labels[1];
    aspectRatioLabel = labels[2];
    liftLabel = labels[3];
    inducedDragLabel = labels[4];
    kFactorLabel = labels[5];
}

void LltResultLabels::SetResultForms(const LltLabelForms& area, const LltLabelForms& meanChord,
                                     const LltLabelForms& aspectRatio, const LltLabelForms& lift,
                                     const LltLabelForms& inducedDrag, const LltLabelForms& kFactor,
                                     int right) {
    // The labels are fitted one by one, so one label that needs a shorter form leaves the others
    // at their most precise form.
    luvo::SetFittingLabel(areaLabel, area, right);
    luvo::SetFittingLabel(meanChordLabel, meanChord, right);
    luvo::SetFittingLabel(aspectRatioLabel, aspectRatio, right);
    luvo::SetFittingLabel(liftLabel, lift, right);
    luvo::SetFittingLabel(inducedDragLabel, inducedDrag, right);
    luvo::SetFittingLabel(kFactorLabel, kFactor, right);
}

void LltResultLabels::ShowSolvedResults(const LltSolver& s, int right) {
    wxStaticText* const labels[6] = {areaLabel, meanChordLabel,   aspectRatioLabel,
                                     liftLabel, inducedDragLabel, kFactorLabel};
    // The order must match the labels above: lift shows clSolved and induced drag shows cdi.
    const double values[6] = {s.area, s.meanChord, s.aspectRatio, s.clSolved, s.cdi, s.kFactor};
    luvo::SetWingResultLabels(labels, values, right);
}
