#include "common/gui/LuvoFrame.h"

#include <gtk/gtk.h>
#include <wx/accel.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/eventfilter.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

// After msgdlg.h, which declares its base.
#include <wx/generic/msgdlgg.h>

#include <algorithm>

#include "common/gui/FileLine.h"
#include "common/gui/LuvoIcon.h"
#include "common/gui/ModalLoop.h"
#include "common/gui/NumericField.h"
#include "common/gui/Platform.h"

namespace luvo {

namespace {

// The view of a window that does not fit into the work area `area` at its size `full` always
// shows the scroll bars of the directions that do not fit, as bars of their own beside the
// content, and those of the other directions when they are needed: GTK's overlay bars show only
// while the content scrolls, and nothing would tell that controls lie beyond the edge. Returns
// the window's size: as large as the work area allows, and wider or taller by the thickness of a
// bar beside the content, so that the bar hides none of it.
wxSize ShowScrollBarsThatAreNeeded(wxScrolledWindow* view, wxSize full, const wxRect& area) {
    auto* scrolled = GTK_SCROLLED_WINDOW(view->GetHandle());
    gtk_scrolled_window_set_overlay_scrolling(scrolled, FALSE);
    int barWidth = 0;
    int barHeight = 0;
    gtk_widget_get_preferred_width(gtk_scrolled_window_get_vscrollbar(scrolled), nullptr,
                                   &barWidth);
    gtk_widget_get_preferred_height(gtk_scrolled_window_get_hscrollbar(scrolled), nullptr,
                                    &barHeight);
    bool wide = full.x > area.width;
    bool tall = full.y > area.height;
    // The bar of one direction takes room from the other, which may then not fit either.
    for (int pass = 0; pass < 2; ++pass) {
        wide = wide || (tall && full.x + barWidth > area.width);
        tall = tall || (wide && full.y + barHeight > area.height);
    }
    // A direction that fits shows its bar only when it turns out not to: a window manager's
    // borders, known only once the window shows, may take a few pixels.
    view->ShowScrollbars(wide ? wxSHOW_SB_ALWAYS : wxSHOW_SB_DEFAULT,
                         tall ? wxSHOW_SB_ALWAYS : wxSHOW_SB_DEFAULT);
    return wxSize(std::min(full.x + (tall ? barWidth : 0), area.width),
                  std::min(full.y + (wide ? barHeight : 0), area.height));
}

// The id of the menu entry whose shortcut the key is, wxNOT_FOUND when there is none.
int MenuShortcutId(const wxMenuBar* bar, const wxKeyEvent& key) {
    if (bar == nullptr) return wxNOT_FOUND;
    int flags = wxACCEL_NORMAL;
    if (key.AltDown()) flags |= wxACCEL_ALT;
    if (key.ControlDown()) flags |= wxACCEL_CTRL;
    if (key.ShiftDown()) flags |= wxACCEL_SHIFT;
    for (size_t m = 0; m < bar->GetMenuCount(); ++m) {
        for (const wxMenuItem* item : bar->GetMenu(m)->GetMenuItems()) {
            const std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
            if (accel && accel->GetFlags() == flags && accel->GetKeyCode() == key.GetKeyCode()) {
                return item->GetId();
            }
        }
    }
    return wxNOT_FOUND;
}

// Check boxes and radio buttons whose handlers consume the mouse press never get the focus from
// the toolkit, and the next key would go to the field that had it. The focus moves here, before
// any handler sees the press, so that whatever the handler does, the clicked control has it.
class FocusOnPress : public wxEventFilter {
  public:
    explicit FocusOnPress(wxWindow* frame) : frame_(frame) { wxEvtHandler::AddFilter(this); }
    ~FocusOnPress() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() != wxEVT_LEFT_DOWN) return Event_Skip;
        auto* control = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (control == nullptr || wxGetTopLevelParent(control) != frame_) return Event_Skip;
        if (dynamic_cast<wxCheckBox*>(control) == nullptr &&
            dynamic_cast<wxRadioButton*>(control) == nullptr) {
            return Event_Skip;
        }
        control->SetFocus();
        return Event_Skip;
    }

  private:
    wxWindow* frame_;
};

