#pragma once
// The rule every window follows around boxes, choosers and runs, which run modal loops of their
// own: no window is deleted while one is open, and a window on its way out opens none and takes
// no input. Kept by the frame pattern (LuvoFrame.cpp) for every window.

class wxWindow;

namespace luvo {

// A box, chooser or run of the program, from its start to its end. While one lives no window is
// deleted: a window closed before it or during it is deleted once the last of them has ended, so
// that no window is deleted under its own box, which may be its child, or under the handler that
// opened it. A window on its way out gets none: the loop is then refused, and the caller opens
// nothing.
class ModalLoop {
  public:
    // `owner`: a window of the frame that the box or chooser belongs to (nullptr: none).
    explicit ModalLoop(const wxWindow* owner);
    ~ModalLoop();
    ModalLoop(const ModalLoop&) = delete;
    ModalLoop& operator=(const ModalLoop&) = delete;

    bool Refused() const { return refused_; }

  private:
    bool refused_;
};

// Whether the window's frame is on its way out: its close is decided (the library's Destroy has
// run), whether or not it is deleted yet. Such a frame takes no key, click, menu, timer or call
// queued for it.
bool IsClosingWindow(const wxWindow* window);

}  // namespace luvo
