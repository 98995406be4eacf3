#pragma once
// The shared state of the 3D panel method's windows that is not a window: the one polar
// evaluator. It lives until the program ends and nothing of it is saved; the core reads none of
// it, the windows hand it to what they call.

#include <memory>

class Panel3dPolarEvaluator;

namespace panel3d {

// The one evaluator of the program: the main window creates it and drops it at "&Beenden...";
// every panel window holds its own reference, so it lives on while such a window is open.
inline std::shared_ptr<Panel3dPolarEvaluator> Panel3dSharedEvaluator;

}  // namespace panel3d
