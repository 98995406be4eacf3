/*
 * Turns the fields of the windows into run values, checks them and runs the vortex-lattice solver
 * on one of two routes. The interactive route maps inputs with VlmInteractiveRunValues and builds
 * a mirrored trapezoid wing. The grid route reads a grid file and takes its counts into the values
 * with VlmGridRunValues. Both routes share one sequence: check, build the lattice, flatten it,
 * damping radius, wake, pack, solve. Its outcome carries either results or the error that stopped
 * it.
 */
#include "vlm/core/VlmRun.h"

#include <new>

VlmRunValues VlmInteractiveRunValues(const VlmInteractiveInputs& in) {
    VlmRunValues v;
    v.result3dFileName = in.result3dFileName;
    v.resultCpFileName = in.resultCpFileName;
    v.resultCaFileName = in.resultCaFileName;
    v.chordwiseCount = in.chordwiseCount;
    // The window counts strips per half wing, so the whole span gets twice as many; 15 per half
    // gives 30.
    v.spanwiseCount = 2 * in.spanwiseCountPerHalf;
    v.iterationCount = in.iterationCount;
    v.birnbaumCount = in.birnbaumCount;
    v.wakeModel = in.wakeModel;
    v.segmentCount = 2;
    v.span = in.span;
    v.rootChord = in.rootChord;
    v.tipChord = in.tipChord;
    v.sweep = in.sweep;
    v.rootIncidence = in.rootIncidence;
    v.tipIncidence = in.tipIncidence;
    v.rootCamber = in.rootCamber;
    v.tipCamber = in.tipCamber;
    v.alpha = in.alpha;
    v.distributionParameter = in.distributionParameter;
    v.symmetryFlag = 0;
    // Per cent to tenths of the chord; an uncambered section at position 0 takes the middle,
    // where the camber-line formulas stay finite.
    v.rootCamberPosition = in.rootCamberPosition * 0.1;
    v.tipCamberPosition = in.tipCamberPosition * 0.1;
    // Only a section that has both zero camber and position 0 is moved; a cambered section entered
    // at 0 keeps 0.
    if (v.rootCamber == 0.0 && v.rootCamberPosition == 0.0) {
        v.rootCamberPosition = 5.0;
    }
    if (v.tipCamber == 0.0 && v.tipCamberPosition == 0.0) {
        v.tipCamberPosition = 5.0;
    }
    // The first segment takes the dihedral as entered and the second its negative, one per half
    // wing.
    v.dihedral = {in.dihedral, -in.dihedral};
    // Both routes reverse the sign of the entered sideslip.
    v.beta = -in.beta;
    // Speed and density are fixed at 1.0 on both routes.
    v.freeStreamSpeed = 1.0;
    v.density = 1.0;
    // spanwiseCount is always even here, so each half gets exactly half; 30 gives {15, 15}, whose
    // sum passes the strip check.
    v.stripsPerSegment = {v.spanwiseCount / 2, v.spanwiseCount / 2};
    v.wakeElementCount = 25;
    v.wakeLength = 5.0;
    // Route 0 makes VlmCheckRunValues demand two equal halves; the grid route (1) is exempt.
    v.gridRoute = 0;
    return v;
}

// Counts and lattice come from the file and flow data from the window; only this route sets
// dampingFactor.
VlmRunValues VlmGridRunValues(const VlmGridRunInputs& in, const VlmGridFile& grid) {
    VlmRunValues v;
    v.gridRoute = 1;
    v.alpha = in.alpha;
    v.beta = -in.beta;
    v.iterationCount = in.iterationCount;
    v.dampingFactor = in.dampingFactor;
    v.birnbaumCount = in.birnbaumCount;
    v.freeStreamSpeed = 1.0;
    v.density = 1.0;
    v.result3dFileName = in.result3dFileName;
    v.resultCpFileName = in.resultCpFileName;
    v.resultCaFileName = in.resultCaFileName;
    v.wakeModel = in.wakeModel;
    v.wakeElementCount = grid.wakeElementCount;
    v.wakeLength = grid.wakeLength;
    v.symmetryFlag = grid.symmetryFlag;
    v.chordwiseCount = grid.chordwiseCount;
    v.spanwiseCount = grid.spanwiseCount;
    v.distributionParameter = grid.distributionParameter;
    v.segmentCount = grid.segmentCount;
    v.stripsPerSegment = grid.stripsPerSegment;
    v.dihedral = grid.dihedral;
    return v;
}

