#pragma once
// The Linux side of the windowing layer. The windows were laid out in fixed pixels for a
// small 8-point UI font; these calls give GTK the same proportions.

class wxTopLevelWindow;

namespace luvo {

// Before the toolkit starts: use the X11 backend, where drawing through client device
// contexts outside paint events (done at every recomputation) reaches the screen at once.
void PrepareDisplayBackend();

// Before a window is shown the first time. Under a window manager the library shows it only once
// the manager has told the size of its frame, and GTK then lays the window out first in the
// allocation it had when it was realised, 1 x 1 pixels: a menu bar or a scroll bar that cannot
// fit reports a critical error on stderr. Giving the window its own size as that allocation
// avoids it; the allocation the manager grants follows at once.
void PrepareFirstShow(wxTopLevelWindow* window);

// After the toolkit started: the small UI font and compact control paddings, and a numeric
// locale with a decimal point for everything that still formats through the C library.
void ApplyUiStyle();

}  // namespace luvo
