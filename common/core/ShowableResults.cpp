/*
 * Decides whether a wing run can be shown: every summary value and both plot scales must format as
 * numbers under "%.3f", area and aspect ratio must be nonzero, and each distribution must be
 * finite from station first to last.
 */
#include "common/core/ShowableResults.h"

#include <cmath>
#include <string>

#include "common/core/NumberText.h"

namespace luvo {

bool HasShowableWingResults(const WingSummary& summary, double gammaMax, double caMax,
                            std::initializer_list<const std::vector<double>*> distributions,
                            int first, int last) {
    auto shown = [](double v) { return FormatResult("%.3f", v); };
    for (double v : {summary.area, summary.aspectRatio, summary.meanChord, summary.lift,
                     summary.inducedDrag, gammaMax, caMax}) {
        if (shown(v) == "---") return false;
    }
    if (summary.area == 0.0 || summary.aspectRatio == 0.0) return false;
    // A lift of 0.0004 formats as "0.000", so its k-factor is not checked.
    if (shown(summary.lift) != "0.000" && shown(summary.kFactor) == "---") return false;
    for (const std::vector<double>* v : distributions) {
        for (int k = first; k <= last; ++k) {
            // Each pointer must be non-null, and each vector must hold index last.
            if (!std::isfinite((*v)[k])) return false;
        }
    }
    return true;
}

}  // namespace luvo
