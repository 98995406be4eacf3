// The file dialogs under brisk real input: keys that reach the chooser while it closes, and a
// clipboard whose owner answers only after the chooser is gone.

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/gui/FileChooser.h"
#include "tests/common/gui/WingFileRoutes.h"
#include "tests/support/GuiHarness.h"

// After the program's headers, whose names Xlib's macros (None) would replace.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

namespace {

using namespace luvo::test;

// A program that holds the clipboard on an X connection of its own and answers a request only
// when told to: a slow owner, whose answer comes after the window that asked may be gone.
class SlowClipboardOwner {
  public:
    explicit SlowClipboardOwner(std::string text) : text_(std::move(text)) {
        display_ = XOpenDisplay(DisplayString(gdk_x11_get_default_xdisplay()));
        if (display_ == nullptr) return;
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        clipboard_ = XInternAtom(display_, "CLIPBOARD", False);
        utf8_ = XInternAtom(display_, "UTF8_STRING", False);
        targets_ = XInternAtom(display_, "TARGETS", False);
        plainUtf8_ = XInternAtom(display_, "text/plain;charset=utf-8", False);
        XSetSelectionOwner(display_, clipboard_, window_, CurrentTime);
        XSync(display_, False);
    }
    ~SlowClipboardOwner() {
        if (display_ == nullptr) return;
        XDestroyWindow(display_, window_);
        XCloseDisplay(display_);
    }
    SlowClipboardOwner(const SlowClipboardOwner&) = delete;
    SlowClipboardOwner& operator=(const SlowClipboardOwner&) = delete;

    bool Owns() const {
        return display_ != nullptr && XGetSelectionOwner(display_, clipboard_) == window_;
    }
    // The requests that have come and wait for an answer.
    size_t Waiting() {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == SelectionRequest) waiting_.push_back(event.xselectionrequest);
        }
        return waiting_.size();
    }
    // Answers every waiting request: the text, the list of targets, or a refusal.
    void AnswerAll() {
        Waiting();
        for (const XSelectionRequestEvent& request : waiting_) {
            XSelectionEvent answer{};
            answer.type = SelectionNotify;
            answer.display = request.display;
            answer.requestor = request.requestor;
            answer.selection = request.selection;
            answer.target = request.target;
            answer.time = request.time;
            answer.property = request.property != None ? request.property : request.target;
            if (request.target == utf8_ || request.target == plainUtf8_ ||
                request.target == XA_STRING) {
                XChangeProperty(display_, request.requestor, answer.property, request.target, 8,
                                PropModeReplace,
                                reinterpret_cast<const unsigned char*>(text_.data()),
                                static_cast<int>(text_.size()));
            } else if (request.target == targets_) {
                const Atom offered[] = {targets_, plainUtf8_, utf8_, XA_STRING};
                XChangeProperty(display_, request.requestor, answer.property, XA_ATOM, 32,
                                PropModeReplace, reinterpret_cast<const unsigned char*>(offered),
                                4);
            } else {
                answer.property = None;
            }
            XSendEvent(display_, request.requestor, False, 0, reinterpret_cast<XEvent*>(&answer));
        }
        waiting_.clear();
        XSync(display_, False);
    }

  private:
    std::string text_;
    Display* display_ = nullptr;
    Window window_ = 0;
    Atom clipboard_ = None;
    Atom utf8_ = None;
    Atom targets_ = None;
    Atom plainUtf8_ = None;
    std::vector<XSelectionRequestEvent> waiting_;
};

// Lets the program's file dialogs really run, in GTK's own modal loop, where the harness would
// answer them at once.
class RunFileDialogs : public wxModalDialogHook {
  public:
    RunFileDialogs() { Register(); }
    ~RunFileDialogs() override { Unregister(); }

    // The dialog running now, null when none.
    wxFileDialog* Running() const { return running_.empty() ? nullptr : running_.back(); }
    int Runs() const { return runs_; }

