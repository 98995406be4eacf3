#pragma once
// The six result values that every window of the simple lifting-line method that shows a wing's
// results has: area, mean chord, aspect ratio, lift and induced-drag coefficients, k-factor.

#include <wx/stattext.h>

#include "llt/core/LltDesignTasks.h"
#include "llt/core/LltSolver.h"

class LltResultLabels {
  public:
    wxStaticText* areaLabel = nullptr;
    wxStaticText* meanChordLabel = nullptr;
    wxStaticText* aspectRatioLabel = nullptr;
    wxStaticText* liftLabel = nullptr;
    wxStaticText* inducedDragLabel = nullptr;
    wxStaticText* kFactorLabel = nullptr;

  protected:
    // Creates the six static texts on `panel`, in the order above, at x and the rows' y; their
    // initial texts stand only until the first results are shown.
    void CreateResultLabels(wxWindow* panel, int x, const int (&y)[6], const wxString& areaText,
                            const wxString& otherText);

    // Takes six static texts made elsewhere, in the order above.
    void UseResultLabels(wxStaticText* const (&labels)[6]);

    // Sets the six labels, in the order above, each to the first of its forms (most precise
    // first) that ends before the panel's x `right`. A repaint sets them again: an unchanged text
    // need not lay its label out anew.
    void SetResultForms(const LltLabelForms& area, const LltLabelForms& meanChord,
                        const LltLabelForms& aspectRatio, const LltLabelForms& lift,
                        const LltLabelForms& inducedDrag, const LltLabelForms& kFactor, int right);

    // The results of a wing solved for its circulation (analysis, wing file), each "%.3f" where
    // it ends before the panel's x `right`, shortened where not (luvo::WingResultForms).
    void ShowSolvedResults(const LltSolver& s, int right);
};
