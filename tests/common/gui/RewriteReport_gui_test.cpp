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

// What the window says while its rewrites fail (a new step of its task, the info box's status)
// is what the status line shows once a rewrite succeeds; until then the failure stays in view.
TEST_F(RewriteReportTest, AStatusSetWhileRewritesFailComesBackAtTheNextGoodWrite) {
    const std::string file = dir().file("f.dat");
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Bericht");
    frame->CreateStatusBar();
    BoxRecorder boxes;
    {
        luvo::RewriteReport report(frame);
        report.SetStatus(wxS("Eingabe der Parameter"));
        report.Rewritten(file, {false, ENOSPC});
        const wxString failure = frame->GetStatusBar()->GetStatusText(0);
        EXPECT_NE(failure, wxS("Eingabe der Parameter"));
        Pump(50);
        EXPECT_EQ(boxes.boxes().size(), 1u);
        report.SetStatus(wxS("Neue Werte"));
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), failure);
        EXPECT_EQ(report.Status(), wxS("Neue Werte"));
        report.Rewritten(file, {false, ENOSPC});
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), failure);
        report.Rewritten(file, {true, 0});
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0).utf8_string(), "Neue Werte");
        EXPECT_EQ(boxes.boxes().size(), 1u);
    }
    frame->Destroy();
    Pump(20);
}

}  // namespace
