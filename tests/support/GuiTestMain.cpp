// GoogleTest main for the window tests: wxWidgets started without a main loop, every wx
// assert, every unexpected modal box and every warning or critical of the toolkit turned into a
// test failure instead of a hang or a line on standard error.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/App.h"
#include "common/gui/Platform.h"
#include "common/gui/ReadWait.h"
#include "tests/support/GuiHarness.h"

// Last: its macros (None, Status, ...) would clash with names in the headers above.
#include <X11/Xlib.h>

// Outside the unnamed namespace: the application macro defines wxGetApp() for it, which would
// otherwise be a function of this file that nothing calls.
class TestApp : public wxApp {
  public:
    bool OnInit() override {
        luvo::ApplyUiStyle();
        UseGermanToolkitTexts();
        luvo::AnswerWhileFilesAreRead();
        return true;
    }
};

namespace {

// Set by a wx assert that fires while no test runs (start-up, clean-up): the run then fails,
// since GoogleTest no longer counts a failure added after the tests.
bool assertOutsideTests = false;

void GtestAssertHandler(const wxString& file, int line, const wxString& func, const wxString& cond,
                        const wxString& msg) {
    if (::testing::UnitTest::GetInstance()->current_test_info() == nullptr) {
        std::fprintf(stderr, "wx assert outside the tests in %s (%s:%d): %s %s\n",
                     func.utf8_str().data(), file.utf8_str().data(), line, cond.utf8_str().data(),
                     msg.utf8_str().data());
        assertOutsideTests = true;
    }
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "wx assert in " << func.utf8_str() << ": " << cond.utf8_str() << " " << msg.utf8_str();
}

// Any modal dialog that no test expects: answered with Cancel and reported, never blocking.
class UnexpectedDialogGuard : public wxModalDialogHook {
  protected:
    int Enter(wxDialog* dlg) override {
        wxString what = dlg->GetTitle();
        if (auto* m = dynamic_cast<wxMessageDialogBase*>(dlg)) what += wxS(": ") + m->GetMessage();
        ADD_FAILURE() << "unexpected modal dialog: " << what.utf8_str();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// A busy X server can refuse a connection for a moment, and the toolkit tries only once: wait
// here, with patience, until the server takes a connection, and hold it until the toolkit has
// its own (a server whose last client leaves starts afresh and refuses connections meanwhile).
// Through Xlib, not the toolkit: wx starts GTK itself, after telling it to leave the locale
// alone, which GTK refuses, with a warning, once it has been started.
Display* WaitForDisplay() {
    for (long attempt = 0; attempt < luvo::test::kWaitLimitMs / 50; ++attempt) {
        if (Display* display = XOpenDisplay(nullptr)) return display;
        usleep(50 * 1000);
    }
    return nullptr;
}

// An X server of this process's own, for the tests that read the screen or send real input
// (LUVO_OWN_DISPLAY set): with one server each they can run side by side. The server picks a
// free display number itself and reports it once it accepts connections.
class OwnDisplay {
  public:
    bool Start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ < 0) return false;
        if (pid_ == 0) {
            // The server ends with this process however it ends (an abort, a kill, a time-out);
            // a parent gone before the request took hold is not waited for.
            if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) _exit(127);
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return false;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        return true;
    }
    ~OwnDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

  private:
    pid_t pid_ = -1;
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();  // discovery needs no X
    luvo::test::InstallToolkitMessageRecorder();
    OwnDisplay ownDisplay;
    if (std::getenv("LUVO_OWN_DISPLAY") != nullptr && !ownDisplay.Start()) {
        std::fprintf(stderr, "No X server of its own: Xvfb could not be started.\n");
        return 1;
    }

    // Run the windows under a German numeric locale when the machine has one, so that every
    // window test also checks that numbers keep their decimal point; with LUVO_KEEP_LOCALE set,
    // under the environment's own (none at all on a plain display).
    if (std::getenv("LUVO_KEEP_LOCALE") == nullptr &&
        std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr)
        setenv("LC_ALL", "de_DE.UTF-8", 1);
    setenv("NO_AT_BRIDGE", "1", 1);  // no accessibility bus under Xvfb: no warnings about it
    luvo::PrepareDisplayBackend();
    // Before the toolkit starts, so that not even its start can show the assert box.
    wxSetAssertHandler(GtestAssertHandler);
    Display* waited = WaitForDisplay();
    const bool started = waited != nullptr && wxEntryStart(argc, argv);
    if (waited != nullptr) XCloseDisplay(waited);
    if (!started) {
        std::fprintf(stderr, "wxEntryStart failed: no X display? Run under xvfb-run.\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    if (!wxTheApp->CallOnInit()) {
        wxEntryCleanup();
        return 1;
    }
    UnexpectedDialogGuard guard;
    guard.Register();
    const int rc = RUN_ALL_TESTS();
    guard.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return assertOutsideTests || luvo::test::ToolkitMessagesOutsideTests() ? 1 : rc;
}
