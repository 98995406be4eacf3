/*
 * Drives the wxWidgets windows of a GTK/X11 test process in two ways: by handing synthetic wx
 * events straight to a control's handlers, or by real pointer and key input through
 * wxUIActionSimulator or XTest, followed by waits that let the X server and toolkit catch up.
 * Windows are found by type and label among a root's descendants or the open top-level frames.
 * Modal message and file dialogs are answered by hook objects that record what the dialog showed
 * and return a preset answer. Pixels come from a memory bitmap or straight from the X root window,
 * are counted by colour, and are saved as tour PNGs only when LUVO_SCREENSHOT_DIR is set. GuiTest
 * gives each test a scoped work directory and destroys leftover frames afterwards.
 */
#include "tests/support/GuiHarness.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/imagpng.h>
#include <wx/statbmp.h>
#include <wx/statusbr.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cmath>
#include <cstdlib>

namespace luvo::test {

// Polls the condition, yielding to the event loop between polls so handlers can change what it
// reads; on timeout the condition is checked once more, so a change during the last sleep still
// counts as success.
bool WaitFor(const std::function<bool()>& cond, long ms) {
    wxStopWatch watch;
    while (!cond()) {
        if (watch.Time() > ms) return cond();
        wxYield();
        wxMilliSleep(5);
    }
    return true;
}

// A condition that is never true turns WaitFor into a plain event-loop run of about `ms`
// milliseconds.
void Pump(long ms) {
    WaitFor([] { return false; }, ms);
}

void SyncWithServer() {
    // The reply comes after every event that the server queued for this client before it, so
    // one round trip and a yield hand all of them to the windows, however slow the server is.
    gdk_display_sync(gdk_display_get_default());
    wxYield();
}

// Returns the first match in FindAll's order and nullptr when no label matches exactly.
wxWindow* FindByLabel(wxWindow* root, const wxString& label) {
    for (wxWindow* w : FindAll<wxWindow>(root)) {
        if (w->GetLabel() == label) return w;
    }
    return nullptr;
}

wxButton* FindButton(wxWindow* root, const wxString& label) {
    for (wxButton* b : FindAll<wxButton>(root)) {
        if (b->GetLabel() == label) return b;
    }
    return nullptr;
}

std::vector<wxString> StaticTexts(wxWindow* root) {
    std::vector<wxString> out;
    for (wxStaticText* t : FindAll<wxStaticText>(root)) out.push_back(t->GetLabel());
    return out;
}

// A control counts as being in the box when it is a sibling of the box, is not itself a static
// box, and its top-left corner lies in the box. Each such control not wholly inside the box shrunk
// by 2 pixels is reported once, and each overlapping pair is reported once because j starts past
// i. An empty result means nothing is crowded.
std::vector<std::string> CrowdingInBox(wxStaticBox* box) {
    const wxRect inside = box->GetRect().Deflate(2);
    std::vector<wxWindow*> controls;
    for (wxWindow* w : box->GetParent()->GetChildren()) {
        if (dynamic_cast<wxStaticBox*>(w) == nullptr && box->GetRect().Contains(w->GetPosition())) {
            controls.push_back(w);
        }
    }
    auto name = [](wxWindow* w) { return std::string(w->GetLabel().utf8_str()); };
    std::vector<std::string> out;
    for (size_t i = 0; i < controls.size(); ++i) {
        if (!inside.Contains(controls[i]->GetRect()))
            out.push_back(name(controls[i]) + ": at the border");
        for (size_t j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->GetRect().Intersects(controls[j]->GetRect())) {
                out.push_back(name(controls[i]) + " / " + name(controls[j]));
            }
        }
    }
    return out;
}

wxStaticBox* FindBox(wxWindow* root, const wxString& label) {
    for (wxStaticBox* b : FindAll<wxStaticBox>(root)) {
        if (b->GetLabel() == label) return b;
    }
    return nullptr;
}

std::vector<wxFrame*> OpenFrames() {
    std::vector<wxFrame*> out;
    for (wxWindow* w : wxTopLevelWindows) {
        auto* f = dynamic_cast<wxFrame*>(w);
        // Destroy only schedules deletion, so a frame closed earlier can still be in
        // wxTopLevelWindows; such frames are skipped.
        if (f != nullptr && !wxTheApp->IsScheduledForDestruction(f) && !f->IsBeingDeleted()) {
            out.push_back(f);
        }
    }
    return out;
}

