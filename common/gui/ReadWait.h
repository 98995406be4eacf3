#pragma once
// While a file is read, the window that asked for it keeps answering: the read runs on a thread
// of its own, and the waiting window thread handles its events meanwhile.

namespace luvo {

// Once, after the toolkit started: a read waited for on the window thread lets the toolkit
// paint, answer the window manager and run timers. Clicks and keys wait until the read is done,
// so that no second action starts inside the first.
void AnswerWhileFilesAreRead();

}  // namespace luvo
