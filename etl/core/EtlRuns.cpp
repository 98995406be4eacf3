/*
 * Builds and solves a new EtlSolver, either for the three-trapezoid analysis or for a wing table
 * read from text or a file. Both runs go through stations, plan form, influence matrix, sweep
 * matrix, circulation, induced angles and coefficients in that order. The two wing-table entry
 * points differ only in the reader they pass to one shared template.
 */
#include "etl/core/EtlRuns.h"

std::shared_ptr<EtlSolver> EtlSolveAnalysis(const EtlAnalysisInputs& in) {
    auto s = std::make_shared<EtlSolver>();
    const double b = in.span;
    // The window holds the angles at B, C, D relative to the root.
    const double alphaB = in.angleB + in.angleA;
    // An absolute angle is the relative one plus the root's: angleA 2 and angleC -1.5 set C at 0.5
    // degrees.
    const double alphaC = in.angleC + in.angleA;
    const double alphaD = in.angleD + in.angleA;
    s->SetStations(b);
    s->SetTrapezoidChord(b, in.lengthAB, in.lengthBC, in.lengthCD, in.chordA, in.chordB, in.chordC,
                         in.chordD);
    // Must follow SetTrapezoidChord: the quarter-chord sweeps are taken from the section chords
    // stored there.
    s->SetTrapezoidSweep(b, in.sweep1, in.sweep2, in.sweep3, in.lengthAB, in.lengthBC, in.lengthCD);
    s->SetTrapezoidTwist(b, in.angleA, alphaB, alphaC, alphaD, in.lengthAB, in.lengthBC,
                         in.lengthCD);
    s->ComputePlanform();
    s->BuildInfluenceMatrix(b);
    // Marks the sections without circulation that SolveCirculation then gives unit rows.
    s->BuildSweepMatrixTrapezoid(in.sideslip, in.lengthAB, in.lengthBC, in.lengthCD,
                                 in.liftSlopeFactor);
    s->SolveCirculation();
    s->ComputeInducedAngles();
    s->ComputeCoefficients();
    return s;
}

namespace {

template <class ReadTable>
std::shared_ptr<EtlSolver> SolveGrid(const EtlGridHeader& header, double beta, ReadTable readTable,
                                     luvo::ReadError* error) {
    auto s = std::make_shared<EtlSolver>();
    const double b = header.span;
    s->SetStations(b);
    // A table the reader rejects ends the run with null.
    if (!readTable(*s)) {
        return nullptr;
    }
    // Must precede SetSegmentChord: the sweep reads the raw chord slots that the chord
    // distribution overwrites.
    s->SetSegmentSweep(b);
    s->SetSegmentChord(b, header.rootChord);
    s->ComputePlanform();
    s->BuildInfluenceMatrix(b);
    s->BuildSweepMatrixSegments(beta, header.liftSlopeFactor);
    s->SetSegmentTwist(b);
    s->SolveCirculation();
    s->ComputeInducedAngles();
    s->ComputeCoefficients();
    // A wing whose numbers overflow or vanish has no results to show, only "---" or 0.
    if (!s->HasShowableResults()) {
        luvo::ReadFailed(error, luvo::kNoShowableWing);
        return nullptr;
    }
    return s;
}

}  // namespace

std::shared_ptr<EtlSolver> EtlSolveGridText(std::string_view fileText, const EtlGridHeader& header,
                                            double beta, luvo::ReadError* error) {
    // The reader captures by reference, which holds because SolveGrid calls it before returning.
    return SolveGrid(
        header, beta, [&](EtlSolver& s) { return s.ReadGridText(fileText, error); }, error);
}

std::shared_ptr<EtlSolver> EtlSolveGridFile(const std::string& fileName,
                                            const EtlGridHeader& header, double beta,
                                            luvo::ReadError* error) {
    return SolveGrid(
        header, beta, [&](EtlSolver& s) { return s.ReadGridFile(fileName, error); }, error);
}