wxFrame* FindFrame(const wxString& title) {
    for (wxFrame* f : OpenFrames()) {
        if (f->GetTitle() == title) return f;
    }
    return nullptr;
}

void SetText(wxTextCtrl* field, const wxString& text) { field->SetValue(text); }

// The event goes straight to the button's handlers without the X server, focus or a visible press.
void Click(wxButton* button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

void SelectRadio(wxRadioBox* box, int index) {
    // SetSelection raises no event itself; it is set first so that handlers reading the box's
    // selection see the new item.
    box->SetSelection(index);
    wxCommandEvent event(wxEVT_RADIOBOX, box->GetId());
    event.SetInt(index);
    event.SetString(box->GetString(index));
    event.SetEventObject(box);
    box->ProcessWindowEvent(event);
}

void ClickRadio(wxRadioButton* radio) {
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetInt(1);
    event.SetEventObject(radio);
    radio->ProcessWindowEvent(event);
}

void SetCheck(wxCheckBox* box, bool value) {
    box->SetValue(value);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetInt(value ? 1 : 0);
    event.SetEventObject(box);
    box->ProcessWindowEvent(event);
}

void SendMenu(wxFrame* frame, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
}

void ClickInto(wxWindow* window, wxPoint at) {
    // Focus first, as a real click would give it, then press and release at the same client point.
    window->SetFocus();
    SendMouse(window, wxEVT_LEFT_DOWN, at, true);
    SendMouse(window, wxEVT_LEFT_UP, at, false);
}

void SendMouse(wxWindow* window, wxEventType type, wxPoint at, bool leftDown) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.m_leftDown = leftDown;
    event.SetEventObject(window);
    event.SetId(window->GetId());
    window->ProcessWindowEvent(event);
}

