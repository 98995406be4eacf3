// The report of a window that rewrites its file at every change, when the toolkit runs the
// window's paint handlers (and with them further rewrites) inside the report's own status
// update: a busy machine leaves a repaint pending there, and the status bar's update of its
// field runs it.

#include <wx/frame.h>
#include <wx/statusbr.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>

#include "common/gui/RewriteReport.h"
#include "tests/support/GuiHarness.h"

namespace {

using namespace luvo::test;

// A status bar that runs `nested` once, from inside the update of a field's text.
class ReenteringBar : public wxStatusBar {
  public:
    explicit ReenteringBar(wxWindow* parent) : wxStatusBar(parent) {}
    std::function<void()> nested;

  protected:
    void DoUpdateStatusText(int number) override {
        wxStatusBar::DoUpdateStatusText(number);
        if (auto run = std::move(nested)) {
            nested = nullptr;
            run();
        }
    }
};

class RewriteReportTest : public GuiTest {};

// Whichever failure's status update a rewrite lands in, the first success gives back the window's
// own text, and one run of failures shows one box.
TEST_F(RewriteReportTest, RewritesInsideTheStatusUpdateLeaveTheWindowsOwnText) {
    const std::string file = dir().file("f.dat");
    const luvo::WriteStatus failed{false, EISDIR};
    const luvo::WriteStatus written{true, 0};
    struct Case {
        const char* when;
        bool nestedSucceeds;  // the nested rewrite's outcome
        int earlierError;     // of a failure before the one whose update nests; 0: none
    };
    const Case cases[] = {{"at the first failure", false, 0},
                          {"at a later failure for another reason", false, ENOSPC},
                          {"a success within the failure's update", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Bericht");
        auto* bar = new ReenteringBar(frame);
        frame->SetStatusBar(bar);
        frame->SetStatusText(wxS("Eingabe der Parameter"), 0);
        BoxRecorder boxes;
        {
            luvo::RewriteReport report(frame);
            if (c.earlierError != 0) report.Rewritten(file, {false, c.earlierError});
            bar->nested = [&] { report.Rewritten(file, c.nestedSucceeds ? written : failed); };
            report.Rewritten(file, failed);
            Pump(50);
            report.Rewritten(file, written);
            EXPECT_FALSE(report.Failing());
            EXPECT_EQ(bar->GetStatusText(0).utf8_string(), "Eingabe der Parameter");
            // A failure written after all before its box came up has nothing left to say.
            EXPECT_EQ(boxes.boxes().size(), c.nestedSucceeds ? 0u : 1u);
        }
        frame->Destroy();
        Pump(20);
    }
}

}  // namespace
