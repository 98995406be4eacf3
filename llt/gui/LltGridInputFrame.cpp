/*
 * Sets up the wing-file run window with its default file names, file filter and help text, and
 * supplies the steps that the base run frame calls. TakeInputs copies the two chosen names into
 * the module, ReadGridHeader keeps the header's span and lift-slope factor there, and
 * SolveGridFile solves the file with those values. The header must be read before solving, because
 * the solve rebuilds it from the module. A failure sets errorFlag or returns false, and readError_
 * is handed to the reader for its message.
 */
#include "llt/gui/LltGridInputFrame.h"

#include <optional>

#include "common/gui/SingleWindow.h"
#include "common/gui/WxFileName.h"
#include "llt/core/LltGridFile.h"
#include "llt/gui/LltModule.h"
#include "llt/gui/LltResultsFrame.h"

LltGridInputFrame::LltGridInputFrame(const wxString& title, const wxPoint& pos, const wxSize& size,
                                     long style)
    : WingFileRunFrame(title, pos, size, style,
                       {wxS("grid.fdt"), wxS("*.fdt"), wxS("zirkulation.dat"), 136, true,
                        wxS("Es können Gitterdateien im ASCII Format eingelesen werden.\nDazu "
                            "ist die entsprechende Datei auszuwählen, sowie die "
                            "Bezeichnungen\nder Ergebnisdateien. Die Ergebnisse werden auch "
                            "als ASCII Dateien\nausgegeben, die beispielsweise mit Tecplot "
                            "ausgewertet werden können.\n\n"),
                        wxS("Einlesen der Daten..."), 1}) {}

void LltGridInputFrame::ForgetWindow() {
    // Only the module's own window is the open one.
    luvo::ReleaseIfHeld(llt::gridInputFrame, this);
}

void LltGridInputFrame::TakeInputs() {
    llt::gridFileName = gridFileLabel->GetLabel();
    llt::circulationFileName = resultFileLabel->GetLabel();
}

void LltGridInputFrame::ReadGridHeader() {
    const std::optional<LltGridHeader> header =
        ReadLltGridHeader(luvo::FileSystemName(llt::gridFileName), &readError_);
    // A header that cannot be read leaves the module's span and lift-slope factor as they were.
    if (!header) {
        errorFlag = 1;
        return;
    }
    llt::gridSpan = header->span;
    llt::gridLiftSlopeFactor = header->liftSlopeFactor;
}

bool LltGridInputFrame::SolveGridFile() {
    // The header is rebuilt from the module's values, so these are the ones ReadGridHeader stored.
    record_ = SolveLltGridFile(luvo::FileSystemName(llt::gridFileName),
                               LltGridHeader{llt::gridSpan, llt::gridLiftSlopeFactor}, &readError_);
    if (!record_) return false;
    // The solved record becomes the module's current solver as well as this window's record.
    llt::currentSolver = record_;
    return true;
}

bool llt::gridInputOpen() { return luvo::IsLiveWindow(llt::gridInputFrame); }