void Drag(wxWindow* window, wxPoint from, wxPoint to, int steps) {
    SendMouse(window, wxEVT_MOTION, from, false);
    SendMouse(window, wxEVT_LEFT_DOWN, from, true);
    for (int i = 1; i <= steps; ++i) {
        // Integer steps ending exactly at `to`: from (0,0) to (10,0) in 3 steps gives x = 3, 6,
        // 10. With 0 steps the loop does not run, so there is no division and only the press and
        // release are sent.
        const wxPoint p(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        SendMouse(window, wxEVT_MOTION, p, true);
    }
    SendMouse(window, wxEVT_LEFT_UP, to, false);
}

namespace {

// Lets the X server deliver what the simulator sent and the window handle it. The simulator
// waits for the server to take each event, so a round trip brings every event it caused; the
// pause lets the toolkit finish what it does later on its own (a paste, a repaint).
void SettleRealInput() {
    SyncWithServer();
    Pump(150);
}

}  // namespace

void RealClick(wxWindow* window, wxPoint at) {
    wxUIActionSimulator sim;
    sim.MouseMove(window->ClientToScreen(at));
    // The pause lets the window see the pointer arrive before the press.
    Pump(30);
    sim.MouseClick();
    SettleRealInput();
}

void RealFastDrag(wxWindow* window, wxPoint from, wxPoint to, int steps) {
    wxUIActionSimulator sim;
    sim.MouseMove(window->ClientToScreen(from));
    Pump(30);
    sim.MouseDown();
    // The moves are sent back to back with no yield, so the window receives them only after the
    // release and may see them merged.
    for (int i = 1; i <= steps; ++i) {
        const wxPoint p(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        sim.MouseMove(window->ClientToScreen(p));
    }
    sim.MouseUp();
    SettleRealInput();
}

void RealSlowDrag(wxWindow* window, wxPoint from, wxPoint to, int steps) {
    wxUIActionSimulator sim;
    sim.MouseMove(window->ClientToScreen(from));
    Pump(30);
    sim.MouseDown();
    Pump(30);
    for (int i = 1; i <= steps; ++i) {
        sim.MouseMove(window->ClientToScreen(
            wxPoint(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps)));
        // Yielding and pausing after every move makes the window handle each position before the
        // next one arrives.
        wxYield();
        Pump(40);
    }
    sim.MouseUp();
    wxYield();
    Pump(150);
}

void RealBriskDrag(wxWindow* window, wxPoint from, wxPoint to, int steps, int msApart) {
    // Straight through XTest: the simulator's own moves let the window handle each one before
    // the next, which a busy window does not.
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    const auto moveTo = [&](wxPoint client) {
        const wxPoint p = window->ClientToScreen(client);
        // Screen -1 means the pointer's current screen; XSync makes the server take the move now,
        // at the spacing the caller chose.
        XTestFakeMotionEvent(display, -1, p.x, p.y, CurrentTime);
        XSync(display, False);
    };
    moveTo(from);
    Pump(30);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    Pump(30);
    for (int i = 1; i <= steps; ++i) {
        // The sleep does not run the event loop, so a window busy with one move still has the
        // later ones queued behind it.
        wxMilliSleep(msApart);
        moveTo(wxPoint(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps));
    }
    wxMilliSleep(msApart);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    SettleRealInput();
}

wxPoint RadioItemPoint(wxRadioBox* box, int item) {
    const wxRect r = box->GetScreenRect();
    for (int y = r.GetTop(); y <= r.GetBottom(); ++y) {
        for (int x = r.GetLeft(); x <= r.GetRight(); ++x) {
            // Scans the box's screen rectangle row by row for a point that is in the item both
            // there and 4 rows lower. It returns the point 4 pixels right and down of that, so the
            // click lands inside the item and not on its edge.
            if (box->GetItemFromPoint(wxPoint(x, y)) == item &&
                box->GetItemFromPoint(wxPoint(x, y + 4)) == item) {
                return box->ScreenToClient(wxPoint(x + 4, y + 4));
            }
        }
    }
    // No point of the box belongs to the item: the test fails and gets a harmless origin.
    ADD_FAILURE() << "no item " << item;
    return wxPoint(0, 0);
}

void RealKey(int keyCode, int modifiers) {
    wxUIActionSimulator sim;
    sim.Char(keyCode, modifiers);
    SettleRealInput();
}

void RealKeyBurst(const std::vector<std::string>& keys, int msApart) {
    // Straight through XTest: the simulator lets the program handle each key before the next.
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    const auto send = [&](KeySym sym, bool down) {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, sym), down ? True : False,
                          CurrentTime);
    };
    const std::string alt = "alt+";
    for (const std::string& key : keys) {
        // Key names are X keysym names, optionally prefixed "alt+": "alt+f" sends Alt_L down, f
        // down, f up, Alt_L up.
        const bool withAlt = key.rfind(alt, 0) == 0;
        const KeySym sym = XStringToKeysym(key.substr(withAlt ? alt.size() : 0).c_str());
        if (withAlt) send(XK_Alt_L, true);
        send(sym, true);
        send(sym, false);
        if (withAlt) send(XK_Alt_L, false);
        XSync(display, False);
        wxMilliSleep(msApart);
    }
    SettleRealInput();
}

void Present(wxFrame* frame) {
    frame->Show();
    frame->Raise();
    // Raise only asks the window manager; the frame counts as present once it is actually mapped
    // and the server has caught up.
    WaitFor([&] { return frame->IsShownOnScreen(); });
    SyncWithServer();
    Pump(300);
}

ShownBox ReadBox(wxMessageDialogBase* box) {
    ShownBox shown{box->GetTitle(), box->GetMessage(), box->GetMessageDialogStyle()};
    for (wxStaticBitmap* image : FindAll<wxStaticBitmap>(box)) {
        const wxBitmap bitmap = image->GetBitmap();
        // Only an image with a valid, non-empty bitmap counts as a drawn icon.
        if (bitmap.IsOk() && bitmap.GetWidth() > 0 && bitmap.GetHeight() > 0) {
            shown.iconDrawn = true;
        }
    }
    return shown;
}

int BoxRecorder::Enter(wxDialog* dialog) {
    auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
    // Any other dialog is recorded nothing for; a message box is recorded and answered OK in place
    // of being shown.
    if (box == nullptr) return wxID_NONE;  // not ours: let the other hooks decide
    boxes_.push_back(ReadBox(box));
    return wxID_OK;
}

