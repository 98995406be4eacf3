// The three Tecplot-style result files of a vortex-lattice run: the lattice with the wake, the
// chordwise pressure of every strip and the spanwise load with the total coefficients. They are
// replaced together, so that the three never hold different runs.

#include <string>
#include <vector>

#include "common/core/ResultFile.h"
#include "vlm/core/VlmSolver.h"

namespace {

// Writes the values separated by spaces and ends the row after the last one; k counts up to the
// list's size so that only the last value gets "\n", e.g. {x, cp} gives "x cp\n".
void Row(luvo::ResultFile& out, int digits, std::initializer_list<double> values) {
    size_t k = 0;
    for (double v : values) {
        out.RowValue(v, digits, ++k == values.size() ? "\n" : " ");
    }
}

}  // namespace

std::vector<luvo::WriteFailure> VlmSolver::WriteResultFiles(int digits) const {
    // A file that did not open fails at the set's Commit(), with its reason; its text is never
    // formatted. Each file goes to the disk as soon as it is complete.
    luvo::ReplacingFileSet files;
    // One row per lattice element; gamma has one entry per element.
    const size_t n = gamma.size();

    {
        luvo::ResultFile out(files, values_.result3dFileName);
        if (out.IsOpen()) {
            out.Out() << "TITLE=\"D-Daten\"\n"
                      << "VARIABLES=\"X\", \"Y\", \"Z\", \"Gamma\", \"Pressure difference\"\n";
            // With nx_ > 1 the wing zone is given as an nx_ by ny_ point grid; with one chordwise
            // element no grid sizes are written.
            if (nx_ > 1) {
                out.Text("ZONE T=\"Flügel\", I=");
                out.Out() << nx_ << ", J=" << ny_ << ", F=POINT\n";
            } else {
                out.Text("ZONE T=\"Flügel\"\n");
            }
            out.Out() << '\n';
            for (size_t e = 0; e < n; ++e) {
                Row(out, digits,
                    {colloc.x[e], colloc.y[e], colloc.z[e], gamma[e], 2.0 * pressureDifference[e]});
            }
            // The wake has nw_ + 1 rows of ny_ + 1 points; r runs inside k, so the row index
            // varies fastest as I = nw_ + 1 declares, and each point carries the trailing
            // circulation of its edge k and a final 0.
            out.Out() << "\nZONE T=\"Nachlauf\", I=" << nw_ + 1 << ", J=" << ny_ + 1
                      << ", F=POINT\n\n";
            for (int k = 0; k <= ny_; ++k) {
                for (int r = 0; r <= nw_; ++r) {
                    out.RowValue(wakeRows[r].x[k], digits, " ");
                    out.RowValue(wakeRows[r].y[k], digits, " ");
                    out.RowValue(wakeRows[r].z[k], digits, " ");
                    out.RowValue(trailingGamma[k], digits, " 0\n");
                }
            }
        }
        // Called whether or not the file opened, so that the set knows of every file before its
        // own Commit.
        out.Commit();
    }

    {
        luvo::ResultFile out(files, values_.resultCpFileName);
        if (out.IsOpen()) {
            const char* const head = "TITLE=\"D-Daten\"\nVARIABLES=\"x'=x/t(y)\", \"cp(x')\"\n";
            for (int j = 0; j < ny_; ++j) {
                // Elements are stored strip by strip, nx_ per strip at index i + nx_ · j; for nx_
                // = 4 and j = 1 the leading edge comes from element 7 and the trailing edge from
                // element 4, so x' runs from 0 at the leading to 1 at the trailing edge.
                const double leading = frontMid.x[static_cast<size_t>((j + 1) * nx_ - 1)];
                const double trailing = rearMid.x[static_cast<size_t>(j * nx_)];
                auto relative = [&](int i) {
                    return (colloc.x[static_cast<size_t>(i + nx_ * j)] - leading) /
                           (trailing - leading);
                };
                auto dp = [&](int i) {
                    return pressureDifference[static_cast<size_t>(i + nx_ * j)];
                };
                // Each strip gets two zones, each after its own title lines: the upper side from i
                // = nx_ − 1 down to 0 with the sign of the pressure difference flipped, then the
                // lower side from 0 up with the stored sign.
                out.Out() << head << "ZONE T=\"Oberseite Rippe " << j + 1 << "\"\n\n";
                for (int i = nx_ - 1; i >= 0; --i) {
                    Row(out, digits, {relative(i), -dp(i)});
                }
                out.Out() << '\n' << head << "ZONE T=\"Unterseite Rippe " << j + 1 << "\"\n\n";
                for (int i = 0; i < nx_; ++i) {
                    Row(out, digits, {relative(i), dp(i)});
                }
                out.Out() << '\n';
            }
        }
        out.Commit();
    }

    {
        luvo::ResultFile out(files, values_.resultCaFileName);
        if (out.IsOpen()) {
            // The totals come as lines of their own before the table of the spanwise load.
            out.SummaryLine("#Area_ges= ", results.refArea, digits);
            out.SummaryLine("#k_factor= ", results.kFactor, digits);
            out.SummaryLine("#refl= ", results.refChord, digits);
            out.SummaryLine("#cA_ges= ", results.ca, digits);
            out.SummaryLine("#cWi_ges= ", results.cwi, digits);
            out.SummaryLine("#cMx= ", results.cmx, digits);
            out.SummaryLine("#cMy= ", results.cmy, digits);
            out.SummaryLine("#cMz= ", results.cmz, digits);
            out.Out() << "\nTITLE=\"D-Daten\"\nVARIABLES=\"y\", \"ca(y)\", \"Gamma(y)\"\n\n";
            for (int j = 0; j < ny_; ++j) {
                // A strip's spanwise position is taken from its first element at index j · nx_.
                Row(out, digits,
                    {colloc.y[static_cast<size_t>(j * nx_)], stripLiftCoefficient[j],
                     stripCirculation[j]});
            }
        }
        out.Commit();
    }
    // The failures of all three files are reported here together, after each file's own Commit.
    return files.Commit();
}