// A pending text is checked once, before the action that ends it: a menu entry or shortcut, a
// button, a check box, a radio button or an item of a radio box. A refused text stops the
// action. Closing the window drops a pending text without a word.
class PendingTextGate : public wxEventFilter {
  public:
    explicit PendingTextGate(wxWindow* frame) : frame_(frame) { wxEvtHandler::AddFilter(this); }
    ~PendingTextGate() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        wxWindow* control = nullptr;
        if (type == wxEVT_TEXT) {
            auto* field = dynamic_cast<NumericField*>(event.GetEventObject());
            if (field != nullptr && wxGetTopLevelParent(field) == frame_) NoteChoices();
            return Event_Skip;
        }
        if (type == wxEVT_MENU) {
            if (event.GetId() == kIdMenuClose || event.GetId() == kIdMenuQuit) return Event_Skip;
            if (auto* menu = dynamic_cast<wxMenu*>(event.GetEventObject())) {
                control = menu->GetWindow();
            } else {
                control = dynamic_cast<wxWindow*>(event.GetEventObject());
            }
        } else if (type == wxEVT_BUTTON) {
            auto* button = dynamic_cast<wxButton*>(event.GetEventObject());
            if (button == nullptr || ClosesWindow(*button)) return Event_Skip;
            control = button;
        } else if (type == wxEVT_CHECKBOX || type == wxEVT_RADIOBUTTON || type == wxEVT_RADIOBOX ||
                   type == wxEVT_LEFT_DOWN) {
            control = dynamic_cast<wxWindow*>(event.GetEventObject());
            if (type == wxEVT_LEFT_DOWN && dynamic_cast<wxCheckBox*>(control) == nullptr &&
                dynamic_cast<wxRadioButton*>(control) == nullptr) {
                return Event_Skip;
            }
        } else {
            return Event_Skip;
        }
        if (control == nullptr || wxGetTopLevelParent(control) != frame_) return Event_Skip;
        // Noted before the check, whose own writes are changes too.
        const std::vector<std::pair<wxRadioBox*, int>> choices = choices_;
        if (SettlePendingText(control)) return Event_Skip;
        if (auto* box = dynamic_cast<wxRadioBox*>(control)) ShowChoiceInUse(box, choices);
        return Event_Processed;
    }

  private:
    // The items of a radio box take no press of their own: GTK has selected the clicked item
    // before the box reports it. The choices in use are noted whenever a field's text changes,
    // so that a click that a pending text stops can be undone.
    void NoteChoices() {
        choices_.clear();
        std::function<void(wxWindow*)> walk = [&](wxWindow* w) {
            for (wxWindow* child : w->GetChildren()) {
                if (child->IsTopLevel()) continue;
                if (auto* box = dynamic_cast<wxRadioBox*>(child)) {
                    choices_.emplace_back(box, box->GetSelection());
                }
                walk(child);
            }
        };
        walk(frame_);
    }

    static void ShowChoiceInUse(wxRadioBox* box,
                                const std::vector<std::pair<wxRadioBox*, int>>& choices) {
        for (const auto& [noted, selection] : choices) {
            // SetSelection raises no event: the window's handler does not run.
            if (noted == box && selection != wxNOT_FOUND) box->SetSelection(selection);
        }
    }

    static bool ClosesWindow(const wxButton& button) {
        const wxString label = button.GetLabelText();
        return label == wxS("Schließen") || label == wxS("Abbrechen");
    }

    wxWindow* frame_;
    std::vector<std::pair<wxRadioBox*, int>> choices_;
};

// How many boxes, choosers and runs are open now (ModalLoop).
int g_modalLoops = 0;

// Windows closed while a ModalLoop lives, kept from deletion until the last one has ended.
std::vector<wxWeakRef<wxWindow>> g_heldWindows;

bool IsHeld(const wxWindow* window) {
    return std::any_of(g_heldWindows.begin(), g_heldWindows.end(),
                       [&](const wxWeakRef<wxWindow>& held) { return held.get() == window; });
}

// Takes the windows scheduled for deletion off the library's list, which it empties when the
// program is idle, also in the modal loop of a box.
void HoldClosedWindows() {
    std::vector<wxWindow*> closed;
    for (wxObject* object : wxPendingDelete) {
        if (auto* window = dynamic_cast<wxTopLevelWindow*>(object)) closed.push_back(window);
    }
    for (wxWindow* window : closed) {
        wxPendingDelete.DeleteObject(window);
        if (!IsHeld(window)) g_heldWindows.emplace_back(window);
    }
}

