// The window-test program itself, run as a child on tests made faulty on purpose: a toolkit
// warning or critical fails the test that raised it and no other, what the test tools raise
// themselves passes, and the program's own X server ends with it however it ends.

#include <dirent.h>
#include <fcntl.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/dcclient.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/GuiHarness.h"

namespace {

using namespace luvo::test;

// ---- The faulty tests: registered only in a child started with LUVO_HARNESS_FAULT set. ----

class FaultTest : public GuiTest {
  public:
    explicit FaultTest(std::function<void()> body) : body_(std::move(body)) {}
    void TestBody() override { body_(); }

  private:
    std::function<void()> body_;
};

wxFrame* ShownProbe() {
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("Probe"), wxPoint(40, 40), wxSize(300, 200));
    frame->Show();
    WaitFor([&] { return frame->IsShownOnScreen(); });
    SyncWithServer();
    Pump(200);
    return frame;
}

// The Xvfb that this process started, 0 when there is none.
long OwnXServer() {
    DIR* proc = opendir("/proc");
    if (proc == nullptr) return 0;
    long found = 0;
    while (dirent* entry = readdir(proc)) {
        const long pid = std::strtol(entry->d_name, nullptr, 10);
        if (pid <= 0) continue;
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string pidText, name, state;
        long parent = 0;
        if (stat >> pidText >> name >> state >> parent && parent == getpid() && name == "(Xvfb)") {
            found = pid;
        }
    }
    closedir(proc);
    return found;
}

void CriticalFromAWindow() {
    wxFrame* frame = ShownProbe();
    bool done = false;
    // A window's paint handler that hands GTK a window where it wants an entry.
    frame->Bind(wxEVT_PAINT, [frame, &done](wxPaintEvent&) {
        wxPaintDC dc(frame);
        if (done) return;
        done = true;
        gtk_entry_set_text(reinterpret_cast<GtkEntry*>(frame->GetHandle()), "x");
    });
    frame->Refresh();
    WaitFor([&] { return done; });
}

// A handler that asks GDK about a window that is not there, as a menu opened for a window on its
// way out does.
void GdkCriticalFromAWindow() {
    wxFrame* frame = ShownProbe();
    bool done = false;
    frame->CallAfter([&done] {
        done = true;
        gdk_window_get_window_type(nullptr);
    });
    WaitFor([&] { return done; });
}

void WarningWhileClosing() {
    wxFrame* frame = ShownProbe();
    // Raised only when the fixture destroys the window after the test's body.
    frame->Bind(wxEVT_DESTROY, [frame](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == frame) {
            g_object_set(G_OBJECT(frame->GetHandle()), "no-such-property", 1, nullptr);
        }
    });
}

// Real input through the toolkit's simulator, which raises its own message on the way when no
// window is active: here before any window is open.
void RealInputOnly() {
    wxUIActionSimulator().MouseMove(1270, 1010);
    wxFrame* frame = ShownProbe();
    RealClick(frame, wxPoint(100, 80));
    wxUIActionSimulator().MouseMove(frame->ClientToScreen(wxPoint(120, 90)));
    SyncWithServer();
}

void Quiet() { ShownProbe(); }

// Says which X server it has, then ends as LUVO_HARNESS_END says.
void EndsAbruptly() {
    ShownProbe();
    std::printf("own X server %ld\n", OwnXServer());
    std::fflush(stdout);
    const char* how = std::getenv("LUVO_HARNESS_END");
    if (how != nullptr && std::strcmp(how, "kill") == 0) raise(SIGKILL);
    std::abort();
}

const bool faultsRegistered = [] {
    if (std::getenv("LUVO_HARNESS_FAULT") == nullptr) return false;
    const std::pair<const char*, void (*)()> faults[] = {
        {"CriticalFromAWindow", CriticalFromAWindow},
        {"GdkCriticalFromAWindow", GdkCriticalFromAWindow},
        {"WarningWhileClosing", WarningWhileClosing},
        {"RealInputOnly", RealInputOnly},
        {"Quiet", Quiet},
        {"EndsAbruptly", EndsAbruptly},
    };
    for (const auto& [name, body] : faults) {
        ::testing::RegisterTest("HarnessFault", name, nullptr, nullptr, __FILE__, __LINE__,
                                [body = body]() -> GuiTest* { return new FaultTest(body); });
    }
    return true;
}();

// ---- The checks: each runs this program as a child on some of the faulty tests. ----

struct ChildRun {
    bool ended = false;
    int status = 0;
    std::string output;  // standard output and error together
};

