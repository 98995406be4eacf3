#include "llt/gui/LltResultLabels.h"

#include "common/gui/WxNumber.h"

namespace {

void SetIfChanged(wxStaticText* label, const wxString& text) {
    if (label->GetLabel() != text) label->SetLabel(text);
}

}  // namespace

void LltResultLabels::CreateResultLabels(wxWindow* panel, int x, const int (&y)[6],
                                         const wxString& areaText, const wxString& otherText) {
    auto label = [&](const wxString& text, int row) {
        return new wxStaticText(panel, wxID_ANY, text, wxPoint(x, y[row]));
    };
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

void LltResultLabels::SetResultTexts(const wxString& area, const wxString& meanChord,
                                     const wxString& aspectRatio, const wxString& lift,
                                     const wxString& inducedDrag, const wxString& kFactor) {
    SetIfChanged(areaLabel, area);
    SetIfChanged(meanChordLabel, meanChord);
    SetIfChanged(aspectRatioLabel, aspectRatio);
    SetIfChanged(liftLabel, lift);
    SetIfChanged(inducedDragLabel, inducedDrag);
    SetIfChanged(kFactorLabel, kFactor);
}

void LltResultLabels::ShowSolvedResults(const LltSolver& s, int right) {
    wxStaticText* const labels[6] = {areaLabel, meanChordLabel,   aspectRatioLabel,
                                     liftLabel, inducedDragLabel, kFactorLabel};
    const double values[6] = {s.area, s.meanChord, s.aspectRatio, s.clSolved, s.cdi, s.kFactor};
    luvo::SetWingResultLabels(labels, values, right);
}