// The window an event is meant for: the control or window it comes from, the window of a menu,
// the owner of a timer; nullptr when it names none.
const wxWindow* EventTarget(const wxEvent& event) {
    wxObject* object = event.GetEventObject();
    if (auto* window = dynamic_cast<wxWindow*>(object)) return window;
    if (auto* menu = dynamic_cast<wxMenu*>(object)) return menu->GetWindow();
    if (auto* timer = dynamic_cast<wxTimer*>(object)) {
        return dynamic_cast<const wxWindow*>(timer->GetOwner());
    }
    return nullptr;
}

// Keys, clicks, menus, what controls report of them, timers and calls queued for later.
bool IsInput(const wxEvent& event) {
    if (event.GetEventCategory() == wxEVT_CATEGORY_USER_INPUT) return true;
    static const wxEventType kInput[] = {
        wxEVT_MENU,     wxEVT_BUTTON, wxEVT_CHECKBOX,   wxEVT_RADIOBOX, wxEVT_RADIOBUTTON,
        wxEVT_COMBOBOX, wxEVT_SLIDER, wxEVT_TEXT_ENTER, wxEVT_TIMER,    wxEVT_ASYNC_METHOD_CALL,
    };
    return std::find(std::begin(kInput), std::end(kInput), event.GetEventType()) !=
           std::end(kInput);
}

// The one place where the rule of ModalLoop is kept, for every window. Input for a window on its
// way out, or for its controls, is dropped before any handler sees it, and counts as handled, so
// that the toolkit does not go on with a key of its own (a mnemonic opening a menu of a window
// that is going away). While a ModalLoop lives, the windows closed meanwhile are held back just
// before the library would delete them: it does so right after the program's idle event.
class ClosingGate : public wxEventFilter {
  public:
    ~ClosingGate() override {
        if (installed_) wxEvtHandler::RemoveFilter(this);
    }

    // Asked before the filters added so far.
    void ComeFirst() {
        if (installed_) wxEvtHandler::RemoveFilter(this);
        wxEvtHandler::AddFilter(this);
        installed_ = true;
    }

    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_IDLE && event.GetEventObject() == wxTheApp) {
            if (g_modalLoops > 0) HoldClosedWindows();
            return Event_Skip;
        }
        if (!IsInput(event)) return Event_Skip;
        const wxWindow* target = EventTarget(event);
        return target != nullptr && IsClosingWindow(target) ? Event_Processed : Event_Skip;
    }

  private:
    bool installed_ = false;
};

ClosingGate& TheClosingGate() {
    static ClosingGate gate;
    return gate;
}

}  // namespace

LuvoFrame::LuvoFrame(const wxString& title, const wxPoint& pos, const wxSize& size,
                     FileMenu fileMenu, int statusFields, long style)
    : wxFrame(nullptr, wxID_ANY, title, pos, size, style, wxS("frame")) {
    SetIcon(LuvoIcon());
    if (fileMenu != FileMenu::None) {
        auto* file = new wxMenu(wxMENU_TEAROFF);
        switch (fileMenu) {
            case FileMenu::Close:
                file->Append(kIdMenuClose, wxS("&Schließen...\tAlt-S"), wxS("Fenster schließen"));
                break;
            case FileMenu::CloseAsId1:
                file->Append(kIdMenuQuit, wxS("&Schließen...\tAlt-S"), wxS("Fenster schließen"));
                break;
            case FileMenu::Quit:
                file->Append(kIdMenuQuit, wxS("&Beenden...\tAlt-B"), wxS("Programm beenden"));
                break;
            case FileMenu::None:
                break;
        }
        auto* help = new wxMenu;
        help->Append(kIdMenuInfo, wxS("&Info...\tAlt-I"), wxS("Zeigt Info Dialog"));
        auto* bar = new wxMenuBar;
        bar->Append(file, wxS("&Datei"));
        bar->Append(help, wxS("&Hilfe"));
        SetMenuBar(bar);
        Bind(wxEVT_CHAR_HOOK, &LuvoFrame::OnMenuShortcut, this);
    }
    if (statusFields > 0) {
        CreateStatusBar(statusFields, wxSTB_DEFAULT_STYLE, wxID_ANY, wxS("status_line"));
    }
    // The size is the window's outer size. The window's layout was made for the content area
    // that size leaves without a window manager; the borders of one, known from the windows shown
    // before, are added, so that the content area holds the whole layout.
    const wxSize borders(m_decorSize.left + m_decorSize.right,
                         m_decorSize.top + m_decorSize.bottom);
    layout_ = GetClientSize() + borders;
    const wxSize full = GetSize() + borders;
    // A window larger than the screen's work area keeps its layout: it opens at most as large as
    // the work area and its content scrolls, so that every control and the status line can be
    // reached. Shrunk by a window manager instead, its lower controls would vanish under the
    // status line.
    const wxRect area = wxDisplay(0u).GetClientArea();
    if (full.x > area.width || full.y > area.height) {
        panel_ = new wxPanel(ScrollContent(), wxID_ANY, wxPoint(0, 0), layout_,
                             wxTAB_TRAVERSAL | wxNO_BORDER, wxS("panel"));
        SetSize(ShowScrollBarsThatAreNeeded(view_, full, area));
    } else {
        panel_ = new wxPanel(this, wxID_ANY, wxPoint(0, 0), layout_, wxTAB_TRAVERSAL | wxNO_BORDER,
                             wxS("panel"));
        if (full != GetSize()) SetSize(full);
    }
    Bind(wxEVT_SIZE, &LuvoFrame::OnSizeFit, this);
    focusOnPress_ = std::make_unique<FocusOnPress>(this);
    // Added last, so that it sees a press before the focus moves.
    pendingTextGate_ = std::make_unique<PendingTextGate>(this);
    // Before this window's own filters: a window on its way out takes nothing.
    TheClosingGate().ComeFirst();
}

