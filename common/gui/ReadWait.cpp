#include "common/gui/ReadWait.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/thread.h>

#include "common/core/TextScanner.h"
#include "common/gui/ModalLoop.h"

namespace luvo {

void AnswerWhileFilesAreRead() {
    SetReadWaitHandler([] {
        // A read of another thread waits as it is.
        if (!wxIsMainThread() || wxTheApp == nullptr) return;
        // The waiting handler lies below this loop: a window closed meanwhile is deleted only
        // after the read, as under a box.
        const ModalLoop hold(nullptr);
        // Outside a running loop (at start-up) one is lent for the while.
        wxEventLoopGuarantor loop;
        wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_ALL & ~wxEVT_CATEGORY_USER_INPUT);
    });
}

}  // namespace luvo
