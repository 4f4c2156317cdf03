#pragma once
// Keeps Qt's own notices off standard error where they only confuse (the off-screen
// platform's "does not support raise()" on every screenshot), and turns Qt's abort
// when it cannot reach a display into the program's one-line error.

namespace tintaro::windows {

// Installs the filter; call before the application object is made. With `offscreen`
// Qt's notices (debug, info, warning) are dropped for the whole run, otherwise only
// the platform's while the application starts.
void installQtMessageFilter(bool offscreen);

// The application has started: from now on Qt's messages pass as usual (but for the
// notices of a run without windows).
void qtStartupFinished();

}  // namespace tintaro::windows
