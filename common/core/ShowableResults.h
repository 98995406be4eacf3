#pragma once
// Whether the run of a lifting-line method's wing file has results to show. A wing whose numbers
// overflow or vanish on the way (a huge span or root angle) would fill the results window with
// "---", an area or aspect ratio of 0 and a plot without a curve; such a run takes the error path
// of a file that cannot be read.

#include <initializer_list>
#include <vector>

#include "common/core/WingResultFiles.h"

namespace luvo {

// True when every value of the summary and both plot scales (largest circulation and local lift)
// show as numbers ("%.3f", not "---"), area and aspect ratio are not 0, and each distribution is
// finite at the stations first..last. The k-factor of a wing whose lift shows as 0 is not asked:
// such a wing has none.
bool HasShowableWingResults(const WingSummary& summary, double gammaMax, double caMax,
                            std::initializer_list<const std::vector<double>*> distributions,
                            int first, int last);

}  // namespace luvo