LuvoFrame::~LuvoFrame() = default;

void LuvoFrame::OnClose(wxCommandEvent&) { Destroy(); }

void LuvoFrame::OnMenuShortcut(wxKeyEvent& event) {
    // The key reaches the frame before the focused control and before GTK looks for mnemonics.
    const int id = MenuShortcutId(GetMenuBar(), event);
    if (id == wxNOT_FOUND) {
        event.Skip();
        return;
    }
    ProcessCommand(id);
}

wxWindow* LuvoFrame::ScrollContent() {
    // The panel keeps its size inside a view that scrolls it as a whole; scrolling the panel
    // itself would move its hidden controls too, which GTK refuses.
    view_ =
        new wxScrolledWindow(this, wxID_ANY, wxPoint(0, 0), GetClientSize(),
                             wxTAB_TRAVERSAL | wxNO_BORDER | wxHSCROLL | wxVSCROLL, wxS("view"));
    view_->SetVirtualSize(layout_);
    view_->SetScrollRate(10, 10);
    return view_;
}

void LuvoFrame::FitContent() {
    if (view_ != nullptr) return;
    // The layout, not every control: some lie beyond it on purpose, shown only when a student
    // enlarges the window.
    const wxSize content = layout_;
    const wxSize client = GetClientSize();
    const wxSize grow(std::max(0, content.x - client.x), std::max(0, content.y - client.y));
    if (grow == wxSize(0, 0)) {
        // Held, and shown with the window manager's borders: from now on the size is the user's.
        if (IsShownOnScreen() && !m_deferShow) fitPending_ = false;
        return;
    }
    const wxRect area = wxDisplay(this).GetClientArea();
    const wxRect before = GetRect();
    wxRect r(before.GetPosition(), before.GetSize() + grow);
    if (r.width > area.width || r.height > area.height) {
        // The borders leave too little room: the content scrolls after all.
        fitPending_ = false;
        panel_->Reparent(ScrollContent());
        panel_->SetSize(wxRect(wxPoint(0, 0), content));
        r.SetSize(ShowScrollBarsThatAreNeeded(view_, before.GetSize() + grow, area));
    }
    if (centred_) {
        // A window the program centred is centred again with its new size: its position may
        // already count the window manager's borders, which its size did not when it was placed.
        SetSize(r.GetSize());
        Centre(wxBOTH);
        return;
    }
    // Grown about its centre, and kept on the work area with its top-left corner.
    r.x = before.x + (before.width - r.width) / 2;
    r.y = before.y + (before.height - r.height) / 2;
    r.x = std::max(area.x, std::min(r.x, area.GetRight() + 1 - r.width));
    r.y = std::max(area.y, std::min(r.y, area.GetBottom() + 1 - r.height));
    SetSize(r);
}

void LuvoFrame::OnSizeFit(wxSizeEvent& event) {
    event.Skip();
    if (fitPending_) CallAfter(&LuvoFrame::FitContent);
}