  protected:
    int Enter(wxDialog* dialog) override {
        auto* file = dynamic_cast<wxFileDialog*>(dialog);
        if (file == nullptr) return wxID_NONE;
        ++runs_;
        // A second dialog while one runs is what must not happen: noted, and answered at once.
        if (!running_.empty()) return wxID_CANCEL;
        running_.push_back(file);
        const int response = gtk_dialog_run(GTK_DIALOG(dialog->GetHandle()));
        gtk_widget_hide(dialog->GetHandle());
        running_.pop_back();
        return response == GTK_RESPONSE_ACCEPT ? wxID_OK : wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

  private:
    std::vector<wxFileDialog*> running_;
    int runs_ = 0;
};

// Gives the window the keyboard, as a window manager would when it is presented; true once it
// has it. Not waited for here: a timer's handler calls it again until it holds.
bool Focus(GtkWidget* window) {
    if (gtk_window_is_active(GTK_WINDOW(window))) return true;
    gtk_window_present(GTK_WINDOW(window));
    return false;
}

bool Activate(wxFrame* frame) {
    Present(frame);
    return WaitFor([&] { return Focus(frame->GetHandle()); });
}

class ScreenFileDialogTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        wing_routes::EtlRoute().reset();
    }
    void TearDown() override {
        GuiTest::TearDown();
        wing_routes::EtlRoute().reset();
    }
};

// The extended lifting line's file window: Space on its chooser button opens the file dialog;
// in the dialog Ctrl+V (a paste of 5000 characters whose owner answers late), F10 and Escape
// come 20 ms apart, and a second choice is started while the first dialog is open. When the
// answer comes the dialog is gone: GTK logs nothing, and the window still chooses files.
TEST_F(ScreenFileDialogTest, APasteAnsweredAfterTheChooserClosedLeavesTheProgramSound) {
    luvo::WingFileInputFrame* f = wing_routes::EtlRoute().open();
    f->Centre(wxBOTH);
    ASSERT_TRUE(Activate(f));
    f->chooseGridButton->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == f->chooseGridButton; }));

    std::string text;
    for (int i = 0; text.size() < 5000; ++i) text += "Flügel" + std::to_string(i) + " ";
    text.resize(5000);
    SlowClipboardOwner owner(text);
    ASSERT_TRUE(owner.Owns());
    GtkCriticalRecorder criticals;

    bool keysSent = false;
    wxFileDialog* first = nullptr;
    wxStopWatch watch;
    std::optional<RunFileDialogs> run(std::in_place);
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxFileDialog* dialog = run->Running();
        if (dialog == nullptr) return;
        // Never a test that waits for ever on a dialog that its keys did not reach.
        if (watch.Time() > 20000) {
            gtk_dialog_response(GTK_DIALOG(dialog->GetHandle()), GTK_RESPONSE_CANCEL);
            return;
        }
        if (keysSent) {
            // Any later dialog, the second choice's among them, is closed at once.
            if (dialog != first) {
                gtk_dialog_response(GTK_DIALOG(dialog->GetHandle()), GTK_RESPONSE_CANCEL);
            }
            return;
        }
        if (!gtk_widget_get_mapped(dialog->GetHandle())) return;
        if (!Focus(dialog->GetHandle())) return;
        keysSent = true;
        first = dialog;
        wxUIActionSimulator sim;
        sim.Char('v', wxMOD_CONTROL);
        wxMilliSleep(20);
        // A second choice while the first dialog is open.
        wxCommandEvent click(wxEVT_BUTTON, f->chooseGridButton->GetId());
        click.SetEventObject(f->chooseGridButton);
        f->chooseGridButton->GetEventHandler()->ProcessEvent(click);
        sim.Char(WXK_F10);
        wxMilliSleep(20);
        sim.Char(WXK_ESCAPE);
    });
    timer.Start(10);
    wxUIActionSimulator().Char(WXK_SPACE);
    ASSERT_TRUE(WaitFor([&] { return keysSent && run->Running() == nullptr; }));
    // The paste's request reached the owner, which answers only now that the dialog is closed.
    EXPECT_TRUE(WaitFor([&] { return owner.Waiting() > 0; }));
    Pump(200);
    // Answered until no more requests come.
    for (int round = 0; round < 20; ++round) {
        owner.AnswerAll();
        SyncWithServer();
        Pump(50);
    }
    timer.Stop();
    // The second choice was refused while the first dialog was open.
    EXPECT_EQ(run->Runs(), 1);
    run.reset();
    EXPECT_TRUE(criticals.messages().empty())
        << (criticals.messages().empty() ? "" : criticals.messages().front());

    // The window goes on choosing files.
    const wxString path = wxString::FromUTF8(dir().file("fluegel.fde"));
    std::ofstream(path.utf8_string()) << "\n";  // GTK reports only a file that exists
    wxTEST_DIALOG(Click(f->chooseGridButton), ExpectFile(path, wxID_OK));
    EXPECT_EQ(f->gridFileLabel->GetLabel(), path);
}