VlmRunError VlmCheckRunValues(const VlmRunValues& v) {
    // The vector sizes are checked against segmentCount before anything indexes stripsPerSegment.
    const bool counts = v.chordwiseCount >= 1 && v.spanwiseCount >= 2 && v.wakeElementCount >= 1 &&
                        v.segmentCount >= 1 &&
                        v.stripsPerSegment.size() == static_cast<size_t>(v.segmentCount) &&
                        v.dihedral.size() == static_cast<size_t>(v.segmentCount);
    if (!counts) {
        return VlmRunError::kInvalidInput;
    }
    // Each segment's strip count must be non-negative, and together they must make spanwiseCount;
    // {15, 14} against 30 is refused.
    int strips = 0;
    for (int s : v.stripsPerSegment) {
        if (s < 0) {
            return VlmRunError::kInvalidInput;
        }
        strips += s;
    }
    // The segments hold 21 coefficients per edge; a relaxed wake needs at least one solve.
    const bool model = v.birnbaumCount >= 1 && v.birnbaumCount <= kVlmBirnbaumTerms &&
                       (v.wakeModel == 0 ||
                        (v.wakeModel == 1 && v.iterationCount >= 1 && v.iterationCount <= 100));
    // The trapezoid wing mirrors its right half strip by strip.
    const bool trapezoid =
        v.gridRoute == 1 || (v.segmentCount == 2 && v.stripsPerSegment[0] == v.stripsPerSegment[1]);
    if (strips != v.spanwiseCount || !model || !trapezoid) {
        return VlmRunError::kInvalidInput;
    }
    return VlmRunError::kNone;
}

namespace {

// Builds the lattice with `build`, then the wake and the solve.
template <class Build>
VlmRunOutcome Run(const VlmRunValues& values, luvo::RunReporter* reporter, Build build) {
    // Starts as kNone with null results; each early return keeps this empty state apart from the
    // error.
    VlmRunOutcome outcome;
    outcome.error = VlmCheckRunValues(values);
    if (outcome.error != VlmRunError::kNone) {
        return outcome;
    }
    try {
        // The solver is built only after the check, because its constructor sizes every array from
        // these counts.
        VlmSolver solver(values, reporter);
        // The route's lambda fills the lattice and its Birnbaum coefficients, which the steps
        // below depend on.
        build(solver);
        solver.FlattenLattice();
        solver.ComputeDampingRadius();
        // When no wake growth ratio fits, the run ends with kWakeFit and no results.
        if (!solver.BuildWake()) {
            outcome.error = VlmRunError::kWakeFit;
            return outcome;
        }
        solver.PackVortexPoints();
        luvo::RunProgress progress(reporter);
        progress.SetProgress(9);
        outcome.error = solver.Solve();
        if (outcome.error != VlmRunError::kNone) {
            return outcome;
        }
        progress.SetProgress(180);
        // The results are copied into a shared, read-only object that outlives the solver.
        outcome.results = std::make_shared<const VlmResults>(solver.results);
        outcome.unwrittenFiles = solver.unwrittenFiles;
    } catch (const std::bad_alloc&) {
        // Resetting drops any results or file failures already stored, so an out-of-memory outcome
        // carries only its error; only std::bad_alloc is caught here.
        outcome = VlmRunOutcome();
        outcome.error = VlmRunError::kOutOfMemory;
    }
    return outcome;
}

}  // namespace

VlmRunOutcome RunVlmInteractive(const VlmRunValues& values, luvo::RunReporter* reporter) {
    return Run(values, reporter, [](VlmSolver& s) {
        s.BuildTrapezoidWing();
        s.ComputeNacaBirnbaumCoefficients();
    });
}

VlmRunOutcome RunVlmGrid(const VlmRunValues& values, const VlmGridFile& grid,
                         luvo::RunReporter* reporter) {
    // Capturing grid by reference is enough because Run calls the lambda before returning.
    return Run(values, reporter, [&](VlmSolver& s) {
        s.BuildWingFromGrid(grid.tables);
        s.CopyGridBirnbaumCoefficients(grid.tables);
    });
}

VlmRunOutcome RunVlmGridFile(const VlmGridRunInputs& in, const std::string& gridFileName,
                             luvo::RunReporter* reporter) {
    luvo::ReadError why;
    // On failure, why holds the reason; its message goes to readError with kGridFile.
    const std::optional<VlmGridFile> grid = ReadVlmGridFile(gridFileName, &why);
    if (!grid) {
        VlmRunOutcome outcome;
        outcome.error = VlmRunError::kGridFile;
        outcome.readError = why.message;
        return outcome;
    }
    // Values and lattice come from the same grid, so the counts match the tables.
    return RunVlmGrid(VlmGridRunValues(in, *grid), *grid, reporter);
}