bool LuvoFrame::Show(bool show) {
    if (show) PrepareFirstShow(this);
    const bool changed = wxFrame::Show(show);
    if (show && !shownBefore_) {
        shownBefore_ = true;
        fitPending_ = true;
        FitContent();
    }
    if (show && m_deferShow && gtk_widget_get_realized(m_widget)) {
        // The toolkit holds the first window of each kind of frame back until the window manager
        // has told the size of its borders, and meanwhile creates it at the screen's top-left
        // corner, where the window manager then keeps it. The window opens where it was placed.
        const wxPoint at = GetPosition();
        gdk_window_move(gtk_widget_get_window(m_widget), at.x, at.y);
    }
    return changed;
}

void LuvoFrame::DoCentre(int direction) {
    centred_ = (direction & wxBOTH) == wxBOTH;
    wxFrame::DoCentre(direction);
    // The library moves a window that does not fit until its bottom-right corner shows, which
    // puts the top, with the menu bar, off screen. Keep the size; show the top-left corner.
    const wxRect area = wxDisplay(this).GetClientArea();
    wxRect r = GetRect();
    r.x = std::max(area.x, std::min(r.x, area.GetRight() + 1 - r.width));
    r.y = std::max(area.y, std::min(r.y, area.GetBottom() + 1 - r.height));
    if (r.GetPosition() != GetPosition()) Move(r.GetPosition());
}

bool IsClosingWindow(const wxWindow* window) {
    const wxWindow* frame = wxGetTopLevelParent(const_cast<wxWindow*>(window));
    return frame != nullptr &&
           (frame->IsBeingDeleted() || wxPendingDelete.Member(const_cast<wxWindow*>(frame)) ||
            IsHeld(frame));
}

ModalLoop::ModalLoop(const wxWindow* owner) : refused_(owner != nullptr && IsClosingWindow(owner)) {
    if (refused_ || g_modalLoops++ > 0) return;
    // Windows closed before, whose handlers may lie below the loop, wait for its end too.
    HoldClosedWindows();
}

ModalLoop::~ModalLoop() {
    if (refused_ || --g_modalLoops > 0) return;
    for (const wxWeakRef<wxWindow>& held : g_heldWindows) {
        if (held && !wxPendingDelete.Member(held.get())) wxPendingDelete.Append(held.get());
    }
    g_heldWindows.clear();
    wxWakeUpIdle();
}

namespace {

// GTK's own message dialogs draw no image; the generic one draws the icon that the style names.
// Its controls are built before the modal start, so that whatever watches modal dialogs (tests
// among them) sees the box as it will appear.
class LuvoMessageBox : public wxGenericMessageDialog {
  public:
    LuvoMessageBox(wxWindow* parent, const wxString& text, const wxString& caption, long style)
        : wxGenericMessageDialog(parent, text, caption, style) {}

    int ShowModal() override {
        if (!built_) {
            built_ = true;
            DoCreateMsgdialog();
        }
        return wxMessageDialogBase::ShowModal();
    }

  private:
    bool built_ = false;
};

void ShowBox(wxWindow* parent, const wxString& text, const wxString& caption, long icon) {
    const ModalLoop loop(parent);
    if (loop.Refused()) return;
    LuvoMessageBox box(parent, text, caption, wxOK | wxCENTRE | icon);
    box.ShowModal();
}

}  // namespace

void ShowInfoBox(wxWindow* parent, const wxString& text, const wxString& caption) {
    ShowBox(parent, text, caption, wxICON_INFORMATION);
}

void ShowErrorBox(wxWindow* parent, const wxString& text, const wxString& caption) {
    ShowBox(parent, text, caption, wxICON_ERROR);
}

wxString WriteFailureLine(const WriteFailure& failure) {
    // The name back from the file system's encoding, with its folder as every file box names a
    // file.
    return FileLine(wxString(failure.fileName.c_str(), *wxConvFileName)) + wxS(": ") +
           wxString::FromUTF8(WriteErrorReason(failure.error));
}

void ShowWriteErrorBox(wxWindow* parent, const wxString& text, const wxString& caption,
                       const std::vector<WriteFailure>& files, const wxString& afterFiles) {
    wxString message = text;
    // A box of a hundred names would not fit on the screen.
    const size_t shown = std::min<size_t>(files.size(), 20);
    for (size_t i = 0; i < shown; ++i) message += WriteFailureLine(files[i]) + wxS("\n");
    if (files.size() > shown) {
        message +=
            wxString::Format(wxS("… und %d weitere\n"), static_cast<int>(files.size() - shown));
    }
    ShowErrorBox(parent, message + afterFiles, caption);
}

}  // namespace luvo
