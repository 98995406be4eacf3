/*
 * Writes the parts that the lifting-line result files share, all through a ResultFile.
 * WriteWingSummary pairs the six summary values with the six labels by position and writes a "---"
 * line for any value that is not finite. WriteWingSummaryWithoutWing reuses that path with NaN for
 * every value. WriteCirculationTable opens its own file, writes the header, the note and the rows,
 * and returns the status that Commit reports.
 */
#include "common/core/WingResultFiles.h"

#include <cmath>
#include <iterator>
#include <limits>

namespace luvo {

const char* const kTipToRootNote = "1.Zeile ist an der Flügelspitze, letzte Zeile an der Wurzel\n";

namespace {

// Same order as the values array in WriteWingSummary: label k belongs to value k.
const char* const kSummaryLabels[] = {
    "#S      = ", "#l_mue  = ", "#Lambda = ", "#caGes  = ", "#cwiGes = ", "#k      = "};

}  // namespace

void WriteWingSummary(ResultFile& out, const WingSummary& summary) {
    const double values[] = {summary.area, summary.meanChord,   summary.aspectRatio,
                             summary.lift, summary.inducedDrag, summary.kFactor};
    for (size_t k = 0; k < std::size(values); ++k) {
        // A value that does not exist (a k-factor without lift) reads as the windows show it.
        if (std::isfinite(values[k])) {
            out.SummaryLine(kSummaryLabels[k], values[k], 3);
        } else {
            out.Out() << kSummaryLabels[k] << "---\n";
        }
    }
}

void WriteWingSummaryWithoutWing(ResultFile& out) {
    // NaN is never finite, so every line takes the "---" branch.
    const double none = std::numeric_limits<double>::quiet_NaN();
    WriteWingSummary(out, {none, none, none, none, none, none});
}

WriteStatus WriteCirculationTable(const std::string& fileName, const std::vector<double>& chord,
                                  const std::vector<double>& twistDeg,
                                  const std::vector<double>& gamma, const std::vector<double>& ca) {
    ResultFile out(fileName);
    if (!out.IsOpen()) {
        // A file that cannot be opened is reported as not written, with the writer's error number.
        return {false, out.Error()};
    }
    out.Out() << "TITLE = \" Verteilung der Tiefe\"\n VARIABLES = \"depth\" , \"geom. angle\" , "
                 "\"Zirkulation\" , \"Auftriebsbeiwert\" \n"
              << '\n';
    out.Text(kTipToRootNote);
    // Index 0 is skipped and indices 1 to 51 are read unchecked, so each of the four vectors needs
    // at least 52 elements.
    for (size_t i = 1; i <= 51; ++i) {
        for (const std::vector<double>* column : {&chord, &twistDeg, &gamma, &ca}) {
            out.RowValue((*column)[i], 8, "  ");
        }
        out.Out() << '\n';
    }
    return out.Commit();
}

}  // namespace luvo