wxString FileBoxText(const wxString& words, const std::string& path) {
    // A newline goes between the words and the path unless the words already end in one: "Could
    // not save" and "/tmp/a" give "Could not save\n/tmp/a".
    return words + (words.EndsWith(wxS("\n")) ? wxS("") : wxS("\n")) + wxString::FromUTF8(path);
}

// The message must be the box text, a newline and a single-line reason: "Could not
// save\n/tmp/a\nDisk full" yields "Disk full". Any other shape, including a reason of several
// lines, yields an empty string.
std::string ReadReason(const wxString& message, const wxString& words, const std::string& path) {
    const wxString head = FileBoxText(words, path) + wxS("\n");
    if (!message.StartsWith(head)) return std::string();
    const wxString reason = message.Mid(head.length());
    if (reason.Contains(wxS("\n"))) return std::string();
    return reason.utf8_string();
}

int ExpectBox::OnInvoked(wxMessageDialogBase* dialog) const {
    // What the box showed is recorded before the callback runs, so the callback can read it.
    if (seen_ != nullptr) *seen_ = ReadBox(dialog);
    if (whileShown_) whileShown_();
    return answer_;
}

ExpectBox ExpectBoxNotingStatus(ShownBox* seen, wxString* statusWhileShown, wxFrame* frame) {
    // Reads the status bar at the moment the box is up; both pointers must stay valid until the
    // dialog appears.
    return ExpectBox(seen, [statusWhileShown, frame] {
        *statusWhileShown = frame->GetStatusBar()->GetStatusText();
    });
}

int ExpectFile::OnInvoked(wxFileDialog* dialog) const {
    if (seen_ != nullptr) {
        *seen_ = {dialog->GetMessage(), dialog->GetFilename(), dialog->GetWildcard(),
                  dialog->GetWindowStyle()};
    }
    // A negative index leaves the dialog's file type as it is; otherwise a type the wildcard lacks
    // shows up as a changed index.
    if (filterIndex_ >= 0) {
        dialog->SetFilterIndex(filterIndex_);
        EXPECT_EQ(dialog->GetFilterIndex(), filterIndex_) << "the file dialog has no such type";
    }
    dialog->SetPath(path_);
    // A cancelled dialog's path is not for the program to read, and GTK never reports one of a
    // file that does not exist in an open dialog: only an accepted path is awaited.
    if (answer_ == wxID_CANCEL) return answer_;
    // GTK takes the path asynchronously: wait until the dialog reports it back.
    const bool taken = WaitFor([&] { return dialog->GetPath() == path_; });
    EXPECT_TRUE(taken) << "the file dialog did not take the path " << path_.utf8_string();
    return answer_;
}

wxImage RenderToImage(int width, int height, const std::function<void(wxDC&)>& paint) {
    // The bitmap is cleared to white so undrawn pixels read as white; the DC's scope ends before
    // the conversion so the bitmap is released by the DC first.
    wxBitmap bmp(width, height, 24);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        paint(dc);
    }
    return bmp.ConvertToImage();
}

wxImage CaptureFrame(wxTopLevelWindow* frame) {
    frame->Show(true);
    frame->Raise();
    WaitFor([&] { return frame->IsShownOnScreen(); });
    // The X server maps and exposes the window asynchronously: let it, then paint again.
    SyncWithServer();
    Pump(300);
    // A repaint after the server has mapped the window replaces anything painted before it was
    // exposed.
    frame->Refresh();
    frame->Update();
    Pump(200);
    SyncWithServer();
    return ReadScreen(frame);
}

wxImage ReadScreen(wxWindow* window) { return ReadRoot(window->GetScreenRect()); }

wxImage ReadWholeScreen() { return ReadRoot(wxRect(wxPoint(0, 0), wxGetDisplaySize())); }

wxImage ReadRoot(const wxRect& rect) {
    // Read the pixels from the X server itself; a wxScreenDC can hand back stale content.
    GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), rect.x, rect.y,
                                                   rect.width, rect.height);
    wxImage image(rect.width, rect.height);
    // When GDK cannot read the area, the result is a black image of the requested size.
    if (pixbuf == nullptr) return image;
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    for (int y = 0; y < rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x) {
            // Only the first three channels are copied, so an alpha channel, when present, is
            // dropped; rows advance by the stride, which may exceed width times channels.
            const guchar* p = pixels + y * stride + x * channels;
            image.SetRGB(x, y, p[0], p[1], p[2]);
        }
    }
    g_object_unref(pixbuf);
    return image;
}

