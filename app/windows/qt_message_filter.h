#pragma once
// Keeps Qt's own platform messages off standard error where they only confuse (the
// off-screen platform's "does not support raise()" on every screenshot), and turns
// Qt's abort when it cannot reach a display into the program's one-line error.

namespace tintaro::windows {

// Installs the filter; call before the application object is made. With `offscreen`
// the platform's messages are dropped for the whole run, otherwise only while the
// application starts.
void installQtMessageFilter(bool offscreen);

// The application has started: from now on Qt's messages pass as usual (but for the
// off-screen platform's).
void qtStartupFinished();

}  // namespace tintaro::windows
