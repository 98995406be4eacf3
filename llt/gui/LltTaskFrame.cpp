/*
 * Builds the method's common task window from a task window's setup, adding the window's check
 * table and leaving label text untrimmed. Each accepted recomputation is adapted to the common
 * result: its record becomes the module's current solver, and the result carries the record's plot
 * redraw and a file writer bound to that record.
 */
#include "llt/gui/LltTaskFrame.h"

#include "llt/gui/LltModule.h"

namespace {

luvo::TaskFrameSetup CommonSetup(const LltTaskFrameSetup& s) {
    luvo::TaskFrameSetup c = s;
    c.checks = &LltCheckTable(s.window);
    // The label's text is the name, blanks included.
    c.trimFileName = false;
    return c;
}

}  // namespace

LltTaskFrame::LltTaskFrame(const wxString& title, const wxPoint& pos, const wxSize& size,
                           long style, const LltTaskFrameSetup& setup)
    : luvo::TaskFrame(title, pos, size, style, CommonSetup(setup)), writeFile_(setup.writeFile) {}

luvo::TaskFrame::Result LltTaskFrame::ComputeResult() {
    Accepted accepted = ComputeAccepted();
    llt::currentSolver = accepted.record;
    // A writer named by the accepted result wins; otherwise the window's own writer from its setup
    // is used.
    auto write = accepted.writeFile != nullptr ? accepted.writeFile : writeFile_;
    std::shared_ptr<LltSolver> record = accepted.record;
    // The lambda holds its own shared_ptr to the record, so the record lives as long as the writer
    // does, even after the module's current solver is replaced.
    return {std::move(accepted.drawPlots),
            [record, write](const std::string& name) { return ((*record).*write)(name); }};
}