// Runs this program with the filter and the extra environment, its output in `outFile`; a child
// that does not end within the bound is killed.
ChildRun RunSelf(const std::string& filter, const std::vector<std::string>& env,
                 const std::string& outFile) {
    std::vector<char> self(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
    ChildRun run;
    if (length <= 0) return run;
    const std::string filterArg = "--gtest_filter=" + filter;
    // Made before the fork: the child may only call what is safe in a copy of a threaded process.
    std::vector<std::string> settings = env;
    settings.push_back("LUVO_HARNESS_FAULT=1");
    // These first: of two settings of one name, the first counts.
    std::vector<char*> environment;
    for (std::string& s : settings) environment.push_back(s.data());
    for (char** e = environ; *e != nullptr; ++e) environment.push_back(*e);
    environment.push_back(nullptr);
    char* const arguments[] = {self.data(), const_cast<char*>(filterArg.c_str()), nullptr};
    const pid_t pid = fork();
    if (pid < 0) return run;
    if (pid == 0) {
        const int fd = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        const rlimit noCore{0, 0};  // an abort on purpose leaves no core file
        setrlimit(RLIMIT_CORE, &noCore);
        execve(self.data(), arguments, environment.data());
        _exit(127);
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(4 * kWaitLimitMs);
    while (!(run.ended = waitpid(pid, &run.status, WNOHANG) == pid) &&
           std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!run.ended) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    run.output = ReadFileBytes(outFile);
    return run;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class HarnessChecks : public GuiTest {};

// Each run names the tests it fails and those it passes, and the messages its output shows.
TEST_F(HarnessChecks, AToolkitMessageFailsTheTestThatRaisedIt) {
    struct Case {
        const char* filter;
        std::vector<std::string> env;
        std::vector<std::string> failed;
        std::vector<std::string> passed;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"HarnessFault.CriticalFromAWindow:HarnessFault.Quiet",
         {},
         {"CriticalFromAWindow"},
         {"Quiet"},
         {"1 toolkit message(s) while the test ran:",
          "Gtk: gtk_entry_set_text: assertion 'GTK_IS_ENTRY (entry)' failed"}},
        {"HarnessFault.GdkCriticalFromAWindow",
         {},
         {"GdkCriticalFromAWindow"},
         {},
         {"Gdk: gdk_window_get_window_type: assertion 'GDK_IS_WINDOW (window)' failed"}},
        {"HarnessFault.WarningWhileClosing",
         {},
         {"WarningWhileClosing"},
         {},
         {"GLib-GObject: ", "no property named 'no-such-property'"}},
        // The simulator's own message neither fails a test nor ends the program under fatal
        // criticals.
        {"HarnessFault.RealInputOnly", {"G_DEBUG=fatal-criticals"}, {}, {"RealInputOnly"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        const ChildRun run = RunSelf(c.filter, c.env, dir().file("output.txt"));
        ASSERT_TRUE(run.ended) << run.output;
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), c.failed.empty() ? 0 : 1) << run.output;
        for (const std::string& name : c.failed) {
            EXPECT_TRUE(Contains(run.output, "[  FAILED  ] HarnessFault." + name + " ("))
                << run.output;
        }
        for (const std::string& name : c.passed) {
            EXPECT_TRUE(Contains(run.output, "[       OK ] HarnessFault." + name + " ("))
                << run.output;
        }
        for (const std::string& text : c.shown) EXPECT_TRUE(Contains(run.output, text)) << text;
    }
}

// Whether the process has ended (gone, or a zombie that nobody has reaped yet).
bool Ended(long pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidText, name, state;
    return !(stat >> pidText >> name >> state) || state == "Z" || state == "X";
}

// A program with an X server of its own that aborts, or is killed, takes the server with it.
TEST_F(HarnessChecks, AProgramThatEndsAbruptlyLeavesNoXServer) {
    for (const char* how : {"abort", "kill"}) {
        SCOPED_TRACE(how);
        const ChildRun run = RunSelf("HarnessFault.EndsAbruptly",
                                     {"LUVO_OWN_DISPLAY=1", std::string("LUVO_HARNESS_END=") + how},
                                     dir().file("output.txt"));
        ASSERT_TRUE(run.ended) << run.output;
        EXPECT_TRUE(WIFSIGNALED(run.status)) << run.output;
        long server = 0;
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("own X server ", 0) == 0) server = std::stol(line.substr(13));
        }
        ASSERT_GT(server, 0) << run.output;
        const bool ended = WaitFor([&] { return Ended(server); });
        EXPECT_TRUE(ended) << "Xvfb " << server << " still runs";
        if (!ended) kill(static_cast<pid_t>(server), SIGKILL);
    }
}

}  // namespace