namespace {

// Whether the pixel is `colour` laid over white with a coverage of at least a third, as the
// smoothed edges of slanted lines are.
bool CoveredBy(const wxImage& image, int x, int y, const wxColour& colour) {
    const int pixel[3] = {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
    const int pure[3] = {colour.Red(), colour.Green(), colour.Blue()};
    int deepest = 0;
    for (int c = 1; c < 3; ++c) {
        // The colour's darkest channel measures how much of it covers the white best; a pure white
        // colour matches only pure white pixels.
        if (pure[c] < pure[deepest]) deepest = c;
    }
    if (pure[deepest] == 255) return pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255;
    // For red (255,0,0) the darkest channel is green: pixel (255,128,128) gives a coverage of
    // 127/255 ≈ 0.5, and every channel matches 255 − 0.5·(255 − pure) within 12, so it counts.
    // Pixel (255,200,200) gives about 0.22 and does not.
    const double coverage = (255.0 - pixel[deepest]) / (255.0 - pure[deepest]);
    if (coverage < 1.0 / 3.0 || coverage > 1.05) return false;
    for (int c = 0; c < 3; ++c) {
        if (std::abs(255.0 - coverage * (255.0 - pure[c]) - pixel[c]) > 12) return false;
    }
    return true;
}

}  // namespace

int CountPixels(const wxImage& image, const wxColour& colour, const wxRect& area) {
    // The area is clipped to the image first, so an area partly or wholly outside it counts only
    // the pixels it shares with the image.
    const wxRect inside = area.Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight()));
    int n = 0;
    for (int y = inside.GetTop(); y <= inside.GetBottom(); ++y) {
        for (int x = inside.GetLeft(); x <= inside.GetRight(); ++x) {
            n += CoveredBy(image, x, y, colour);
        }
    }
    return n;
}

std::string SaveTourImage(const wxImage& image, const std::string& name) {
    const char* dirName = std::getenv("LUVO_SCREENSHOT_DIR");
    // Without a directory nothing is written and the empty path tells the caller so.
    if (dirName == nullptr || *dirName == '\0') return std::string();
    wxFileName::Mkdir(wxString::FromUTF8(dirName), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // The PNG handler is registered on first use only, so repeated saves add no duplicate handler.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
    const std::string path = std::string(dirName) + "/" + name + ".png";
    const bool saved = image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
    EXPECT_TRUE(saved) << path;
    return saved ? path : std::string();
}

std::string SaveTourShot(wxTopLevelWindow* frame, const std::string& name) {
    // The variable is checked before capturing because CaptureFrame shows and raises the window,
    // which should not happen when no picture is wanted.
    if (const char* dirName = std::getenv("LUVO_SCREENSHOT_DIR");
        dirName == nullptr || *dirName == '\0') {
        return std::string();
    }
    return SaveTourImage(CaptureFrame(frame), name);
}

int ShowBoxOnScreen::OnInvoked(wxMessageDialogBase* dialog) const {
    if (seen_ != nullptr) *seen_ = ReadBox(dialog);
    // The box is complete when the modal hook runs; shown without its own modal loop here.
    *shot_ = CaptureFrame(dialog);
    for (wxStaticBitmap* image : FindAll<wxStaticBitmap>(dialog)) {
        *iconRect_ =
            wxRect(image->GetScreenPosition() - dialog->GetScreenPosition(), image->GetSize());
    }
    SaveTourShot(dialog, name_);
    // Hidden and answered OK here, the dialog never enters ShowModal's loop.
    dialog->Hide();
    return wxID_OK;
}

void GuiTest::SetUp() { workDir_ = std::make_unique<ScopedWorkDir>(); }

void GuiTest::TearDown() {
    for (wxFrame* f : OpenFrames()) f->Destroy();
    // Destroy only queues deletion; up to ten idle passes let it happen, and the work directory
    // goes only after that.
    for (int i = 0; i < 10 && !wxTopLevelWindows.empty(); ++i) wxTheApp->ProcessIdle();
    workDir_.reset();
}

}  // namespace luvo::test