// How a test closes a running file dialog, each through the X server as its user would.
enum class CloseBy { Escape, Cancel, Open, WindowManager };

// The centre of a widget of a shown window, in screen coordinates.
wxPoint ScreenCentre(GtkWidget* widget) {
    GtkWidget* window = gtk_widget_get_toplevel(widget);
    int x = 0;
    int y = 0;
    gtk_widget_translate_coordinates(widget, window, gtk_widget_get_allocated_width(widget) / 2,
                                     gtk_widget_get_allocated_height(widget) / 2, &x, &y);
    int originX = 0;
    int originY = 0;
    gdk_window_get_origin(gtk_widget_get_window(window), &originX, &originY);
    return wxPoint(originX + x, originY + y);
}

// A real click: straight through XTest, without the simulator's own toolkit calls.
void RealClickAt(wxPoint at) {
    Display* display = gdk_x11_get_default_xdisplay();
    XTestFakeMotionEvent(display, -1, at.x, at.y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

// What a window manager sends when its close button is pressed.
void CloseAsWindowManager(GtkWidget* window) {
    Display* display = gdk_x11_get_default_xdisplay();
    const Window xid = GDK_WINDOW_XID(gtk_widget_get_window(window));
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = xid;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, xid, False, NoEventMask, &event);
    XFlush(display);
}

GtkWidget* FindChooser(GtkWidget* widget) {
    if (GTK_IS_FILE_CHOOSER_WIDGET(widget)) return widget;
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget* found = nullptr;
    for (GList* child = children; child != nullptr && found == nullptr; child = child->next) {
        found = FindChooser(static_cast<GtkWidget*>(child->data));
    }
    g_list_free(children);
    return found;
}

// Dialogs of a folder of 30,000 files closed while GTK still loads the folder, 0 to 0.9 s after
// they showed, by every way a user closes one, most reopened at once; some after a Ctrl+V whose
// answer comes only after the dialog is gone. GTK's file queries may hold a chooser a moment
// after its dialog closed: the rows "held" hold it as they do, until every answer came. No
// toolkit message is logged, and every chooser is gone in the end.
TEST_F(ScreenFileDialogTest, ChoosersClosedWhileTheirFolderLoadsLeaveNothingForGtk) {
    for (int i = 0; i < 30000; ++i)
        std::ofstream(dir().file("profil" + std::to_string(i) + ".dat"));
    // The one name that begins with its letter: no list of completions covers the dialog.
    const std::string picked = dir().file("wahl.fdw");
    std::ofstream(picked) << "\n";
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("Probe"), wxDefaultPosition, wxSize(300, 200));
    frame->Centre(wxBOTH);
    ASSERT_TRUE(Activate(frame));
    gchar* uri = g_filename_to_uri(dir().file("profil7.dat").c_str(), nullptr, nullptr);
    SlowClipboardOwner owner(uri);
    g_free(uri);
    ASSERT_TRUE(owner.Owns());
    GtkCriticalRecorder messages;

    struct Close {
        CloseBy by;
        int afterMs;  // after the dialog has the keyboard
        bool paste;   // Ctrl+V 20 ms before
        bool held;
        int thenMs;  // before the next dialog opens
    };
    const Close closes[] = {
        {CloseBy::Escape, 0, false, true, 0},          {CloseBy::Escape, 300, false, false, 0},
        {CloseBy::Cancel, 100, false, true, 0},        {CloseBy::WindowManager, 0, false, true, 0},
        {CloseBy::Escape, 150, true, true, 0},         {CloseBy::Open, 0, false, true, 0},
        {CloseBy::Escape, 450, false, true, 600},      {CloseBy::Cancel, 600, true, false, 0},
        {CloseBy::WindowManager, 250, true, false, 0}, {CloseBy::Escape, 900, false, true, 0},
        {CloseBy::Open, 200, true, false, 0},          {CloseBy::Escape, 50, false, false, 0},
        {CloseBy::Cancel, 350, false, true, 0},        {CloseBy::Escape, 0, true, false, 0},
        {CloseBy::WindowManager, 700, false, true, 0}, {CloseBy::Escape, 200, false, false, 0},
    };
    std::vector<std::unique_ptr<GtkWidget, void (*)(GtkWidget*)>> held;
    std::vector<std::unique_ptr<GWeakRef, void (*)(GWeakRef*)>> choosers;
    RunFileDialogs run;
    for (const Close& close : closes) {
        SCOPED_TRACE(testing::Message() << "close " << (&close - closes));
        bool closed = false;
        bool forced = false;
        bool pasted = false;
        bool locationAsked = false;
        wxStopWatch sinceLocationAsked;
        bool typed = false;
        wxStopWatch sinceClosing;
        wxStopWatch sinceFocus;
        GtkWidget* focused = nullptr;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxFileDialog* dialog = run.Running();
            if (dialog == nullptr) return;
            GtkWidget* window = dialog->GetHandle();
            if (focused != window) {
                if (!gtk_widget_get_mapped(window) || !Focus(window)) return;
                focused = window;
                sinceFocus.Start();
                GtkWidget* chooser = FindChooser(window);
                choosers.emplace_back(new GWeakRef, [](GWeakRef* weak) {
                    g_weak_ref_clear(weak);
                    delete weak;
                });
                g_weak_ref_init(choosers.back().get(), chooser);
                if (close.held) {
                    held.emplace_back(GTK_WIDGET(g_object_ref(chooser)),
                                      [](GtkWidget* widget) { g_object_unref(widget); });
                }
            }
            // Never a test that waits for ever on a dialog that its input did not reach.
            if (sinceFocus.Time() > 20000) {
                forced = true;
                gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_CANCEL);
                return;
            }
            if (closed) {
                // A click that the dialog did not take (it was still moving or sizing itself
                // under the pointer) is made again, as its user would.
                if (close.by == CloseBy::Open && sinceClosing.Time() > 3000) {
                    sinceClosing.Start();
                    RealClickAt(ScreenCentre(gtk_dialog_get_widget_for_response(
                        GTK_DIALOG(window), GTK_RESPONSE_ACCEPT)));
                }
                return;
            }
            if (sinceFocus.Time() < close.afterMs) return;
            wxUIActionSimulator sim;
            if (close.paste && !pasted) {
                pasted = true;
                sim.Char('v', wxMOD_CONTROL);
                wxMilliSleep(20);
            }
            if (close.by == CloseBy::Open) {
                // The name typed into the location line, then the dialog's open button. The keys
                // that show the line also hide it: they are sent again until it has the keyboard.
                GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window));
                if (!typed) {
                    if (focus != nullptr && GTK_IS_ENTRY(focus) && !GTK_IS_SEARCH_ENTRY(focus)) {
                        typed = true;
                        sim.Text("wahl.fdw");
                    } else if (!locationAsked || sinceLocationAsked.Time() > 500) {
                        locationAsked = true;
                        sinceLocationAsked.Start();
                        sim.Char('l', wxMOD_CONTROL);
                    }
                    return;
                }
                // A list of completions shown under the line would take the click.
                if (focus == nullptr || !GTK_IS_ENTRY(focus) ||
                    !g_str_has_prefix(gtk_entry_get_text(GTK_ENTRY(focus)), "wahl.fdw") ||
                    gtk_grab_get_current() != window) {
                    return;
                }
            }
            closed = true;
            sinceClosing.Start();
            switch (close.by) {
                case CloseBy::Escape:
                    sim.Char(WXK_ESCAPE);
                    break;
                case CloseBy::Cancel:
                    RealClickAt(ScreenCentre(gtk_dialog_get_widget_for_response(
                        GTK_DIALOG(window), GTK_RESPONSE_CANCEL)));
                    break;
                case CloseBy::Open:
                    RealClickAt(ScreenCentre(gtk_dialog_get_widget_for_response(
                        GTK_DIALOG(window), GTK_RESPONSE_ACCEPT)));
                    break;
                case CloseBy::WindowManager:
                    CloseAsWindowManager(window);
                    break;
            }
        });
        timer.Start(5);
        wxString path;
        const bool chosen =
            luvo::ChooseFile(frame, luvo::GridFileChoice(wxS("grid.fdw"), wxS("*.fdw")), &path);
        timer.Stop();
        ASSERT_TRUE(closed && !forced);
        EXPECT_EQ(chosen, close.by == CloseBy::Open);
        if (chosen) {
            EXPECT_EQ(path, wxString::FromUTF8(picked));
        }
        if (close.thenMs > 0) Pump(close.thenMs);
    }
    // The pastes' answers come after their dialogs are gone, then the held choosers are let go.
    EXPECT_TRUE(WaitFor([&] { return owner.Waiting() > 0; }));
    for (int round = 0; round < 20; ++round) {
        owner.AnswerAll();
        SyncWithServer();
        Pump(50);
    }
    Pump(1000);
    held.clear();
    const auto chooserLeft = [&] {
        for (const auto& weak : choosers) {
            if (GObject* chooser = static_cast<GObject*>(g_weak_ref_get(weak.get()))) {
                g_object_unref(chooser);
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(WaitFor([&] { return !chooserLeft(); }));
    // Whatever the last loads set off has time to run.
    Pump(500);
    EXPECT_TRUE(messages.messages().empty())
        << messages.messages().size() << " toolkit messages, the first: "
        << (messages.messages().empty() ? "" : messages.messages().front());
}

}  // namespace

// The paste itself works as GTK's own: Ctrl+V in the open dialog with a file's address on the
// clipboard selects that file.
TEST_F(ScreenFileDialogTest, APasteWhileTheChooserIsOpenSelectsTheFile) {
    luvo::WingFileInputFrame* f = wing_routes::EtlRoute().open();
    f->Centre(wxBOTH);
    ASSERT_TRUE(Activate(f));
    const std::string path = dir().file("fluegel.fde");
    std::ofstream(path) << "\n";
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    SlowClipboardOwner owner(uri);
    g_free(uri);
    ASSERT_TRUE(owner.Owns());

    bool pasted = false;
    std::string selected;
    wxStopWatch watch;
    std::optional<RunFileDialogs> run(std::in_place);
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxFileDialog* dialog = run->Running();
        if (dialog == nullptr) return;
        GtkWidget* widget = dialog->GetHandle();
        if (!pasted) {
            if (!gtk_widget_get_mapped(widget)) return;
            if (!Focus(widget)) return;
            pasted = true;
            wxUIActionSimulator().Char('v', wxMOD_CONTROL);
            return;
        }
        owner.AnswerAll();
        gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(widget));
        if (name != nullptr) selected = name;
        g_free(name);
        if (selected == path || watch.Time() > 20000) {
            gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_CANCEL);
        }
    });
    timer.Start(10);
    Click(f->chooseGridButton);
    timer.Stop();
    run.reset();
    EXPECT_TRUE(pasted);
    EXPECT_EQ(selected, path);
    // Cancelled: the label keeps its name.
    EXPECT_EQ(f->gridFileLabel->GetLabel(), wxS("grid.fde"));
}
